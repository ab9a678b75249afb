// A flat push button that draws itself: no frame until the pointer is over it, then a thin
// raised frame, a thin sunken one while pressed; an optional icon beside its caption; a face and
// a caption colour for each of three states. Bind it to a push button of a dialog template.
#pragma once

#include <windows.h>

#include "ImagePlacement.h"
#include "Window.h"

enum StateColor : int {
    ActiveFace = 0,  // face while hovered or pressed
    ActiveText = 1,
    NormalFace = 2,  // face in the plain state
    NormalText = 3,
    FocusFace = 4,   // face while focused (and neither hovered nor pressed)
    FocusText = 5,
    StateColorCount = 6
};

// What the setting operations return; callers may ignore it. A bad argument changes nothing.
enum ButtonResult : int {
    ButtonOk = 0,
    ButtonBadIcon = 1,   // an icon's information cannot be read
    ButtonBadIndex = 3,  // colour index out of range
    ButtonBadAlign = 4,  // alignment out of range
    ButtonBadShift = 5,  // shift out of range
};

// Second-icon values of SetIcons; SetIconHandles takes them as SpecialIcon(value).
constexpr int AutoGrayIcon = -2;  // a grey copy of the first icon
constexpr int AutoDarkIcon = -3;  // a darker copy of the first icon
inline HICON SpecialIcon(int value) {
    return reinterpret_cast<HICON>(static_cast<INT_PTR>(value));
}

class FlatIconButton : public Window {
public:
    FlatIconButton();
    ~FlatIconButton() override;

    // Icons by resource number of the running program; second may be 0, AutoGrayIcon or
    // AutoDarkIcon. Sizes of 0 take the icon's own size. An icon that cannot be loaded counts
    // as none.
    ButtonResult SetIcons(int first, int second);
    ButtonResult SetIcons(int first, int firstWidth, int firstHeight, int second, int secondWidth, int secondHeight);
    // Takes ownership of both icons. first: shown while hovered or pressed, and always when there
    // is no second; second: shown otherwise, or SpecialIcon(AutoGrayIcon/AutoDarkIcon), or null.
    ButtonResult SetIconHandles(HICON first, HICON second);

    ButtonResult SetImageAlign(int align, bool repaint);
    ButtonResult SetStateColor(int index, COLORREF color, bool repaint);
    ButtonResult ShiftStateColor(int index, int shift, bool repaint);
    // Faces to the system's button face, captions to its button text colour.
    ButtonResult ResetStateColors(bool repaint);

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedCommand(UINT notifyCode) override;
    HBRUSH OnReflectedCtlColor(HDC dc, UINT ctlColorMessage) override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

    virtual void DrawFace(HDC dc, const RECT& rect);
    virtual void DrawFrame(HDC dc, const RECT& rect);
    virtual void DrawIconImage(HDC dc, bool hasCaption, const RECT& item, RECT& caption, bool isPressed,
                               bool isDisabled);
    virtual void DrawCaption(HDC dc, const char* text, const RECT& item, RECT& caption, bool isPressed,
                             bool isDisabled);

    struct IconSlot {
        HICON icon = nullptr;
        int width = 0;
        int height = 0;
    };

    POINT imageMargin{3, 3};
    POINT pressOffset{1, 1};
    bool hovering = false;
    bool pressed = false;
    bool focused = false;
    bool disabled = false;
    bool isDefault = false;
    ImageAlign imageAlign = ImageLeft;
    COLORREF colors[StateColorCount] = {};
    IconSlot icons[2];

private:
    void FreeImages();
    // Fills the slot from its icon's information; false when that cannot be read.
    static bool MeasureSlot(IconSlot& slot);
    void Repaint();
    void TrackHover(WPARAM keys, LPARAM position);
    void EndHover();
    void OnDisabled();
    COLORREF FaceColor() const;
    COLORREF TextColor() const;
};
