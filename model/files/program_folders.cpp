/*
 * Works out where the program's and the user's folders lie and puts them in place of the markers
 * in stored paths. Program folders hang off GetProgramFolder and user folders off the documents
 * folder; the two helpers pass an empty base on as an empty result. The placeholder table ties
 * each marker to its getter, which runs at the moment a path is expanded, so expanding
 * "<USERPATTERN>" also creates that folder.
 */
#include "model/files/program_folders.h"

#include "model/files/folder_tree.h"
#include "model/files/known_folders.h"
#include "model/files/numbered_names.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#ifndef TESSELLON_INSTALL_DATA_DIR
#error "TESSELLON_INSTALL_DATA_DIR must name the installed data folder"
#endif

namespace {

std::string ProgramSubFolder(const char* name)
{
    const std::string base = GetProgramFolder();
    return base.empty() ? std::string() : base + "/" + name;
}

std::string UserSubFolder(const char* name)
{
    const std::string documents = GetSpecialFolderPath(SpecialFolder::kDocuments);
    return documents.empty() ? std::string() : documents + "/" + name;
}

struct Placeholder
{
    const char* text;
    std::string (*folder)();
    // False leaves the entry to MakeNativePath; ExpandFolderPlaceholders then copies the marker
    // through as plain text.
    bool expandedByExpandFolderPlaceholders;
};

// Searched in this order at each position of the path.
const std::array<Placeholder, 5> kPlaceholders { {
    { "<THEME>", GetThemeFolder, true },
    { "<LAYOUT>", GetLayoutFolder, true },
    { "<USERTHEME>", GetUserThemeFolder, true },
    { "<RESOURCE>", GetResourceFolder, false },
    { "<USERPATTERN>", GetUserPatternFolder, false },
} };

// One left-to-right pass: a folder's own text is never searched again, so
// a folder whose name looks like a placeholder is left alone.
std::string ExpandPlaceholders(const std::string& path, bool all)
{
    std::string result;
    size_t i = 0;
    while (i < path.size()) {
        bool replaced = false;
        if (path[i] == '<') {
            // Each marker ends in ">", so none is the start of another and at most one can match
            // here.
            for (const Placeholder& placeholder : kPlaceholders) {
                if ((all || placeholder.expandedByExpandFolderPlaceholders)
                    && path.compare(i, std::char_traits<char>::length(placeholder.text), placeholder.text)
                        == 0) {
                    result += placeholder.folder();
                    i += std::char_traits<char>::length(placeholder.text);
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            result += path[i++];
        }
    }
    return result;
}

} // namespace

std::string GetProgramFolder()
{
    std::string folder;
    const char* data = std::getenv("TESSELLON_DATA_DIR");
    // A value that is empty or relative counts as unset; a relative one would change its meaning
    // with the working folder.
    if (data != nullptr && data[0] == '/') {
        folder = data;
    } else {
        folder = TESSELLON_INSTALL_DATA_DIR;
    }
    // ProgramSubFolder adds its own "/", so "/data/" must become "/data". The size test keeps "/"
    // from shrinking to an empty text, which would read as no folder.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

std::string GetThemeFolder()
{
    return ProgramSubFolder("theme");
}
std::string GetHelpFolder()
{
    return ProgramSubFolder("help");
}
std::string GetIconsFolder()
{
    return ProgramSubFolder("Icons");
}
std::string GetLayoutFolder()
{
    return ProgramSubFolder("Layout");
}
std::string GetLayoutsFolder()
{
    return ProgramSubFolder("Layouts");
}
std::string GetResourceFolder()
{
    return ProgramSubFolder("resource");
}

std::string GetUserDataFolder()
{
    return UserSubFolder("Tessellon");
}
std::string GetAutoSaveFolder()
{
    return UserSubFolder("Tessellon/Auto Save");
}
std::string GetUserThemeFolder()
{
    return UserSubFolder("Tessellon/User Theme");
}

std::string GetDownloadFolder()
{
    const std::string folder = UserSubFolder("Tessellon/Download");
    if (!folder.empty()) {
        CreateFolderPath(folder);
    }
    return folder;
}

std::string GetUserPatternFolder()
{
    const std::string folder = UserSubFolder("Tessellon/User Pattern");
    if (!folder.empty()) {
        CreateFolderPath(folder);
    }
    return folder;
}

std::string GetNextUserThemeFileName()
{
    const std::string folder = GetUserThemeFolder();
    if (folder.empty()) {
        return {};
    }
    // The limit is the largest number that fits six digits, so the names keep one length: 12 gives
    // "/user000012.tm2". While the folder itself is missing, lstat reports ENOENT and number 1 is
    // taken as free.
    return FindFreeNumberedPath(1, 999999, [&](int number) {
        char name[32];
        std::snprintf(name, sizeof name, "/user%06d.tm2", number);
        return folder + name;
    });
}

std::string ExpandFolderPlaceholders(const std::string& path)
{
    return ExpandPlaceholders(path, false);
}

std::string MakeNativePath(const std::string& storedPath)
{
    // With the program folder at "/data", "<THEME>\blue\bg.gif" first becomes
    // "/data/theme\blue\bg.gif" and the loop then gives "/data/theme/blue/bg.gif".
    std::string path = ExpandPlaceholders(storedPath, true);
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}
