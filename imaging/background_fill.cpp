// Filling a box's or a page's pixel buffer from its background.
#include "imaging/background_fill.h"

#include "imaging/decoration_tiles.h"
#include "imaging/gradient_strips.h"
#include "model/box/layout_box.h"
#include "model/files/program_folders.h"

#include <algorithm>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

size_t PixelCount(int32_t width, int32_t height)
{
    // Each side is widened before the product, so it cannot overflow int32_t. Neither may be
    // negative; the public functions ensure that through BackgroundSidesAllowed.
    return size_t(width) * size_t(height);
}

// Repeats a strip over the buffer: one colour per column (across) or per row.
void PaintStrip(
    std::vector<uint32_t>& pixels, int32_t width, int32_t height, const CColourStrip& strip, bool across)
{
    // White goes in first, so an empty strip still leaves a buffer of the right size. A strip that
    // is not empty needs an entry for each column, or each row, since the index below is
    // unchecked.
    pixels.assign(PixelCount(width, height), kWhite);
    if (strip.empty()) {
        return;
    }
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            pixels[size_t(y) * size_t(width) + size_t(x)] = strip[across ? size_t(x) : size_t(y)];
        }
    }
}

// Repeats a tile from the top-left corner over columns [0, columns) and rows
// [0, rows) of the buffer.
void PaintTile(std::vector<uint32_t>& pixels, int32_t width, int32_t rows, int32_t columns,
    const std::vector<COLORREF>& tile, int32_t tileWidth, int32_t tileHeight)
{
    // The count must match the sides exactly, because the copy below indexes the tile unchecked;
    // otherwise the buffer stays as it was. The caller has already sized it and keeps rows and
    // columns within its sides.
    if (tileWidth <= 0 || tileHeight <= 0 || tile.size() != PixelCount(tileWidth, tileHeight)) {
        return;
    }
    for (int32_t y = 0; y < rows; ++y) {
        // Row 20 of the buffer takes row 4 of a tile 16 high.
        const COLORREF* source = tile.data() + size_t(y % tileHeight) * size_t(tileWidth);
        uint32_t* target = pixels.data() + size_t(y) * size_t(width);
        for (int32_t x = 0; x < columns; ++x) {
            target[x] = source[x % tileWidth];
        }
    }
}

void FillWithGradient(const CLayoutBox& box, std::vector<uint32_t>& pixels)
{
    const CBackgroundStyle& background = box.m_background;
    const CGradientStyle* style = FindGradientStyle(background.m_nGradientType);
    if (style == nullptr) {
        pixels.assign(PixelCount(box.m_nWidth, box.m_nHeight), kWhite);
        return;
    }
    // The strip runs along the direction of change: one entry per column when across, otherwise
    // one per row, which is the length PaintStrip reads.
    const int32_t length = style->m_bAcross ? box.m_nWidth : box.m_nHeight;
    PaintStrip(pixels, box.m_nWidth, box.m_nHeight,
        style->m_pBuild(
            length, background.m_clrGradient1, background.m_clrGradient2, background.m_clrGradient3),
        style->m_bAcross);
}

void FillWithPattern(const CLayoutBox& box, std::vector<uint32_t>& pixels, const CPatternLookup& patterns)
{
    // Sized before the lookup, so the buffer has its full length even when no pattern is found.
    FillPixels(pixels, PixelCount(box.m_nWidth, box.m_nHeight), 0);
    const int32_t index = box.m_background.m_nPattern;
    // An empty lookup function is treated like a null picture, as calling it would throw.
    const std::shared_ptr<const CPatternImage> pattern = patterns ? patterns(index) : nullptr;
    if (pattern) {
        PaintTile(pixels, box.m_nWidth, box.m_nHeight, box.m_nWidth, pattern->m_vecPixels, pattern->m_nWidth,
            pattern->m_nHeight);
    }
}

void FillWithPatternStyle(const CLayoutBox& box, std::vector<uint32_t>& pixels)
{
    const CBackgroundStyle& background = box.m_background;
    const CDecorationKind* kind = FindDecorationKind(background.m_nDecoration);
    pixels.assign(PixelCount(box.m_nWidth, box.m_nHeight), kWhite);
    if (kind == nullptr) {
        return;
    }
    // One full tile is built whatever the box size; PaintTile then repeats it or cuts it off at
    // the edges.
    const std::vector<COLORREF> tile = kind->m_pBuild(
        kind->m_nTileWidth, kind->m_nTileHeight, background.m_clrDecorationBack, background.m_clrDecoration1);
    PaintTile(
        pixels, box.m_nWidth, box.m_nHeight, box.m_nWidth, tile, kind->m_nTileWidth, kind->m_nTileHeight);
}

