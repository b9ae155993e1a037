// Seeded random steps on the Element Tool's core and every page
// (element_tool_random_steps.h); the same steps run as the fuzz target
// fuzz_element_tool. Under the sanitizers a box pointer kept across a change
// of the tree fails here.
#include "tests/element_tool_core/element_tool_random_steps.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(ElementToolRandomSteps, HoldOnlyBoxesOfTheCurrentPageAndLoadWithoutWriting)
{
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        elementsteps::CChoiceRandom<std::mt19937> choices(random);
        elementsteps::CElementToolSteps steps(choices);
        for (int step = 0; step < 400; ++step) {
            const std::string broken = steps.Step();
            ASSERT_EQ(broken, "") << "seed " << seed << ", step " << step << ": " << steps.LastStep();
        }
    }
}

} // namespace
