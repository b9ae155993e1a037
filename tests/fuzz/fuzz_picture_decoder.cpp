// Feeds arbitrary bytes to every picture decoder, whether or not it
// recognises them, and to the dispatcher.
#include "imaging/pictures/picture_decoder.h"

#include <cstddef>
#include <cstdint>

namespace {

void Check(bool decoded, const CDecodedPicture& picture)
{
    if (decoded
        && (!PictureSidesAllowed(picture.m_nWidth, picture.m_nHeight)
            || picture.m_vecPixels.size() != size_t(picture.m_nWidth) * size_t(picture.m_nHeight))) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    for (const IPictureDecoder* decoder : GetPictureDecoders()) {
        CDecodedPicture picture;
        Check(decoder->Decode(bytes, picture), picture);
    }
    const CDecodedPicture picture = DecodePicture(bytes);
    Check(!picture.IsEmpty(), picture);
    return 0;
}
