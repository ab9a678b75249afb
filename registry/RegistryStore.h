// Reading and writing single REG_SZ values. Nothing is reported to the caller: a key that cannot
// be opened leaves the caller's text as it was; a value that is missing, cannot be read, is
// empty or is longer than 260 bytes reads as the empty text; writes that fail are silent.
#pragma once

#include <windows.h>
#include <string>

namespace RegistryStore {

void ReadString(HKEY root, std::string keyPath, const std::string& valueName, std::string& result);
void WriteString(HKEY root, std::string keyPath, std::string valueName, std::string value);

}  // namespace RegistryStore
