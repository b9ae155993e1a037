/*
 * Moves files and links to the trash and checks what arrives there and what stays. A global test
 * environment creates one scratch folder before the first test and drops it after the last, and
 * the helpers build their paths from it. As the tests share the folder, each needs file names of
 * its own.
 */
#include "platform/recycle_bin.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace tessellon_test;

// GLib reads HOME and XDG_DATA_HOME once per process, so one scratch
// folder serves the whole program.
class RecycleBinEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        m_scratch = std::make_unique<CScratchFolder>();
        // Keeps GIO on its local file code, without a gvfs service.
        m_scratch->Env().Set("GIO_USE_VFS", "local");
    }
    void TearDown() override { m_scratch.reset(); }
    static inline std::unique_ptr<CScratchFolder> m_scratch;
};

// GoogleTest takes ownership of the environment and deletes it.
const testing::Environment* const g_environment
    = testing::AddGlobalTestEnvironment(new RecycleBinEnvironment);

std::string P(const std::string& relative)
{
    return RecycleBinEnvironment::m_scratch->Path(relative);
}
std::string Trash()
{
    return P("home/.local/share/Trash/files");
}

TEST(RecycleBin, MovesTheOneFileToTheTrash)
{
    WriteFile(P("site/old.kvp"), "project");
    WriteFile(P("site/other.kvp"), "other");
    EXPECT_TRUE(MoveToRecycleBin(P("site/old.kvp")));
    EXPECT_FALSE(fs::exists(P("site/old.kvp")));
    EXPECT_EQ(ReadFile(P("site/other.kvp")), "other");
    EXPECT_EQ(ReadFile(Trash() + "/old.kvp"), "project");
}

TEST(RecycleBin, MovesALinkNotWhatItPointsTo)
{
    WriteFile(P("outside/keep/a.txt"), "a");
    fs::create_directories(P("links"));
    fs::create_symlink(P("outside/keep"), P("links/to-folder"));
    const auto outside = SnapshotTree(P("outside"));
    EXPECT_TRUE(MoveToRecycleBin(P("links/to-folder")));
    // symlink_status looks at the link itself; a plain exists would follow it to the folder.
    EXPECT_FALSE(fs::exists(fs::symlink_status(P("links/to-folder"))));
    EXPECT_EQ(SnapshotTree(P("outside")), outside);
}

TEST(RecycleBin, ReportsWhatItCouldNotMove)
{
    EXPECT_FALSE(MoveToRecycleBin(P("missing.kvp")));
    EXPECT_FALSE(MoveToRecycleBin("relative.kvp"));
    EXPECT_FALSE(MoveToRecycleBin(""));
}

} // namespace
