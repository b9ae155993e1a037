// The custom layout library reader on arbitrary bytes: it must fail cleanly,
// and a library that reads must write a file that reads back and writes the
// same bytes again.
#include "model/box/layout_box.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_writer.h"
#include "model/formats/custom_layout_library.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

std::vector<uint8_t> Write(const std::vector<CLayoutBox>& templates)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    CBinaryWriter writer(memory);
    WriteCustomLayoutLibraryBody(writer, templates);
    std::fclose(memory);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<CLayoutBox> templates;
    try {
        ParseCustomLayoutLibrary(std::span<const uint8_t>(data, size), templates);
    } catch (const CBinaryIoError&) {
        return 0;
    }
    const std::vector<uint8_t> written = Write(templates);
    std::vector<CLayoutBox> again;
    ParseCustomLayoutLibrary(written, again);
    if (Write(again) != written) {
        std::abort();
    }
    return 0;
}
