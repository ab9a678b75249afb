/*
 * Implements the self-drawn flat button. PreSubclassWindow turns the bound push button into an
 * owner-drawn one and remembers whether it was the default button. WindowProc keeps that style and
 * tracks hover, focus and enabling. DrawItem paints face, frame, icon and caption from the state
 * bits it copies out of each draw request. Icons are loaded or handed in, then measured and owned
 * in two slots; the second may be derived from the first. The six state colours start from the
 * system colours and are reset when those change.
 */
#include "FlatIconButton.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string>

#include "ButtonColors.h"
#include "Handles.h"
#include "IconCopies.h"

namespace {

// The low four style bits hold the button type; both BS_DEFPUSHBUTTON and BS_OWNERDRAW are values
// within them.
const LONG kButtonTypeMask = 0x0F;

// Each call makes a temporary brush; when it cannot be made, nothing is drawn.
void FillSolid(HDC dc, int x, int y, int width, int height, COLORREF color) {
    BrushHandle brush(CreateSolidBrush(color));
    if (!brush) return;
    RECT rect{x, y, x + width, y + height};
    FillRect(dc, &rect, brush.Get());
}

// A one-pixel frame on the outermost pixels: top and left edges in one colour, right and
// bottom edges (corners included) in the other.
void Draw3dRect(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // For a 10 by 10 rect: the top row covers x 0..8 and the left column y 0..8, while the right
    // column takes x 9 in all rows and the bottom row y 9 in all columns.
    FillSolid(dc, rect.left, rect.top, width - 1, 1, topLeft);
    FillSolid(dc, rect.left, rect.top, 1, height - 1, topLeft);
    FillSolid(dc, rect.right - 1, rect.top, 1, height, bottomRight);
    FillSolid(dc, rect.left, rect.bottom - 1, width, 1, bottomRight);
}

// Sizes of 0 with LR_DEFAULTCOLOR load the resource at its own size; a failed load gives null,
// which SetIconHandles treats as no icon.
HICON LoadProgramIcon(int id, int width, int height) {
    return static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, width, height, LR_DEFAULTCOLOR));
}

}  // namespace

FlatIconButton::FlatIconButton() {
    // The colours are set without repainting.
    ResetStateColors(false);
}

FlatIconButton::~FlatIconButton() {
    // Destroys whichever icons the slots still hold.
    FreeImages();
}

ButtonResult FlatIconButton::SetIcons(int first, int second) {
    // Both icons at their resource's own size.
    return SetIcons(first, 0, 0, second, 0, 0);
}

ButtonResult FlatIconButton::SetIcons(int first, int firstWidth, int firstHeight, int second, int secondWidth,
                                      int secondHeight) {
    HICON firstIcon = LoadProgramIcon(first, firstWidth, firstHeight);
    HICON secondIcon = nullptr;
    // The special values are passed on as pseudo handles so that SetIconHandles derives the copy
    // from the loaded first icon; 0 means no second icon.
    if (second == AutoDarkIcon || second == AutoGrayIcon)
        secondIcon = SpecialIcon(second);
    else if (second != 0)
        secondIcon = LoadProgramIcon(second, secondWidth, secondHeight);
    return SetIconHandles(firstIcon, secondIcon);
}

