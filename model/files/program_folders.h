// The program's data folders and the per-user folders, the placeholders
// that stored paths use for them, and the one routine that turns a stored
// path into a native one.
//
// Every folder comes back as an absolute native path without a trailing
// "/". Nothing is cached: each call reads the environment again.
#pragma once

#include <string>

// The program's data folder: $TESSELLON_DATA_DIR when it is set and
// absolute, else the share/tessellon folder of the installation.
std::string GetProgramFolder();
std::string GetThemeFolder(); // "theme"; the placeholder "<THEME>"
std::string GetHelpFolder(); // "help"
std::string GetIconsFolder(); // "Icons"
std::string GetLayoutFolder(); // "Layout"; the placeholder "<LAYOUT>"
std::string GetLayoutsFolder(); // "Layouts": the layout template library
std::string GetResourceFolder(); // "resource"; the placeholder "<RESOURCE>"

// The per-user folders under the user's documents folder. Each is empty
// when there is no documents folder (no usable home folder), so that
// nothing lands in "/Tessellon".
std::string GetUserDataFolder(); // "Tessellon"
std::string GetAutoSaveFolder(); // "Tessellon/Auto Save"
std::string GetUserThemeFolder(); // "Tessellon/User Theme"; "<USERTHEME>"
// These two also create the folder with its missing parents and return
// the path even when that fails.
std::string GetDownloadFolder(); // "Tessellon/Download"
std::string GetUserPatternFolder(); // "Tessellon/User Pattern"; "<USERPATTERN>"

// The first "user%06d.tm2" in the user theme folder, counted from 1, for
// which no entry exists; empty when there is no user theme folder, it cannot
// be looked at, or all numbers are taken. The folder is not created.
std::string GetNextUserThemeFileName();

// The stored path with every "<THEME>", "<LAYOUT>" and "<USERTHEME>"
// replaced by its folder (exact, case-sensitive). The separators stay as
// they are.
std::string ExpandFolderPlaceholders(const std::string& path);

// The native form of a stored path, for every file-system access: all five
// placeholders expanded ("<THEME>", "<LAYOUT>", "<USERTHEME>",
// "<RESOURCE>", "<USERPATTERN>") and every "\" turned into "/". A native
// path comes back unchanged unless it holds a "\".
std::string MakeNativePath(const std::string& storedPath);
