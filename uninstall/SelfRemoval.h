// The uninstaller's removal of itself, once nothing it serves is left: its own Start-menu
// entries, then the deletion of its own program file by the command interpreter.
#pragma once

#include <cstddef>
#include <string>

// Deletes "Uninstall Raid5.lnk" and "Uninstall.lnk" from the Mendara program group (the group
// folder goes with the latter when it is then empty), then StartSelfDeletion.
void RemoveUninstaller();

// Starts the command interpreter ("ComSpec"), hidden, with the command that deletes this
// program's file once this process has ended; not waited for. True when it was started.
bool StartSelfDeletion();

// The interpreter's parameters that delete the file `programPath` as soon as it can be deleted:
// a running program's file cannot be, so the command retries about once a second for half a
// minute. Empty when the parameters and their terminator would not fit in `capacity`
// characters, or the path holds a character that the interpreter would expand.
std::string SelfDeletionCommand(const std::string& programPath, std::size_t capacity);
