// Installed programs: finding them on PATH and starting a browser on a page.
#pragma once

#include "model/options/option_services.h"

#include <functional>
#include <string>
#include <vector>

// Looks for programs in the folders of $PATH.
class CPathProgramFinder : public IProgramFinder
{
public:
    std::string FindProgram(std::string_view name) const override;
};

// The desktop's opener of files, folders and addresses.
inline constexpr char kOpenerProgram[] = "xdg-open";

// The argument list that opens the target with the browser entry: the
// desktop's default browser (kDesktopDefaultBrowser) through xdg-open, any
// other entry as the program itself.
std::vector<std::string> MakeBrowserCommand(const std::string& strProgram, const std::string& strTarget);

// Starts the program (argv[0], found on PATH when it names no folder) with
// these arguments without waiting for it; no shell is involved. False when
// it could not be started.
bool StartProgram(const std::vector<std::string>& argv);

// Starts the browser on the target without waiting for it; no shell is involved.
bool StartBrowser(const std::string& strProgram, const std::string& strTarget);

// The argument list that shows a folder in the desktop's file manager.
std::vector<std::string> MakeOpenFolderCommand(const std::string& strFolder);

// Starts programs from their argument lists (program first), never through a
// shell; tests record the lists instead.
class IProgramLauncher
{
public:
    virtual ~IProgramLauncher() = default;
    // False when the program could not be started.
    virtual bool Start(const std::vector<std::string>& argv) = 0;
    // Starts an opener (xdg-open), whose exit status tells whether it found
    // a program for its target: failed runs on the main thread should it
    // end with a failure. False when it could not be started.
    virtual bool StartOpener(const std::vector<std::string>& argv, std::function<void()> failed)
    {
        (void)failed;
        return Start(argv);
    }
};

class CProgramLauncher : public IProgramLauncher
{
public:
    bool Start(const std::vector<std::string>& argv) override;
    bool StartOpener(const std::vector<std::string>& argv, std::function<void()> failed) override;
};
