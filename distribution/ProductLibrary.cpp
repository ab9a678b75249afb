// The product's message parsers of the demo distribution (MNParseMsgA.dll, MNParseMSGW.dll):
// real libraries that do nothing but load.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