ButtonResult FlatIconButton::SetIconHandles(HICON first, HICON second) {
    // The old icons are freed first, so any failure below leaves the button with no icon at all
    // rather than the previous ones.
    FreeImages();
    // No first icon means no image, and ButtonOk is returned even when the first icon failed to
    // load.
    if (!first) {
        // The button owns what it was given, even a second icon it will not show.
        if (second && second != SpecialIcon(AutoDarkIcon) && second != SpecialIcon(AutoGrayIcon)) DestroyIcon(second);
        Repaint();
        return ButtonOk;
    }
    icons[0].icon = first;
    // The first icon is stored before measuring so that FreeImages destroys it if measuring fails.
    if (!MeasureSlot(icons[0])) {
        FreeImages();
        return ButtonBadIcon;
    }
    if (second) {
        // A pseudo handle is replaced by a copy made from the first icon; a copy that cannot be
        // made is null, which fails the whole call and frees the first icon too.
        if (second == SpecialIcon(AutoDarkIcon))
            second = MakeDarkerIcon(first);
        else if (second == SpecialIcon(AutoGrayIcon))
            second = MakeGrayIcon(first);
        icons[1].icon = second;
        if (!second || !MeasureSlot(icons[1])) {
            FreeImages();
            return ButtonBadIcon;
        }
    }
    Repaint();
    return ButtonOk;
}

bool FlatIconButton::MeasureSlot(IconSlot& slot) {
    const IconBitmaps bitmaps(slot.icon);
    if (!bitmaps.read) return false;
    // An icon's hotspot is its centre.
    slot.width = 2 * static_cast<int>(bitmaps.info.xHotspot);
    slot.height = 2 * static_cast<int>(bitmaps.info.yHotspot);
    return true;
}

void FlatIconButton::FreeImages() {
    for (IconSlot& slot : icons) {
        if (slot.icon) DestroyIcon(slot.icon);
        // Slots are reset after destroying, so a later free or draw sees no stale handle.
        slot = IconSlot{};
    }
}

ButtonResult FlatIconButton::SetImageAlign(int align, bool repaint) {
    // align must be one of the four ImageAlign values 0..3; a value out of range keeps the old
    // one.
    if (align < 0 || align > ImageBehind) return ButtonBadAlign;
    imageAlign = static_cast<ImageAlign>(align);
    if (repaint) Repaint();
    return ButtonOk;
}

ButtonResult FlatIconButton::SetStateColor(int index, COLORREF color, bool repaint) {
    // index is a StateColor value from 0 to 5.
    if (index < 0 || index >= StateColorCount) return ButtonBadIndex;
    colors[index] = color;
    if (repaint) Repaint();
    return ButtonOk;
}

ButtonResult FlatIconButton::ShiftStateColor(int index, int shift, bool repaint) {
    if (index < 0 || index >= StateColorCount) return ButtonBadIndex;
    if (shift < -255 || shift > 255) return ButtonBadShift;
    // Example: shift 40 on RGB(230,100,50) lets the red channel move only 25, so all three move by
    // 25, giving RGB(255,125,75).
    colors[index] = ShiftColor(colors[index], shift);
    if (repaint) Repaint();
    return ButtonOk;
}

ButtonResult FlatIconButton::ResetStateColors(bool repaint) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    // All three faces share one colour and all three captions another, so the states look alike
    // until the caller sets them apart.
    colors[ActiveFace] = colors[NormalFace] = colors[FocusFace] = face;
    colors[ActiveText] = colors[NormalText] = colors[FocusText] = text;
    if (repaint) Repaint();
    return ButtonOk;
}

void FlatIconButton::Repaint() {
    // The background is erased as well; with no window bound, nothing happens.
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
}

