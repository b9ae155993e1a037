#include "platform/programs.h"

#include "model/options/global_option.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <wx/utils.h>

std::string CPathProgramFinder::FindProgram(std::string_view name) const
{
    const char* path = std::getenv("PATH");
    if (!path || name.empty() || name.find('/') != std::string_view::npos) {
        return std::string();
    }
    std::string_view folders = path;
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        // An empty entry would mean the current folder, which says nothing about what is installed.
        if (folder.empty() || folder.front() != '/') {
            continue;
        }
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return std::string();
}

std::vector<std::string> MakeBrowserCommand(const std::string& strProgram, const std::string& strTarget)
{
    if (strProgram == kDesktopDefaultBrowser) {
        return { "xdg-open", strTarget };
    }
    return { strProgram, strTarget };
}

bool StartProgram(const std::vector<std::string>& command)
{
    return CProgramLauncher().Start(command);
}

std::vector<std::string> MakeOpenFolderCommand(const std::string& strFolder)
{
    return { "xdg-open", strFolder };
}

bool CProgramLauncher::Start(const std::vector<std::string>& command)
{
    if (command.empty() || command.front().empty()) {
        return false;
    }
    std::vector<const char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);
    return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
}

bool StartBrowser(const std::string& strProgram, const std::string& strTarget)
{
    if (strProgram.empty()) {
        return false;
    }
    return StartProgram(MakeBrowserCommand(strProgram, strTarget));
}
