/*
 * Checks that the minor, build and revision numbers run together after one dot, with zeros at the
 * end dropped: 4, 0, 8, 0 gives 4.08 and 4, 0, 0, 0 gives 4.
 */
#include "model/files/version_text.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase
{
    int major, minor, build, revision;
    const char* text;
};

class VersionTextTest : public testing::TestWithParam<VersionCase>
{
};

TEST_P(VersionTextTest, Formats)
{
    const VersionCase& c = GetParam();
    EXPECT_EQ(FormatVersionText(c.major, c.minor, c.build, c.revision), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionTextTest,
    testing::Values(VersionCase { 4, 0, 8, 0, "4.08" }, VersionCase { 4, 1, 0, 0, "4.1" },
        VersionCase { 4, 0, 0, 0, "4" }, VersionCase { 4, 0, 0, 3, "4.003" },
        VersionCase { 4, 12, 3, 0, "4.123" }),
    [](const testing::TestParamInfo<VersionCase>& info) {
        // Test names take only letters, digits and underscores, so 4.08 becomes v4_08.
        std::string name = std::string("v") + info.param.text;
        for (char& c : name) {
            if (c == '.') {
                c = '_';
            }
        }
        return name;
    });

TEST(VersionText, ThisBuildUsesTheProjectVersion)
{
    // Has to change with the project version.
    EXPECT_EQ(GetProgramVersionText(), "4.08");
}

} // namespace
