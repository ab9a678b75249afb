/*
 * The one SetupState instance that every thread and dialog of a run shares.
 */
#include "SetupState.h"

SetupState setupState;
