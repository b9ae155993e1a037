/*
 * Turns the server's list text into theme names that pass one strict check, and finds on the disk
 * which numbered themes are installed. Both results hold names ending in ".t3", so a listed name
 * can be looked up directly in the installed set. No state is kept between calls.
 */
#include "themes/core/theme_list.h"

#include "model/files/program_folders.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

bool IsThemeServerName(std::string_view name)
{
    if (!name.ends_with(".t3")) {
        return false;
    }
    const std::string_view stem = name.substr(0, name.size() - 3);
    if (stem.empty() || stem.size() > 64) {
        return false;
    }
    for (char c : stem) {
        if (!IsNameCharacter(c)) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> ParseThemeList(std::string_view text)
{
    std::vector<std::string> names;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // With no newline left, the line above took all the rest, and the empty view ends the
        // loop; npos + 1 would wrap to 0 and read the same text forever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.size() > 3 && IsThemeServerName(line)) {
            names.emplace_back(line);
        }
    }
    return names;
}

std::set<std::string> LoadInstalledThemeSet()
{
    std::set<std::string> installed;
    const std::string folder = GetUserThemeFolder();
    if (folder.empty()) {
        return installed;
    }
    for (int i = 1; i <= 999; ++i) {
        char marker[32];
        char name[32];
        std::snprintf(marker, sizeof marker, "%08d.t2i", i);
        std::snprintf(name, sizeof name, "%08d.t3", i);
        struct stat info;
        // The marker alone decides: 00000007.t2i puts 00000007.t3 in the set without a look at the
        // theme file.
        if (stat((folder + "/" + marker).c_str(), &info) == 0) {
            installed.insert(name);
        }
    }
    return installed;
}
