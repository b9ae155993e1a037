// Frame side pictures, bullets and arrows.
#include "imaging/frame_edges.h"

#include "imaging/generated_image_files.h"
#include "imaging/gradient_strips.h"
#include "imaging/pixels.h"
#include "model/box/border_style.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>
#include <memory>

namespace {

// Only three of the four sides are named: any other index falls into the else paths and is handled
// as the bottom (3), which is horizontal with its inner band first.
constexpr int kLeft = 0;
constexpr int kTop = 1;
constexpr int kRight = 2;

// Each channel is clamped on its own, so nothing carries into its neighbour: a channel of 200
// moved by 100 stops at 255, and one of 10 moved by -20 stops at 0. The byte above blue is
// dropped.
COLORREF AddToChannels(COLORREF colour, int amount)
{
    COLORREF result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        result |= COLORREF(std::clamp(int((colour >> shift) & 0xFF) + amount, 0, 255)) << shift;
    }
    return result;
}

// Since 255 is odd, no channel value equals its own inverse (127 gives 128), so the result differs
// from the colour in every channel. The bullet and the arrow rely on this for their transparent
// key.
COLORREF InvertChannels(COLORREF colour)
{
    return RGB(
        uint8_t(255 - GetRValue(colour)), uint8_t(255 - GetGValue(colour)), uint8_t(255 - GetBValue(colour)));
}

// The sides must already be checked, because a negative one would turn into a huge size_t. The
// product is formed in size_t so that it does not overflow 32 bits.
std::vector<uint8_t> FilledRgb(int32_t width, int32_t height, COLORREF colour)
{
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        PutRgbPixel(rgb.data() + i, colour);
    }
    return rgb;
}

// There is no range check, so x and y must lie inside the picture. In a picture 5 pixels wide, (4,
// 4) is pixel 24 and starts at byte 72.
void SetPixel(CRgbPicture& picture, int32_t x, int32_t y, COLORREF colour)
{
    PutRgbPixel(picture.m_vecRgb.data() + (size_t(y) * size_t(picture.m_nWidth) + size_t(x)) * 3, colour);
}

// The pixels are copied, so the record stays usable after the picture is gone. The writers call
// this before writing, so a record can be filled although no file came of it.
void Record(CFrameSideImage& side, const CRgbPicture& picture)
{
    side.m_nWidth = picture.m_nWidth;
    side.m_nHeight = picture.m_nHeight;
    side.m_bKeyColour = picture.m_bKeyColour;
    side.m_clrKey = picture.m_clrKey;
    side.m_vecRgb = picture.m_vecRgb;
}

CRgbPicture Square(int32_t width, COLORREF colour)
{
    return CRgbPicture { width, width, FilledRgb(width, width, colour), false, 0 };
}

// The frames of an animation made from one base picture, each byte moved by
// its frame's amount.
std::string WriteBrightening(const CImageOutputContext& context, CFrameSideImage& side, int32_t width,
    COLORREF colour, std::span<const std::pair<int, uint16_t>> amountsAndDelays)
{
    // Tested before any pixels are allocated; on refusal the side record keeps what it held.
    if (!GeneratedSidesAllowed(width, width)) {
        return {};
    }
    const CRgbPicture base = Square(width, colour);
    // The side keeps the unbrightened base and not one of the frames, so whatever is made from the
    // record later has the plain colour.
    Record(side, base);
    std::vector<CGifFrame> frames;
    for (const auto& [amount, delay] : amountsAndDelays) {
        CGifFrame frame;
        frame.m_nDelay = delay;
        // Every frame starts again from the original colour, so the amounts do not add up from
        // frame to frame.
        frame.m_vecRgb = FilledRgb(width, width, AddToChannels(colour, amount));
        frames.push_back(std::move(frame));
    }
    return WriteGeneratedAnimation(context, "lgt", width, width, frames);
}

