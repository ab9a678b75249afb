// The owner-drawn button on a real dialog: its setting operations, its drawing (read back from a
// memory device context) and its answers to the messages that the system and the user send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsTestIds.h"
#include "Dialog.h"
#include "FlatIconButton.h"
#include "Handles.h"
#include "TestText.h"

namespace {

// The button with its state in view.
class ProbeButton : public FlatIconButton {
public:
    using FlatIconButton::colors;
    using FlatIconButton::DrawItem;
    using FlatIconButton::hovering;
    using FlatIconButton::icons;
    using FlatIconButton::imageAlign;
    using FlatIconButton::isDefault;
};

// A modeless test dialog whose IDOK and IDC_PLAIN_BUTTON controls are ProbeButtons; it logs every
// WM_COMMAND that reaches it as a (control, notification) pair and reports it handled, so tests
// can count the notifications a button sends.
class ButtonHost : public Dialog {
public:
    ButtonHost() : Dialog(IDD_BUTTON_HOST, nullptr) {}
    ProbeButton next;
    ProbeButton plain;
    std::vector<std::pair<int, UINT>> commands;  // control, notification

protected:
    // Binding attaches both buttons to their template controls when the dialog is created; the
    // first test checks what attaching does to style and default flag.
    void DoDataExchange(DataExchange& exchange) override {
        BindControl(exchange, IDOK, next);
        BindControl(exchange, IDC_PLAIN_BUTTON, plain);
    }
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        if (message != WM_COMMAND) return false;
        commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        result = 0;
        return true;
    }
};

// Three distinct face colours, so each drawing test can tell which state colour was used;
// kUnpainted prefills the bitmap, so a pixel the button leaves alone shows as that colour.
const COLORREF kActiveFace = RGB(250, 230, 180);
const COLORREF kNormalFace = RGB(180, 200, 230);
const COLORREF kFocusFace = RGB(220, 180, 220);
const COLORREF kUnpainted = RGB(1, 2, 3);

// True only for a clearly green pixel: green at least 90, more than 40 above red and more than 30
// above blue, so RGB(0, 128, 0) passes and any grey, with equal channels, fails.
bool IsGreen(COLORREF c) {
    return GetGValue(c) >= 90 && GetGValue(c) > GetRValue(c) + 40 && GetGValue(c) > GetBValue(c) + 30;
}

