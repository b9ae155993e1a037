// The advert's text picture: lines, ground, mask, effects and paint.
#include "imaging/text/text_image_writer.h"

#include "imaging/encoder_scratch.h"
#include "imaging/image_file_output.h"
#include "imaging/jpeg_writer.h"
#include "imaging/pictures/picture_decoder.h"
#include "imaging/text/image_text_font.h"

#include <algorithm>
#include <cerrno>
#include <new>

namespace {

// Draws an advert's text as a JPEG over a four-colour ground. EncodeTextImage runs the steps in
// order: the text is split and measured in the chosen font, drawn into a mask, the mask is marked
// with edge and effect cells, and the cells are painted over the RGB ground, which is then
// encoded. The mask links the steps, each cell's value saying how its pixel is blended. Marking
// never overwrites text cells, which lets it read and write one mask in place. WriteTextImage adds
// only the saving to a file.
int32_t Channel(COLORREF colour, int shift)
{
    return int32_t((colour >> shift) & 0xFF);
}

// Glow sums can leave the byte range: 200 + 120 is held at 255, where a plain cast would give 64.
uint8_t Clamp(int32_t value)
{
    return uint8_t(std::clamp(value, 0, 255));
}

// An alignment's column (left, centre, right) and row (top, middle,
// bottom); codes outside the nine are taken as left and top.
constexpr int32_t kAlignmentSteps = 3;
constexpr int32_t kNearSide = 0;
constexpr int32_t kMiddle = 1;
constexpr int32_t kFarSide = 2;

bool KnownAlignment(int32_t alignment)
{
    return alignment >= 0 && alignment < kAlignmentSteps * kAlignmentSteps;
}

// Codes run down each column first: 5 is column 5 / 3 = 1, centre, and row 5 % 3 = 2, bottom.
int32_t AlignmentColumn(int32_t alignment)
{
    return KnownAlignment(alignment) ? alignment / kAlignmentSteps : kNearSide;
}

int32_t AlignmentRow(int32_t alignment)
{
    return KnownAlignment(alignment) ? alignment % kAlignmentSteps : kNearSide;
}

bool IsText(const CTextMask& mask, int32_t x, int32_t y)
{
    return mask.Inside(x, y) && mask.At(x, y) == kMaskText;
}

void MarkEdge(CTextMask& mask, int32_t x, int32_t y)
{
    if (mask.Inside(x, y) && mask.At(x, y) != kMaskText) {
        mask.Cell(x, y) = kMaskEdge;
    }
}

// Levels run outward from base, the nearest. A cell already holding this glow at the same or a
// nearer level keeps it, so the nearest text decides, whatever the order of visits. Edge cells are
// overwritten.
void MarkGlow(CTextMask& mask, int32_t x, int32_t y, uint8_t base, uint8_t level)
{
    if (!mask.Inside(x, y)) {
        return;
    }
    uint8_t& cell = mask.Cell(x, y);
    const bool sameOrNearer = cell >= base && cell <= level;
    if (cell != kMaskText && !sameOrNearer) {
        cell = level;
    }
}

} // namespace

