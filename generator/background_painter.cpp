// The background pass over a page's render tree.
#include "generator/background_painter.h"

#include "generator/render_node.h"
#include "model/box/border_style.h"
#include "model/box/layout_box.h"
#include "model/project/project.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// A frame corner of the box reads its pixels and its parent's.
bool HasFrameCorners(const CLayoutBox& box)
{
    const RECT& types = box.m_border.m_rcCornerType;
    return types.left > CornerKind::kNone || types.top > CornerKind::kNone || types.right > CornerKind::kNone
        || types.bottom > CornerKind::kNone;
}

} // namespace

// The root and the page are held by reference and must outlive the painter; the pattern lookup is
// moved in and kept.
CBackgroundPainter::CBackgroundPainter(
    CRenderNode& root, const CProjectPage& page, CPatternLookup patterns, COLORREF fallbackColour)
    : m_root(root)
    , m_page(page)
    , m_patterns(std::move(patterns))
    , m_clrFallback(fallbackColour)
{
}

// The size comes from the root's box but the style from the page, so the root box's own background
// style is not used here. The pixels must be in place before PaintNodeTree, whose children copy
// from them.
void CBackgroundPainter::PaintPageBackground()
{
    const CLayoutBox& box = *m_root.m_pBox;
    FillPageBackground(m_page.m_background, box.m_nWidth, box.m_nHeight, m_root.m_vecPixels);
}

void CBackgroundPainter::PaintNodeTree(CRenderNode& node, bool isRoot)
{
    const CLayoutBox& box = *node.m_pBox;
    // The root already has its pixels from PaintPageBackground.
    if (!isRoot) {
        if (box.m_background.m_nKind != kBackNone) {
            FillBoxBackground(box, node.m_vecPixels, m_patterns);
        } else if (BackgroundSidesAllowed(box.m_nWidth, box.m_nHeight)) {
            FillPixels(node.m_vecPixels, size_t(box.m_nWidth) * size_t(box.m_nHeight), m_clrFallback);
        }
    }
    // A child's place: its own left and top space after the spaces and sizes
    // of the children before it in the stacking direction.
    int64_t runningX = 0;
    // The sums are 64-bit so that many large boxes cannot overflow them; only the stored offset is
    // clamped to 32 bits. In a horizontal box, a first child with left space 5, width 100 and
    // right space 5 moves runningX to 110, so a second one with left space 10 starts at 120.
    int64_t runningY = 0;
    for (CRenderNode& child : node.m_vecChildren) {
        const CLayoutBox& childBox = *child.m_pBox;
        const RECT& space = childBox.m_rcSpace;
        const int64_t x = space.left + (box.m_bVertical ? 0 : runningX);
        const int64_t y = space.top + (box.m_bVertical ? runningY : 0);
        child.m_nValue1 = int32_t(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
        child.m_nValue2 = int32_t(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX));
        const CBackgroundStyle& background = childBox.m_background;
        // A picture that is not repeated both ways and has no colour under it can leave parts of
        // the box open, so the child first gets what lies beneath. This needs the parent's
        // finished pixels, hence parent before child.
        if (background.m_nKind == kBackNone
            || (background.m_nKind == kBackPicture && !background.m_bUnderColor
                && background.m_nRepeat != kRepeatBoth)) {
            CopyParentPixels(node, child, child.m_nValue1, child.m_nValue2);
        }
        PaintNodeTree(child, false);
        if (box.m_bVertical) {
            runningY += int64_t(space.top) + childBox.m_nHeight + space.bottom;
        } else {
            runningX += int64_t(space.left) + childBox.m_nWidth + space.right;
        }
    }
    // Only after the loop, since the children copy from this buffer. A child's frame corner reads
    // its parent's pixels too, so the children are asked as well.
    if (m_bDropUnread && !HasFrameCorners(box)
        && std::none_of(node.m_vecChildren.begin(), node.m_vecChildren.end(),
            [](const CRenderNode& child) { return HasFrameCorners(*child.m_pBox); })) {
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        std::vector<uint32_t>().swap(node.m_vecPixels);
    }
}

void CBackgroundPainter::CopyParentPixels(const CRenderNode& parent, CRenderNode& child, int32_t x, int32_t y)
{
    const CLayoutBox& parentBox = *parent.m_pBox;
    const CLayoutBox& childBox = *child.m_pBox;
    // The parent's buffer may be empty or of another size, and the loops below index it by the
    // box's sides, so both must agree first.
    if (!BackgroundSidesAllowed(parentBox.m_nWidth, parentBox.m_nHeight)
        || parent.m_vecPixels.size() != size_t(parentBox.m_nWidth) * size_t(parentBox.m_nHeight)
        || !BackgroundSidesAllowed(childBox.m_nWidth, childBox.m_nHeight)) {
        return;
    }
    const int64_t width = childBox.m_nWidth;
    const int64_t height = childBox.m_nHeight;
    FillPixels(child.m_vecPixels, size_t(width) * size_t(height), 0xFFFFFF);
    for (int64_t row = 0; row < height; ++row) {
        const int64_t py = int64_t(y) + row;
        if (py < 0 || py >= parentBox.m_nHeight) {
            continue;
        }
        // Each pixel is checked on its own, so an offset may be negative or run past the edge.
        // With a parent 100 wide and a child 20 wide at x = 90, columns 0 to 9 take parent columns
        // 90 to 99 and columns 10 to 19 keep the white fill.
        for (int64_t column = 0; column < width; ++column) {
            const int64_t px = int64_t(x) + column;
            if (px >= 0 && px < parentBox.m_nWidth) {
                child.m_vecPixels[size_t(row * width + column)]
                    = parent.m_vecPixels[size_t(py * parentBox.m_nWidth + px)];
            }
        }
    }
}
