#include "layout_editor/templates/layout_thumbnail.h"

#include "model/box/box_geometry.h"
#include "model/box/element_type.h"

#include <png.h>

#include <algorithm>
#include <cmath>

namespace {

// A thin strip always shows, however wide the template.
constexpr int kMinimumPictureHeight = 10;
constexpr COLORREF kTextLineColour = RGB(0xA8, 0xB0, 0xBC);
constexpr COLORREF kGroupColour = RGB(0xFF, 0xFF, 0xFF);

COLORREF Darker(COLORREF colour)
{
    return RGB(uint8_t(GetRValue(colour) * 3 / 5), uint8_t(GetGValue(colour) * 3 / 5),
        uint8_t(GetBValue(colour) * 3 / 5));
}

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
        Fill(rect, edge);
        Fill(RECT { rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1 }, fill);
    }

private:
    CLayoutThumbnail& m_picture;
};

COLORREF FillColour(const CLayoutBox& box)
{
    if (box.m_background.m_nKind == 1) {
        return box.m_background.m_clrColor;
    }
    return kGroupColour;
}

// Grey lines where the element shows text: a text box's paragraph, a
// comment line's one centred line.
void DrawTextLines(CThumbnailCanvas& canvas, const CLayoutBox& box, const RECT& inner)
{
    const int width = inner.right - inner.left;
    const int height = inner.bottom - inner.top;
    if (box.m_nType == int32_t(ElementType::BigTextBox)) {
        for (int y = inner.top + 3; y + 1 < inner.bottom - 2; y += 4) {
            const bool last = y + 4 + 1 >= inner.bottom - 2;
            const int right = last ? inner.left + 3 + (width - 6) * 2 / 3 : inner.right - 3;
            canvas.Fill(RECT { inner.left + 3, y, right, y + 1 }, kTextLineColour);
        }
    } else if (box.m_nType == int32_t(ElementType::CommentLine) && height >= 3) {
        const int y = inner.top + (height - 1) / 2;
        canvas.Fill(RECT { inner.left + width / 3, y, inner.right - width / 3, y + 1 }, Darker(FillColour(box)));
    }
}

void DrawNode(CThumbnailCanvas& canvas, const CBoxGeometry& node)
{
    const RECT rect { int32_t(std::lround(node.m_fX)), int32_t(std::lround(node.m_fY)),
        int32_t(std::lround(node.m_fX + node.m_fWidth)), int32_t(std::lround(node.m_fY + node.m_fHeight)) };
    if (node.m_pBox) {
        const COLORREF fill = FillColour(*node.m_pBox);
        canvas.Frame(rect, fill, Darker(fill));
        DrawTextLines(canvas, *node.m_pBox, RECT { rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1 });
    }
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
    if (outerWidth <= 0 || outerHeight <= 0 || width <= 2 || height <= 2) {
        return picture;
    }
    const double scale = std::min(width / outerWidth, height / outerHeight);
    const int drawnWidth = std::clamp(int(std::lround(outerWidth * scale)), 1, width);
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
    std::vector<uint8_t> rgba(picture.m_vecPixels.size() * 4);
    for (size_t i = 0; i < picture.m_vecPixels.size(); ++i) {
        const COLORREF colour = picture.m_vecPixels[i];
        rgba[i * 4] = GetRValue(colour);
        rgba[i * 4 + 1] = GetGValue(colour);
        rgba[i * 4 + 2] = GetBValue(colour);
        rgba[i * 4 + 3] = picture.m_vecAlpha[i];
    }
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.m_nWidth);
    image.height = png_uint_32(picture.m_nHeight);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}
