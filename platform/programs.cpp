/*
 * Finds programs in the folders of PATH and starts them from argument lists, without waiting for
 * them. Both ways of starting first go through CanStart, which checks that the file exists and may
 * be executed, and then through wxExecute. StartOpener also attaches a process object that lives
 * until the child ends and reports an exit status other than 0.
 */
#include "platform/programs.h"

#include "model/options/global_option.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <wx/process.h>
#include <wx/utils.h>

std::string CPathProgramFinder::FindProgram(std::string_view name) const
{
    const char* path = std::getenv("PATH");
    // A name with a slash is a path, not something to look up, and would lead out of the folder it
    // is joined to.
    if (!path || name.empty() || name.find('/') != std::string_view::npos) {
        return std::string();
    }
    std::string_view folders = path;
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        // Without a colon substr takes all that is left. "/usr/bin::/opt/bin" gives "/usr/bin", an
        // empty entry that is skipped, and "/opt/bin"; the first match wins.
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        // An empty entry would mean the current folder, which says nothing about what is installed.
        if (folder.empty() || folder.front() != '/') {
            continue;
        }
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        std::error_code error;
        // Folders pass the X_OK test too, so the file type is checked first. With error given, a
        // missing or unreadable entry counts as no match instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return std::string();
}

std::vector<std::string> MakeBrowserCommand(const std::string& strProgram, const std::string& strTarget)
{
    if (strProgram == kDesktopDefaultBrowser) {
        return { kOpenerProgram, strTarget };
    }
    return { strProgram, strTarget };
}

bool StartProgram(const std::vector<std::string>& command)
{
    return CProgramLauncher().Start(command);
}

std::vector<std::string> MakeOpenFolderCommand(const std::string& strFolder)
{
    return { kOpenerProgram, strFolder };
}

namespace {

// A started opener: its failure is told once it ends.
class COpenerProcess : public wxProcess
{
public:
    explicit COpenerProcess(std::function<void()> failed)
        : m_failed(std::move(failed))
    {
    }
    // Called by wxWidgets when the child ends. The object deletes itself, so it must come from
    // new, and the callback has to run before that because it is a member.
    void OnTerminate(int, int status) override
    {
        if (status != 0 && m_failed) {
            m_failed();
        }
        delete this;
    }

private:
    std::function<void()> m_failed;
};

// Whether the program (argv[0]) is there to be started: a program that is
// missing only shows, once started, as the child's failure, which nobody
// reads.
bool CanStart(const std::vector<std::string>& command)
{
    if (command.empty() || command.front().empty()) {
        return false;
    }
    const std::string& program = command.front();
    // A bare name is looked up on PATH; one with a slash is checked as the path it is, relative to
    // the current folder unless it starts with a slash.
    if (program.find('/') == std::string::npos) {
        return !CPathProgramFinder().FindProgram(program).empty();
    }
    std::error_code error;
    return std::filesystem::is_regular_file(program, error) && access(program.c_str(), X_OK) == 0;
}

// The pointers lead into command, which must stay alive and unchanged while the list is used. The
// null at the end marks where the arguments stop.
std::vector<const char*> ArgumentList(const std::vector<std::string>& command)
{
    std::vector<const char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);
    return argv;
}

} // namespace

bool CProgramLauncher::StartOpener(const std::vector<std::string>& command, std::function<void()> failed)
{
    if (!CanStart(command)) {
        return false;
    }
    auto* process = new COpenerProcess(std::move(failed));
    if (wxExecute(ArgumentList(command).data(), wxEXEC_ASYNC, process) > 0) {
        return true; // the process deletes itself when the opener ends
    }
    // No child was started, so no OnTerminate will come to free the object.
    delete process;
    return false;
}

bool CProgramLauncher::Start(const std::vector<std::string>& command)
{
    if (!CanStart(command)) {
        return false;
    }
    // A positive result is the child's process id. Without a process object its exit status is not
    // reported.
    return wxExecute(ArgumentList(command).data(), wxEXEC_ASYNC) > 0;
}

bool StartBrowser(const std::string& strProgram, const std::string& strTarget)
{
    if (strProgram.empty()) {
        return false;
    }
    return StartProgram(MakeBrowserCommand(strProgram, strTarget));
}
