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

void WaitServingSentMessages(const UniqueHandle& thread) {
    if (!thread) return;
    HANDLE handle = thread.Get();
    for (;;) {
        DWORD woken = MsgWaitForMultipleObjects(1, &handle, FALSE, INFINITE, QS_SENDMESSAGE);
        if (woken != WAIT_OBJECT_0 + 1) return;  // ended, or the handle is unusable
        // Peeking delivers the pending sent messages; nothing is taken from the queue.
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}
