/*
 * Scales a cropped picture to a small square by averaging, can shade it row by row, and saves it
 * to a file. MakeThumbnail gets a source span per axis from Span and the pixel shares along it
 * from Covers; the product of a row share and a column share weights a source pixel. Thumbnails
 * are flat buffers, row after row. ApplyGlare changes its buffer in place, so a second call shades
 * it again.
 */
#include "element_tool/dialogs/core/thumbnail.h"

#include "imaging/bmp_writer.h"
#include "model/files/temp_folders.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The source span [start, start + length) of a picture side of `side`
// pixels cut into 64 equal parts: for each destination pixel, the source
// pixels it covers with the share of each.
struct CCover
{
    int m_nFirst = 0;
    std::vector<double> m_weights;
};

std::array<CCover, kThumbnailSide> Covers(int start, int length)
{
    std::array<CCover, kThumbnailSide> covers;
    // A length of 100 gives 1.5625: the first part takes all of pixel 0 and 0.5625 of pixel 1, the
    // second starts with the other 0.4375. Below 64 the step is under 1 and neighbouring parts
    // share a source pixel.
    const double step = double(length) / kThumbnailSide;
    for (int d = 0; d < kThumbnailSide; ++d) {
        const double from = start + d * step;
        const double to = from + step;
        CCover& cover = covers[d];
        cover.m_nFirst = int(std::floor(from));
        for (int s = cover.m_nFirst; s < to; ++s)
            cover.m_weights.push_back(std::min<double>(s + 1, to) - std::max<double>(s, from));
    }
    return covers;
}

// The margins of one side pair as the start and length of the source span:
// at least one pixel, never outside the picture.
std::pair<int, int> Span(int side, int32_t before, int32_t after)
{
    // Stopping at side - 1 leaves at least one pixel to the right of the start.
    const int start = std::clamp<int64_t>(before, 0, side - 1);
    // 64 bits keep extreme margins from overflowing. Side 100 with margins 30 and 80 wants -10 and
    // ends as start 30, length 1.
    const int64_t wanted = int64_t(side) - before - after;
    const int length = int(std::clamp<int64_t>(wanted, 1, side - start));
    return { start, length };
}

} // namespace

std::vector<uint32_t> MakeGreyThumbnail()
{
    return std::vector<uint32_t>(kThumbnailSide * kThumbnailSide, kThumbnailGrey);
}

std::vector<uint32_t> MakeThumbnail(const CThumbnailSource& source, const CThumbnailMargins& margins)
{
    // Too few pixels for the stated size would mean reads past the buffer; the product is taken in
    // size_t so that it does not overflow an int.
    if (source.m_nWidth <= 0 || source.m_nHeight <= 0
        || source.m_pixels.size() < size_t(source.m_nWidth) * size_t(source.m_nHeight))
        return MakeGreyThumbnail();
    const auto [x0, width] = Span(source.m_nWidth, margins.m_nLeft, margins.m_nRight);
    const auto [y0, height] = Span(source.m_nHeight, margins.m_nTop, margins.m_nBottom);
    const auto columns = Covers(x0, width);
    const auto rows = Covers(y0, height);
    std::vector<uint32_t> thumbnail(kThumbnailSide * kThumbnailSide);
    for (int dy = 0; dy < kThumbnailSide; ++dy) {
        for (int dx = 0; dx < kThumbnailSide; ++dx) {
            double sum[3] = {};
            double area = 0.0;
            for (size_t j = 0; j < rows[dy].m_weights.size(); ++j) {
                const int sy = std::min(rows[dy].m_nFirst + int(j), source.m_nHeight - 1);
                for (size_t i = 0; i < columns[dx].m_weights.size(); ++i) {
                    const int sx = std::min(columns[dx].m_nFirst + int(i), source.m_nWidth - 1);
                    const double weight = rows[dy].m_weights[j] * columns[dx].m_weights[i];
                    const COLORREF colour = source.m_pixels[size_t(sy) * source.m_nWidth + sx];
                    sum[0] += weight * GetRValue(colour);
                    sum[1] += weight * GetGValue(colour);
                    sum[2] += weight * GetBValue(colour);
                    area += weight;
                }
            }
            // Dividing by the summed weights gives a true average at any scale. The area is above
            // zero because Span returns at least one pixel.
            const auto channel = [&](int c) { return uint8_t(std::lround(std::clamp(sum[c] / area, 0.0, 255.0))); };
            thumbnail[size_t(dy) * kThumbnailSide + dx] = RGB(channel(0), channel(1), channel(2));
        }
    }
    return thumbnail;
}

int GlareOffset(int row)
{
    if (row < 0)
        return 0;
    // Falls by one per row and by one more at each fourth: row 0 gives 68, row 3 gives 65, row 4
    // gives 63 and row 31 gives 30.
    if (row < 32)
        return 68 - 5 * (row / 4) - row % 4;
    // Darkens from here on: -14 to -11 over these four rows, then -10, -5 and from row 48 nothing.
    if (row < 36)
        return -14 + (row - 32);
    if (row < 40)
        return -10;
    if (row < 48)
        return -5;
    return 0;
}

void ApplyGlare(std::vector<uint32_t>& thumbnail)
{
    for (size_t i = 0; i < thumbnail.size(); ++i) {
        // Index 200 lies in row 3 and gets 65.
        const int offset = GlareOffset(int(i / kThumbnailSide));
        const COLORREF colour = thumbnail[i];
        // The sum is an int and is clamped before narrowing: 230 + 68 gives 255, where a bare cast
        // would wrap to 42.
        const auto shift = [&](uint8_t value) { return uint8_t(std::clamp(value + offset, 0, 255)); };
        thumbnail[i] = RGB(shift(GetRValue(colour)), shift(GetGValue(colour)), shift(GetBValue(colour)));
    }
}

std::optional<std::string> WriteThumbnailFile(const std::vector<uint32_t>& thumbnail)
{
    const std::string path = MakeTempNameInWorkFolder();
    if (path.empty() || !SaveBitmapToBmpFile(thumbnail, kThumbnailSide, kThumbnailSide, path))
        return std::nullopt;
    return path;
}
