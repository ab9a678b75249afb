// Waiting for a worker that talks to the waiting thread's windows by SendMessage.
#include <gtest/gtest.h>

#include "WorkerThread.h"

namespace {

const UINT kFromWorker = WM_APP + 1;
const UINT kPosted = WM_APP + 2;
const int kSends = 5;

// Shared between the test and the window procedure through the window's GWLP_USERDATA slot.
struct Receiver {
    HWND window = nullptr;
    DWORD handledOnThread = 0;
    int handled = 0;
};

LRESULT CALLBACK ReceiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kFromWorker) {
        auto* receiver = reinterpret_cast<Receiver*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        ++receiver->handled;
        receiver->handledOnThread = GetCurrentThreadId();
        // Answers with wParam + 1, so the worker can check that each reply belongs to its own
        // message.
        return static_cast<LRESULT>(wParam) + 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

unsigned __stdcall SendingWorker(void* parameter) {
    auto* receiver = static_cast<Receiver*>(parameter);
    for (int i = 0; i < kSends; ++i) {
        Sleep(20);  // so that the waiting thread is already blocked in its wait
        // A wrong reply ends the worker with exit code 1; five correct replies give exit code 0.
        if (SendMessageA(receiver->window, kFromWorker, i, 0) != i + 1) return 1;
    }
    return 0;
}

TEST(WorkerThread, WaitServesSentMessagesUntilTheThreadEnds) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &ReceiverProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "MendaraTest.Receiver";
    RegisterClassA(&windowClass);
    Receiver receiver;
    // A message-only window under HWND_MESSAGE is never shown but still receives sent and posted
    // messages.
    receiver.window = CreateWindowA("MendaraTest.Receiver", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, receiver.window);
    SetWindowLongPtrA(receiver.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&receiver));
    // Posted before the wait, so the test can check afterwards that the wait handled only sent
    // messages and left this one queued.
    PostMessageA(receiver.window, kPosted, 0, 0);

    UniqueHandle worker = StartWorkerThread(&SendingWorker, &receiver);
    ASSERT_TRUE(worker);
    // If this wait did not handle sent messages, each SendMessageA in the worker would block
    // forever, because the receiving window belongs to this thread.
    WaitServingSentMessages(worker);

    EXPECT_FALSE(ThreadIsRunning(worker)) << "the wait returned before the worker ended";
    DWORD exitCode = 99;
    GetExitCodeThread(worker.Get(), &exitCode);
    EXPECT_EQ(0u, exitCode) << "the worker did not get the answers to its messages";
    EXPECT_EQ(kSends, receiver.handled);
    EXPECT_EQ(GetCurrentThreadId(), receiver.handledOnThread) << "sent messages not handled on the waiting thread";
    MSG message;
    EXPECT_TRUE(PeekMessageA(&message, receiver.window, kPosted, kPosted, PM_REMOVE))
        << "the wait took a posted message off the queue";
    DestroyWindow(receiver.window);

    WaitServingSentMessages(UniqueHandle());  // no thread: returns at once
}

}  // namespace
