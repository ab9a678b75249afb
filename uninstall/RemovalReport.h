// What the user is told when the removal did not remove everything that was chosen.
#pragma once

#include <string>

#include "UninstallState.h"

// The warning that names each edition of the removal list that was not completely removed, with
// its folder and the reason; empty when every edition in the list was removed.
std::string RemovalProblemReport(const ProductEdition* editions, const EditionRemoval* removals, int count);
