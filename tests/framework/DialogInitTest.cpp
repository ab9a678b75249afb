// A dialog fills its lists from the template's initialisation data before OnInitDialog, and
// passes a system colour change on to its controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dialog.h"
#include "DialogInitTestIds.h"

namespace {

// Reads the count first, then each entry by index into a 64-byte buffer, so item texts are
// expected to be shorter than 64 characters; a negative error count gives an empty list.
std::vector<std::string> Items(HWND control, UINT countMessage, UINT textMessage) {
    std::vector<std::string> items;
    const LRESULT count = SendMessageA(control, countMessage, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[64] = {};
        SendMessageA(control, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

// Copies both lists at the moment OnInitDialog runs, then ends itself, so DoModal returns without
// any user input.
class ListsDialog : public Dialog {
public:
    explicit ListsDialog(int templateId) : Dialog(templateId, nullptr) {}
    std::vector<std::string> comboAtInit;
    std::vector<std::string> listAtInit;

protected:
    BOOL OnInitDialog() override {
        // The base call comes first because the test expects the lists to be filled by the time it
        // returns.
        Dialog::OnInitDialog();
        comboAtInit = Items(Item(IDC_COMBO), CB_GETCOUNT, CB_GETLBTEXT);
        listAtInit = Items(Item(IDC_LIST), LB_GETCOUNT, LB_GETTEXT);
        EndDialog(IDOK);
        return TRUE;
    }
};

TEST(DialogInit, ListsHoldTheirItemsWhenOnInitDialogRuns) {
    ListsDialog dialog(IDD_LISTS);
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ((std::vector<std::string>{"Dutch", "English"}), dialog.comboAtInit);
    EXPECT_EQ((std::vector<std::string>{"one", "two"}), dialog.listAtInit);

    // A template with no initialisation data must leave the combo box empty.
    ListsDialog bare(IDD_NO_LISTS);
    ASSERT_EQ(IDOK, bare.DoModal());
    EXPECT_TRUE(bare.comboAtInit.empty());
}

// Counts the WM_SYSCOLORCHANGE messages it receives and still passes each one on to the base
// procedure.
class ColourListener : public Window {
public:
    int changes = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SYSCOLORCHANGE) ++changes;
        return Window::WindowProc(message, wParam, lParam);
    }
};

class ColourDialog : public Dialog {
public:
    ColourDialog() : Dialog(IDD_LISTS, nullptr) {}
    ColourListener button;

protected:
    void DoDataExchange(DataExchange& exchange) override { BindControl(exchange, IDC_BUTTON, button); }
};

TEST(DialogInit, ASystemColourChangeReachesTheControls) {
    ColourDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // The message goes to the dialog only, so a count of one at the button shows that the dialog
    // forwarded it to the bound control exactly once.
    SendMessageA(dialog.Handle(), WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(1, dialog.button.changes);
}

}  // namespace
