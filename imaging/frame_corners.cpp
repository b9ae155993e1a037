// Frame corner pictures.
#include "imaging/frame_corners.h"

#include "imaging/decoration_tiles.h"
#include "imaging/generated_image_files.h"
#include "imaging/output/user_image_copier.h"
#include "imaging/pixels.h"
#include "model/box/border_style.h"
#include "model/box/layout_box.h"
#include "model/files/program_folders.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Turns the two side pictures that meet at a corner, plus the backgrounds of the box and its
// parent, into one GIF. MakeCorner first settles the corner kind; a custom picture is simply
// copied. Otherwise it brings both sides to one key colour and then either mitres them directly or
// lets a mask choose a source for each pixel. Masks are built once for a corner at the top left,
// and CCornerPlace mirrors coordinates for the other three. Pixels that find no source stay white.
constexpr COLORREF kWhite = 0xFFFFFF;

// The remainder that is never negative, so that a corner larger than its
// box still finds its pixels in phase.
int64_t FloorMod(int64_t value, int64_t divisor)
{
    // The % operator keeps the sign of the dividend: -3 % 10 is -3, and adding the divisor gives
    // 7. The divisor must be positive.
    const int64_t remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

// The size test matters as much as the null test: later reads compute offsets from width and
// height, so a buffer of another length would be read out of bounds.
bool HoldsPixels(const CFrameSideImage* side)
{
    return side != nullptr && side->m_nWidth > 0 && side->m_nHeight > 0
        && side->m_vecRgb.size() == size_t(side->m_nWidth) * size_t(side->m_nHeight) * 3;
}

// A pixel of a buffer of width x height, wrapped; nothing when the buffer
// does not hold width x height pixels.
bool WrappedPixel(const std::vector<uint32_t>* pixels, int64_t width, int64_t height, int64_t x, int64_t y,
    COLORREF& colour)
{
    if (pixels == nullptr || width <= 0 || height <= 0 || pixels->size() != size_t(width) * size_t(height)) {
        // The colour is left as it was, so a caller can set a fallback beforehand and ignore the
        // result.
        return false;
    }
    colour = (*pixels)[size_t(FloorMod(y, height) * width + FloorMod(x, width))];
    return true;
}

void ReplaceColour(CFrameSideImage& side, COLORREF from, COLORREF to)
{
    // Steps through whole RGB triples; the i + 2 bound keeps a trailing partial triple from being
    // read.
    for (size_t i = 0; i + 2 < side.m_vecRgb.size(); i += 3) {
        if (GetRgbPixel(side.m_vecRgb.data() + i) == from) {
            PutRgbPixel(side.m_vecRgb.data() + i, to);
        }
    }
}

// The RECT is used as four plain numbers, one per corner in enum order: right belongs to the
// bottom left corner, bottom to the bottom right one. CornerSize reads its RECT the same way.
int32_t CornerType(const CLayoutBox& box, CFrameCorner corner)
{
    const RECT& types = box.m_border.m_rcCornerType;
    const int32_t values[] = { types.left, types.top, types.right, types.bottom };
    return values[int(corner)];
}

int32_t CornerSize(const CLayoutBox& box, CFrameCorner corner)
{
    const RECT& sizes = box.m_border.m_rcCornerSize;
    const int32_t values[] = { sizes.left, sizes.top, sizes.right, sizes.bottom };
    return values[int(corner)];
}

// Returns a reference into the box, so it is valid only as long as the box's border is unchanged.
const std::string& CustomPicture(const CLayoutBox& box, CFrameCorner corner)
{
    const CBorderCornerImages& images = box.m_border.m_cornerImages;
    const std::string* values[]
        = { &images.m_strTopLeft, &images.m_strTopRight, &images.m_strBottomLeft, &images.m_strBottomRight };
    return *values[int(corner)];
}

bool IsLeft(CFrameCorner corner)
{
    return corner == CFrameCorner::TopLeft || corner == CFrameCorner::BottomLeft;
}

bool IsTop(CFrameCorner corner)
{
    return corner == CFrameCorner::TopLeft || corner == CFrameCorner::TopRight;
}

const char* Prefix(CFrameCorner corner)
{
    // Indexed by the enum value, so the order must follow CFrameCorner.
    static const char* const kPrefixes[] = { "tl", "tr", "bl", "br" };
    return kPrefixes[int(corner)];
}

// Where a corner picture of width x height lies in its box.
struct CCornerPlace
{
    bool m_bLeft;
    bool m_bTop;
    int32_t m_nWidth;
    int32_t m_nHeight;
    // Offset of the picture's top left pixel inside the box. It is negative when the picture is
    // larger than the box: a right corner 20 wide in a box 12 wide starts at -8.
    int64_t m_nOffX;
    int64_t m_nOffY;

    // Mirroring is its own inverse, so the same call converts from picture to corner coordinates
    // and back. With width 20 on the right, x = 19 gives 0, the outermost column.
    int32_t XFromCorner(int32_t x) const { return m_bLeft ? x : m_nWidth - 1 - x; }
    int32_t YFromCorner(int32_t y) const { return m_bTop ? y : m_nHeight - 1 - y; }
};

CCornerPlace PlaceCorner(const CLayoutBox& box, CFrameCorner corner, int32_t width, int32_t height)
{
    const bool left = IsLeft(corner);
    const bool top = IsTop(corner);
    return { left, top, width, height, left ? 0 : int64_t(box.m_nWidth) - width,
        top ? 0 : int64_t(box.m_nHeight) - height };
}

// Softens the pixels just outside the shape towards their neighbours inside it.
void SmoothCornerMaskEdge(
    std::vector<COLORREF>& pixels, const std::vector<int32_t>& mask, const CCornerPlace& place)
{
    // Neighbours are read from this copy, so a pixel already softened does not bleed into the next
    // one and the result does not depend on scan order.
    const std::vector<COLORREF> source = pixels;
    const int32_t width = place.m_nWidth;
    const int32_t height = place.m_nHeight;
    // Takes picture coordinates, while the mask is stored in corner coordinates.
    const auto maskAt = [&](int32_t x, int32_t y) {
        return mask[size_t(place.YFromCorner(y)) * size_t(width) + size_t(place.XFromCorner(x))];
    };
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            if (maskAt(x, y) != 0) {
                continue;
            }
            int k = 0;
            int sums[3] = { 0, 0, 0 };
            const std::pair<int32_t, int32_t> neighbours[]
                = { { x - 1, y }, { x + 1, y }, { x, y - 1 }, { x, y + 1 } };
            for (const auto& [nx, ny] : neighbours) {
                // Only neighbours inside the shape count. A mask that is zero everywhere therefore
                // changes nothing.
                if (nx < 0 || ny < 0 || nx >= width || ny >= height || maskAt(nx, ny) <= 0) {
                    continue;
                }
                const COLORREF colour = source[size_t(ny) * size_t(width) + size_t(nx)];
                sums[0] += GetRValue(colour);
                sums[1] += GetGValue(colour);
                sums[2] += GetBValue(colour);
                ++k;
            }
            if (k == 0) {
                continue;
            }
            const COLORREF own = source[size_t(y) * size_t(width) + size_t(x)];
            // The pixel's own colour weighs 10 and each inside neighbour 1, so the edge is
            // softened only slightly: a channel of 255 with two neighbours of 0 becomes 2550 / 12
            // = 212.
            pixels[size_t(y) * size_t(width) + size_t(x)]
                = RGB(uint8_t((10 * GetRValue(own) + sums[0]) / (10 + k)),
                    uint8_t((10 * GetGValue(own) + sums[1]) / (10 + k)),
                    uint8_t((10 * GetBValue(own) + sums[2]) / (10 + k)));
        }
    }
}

} // namespace