// Fills one band of the profile from start. Its inner edge (next to the
// main line) is at start + width - 1 when it lies before the main line.
void FillEdgeBand(std::vector<COLORREF>& profile, size_t start, const CEdgeBand& band, COLORREF mainColour,
    bool beforeMainLine)
{
    const int32_t b = band.m_nWidth;
    for (int32_t k = 0; k < b; ++k) {
        // k counts from the far edge; steps from the main line count the other way.
        const size_t at = beforeMainLine ? start + size_t(k) : start + size_t(b - 1 - k);
        // Zero for the pixel touching the main line, growing outwards: in a band of 3, k = 0, 1, 2
        // gives 2, 1, 0.
        const int32_t fromMain = b - 1 - k;
        switch (band.m_nStyle) {
        case FrameBand::kFlat:
            profile[at] = band.m_clrColour;
            break;
        case FrameBand::kDarken:
            // The band has its own colour next to the main line and loses 20 per pixel away from
            // it; a band of 3 is moved by -40, -20 and 0, counted from its far edge.
            profile[at] = AddToChannels(band.m_clrColour, -20 * fromMain);
            break;
        case FrameBand::kBrighten:
            profile[at] = AddToChannels(band.m_clrColour, 20 * fromMain);
            break;
        case FrameBand::kShader:
            // The two weights always add up to b. With b = 4 the far edge is all band colour (4
            // and 0), and the pixel at the main line is 1 part band to 3 parts main colour.
            profile[at] = MixColours(band.m_clrColour, b - k, mainColour, k, b);
            break;
        // An unknown style leaves its entries at the zero that the profile was created with, which
        // is black.
        default:
            break;
        }
    }
}

// Shared by the profile builder and the picture writers, so that both place the main line at the
// same pixels.
struct CProfileLayout
{
    // The main line covers the entries from here up to, but not including, this plus its width.
    size_t m_nMainStart;
    size_t m_nThickness;
};

CProfileLayout LayOutProfile(
    int32_t sideIndex, const CEdgeBand& main, const CEdgeBand& inner, const CEdgeBand& outer)
{
    const bool outerFirst = sideIndex == kLeft || sideIndex == kTop;
    const size_t thickness = size_t(main.m_nWidth) + size_t(inner.m_nWidth) + size_t(outer.m_nWidth);
    // With outer 2, main 4 and inner 3 the thickness is 9; the main line starts at 2 on the left
    // or top side and at 3 on the right or bottom side.
    return { size_t(outerFirst ? outer.m_nWidth : inner.m_nWidth), thickness };
}

bool BandsValid(const CEdgeBand& main, const CEdgeBand& inner, const CEdgeBand& outer)
{
    // The sum is taken in 64 bits, since three large 32-bit widths could overflow before the
    // comparison.
    return main.m_nWidth >= 0 && inner.m_nWidth >= 0 && outer.m_nWidth >= 0
        && int64_t(main.m_nWidth) + inner.m_nWidth + outer.m_nWidth <= 65535;
}

// The picture of a side along its length: thickness across it from the
// profile; the side's own course along it.
bool IsVerticalSide(int32_t sideIndex)
{
    return sideIndex == kLeft || sideIndex == kRight;
}

} // namespace

// A record without pixels gives 0 for its positions. The test is on the byte offset and not on x
// alone, so x has to be kept below m_nWidth.
COLORREF CFrameSideImage::PixelAt(int32_t x, int32_t y) const
{
    const size_t at = (size_t(y) * size_t(m_nWidth) + size_t(x)) * 3;
    return at + 2 < m_vecRgb.size() ? GetRgbPixel(m_vecRgb.data() + at) : 0;
}

