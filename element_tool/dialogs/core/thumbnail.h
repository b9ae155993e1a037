// The theme thumbnail ("Thumbnail Generator") without its window: the
// picture of the preview, cropped by the margins, scaled to 64 x 64 by
// area averaging, with the optional glare, written as a BMP file.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kThumbnailSide = 64;
inline constexpr COLORREF kThumbnailGrey = 0x808080;

// A picture: COLORREF pixels, rows from the top.
struct CThumbnailSource
{
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint32_t> m_pixels;
};

// Pixels cut from each side of the source.
struct CThumbnailMargins
{
    int32_t m_nLeft = 0;
    int32_t m_nTop = 0;
    int32_t m_nRight = 0;
    int32_t m_nBottom = 0;
};

// The thumbnail before any capture: all grey.
std::vector<uint32_t> MakeGreyThumbnail();

// The source less its margins (at least one pixel each way, inside the
// picture) scaled onto 64 x 64 pixels, each the average of the source area
// it covers; the aspect ratio is not kept. Grey when the source is empty.
std::vector<uint32_t> MakeThumbnail(const CThumbnailSource& source, const CThumbnailMargins& margins);

// What the glare adds to each channel of a row.
int GlareOffset(int row);
void ApplyGlare(std::vector<uint32_t>& thumbnail);

// Writes the thumbnail as a BMP file under a fresh name in the program's
// private temporary folder; its path, or nothing when it could not be
// written. The caller removes the file when it is done with it.
std::optional<std::string> WriteThumbnailFile(const std::vector<uint32_t>& thumbnail);
