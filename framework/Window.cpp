/*
 * Binds objects to windows by storing the object in a window property and replacing the window
 * procedure with StaticWindowProc, which finds the object and calls its virtual WindowProc. The
 * default WindowProc forwards to the saved original procedure. Unsubclass undoes both, at
 * WM_NCDESTROY or when the object goes. ReflectToChild lets a parent hand command, owner-draw and
 * colour requests to the child's bound object.
 */
#include "Window.h"

namespace {
const char kObjectProperty[] = "Mendara.WindowObject";
}

Window::~Window() {
    Unsubclass();
}

std::string Window::Text() const {
    const int length = GetWindowTextLengthA(handle_);
    // One byte more for the terminating zero; the copied count can be shorter than the reported
    // length, so the string is cut to it.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(handle_, &text[0], length + 1)));
    return text;
}

Window* Window::FromHandle(HWND window) {
    return window ? static_cast<Window*>(GetPropA(window, kObjectProperty)) : nullptr;
}

bool Window::SubclassWindow(HWND window) {
    // One object per window and one window per object: a window already owned by another object is
    // refused.
    if (handle_ || !IsWindow(window) || FromHandle(window)) return false;
    // The property is set before the procedure changes, so the first message reaching
    // StaticWindowProc already finds the object.
    if (!SetPropA(window, kObjectProperty, this)) return false;
    handle_ = window;
    PreSubclassWindow();
    originalProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StaticWindowProc)));
    // Zero means the procedure was not replaced; property and handle are undone so the object
    // stays unbound.
    if (!originalProc_) {
        RemovePropA(window, kObjectProperty);
        handle_ = nullptr;
        return false;
    }
    return true;
}

void Window::Unsubclass() {
    if (!handle_) return;
    // A destroyed window has nothing to restore; only the handle is forgotten.
    if (IsWindow(handle_)) {
        SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(originalProc_));
        RemovePropA(handle_, kObjectProperty);
    }
    handle_ = nullptr;
    originalProc_ = nullptr;
}

LRESULT Window::CallDefault(UINT message, WPARAM wParam, LPARAM lParam) {
    // CallWindowProcA, not a direct call, because the saved value may be a handle that only
    // CallWindowProc can invoke.
    return CallWindowProcA(originalProc_, handle_, message, wParam, lParam);
}

LRESULT Window::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallDefault(message, wParam, lParam);
}

LRESULT CALLBACK Window::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* self = FromHandle(window);
    // Messages for a window whose object has let go get the default handling.
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = self->WindowProc(message, wParam, lParam);
    // The last message of the window: let go of it, so the object never holds a dead handle.
    if (message == WM_NCDESTROY) self->Unsubclass();
    return result;
}

bool Window::OnReflectedCommand(UINT) {
    return false;
}

void Window::DrawItem(const DRAWITEMSTRUCT&) {}

HBRUSH Window::OnReflectedCtlColor(HDC, UINT) {
    return nullptr;
}

bool Window::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND: {
        // Menu and accelerator commands carry no control handle, so only control notifications can
        // be reflected.
        Window* child = lParam ? FromHandle(reinterpret_cast<HWND>(lParam)) : nullptr;
        if (!child || child == this || !child->OnReflectedCommand(HIWORD(wParam))) return false;
        result = 0;
        return true;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Menu items have no item window, so they stay with the parent; TRUE tells the system the
        // item was drawn.
        Window* child = item->CtlType == ODT_MENU ? nullptr : FromHandle(item->hwndItem);
        if (!child || child == this) return false;
        child->DrawItem(*item);
        result = TRUE;
        return true;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        Window* child = FromHandle(reinterpret_cast<HWND>(lParam));
        if (!child || child == this) return false;
        HBRUSH brush = child->OnReflectedCtlColor(reinterpret_cast<HDC>(wParam), message);
        // A null brush leaves the request to the parent's own handling.
        if (!brush) return false;
        result = reinterpret_cast<LRESULT>(brush);
        return true;
    }
    default:
        return false;
    }
}
