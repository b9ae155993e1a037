#include "model/files/known_folders.h"
#include "tests/support/made_folder.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace tessellon_test;

class ReservedFolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The scratch folder must itself be an ordinary folder for the
        // "not reserved" rows to mean anything.
        if (IsReservedSystemFolder(m_scratch.Path("home/Site"))) {
            GTEST_SKIP() << "the build tree lies in a system tree";
        }
        fs::create_directories(P("home/Site/sub"));
        fs::create_directories(P("home/Documents/Tessellon"));
        fs::create_directories(P("home/Desktop/project"));
        fs::create_directories(P("home/Bilder"));
        fs::create_symlink(P("home"), P("home/Site/link-to-home"));
        fs::create_symlink("/etc", P("home/Site/link-to-etc"));
        fs::create_symlink("/", P("home/Site/link-to-root"));
        fs::create_symlink(P("home/Site/sub"), P("home/Site/link-to-sub"));
        WriteFile(P("home/.config/user-dirs.dirs"), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    }
    std::string P(const std::string& relative) const { return m_scratch.Path(relative); }
    CScratchFolder m_scratch;
};

TEST_F(ReservedFolderTest, RefusesSystemAndPersonalFoldersInEveryForm)
{
    struct Case
    {
        std::string path;
        bool reserved;
    } cases[] = {
        { "", true },
        { "/", true },
        { "//", true },
        { "/.", true },
        { "/./", true },
        { "/usr/..", true },
        { "/etc", true },
        { "/etc/", true },
        { "/etc/.", true },
        { "/etc/apt", true },
        { "/usr/share/doc", true },
        { "/var/www/html", true },
        { "/lib", true },
        { "/lib64", true },
        { "/tmp", true },
        { "/tmp/", true },
        { "/root", true },
        { "/root/site", true }, // home is elsewhere
        { "/proc/self", true },
        { "relative/site", true },
        { P("home"), true },
        { P("home") + "/", true },
        { P("home") + "/.", true },
        { P("home/Site") + "/..", true },
        { P("home/Site/link-to-home"), true },
        { P("home/Site/link-to-home") + "/", true },
        { P("home/Site/link-to-etc"), true },
        { P("home/Site/link-to-root"), true },
        { P("home/Documents"), true },
        { P("home/Documents/"), true },
        { P("home/Desktop"), true },
        { P("home/Bilder"), true }, // from user-dirs.dirs
        { P("home/Pictures"), true }, // the usual name, even though moved
        { P("home/Downloads"), true }, // does not exist yet
        { P("home/Site"), false },
        { P("home/Site/"), false },
        { P("home/Site/sub/.."), false },
        { P("home/Site/link-to-sub"), false },
        { P("home/Documents/Tessellon"), false },
        { P("home/Desktop/project"), false },
        { P("home/Site/not-yet-made"), false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsReservedSystemFolder(c.path), c.reserved) << '"' << c.path << '"';
    }
}

// Regression: a site folder the user made below /tmp, and anything in a
// home folder that lies in a system tree (root's /root), were refused; and
// as the check ran only on folders that existed, a first run into a new
// folder there worked and the second was refused.
TEST_F(ReservedFolderTest, FoldersTheUserMakesBelowTmpAndInsideTheHomeAreAllowed)
{
    // Folders below /tmp, made by this test.
    const CMadeFolder mine("/tmp/tessellon-folder-test.XXXXXX");
    const CMadeFolder others("/tmp/tessellon-folder-test.XXXXXX");
    const bool canGiveAway = chown(others.Path().c_str(), 65534, 65534) == 0 && geteuid() != 65534;
    struct Case
    {
        std::string path;
        bool reserved;
    } cases[] = {
        { mine.Path(), false },
        { mine.Path() + "/site/images", false },
        { mine.Path() + "-not-made-yet", false }, // the run makes it
        { mine.Path() + "-not-made-yet/site", false },
        { "/tmp/..", true },
        { mine.Path() + "/../", true },
        { "/var/tmp/site", true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsReservedSystemFolder(c.path), c.reserved) << '"' << c.path << '"';
    }
    if (canGiveAway) {
        // Another user's folder there is theirs.
        EXPECT_TRUE(IsReservedSystemFolder(others.Path()));
        EXPECT_TRUE(IsReservedSystemFolder(others.Path() + "/site"));
    }

    // Root's home is /root: /root itself and its user folders stay refused.
    m_scratch.Env().Set("HOME", "/root");
    for (const Case& c : std::initializer_list<Case> { { "/root", true }, { "/root/", true },
             { "/root/Documents", true }, { "/root/site", false }, { "/root/Documents/site", false },
             { "/rootless/site", false }, { "/", true }, { "/etc/site", true } }) {
        EXPECT_EQ(IsReservedSystemFolder(c.path), c.reserved) << '"' << c.path << "\" with /root as home";
    }
}

TEST_F(ReservedFolderTest, SpecialFolderComparesCanonicalForms)
{
    EXPECT_TRUE(IsSpecialFolder(P("home/Documents/"), SpecialFolder::kDocuments));
    EXPECT_TRUE(IsSpecialFolder(P("home/Site/link-to-home"), SpecialFolder::kHome));
    EXPECT_FALSE(IsSpecialFolder(P("home/documents"), SpecialFolder::kDocuments));
    EXPECT_FALSE(IsSpecialFolder(P("home/Documents/Tessellon"), SpecialFolder::kDocuments));
}

} // namespace
