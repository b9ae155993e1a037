// The theme server's list file ("theme.txt") and the set of server themes
// already installed here.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

// Whether the name may be fetched and stored: 1 to 64 letters, digits, "_"
// or "-", then ".t3". Nothing else from the server reaches a URL or a path.
bool IsThemeServerName(std::string_view name);

// The theme names of the list text, in order: each line trimmed of white
// space; lines of 3 characters or fewer, and lines that are no theme
// name, skipped.
std::vector<std::string> ParseThemeList(std::string_view text);

// The server names installed in the user theme folder, known by their
// markers: "%08d.t3" for each i from 1 to 999 whose "%08d.t2i" exists.
std::set<std::string> LoadInstalledThemeSet();
