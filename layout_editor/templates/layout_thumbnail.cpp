/*
 * Turns a box tree into a small picture and saves such a picture as a PNG. DrawLayoutThumbnail
 * finds the scale, has the geometry tree laid out at that size and hands it to DrawNode, which
 * paints each box as a framed fill with a sketch of its element and then goes on to the children.
 * The drawing goes through CThumbnailCanvas, which writes colour and alpha into the picture under
 * construction. SketchOf picks the sketch from a table by element kind, and the fill of the box
 * decides the ink it is drawn in. WriteThumbnailPng needs nothing but a finished picture.
 */
#include "layout_editor/templates/layout_thumbnail.h"

#include "model/box/box_geometry.h"
#include "model/box/element_kinds.h"
#include "model/box/element_type.h"
#include "model/box/slots/menu_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "model/text/colour_shades.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A thin strip always shows, however wide the template.
constexpr int kMinimumPictureHeight = 10;
constexpr COLORREF kTextLineColour = RGB(0xA8, 0xB0, 0xBC);
// Also the fill of a box whose background is neither a colour nor a gradient, and the colour left
// under pixels whose alpha stays 0.
constexpr COLORREF kGroupColour = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kPictureColour = RGB(0x9C, 0xC2, 0xE6);

COLORREF Darker(COLORREF colour)
{
    // Each channel is multiplied as an int, so it cannot overflow a byte, and the division cuts
    // downwards: 0xDD (221) becomes 132.
    return RGB(uint8_t(GetRValue(colour) * 3 / 5), uint8_t(GetGValue(colour) * 3 / 5),
        uint8_t(GetBValue(colour) * 3 / 5));
}

// Writes straight into the picture's two vectors, which must already hold width times height
// entries. What it paints becomes fully opaque.
class CThumbnailCanvas
{
public:
    explicit CThumbnailCanvas(CLayoutThumbnail& picture)
        : m_picture(picture)
    {
    }

    // Right and bottom edges excluded; cut to the picture.
    void Fill(const RECT& rect, COLORREF colour)
    {
        // A rectangle that is empty or turned inside out after the cut runs neither loop, so
        // callers may inset small boxes without checking first.
        const int left = std::max(0, rect.left);
        const int top = std::max(0, rect.top);
        const int right = std::min(m_picture.m_nWidth, rect.right);
        const int bottom = std::min(m_picture.m_nHeight, rect.bottom);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const size_t at = size_t(y) * size_t(m_picture.m_nWidth) + size_t(x);
                m_picture.m_vecPixels[at] = colour;
                m_picture.m_vecAlpha[at] = 0xFF;
            }
        }
    }

    void Frame(const RECT& rect, COLORREF fill, COLORREF edge)
    {
        // The edge is what remains of the first fill once the second covers all but one pixel on
        // each side. A rectangle two pixels wide or less has no inside and shows in the edge
        // colour alone.
        Fill(rect, edge);
        Fill(RECT { rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1 }, fill);
    }

private:
    // The picture must outlive the canvas.
    CLayoutThumbnail& m_picture;
};

COLORREF FillColour(const CLayoutBox& box)
{
    // Patterns, decorations and pictures are not sampled; they come out in the default colour. A
    // gradient is reduced to a single colour from its first two, leaving the third out.
    switch (box.m_background.m_nKind) {
    case kBackColour:
        return box.m_background.m_clrColor;
    case kBackGradient:
        return AverageColor(box.m_background.m_clrGradient1, box.m_background.m_clrGradient2);
    default:
        return kGroupColour;
    }
}

// What shows on the fill: darker on a light one, lighter on a dark one.
COLORREF Ink(COLORREF fill)
{
    // The sum runs from 0 to 765, so the limit lies near the middle. RGB(0xDD, 0xE8, 0xF6) sums to
    // 699 and gets darker ink; RGB(0x2F, 0x5D, 0x9A) sums to 294 and gets lighter ink.
    if (GetRValue(fill) + GetGValue(fill) + GetBValue(fill) >= 380) {
        return Darker(fill);
    }
    return AverageColor(fill, RGB(0xFF, 0xFF, 0xFF));
}