void FillWithImage(const CLayoutBox& box, std::vector<uint32_t>& pixels)
{
    const CBackgroundStyle& background = box.m_background;
    const size_t count = PixelCount(box.m_nWidth, box.m_nHeight);
    std::string path = ExpandFolderPlaceholders(background.m_strImage);
    const std::shared_ptr<const CPatternImage> picture = GetPatternCache().GetPattern(path);
    // Sizing comes before the picture test, so a picture that cannot be had still leaves a buffer
    // of count pixels. Without an under colour, a buffer that already fits is kept for the picture
    // to be drawn over.
    if (background.m_bUnderColor) {
        FillPixels(pixels, count, background.m_clrUnderColor);
    } else if (pixels.size() != count) {
        FillPixels(pixels, count, kWhite);
    }
    if (!picture || picture->m_nWidth <= 0 || picture->m_nHeight <= 0) {
        return;
    }
    const int32_t width = box.m_nWidth;
    const int32_t height = box.m_nHeight;
    int32_t rows = height;
    int32_t columns = width;
    switch (background.m_nRepeat) {
    case kNoRepeat:
        // Only a picture placed at the top left is drawn into the buffer.
        if (background.m_nPosition != kPositionNotSet && background.m_nPosition != kPositionTopLeft) {
            return;
        }
        // Drawn once: a 30 by 20 picture in a 100 by 10 box covers 30 columns and 10 rows.
        rows = std::min(height, picture->m_nHeight);
        columns = std::min(width, picture->m_nWidth);
        break;
    case kRepeatX:
        // Repeats sideways only: all columns, but no more rows than the picture has.
        rows = std::min(height, picture->m_nHeight);
        break;
    case kRepeatY:
        columns = std::min(width, picture->m_nWidth);
        break;
    default:
        break;
    }
    PaintTile(pixels, width, rows, columns, picture->m_vecPixels, picture->m_nWidth, picture->m_nHeight);
}

} // namespace

bool BackgroundSidesAllowed(int64_t width, int64_t height)
{
    // The 64-bit parameters keep the product of two int32_t sides from overflowing. 8192 x 4096 is
    // exactly the cap and passes; 8193 x 4096 does not.
    return width > 0 && height > 0 && width * height <= kMaxBackgroundPixels;
}

void FillPixels(std::vector<uint32_t>& pixels, size_t count, COLORREF colour)
{
    // Growing 10 pixels to 16 colours the last six; a smaller count only cuts the end off.
    pixels.resize(count, colour);
}

void FillPageBackground(
    const CBackgroundStyle& page, int32_t width, int32_t height, std::vector<uint32_t>& pixels)
{
    if (!BackgroundSidesAllowed(width, height)) {
        return;
    }
    const size_t count = PixelCount(width, height);
    switch (page.m_nKind) {
    // The picture kinds get plain white here; the picture itself is not drawn by this function.
    case kPageBackNone:
    case kPageBackPicture:
    case kPageBackPictureOnColour:
        FillPixels(pixels, count, kWhite);
        break;
    case kPageBackColour:
        FillPixels(pixels, count, page.m_clrGradient1);
        break;
    case kPageBackVerticalGradient:
        PaintStrip(pixels, width, height,
            BuildLinearGradient(height, page.m_clrGradient1, page.m_clrGradient2), false);
        break;
    case kPageBackHorizontalGradient:
        PaintStrip(pixels, width, height,
            BuildLinearGradient(width, page.m_clrGradient1, page.m_clrGradient2), true);
        break;
    default:
        break;
    }
}

void FillBoxBackground(const CLayoutBox& box, std::vector<uint32_t>& pixels, const CPatternLookup& patterns)
{
    if (!BackgroundSidesAllowed(box.m_nWidth, box.m_nHeight)) {
        return;
    }
    const CBackgroundStyle& background = box.m_background;
    switch (background.m_nKind) {
    case kBackColour:
        FillPixels(pixels, PixelCount(box.m_nWidth, box.m_nHeight), background.m_clrColor);
        break;
    case kBackGradient:
        FillWithGradient(box, pixels);
        break;
    case kBackPattern:
        FillWithPattern(box, pixels, patterns);
        break;
    case kBackDecoration:
        FillWithPatternStyle(box, pixels);
        break;
    // Leaves the buffer at its present size and contents, unlike the default, which sizes it and
    // adds white.
    case kBackPaintsNothing:
        break;
    case kBackPicture:
        FillWithImage(box, pixels);
        break;
    default:
        FillPixels(pixels, PixelCount(box.m_nWidth, box.m_nHeight), kWhite);
        break;
    }
}