void FlatIconButton::PreSubclassWindow() {
    const LONG style = GetWindowLongA(Handle(), GWL_STYLE);
    // The owner-drawn type hides whether this was the default button, so that is kept in isDefault
    // first.
    if ((style & kButtonTypeMask) == BS_DEFPUSHBUTTON) isDefault = true;
    SetWindowLongA(Handle(), GWL_STYLE, (style & ~kButtonTypeMask) | BS_OWNERDRAW);
    // SWP_FRAMECHANGED makes the control take the changed style without moving or resizing.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

LRESULT FlatIconButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDBLCLK:
        // An owner-drawn button would report a fast second click as a double click; here it is a
        // press like any other.
        return CallDefault(WM_LBUTTONDOWN, wParam, lParam);
    case WM_GETDLGCODE:
        // The dialog manager learns from these codes which button acts as default.
        return CallDefault(message, wParam, lParam) | (isDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_SETSTYLE: {
        // The dialog manager moves the default push button this way; the control stays owner-drawn.
        const WPARAM type = wParam & kButtonTypeMask;
        if (type == BS_DEFPUSHBUTTON) isDefault = true;
        if (type == BS_PUSHBUTTON) isDefault = false;
        // After clearing that bit and adding BS_OWNERDRAW, the type bits passed on are always
        // BS_OWNERDRAW, so DrawItem keeps being called.
        return CallDefault(message, (wParam & ~static_cast<WPARAM>(4)) | BS_OWNERDRAW, lParam);
    }
    case WM_MOUSEMOVE: {
        const LRESULT result = CallDefault(message, wParam, lParam);
        // Default handling runs first; hover is then checked against the pointer position in
        // lParam.
        TrackHover(wParam, lParam);
        return result;
    }
    case WM_MOUSELEAVE:
        // TrackHover's TME_LEAVE request sends this once the pointer leaves; it only ends the
        // hover look and is not passed on.
        EndHover();
        return 0;
    case WM_KILLFOCUS:
    case WM_CANCELMODE: {
        const LRESULT result = CallDefault(message, wParam, lParam);
        // Losing the focus or the mouse capture also drops the hover look.
        EndHover();
        return result;
    }
    case WM_ENABLE: {
        const LRESULT result = CallDefault(message, wParam, lParam);
        // Only disabling (wParam 0) moves the focus away.
        if (!wParam) OnDisabled();
        return result;
    }
    case WM_SYSCOLORCHANGE: {
        const LRESULT result = CallDefault(message, wParam, lParam);
        // A system colour change resets all six colours, discarding any the caller set, and
        // repaints.
        ResetStateColors(true);
        return result;
    }
    default:
        return CallDefault(message, wParam, lParam);
    }
}

void FlatIconButton::TrackHover(WPARAM keys, LPARAM position) {
    POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    // lParam holds client coordinates; they are turned into screen ones so that WindowFromPoint
    // can tell whether another window lies at this point.
    ClientToScreen(Handle(), &point);
    if (WindowFromPoint(point) != Handle()) {
        // Moves over other windows reach the button while it holds the capture during a press.
        EndHover();
        return;
    }
    // No hover starts while the left button is down, and an existing hover is not armed again, so
    // tracking is requested once per hover.
    if (hovering || (keys & MK_LBUTTON)) return;
    hovering = true;
    Repaint();
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = Handle();
    _TrackMouseEvent(&track);
}

void FlatIconButton::EndHover() {
    // Repaints only on an actual change, so the repeated calls from leaving, focus loss and
    // disabling do no extra drawing.
    if (!hovering) return;
    hovering = false;
    Repaint();
}

void FlatIconButton::OnDisabled() {
    // A disabled control cannot keep the keyboard: it goes on to the next tab stop.
    HWND parent = GetParent(Handle());
    HWND next = parent ? GetNextDlgTabItem(parent, Handle(), FALSE) : nullptr;
    // GetNextDlgTabItem can give back this control when no other tab stop exists; the focus then
    // goes to the parent.
    if (next == Handle()) next = nullptr;
    SetFocus(next ? next : parent);
    EndHover();
}

bool FlatIconButton::OnReflectedCommand(UINT notifyCode) {
    // Clicking gives the button the focus, so the focus colours follow the last clicked button.
    if (notifyCode == BN_CLICKED) SetFocus(Handle());
    return false;
}

