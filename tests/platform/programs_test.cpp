/*
 * Checks the search of PATH for a program and the start of a browser with a page, using small
 * shell scripts in a scratch folder in place of real programs. The search runs while a PathGuard
 * has replaced PATH; its destructor puts the earlier value back. The browser script writes down
 * the arguments it received, and the test runs an event loop until that record appears.
 */
#include "model/options/global_option.h"
#include "platform/programs.h"
#include "tests/support/scratch_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/evtloop.h>

namespace {

class PathGuard
{
public:
    // The old value is copied before setenv runs, because setenv may invalidate the pointer getenv
    // returned.
    explicit PathGuard(const std::string& path)
        : m_saved(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        setenv("PATH", path.c_str(), 1);
    }
    ~PathGuard() { setenv("PATH", m_saved.c_str(), 1); }

private:
    std::string m_saved;
};

void MakeProgram(const std::filesystem::path& path, const std::string& script)
{
    tessellon_test::WriteFile(path, script);
    chmod(path.c_str(), 0755);
}

TEST(PathProgramFinder, FindsExecutablesOnlyInAbsolutePathFolders)
{
    tessellon_test::CScratchFolder folder;
    std::filesystem::create_directories(folder.Root() / "a");
    std::filesystem::create_directories(folder.Root() / "b");
    std::filesystem::create_directories(folder.Root() / "b" / "folder-named-like-a-program");
    tessellon_test::WriteFile(folder.Root() / "a" / "opera", "not executable");
    MakeProgram(folder.Root() / "b" / "opera", "#!/bin/sh\n");
    PathGuard guard("relative:" + (folder.Root() / "a").string() + "::" + (folder.Root() / "b").string());
    CPathProgramFinder finder;
    EXPECT_EQ(finder.FindProgram("opera"), (folder.Root() / "b" / "opera").string());
    EXPECT_EQ(finder.FindProgram("folder-named-like-a-program"), "");
    EXPECT_EQ(finder.FindProgram("firefox"), "");
    // Joined to the folder "a" this would reach the real program in "b", so a name containing a
    // path must be refused.
    EXPECT_EQ(finder.FindProgram("../b/opera"), "");
}

TEST(BrowserCommand, StartsTheProgramWithThePageAsOneArgument)
{
    tessellon_test::CScratchFolder folder;
    const auto program = folder.Root() / "browser with space";
    const auto record = folder.Root() / "arguments";
    // The bar after each argument shows where it ends. Writing to a side file and renaming it
    // means the record is complete once it exists.
    MakeProgram(program,
        "#!/bin/sh\nprintf '%s|' \"$@\" > '" + record.string() + ".tmp'; mv '" + record.string() + ".tmp' '"
            + record.string() + "'\n");
    // Passed through a shell, this would split at the space and run the touch command.
    const std::string page = "/tmp/a page/index.html; touch " + (folder.Root() / "injected").string();
    // The program's event loop learns of the browser's end; run one here until it has.
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    ASSERT_TRUE(StartBrowser(program.string(), page));
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
        loop.DispatchTimeout(10);
    }
    for (int i = 0; i < 20; ++i) {
        loop.DispatchTimeout(10);
    }
    EXPECT_EQ(tessellon_test::ReadFile(record), page + "|");
    EXPECT_FALSE(std::filesystem::exists(folder.Root() / "injected"));
    EXPECT_FALSE(StartBrowser("", page));
}

} // namespace