bool UnifyKeyColour(CFrameSideImage& horizontal, CFrameSideImage& vertical, COLORREF& key)
{
    if (horizontal.m_bKeyColour && vertical.m_bKeyColour && horizontal.m_clrKey != vertical.m_clrKey) {
        // The new key is searched over the pixels of both pictures together, since a colour free
        // in only one would make opaque pixels of the other transparent.
        std::vector<uint8_t> both = horizontal.m_vecRgb;
        both.insert(both.end(), vertical.m_vecRgb.begin(), vertical.m_vecRgb.end());
        key = FindFreeKeyColour(both);
        // The pixels must be recoloured before the records change, because the old key is what
        // identifies them. The caller's side pictures are altered, so a later corner using the
        // same side sees the new key.
        ReplaceColour(horizontal, horizontal.m_clrKey, key);
        ReplaceColour(vertical, vertical.m_clrKey, key);
        horizontal.m_clrKey = key;
        vertical.m_clrKey = key;
        return true;
    }
    // Reached with one key, or with two equal ones; no pixel needs changing. When neither side has
    // a key, the output argument is left untouched.
    if (horizontal.m_bKeyColour || vertical.m_bKeyColour) {
        key = horizontal.m_bKeyColour ? horizontal.m_clrKey : vertical.m_clrKey;
        return true;
    }
    return false;
}

