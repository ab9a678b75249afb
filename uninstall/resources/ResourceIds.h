// Numbers of uninstall's resources and of the controls in its dialog templates.
#pragma once

// Application icon: a computer with a blue screen behind an opened software box.
#define IDI_APPLICATION_ICON 128

// About box, and the system-menu entry that opens it (string and command id).
#define IDD_ABOUT 100
#define IDS_ABOUT_MENU 101
#define IDM_ABOUT 0x0010

// Selection dialog.
#define IDD_UNINSTALL 102
#define IDC_SELECT_LABEL 1002
#define IDC_EDITION_LIST 1003

// Wait window of the removal.
#define IDD_REMOVAL_PROGRESS 129
#define IDC_WAIT_TEXT 1000
#define IDC_WAIT_BAR 1001
