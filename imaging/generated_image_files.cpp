// Naming, encoding and referring to one generated decoration picture.
#include "imaging/generated_image_files.h"

#include "imaging/gif_image.h"
#include "imaging/jpeg_writer.h"
#include "imaging/output/missing_pictures.h"
#include "imaging/pictures/picture_decoder.h"
#include "imaging/pixels.h"

#include <cerrno>
#include <system_error>

std::string ReferenceOrFail(const CImageOutputContext& context, std::string& path, bool written)
{
    if (!written) {
        const int error = errno;
        throw CImageOutputError("Cannot write the picture " + path + ": "
            + (error == 0 ? std::string("unknown reason") : std::system_category().message(error)));
    }
    return context.MakeImageReference(path);
}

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
    if (name.empty() || width < 1 || height < 1 || width > maxSide || height > maxSide) {
        return {};
    }
    const std::vector<COLORREF> pixels = build();
    if (pixels.size() != size_t(width) * size_t(height)) {
        return {};
    }
    const std::vector<uint8_t> rgb = PixelsToRgbBytes(pixels);
    bool written = false;
    errno = 0;
    if (gif) {
        CGifImage image(rgb, width, height);
        image.BuildPalette(nullptr, 0);
        image.ComputeColourBits();
        written = image.WriteGifFile(name, 0, nullptr);
    } else {
        CJpegWriter writer;
        written = writer.WriteJpegFile(rgb, height, name, width, 1);
    }
    return ReferenceOrFail(context, name, written);
}

bool GeneratedSidesAllowed(int64_t width, int64_t height)
{
    return PictureSidesAllowed(width, height);
}

std::string WriteGeneratedGif(
    const CImageOutputContext& context, const char* prefix, const CRgbPicture& picture)
{
    std::string name = MakeUniqueImageName(context.m_strImageFolder, prefix, true);
    if (name.empty() || !GeneratedSidesAllowed(picture.m_nWidth, picture.m_nHeight)
        || picture.m_vecRgb.size() != size_t(picture.m_nWidth) * size_t(picture.m_nHeight) * 3) {
        return {};
    }
    uint8_t key[3];
    PutRgbPixel(key, picture.m_clrKey);
    const uint8_t useKey = picture.m_bKeyColour ? 1 : 0;
    CGifImage image(picture.m_vecRgb, picture.m_nWidth, picture.m_nHeight);
    image.BuildPalette(key, useKey);
    image.ComputeColourBits();
    errno = 0;
    return ReferenceOrFail(context, name, image.WriteGifFile(name, useKey, key));
}

std::string WriteGeneratedAnimation(const CImageOutputContext& context, const char* prefix, int32_t width,
    int32_t height, std::vector<CGifFrame>& frames)
{
    std::string name = MakeUniqueImageName(context.m_strImageFolder, prefix, true);
    if (name.empty() || !GeneratedSidesAllowed(width, height)) {
        return {};
    }
    CGifAnimation animation;
    animation.m_pFrames = &frames;
    animation.m_nWidth = width;
    animation.m_nHeight = height;
    animation.BuildPalette();
    animation.ComputeColourBits();
    errno = 0;
    return ReferenceOrFail(context, name, animation.WriteGifFile(name));
}
