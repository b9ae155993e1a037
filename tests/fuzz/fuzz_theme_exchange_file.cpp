// The theme exchange reader on arbitrary bytes (downloads from the theme
// server are files of this kind): it must fail cleanly, and whatever reads
// must carry only embedded names that reduce to a safe file name. Nothing is
// placed on the disk here.
#include "model/files/safe_file_name.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/theme_exchange_file.h"
#include "model/project/theme_data.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CThemeData theme;
    CExchangeFileContents contents;
    try {
        ParseExchangeFile(std::span<const uint8_t>(data, size), theme, contents);
    } catch (const CBinaryIoError&) {
        return 0;
    }
    for (const CEmbeddedFile& file : contents.m_files) {
        if (!IsSafeFileName(MakeSafeFileName(file.m_strName, kEmbeddedFallbackName))
            || file.m_vecBytes.empty()) {
            std::abort();
        }
    }
    return 0;
}
