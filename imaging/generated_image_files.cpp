// Naming, encoding and referring to one generated decoration picture.
#include "imaging/generated_image_files.h"

#include "imaging/gif_image.h"
#include "imaging/jpeg_writer.h"
#include "imaging/output/missing_pictures.h"
#include "imaging/pictures/picture_decoder.h"
#include "imaging/pixels.h"

#include <cerrno>
#include <new>
#include <system_error>

void FailPicture(const std::string& path, int error)
{
    // Zero is handled apart because it stands for no error, and the system's text for it would not
    // explain a failure.
    throw CImageOutputError("Cannot write the picture " + path + ": "
        + (error == 0 ? std::string("unknown reason") : std::system_category().message(error)));
}

std::string PlaceOrFail(const CImageOutputContext& context, std::string& path, std::span<const uint8_t> bytes)
{
    // Cleared first so that a failure which sets no errno is reported as unknown, not with the
    // reason of some earlier call.
    errno = 0;
    if (!context.PlaceImageBytes(path, bytes)) {
        FailPicture(path, errno);
    }
    // The path is read again after placing, because PlaceImageBytes may have put another name into
    // it.
    return context.ReferenceTo(path);
}

namespace {

// The picture encoded into reused memory, put in place, and its reference.
template <typename Encode>
std::string EncodeAndPlace(const CImageOutputContext& context, std::string& path, const Encode& encode)
{
    CScratchVector<uint8_t> bytes;
    // Only the encoding is guarded: running out of memory there becomes the same kind of error as
    // a failed write, and PlaceOrFail reports its own failures.
    try {
        encode(*bytes);
    } catch (const std::bad_alloc&) {
        FailPicture(path, ENOMEM);
    }
    return PlaceOrFail(context, path, *bytes);
}

} // namespace

void NoteTooLargePicture(const CImageOutputContext& context, const std::string& what)
{
    CMissingPictureLog::Note(context.m_pBox, what,
        "larger than a picture may hold: " + std::to_string(kMaxPictureSide) + " pixels on a side, "
            + std::to_string(kMaxPicturePixels) + " in all");
}

std::string WriteGeneratedImage(const CImageOutputContext& context, const char* prefix, CImageFormat format,
    int width, int height, const CPixelBuilder& build)
{
    const bool gif = format == CImageFormat::Gif;
    std::string name = MakeUniqueImageName(context.m_strImageFolder, prefix, gif);
    const int maxSide = gif ? kMaxGifSide : kMaxJpegSide;
    // All refusals that need no pixels come before build is called, so its work is not spent on a
    // picture that cannot be stored.
    if (name.empty() || width < 1 || height < 1 || width > maxSide || height > maxSide) {
        return {};
    }
    const std::vector<COLORREF> pixels = build();
    // A builder that returns the wrong number of pixels gets an empty reference, since the
    // encoders rely on width x height of them.
    if (pixels.size() != size_t(width) * size_t(height)) {
        return {};
    }
    const std::vector<uint8_t> rgb = PixelsToRgbBytes(pixels);
    return EncodeAndPlace(context, name, [&](std::vector<uint8_t>& bytes) {
        if (gif) {
            CGifImage image(rgb, width, height);
            image.BuildPalette(nullptr, 0);
            image.ComputeColourBits();
            image.EncodeGif(bytes, 0, nullptr);
        } else {
            // The JPEG writer takes the height before the width, the reverse of the GIF class.
            CJpegWriter().EncodeJpeg(bytes, rgb, height, width, 1);
        }
    });
}

bool GeneratedSidesAllowed(int64_t width, int64_t height)
{
    return PictureSidesAllowed(width, height);
}

std::string WriteGeneratedGif(
    const CImageOutputContext& context, const char* prefix, const CRgbPicture& picture)
{
    std::string name = MakeUniqueImageName(context.m_strImageFolder, prefix, true);
    // The byte count must match exactly, which also catches pictures whose pixels were never
    // filled in.
    if (name.empty() || !GeneratedSidesAllowed(picture.m_nWidth, picture.m_nHeight)
        || picture.m_vecRgb.size() != size_t(picture.m_nWidth) * size_t(picture.m_nHeight) * 3) {
        return {};
    }
    uint8_t key[3];
    PutRgbPixel(key, picture.m_clrKey);
    const uint8_t useKey = picture.m_bKeyColour ? 1 : 0;
    return EncodeAndPlace(context, name, [&](std::vector<uint8_t>& bytes) {
        CGifImage image(picture.m_vecRgb, picture.m_nWidth, picture.m_nHeight);
        // The key is passed twice: here it gets its palette entry, and in EncodeGif that entry is
        // looked up and marked transparent.
        image.BuildPalette(key, useKey);
        image.ComputeColourBits();
        image.EncodeGif(bytes, useKey, key);
    });
}

std::string WriteGeneratedAnimation(const CImageOutputContext& context, const char* prefix, int32_t width,
    int32_t height, std::vector<CGifFrame>& frames)
{
    std::string name = MakeUniqueImageName(context.m_strImageFolder, prefix, true);
    if (name.empty() || !GeneratedSidesAllowed(width, height)) {
        return {};
    }
    return EncodeAndPlace(context, name, [&](std::vector<uint8_t>& bytes) {
        CGifAnimation animation;
        // The animation only points at the caller's frames, and BuildPalette stores the palette
        // indices in them, which is why they are not const.
        animation.m_pFrames = &frames;
        animation.m_nWidth = width;
        animation.m_nHeight = height;
        animation.BuildPalette();
        animation.ComputeColourBits();
        animation.EncodeGif(bytes);
    });
}