// Draws the arc by casting rays from the cell (size - 1, size - 1) towards the corner, then fills
// the straight parts beyond it. Width and height must be at least 1, as the last row and column
// are written unconditionally. With size 0 no ray is cast and each cell becomes min(x, y) + 1, a
// plain square corner.
std::vector<int32_t> BuildRoundCornerMask(int32_t size, int32_t width, int32_t height)
{
    std::vector<int32_t> mask(size_t(width) * size_t(height), 0);
    const int32_t r = size;
    const auto cell
        = [&](int32_t x, int32_t y) -> int32_t& { return mask[size_t(y) * size_t(width) + size_t(x)]; };
    // Larger radii need finer angles, or neighbouring rays would leave unset cells between them:
    // one degree at radius 100 spans about 1.7 cells, half a degree about 0.9.
    const float step = r > 100 ? 0.1f : r > 30 ? 0.5f : 1.0f;
    for (float theta = 1.0f; theta <= 89.0f; theta += step) {
        const double radians = double(theta) * 3.141592 / 180.0;
        for (int32_t i = 1; i <= r; ++i) {
            const int32_t x = r - 1 - int32_t(i * std::cos(radians));
            const int32_t y = r - 1 - int32_t(i * std::sin(radians));
            if (x >= 0 && y >= 0 && x < width && y < height) {
                // Values fall outwards along the ray. For r = 10, i = 9 writes 1, the outermost
                // frame layer, and i = 10 writes 0, outside. Cells no ray reaches also stay 0.
                cell(x, y) = r - i;
            }
        }
    }
    // The rays stop short of 0 and 90 degrees, so the last row and column are set to the layers of
    // a straight side, where the picture meets the rest of the frame.
    for (int32_t x = 0; x < width; ++x) {
        cell(x, height - 1) = x + 1;
    }
    for (int32_t y = 0; y < height; ++y) {
        cell(width - 1, y) = y + 1;
    }
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // When a side is thicker than the corner size, the mask extends past the arc. There
            // the layer is the distance to the nearer box edge: with r = 4, cell (5, 2) gets 3 and
            // cell (5, 4) gets 5.
            if (x < r && y >= r) {
                cell(x, y) = x + 1;
            } else if (y < r && x >= r) {
                cell(x, y) = y + 1;
            } else if (x >= r && y >= r) {
                cell(x, y) = std::min(x, y) + 1;
            }
        }
    }
    return mask;
}

std::vector<int32_t> BuildTriangleCornerMask(int32_t size, int32_t width, int32_t height)
{
    std::vector<int32_t> mask(size_t(width) * size_t(height), 0);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // The smallest of three distances wins: to the cut, to the vertical edge and to the
            // horizontal edge. With size 4, (1, 2) is outside, (2, 2) is 1 on the cut, (3, 3) is
            // 3, and (0, 5) is 1 because the vertical edge is nearer.
            mask[size_t(y) * size_t(width) + size_t(x)]
                = x + y < size ? 0 : std::min({ x + y + 1 - size, x + 1, y + 1 });
        }
    }
    return mask;
}

// The input record is copied but its pointers are not followed: box, side pictures and pixel
// buffers must outlive the last MakeCorner call.
CFrameCornerContext::CFrameCornerContext(const CFrameCornerInputs& inputs, std::string referringFolder,
    std::string imageFolder, bool relativeReference, bool reuseIdenticalImages)
    : m_inputs(inputs)
    , m_context(inputs.m_pBox, std::move(referringFolder), std::move(imageFolder), relativeReference,
          reuseIdenticalImages)
{
}

