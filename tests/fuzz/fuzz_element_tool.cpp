// Drives the Element Tool's core and every one of its pages with steps chosen
// by the input's bytes: scopes, boxes of every kind, tabs, the controls of
// the shown page, its lists and dialogs with any answer, and other windows
// changing the tree or the page. No step may read freed memory, the tool
// and its pages may hold no box outside the current page's tree, and a
// second load of the pages may write nothing.
#include "tests/element_tool_core/element_tool_random_steps.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    elementsteps::CChoiceBytes choices(data, size);
    elementsteps::CElementToolSteps steps(choices);
    for (int step = 0; step < 300 && !choices.Exhausted(); ++step) {
        const std::string broken = steps.Step();
        if (!broken.empty()) {
            std::fprintf(stderr, "step %d (%s): %s\n", step, steps.LastStep().c_str(), broken.c_str());
            std::abort();
        }
    }
    return 0;
}
