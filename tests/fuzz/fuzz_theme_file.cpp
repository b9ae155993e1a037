// The installed theme reader on arbitrary bytes: the head reader and the
// full reader must fail cleanly, and a theme that reads must write a file
// that reads back and writes the same bytes again.
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_writer.h"
#include "model/formats/theme_file.h"
#include "model/project/theme_data.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <span>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Write(const CThemeData& theme)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    CBinaryWriter writer(memory);
    WriteThemeFileBody(writer, theme.m_strName, theme);
    std::fclose(memory);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    std::string name, author, additional, extra;
    try {
        ParseThemeHeader(bytes, name, author, additional, extra);
    } catch (const CBinaryIoError&) {
    }

    CThemeData theme;
    try {
        ParseThemeFile(bytes, nullptr, theme);
    } catch (const CBinaryIoError&) {
        return 0;
    }
    const std::vector<uint8_t> written = Write(theme);
    CThemeData again;
    ParseThemeFile(written, nullptr, again);
    if (Write(again) != written) {
        std::abort();
    }
    return 0;
}
