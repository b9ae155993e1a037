// Drives the Layout Tool's core with steps chosen by the input's bytes:
// selections, clicks, drags, keys, every command with any answer, templates
// pressed in the list, and other windows changing the tree or the page. No
// step may read freed memory, and the tool may hold no box outside the
// current page's tree.
#include "tests/layout_editor/core/layout_tool_random_steps.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A folder of this process for the template library and the export.
const std::string& ScratchFolder()
{
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_layout_tool.XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        return made ? std::string(made) : std::string("/tmp");
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    layoutsteps::CChoiceBytes choices(data, size);
    layoutsteps::CLayoutToolSteps steps(choices, ScratchFolder());
    for (int step = 0; step < 2000 && !choices.Exhausted(); ++step) {
        const std::string broken = steps.Step();
        if (!broken.empty()) {
            std::fprintf(stderr, "step %d: %s\n", step, broken.c_str());
            std::abort();
        }
    }
    return 0;
}
