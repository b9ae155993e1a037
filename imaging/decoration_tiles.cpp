// The decoration tile builders and writers.
#include "imaging/decoration_tiles.h"

#include "imaging/shared_random.h"
#include "model/box/layout_box.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace {

// Masks: '.' takes the base colour, 'X' the second colour, 'o' their mean.
const char* const kFretMask[] = {
    "ooooooooooooooooooooooo...",
    "oXXXXXXXXXXXXXXXXXXXXXo...",
    "oXoooooooooXoooooooooXo...",
    "oXo.......oXo.......oXo...",
    "oXo.......oXo.......oXo...",
    "oXo..ooooooXoooooo..oXo...",
    "oXo..oXXXXXXXXXXXo..oXo...",
    "oXo..oXoooooooooXo..oXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXooooXo.......oXooooXo...",
    "oXXXXXXo.......oXXXXXXo...",
    "oXooooXo.......oXooooXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXo..oXo.......oXo..oXo...",
    "oXo..oXoooooooooXo..oXo...",
    "oXo..oXXXXXXXXXXXo..oXo...",
    "oXo..ooooooXoooooo..oXo...",
    "oXo.......oXo.......oXo...",
    "oXo.......oXo.......oXo...",
    "oXoooooooooXoooooooooXo...",
    "oXXXXXXXXXXXXXXXXXXXXXo...",
    "ooooooooooooooooooooooo...",
    "..........................",
    "..........................",
    "..........................",
};

// 38 by 38, the tile size that FindDecorationKind gives this mask; a different size there would
// cut the figure or repeat part of it.
const char* const kLatticeMask[] = {
    "........oXo......oXXo......oXo........",
    ".......oXo......oXooXo......oXo.......",
    "......oXo......oXo..oXo......oXo......",
    ".....oXo......oXo....oXo......oXo.....",
    "....oXo......oXo......oXo......oXo....",
    "...oXXo.....oXo........oXo.....oXXo...",
    "..oXooXo...oXo..........oXo...oXooXo..",
    ".oXo..oXo.oXo............oXo.oXo..oXo.",
    "oXo....oXoXo......oo......oXoXo....oXo",
    "Xo......oXo......oXXo......oXo......oX",
    "o......oXoXo....oXooXo....oXoXo......o",
    "......oXo.oXo..oXo..oXo..oXo.oXo......",
    ".....oXo...oXooXo....oXooXo...oXo.....",
    "....oXo.....oXXo......oXXo.....oXo....",
    "...oXo......oXo........oXo......oXo...",
    "..oXo......oXo..........oXo......oXo..",
    ".oXo......oXo............oXo......oXo.",
    "oXo......oXo..............oXo......oXo",
    "Xo......oXo................oXo......oX",
    "Xo......oXo................oXo......oX",
    "oXo......oXo..............oXo......oXo",
    ".oXo......oXo............oXo......oXo.",
    "..oXo......oXo..........oXo......oXo..",
    "...oXo......oXo........oXo......oXo...",
    "....oXo.....oXXo......oXXo.....oXo....",
    ".....oXo...oXooXo....oXooXo...oXo.....",
    "......oXo.oXo..oXo..oXo..oXo.oXo......",
    "o......oXoXo....oXooXo....oXoXo......o",
    "Xo......oXo......oXXo......oXo......oX",
    "oXo....oXoXo......oo......oXoXo....oXo",
    ".oXo..oXo.oXo............oXo.oXo..oXo.",
    "..oXooXo...oXo..........oXo...oXooXo..",
    "...oXXo.....oXo........oXo.....oXXo...",
    "....oXo......oXo......oXo......oXo....",
    ".....oXo......oXo....oXo......oXo.....",
    "......oXo......oXo..oXo......oXo......",
    ".......oXo......oXooXo......oXo.......",
    "........oXo......oXXo......oXo........",
};

// A mask of rows of equal length, addressed (x mod width, y mod height).
struct CMask
{
    const char* const* m_ppRows;
    int m_nWidth;
    int m_nHeight;
};

