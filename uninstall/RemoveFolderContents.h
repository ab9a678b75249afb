// Emptying an installation folder tree, depth first, without ever following a link.
#pragma once

#include <string>

// Deletes every file and subfolder below `folder` (with or without a trailing backslash) and
// leaves the folder itself, empty when everything could be deleted. Read-only, hidden and
// system files go too. A subfolder that is a link (junction, directory symbolic link, mount
// point) is removed as a link and never entered; a file symbolic link is deleted as a link.
// Nothing happens for a path of fewer than 3 characters.
void RemoveFolderContents(std::string folder);

// True when the path names a link rather than a folder or file of its own.
bool IsLink(const std::string& path);
