/*
 * Ids of the two test dialog templates and their controls, shared between DialogInitTest.cpp and
 * those templates.
 */
#pragma once

#define IDD_LISTS 210
#define IDD_NO_LISTS 211
#define IDC_COMBO 1101
#define IDC_LIST 1102
#define IDC_BUTTON 1103