// The height follows from the array length, the width from the first row alone, so each row must
// be as long as the first or BuildFromMask reads past a shorter one.
template <size_t N> CMask MaskOf(const char* const (&rows)[N])
{
    return CMask { rows, int(std::strlen(rows[0])), int(N) };
}

// Two crossing stripes 8 wide: the base shows where neither runs, the mean where one does and the
// second colour where both meet.
const char* const kQuadrantMask[] = {
    "........oooooooo",
    "........oooooooo",
    "........oooooooo",
    "........oooooooo",
    "........oooooooo",
    "........oooooooo",
    "........oooooooo",
    "........oooooooo",
    "ooooooooXXXXXXXX",
    "ooooooooXXXXXXXX",
    "ooooooooXXXXXXXX",
    "ooooooooXXXXXXXX",
    "ooooooooXXXXXXXX",
    "ooooooooXXXXXXXX",
    "ooooooooXXXXXXXX",
    "ooooooooXXXXXXXX",
};

// The dot moves one column left per row and wraps round, so repeated tiles join into diagonal
// lines.
const char* const kDiagonalDotMask[] = {
    "X...",
    "...X",
    "..X.",
    ".X..",
};

// Two 4 by 4 dots placed cornerwise; the mean in a dot's corners makes them look round.
const char* const kDotGridMask[] = {
    "oXXo....",
    "XXXX....",
    "XXXX....",
    "oXXo....",
    "....oXXo",
    "....XXXX",
    "....XXXX",
    "....oXXo",
};

const char* const kSparseDotMask[] = {
    "oXXo....",
    "XXXX....",
    "XXXX....",
    "oXXo....",
    "........",
    "........",
    "........",
    "........",
};

bool SidesValid(int width, int height)
{
    // The builders test this before the sides are converted to size_t, where a negative one would
    // become huge.
    return width >= 1 && height >= 1;
}

std::vector<COLORREF> BuildFromMask(const CMask& mask, int width, int height, COLORREF cb, COLORREF cd)
{
    if (!SidesValid(width, height)) {
        return {};
    }
    const COLORREF mean = MixColoursHalf(cb, cd);
    std::vector<COLORREF> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        // Both indices wrap, so larger sides repeat the mask and smaller ones keep its top left
        // part.
        const char* row = mask.m_ppRows[y % mask.m_nHeight];
        for (int x = 0; x < width; ++x) {
            const char cell = row[x % mask.m_nWidth];
            pixels[size_t(y) * size_t(width) + size_t(x)] = cell == 'X' ? cd : cell == 'o' ? mean : cb;
        }
    }
    return pixels;
}

// Every byte, red, green and blue in memory order, moves by 10 - (r mod 21)
// with r the next draw of the shared sequence.
void AddNoise(std::vector<COLORREF>& pixels)
{
    for (COLORREF& pixel : pixels) {
        COLORREF noisy = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            // A draw of 3 adds 7 and turns 250 into 257, clamped to 255; without the clamp the
            // surplus would spill into the next channel.
            const int value = int((pixel >> shift) & 0xFF) + 10 - DrawSharedRandom() % 21;
            noisy |= COLORREF(std::clamp(value, 0, 255)) << shift;
        }
        pixel = noisy;
    }
}

// The colour with every channel lowered by amount, not below 0.
COLORREF Darken(COLORREF colour, int amount)
{
    COLORREF result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        result |= COLORREF(std::max(int((colour >> shift) & 0xFF) - amount, 0)) << shift;
    }
    return result;
}

std::vector<COLORREF> RepeatRow(const std::vector<COLORREF>& table, int width, int height)
{
    if (!SidesValid(width, height)) {
        return {};
    }
    std::vector<COLORREF> pixels(size_t(width) * size_t(height));
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Column first, then its place in the table: with 280 entries, column 290 of each row
        // repeats entry 10. The table must not be empty.
        pixels[i] = table[(i % size_t(width)) % table.size()];
    }
    return pixels;
}

