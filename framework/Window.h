// A C++ object bound to a window by subclassing: its WindowProc sees the window's messages first,
// and its parent reflects the notifications that concern it (WM_COMMAND notifications,
// WM_DRAWITEM, WM_CTLCOLOR*) back to it.
#pragma once

#include <windows.h>

#include <string>

class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return handle_; }

    // The window's text: a control's caption or contents, a combo box's selected item.
    std::string Text() const;

    // Binds this object to an existing window (a template control, say). Fails when the handle is
    // not a window or the object is already bound. PreSubclassWindow runs before the first message.
    bool SubclassWindow(HWND window);

    // The object bound to a window, or null.
    static Window* FromHandle(HWND window);

protected:
    // Called once the handle is known and before the window's procedure is replaced.
    virtual void PreSubclassWindow() {}

    // The object's message handling; the default passes everything to CallDefault.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // The window's own procedure, as it was before the object bound it.
    LRESULT CallDefault(UINT message, WPARAM wParam, LPARAM lParam);

    // Reflected from the parent. OnReflectedCommand gets the notification code of a WM_COMMAND
    // sent by this control and returns true when the parent must not see it as well.
    virtual bool OnReflectedCommand(UINT notifyCode);
    virtual void DrawItem(const DRAWITEMSTRUCT& item);
    // A brush to paint this control with, or null to leave the request to the parent.
    virtual HBRUSH OnReflectedCtlColor(HDC dc, UINT ctlColorMessage);

    // Parent side: hands a child's notification to the child's object. True when the child
    // handled it; then result is what the parent's window procedure returns.
    bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Unsubclass();

    HWND handle_ = nullptr;
    WNDPROC originalProc_ = nullptr;
};
