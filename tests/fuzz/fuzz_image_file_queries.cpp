// Feeds arbitrary bytes to the picture header readers.
#include "imaging/image_file_queries.h"

#include <cstddef>
#include <cstdint>

// Hands the same bytes to both readers and traps when a side is negative or the transparent index
// falls outside -1 to 255.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const CImageSize imageSize = ReadImageSize(bytes);
    const int index = FindGifTransparentIndexInBytes(bytes);
    if (imageSize.width < 0 || imageSize.height < 0 || index < -1 || index > 255) {
        __builtin_trap();
    }
    return 0;
}
