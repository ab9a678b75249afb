/*
 * Defines the single process-wide engine state object.
 */
#include "EngineState.h"

EngineState engineState;
