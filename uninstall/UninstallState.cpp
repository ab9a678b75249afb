/*
 * Defines the single process-wide instance of the uninstall run's state.
 */
#include "UninstallState.h"

UninstallState uninstallState;