std::string WriteTile(
    const CImageOutputContext& context, int kind, int width, int height, COLORREF cb, COLORREF cd)
{
    // The result is dereferenced untested, so kind must be a valid one: WriteBoxTile checks it
    // beforehand and WriteNoiseTextureImage passes a fixed 8.
    const CDecorationKind& shape = *FindDecorationKind(kind);
    // At most one full tile: for kind 5, 26 by 34, a box of 20 by 100 gives 20 by 34, the tile cut
    // off at the right.
    const int w = std::min(width, shape.m_nTileWidth);
    const int h = std::min(height, shape.m_nTileHeight);
    return WriteGeneratedImage(
        context, shape.m_pPrefix, shape.m_format, w, h, [&] { return shape.m_pBuild(w, h, cb, cd); });
}

std::string WriteBoxTile(const CImageOutputContext& context, int kind)
{
    const CLayoutBox* box = context.m_pBox;
    if (box == nullptr || FindDecorationKind(kind) == nullptr) {
        return {};
    }
    // The band strips are one pixel across: only their length comes from the box.
    const int width = kind == 10 ? 1 : box->m_nWidth;
    // Kind 9 is a strip of 280 by 1 and kind 10 one of 1 by 60, so the fixed side already equals
    // the tile's and the box decides only how much of the long side is kept.
    const int height = kind == 9 ? 1 : box->m_nHeight;
    const CBackgroundStyle& background = box->m_background;
    return WriteTile(
        context, kind, width, height, background.m_clrDecorationBack, background.m_clrDecoration1);
}

} // namespace

COLORREF MixColoursHalf(COLORREF a, COLORREF b)
{
    COLORREF result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        // Each channel is summed apart, so a carry cannot reach its neighbour; halving rounds
        // down, 255 and 0 giving 127.
        result |= (((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2 << shift;
    }
    return result;
}

std::vector<COLORREF> BuildCheckerPattern(int width, int height, COLORREF cb, COLORREF cd)
{
    if (!SidesValid(width, height)) {
        return {};
    }
    std::vector<COLORREF> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The lowest bit of the xor tells whether the block numbers differ in parity: x 9, y 3
            // gives 1 ^ 0, the second colour; x 9, y 12 gives 1 ^ 1, the base.
            pixels[size_t(y) * size_t(width) + size_t(x)] = ((x / 8) ^ (y / 8)) & 1 ? cd : cb;
        }
    }
    return pixels;
}

std::vector<COLORREF> BuildQuadrantPattern(int width, int height, COLORREF cb, COLORREF cd)
{
    return BuildFromMask(MaskOf(kQuadrantMask), width, height, cb, cd);
}

std::vector<COLORREF> BuildDiagonalDotPattern(int width, int height, COLORREF cb, COLORREF cd)
{
    return BuildFromMask(MaskOf(kDiagonalDotMask), width, height, cb, cd);
}

std::vector<COLORREF> BuildDotGridPattern(int width, int height, COLORREF cb, COLORREF cd)
{
    return BuildFromMask(MaskOf(kDotGridMask), width, height, cb, cd);
}

std::vector<COLORREF> BuildSparseDotPattern(int width, int height, COLORREF cb, COLORREF cd)
{
    return BuildFromMask(MaskOf(kSparseDotMask), width, height, cb, cd);
}

std::vector<COLORREF> BuildFretPattern(int width, int height, COLORREF cb, COLORREF cd)
{
    // The sequence is not seeded here, so the noise depends on the draws made before and two calls
    // can differ. Invalid sides give no pixels and use no draws.
    std::vector<COLORREF> pixels = BuildFromMask(MaskOf(kFretMask), width, height, cb, cd);
    AddNoise(pixels);
    return pixels;
}

std::vector<COLORREF> BuildLatticePattern(int width, int height, COLORREF cb, COLORREF cd)
{
    std::vector<COLORREF> pixels = BuildFromMask(MaskOf(kLatticeMask), width, height, cb, cd);
    AddNoise(pixels);
    return pixels;
}

