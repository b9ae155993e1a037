// The gradient and title-line strip builders.
#include "imaging/gradient_strips.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

using CTable = std::array<COLORREF, 256>;

// The strip of n pixels that samples a 256-entry table from its first to its
// last entry: pixel k takes entry 255 * k / max(n - 1, 1).
CColourStrip SampleTable(const CTable& table, int n)
{
    CColourStrip strip(size_t(std::max(n, 0)));
    // A strip of one pixel would divide by 0 otherwise; it takes entry 0. With n = 3 the entries
    // are 0, 127 and 255.
    const int64_t d = std::max(n - 1, 1);
    for (int k = 0; k < n; ++k) {
        strip[size_t(k)] = table[size_t(255 * int64_t(k) / d)];
    }
    return strip;
}

// The same mapping as in SampleTable, for builders whose table covers only part of the 256
// positions.
int SampleIndex(int k, int n)
{
    return int(255 * int64_t(k) / std::max(n - 1, 1));
}

// c2 fading into c1 over 86 entries: the top third of a top or bottom fade.
std::array<COLORREF, 86> FadeTable(COLORREF c1, COLORREF c2)
{
    std::array<COLORREF, 86> table {};
    for (int i = 0; i < 86; ++i) {
        // Entry 0 is pure c2, while entry 85 still holds 1/86 of it; pure c1 starts only after the
        // table.
        table[size_t(i)] = MixColours(c2, 86 - i, c1, i, 86);
    }
    return table;
}

// The peak of c2 lies at entry 64, a quarter of the way along. With channels c1 = 0 and c2 = 192,
// entries 63, 64 and 65 are 189, 192 and 191, and the last entry is 1, not quite c1.
CTable UpperHighlightTable(COLORREF c1, COLORREF c2)
{
    CTable table {};
    for (int i = 0; i < 64; ++i) {
        const int m = 64 - i;
        table[size_t(i)] = MixColours(c1, m, c2, 64 - m, 64);
    }
    for (int j = 0; j < 192; ++j) {
        table[size_t(64 + j)] = MixColours(c1, j, c2, 192 - j, 192);
    }
    return table;
}

} // namespace

