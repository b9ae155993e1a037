// Seeded random steps on the Layout Tool's core (layout_tool_random_steps.h);
// the same steps run as the fuzz target fuzz_layout_tool. Under
// AddressSanitizer a box pointer kept across a change of the tree fails here.
#include "layout_tool_random_steps.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(LayoutToolRandomSteps, HoldOnlyBoxesOfTheCurrentPage)
{
    tessellon_test::CScratchFolder scratch;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        layoutsteps::CChoiceRandom<std::mt19937> choices(random);
        layoutsteps::CLayoutToolSteps steps(choices, scratch.Path("run"));
        for (int step = 0; step < 400; ++step) {
            const std::string broken = steps.Step();
            ASSERT_EQ(broken, "") << "seed " << seed << ", step " << step << ": " << steps.LastStep();
        }
    }
}

} // namespace