// Gives each row at most one streak in a darker shade of the base. The unnamed second colour is
// there so that the signature fits m_pBuild in the table of kinds.
std::vector<COLORREF> BuildStreakTexture(int width, int height, COLORREF cb, COLORREF)
{
    if (!SidesValid(width, height)) {
        return {};
    }
    std::array<COLORREF, 10> shades {};
    for (int k = 0; k < 10; ++k) {
        shades[size_t(k)] = Darken(cb, k + 1);
    }
    // The fixed seed makes the tile the same for the same size and base colour. It restarts the
    // sequence that other builders share, so their later draws change too.
    SeedSharedRandom(7);
    const int hw = width / 2;
    std::vector<COLORREF> pixels(size_t(width) * size_t(height), cb);
    for (int y = 0; y < height; ++y) {
        // All three are drawn even for rows left plain, so each row uses the same number of draws
        // and the rows after it do not shift.
        const int r1 = DrawSharedRandom();
        const int r2 = DrawSharedRandom();
        const int r3 = DrawSharedRandom();
        // f runs from 0 to 10: 0 leaves the row plain, and 1 to 10 pick the shade darkened by f,
        // as shades starts at 1.
        const int f = r1 % 11;
        if (f == 0 || hw == 0) {
            continue; // a tile one pixel wide has no half to place a streak in
        }
        const bool odd = y % 2 == 1;
        // With width 40, hw is 20. An odd row with r2 % 20 = 5 and r3 % 20 = 7 is dark from 5 to
        // 27. An even row is dark from 0 to 7 and from 25 to 39, so the streak runs across the
        // seam when the tile repeats.
        const int s = odd ? r2 % hw : hw + r2 % hw;
        const int e = odd ? hw + r3 % hw : r3 % hw;
        COLORREF* row = pixels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const bool inStreak = odd ? (x >= s && x <= e) : (x <= e || x >= s);
            if (inStreak) {
                row[x] = shades[size_t(f - 1)];
            }
        }
    }
    return pixels;
}

std::vector<COLORREF> BuildNoiseTexture(int width, int height, COLORREF cb, COLORREF)
{
    if (!SidesValid(width, height)) {
        return {};
    }
    std::array<COLORREF, 10> shades {};
    for (int k = 0; k < 10; ++k) {
        shades[size_t(k)] = Darken(cb, 2 * k);
    }
    SeedSharedRandom(5);
    std::vector<COLORREF> pixels(size_t(width) * size_t(height));
    // Pixels are drawn column by column; swapping the loops would hand the same draws to other
    // pixels and change the texture.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            pixels[size_t(y) * size_t(width) + size_t(x)] = shades[size_t(DrawSharedRandom() % 10)];
        }
    }
    return pixels;
}

std::vector<COLORREF> BuildSoftVerticalBands(int width, int height, COLORREF cb, COLORREF cd)
{
    const COLORREF a = cb;
    const COLORREF b = cd;
    std::vector<COLORREF> table(280);
    // One period of 280 columns: 80 base, 40 second, 40 base and 40 second, with blends 20 wide
    // between them. In each blend the two weights add up to 20, for instance 10 and 10 at column
    // 90. The last blend leads back to the base, so the repeat shows no edge.
    for (int e = 0; e < 280; ++e) {
        COLORREF colour = a;
        if (e < 80) {
            colour = a;
        } else if (e < 100) {
            colour = MixColours(a, 100 - e, b, e - 80, 20);
        } else if (e < 140) {
            colour = b;
        } else if (e < 160) {
            colour = MixColours(a, e - 140, b, 160 - e, 20);
        } else if (e < 200) {
            colour = a;
        } else if (e < 220) {
            colour = MixColours(a, 220 - e, b, e - 200, 20);
        } else if (e < 260) {
            colour = b;
        } else {
            colour = MixColours(b, 280 - e, a, e - 260, 20);
        }
        table[size_t(e)] = colour;
    }
    return RepeatRow(table, width, height);
}