// How an element's contents are sketched in its box.
enum class Sketch
{
    None,
    Paragraph,
    Line,
    Row,
    Column,
    Field,
    Picture,
    Heading,
};

struct CKindSketch
{
    // SketchOf finds a row by its position, not by this field, which is there for the order check
    // below the table.
    ElementType m_kind;
    Sketch m_sketch;
};

using Kind = ElementType;

constexpr std::array<CKindSketch, kElementTypeCount> kSketches = { {
    { Kind::Group, Sketch::None },
    { Kind::Logo, Sketch::Heading },
    { Kind::Menu, Sketch::Row }, // a column when it runs down
    { Kind::Advert, Sketch::Heading },
    { Kind::QuickLink, Sketch::Row },
    { Kind::SearchBar, Sketch::Field },
    { Kind::Tag, Sketch::Row },
    { Kind::CommentLine, Sketch::Line },
    { Kind::EmptyBar, Sketch::None },
    { Kind::SmallBold, Sketch::Paragraph },
    { Kind::SmallShade, Sketch::Paragraph },
    { Kind::SmallImage, Sketch::Paragraph },
    { Kind::SmallComment, Sketch::Paragraph },
    { Kind::SmallImageLink, Sketch::Paragraph },
    { Kind::SmallImageComment, Sketch::Paragraph },
    { Kind::BigTextBox, Sketch::Paragraph },
    { Kind::BigMixedBox, Sketch::Paragraph },
    { Kind::BigTextBox2, Sketch::Paragraph },
    { Kind::ComboOptions, Sketch::Field },
    { Kind::SimpleImageLink, Sketch::Picture },
    { Kind::BigListBox, Sketch::Paragraph },
    { Kind::BigTwoPanel, Sketch::Paragraph },
    { Kind::CustomList, Sketch::Paragraph },
    { Kind::FlashFrame, Sketch::Picture },
    { Kind::RichHover, Sketch::Line },
    { Kind::JavaScript, Sketch::Line },
    { Kind::ColorfulText, Sketch::Paragraph },
    { Kind::FreeStyle, Sketch::Paragraph },
    { Kind::IconList, Sketch::Row },
    { Kind::Image, Sketch::Picture },
} };
static_assert(HasOneRowPerKindInOrder(kSketches), "one sketch per kind, in the order of ElementType");

Sketch SketchOf(const CLayoutBox& box)
{
    // The type is a plain number in the box, so it is checked before it serves as a table index;
    // an unknown one gets a fill without a sketch.
    if (box.m_nType < 0 || box.m_nType >= kElementTypeCount) {
        return Sketch::None;
    }
    if (ElementType(box.m_nType) == ElementType::Menu && !box.m_element[MenuSlots::Horizontal]) {
        return Sketch::Column;
    }
    return kSketches[size_t(box.m_nType)].m_sketch;
}

bool IsSmallBox(const CLayoutBox& box)
{
    return IsSmallBoxKind(box.m_nType);
}

// A small box's title bar, to scale: its band where the title style has a
// background, and a short line for its text. Returns the top of the body.
int DrawSmallBoxTitle(CThumbnailCanvas& canvas, const CLayoutBox& box, const RECT& inner)
{
    const CElementData& data = box.m_element;
    const int32_t style = data[SmallBoxSlots::TitleStyle];
    const int height = inner.bottom - inner.top;
    // The box's own height is the divisor of the scale below, so a box without one is treated as
    // having no title.
    if (style == SmallBoxSlots::kNoTitle || box.m_nHeight <= 0) {
        return inner.top;
    }
    // The title height is scaled as the box is: a title of 24 in a box 120 high, drawn 30 pixels
    // high, takes 6 pixels.
    const int bar = std::clamp(
        int(std::lround(double(data[SmallBoxSlots::TitleHeight]) * height / box.m_nHeight)), 3, height / 2);
    // The ink of the title line must stand out from what is really behind it: the box's fill,
    // unless a band is painted over it.
    COLORREF back = FillColour(box);
    if (SmallBoxSlots::TitleStyleHasBackground(style)) {
        back = data[SmallBoxSlots::TitleBack1];
        canvas.Fill(RECT { inner.left, inner.top, inner.right, inner.top + bar }, back);
    }
    const int y = inner.top + (bar - 1) / 2;
    canvas.Fill(
        RECT { inner.left + 3, y, inner.left + 3 + (inner.right - inner.left) / 3, y + 1 }, Ink(back));
    return inner.top + bar;
}