// What the button drew into a memory device context of its own size.
struct Drawing {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    // Pixels are stored row by row from the top: in a 75-pixel-wide drawing, (3, 2) is element 2 *
    // 75 + 3 = 153.
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// Renders the button off screen: a 32-bit DIB section of the button's client size is filled with
// kUnpainted, the button's own font is selected, and DrawItem is called directly with the
// DRAWITEMSTRUCT that a WM_DRAWITEM for a full redraw would carry, with the given item state.
Drawing Draw(ProbeButton& button, UINT itemState) {
    RECT client{};
    GetClientRect(button.Handle(), &client);
    Drawing drawing;
    drawing.width = client.right;
    drawing.height = client.bottom;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = drawing.width;
    info.bmiHeader.biHeight = -drawing.height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    WindowDc screen(nullptr);
    MemoryDc dc(CreateCompatibleDC(screen.Get()));
    BitmapHandle bitmap(CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Without a device context or bitmap the drawing keeps its size but gets no pixels.
    if (!dc || !bitmap) return drawing;
    {
        SelectionScope target(dc.Get(), bitmap.Get());
        // WM_GETFONT gives the font the dialog assigned to the button, so the caption is measured
        // and drawn as on screen.
        SelectionScope font(dc.Get(), reinterpret_cast<HGDIOBJ>(SendMessageA(button.Handle(), WM_GETFONT, 0, 0)));
        BrushHandle unpainted(CreateSolidBrush(kUnpainted));
        FillRect(dc.Get(), &client, unpainted.Get());

        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(button.Handle()));
        item.itemAction = ODA_DRAWENTIRE;
        // The state flags under test, such as ODS_SELECTED or ODS_FOCUS; hovering is set on the
        // button itself, not passed here.
        item.itemState = itemState;
        item.hwndItem = button.Handle();
        item.hDC = dc.Get();
        item.rcItem = client;
        button.DrawItem(item);
        // GdiFlush lets GDI finish its queued drawing into the DIB section's memory before the
        // bytes are read.
        GdiFlush();
    }
    const auto* pixel = static_cast<const BYTE*>(bits);
    // Each 32-bit DIB pixel lies in memory as blue, green, red and an unused byte, so RGB takes
    // them in reverse order.
    for (int i = 0; i < drawing.width * drawing.height; ++i, pixel += 4)
        drawing.pixels.push_back(RGB(pixel[2], pixel[1], pixel[0]));
    return drawing;
}

// The colour of one pixel of an icon's colour bitmap.
COLORREF IconPixel(HICON icon, int x, int y) {
    ICONINFO info{};
    // CLR_INVALID when the handle yields no icon information.
    if (!GetIconInfo(icon, &info)) return CLR_INVALID;
    // GetIconInfo hands back new mask and colour bitmaps that the caller owns; both wrappers take
    // them, so they are deleted when the function returns.
    BitmapHandle mask(info.hbmMask), color(info.hbmColor);
    MemoryDc dc(CreateCompatibleDC(nullptr));
    SelectionScope selected(dc.Get(), color.Get());
    return GetPixel(dc.Get(), x, y);
}

class FlatIconButtonTest : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so every test starts with a newly created dialog
    // and freshly attached buttons.
    void SetUp() override {
        ASSERT_TRUE(host.Create()) << "the test dialog could not be created";
        // On top of everything, so that the pointer's window is the button the test points at.
        SetWindowPos(host.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        Pump();
    }

    // Drains the queue without waiting; IsDialogMessageA gives the host its dialog keyboard
    // handling, and everything it does not take is translated and dispatched.
    void Pump() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (IsDialogMessageA(host.Handle(), &message)) continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }

    // A mouse move over the button's centre (or just left of it, over the dialog), with the
    // pointer really there.
    void MoveOver(ProbeButton& button, WPARAM keys, bool leftOfButton = false) {
        RECT client{};
        GetClientRect(button.Handle(), &client);
        // x -5 lies left of the button's client area, over the dialog.
        POINT point{leftOfButton ? -5 : client.right / 2, client.bottom / 2};
        POINT screen = point;
        ClientToScreen(button.Handle(), &screen);
        // A sent WM_MOUSEMOVE alone does not move the pointer; SetCursorPos puts it on the same
        // screen point.
        SetCursorPos(screen.x, screen.y);
        SendMessageA(button.Handle(), WM_MOUSEMOVE, keys, MAKELPARAM(point.x, point.y));
    }

    // The Next button of the folder dialog.
    void ConfigureAsNext(ProbeButton& button) {
        button.SetIcons(IDI_TEST_ARROW, 0);
        // Lightens the active face by 30 per channel and makes the active text green; the pressing
        // test looks for RGB(0, 128, 0) in the pressed caption.
        button.ShiftStateColor(ActiveFace, 30, true);
        button.SetStateColor(ActiveText, RGB(0, 128, 0), true);
        button.SetImageAlign(ImageRight, true);
    }

    ButtonHost host;
};

TEST_F(FlatIconButtonTest, AttachingMakesTheControlOwnerDrawnAndReadsTheDefaultFlag) {
    // Masking with 0x0F keeps only the button-type bits of the style.
    EXPECT_EQ(BS_OWNERDRAW, GetWindowLongA(host.next.Handle(), GWL_STYLE) & 0x0F);
    EXPECT_EQ(BS_OWNERDRAW, GetWindowLongA(host.plain.Handle(), GWL_STYLE) & 0x0F);
    EXPECT_TRUE(host.next.isDefault) << "attached to a default push button";
    EXPECT_FALSE(host.plain.isDefault) << "attached to a plain push button";
}