// The divisor must not be 0. The builders here pass weights that add up to it, so each channel
// stays between those of a and b; the clamp matters only for other weights. The top byte of the
// result is 0.
COLORREF MixColours(COLORREF a, int64_t wa, COLORREF b, int64_t wb, int64_t divisor)
{
    const auto channel = [&](int shift) {
        const int64_t value
            = (int64_t((a >> shift) & 0xFF) * wa + int64_t((b >> shift) & 0xFF) * wb) / divisor;
        return COLORREF(std::clamp<int64_t>(value, 0, 255)) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

CColourStrip BuildLinearGradient(int n, COLORREF c1, COLORREF c2)
{
    // Up to 256 pixels each one is mixed directly, which is exact at both ends: n = 5 from 0 to
    // 100 gives 0, 25, 50, 75, 100. Longer strips go through the table to stay within 256 colours.
    if (n > 256) {
        CTable table {};
        for (int i = 0; i < 256; ++i) {
            table[size_t(i)] = MixColours(c1, 255 - i, c2, i, 255);
        }
        return SampleTable(table, n);
    }
    CColourStrip strip(size_t(std::max(n, 0)));
    const int d = std::max(n - 1, 1);
    for (int k = 0; k < n; ++k) {
        strip[size_t(k)] = MixColours(c1, d - k, c2, k, d);
    }
    return strip;
}

CColourStrip BuildCentreHighlightGradient(int n, COLORREF c1, COLORREF c2)
{
    CTable table {};
    for (int i = 0; i < 256; ++i) {
        // The distance from the middle is the weight of c1: entry 0 is pure c1, entry 128 pure c2,
        // and entry 255 keeps 1/128 of c2.
        const int m = std::abs(i - 128);
        table[size_t(i)] = MixColours(c1, m, c2, 128 - m, 128);
    }
    return SampleTable(table, n);
}

CColourStrip BuildTopFadeGradient(int n, COLORREF c1, COLORREF c2)
{
    const auto fade = FadeTable(c1, c2);
    // Prefilled with c1, so only the pixels inside the fade need setting. With n = 4 the samples
    // are 0, 85, 170 and 255, and the first two pixels come from the fade.
    CColourStrip strip(size_t(std::max(n, 0)), c1);
    for (int k = 0; k < n; ++k) {
        const int s = SampleIndex(k, n);
        if (s <= 85) {
            strip[size_t(k)] = fade[size_t(s)];
        }
    }
    return strip;
}

CColourStrip BuildBottomFadeGradient(int n, COLORREF c1, COLORREF c2)
{
    CColourStrip strip = BuildTopFadeGradient(n, c1, c2);
    // Mirroring the finished strip puts pure c2 on the last pixel and makes both fades match pixel
    // for pixel at any length.
    std::reverse(strip.begin(), strip.end());
    return strip;
}

CColourStrip BuildUpperHighlightGradient(int n, COLORREF c1, COLORREF c2)
{
    return SampleTable(UpperHighlightTable(c1, c2), n);
}

CColourStrip BuildLowerHighlightGradient(int n, COLORREF c1, COLORREF c2)
{
    CTable table = UpperHighlightTable(c1, c2);
    // The peak of c2 moves from entry 64 to entry 191.
    std::reverse(table.begin(), table.end());
    return SampleTable(table, n);
}

CColourStrip BuildTwoToneStrip(int n, COLORREF c1, COLORREF c2)
{
    CColourStrip strip(size_t(std::max(n, 0)), c2);
    // An odd middle pixel goes to c2: n = 5 gives two pixels of c1 and three of c2.
    std::fill_n(strip.begin(), std::max(n, 0) / 2, c1);
    return strip;
}

CColourStrip BuildStepGradient(int n, COLORREF c1, COLORREF c2)
{
    CTable table {};
    // Each half runs only midway to the other colour, which leaves a hard step between them. With
    // channels c1 = 0 and c2 = 255, entry 127 is 127, entry 128 jumps to 255, and entry 255 has
    // come down to 128.
    for (int i = 0; i < 128; ++i) {
        table[size_t(i)] = MixColours(c1, 255 - i, c2, i, 255);
        table[size_t(128 + i)] = MixColours(c2, 255 - i, c1, i, 255);
    }
    return SampleTable(table, n);
}

CColourStrip BuildThreeColourGradient(int n, COLORREF c1, COLORREF c2, COLORREF c3)
{
    CTable table {};
    for (int i = 0; i < 128; ++i) {
        // The doubled weight covers a whole fade in 128 entries. Entry 128 is pure c2, so the
        // halves join smoothly; entry 255 stops 1/255 short of c3.
        table[size_t(i)] = MixColours(c1, 255 - 2 * i, c2, 2 * i, 255);
        table[size_t(128 + i)] = MixColours(c2, 255 - 2 * i, c3, 2 * i, 255);
    }
    return SampleTable(table, n);
}

CColourStrip BuildSplitThreeColourGradient(int n, COLORREF c1, COLORREF c2, COLORREF c3)
{
    CTable table {};
    for (int i = 0; i < 128; ++i) {
        // The first half ends 1/128 short of c2 and the second starts at pure c3, so the colour
        // breaks in the middle and then returns towards c1.
        table[size_t(i)] = MixColours(c1, 128 - i, c2, i, 128);
        table[size_t(128 + i)] = MixColours(c3, 128 - i, c1, i, 128);
    }
    return SampleTable(table, n);
}

CColourStrip BuildEdgeFadeStrip(int n, COLORREF c1, COLORREF c2)
{
    std::array<COLORREF, 128> half {};
    for (int i = 0; i < 128; ++i) {
        half[size_t(i)] = i < 32 ? MixColours(c2, 32 - i, c1, i, 32) : c1;
    }
    CColourStrip strip(size_t(std::max(n, 0)), c1);
    // Each pixel is set together with its mirror image. For k below n / 2 the sample stays at 127
    // or less, inside the half table; an odd middle pixel keeps the c1 of the prefill. With n = 9,
    // pixel 0 is c2 and pixel 1 (sample 31) holds just 1/32 of it.
    for (int k = 0; k < n / 2; ++k) {
        const COLORREF colour = half[size_t(SampleIndex(k, n))];
        strip[size_t(k)] = colour;
        strip[size_t(n - 1 - k)] = colour;
    }
    return strip;
}

CColourStrip BuildLeadingBandStrip(int n, int bandLength, COLORREF base, COLORREF band)
{
    CColourStrip strip(size_t(std::max(n, 0)), base);
    // A negative band length paints nothing and one beyond the strip paints all of it; the inner
    // max keeps the clamp's bounds in order for negative n.
    std::fill_n(strip.begin(), std::clamp(bandLength, 0, std::max(n, 0)), band);
    return strip;
}

CColourStrip BuildTrailingBandStrip(int n, int bandLength, COLORREF base, COLORREF band)
{
    CColourStrip strip(size_t(std::max(n, 0)), base);
    // Filling through the reverse iterator starts at the last pixel.
    std::fill_n(strip.rbegin(), std::clamp(bandLength, 0, std::max(n, 0)), band);
    return strip;
}

// The position in the table is the style number, so rows must keep their order. Prefixes repeat
// (styles 2, 4 and 5 share one), so a prefix alone does not tell the style. The table is static,
// so the pointer stays valid.
const CGradientStyle* FindGradientStyle(int style)
{
    // clang-format off
    static const CGradientStyle kStyles[] = {
        { "lrs", true,  [](int n, COLORREF a, COLORREF b, COLORREF) { return BuildLinearGradient(n, a, b); } },
        { "uds", false, [](int n, COLORREF a, COLORREF b, COLORREF) { return BuildLinearGradient(n, a, b); } },
        { "umd", false, [](int n, COLORREF a, COLORREF b, COLORREF) { return BuildCentreHighlightGradient(n, a, b); } },
        { "upp", false, [](int n, COLORREF a, COLORREF b, COLORREF) { return BuildTopFadeGradient(n, a, b); } },
        { "umd", false, [](int n, COLORREF a, COLORREF b, COLORREF) { return BuildUpperHighlightGradient(n, a, b); } },
        { "umd", false, [](int n, COLORREF a, COLORREF b, COLORREF) { return BuildLowerHighlightGradient(n, a, b); } },
        { "udp", false, [](int n, COLORREF a, COLORREF b, COLORREF) { return BuildBottomFadeGradient(n, a, b); } },
        { "utp", false, [](int n, COLORREF a, COLORREF b, COLORREF) { return BuildTwoToneStrip(n, a, b); } },
        { "stp", false, [](int n, COLORREF a, COLORREF b, COLORREF) { return BuildStepGradient(n, a, b); } },
        { "sud", false, BuildThreeColourGradient },
        { "udt", false, BuildSplitThreeColourGradient },
        { "lrs", true,  [](int n, COLORREF a, COLORREF b, COLORREF) { return BuildEdgeFadeStrip(n, a, b); } },
    };
    // clang-format on
    return style >= 0 && style < int(std::size(kStyles)) ? &kStyles[style] : nullptr;
}