// Grey lines where the element shows text, marks where it shows items, a
// field or a picture.
void DrawSketch(CThumbnailCanvas& canvas, const CLayoutBox& box, const RECT& inner)
{
    const int width = inner.right - inner.left;
    const int height = inner.bottom - inner.top;
    const COLORREF fill = FillColour(box);
    const COLORREF ink = Ink(fill);
    const int middle = inner.top + (height - 1) / 2;
    switch (SketchOf(box)) {
    case Sketch::Paragraph:
        // Lines are one pixel high and four apart, and stay clear of the bottom by two pixels.
        // With the top at 0 and the bottom at 20 they fall at 3, 7, 11 and 15.
        for (int y = (IsSmallBox(box) ? DrawSmallBoxTitle(canvas, box, inner) : inner.top) + 3;
             y + 1 < inner.bottom - 2; y += 4) {
            // True when the next step would fail the loop's test, so the closing line is cut to
            // two thirds like the end of a paragraph: at a width of 46 it ends at 29 instead of
            // 43.
            const bool last = y + 4 + 1 >= inner.bottom - 2;
            const int right = last ? inner.left + 3 + (width - 6) * 2 / 3 : inner.right - 3;
            canvas.Fill(RECT { inner.left + 3, y, right, y + 1 }, kTextLineColour);
        }
        break;
    case Sketch::Line:
        if (height >= 3) {
            canvas.Fill(RECT { inner.left + width / 3, middle, inner.right - width / 3, middle + 1 }, ink);
        }
        break;
    case Sketch::Heading:
        canvas.Fill(RECT { inner.left + width / 10, inner.top + height / 3, inner.left + width / 2,
                        inner.bottom - height / 3 },
            ink);
        break;
    case Sketch::Row:
        // Marks of six pixels with gaps of three; one that would not fit whole is left out. A
        // width of 30 takes three, at 2, 11 and 20.
        for (int x = inner.left + 2; x + 6 <= inner.right - 2; x += 9) {
            canvas.Fill(RECT { x, middle - 1, x + 6, middle + 1 }, ink);
        }
        break;
    case Sketch::Column:
        for (int y = inner.top + 3; y + 2 <= inner.bottom - 2; y += 5) {
            canvas.Fill(RECT { inner.left + 3, y, inner.right - width / 3, y + 2 }, ink);
        }
        break;
    case Sketch::Field: {
        // The field takes half the height but at least two pixels. At a width of 60 it spans 20 to
        // 50, and the button beside it 51 to 58, leaving a gap of one pixel.
        const int fieldHeight = std::max(2, height / 2);
        const int top = inner.top + (height - fieldHeight) / 2;
        canvas.Frame(RECT { inner.left + width / 3, top, inner.right - width / 6, top + fieldHeight },
            RGB(0xFF, 0xFF, 0xFF), ink);
        canvas.Fill(RECT { inner.right - width / 6 + 1, top, inner.right - 2, top + fieldHeight }, ink);
        break;
    }
    case Sketch::Picture:
        canvas.Frame(RECT { inner.left + width / 6, inner.top + height / 6, inner.right - width / 6,
                         inner.bottom - height / 6 },
            kPictureColour, ink);
        break;
    case Sketch::None:
        break;
    }
}

