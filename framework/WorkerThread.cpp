#include "WorkerThread.h"

#include <process.h>

UniqueHandle StartWorkerThread(WorkerProc proc, void* parameter) {
    // _beginthreadex, not CreateThread: the thread uses the C run-time library.
    uintptr_t thread = _beginthreadex(nullptr, 0, proc, parameter, 0, nullptr);
    return UniqueHandle(reinterpret_cast<HANDLE>(thread));
}

bool ThreadIsRunning(const UniqueHandle& thread) {
    return thread && WaitForSingleObject(thread.Get(), 0) == WAIT_TIMEOUT;
}
