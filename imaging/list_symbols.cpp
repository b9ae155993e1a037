// List symbols and the placeholder picture.
#include "imaging/list_symbols.h"

#include "imaging/frame_edges.h"
#include "imaging/generated_image_files.h"
#include "imaging/gradient_strips.h"
#include "imaging/pixels.h"

#include <algorithm>
#include <cmath>

namespace {

// Larger symbols would exceed what one generated picture may hold.
constexpr int32_t kMaxSymbolSize = 4096;

// Each mask builder tests this first and returns an empty mask on failure, which WriteSymbolImage
// takes as a refusal.
bool SymbolSizeAllowed(int32_t size)
{
    return size >= 1 && size <= kMaxSymbolSize;
}

// Callers pass sides within 0 to kMaxSymbolSize plus the margins.
CSymbolMask EmptyMask(int32_t width, int32_t height)
{
    return CSymbolMask { width, height, std::vector<uint8_t>(size_t(width) * size_t(height), 0) };
}

// Entry k of W runs from colour 1 to colour 2 in equal steps; one entry is colour 1.
std::vector<COLORREF> SymbolGradient(int32_t width, COLORREF colour1, COLORREF colour2)
{
    std::vector<COLORREF> gradient(size_t(width), colour1);
    // Width 1 skips the loop, where the total weight width - 1 would be 0. For width 5, entry 1
    // takes weights 3 and 1 out of 4.
    for (int32_t k = 0; width > 1 && k < width; ++k) {
        gradient[size_t(k)] = MixColours(colour1, width - 1 - k, colour2, k, width - 1);
    }
    return gradient;
}

// The chevron of width w over h rows, one or two pixels thick, in columns 0 to w - 1.
void DrawChevron(CSymbolMask& mask, int32_t w, int32_t h, bool thick)
{
    // Upper rows step right from column 0, lower rows step back from column w - 1. With w = 4 and
    // h = 7 half is 3 and the rows ink columns 0, 1, 2, 3, 2, 1, 0; with h = 8 column 3 is inked
    // in both middle rows.
    const int32_t half = h / 2;
    for (int32_t i = 0; i < h; ++i) {
        if (i < half) {
            mask.Set(i, i);
            // The second pixel lies left of the first. In row 0 that is column -1, so the drawing
            // relies on Set ignoring columns outside the mask.
            if (thick) {
                mask.Set(i, i - 1);
            }
        } else {
            mask.Set(i, w - (i - half + 1));
            if (thick) {
                mask.Set(i, w + half - i - 2);
            }
        }
    }
}

// Rounds half up by adding 0.5 and truncating, in single precision.
int32_t RoundRoot(int32_t value)
{
    // Circle radii reach 2048 at most, so the value stays below 2^24 and converts to float
    // exactly. 15 gives 3.87 and rounds to 4; 12 gives 3.46 and rounds to 3.
    return int32_t(std::sqrt(float(value)) + 0.5f);
}

// These are the shapes FindListedSymbol lists under a single number, without a choice of
// direction. WriteSymbolImage exchanges their colours, so their gradient runs from colour 2 to
// colour 1.
bool Swapped(int32_t shape)
{
    using namespace SymbolShape;
    return shape == kSquare || shape == kRhombus || shape == kPlus || shape == kCircle
        || shape == kFilledCircle || shape == kRoundSquare;
}

} // namespace

// The flat side is column 0 and the tip points right, the orientation WriteSymbolImage leaves
// unturned.
CSymbolMask BuildTriangleMask(int32_t size)
{
    if (!SymbolSizeAllowed(size)) {
        return {};
    }
    const int32_t h = size;
    CSymbolMask mask = EmptyMask((size + 1) / 2, h);
    for (int32_t i = 0; i < h; ++i) {
        // The last inked column grows by one per row and then shrinks: size 7 gives 0, 1, 2, 3, 2,
        // 1, 0, and size 8 has two rows that reach 3.
        const int32_t reach = i < h / 2 ? i : h - 1 - i;
        for (int32_t j = 0; j <= reach && j < mask.m_nWidth; ++j) {
            mask.Set(i, j);
        }
    }
    return mask;
}

