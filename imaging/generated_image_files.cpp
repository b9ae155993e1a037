// Naming, encoding and referring to one generated decoration picture.
#include "imaging/generated_image_files.h"

#include "imaging/gif_image.h"
#include "imaging/jpeg_writer.h"
#include "imaging/pixels.h"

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
    if (gif) {
        CGifImage image(rgb, width, height);
        image.BuildPalette(nullptr, 0);
        image.ComputeColourBits();
        written = image.WriteGifFile(name, 0, nullptr);
    } else {
        CJpegWriter writer;
        written = writer.WriteJpegFile(rgb, height, name, width, 1);
    }
    return written ? context.MakeImageReference(name) : std::string();
}