TEST_F(FlatIconButtonTest, SetStyleFollowsTheDefaultTypeAndKeepsTheButtonOwnerDrawn) {
    // The steps run in order and each keeps the flag left by the one before: BS_CHECKBOX keeps the
    // true set by BS_DEFPUSHBUTTON, BS_RADIOBUTTON the false set by BS_PUSHBUTTON.
    struct Step {
        WPARAM style;
        bool isDefault;
    } const steps[] = {
        {BS_DEFPUSHBUTTON, true},
        {BS_CHECKBOX, true},  // other types leave the flag alone
        {BS_PUSHBUTTON, false},
        {BS_RADIOBUTTON, false},
        {BS_DEFPUSHBUTTON | BS_MULTILINE, true},
    };
    HWND button = host.plain.Handle();
    for (const Step& step : steps) {
        SendMessageA(button, BM_SETSTYLE, step.style, TRUE);
        EXPECT_EQ(step.isDefault, host.plain.isDefault) << "after BM_SETSTYLE " << step.style;
        EXPECT_EQ(BS_OWNERDRAW, GetWindowLongA(button, GWL_STYLE) & 0x0F) << "after BM_SETSTYLE " << step.style;
        // The dialog manager finds the default button through DLGC_DEFPUSHBUTTON and
        // DLGC_UNDEFPUSHBUTTON, so the dialog code must follow the flag.
        const LRESULT code = SendMessageA(button, WM_GETDLGCODE, 0, 0);
        EXPECT_EQ(step.isDefault, (code & DLGC_DEFPUSHBUTTON) != 0) << "dialog code " << code << " after " << step.style;
        EXPECT_EQ(!step.isDefault, (code & DLGC_UNDEFPUSHBUTTON) != 0) << "dialog code " << code << " after " << step.style;
    }
}

TEST_F(FlatIconButtonTest, TheDialogManagerMovesTheDefaultToTheFocusedButton) {
    // With lParam TRUE, wParam is the control to focus; the dialog manager then sends BM_SETSTYLE
    // to the old and the new push button, which is how both flags change.
    SendMessageA(host.Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(host.plain.Handle()), TRUE);
    Pump();
    EXPECT_EQ(host.plain.Handle(), GetFocus());
    EXPECT_TRUE(host.plain.isDefault) << "the focused push button did not become the default";
    EXPECT_FALSE(host.next.isDefault) << "the former default kept its flag";
    EXPECT_EQ(BS_OWNERDRAW, GetWindowLongA(host.next.Handle(), GWL_STYLE) & 0x0F);
}