CSymbolMask BuildShiftMask(int32_t size)
{
    if (!SymbolSizeAllowed(size)) {
        return {};
    }
    CSymbolMask mask = EmptyMask((size + 1) / 2, size);
    DrawChevron(mask, mask.m_nWidth, size, false);
    return mask;
}

CSymbolMask BuildThickShiftMask(int32_t size)
{
    if (!SymbolSizeAllowed(size)) {
        return {};
    }
    CSymbolMask mask = EmptyMask((size + 1) / 2, size);
    DrawChevron(mask, mask.m_nWidth, size, true);
    return mask;
}

CSymbolMask BuildDoubleShiftMask(int32_t size)
{
    if (!SymbolSizeAllowed(size)) {
        return {};
    }
    const int32_t a = size;
    const int32_t n = (a + 1) / 2;
    CSymbolMask mask = EmptyMask(a, a);
    DrawChevron(mask, n, a, true);
    for (int32_t i = 0; i < a; ++i) {
        // Copies the first chevron n - 1 columns to the right, so its tail shares the column of
        // the first one's tip. Going from right to left reads each source cell before a copy can
        // land on it; the other way, copied cells would be copied again. Only inked cells are
        // written, which keeps the first tip.
        for (int32_t c = a - 1; c >= n - 1 && c - (n - 1) >= 0; --c) {
            if (mask.At(i, c - (n - 1)) != 0) {
                mask.Set(i, c);
            }
        }
    }
    // Two chevrons take 2n - 1 columns, which is one short of an even size. Moving all cells right
    // by one puts the spare column on the left and the tip on the right edge: for size 8, columns
    // 0 to 6 become 1 to 7.
    if (a % 2 == 0) {
        for (int32_t i = 0; i < a; ++i) {
            for (int32_t c = a - 1; c > 0; --c) {
                mask.Set(i, c, mask.At(i, c - 1));
            }
            mask.Set(i, 0, 0);
        }
    }
    return mask;
}

CSymbolMask BuildRhombusMask(int32_t size)
{
    if (!SymbolSizeAllowed(size)) {
        return {};
    }
    const int32_t a = size;
    CSymbolMask mask = EmptyMask(a, a);
    const int32_t half = (a + 1) / 2;
    for (int32_t i = 0; i < half; ++i) {
        for (int32_t j = 0; j < half; ++j) {
            // Only the upper left quarter is tested, and each hit is mirrored into the other
            // three. Size 5 inks 1, 3, 5, 3 and 1 cells in its rows.
            if (i + j >= a / 2) {
                mask.Set(i, j);
                mask.Set(i, a - 1 - j);
                mask.Set(a - 1 - i, j);
                mask.Set(a - 1 - i, a - 1 - j);
            }
        }
    }
    return mask;
}

CSymbolMask BuildPlusMask(int32_t size)
{
    if (!SymbolSizeAllowed(size)) {
        return {};
    }
    const int32_t a = size;
    const bool even = a % 2 == 0;
    CSymbolMask mask = EmptyMask(a, a);
    for (int32_t i = 0; i < a; ++i) {
        for (int32_t j = 0; j < a; ++j) {
            // An odd size has one middle row and column; an even size takes two of each so that
            // the bars stay centred, such as 2 and 3 for size 6.
            if (j == a / 2 || (even && j == a / 2 - 1) || i == a / 2 || (even && i == a / 2 - 1)) {
                mask.Set(i, j);
            }
        }
    }
    return mask;
}

CSymbolMask BuildArrowMask(int32_t size)
{
    if (!SymbolSizeAllowed(size)) {
        return {};
    }
    const int32_t a = size;
    CSymbolMask mask = EmptyMask(a, a);
    for (int32_t i = 0; i < (a + 1) / 2; ++i) {
        for (int32_t j = 0; j < a / 2; ++j) {
            // Builds the upper half of the head and mirrors it downwards. For size 9 the head
            // starts in column 5 with rows 1 to 7 and narrows to row 4 in column 8.
            if (i + j >= a / 2) {
                mask.Set(i, a - 1 - j);
                mask.Set(a - 1 - i, a - 1 - j);
            }
        }
    }
    const int32_t d = a / 3;
    if (d < a - d) {
        // Half the size rounded up, so the shaft ends right where the head begins. For size 9 it
        // fills columns 0 to 4 in rows 3 to 5.
        const int32_t columns = a / 2 + (a % 2 == 1 ? 1 : 0);
        for (int32_t i = d; i < a - d; ++i) {
            for (int32_t j = 0; j < columns; ++j) {
                mask.Set(i, j);
            }
        }
    }
    return mask;
}

