// The table of picture decoders and the checks they share.
#include "imaging/pictures/picture_decoder.h"

bool PictureSidesAllowed(int64_t width, int64_t height)
{
    // The sides are bounded first, so the product cannot overflow. 4096 x 4096 is exactly the
    // pixel limit; 4097 x 4096 is refused.
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide
        && width * height <= kMaxPicturePixels;
}

std::span<const IPictureDecoder* const> GetPictureDecoders()
{
    // Static, because the returned span and its pointers outlive the call.
    static const CPngDecoder png;
    static const CJpegDecoder jpeg;
    static const CGifDecoder gif;
    static const CBmpDecoder bmp;
    static const CIconDecoder icon;
    static const IPictureDecoder* const kDecoders[] = { &png, &jpeg, &gif, &bmp, &icon };
    return kDecoders;
}

CDecodedPicture DecodePicture(std::span<const uint8_t> bytes)
{
    CDecodedPicture picture;
    for (const IPictureDecoder* decoder : GetPictureDecoders()) {
        if (decoder->Recognises(bytes)) {
            if (!decoder->Decode(bytes, picture)) {
                picture = CDecodedPicture();
            }
            // The first decoder to recognise the bytes decides; after its failure no other is
            // tried.
            break;
        }
    }
    return picture;
}
