// Feeds arbitrary bytes to the project reader. A file it accepts must also
// come back unchanged through the writer and the reader again.
#include "model/formats/project_file.h"
#include "model/project/project.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CProject project(CProject::WorkFolder::kNone);
    if (!ReadProjectBytes(project, std::span(data, size))) {
        return 0;
    }
    // The first write may differ from the input (text converted to UTF-8,
    // any non-zero bool byte written as 1); from then on it is stable.
    std::vector<uint8_t> first;
    std::vector<uint8_t> second;
    CProject again(CProject::WorkFolder::kNone);
    if (!WriteProjectBytes(project, first) || !ReadProjectBytes(again, first)
        || !WriteProjectBytes(again, second) || first != second) {
        std::fprintf(stderr, "project file does not survive a round trip\n");
        std::abort();
    }
    return 0;
}