TEST_F(FlatIconButtonTest, ADoubleClickCountsAsAPressAndTakesTheFocus) {
    RECT client{};
    GetClientRect(host.plain.Handle(), &client);
    const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
    // The order the system delivers for a double click: down, up, double click, up.
    SendMessageA(host.plain.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageA(host.plain.Handle(), WM_LBUTTONUP, 0, centre);
    SendMessageA(host.plain.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, centre);
    SendMessageA(host.plain.Handle(), WM_LBUTTONUP, 0, centre);
    Pump();
    int clicks = 0, doubleClicks = 0;
    for (const auto& command : host.commands) {
        if (command.first != IDC_PLAIN_BUTTON) continue;
        if (command.second == BN_CLICKED) ++clicks;
        if (command.second == BN_DOUBLECLICKED) ++doubleClicks;
    }
    EXPECT_EQ(2, clicks) << "a click and a double click should be two presses";
    EXPECT_EQ(0, doubleClicks);
    EXPECT_EQ(host.plain.Handle(), GetFocus());
}

TEST_F(FlatIconButtonTest, HoverStartsOnAPlainMoveAndEndsOnLeaveFocusLossCancelAndMovesElsewhere) {
    ProbeButton& button = host.plain;
    MoveOver(button, MK_LBUTTON);
    EXPECT_FALSE(button.hovering) << "a move with the left button held must not start hovering";
    MoveOver(button, 0);
    EXPECT_TRUE(button.hovering) << "a plain move over the button starts hovering";

    struct Ending {
        const char* what;
        UINT message;
    } const endings[] = {{"WM_MOUSELEAVE", WM_MOUSELEAVE}, {"WM_KILLFOCUS", WM_KILLFOCUS}, {"WM_CANCELMODE", WM_CANCELMODE}};
    for (const Ending& ending : endings) {
        // Hovering is started again before each ending, so every message is tested from the same
        // state; ASSERT stops the test if it could not start.
        MoveOver(button, 0);
        ASSERT_TRUE(button.hovering) << "before " << ending.what;
        SendMessageA(button.Handle(), ending.message, 0, 0);
        EXPECT_FALSE(button.hovering) << ending.what << " did not end hovering";
    }
    MoveOver(button, 0);
    // While the button holds the capture, moves over other windows reach it too.
    MoveOver(button, 0, true);
    EXPECT_FALSE(button.hovering) << "a move over another window did not end hovering";
}

TEST_F(FlatIconButtonTest, DisablingMovesTheFocusToTheNextTabStopAndEndsHovering) {
    SetFocus(GetDlgItem(host.Handle(), IDCANCEL));
    MoveOver(host.plain, 0);
    ASSERT_TRUE(host.plain.hovering);
    // EnableWindow sends the button WM_ENABLE before returning, so both effects are checked right
    // after it.
    EnableWindow(host.plain.Handle(), FALSE);
    EXPECT_EQ(GetDlgItem(host.Handle(), IDC_AFTER_PLAIN), GetFocus())
        << "the focus should go to the tab stop after the button, even though the button did not have it";
    EXPECT_FALSE(host.plain.hovering);
}

TEST_F(FlatIconButtonTest, ASystemColourChangeResetsEveryStateColour) {
    ConfigureAsNext(host.next);
    // ConfigureAsNext made the active text green; this precondition makes the reset to the system
    // text colour observable.
    ASSERT_NE(GetSysColor(COLOR_BTNTEXT), host.next.colors[ActiveText]);
    // The system tells the dialog; the dialog tells its controls.
    SendMessageA(host.Handle(), WM_SYSCOLORCHANGE, 0, 0);
    // Every face slot must come back as COLOR_BTNFACE and every text slot as COLOR_BTNTEXT,
    // including the two that ConfigureAsNext had changed.
    for (int index : {ActiveFace, NormalFace, FocusFace})
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), host.next.colors[index]) << "face colour " << index;
    for (int index : {ActiveText, NormalText, FocusText})
        EXPECT_EQ(GetSysColor(COLOR_BTNTEXT), host.next.colors[index]) << "text colour " << index;
}

TEST_F(FlatIconButtonTest, BadSettingsAreRefusedWithTheirCodeAndChangeNothing) {
    ProbeButton& button = host.plain;
    // A known active face, RGB(10, 20, 30), that the refused calls must leave alone and that the
    // accepted shifts below start from.
    button.SetStateColor(ActiveFace, RGB(10, 20, 30), false);
    struct Case {
        const char* what;
        ButtonResult (*apply)(ProbeButton&);
        ButtonResult expected;
    } const cases[] = {
        {"SetImageAlign(4)", [](ProbeButton& b) { return b.SetImageAlign(4, true); }, ButtonBadAlign},
        {"SetStateColor(6)", [](ProbeButton& b) { return b.SetStateColor(6, RGB(1, 1, 1), true); }, ButtonBadIndex},
        {"SetStateColor(-1)", [](ProbeButton& b) { return b.SetStateColor(-1, RGB(1, 1, 1), true); }, ButtonBadIndex},
        {"ShiftStateColor(6, 10)", [](ProbeButton& b) { return b.ShiftStateColor(6, 10, true); }, ButtonBadIndex},
        {"ShiftStateColor(0, 256)", [](ProbeButton& b) { return b.ShiftStateColor(ActiveFace, 256, true); }, ButtonBadShift},
        {"ShiftStateColor(0, -256)", [](ProbeButton& b) { return b.ShiftStateColor(ActiveFace, -256, true); }, ButtonBadShift},
    };
    for (const Case& c : cases) {
        // Snapshot of all state colours and the alignment before each call, compared after it to
        // show the refusal changed nothing.
        COLORREF before[StateColorCount];
        std::copy(std::begin(button.colors), std::end(button.colors), before);
        const ImageAlign alignBefore = button.imageAlign;
        EXPECT_EQ(c.expected, c.apply(button)) << c.what;
        EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(button.colors))) << c.what << " changed a colour";
        EXPECT_EQ(alignBefore, button.imageAlign) << c.what << " changed the alignment";
    }
    EXPECT_EQ(ButtonOk, button.SetImageAlign(ImageBehind, false));
    EXPECT_EQ(ImageBehind, button.imageAlign);
    // A shift of 255 is accepted but limited by blue: 255 - 30 = 225 added to each channel turns
    // RGB(10, 20, 30) into RGB(235, 245, 255).
    EXPECT_EQ(ButtonOk, button.ShiftStateColor(ActiveFace, 255, false));
    EXPECT_EQ(RGB(235, 245, 255), button.colors[ActiveFace]);
    // Back down, red limits the move to -235, giving RGB(0, 10, 20) rather than the start colour.
    EXPECT_EQ(ButtonOk, button.ShiftStateColor(ActiveFace, -255, false));
    EXPECT_EQ(RGB(0, 10, 20), button.colors[ActiveFace]);
}

