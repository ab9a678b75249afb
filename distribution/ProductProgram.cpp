/*
 * Shows the linked product's text in an information box and ends with 0.
 */
#include "ProductProgram.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    MessageBoxA(nullptr, kProductText, kProductName, MB_OK | MB_ICONINFORMATION);
    return 0;
}
