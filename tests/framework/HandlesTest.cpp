// The owners release what they hold exactly once, and moving one hands the handle over.
#include <gtest/gtest.h>

#include "Handles.h"

namespace {

// GetHandleInformation fails on a handle that is no longer open.
bool IsOpenHandle(HANDLE h) {
    DWORD flags = 0;
    return GetHandleInformation(h, &flags) != 0;
}

TEST(Handles, KernelHandleIsClosedOnceWhenItsOwnerGoes) {
    HANDLE raw = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(nullptr, raw);
    {
        UniqueHandle owner(raw);
        // After the move only moved owns the handle, so leaving the scope closes it exactly once.
        UniqueHandle moved(std::move(owner));
        EXPECT_FALSE(owner.IsValid());
        EXPECT_EQ(raw, moved.Get());
        EXPECT_TRUE(IsOpenHandle(raw));
    }
    EXPECT_FALSE(IsOpenHandle(raw));
}

TEST(Handles, ReleaseGivesUpOwnership) {
    HANDLE raw = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    {
        UniqueHandle owner(raw);
        // Release hands back the raw handle and gives up ownership, so the test closes it itself
        // afterwards.
        EXPECT_EQ(raw, owner.Release());
    }
    EXPECT_TRUE(IsOpenHandle(raw));
    CloseHandle(raw);
}

TEST(Handles, GdiObjectIsDeletedWhenItsOwnerGoes) {
    HBRUSH raw = CreateSolidBrush(RGB(10, 20, 30));
    {
        BrushHandle brush(raw);
        // GetObjectType answers 0 once the brush has been deleted.
        EXPECT_EQ(OBJ_BRUSH, static_cast<int>(GetObjectType(raw)));
    }
    EXPECT_EQ(0u, GetObjectType(raw)) << "the brush outlived its owner";
}

TEST(Handles, ComPointerIsReleased) {
    struct Counted : IUnknown {
        // Starts at one reference; Put stores the pointer without AddRef, so the single Release at
        // scope end must bring the count to 0.
        ULONG refs = 1;
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
        ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    } object;
    {
        ComPtr<IUnknown> pointer;
        *pointer.Put() = &object;
    }
    EXPECT_EQ(0u, object.refs);
}

}  // namespace