CSymbolMask BuildCircleMask(int32_t size, bool filled)
{
    if (!SymbolSizeAllowed(size)) {
        return {};
    }
    // The ring below cannot serve these sizes. Size 1 has radius 0 and would need the root of -1;
    // size 2 would draw four points on a 3 x 3 grid, all of them in the middle row or column that
    // is dropped afterwards.
    if (size <= 2) {
        CSymbolMask mask = EmptyMask(size, size);
        std::fill(mask.m_vecCells.begin(), mask.m_vecCells.end(), uint8_t(kSymbolInk));
        return mask;
    }
    // The ring is drawn on an odd grid, which has a true centre cell at (r, r).
    const int32_t n = size % 2 == 0 ? size + 1 : size;
    const int32_t r = n / 2;
    CSymbolMask grid = EmptyMask(n, n);
    grid.Set(0, r);
    grid.Set(2 * r, r);
    grid.Set(r, 0);
    grid.Set(r, 2 * r);
    int32_t x = 1;
    int32_t y = RoundRoot(r * r - 1);
    // Each step plots one point of an eighth of the circle and its mirror images. Since x passes
    // the old y at no step, r * r - x * x cannot become negative. For r = 4 the loop plots (1, 4)
    // and (2, 3) and stops at x = y = 3.
    while (y > x) {
        for (const int32_t sy : { -1, 1 }) {
            for (const int32_t sx : { -1, 1 }) {
                grid.Set(r + sy * y, r + sx * x);
                grid.Set(r + sy * x, r + sx * y);
            }
        }
        ++x;
        y = RoundRoot(r * r - x * x);
    }
    // The loop stops before a point on the diagonal, so its four images are set here; for r = 4
    // these are the points 3 away in both directions.
    if (x == y) {
        for (const int32_t sy : { -1, 1 }) {
            for (const int32_t sx : { -1, 1 }) {
                grid.Set(r + sy * x, r + sx * x);
            }
        }
    }
    // Fills each row between its outermost ring cells. Both ends are found before the row is
    // changed.
    if (filled) {
        for (int32_t i = 0; i < n; ++i) {
            int32_t first = -1;
            int32_t last = -1;
            for (int32_t j = 0; j < n; ++j) {
                if (grid.At(i, j) != 0) {
                    first = first < 0 ? j : first;
                    last = j;
                }
            }
            for (int32_t j = std::max(first, 0); first >= 0 && j <= last; ++j) {
                grid.Set(i, j);
            }
        }
    }
    if (n == size) {
        return grid;
    }
    // An even size drops the middle row and column of the odd grid.
    CSymbolMask mask = EmptyMask(size, size);
    // Indices from r onwards skip one. Size 4 is cut from a 5 x 5 ring with r = 2, using rows and
    // columns 0, 1, 3 and 4.
    for (int32_t i = 0; i < size; ++i) {
        for (int32_t j = 0; j < size; ++j) {
            mask.Set(i, j, grid.At(i < r ? i : i + 1, j < r ? j : j + 1));
        }
    }
    return mask;
}

