// The auto-saved copies of the project: their names, taken from the project
// name and the local time ("Untitled (Mar 5, 14h 7m).kvp"), and the folder
// listing, newest first, that the menu shows and that keeps only the newest.
#pragma once

#include <ctime>
#include <string>
#include <vector>

inline constexpr size_t kAutoSaveCopiesKept = 20;

// The copy's file name for the project name at the local time.
std::string MakeAutoSaveFileName(const std::string& projectName, const std::tm& localTime);

// The names of the "*.kvp" files in the folder, newest first by creation
// time; files created at the same time keep the order of the listing.
std::vector<std::string> ListAutoSaveNames(const std::string& folder);

// Deletes every copy after the newest `keep`.
void PruneAutoSaveFolder(const std::string& folder, size_t keep = kAutoSaveCopiesKept);