TEST_F(FlatIconButtonTest, IconsAreMeasuredCopiedGreyOrDarkerAndRefusedWhenUnreadable) {
    ProbeButton& button = host.next;
    // AutoGrayIcon makes the second slot a grey copy of the first; both must exist and keep the
    // icon's 32 by 32 size.
    ASSERT_EQ(ButtonOk, button.SetIcons(IDI_TEST_ARROW, AutoGrayIcon));
    ASSERT_NE(nullptr, button.icons[0].icon);
    ASSERT_NE(nullptr, button.icons[1].icon);
    EXPECT_EQ(32, button.icons[0].width);
    EXPECT_EQ(32, button.icons[0].height);
    EXPECT_EQ(32, button.icons[1].width);
    // A green pixel of the square turns into its grey; the white arrow stays (nearly) white.
    const COLORREF green = IconPixel(button.icons[0].icon, 4, 16);
    const COLORREF grey = IconPixel(button.icons[1].icon, 4, 16);
    ASSERT_TRUE(IsGreen(green)) << ColorText(green);
    // Expected grey: 0.299 R + 0.587 G + 0.114 B, truncated, in all three channels.
    const int luminance = static_cast<int>(GetRValue(green) * 0.299 + GetGValue(green) * 0.587 + GetBValue(green) * 0.114);
    EXPECT_EQ(RGB(luminance, luminance, luminance), grey) << "grey of " << ColorText(green) << ": got " << ColorText(grey);

    ASSERT_EQ(ButtonOk, button.SetIcons(IDI_TEST_ARROW, AutoDarkIcon));
    const COLORREF darker = IconPixel(button.icons[1].icon, 4, 16);
    // The darker copy takes a quarter off each channel, truncated, matching ShadeColor's results
    // at 0.25: a channel of 200 becomes 150.
    auto shade = [](int c) { return static_cast<int>(c - c * 0.25); };
    const COLORREF expected = RGB(shade(GetRValue(green)), shade(GetGValue(green)), shade(GetBValue(green)));
    EXPECT_EQ(expected, darker) << "darker copy of " << ColorText(green) << ": got " << ColorText(darker);

    const HICON unreadable = reinterpret_cast<HICON>(static_cast<INT_PTR>(0x7777));
    // A refused pair leaves the first slot empty rather than holding the earlier arrow.
    EXPECT_EQ(ButtonBadIcon, button.SetIconHandles(unreadable, nullptr));
    EXPECT_EQ(nullptr, button.icons[0].icon);
    HICON copy = CopyIcon(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_TEST_ARROW)));
    // Even with a readable first icon, an unreadable second one refuses the pair and empties both
    // slots.
    EXPECT_EQ(ButtonBadIcon, button.SetIconHandles(copy, unreadable)) << "an unreadable second icon";
    EXPECT_EQ(nullptr, button.icons[0].icon) << "both slots are emptied";
    EXPECT_EQ(nullptr, button.icons[1].icon);

    // An icon that cannot be loaded counts as none.
    EXPECT_EQ(ButtonOk, button.SetIcons(4242, 0));
    EXPECT_EQ(nullptr, button.icons[0].icon);
}

