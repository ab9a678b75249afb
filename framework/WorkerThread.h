// Worker threads: a procedure with one parameter, started at once with the default stack size
// and normal priority.
#pragma once

#include "Handles.h"

using WorkerProc = unsigned(__stdcall*)(void* parameter);

// The owned thread handle, invalid when the thread could not be started. The handle lets the
// starter wait for the thread or ask whether it still runs (ThreadIsRunning).
UniqueHandle StartWorkerThread(WorkerProc proc, void* parameter);

bool ThreadIsRunning(const UniqueHandle& thread);
