// Turns a file name that came from a file or the network into one that can
// only name an entry directly inside the folder it is joined to.
#pragma once

#include <string>
#include <string_view>

// The last component of name (after its last "\" or "/"), or fallback when
// that is empty, "." or "..", or holds a control character. The fallback
// must itself be safe.
std::string MakeSafeFileName(std::string_view name, std::string_view fallback);

// Whether name can be joined to a folder as it is: not empty, not "." or
// "..", and free of separators and control characters.
bool IsSafeFileName(std::string_view name);

// Whether path is a relative folder made of safe names ("\" or "/" between
// them; empty parts and the empty path allowed), so that joined to a folder
// it stays inside it.
bool IsSafeSubFolder(std::string_view path);