// A button with neither icon nor caption: the face of its state, the frame of its state, and
// nothing else (no focus rectangle).
TEST_F(FlatIconButtonTest, DrawsTheFaceAndFrameOfEachState) {
    ProbeButton& button = host.plain;
    SetWindowTextA(button.Handle(), "");
    button.SetStateColor(ActiveFace, kActiveFace, false);
    button.SetStateColor(NormalFace, kNormalFace, false);
    button.SetStateColor(FocusFace, kFocusFace, false);
    // The frame uses the system highlight and shadow colours, whatever the state colours are.
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    enum Frame { None, Raised, Sunken };
    struct Case {
        const char* what;
        bool hovering;
        UINT state;
        COLORREF face;
        Frame frame;
    } const cases[] = {
        {"plain", false, 0, kNormalFace, None},
        {"focused", false, ODS_FOCUS, kFocusFace, None},
        {"pressed", false, ODS_SELECTED, kActiveFace, Sunken},
        {"pressed and focused", false, ODS_SELECTED | ODS_FOCUS, kActiveFace, Sunken},
        {"hovering", true, 0, kActiveFace, Raised},
        {"hovering and focused", true, ODS_FOCUS, kActiveFace, Raised},
    };
    // In these cases, without hovering the face follows ODS_SELECTED first, then ODS_FOCUS, then
    // the normal face; hovering shows the active face with a raised frame, pressing a sunken one,
    // and focus alone adds no frame.
    for (const Case& c : cases) {
        button.hovering = c.hovering;
        const Drawing d = Draw(button, c.state);
        ASSERT_GT(d.width, 2);
        int wrong = 0;
        std::string first;
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x) {
                COLORREF expected = c.face;
                // The top row and left column stop one pixel short of the far corners, which
                // belong to the bottom-right edge: (width - 1, 0) and (0, height - 1) take the
                // bottom-right colour.
                const bool topLeft = (y == 0 && x < d.width - 1) || (x == 0 && y < d.height - 1);
                const bool bottomRight = x == d.width - 1 || y == d.height - 1;
                // Raised: light top-left, dark bottom-right; sunken swaps them.
                if (c.frame != None && bottomRight) expected = c.frame == Raised ? dark : light;
                else if (c.frame != None && topLeft) expected = c.frame == Raised ? light : dark;
                // wrong++ == 0 is true only for the first mismatch, so first describes the
                // earliest differing pixel in row order.
                if (d.At(x, y) != expected && wrong++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") expected " + ColorText(expected) +
                            ", got " + ColorText(d.At(x, y));
            }
        EXPECT_EQ(0, wrong) << c.what << ": " << wrong << " pixels differ, first " << first;
    }
}

TEST_F(FlatIconButtonTest, DrawsTheNextButtonsIconAtTheRightEdgeClippedTopAndBottom) {
    ProbeButton& button = host.next;
    ConfigureAsNext(button);
    const Drawing d = Draw(button, 0);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The button must be lower than the 32-pixel icon for the clipping checks to mean anything.
    ASSERT_LT(d.height, 32) << "the button should be lower than its icon";
    const int w = d.width, middle = d.height / 2;
    // With a 3-pixel margin the icon's columns run from w - 35 to w - 4, 32 in all; w - 3 to w - 1
    // must stay face.
    EXPECT_TRUE(IsGreen(d.At(w - 4, middle))) << "icon's last column, 3 pixels from the edge: " << ColorText(d.At(w - 4, middle));
    for (int x = w - 3; x < w; ++x)
        EXPECT_EQ(face, d.At(x, middle)) << "margin column " << x << ": " << ColorText(d.At(x, middle));
    EXPECT_TRUE(IsGreen(d.At(w - 35, middle))) << "icon's first column: " << ColorText(d.At(w - 35, middle));
    EXPECT_FALSE(IsGreen(d.At(w - 36, middle))) << "left of the icon: " << ColorText(d.At(w - 36, middle));
    // The icon starts above the button and ends below it.
    EXPECT_TRUE(IsGreen(d.At(w - 25, 0))) << "top row: " << ColorText(d.At(w - 25, 0));
    // Green in both the first and the last row means the icon is cut off at both edges rather than
    // shrunk to fit.
    EXPECT_TRUE(IsGreen(d.At(w - 25, d.height - 1))) << "bottom row: " << ColorText(d.At(w - 25, d.height - 1));
}

