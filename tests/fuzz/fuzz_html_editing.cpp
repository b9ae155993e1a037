// Bytes drive the fragment editor as a user would (the script's steps are
// shared with the editor's seeded random-step test): after every step the
// caret and the selection lie within the tokens, and the written HTML reads
// back into the same text.
#include "tests/support/html_editing_script.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string broken = html_editing_script::RunEditingScript(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
