// The folder picker's calls and the list of recent folders it offers (ten
// entries, most recent first, kept by the option object).
#pragma once

#include <optional>
#include <string>
#include <vector>

// The folder-selection dialog, as the callers need it: it starts at the
// current folder, offers the recent folders, and gives the chosen folder or
// nothing when the user cancels.
class IFolderPicker
{
public:
    virtual ~IFolderPicker() = default;
    virtual std::optional<std::string> PickFolder(
        const std::string& currentFolder, const std::vector<std::string>& recentFolders)
        = 0;
};

// How many recent folders the picker offers, the current one included.
inline constexpr size_t kPickerFolderSlots = 10;

// The chosen folder (also an empty one), or the current folder when the
// picker was cancelled.
std::string BrowseForFolder(IFolderPicker& picker, const std::string& currentFolder);

// Puts the current folder at the front of the list, offers the first ten
// entries, and puts a chosen folder at the front too. A cancelled or empty
// choice gives the current folder as it was passed.
std::string BrowseForFolderWithHistory(
    IFolderPicker& picker, const std::string& currentFolder, std::vector<std::string>& recentFolders);

// The folder without white space at its ends and without trailing
// separators ("\" or "/"); a lone "/" stays.
std::string TrimFolderText(const std::string& folder);

// Moves the trimmed folder to the front of the list. An entry equal to it
// (ASCII case ignored, both trimmed) is taken out, so the list keeps its
// length; otherwise the list is cut or filled to nine entries first, so it
// holds ten afterwards.
void PushRecentFolder(const std::string& folder, std::vector<std::string>& recentFolders);
