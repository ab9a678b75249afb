// setup's texts from the language message library ParseMSGRW5.dll and its export GetMSG. The
// library, its entry, the text buffer and the message base live in setupState.
#pragma once

#include <windows.h>
#include <string>

namespace MessageCatalog {

// Loads the library beside setup.exe, binds GetMSG and fetches the opening block (8 messages when
// the record's language is exactly "French", else 6); afterwards messageBase is that count. Every
// failure shows its error box, owned by `owner`, and ends setup.
void Open(const std::string& recordLanguage, HWND owner);

// GetMSG(number, messageText); true when the library answered.
bool Fetch(int number);

// The text of message messageBase + offset, valid until the next fetch; when the library does
// not answer, "Unable to Parse Text" and the end of setup.
const char* FetchOrEnd(int offset, HWND owner);

}  // namespace MessageCatalog