// One unused red is enough to set the key apart from every pixel, whatever its green and blue, so
// two small tables usually settle it. If the pixels have reds 0 and 255 only, the result is (1,
// 20, 20). The full colour set takes 2 MB, so it lives on the heap and is built only when both
// tables are full.
COLORREF FindFreeKeyColour(std::span<const uint8_t> rgb)
{
    std::array<bool, 256> reds {};
    std::array<bool, 256> greens {};
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        reds[rgb[i]] = true;
        greens[rgb[i + 1]] = true;
    }
    for (int r = 0; r < 256; ++r) {
        if (!reds[size_t(r)]) {
            return RGB(uint8_t(r), 20, 20);
        }
    }
    for (int g = 0; g < 256; ++g) {
        if (!greens[size_t(g)]) {
            return RGB(20, uint8_t(g), 20);
        }
    }
    // Every red and every green occurs: look for any colour that does not.
    auto present = std::make_unique<std::bitset<1 << 24>>();
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        present->set(GetRgbPixel(rgb.data() + i));
    }
    const COLORREF start = RGB(10, 20, 30);
    for (COLORREF step = 0; step < (1u << 24); ++step) {
        // The mask wraps from the highest colour back to 0, so the loop tries each of the 2^24
        // colours once. Red is the lowest byte, so (11, 20, 30) follows (10, 20, 30).
        const COLORREF candidate = (start + step) & 0xFFFFFF;
        if (!present->test(candidate)) {
            return candidate;
        }
    }
    return start; // every colour occurs: no key can be transparent alone
}

std::string WriteSolidEdgeImage(
    const CImageOutputContext& context, CFrameSideImage& side, int32_t width, COLORREF colour)
{
    if (!GeneratedSidesAllowed(width, width)) {
        return {};
    }
    const CRgbPicture picture = Square(width, colour);
    Record(side, picture);
    return WriteGeneratedGif(context, "dot", picture);
}

std::string WriteDottedEdgeImage(const CImageOutputContext& context, CFrameSideImage& side, int32_t width,
    int32_t dotted, bool horizontal, COLORREF colour)
{
    // The doubling is done in 64 bits for the check; after it, 2 * width is known to fit in 32
    // bits.
    if (dotted != FrameLine::kDot || !GeneratedSidesAllowed(int64_t(width) * 2, width)) {
        return {};
    }
    const int32_t pictureWidth = horizontal ? 2 * width : width;
    const int32_t pictureHeight = horizontal ? width : 2 * width;
    // Ten more in every channel, wrapping: differs from the colour in each.
    const COLORREF key = RGB(
        uint8_t(GetRValue(colour) + 10), uint8_t(GetGValue(colour) + 10), uint8_t(GetBValue(colour) + 10));
    // The whole picture starts in the line's colour, and the loop then overwrites the second half
    // with the key.
    CRgbPicture picture { pictureWidth, pictureHeight, FilledRgb(pictureWidth, pictureHeight, colour), true,
        key };
    for (int32_t y = 0; y < pictureHeight; ++y) {
        for (int32_t x = 0; x < pictureWidth; ++x) {
            // With width 3 and a horizontal side, x from 0 to 2 stays coloured and x from 3 to 5
            // becomes the gap.
            if ((horizontal ? x : y) >= width) {
                SetPixel(picture, x, y, key);
            }
        }
    }
    Record(side, picture);
    return WriteGeneratedGif(context, "dott", picture);
}

std::string WritePulseEdgeImage(
    const CImageOutputContext& context, CFrameSideImage& side, int32_t width, COLORREF colour)
{
    std::array<std::pair<int, uint16_t>, 11> frames {};
    for (int f = 0; f <= 10; ++f) {
        // The amounts run 0, 30, 60, 90, 120, 150 and back down to 0. Frames 0 and 5, the plain
        // and the brightest, stay for 100 and the other nine for 25, so one round lasts 425
        // hundredths of a second.
        frames[size_t(f)] = { (5 - std::abs(5 - f)) * 30, uint16_t(f == 0 || f == 5 ? 100 : 25) };
    }
    return WriteBrightening(context, side, width, colour, frames);
}

std::string WriteBlinkEdgeImage(
    const CImageOutputContext& context, CFrameSideImage& side, int32_t width, COLORREF colour, int32_t delay)
{
    // A GIF frame stores its delay in 16 bits, so a larger value is held at 65535 and not wrapped
    // to a short one; negative values become 0.
    const uint16_t frameDelay = uint16_t(std::clamp(delay, 0, 65535));
    const std::array<std::pair<int, uint16_t>, 2> frames { { { 0, frameDelay }, { 150, frameDelay } } };
    return WriteBrightening(context, side, width, colour, frames);
}

std::vector<COLORREF> BuildShadingCourse(int32_t length, COLORREF colour, COLORREF shade)
{
    // The centre highlight table: the colour at both ends, the shade between.
    return BuildCentreHighlightGradient(length, colour, shade);
}

