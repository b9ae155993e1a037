#include "model/files/numbered_names.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace tessellon_test;

TEST(NumberedNames, FirstFreeNameAndNoNumberingPastAFailure)
{
    CScratchFolder scratch;
    WriteFile(scratch.Path("f/a1"), "");
    fs::create_symlink(scratch.Path("nowhere"), scratch.Path("f/a2"));
    const auto name = [&](int n) { return scratch.Path("f/a" + std::to_string(n)); };
    EXPECT_EQ(FindFreeNumberedPath(1, 9, name), scratch.Path("f/a3"));
    EXPECT_EQ(FindFreeNumberedPath(1, 2, name), "");
    // A file where the folder should be: no number can help, so the walk
    // stops at the first.
    int tried = 0;
    const auto underFile = [&](int n) {
        ++tried;
        return scratch.Path("f/a1/x" + std::to_string(n));
    };
    EXPECT_EQ(FindFreeNumberedPath(1, 999999, underFile), "");
    EXPECT_EQ(tried, 1);
}

} // namespace