CSymbolMask BuildSymbolMask(int32_t shape, int32_t size)
{
    if (!SymbolSizeAllowed(size)) {
        return {};
    }
    switch (shape) {
    case SymbolShape::kTriangle:
        return BuildTriangleMask(size);
    case SymbolShape::kShift:
        // Up to size 4 the thick chevron would ink the same cells as the triangle, 1, 2, 2 and 1
        // per row at size 4, so the thin one is used.
        return size <= 4 ? BuildShiftMask(size) : BuildThickShiftMask(size);
    case SymbolShape::kDoubleShift:
        return BuildDoubleShiftMask(size);
    case SymbolShape::kSquare: {
        CSymbolMask square = EmptyMask(size, size);
        std::fill(square.m_vecCells.begin(), square.m_vecCells.end(), uint8_t(kSymbolInk));
        return square;
    }
    case SymbolShape::kRhombus:
        return BuildRhombusMask(size);
    case SymbolShape::kPlus:
        return BuildPlusMask(size);
    case SymbolShape::kArrow:
        return BuildArrowMask(size);
    case SymbolShape::kCircle:
        return BuildCircleMask(size, false);
    case SymbolShape::kFilledCircle:
        return BuildCircleMask(size, true);
    case SymbolShape::kRoundSquare: {
        CSymbolMask rounded = EmptyMask(size, size);
        std::fill(rounded.m_vecCells.begin(), rounded.m_vecCells.end(), uint8_t(kSymbolInk));
        // Clears just the four corner cells; for size 1 both loops name the same cell repeatedly.
        for (const int32_t i : { 0, size - 1 }) {
            for (const int32_t j : { 0, size - 1 }) {
                rounded.Set(i, j, kSymbolGround);
            }
        }
        return rounded;
    }
    // An unknown shape yields an empty mask, for which WriteSymbolImage returns an empty string.
    default:
        return {};
    }
}

// The direction is the offset within the range, so 17 gives the arrow with direction 2 and
// single-number shapes get 0. For an unlisted number both outputs keep their values.
bool FindListedSymbol(int32_t number, int32_t& shape, int32_t& direction)
{
    struct CRange
    {
        int32_t m_nFirst;
        int32_t m_nLast;
        int32_t m_nShape;
    };
    static constexpr CRange kRanges[] = {
        { 0, 3, SymbolShape::kTriangle },
        { 4, 7, SymbolShape::kShift },
        { 8, 11, SymbolShape::kDoubleShift },
        { 12, 12, SymbolShape::kSquare },
        { 13, 13, SymbolShape::kRhombus },
        { 14, 14, SymbolShape::kPlus },
        { 15, 18, SymbolShape::kArrow },
        { 19, 19, SymbolShape::kCircle },
        { 20, 20, SymbolShape::kFilledCircle },
        { 21, 21, SymbolShape::kRoundSquare },
    };
    for (const CRange& range : kRanges) {
        if (number >= range.m_nFirst && number <= range.m_nLast) {
            shape = range.m_nShape;
            direction = number - range.m_nFirst;
            return true;
        }
    }
    return false;
}

