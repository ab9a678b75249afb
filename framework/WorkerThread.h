// Worker threads: a procedure with one parameter, started at once with the default stack size
// and normal priority.
#pragma once

#include "Handles.h"

using WorkerProc = unsigned(__stdcall*)(void* parameter);

// The owned thread handle, invalid when the thread could not be started. The handle lets the
// starter wait for the thread or ask whether it still runs (ThreadIsRunning).
UniqueHandle StartWorkerThread(WorkerProc proc, void* parameter);

bool ThreadIsRunning(const UniqueHandle& thread);

// Waits until the thread has ended, handling the messages that other threads send to this
// thread's windows meanwhile: a worker blocked in SendMessage to one of them finishes instead of
// deadlocking. Posted messages stay queued. Returns at once for an invalid handle.
void WaitServingSentMessages(const UniqueHandle& thread);