namespace {

// The shading strip: w across, L along, every line across one colour.
CRgbPicture BuildShadingImage(int32_t length, COLORREF shade, int32_t width, COLORREF colour, bool vertical)
{
    const std::vector<COLORREF> course = BuildShadingCourse(length, colour, shade);
    CRgbPicture picture { vertical ? width : length, vertical ? length : width, {}, false, 0 };
    picture.m_vecRgb.resize(size_t(picture.m_nWidth) * size_t(picture.m_nHeight) * 3);
    for (int32_t y = 0; y < picture.m_nHeight; ++y) {
        for (int32_t x = 0; x < picture.m_nWidth; ++x) {
            // The course is indexed by the position along the side, so it must have an entry for
            // each of the length pixels.
            SetPixel(picture, x, y, course[size_t(vertical ? y : x)]);
        }
    }
    return picture;
}

} // namespace

std::string WriteShadingEdgeImage(const CImageOutputContext& context, CFrameSideImage& side, int32_t width,
    int32_t length, COLORREF colour, COLORREF shade, bool vertical)
{
    // The limits treat both sides alike, so one test serves vertical and horizontal strips.
    if (!GeneratedSidesAllowed(width, length)) {
        return {};
    }
    const CRgbPicture picture = BuildShadingImage(length, shade, width, colour, vertical);
    Record(side, picture);
    return WriteGeneratedGif(context, "shd", picture);
}

std::vector<COLORREF> BuildBandedProfile(
    int32_t sideIndex, const CEdgeBand& main, const CEdgeBand& inner, const CEdgeBand& outer)
{
    // The empty profile reaches the picture writers as thickness 0, which GeneratedSidesAllowed
    // refuses, so they need no check of their own.
    if (!BandsValid(main, inner, outer)) {
        return {};
    }
    const CProfileLayout layout = LayOutProfile(sideIndex, main, inner, outer);
    std::vector<COLORREF> profile(layout.m_nThickness, 0);
    const bool outerFirst = sideIndex == kLeft || sideIndex == kTop;
    const CEdgeBand& first = outerFirst ? outer : inner;
    const CEdgeBand& last = outerFirst ? inner : outer;
    FillEdgeBand(profile, 0, first, main.m_clrColour, true);
    std::fill_n(profile.begin() + std::ptrdiff_t(layout.m_nMainStart), main.m_nWidth, main.m_clrColour);
    FillEdgeBand(profile, layout.m_nMainStart + size_t(main.m_nWidth), last, main.m_clrColour, false);
    return profile;
}

std::string WriteBandedEdgeImage(const CImageOutputContext& context, CFrameSideImage& side, int32_t sideIndex,
    const CEdgeBand& main, const CEdgeBand& inner, const CEdgeBand& outer)
{
    const std::vector<COLORREF> profile = BuildBandedProfile(sideIndex, main, inner, outer);
    const int32_t thickness = int32_t(profile.size());
    const bool vertical = IsVerticalSide(sideIndex);
    const bool dashed = main.m_nWidth > 0 && main.m_nStyle > FrameLine::kSolid;
    // A dashed period is one dash and one gap, each as long as the line is wide. Without dashes
    // every line across is the same, so a single pixel of length repeats without a seam.
    const int64_t length = dashed ? 2 * int64_t(main.m_nWidth) : 1;
    if (!GeneratedSidesAllowed(thickness, length)) {
        return {};
    }
    const int32_t width = int32_t(vertical ? thickness : length);
    const int32_t height = int32_t(vertical ? length : thickness);
    CRgbPicture picture { width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 3), false, 0 };
    if (dashed) {
        picture.m_bKeyColour = true;
        // Every pixel drawn below is either a profile colour or the key, so a colour missing from
        // the profile is missing from the rest of the picture too.
        picture.m_clrKey = FindFreeKeyColour(PixelsToRgbBytes(profile));
    }
    const CProfileLayout layout = LayOutProfile(sideIndex, main, inner, outer);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int32_t across = vertical ? x : y;
            const int32_t along = vertical ? y : x;
            const bool inMainLine = size_t(across) >= layout.m_nMainStart
                && size_t(across) < layout.m_nMainStart + size_t(main.m_nWidth);
            // Only the main line is broken; the bands beside it run through the gap. With a main
            // width of 4, positions 0 to 3 along the side are the dash and 4 to 7 the gap.
            const bool gap = dashed && along >= main.m_nWidth && inMainLine;
            SetPixel(picture, x, y, gap ? picture.m_clrKey : profile[size_t(across)]);
        }
    }
    Record(side, picture);
    return WriteGeneratedGif(context, "li", picture);
}

