// The layout file reader on arbitrary bytes: it must fail cleanly, and
// whatever reads must carry only embedded names that reduce to a safe file
// name. Nothing is placed on the disk here.
#include "model/box/layout_box.h"
#include "model/files/safe_file_name.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/layout_file.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CLayoutBox box;
    CEmbeddedFileList files;
    try {
        ParseLayoutFile(std::span<const uint8_t>(data, size), box, files);
    } catch (const CBinaryIoError&) {
        return 0;
    }
    for (const CEmbeddedFile& file : files) {
        if (!IsSafeFileName(MakeSafeFileName(file.m_strName, kEmbeddedFallbackName))
            || file.m_vecBytes.empty()) {
            std::abort();
        }
    }
    return 0;
}
