// Numbers of setup's resources and of the controls in its dialog templates.
#pragma once

// Application icon: a computer with a blue screen behind an opened software box.
#define IDI_APPLICATION_ICON 128
// The Next button's icon: a white right arrow on a green rounded square.
#define IDI_NEXT_ARROW 159
// The Browse button's caption.
#define IDS_BROWSE 3

// Splash window.
#define IDD_SPLASH 139
#define IDB_SPLASH 157
#define IDC_SPLASH_PICTURE 1014

// Language dialog.
#define IDD_LANGUAGE 154
#define IDC_LANGUAGE_LIST 1018

// Installation folder dialog; the Browse button is created at run time.
#define IDD_INSTALL_FOLDER 155
#define IDC_FOLDER_EDIT 1020
#define IDC_FOLDER_TEXT 1021
#define IDC_BROWSE_BUTTON 100

// Installation progress dialog.
#define IDD_PROGRESS 102
#define IDB_BANNER 158
#define IDC_PROGRESS_GROUP 1000
#define IDC_PROGRESS_HIDDEN_RIGHT 1001
#define IDC_PROGRESS_BAR 1002
#define IDC_PROGRESS_HIDDEN_LEFT 1005
#define IDC_PROGRESS_PERCENT 1013
#define IDC_PROGRESS_BANNER 1014
#define IDC_PROGRESS_LABEL 1015
#define IDC_PROGRESS_HIDDEN_NOTE 1019