std::string WriteShadedBandedEdgeImage(const CImageOutputContext& context, CFrameSideImage& side,
    int32_t sideIndex, int32_t width, int32_t length, COLORREF colour, COLORREF shade, const CEdgeBand& inner,
    const CEdgeBand& outer)
{
    // This entry mainly reserves the line's width in the profile. Its own pixels are replaced by
    // the course below, and the profile builder does not read its style.
    const CEdgeBand main { width, 5, 0 };
    const std::vector<COLORREF> profile = BuildBandedProfile(sideIndex, main, inner, outer);
    const int32_t thickness = int32_t(profile.size());
    const bool vertical = IsVerticalSide(sideIndex);
    const int32_t pictureWidth = vertical ? thickness : length;
    const int32_t pictureHeight = vertical ? length : thickness;
    if (!GeneratedSidesAllowed(pictureWidth, pictureHeight)) {
        return {};
    }
    const std::vector<COLORREF> course = BuildShadingCourse(length, colour, shade);
    const CProfileLayout layout = LayOutProfile(sideIndex, main, inner, outer);
    CRgbPicture picture { pictureWidth, pictureHeight,
        std::vector<uint8_t>(size_t(pictureWidth) * size_t(pictureHeight) * 3), false, 0 };
    for (int32_t y = 0; y < pictureHeight; ++y) {
        for (int32_t x = 0; x < pictureWidth; ++x) {
            const int32_t across = vertical ? x : y;
            const int32_t along = vertical ? y : x;
            const bool inMainLine = size_t(across) >= layout.m_nMainStart
                && size_t(across) < layout.m_nMainStart + size_t(width);
            // The main line changes along the side and the bands change across it, so the two
            // tables are indexed by different coordinates.
            SetPixel(picture, x, y, inMainLine ? course[size_t(along)] : profile[size_t(across)]);
        }
    }
    Record(side, picture);
    return WriteGeneratedGif(context, "sli", picture);
}

std::string WriteListBulletImage(const CImageOutputContext& context, int32_t mode, COLORREF colour)
{
    if (mode == ListBullet::kSquare) {
        return WriteGeneratedGif(context, "li", Square(3, colour));
    }
    if (mode != ListBullet::kRound) {
        return {};
    }
    // The round bullet is a full square whose four corner pixels are then made transparent,
    // leaving 21 of 25 visible.
    CRgbPicture picture = Square(5, colour);
    picture.m_bKeyColour = true;
    picture.m_clrKey = InvertChannels(colour);
    for (const auto& [x, y] :
        { std::pair { 0, 0 }, std::pair { 4, 0 }, std::pair { 0, 4 }, std::pair { 4, 4 } }) {
        SetPixel(picture, x, y, picture.m_clrKey);
    }
    return WriteGeneratedGif(context, "li", picture);
}

std::string WriteMoreArrowImage(const CImageOutputContext& context, COLORREF colour)
{
    const COLORREF key = InvertChannels(colour);
    // The ground is all key colour first, and the triangle is drawn over it in columns of 5, 3 and
    // 1 pixels, centred on row 2.
    CRgbPicture picture { 3, 5, FilledRgb(3, 5, key), true, key };
    for (int32_t y = 0; y < 5; ++y) {
        SetPixel(picture, 0, y, colour);
    }
    for (int32_t y = 1; y <= 3; ++y) {
        SetPixel(picture, 1, y, colour);
    }
    SetPixel(picture, 2, 2, colour);
    return WriteGeneratedGif(context, "mo", picture);
}
