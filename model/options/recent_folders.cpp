// The folder picker's calls and the list of recent folders.
#include "model/options/recent_folders.h"

#include <algorithm>

namespace {

// Trims folder names, keeps the recent-folder list and runs the picker over it.
// BrowseForFolderWithHistory pushes the current folder first, which guarantees a non-empty list,
// then splits the front entry off as the start folder and offers the rest. The list belongs to the
// caller and is changed in place, even when the picker is cancelled.
bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::string TrimFolderText(const std::string& folder)
{
    const char* kBlanks = " \t\r\n\f\v";
    const size_t first = folder.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    // A non-blank exists here, so the second search succeeds too. For " /a/ " first is 1 and last
    // is 3, which gives the three characters "/a/" and, after the loop, "/a".
    std::string trimmed = folder.substr(first, folder.find_last_not_of(kBlanks) - first + 1);
    // The root folder keeps its one separator: it would otherwise name nothing.
    while (trimmed.size() > 1 && (trimmed.back() == '\\' || trimmed.back() == '/'))
        trimmed.pop_back();
    return trimmed;
}

void PushRecentFolder(const std::string& folder, std::vector<std::string>& recentFolders)
{
    const std::string trimmed = TrimFolderText(folder);
    const auto found = std::find_if(recentFolders.begin(), recentFolders.end(),
        [&](const std::string& entry) { return EqualIgnoringAsciiCase(TrimFolderText(entry), trimmed); });
    if (found != recentFolders.end())
        recentFolders.erase(found);
    else
        recentFolders.resize(kPickerFolderSlots - 1);
    recentFolders.insert(recentFolders.begin(), trimmed);
}

std::string BrowseForFolder(IFolderPicker& picker, const std::string& currentFolder)
{
    const std::optional<std::string> chosen = picker.PickFolder(currentFolder, {});
    return chosen ? *chosen : currentFolder;
}

std::string BrowseForFolderWithHistory(
    IFolderPicker& picker, const std::string& currentFolder, std::vector<std::string>& recentFolders)
{
    PushRecentFolder(currentFolder, recentFolders);
    std::vector<std::string> offered(
        recentFolders.begin(), recentFolders.begin() + std::min(recentFolders.size(), kPickerFolderSlots));
    const std::string start = offered.front();
    offered.erase(offered.begin());
    const std::optional<std::string> chosen = picker.PickFolder(start, offered);
    if (!chosen || chosen->empty())
        return currentFolder;
    PushRecentFolder(*chosen, recentFolders);
    return *chosen;
}