void DrawNode(CThumbnailCanvas& canvas, const CBoxGeometry& node)
{
    // The edges are rounded rather than the sizes, so neighbours that share an edge meet on the
    // same pixel. A box at 10.4 with a width of 5.4 ends at 16, where the next one starts;
    // rounding its width alone would end it at 15.
    const RECT rect { int32_t(std::lround(node.m_fX)), int32_t(std::lround(node.m_fY)),
        int32_t(std::lround(node.m_fX + node.m_fWidth)), int32_t(std::lround(node.m_fY + node.m_fHeight)) };
    // A node without a box paints nothing itself, but its children are still drawn.
    if (node.m_pBox) {
        const COLORREF fill = FillColour(*node.m_pBox);
        canvas.Frame(rect, fill, Darker(fill));
        DrawSketch(
            canvas, *node.m_pBox, RECT { rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1 });
    }
    // Children come after their parent because its fill would otherwise cover them.
    for (const CBoxGeometry& child : node.m_vecChildren) {
        DrawNode(canvas, child);
    }
}

} // namespace

CLayoutThumbnail DrawLayoutThumbnail(CLayoutBox& box, int width, int height)
{
    CLayoutThumbnail picture;
    picture.m_nWidth = width;
    picture.m_nHeight = height;
    picture.m_vecPixels.assign(size_t(width) * size_t(height), kGroupColour);
    picture.m_vecAlpha.assign(size_t(width) * size_t(height), 0);
    const double outerWidth = box.GetOuterWidth();
    const double outerHeight = box.GetOuterHeight();
    // Without an outer size there is nothing to divide by below; the caller then gets a fully
    // transparent picture, not an error.
    if (outerWidth <= 0 || outerHeight <= 0 || width <= 2 || height <= 2) {
        return picture;
    }
    // The smaller ratio lets both sides fit. A box of 800 by 400 in a picture of 100 by 64 scales
    // by 0.125 to 100 by 50, with 7 rows left free above and below.
    const double scale = std::min(width / outerWidth, height / outerHeight);
    const int drawnWidth = std::clamp(int(std::lround(outerWidth * scale)), 1, width);
    // A box of 900 by 60 would come out 7 pixels high and is raised to 10, giving up its exact
    // proportions. A picture lower than the minimum limits it to its own height.
    const int drawnHeight
        = std::clamp(int(std::lround(outerHeight * scale)), std::min(kMinimumPictureHeight, height), height);
    const int left = (width - drawnWidth) / 2;
    const int top = (height - drawnHeight) / 2;
    // The geometry fills its rectangle less a pixel each side.
    const std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(
        nullptr, RECT { left - 1, top - 1, left + drawnWidth + 1, top + drawnHeight + 1 }, box);
    if (tree) {
        CThumbnailCanvas canvas(picture);
        DrawNode(canvas, *tree);
    }
    return picture;
}

bool WriteThumbnailPng(const std::string& path, const CLayoutThumbnail& picture, std::string& error)
{
    // The buffer is sized from the pixels but the image header from the width and height, so the
    // two must agree, and the alpha must have as many entries as the pixels.
    std::vector<uint8_t> rgba(picture.m_vecPixels.size() * 4);
    for (size_t i = 0; i < picture.m_vecPixels.size(); ++i) {
        const COLORREF colour = picture.m_vecPixels[i];
        rgba[i * 4] = GetRValue(colour);
        rgba[i * 4 + 1] = GetGValue(colour);
        rgba[i * 4 + 2] = GetBValue(colour);
        rgba[i * 4 + 3] = picture.m_vecAlpha[i];
    }
    // libpng's simplified interface wants the structure zeroed and its version set before use.
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.m_nWidth);
    image.height = png_uint_32(picture.m_nHeight);
    image.format = PNG_FORMAT_RGBA;
    // The row stride of 0 tells libpng that the rows follow each other without padding, as they
    // were filled above.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}
