// Stand-ins for the language message library, built in variants:
//   (none)              GetMSG answers every number n >= 0 with "Message n"
//   FAILING_MESSAGE=n   the same, except that number n is not answered
//   NO_GETMSG           the library exports no GetMSG at all
#include <windows.h>
#include <stdio.h>

#ifdef NO_GETMSG
extern "C" __declspec(dllexport) int __cdecl GetMessageText(int, char*) {
    return 0;
}
#else
extern "C" __declspec(dllexport) int __cdecl GetMSG(int number, char* buffer) {
#ifdef FAILING_MESSAGE
    if (number == FAILING_MESSAGE) return 0;
#endif
    if (number < 0) return 0;
    snprintf(buffer, 256, "Message %d", number);
    return 1;
}
#endif
