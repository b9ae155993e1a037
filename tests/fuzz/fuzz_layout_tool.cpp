// Drives the Layout Tool's core with steps chosen by the input's bytes:
// selections, clicks, drags, keys, every command with any answer, templates
// pressed in the list, and other windows changing the tree or the page. No
// step may read freed memory, and the tool may hold no box outside the
// current page's tree.
#include "tests/layout_editor/core/layout_tool_random_steps.h"
#include "tests/support/made_folder.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A folder of this input's own for the template library and the export,
    // removed again after it, so that no input sees what another wrote and
    // nothing is left in the temporary folder.
    const tessellon_test::CMadeFolder folder(
        (std::filesystem::temp_directory_path() / "fuzz_layout_tool.XXXXXX").string());
    layoutsteps::CChoiceBytes choices(data, size);
    layoutsteps::CLayoutToolSteps steps(choices, folder.Path());
    for (int step = 0; step < 2000 && !choices.Exhausted(); ++step) {
        const std::string broken = steps.Step();
        if (!broken.empty()) {
            std::fprintf(stderr, "step %d: %s\n", step, broken.c_str());
            std::abort();
        }
    }
    return 0;
}