// Composes the symbol in its right-pointing form on a grid of ink, ground and cut-out cells, then
// colours and turns it in one pass. An empty string means a bad size, an unknown shape or sides
// that are too large.
std::string WriteSymbolImage(const CImageOutputContext& context, int32_t shape, int32_t frame,
    int32_t direction, int32_t size, COLORREF colour1, COLORREF colour2, COLORREF frameColour,
    int32_t horizontalMargin, int32_t verticalMargin)
{
    const CSymbolMask symbol = BuildSymbolMask(shape, size);
    if (symbol.m_vecCells.empty()) {
        return {};
    }
    if (Swapped(shape)) {
        std::swap(colour1, colour2);
    }
    // A frame above kRoundRectangle becomes kRectangle, and one below kNone becomes kNone.
    frame = frame > SymbolFrame::kRoundRectangle ? SymbolFrame::kRectangle
                                                 : std::max(frame, SymbolFrame::kNone);
    const bool framed = frame != SymbolFrame::kNone;
    const bool rectangle = frame == SymbolFrame::kRectangle || frame == SymbolFrame::kRoundRectangle;
    // Negative margins would place the symbol outside its grid.
    const int32_t marginX = framed ? std::clamp(horizontalMargin, 0, kMaxSymbolSize) : 0;
    const int32_t marginY = framed ? std::clamp(verticalMargin, 0, kMaxSymbolSize) : 0;
    // With size and margins capped at 4096 this is at most 12288, so the sum cannot overflow. The
    // sides are checked before the grid is allocated.
    const int32_t width = symbol.m_nWidth + 2 * marginX;
    const int32_t height = symbol.m_nHeight + 2 * marginY;
    if (!GeneratedSidesAllowed(width, height)) {
        return {};
    }
    CSymbolMask grid = EmptyMask(width, height);
    if (rectangle) {
        std::fill(grid.m_vecCells.begin(), grid.m_vecCells.end(), uint8_t(kSymbolCutOut));
    }
    for (int32_t i = 0; i < symbol.m_nHeight; ++i) {
        for (int32_t j = 0; j < symbol.m_nWidth; ++j) {
            grid.Set(i + marginY, j + marginX, symbol.At(i, j));
        }
    }
    if (rectangle) {
        // Copying the symbol also brought in its ground cells, which must become transparent here.
        // The border follows, since its cells are ground too and would otherwise be cut out with
        // them.
        for (uint8_t& cell : grid.m_vecCells) {
            cell = cell == kSymbolGround ? kSymbolCutOut : cell;
        }
        for (int32_t i = 0; i < height; ++i) {
            for (int32_t j = 0; j < width; ++j) {
                if (i == 0 || j == 0 || i == height - 1 || j == width - 1) {
                    grid.Set(i, j, kSymbolGround);
                }
            }
        }
    }
    // Runs last so that the corners are cut out of the border as well.
    if (frame == SymbolFrame::kRoundBox || frame == SymbolFrame::kRoundRectangle) {
        for (const int32_t i : { 0, height - 1 }) {
            for (const int32_t j : { 0, width - 1 }) {
                grid.Set(i, j, kSymbolCutOut);
            }
        }
    }

    // One colour per grid column, margins included. As colouring precedes turning, the gradient
    // follows the symbol from tail to tip in each direction.
    const std::vector<COLORREF> gradient = SymbolGradient(width, colour1, colour2);
    // The key must differ from every colour the picture shows: the gradient,
    // and the frame colour where frame cells are painted.
    const bool keyed = frame != SymbolFrame::kBox;
    std::vector<COLORREF> shown = gradient;
    if (framed) {
        shown.push_back(frameColour);
    }
    // A kBox picture has no cut-out cells and paints its ground in the frame colour, so it needs
    // no key.
    const COLORREF key = keyed ? FindFreeKeyColour(PixelsToRgbBytes(shown)) : 0;
    const auto cellColour = [&](int32_t row, int32_t column) {
        switch (grid.At(row, column)) {
        case kSymbolInk:
            return gradient[size_t(column)];
        case kSymbolCutOut:
            return key;
        default:
            return framed ? frameColour : key;
        }
    };

    // Up and down swap the sides: a 4 x 7 grid becomes a picture 7 wide and 4 high.
    const bool turned = direction == SymbolDirection::kUp || direction == SymbolDirection::kDown;
    CRgbPicture picture { turned ? height : width, turned ? width : height, {}, keyed, key };
    picture.m_vecRgb.resize(size_t(width) * size_t(height) * 3);
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t column = 0; column < width; ++column) {
            int32_t x = column;
            int32_t y = row;
            if (direction == SymbolDirection::kLeft) {
                x = width - 1 - column;
            } else if (direction == SymbolDirection::kUp) {
                // The grid row becomes x, and the last column, where the tip is, becomes the top
                // row. In a grid 4 wide and 7 high, the tip at row 3, column 3 goes to x = 3, y =
                // 0.
                x = row;
                y = width - 1 - column;
            } else if (direction == SymbolDirection::kDown) {
                x = row;
                y = column;
            }
            // The row length is the picture's own width, which differs from the grid's when the
            // symbol is turned.
            PutRgbPixel(picture.m_vecRgb.data() + (size_t(y) * size_t(picture.m_nWidth) + size_t(x)) * 3,
                cellColour(row, column));
        }
    }
    return WriteGeneratedGif(context, "sym", picture);
}

std::string WritePlaceholderImage(const CImageOutputContext& context, int32_t width, int32_t height)
{
    // Sides outside 1 to 1800 are moved to the nearest limit, not refused.
    width = std::clamp(width, 1, 1800);
    height = std::clamp(height, 1, 1800);
    CRgbPicture picture { width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 3, 0), false,
        0 };
    // The buffer starts black and only the inside is painted white, leaving a black border one
    // pixel wide. A side of 1 or 2 has no inside, so the picture stays black.
    for (int32_t y = 1; y < height - 1; ++y) {
        for (int32_t x = 1; x < width - 1; ++x) {
            PutRgbPixel(picture.m_vecRgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3, 0xFFFFFF);
        }
    }
    return WriteGeneratedGif(context, "tem", picture);
}
