// The editing script of the fuzz target over seeded random bytes, so that
// every run of the suite walks a hundred long random edits: caret and
// selection stay within the tokens after each step, and the written HTML
// reads back into the same text.
#include "tests/support/html_editing_script.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(HtmlEditingStress, RandomStepsKeepCaretSelectionAndHtmlSound)
{
    constexpr int kRuns = 100;
    constexpr int kSteps = 600;
    for (uint32_t seed = 1; seed <= kRuns; ++seed) {
        std::mt19937 random(seed);
        // About ten bytes a step.
        std::vector<uint8_t> bytes(kSteps * 10);
        for (uint8_t& byte : bytes) {
            byte = uint8_t(random());
        }
        const std::string broken = html_editing_script::RunEditingScript(bytes.data(), bytes.size(), kSteps);
        ASSERT_EQ(broken, "") << "seed " << seed;
    }
}

} // namespace
