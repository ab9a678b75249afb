#include "DialogInit.h"

#include <string.h>

#include <string>

namespace {

const WORD kResourceType = 240;  // RT_DLGINIT
// The record's message numbers are those of 16-bit Windows.
const WORD kListAddString = 0x0401;
const WORD kComboAddString = 0x0403;

}  // namespace

void ApplyDialogInit(HWND dialog, HMODULE module, int templateId) {
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(kResourceType));
    if (!found) return;
    HGLOBAL loaded = LoadResource(module, found);
    const auto* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (!data) return;
    const DWORD size = SizeofResource(module, found);

    // Records: control number (WORD), message (WORD), length (DWORD), data; a zero WORD ends them.
    DWORD at = 0;
    while (at + 8 <= size) {
        WORD control, message;
        DWORD length;
        memcpy(&control, data + at, 2);
        if (control == 0) break;
        memcpy(&message, data + at + 2, 2);
        memcpy(&length, data + at + 4, 4);
        at += 8;
        if (length > size - at) break;  // a damaged record: stop rather than read beyond the data
        const std::string text(reinterpret_cast<const char*>(data + at), strnlen(reinterpret_cast<const char*>(data + at), length));
        if (message == kComboAddString)
            SendDlgItemMessageA(dialog, control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        else if (message == kListAddString)
            SendDlgItemMessageA(dialog, control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        at += length;
    }
}