// A line feed ends a line, so one at the very end adds nothing: "a", two feeds and "b" give three
// lines, "a" and one feed give one, and an empty text gives none.
std::vector<std::string> SplitTextLines(std::string_view text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t feed = text.find('\n'); feed != std::string_view::npos; feed = text.find('\n', start)) {
        pieces.emplace_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    if (start < text.size()) {
        pieces.emplace_back(text.substr(start));
    }
    std::vector<std::string> lines;
    for (const std::string& piece : pieces) {
        std::string line;
        for (const char c : piece) {
            if (c == '\t') {
                line += "    ";
            } else if (c != '\r') {
                line += c;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

CTextBlock MeasureTextLines(
    ITextRasteriser& rasteriser, const std::vector<std::string>& lines, int32_t lineSpacing)
{
    CTextBlock block;
    int64_t widest = 0;
    int64_t heights = 0;
    for (const std::string& line : lines) {
        const CTextExtent extent = rasteriser.MeasureText(line);
        block.m_vecLines.push_back(extent);
        widest = std::max<int64_t>(widest, extent.m_nWidth);
        heights += extent.m_nHeight;
    }
    block.m_nWidth = widest + 8;
    block.m_nHeight = heights + (int64_t(lines.size()) - 1) * lineSpacing + 8;
    return block;
}

// Each pixel is the mean of two blends, colours 1 to 3 downwards and colours 0 to 2 rightwards.
// With 200 at the left and 100 at the right, x = 25 of 100 gives (200 * 75 + 100 * 25) / 100 =
// 175; a vertical blend of 75 there makes the pixel 125.
std::vector<uint8_t> BuildTwoAxisCanvas(int32_t width, int32_t height, const std::array<COLORREF, 4>& colours)
{
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    size_t at = 0;
    for (int64_t y = 0; y < height; ++y) {
        for (int64_t x = 0; x < width; ++x) {
            for (const int shift : { 0, 8, 16 }) {
                const int64_t vertical
                    = (Channel(colours[1], shift) * (height - y) + Channel(colours[3], shift) * y) / height;
                const int64_t horizontal
                    = (Channel(colours[0], shift) * (width - x) + Channel(colours[2], shift) * x) / width;
                rgb[at++] = uint8_t((vertical + horizontal) / 2);
            }
        }
    }
    return rgb;
}

// Colours 0 to 3 belong to the corners, clockwise from the upper left. The top and bottom edges
// are blended at x, then mixed by y: 180 above and 60 below give 150 a quarter of the way down.
std::vector<uint8_t> BuildBilinearCanvas(
    int32_t width, int32_t height, const std::array<COLORREF, 4>& colours)
{
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    size_t at = 0;
    for (int64_t y = 0; y < height; ++y) {
        for (int64_t x = 0; x < width; ++x) {
            for (const int shift : { 0, 8, 16 }) {
                const int64_t top
                    = (Channel(colours[0], shift) * (width - x) + Channel(colours[1], shift) * x) / width;
                const int64_t bottom
                    = (Channel(colours[3], shift) * (width - x) + Channel(colours[2], shift) * x) / width;
                rgb[at++] = uint8_t((bottom * y + top * (height - y)) / height);
            }
        }
    }
    return rgb;
}

// Edges are marked first, whatever the effect, because they cast shadows too and a shadow or glow
// may replace them.
void MarkTextEffects(CTextMask& mask, int32_t effect)
{
    // The edge ring fills the steps of diagonal strokes; it only reads text
    // cells, which it never changes, so the order of the walk is free.
    for (int32_t y = 0; y < mask.m_nHeight; ++y) {
        for (int32_t x = 0; x < mask.m_nWidth; ++x) {
            if (mask.At(x, y) != kMaskText) {
                continue;
            }
            // Text at (4,4) and (5,3) touches only at a corner: the first cell marks (4,3), (3,4)
            // and (5,4), the second (5,4) again.
            const bool upperLeft = IsText(mask, x - 1, y - 1);
            const bool upperRight = IsText(mask, x + 1, y - 1);
            const bool lowerLeft = IsText(mask, x - 1, y + 1);
            const bool lowerRight = IsText(mask, x + 1, y + 1);
            if (upperLeft || upperRight) {
                MarkEdge(mask, x, y - 1);
            }
            if (lowerLeft || lowerRight) {
                MarkEdge(mask, x, y + 1);
            }
            if (upperRight || lowerRight) {
                MarkEdge(mask, x - 1, y);
                MarkEdge(mask, x + 1, y);
            }
        }
    }
    using namespace AdvertSlots;
    if (effect >= kShadowLowerRight && effect <= kShadowUpperLeft) {
        const int32_t dx = effect == kShadowLowerRight || effect == kShadowUpperRight ? 1 : -1;
        const int32_t dy = effect == kShadowLowerRight || effect == kShadowLowerLeft ? 1 : -1;
        // A cell turned to shadow before it is visited casts none itself.
        for (int32_t y = 0; y < mask.m_nHeight; ++y) {
            for (int32_t x = 0; x < mask.m_nWidth; ++x) {
                const uint8_t cell = mask.At(x, y);
                // Shadow replaces empty and edge cells, never text. For the lower directions the
                // target lies in a row not yet visited; for the upper ones in a row already done,
                // whose edge cells have cast their shadow before being replaced.
                if ((cell == kMaskText || cell == kMaskEdge) && mask.Inside(x + dx, y + dy)
                    && mask.At(x + dx, y + dy) != kMaskText) {
                    mask.Cell(x + dx, y + dy) = kMaskShadow;
                }
            }
        }
    } else if (EffectUsesColour(effect)) {
        const uint8_t base = effect == kLightGlow ? kMaskLightGlow : kMaskDarkGlow;
        struct Step
        {
            int32_t dx, dy;
            uint8_t level;
        };
        // Each step is an offset and the level it adds to base. MarkGlow settles overlaps, so the
        // order of the steps does not matter.
        static constexpr Step kSteps[] = {
            { 1, 0, 0 },
            { -1, 0, 0 },
            { 0, 1, 0 },
            { 0, -1, 0 }, // near
            { 1, 1, 1 },
            { 1, -1, 1 },
            { -1, 1, 1 },
            { -1, -1, 1 }, // middle
            { 2, 0, 1 },
            { -2, 0, 1 },
            { 0, 2, 1 },
            { 0, -2, 1 },
            { 3, 0, 2 },
            { -3, 0, 2 },
            { 0, 3, 2 },
            { 0, -3, 2 }, // far
            { 2, 1, 2 },
            { 2, -1, 2 },
            { -2, 1, 2 },
            { -2, -1, 2 },
            { 1, 2, 2 },
            { 1, -2, 2 },
            { -1, 2, 2 },
            { -1, -2, 2 },
        };
        for (int32_t y = 0; y < mask.m_nHeight; ++y) {
            for (int32_t x = 0; x < mask.m_nWidth; ++x) {
                if (mask.At(x, y) != kMaskText) {
                    continue;
                }
                for (const Step& step : kSteps) {
                    MarkGlow(mask, x + step.dx, y + step.dy, base, uint8_t(base + step.level));
                }
            }
        }
    }
}

void PaintTextMask(const CTextMask& mask, int32_t x, int32_t y, std::vector<uint8_t>& rgb, int32_t width,
    int32_t height, COLORREF text, COLORREF glow, int32_t edgePercent)
{
    if (rgb.size() != size_t(width) * size_t(height) * 3) {
        return;
    }
    for (int32_t row = 0; row < mask.m_nHeight; ++row) {
        // Summed in 64 bits, as PlaceText may return the limits of int32_t; parts of the mask
        // outside the picture are clipped.
        const int64_t py = int64_t(y) + row;
        if (py < 0 || py >= height) {
            continue;
        }
        for (int32_t column = 0; column < mask.m_nWidth; ++column) {
            const int64_t px = int64_t(x) + column;
            const uint8_t cell = mask.At(column, row);
            if (px < 0 || px >= width || cell == kMaskEmpty) {
                continue;
            }
            uint8_t* pixel = &rgb[(size_t(py) * size_t(width) + size_t(px)) * 3];
            for (int channel = 0; channel < 3; ++channel) {
                const int32_t p = pixel[channel];
                const int32_t t = Channel(text, channel * 8);
                const int32_t g = Channel(glow, channel * 8);
                int32_t value = p;
                switch (cell) {
                case kMaskText:
                    value = t;
                    break;
                case kMaskEdge:
                    // edgePercent is the share of the ground that stays: text of 0 on a ground of
                    // 200 gives 140 at 70 and 170 at 85.
                    value = (edgePercent * p + (100 - edgePercent) * t) / 100;
                    break;
                case kMaskShadow:
                    value = 120;
                    break;
                case kMaskLightGlow:
                    // Light glow adds its colour in full, by half and by a quarter: 180 with 100
                    // gives 280, held at 255, then 230 and 205.
                    value = p + g;
                    break;
                case kMaskLightGlow + 1:
                    value = p + g / 2;
                    break;
                case kMaskLightGlow + 2:
                    value = p + g / 4;
                    break;
                case kMaskDarkGlow:
                    value = p - (255 - g);
                    // Dark glow takes away what its colour lacks to white: 180 with 55 gives -20,
                    // held at 0, then 180 - 100 = 80 and 180 - (63 - 13) = 130. A white glow
                    // changes nothing.
                    break;
                case kMaskDarkGlow + 1:
                    value = p - (255 - g) / 2;
                    break;
                case kMaskDarkGlow + 2:
                    value = p - (63 - g / 4);
                    break;
                default:
                    break;
                }
                pixel[channel] = Clamp(value);
            }
        }
    }
}

// Height comes before width, and as both are plain integers a swap still compiles. The rasteriser
// is not copied and must outlive the writer.
CTextImageWriter::CTextImageWriter(
    int32_t height, std::string fileName, int32_t width, int32_t backgroundKind, ITextRasteriser& rasteriser)
    : m_rasteriser(rasteriser)
    , m_strFileName(std::move(fileName))
    , m_nBackgroundKind(backgroundKind)
    , m_nWidth(width)
    , m_nHeight(height)
{
}

// Reads m_style, so EncodeTextImage must have stored it first. Text larger than the picture can
// get a negative place: 500 centred in 400 gives -50, and PaintTextMask clips it.
std::pair<int32_t, int32_t> CTextImageWriter::PlaceText(int32_t textWidth, int32_t textHeight) const
{
    const int64_t width = m_nWidth;
    const int64_t height = m_nHeight;
    int64_t x = m_style.m_nMarginX;
    switch (AlignmentColumn(m_style.m_nAlignment)) {
    case kMiddle:
        x = (width - textWidth) / 2;
        break;
    case kFarSide:
        x = width - m_style.m_nMarginX - textWidth;
        break;
    default:
        break;
    }
    int64_t y = m_style.m_nMarginY;
    switch (AlignmentRow(m_style.m_nAlignment)) {
    case kMiddle:
        y += (height - textHeight) / 2;
        break;
    case kFarSide:
        y += height - textHeight;
        break;
    default:
        break;
    }
    const auto fit = [](int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); };
    return { fit(x), fit(y) };
}

// Lines and block must come from the same MeasureTextLines call, since sizes are matched by index.
// The block is at least 8 wider than each line, so left never falls below 4.
CTextMask CTextImageWriter::DrawTextLines(
    const std::vector<std::string>& lines, const CTextBlock& block) const
{
    CTextMask mask(int32_t(block.m_nWidth), int32_t(block.m_nHeight));
    const int32_t column = AlignmentColumn(m_style.m_nAlignment);
    int64_t top = 2;
    for (size_t k = 0; k < lines.size(); ++k) {
        const int64_t lineWidth = block.m_vecLines[k].m_nWidth;
        int64_t left = 4;
        if (column == kMiddle) {
            left = (block.m_nWidth - lineWidth) / 2;
        } else if (column == kFarSide) {
            left = block.m_nWidth - lineWidth - 4;
        }
        if (top >= block.m_nHeight) {
            break;
        }
        // Negative line spacing can carry top above the mask; lines wholly outside are left out,
        // which also keeps top within 32 bits for the cast.
        if (top + block.m_vecLines[k].m_nHeight > 0) {
            m_rasteriser.DrawText(lines[k], int32_t(left), int32_t(top), mask);
        }
        top += block.m_vecLines[k].m_nHeight + int64_t(m_style.m_nLineSpacing);
    }
    return mask;
}

CTextImageResult CTextImageWriter::WriteTextImage(std::string_view text, const CTextImageStyle& style)
{
    CScratchVector<uint8_t> bytes;
    // Encoded in memory first, so a picture that cannot be made never touches the file.
    const CTextImageResult result = EncodeTextImage(*bytes, text, style);
    if (result != CTextImageResult::kWritten) {
        return result;
    }
    // Cleared so that errno does not show an earlier failure when the write fails.
    errno = 0;
    return WriteImageFileBytes(m_strFileName, *bytes) ? CTextImageResult::kWritten : CTextImageResult::kWriteFailed;
}

CTextImageResult CTextImageWriter::EncodeTextImage(
    std::vector<uint8_t>& out, std::string_view text, const CTextImageStyle& style)
{
    out.clear();
    if (m_nWidth < 1 || m_nHeight < 1) {
        return CTextImageResult::kNothingToDraw;
    }
    if (!PictureSidesAllowed(m_nWidth, m_nHeight)) {
        return CTextImageResult::kPictureTooLarge;
    }
    m_style = style;
    CImageTextFont font(m_rasteriser);
    font.CreateByPointSize(style.m_nPointSize, style.m_strFace, style.m_bBold);
    font.SelectIntoRasteriser();
    const std::vector<std::string> lines = SplitTextLines(text);
    const CTextBlock block = MeasureTextLines(m_rasteriser, lines, style.m_nLineSpacing);
    // The block includes 8 cells of border, so a side below 9 holds no text: an empty text is 8
    // wide.
    if (block.m_nWidth < 9 || block.m_nHeight < 9) {
        return CTextImageResult::kNothingToDraw;
    }
    // Tested before the mask is allocated, and before DrawTextLines casts these 64-bit sides to 32
    // bits.
    if (!PictureSidesAllowed(block.m_nWidth, block.m_nHeight)) {
        return CTextImageResult::kTextTooLarge;
    }
    CTextMask mask = DrawTextLines(lines, block);
    std::vector<uint8_t> rgb = m_nBackgroundKind == AdvertSlots::kRectangleColours
        ? BuildTwoAxisCanvas(m_nWidth, m_nHeight, style.m_aclrGround)
        : BuildBilinearCanvas(m_nWidth, m_nHeight, style.m_aclrGround);
    MarkTextEffects(mask, style.m_nEffect);
    const auto [x, y] = PlaceText(mask.m_nWidth, mask.m_nHeight);
    PaintTextMask(
        mask, x, y, rgb, m_nWidth, m_nHeight, style.m_clrText, style.m_clrGlow, style.m_bSoftEdge ? 70 : 85);
    try {
        CJpegWriter().EncodeJpeg(out, rgb, m_nHeight, m_nWidth, style.m_nQuality);
    } catch (const std::bad_alloc&) {
        // A partly encoded JPEG is dropped, and errno gives the reason, as the result is the one a
        // failed write returns.
        out.clear();
        errno = ENOMEM;
        return CTextImageResult::kWriteFailed;
    }
    return CTextImageResult::kWritten;
}
