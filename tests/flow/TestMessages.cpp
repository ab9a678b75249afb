// A language message library for tests: answers every message number with a text that names it.
#include <windows.h>
#include <stdio.h>

extern "C" __declspec(dllexport) int __cdecl GetMSG(int number, char* buffer) {
    snprintf(buffer, 256, "Test message %d", number);
    return 1;
}