// True when any pixel inside box has exactly the given colour.
bool Contains(const Drawing& d, const RECT& box, COLORREF color) {
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (d.At(x, y) == color) return true;
    return false;
}

// The bounding box of the pixels in [left, right) x [top, bottom) that are not `face`.
RECT InkBox(const Drawing& d, int left, int top, int right, int bottom, COLORREF face) {
    // The box starts inverted, so a region without ink keeps left >= right, which the caller
    // tests.
    RECT box{right, bottom, left, top};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (d.At(x, y) != face) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

TEST_F(FlatIconButtonTest, PressingMovesIconAndCaptionOnePixelRightAndDown) {
    ProbeButton& button = host.next;
    ConfigureAsNext(button);
    const Drawing up = Draw(button, 0);
    const Drawing down = Draw(button, ODS_SELECTED);
    const int w = up.width, h = up.height, middle = h / 2;

    // Pressed, the icon moves one column right, so its last column is w - 3 and w - 2 is margin.
    EXPECT_TRUE(IsGreen(down.At(w - 3, middle + 1))) << ColorText(down.At(w - 3, middle + 1));
    EXPECT_FALSE(IsGreen(down.At(w - 2, middle + 1))) << ColorText(down.At(w - 2, middle + 1));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), down.At(0, 0)) << "the frame does not move";

    // The caption lies left of the icon; its ink moves by exactly one pixel each way.
    const RECT upInk = InkBox(up, 1, 1, w - 37, h - 1, button.colors[NormalFace]);
    // Inside the frame and left of column w - 37, clear of the icon even when pressing moves its
    // start to w - 34; the pressed face is the active one, so the background differs between the
    // two drawings.
    const RECT downInk = InkBox(down, 1, 1, w - 37, h - 1, button.colors[ActiveFace]);
    ASSERT_LT(upInk.left, upInk.right) << "no caption drawn";
    EXPECT_EQ(upInk.left + 1, downInk.left);
    EXPECT_EQ(upInk.top + 1, downInk.top);
    EXPECT_EQ(upInk.right + 1, downInk.right);
    EXPECT_EQ(upInk.bottom + 1, downInk.bottom);
    EXPECT_TRUE(Contains(up, upInk, GetSysColor(COLOR_BTNTEXT))) << "the caption in the plain text colour";
    EXPECT_TRUE(Contains(down, downInk, RGB(0, 128, 0))) << "the pressed caption in the active text colour";
}

TEST_F(FlatIconButtonTest, TheSecondIconShowsUnlessTheButtonIsActive) {
    ProbeButton& button = host.next;
    ConfigureAsNext(button);
    // The grey copy from AutoGrayIcon is the second icon whose use is checked here.
    ASSERT_EQ(ButtonOk, button.SetIcons(IDI_TEST_ARROW, AutoGrayIcon));
    button.SetImageAlign(ImageRight, false);
    button.hovering = false;
    const Drawing plain = Draw(button, 0);
    button.hovering = true;
    const Drawing hovered = Draw(button, 0);
    // Column w - 30 lies inside the icon's columns, w - 35 to w - 4, in the middle row.
    const COLORREF idle = plain.At(plain.width - 30, plain.height / 2);
    const COLORREF active = hovered.At(hovered.width - 30, hovered.height / 2);
    EXPECT_TRUE(GetRValue(idle) == GetGValue(idle) && GetGValue(idle) == GetBValue(idle)) << "idle: " << ColorText(idle);
    EXPECT_TRUE(IsGreen(active)) << "hovered: " << ColorText(active);
}

}  // namespace