HBRUSH FlatIconButton::OnReflectedCtlColor(HDC, UINT) {
    // The owner drawing covers everything; nothing is to be painted behind it.
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

COLORREF FlatIconButton::FaceColor() const {
    // Hover and press share the active colours, and focus counts only when neither applies; a
    // focused, hovered button uses ActiveFace.
    if (hovering || pressed) return colors[ActiveFace];
    return focused ? colors[FocusFace] : colors[NormalFace];
}

COLORREF FlatIconButton::TextColor() const {
    if (hovering || pressed) return colors[ActiveText];
    return focused ? colors[FocusText] : colors[NormalText];
}

void FlatIconButton::DrawItem(const DRAWITEMSTRUCT& item) {
    // The state bits are stored as members because FaceColor, TextColor and DrawFrame read them
    // instead of taking parameters.
    pressed = (item.itemState & ODS_SELECTED) != 0;
    focused = (item.itemState & ODS_FOCUS) != 0;
    disabled = (item.itemState & ODS_DISABLED) != 0;
    HDC dc = item.hDC;
    const RECT& itemRect = item.rcItem;
    SetBkMode(dc, TRANSPARENT);
    DrawFace(dc, itemRect);
    DrawFrame(dc, itemRect);

    const std::string caption = Text();
    // captionRect starts as the whole item and may be narrowed by PlaceImage, which is why the
    // icon is placed before the caption is drawn.
    RECT captionRect = itemRect;
    if (icons[0].icon) DrawIconImage(dc, !caption.empty(), itemRect, captionRect, pressed, disabled);
    if (!caption.empty()) DrawCaption(dc, caption.c_str(), itemRect, captionRect, pressed, disabled);
}

void FlatIconButton::DrawFace(HDC dc, const RECT& rect) {
    FillSolid(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, FaceColor());
}

void FlatIconButton::DrawFrame(HDC dc, const RECT& rect) {
    // A button that is neither pressed nor hovered gets no frame; the face fill alone covers it.
    if (pressed)
        Draw3dRect(dc, rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    else if (hovering)
        Draw3dRect(dc, rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void FlatIconButton::DrawIconImage(HDC dc, bool hasCaption, const RECT& item, RECT& caption, bool isPressed,
                                   bool isDisabled) {
    // With both icons, an idle button shows icons[1] and switches to icons[0] under the pointer or
    // while pressed; without a second icon, icons[0] always shows.
    const IconSlot& slot = (isPressed || hovering || !icons[1].icon) ? icons[0] : icons[1];
    const RECT image =
        PlaceImage({imageAlign, imageMargin, pressOffset}, hasCaption, item, caption, isPressed, slot.width, slot.height);
    // DSS_DISABLED has the system draw the icon embossed, so no separate disabled icon is kept.
    DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(slot.icon), 0, image.left, image.top,
               image.right - image.left, image.bottom - image.top, DST_ICON | (isDisabled ? DSS_DISABLED : DSS_NORMAL));
}

void FlatIconButton::DrawCaption(HDC dc, const char* text, const RECT&, RECT& caption, bool isPressed,
                                 bool isDisabled) {
    // The caption moves by the same press offset that PlaceImage gives the image.
    if (isPressed) OffsetRect(&caption, pressOffset.x, pressOffset.y);
    RECT centred = caption;
    // DT_CALCRECT only measures, fitting the copy to the wrapped text; the offset then centres it,
    // e.g. 60 by 16 text in a 100 by 24 area moves by 20 and 4.
    DrawTextA(dc, text, -1, &centred, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    OffsetRect(&centred, ((caption.right - caption.left) - (centred.right - centred.left)) / 2,
               ((caption.bottom - caption.top) - (centred.bottom - centred.top)) / 2);
    SetBkMode(dc, TRANSPARENT);
    const UINT format = DT_WORDBREAK | DT_CENTER;
    if (isDisabled) {
        // Embossed: a highlight one pixel down and right, the shadow on top.
        OffsetRect(&centred, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextA(dc, text, -1, &centred, format);
        OffsetRect(&centred, -1, -1);
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
        DrawTextA(dc, text, -1, &centred, format);
    } else {
        SetTextColor(dc, TextColor());
        SetBkColor(dc, FaceColor());
        DrawTextA(dc, text, -1, &centred, format);
    }
}
