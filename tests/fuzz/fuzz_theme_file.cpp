// The installed theme reader on arbitrary bytes: the head reader and the
// full reader must fail cleanly, the head read from a file of the bytes
// must be what the head parser makes of them, and a theme that reads must
// write a file that reads back and writes the same bytes again.
#include "model/files/file_descriptor.h"
#include "model/formats/binary_file.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_writer.h"
#include "model/formats/theme_file.h"
#include "model/project/theme_data.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<uint8_t> Write(const CThemeData& theme)
{
    std::vector<uint8_t> bytes;
    if (!WriteToBytes(bytes, [&](CBinaryWriter& writer) { WriteThemeFileBody(writer, theme.m_strName, theme); })) {
        std::abort();
    }
    return bytes;
}

// The head as ReadThemeHeader reads it from a file holding the bytes (in
// memory, so that no file is left behind).
std::vector<std::string> HeadFromFile(std::span<const uint8_t> bytes)
{
    std::vector<std::string> texts { "name", "author", "additional", "extra" };
    const int fd = memfd_create("theme", MFD_CLOEXEC);
    if (fd < 0 || !WriteAllBytes(fd, bytes.data(), bytes.size())) {
        std::abort();
    }
    ReadThemeHeader("/proc/self/fd/" + std::to_string(fd), texts[0], texts[1], texts[2], texts[3]);
    close(fd);
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    std::vector<std::string> head { "name", "author", "additional", "extra" };
    try {
        ParseThemeHeader(bytes, head[0], head[1], head[2], head[3]);
    } catch (const CBinaryIoError&) {
    }
    if (HeadFromFile(bytes) != head) {
        std::abort();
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