std::string CFrameCornerContext::MakeCorner(CFrameCorner corner)
{
    if (m_inputs.m_pBox == nullptr) {
        return {};
    }
    const CLayoutBox& box = *m_inputs.m_pBox;
    const int32_t type = CornerType(box, corner);
    if (type == CornerKind::kCustom) {
        return CopyImageToOutput(MakeNativePath(CustomPicture(box, corner)), m_context);
    }
    if (type < CornerKind::kConnected || type > CornerKind::kEmpty) {
        return {};
    }
    // Takes the place of a missing or inconsistent side, so the code below needs no null tests;
    // its address tells that the side is absent.
    CFrameSideImage empty;
    CFrameSideImage* vertical = m_inputs.m_apSides[IsLeft(corner) ? 0 : 2];
    CFrameSideImage* horizontal = m_inputs.m_apSides[IsTop(corner) ? 1 : 3];
    vertical = HoldsPixels(vertical) ? vertical : &empty;
    horizontal = HoldsPixels(horizontal) ? horizontal : &empty;
    COLORREF key = 0;
    // Must run before any side pixel is read, since it may recolour both pictures.
    const bool hasKey = UnifyKeyColour(*horizontal, *vertical, key);

    CRgbPicture picture;
    if (type == CornerKind::kConnected) {
        if (vertical == &empty || horizontal == &empty) {
            return {};
        }
        const int32_t width = vertical->m_nWidth;
        const int32_t height = horizontal->m_nHeight;
        if (!GeneratedSidesAllowed(width, height)) {
            return {};
        }
        const CCornerPlace place = PlaceCorner(box, corner, width, height);
        std::vector<COLORREF> pixels(size_t(width) * size_t(height));
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const int32_t xc = place.XFromCorner(x);
                const int32_t yc = place.YFromCorner(y);
                // Across the frame the side is read directly; along it, the position is taken in
                // box coordinates so the pattern continues the side without a jump. A bottom
                // corner 10 high in a box 100 high has offset 90, so y = 3 reads row 93 % 8 = 5 of
                // a side picture 8 high.
                const COLORREF fromVertical = vertical->PixelAt(
                    x % vertical->m_nWidth, int32_t(FloorMod(y + place.m_nOffY, vertical->m_nHeight)));
                const COLORREF fromHorizontal = horizontal->PixelAt(
                    int32_t(FloorMod(x + place.m_nOffX, horizontal->m_nWidth)), y % horizontal->m_nHeight);
                // The mitre runs at 45 degrees from the outer corner: nearer the vertical edge
                // shows the vertical side, and the diagonal itself mixes both.
                pixels[size_t(y) * size_t(width) + size_t(x)] = xc == yc
                    ? MixColoursHalf(fromVertical, fromHorizontal)
                    : xc < yc ? fromVertical
                              : fromHorizontal;
            }
        }
        picture = { width, height, PixelsToRgbBytes(pixels), hasKey, key };
        return WriteGeneratedGif(m_context, Prefix(corner), picture);
    }

    const int32_t size = std::max(CornerSize(box, corner), 0);
    // The picture covers at least the full thickness of both sides: size 5 with a side 12 wide
    // gives width 12. A negative size counts as 0.
    const int32_t width = std::max(size, vertical->m_nWidth);
    const int32_t height = std::max(size, horizontal->m_nHeight);
    if (!GeneratedSidesAllowed(width, height)) {
        return {};
    }
    const std::vector<int32_t> mask = type == CornerKind::kTriangle
        ? BuildTriangleCornerMask(size, width, height)
        : type == CornerKind::kEmpty ? std::vector<int32_t>(size_t(width) * size_t(height), 0)
                                     : BuildRoundCornerMask(size, width, height);
    const CCornerPlace place = PlaceCorner(box, corner, width, height);
    std::vector<COLORREF> pixels(size_t(width) * size_t(height), kWhite);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            COLORREF& pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
            const int32_t xc = place.XFromCorner(x);
            const int32_t yc = place.YFromCorner(y);
            const int32_t m = mask[size_t(yc) * size_t(width) + size_t(xc)];
            const int64_t boxX = x + place.m_nOffX;
            const int64_t boxY = y + place.m_nOffY;
            // Outside the cut the parent shows through. The box's offset is added to reach parent
            // coordinates: with the box at 30 and boxX at 80, column 110 is read, wrapped at the
            // parent's width.
            if (m == 0) {
                WrappedPixel(m_inputs.m_pParentPixels, m_inputs.m_nParentWidth, m_inputs.m_nParentHeight,
                    m_inputs.m_nX + boxX, m_inputs.m_nY + boxY, pixel);
                continue;
            }
            const int32_t layer = m - 1;
            bool fromSide = false;
            COLORREF colour = 0;
            if (xc < yc) {
                if (layer < vertical->m_nWidth) {
                    // Layers count inwards from the outer edge, but a right side's columns run
                    // left to right, so layer 0 of a side 6 wide is column 5. Bottom rows are
                    // turned the same way.
                    const int32_t column = place.m_bLeft ? layer : vertical->m_nWidth - 1 - layer;
                    colour = vertical->PixelAt(column, int32_t(FloorMod(boxY, vertical->m_nHeight)));
                    fromSide = true;
                }
            } else if (layer < horizontal->m_nHeight) {
                const int32_t row = place.m_bTop ? layer : horizontal->m_nHeight - 1 - layer;
                colour = horizontal->PixelAt(int32_t(FloorMod(boxX, horizontal->m_nWidth)), row);
                fromSide = true;
            }
            // A transparent side pixel, or a layer deeper than the side is thick, shows the box's
            // own background instead.
            if (fromSide && !(hasKey && colour == key)) {
                pixel = colour;
            } else {
                WrappedPixel(m_inputs.m_pPixels, box.m_nWidth, box.m_nHeight, boxX, boxY, pixel);
            }
        }
    }
    // Runs after the whole picture is filled, because it blends finished neighbours.
    if (type != CornerKind::kRoundFlat) {
        SmoothCornerMaskEdge(pixels, mask, place);
    }
    picture = { width, height, PixelsToRgbBytes(pixels), hasKey, key };
    return WriteGeneratedGif(m_context, Prefix(corner), picture);
}