std::vector<COLORREF> BuildSoftHorizontalBands(int width, int height, COLORREF cb, COLORREF cd)
{
    if (!SidesValid(width, height)) {
        return {};
    }
    const COLORREF a = cb;
    const COLORREF b = cd;
    std::vector<COLORREF> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        // A period of 60 rows: 20 base, 10 blend, 20 second, 10 blend back. Row 85 has e 25 and
        // weights of 5 and 5.
        const int e = y % 60;
        const COLORREF colour = e < 20 ? a
            : e < 30                   ? MixColours(a, 30 - e, b, e - 20, 10)
            : e < 50                   ? b
                                       : MixColours(a, e - 50, b, 60 - e, 10);
        std::fill_n(pixels.begin() + std::ptrdiff_t(y) * width, width, colour);
    }
    return pixels;
}

const CDecorationKind* FindDecorationKind(int kind)
{
    // The position in this array is the kind number that m_nDecoration and the writers below use,
    // so an entry moved or inserted changes what later numbers mean. The sides are those of one
    // full tile.
    static const CDecorationKind kKinds[] = {
        { "t2l", CImageFormat::Gif, 16, 16, BuildCheckerPattern },
        { "t3l", CImageFormat::Gif, 16, 16, BuildQuadrantPattern },
        { "slt", CImageFormat::Gif, 4, 4, BuildDiagonalDotPattern },
        { "cle", CImageFormat::Gif, 8, 8, BuildDotGridPattern },
        { "cle", CImageFormat::Gif, 8, 8, BuildSparseDotPattern },
        { "t5l", CImageFormat::Jpeg, 26, 34, BuildFretPattern },
        { "snt", CImageFormat::Jpeg, 38, 38, BuildLatticePattern },
        { "lrw", CImageFormat::Gif, 40, 20, BuildStreakTexture },
        { "lrw", CImageFormat::Gif, 40, 40, BuildNoiseTexture },
        { "lgt", CImageFormat::Gif, 280, 1, BuildSoftVerticalBands },
        { "hlt", CImageFormat::Gif, 1, 60, BuildSoftHorizontalBands },
    };
    // Points into the static array, so it stays valid and must not be freed; numbers outside give
    // null.
    return kind >= 0 && kind < int(std::size(kKinds)) ? &kKinds[kind] : nullptr;
}

std::string WriteBoxCheckerPattern(const CImageOutputContext& context)
{
    return WriteBoxTile(context, 0);
}
std::string WriteBoxDotGridPattern(const CImageOutputContext& context)
{
    return WriteBoxTile(context, 3);
}
std::string WriteBoxSparseDotPattern(const CImageOutputContext& context)
{
    return WriteBoxTile(context, 4);
}
std::string WriteBoxFretPattern(const CImageOutputContext& context)
{
    return WriteBoxTile(context, 5);
}
std::string WriteBoxStreakTexture(const CImageOutputContext& context)
{
    return WriteBoxTile(context, 7);
}
std::string WriteBoxNoiseTexture(const CImageOutputContext& context)
{
    return WriteBoxTile(context, 8);
}
std::string WriteBoxSoftVerticalBands(const CImageOutputContext& context)
{
    return WriteBoxTile(context, 9);
}
std::string WriteBoxSoftHorizontalBands(const CImageOutputContext& context)
{
    return WriteBoxTile(context, 10);
}

std::string WriteBoxDecorationKind(const CImageOutputContext& context, int kind)
{
    return WriteBoxTile(context, kind);
}

std::string WriteNoiseTextureImage(const CImageOutputContext& context, int width, int height, COLORREF colour)
{
    // Size and colour come from the caller, not from the context's box. BuildNoiseTexture ignores
    // its second colour, so passing the same one twice has no effect on the picture.
    return WriteTile(context, 8, width, height, colour, colour);
}
