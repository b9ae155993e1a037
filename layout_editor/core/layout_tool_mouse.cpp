// Selecting, dragging and dropping boxes and templates, and resizing boxes by
// their right and bottom edges.
#include "layout_editor/core/layout_tool_controller.h"

#include "model/box/box_sizing.h"
#include "model/box/box_tree.h"
#include "model/box/layout_insert.h"
#include "model/formats/layout_template_library.h"
#include "model/project/project.h"

#include <algorithm>
#include <cmath>

using Guard = std::lock_guard<std::recursive_mutex>;

namespace {

// Grows the rectangle on all four sides but keeps it half-open: with left 0, right 100 and grow 5,
// x from -5 to 104 is inside and 105 is not. The sums are done in 64 bits so that edges near the
// int32 limits can't overflow.
bool InsideGrown(const RECT& rect, int32_t grow, CLayoutPoint point)
{
    return point.x >= int64_t(rect.left) - grow && point.x < int64_t(rect.right) + grow
        && point.y >= int64_t(rect.top) - grow && point.y < int64_t(rect.bottom) + grow;
}

// Cuts toward zero, so 12.9 gives 12 and -3.7 gives -3. The clamp keeps values beyond the int32
// range from making the cast undefined; it works in double because a float can't hold 2147483647
// exactly.
int32_t CutToInt(float value)
{
    const double cut = std::trunc(double(value));
    return int32_t(std::clamp(cut, -2147483648.0, 2147483647.0));
}

} // namespace

// Selects the box under the point, or nothing when the point hits no box. The pressed box and
// press point change only on a hit.
void CLayoutToolController::SelectAt(CLayoutPoint point)
{
    CLayoutBox* found = nullptr;
    {
        Guard guard(m_lock);
        // During a drag the geometry is left as it is; otherwise it is rebuilt so that the hit
        // test sees the current tree.
        if (!m_pDragBase) {
            RebuildGeometry();
        }
        if (CBoxGeometry* node = FindBoxGeometryAt(float(point.x), float(point.y), m_pGeometry.get())) {
            found = node->m_pBox;
            m_pPressedBox = found;
            m_ptPress = point;
        }
    }
    // Only a changed selection restarts the press time that HandleDragMove measures from. The view
    // is updated here, after the guard's scope has ended.
    if (found != m_pSelectedBox) {
        m_pNewBox = nullptr;
        m_pSelectedBox = found;
        m_nPressTime = m_services.m_pClock->NowMilliseconds();
        AfterChange(false, true, false, false);
    }
}

// What a press does was decided by the last hover: in resize mode it starts a resize and leaves
// the selection alone, otherwise it selects and arms a drag.
void CLayoutToolController::LeftButtonDown(CLayoutPoint point)
{
    m_bDragFromTree = true;
    if (m_bResizeMode) {
        SetResizeCursor(m_bResizeHeight, m_bResizeWidth);
        Guard guard(m_lock);
        // Recorded once at the press, not in HandleResizeMove, so one restore entry covers the
        // whole resize however many moves it takes.
        if (CLayoutBox* root = Root()) {
            RecordRestorePoint(*root, MakeActionLabel("Before resized", m_pSelectedBox));
        }
        return;
    }
    if (InsideGrown(m_rcView, 10, point)) {
        SelectAt(point);
        // -1 is what ShowBoxMenu leaves behind. SelectAt doesn't replace it when the same box is
        // pressed again, so the drag has to be armed here.
        if (m_nPressTime == -1) {
            m_nPressTime = m_services.m_pClock->NowMilliseconds();
        }
    }
}

// While the button is held the hover test doesn't run, so a resize keeps its box and edges even
// when the pointer leaves the edge. Alt blocks a drag while the button is held and switches resize
// mode off while it isn't.
void CLayoutToolController::MouseMove(CLayoutPoint point, bool leftHeld, CLayoutModifiers modifiers)
{
    if (leftHeld) {
        if (m_bResizeMode) {
            HandleResizeMove(point);
        } else if (!modifiers.m_bAlt) {
            HandleDragMove(point, modifiers);
        }
    } else if (modifiers.m_bAlt) {
        m_bResizeMode = false;
    } else {
        UpdateResizeHover(point);
    }
}

// Decides on each move without the button whether the next press will resize, and stores the edges
// and the box for it. Resize mode ends as soon as the pointer is off a usable edge.
void CLayoutToolController::UpdateResizeHover(CLayoutPoint point)
{
    m_pPressedBox = nullptr;
    bool resize = false;
    if (InsideGrown(m_rcView, 5, point) && Root()) {
        Guard guard(m_lock);
        if (!m_pDragBase) {
            RebuildGeometry();
        }
        if (CBoxGeometry* node = FindBoxGeometryAt(float(point.x), float(point.y), m_pGeometry.get())) {
            // A node at x 100 with width 200 ends at 300, so the right edge is grabbed from just
            // beyond 295. Both tests can hold at once, in the corner.
            bool nearRight = float(point.x) > node->m_fX + node->m_fWidth - 5.0f;
            bool nearBottom = float(point.y) > node->m_fY + node->m_fHeight - 5.0f;
            // CanResizeBox clears the flag of a direction that isn't allowed, so the corner of a
            // box with a fixed height still resizes its width.
            if ((nearRight || nearBottom) && CanResizeBox(*node->m_pBox, nearRight, nearBottom)) {
                SetResizeCursor(nearBottom, nearRight);
                m_bResizeHeight = nearBottom;
                m_bResizeWidth = nearRight;
                m_ptPress = point;
                m_pPressedBox = node->m_pBox;
                m_nResizeLabelWidth = CutToInt(node->m_fWidth);
                m_nResizeLabelHeight = CutToInt(node->m_fHeight);
                resize = true;
            }
        }
    }
    m_bResizeMode = resize;
    if (!resize && m_services.m_pListener) {
        m_services.m_pListener->SetCursor(LayoutCursor::Arrow);
    }
}

// On entry width and height say which edges are wanted, on return which of them may move. The page
// must have a root, since it is used unchecked.
bool CLayoutToolController::CanResizeBox(CLayoutBox& box, bool& width, bool& height)
{
    CLayoutBox& root = *Root();
    // The parent links and the adjustable flags are brought up to date first, because the tests
    // below read both.
    root.LinkParents(nullptr);
    root.SetResizableRecursive();
    UpdateResizeFlags(root);
    const CLayoutBox* parent = box.m_pParent;
    const CLayoutBox* next = box.GetNextSibling();
    // In a row the next sibling must be adjustable too; the last box of a row, or a box in a
    // column, needs only its own flag. Height follows the same rule with rows and columns
    // exchanged.
    if (width) {
        width = box.m_bWidthAdjustable
            && !(parent && !parent->m_bVertical && next && !next->m_bWidthAdjustable);
    }
    if (height) {
        height = box.m_bHeightAdjustable
            && !(parent && parent->m_bVertical && next && !next->m_bHeightAdjustable);
    }
    return width || height;
}

void CLayoutToolController::SetResizeCursor(bool height, bool width)
{
    if (!m_services.m_pListener) {
        return;
    }
    if (height && width) {
        m_services.m_pListener->SetCursor(LayoutCursor::SizeBoth);
    } else if (height) {
        m_services.m_pListener->SetCursor(LayoutCursor::SizeHeight);
    } else if (width) {
        m_services.m_pListener->SetCursor(LayoutCursor::SizeWidth);
    }
}

// One step of a resize: turns the pointer's distance from the box's top or left edge into box
// pixels and applies it to the page tree at once. The geometry must still match the tree, because
// the scale comes from the box's node.
void CLayoutToolController::HandleResizeMove(CLayoutPoint point)
{
    if (!m_pPressedBox || !Root()) {
        return;
    }
    bool changed = false;
    {
        Guard guard(m_lock);
        CLayoutBox& box = *m_pPressedBox;
        m_pSelectedBox = &box;
        CBoxGeometry* node = m_pGeometry ? FindBoxGeometryOfBox(*m_pGeometry, &box) : nullptr;
        if (!node) {
            return;
        }
        m_ptPress = point;
        SetResizeCursor(m_bResizeHeight, m_bResizeWidth);
        CLayoutBox& root = *Root();
        root.LinkParents(nullptr);
        root.SetResizableRecursive();
        UpdateResizeFlags(root);
        CProjectPage& page = *Page();
        if (m_bResizeHeight) {
            // The view scale is undone here: for a node at y 100 that is 200 high and shows a box
            // of 400, a pointer at y 250 gives 150 * 400 / 200 = 300. Both lower limits of 1 keep
            // the size positive when the pointer is above the box.
            const int64_t offset = std::max<int64_t>(1, int64_t(point.y) - CutToInt(node->m_fY));
            const int32_t height = SaturateSize(
                std::max<int64_t>(1, int64_t(double(offset) * box.m_nHeight / node->m_fHeight)));
            if (height != box.m_nHeight) {
                root.LinkParents(nullptr);
                CLayoutInsertContext context = root.MakeInsertContext(
                    page.m_bLayoutOption, page.m_nLayoutValue, page.m_nWidth, page.m_nHeight, false);
                changed = ResizeBoxHeight(height, box, context) || changed;
            }
        }
        if (m_bResizeWidth) {
            const int32_t oldWidth = box.m_nWidth;
            const int64_t offset = std::max<int64_t>(1, int64_t(point.x) - CutToInt(node->m_fX));
            // Unlike the height, the new width is written into the box before ResizeBoxWidth is
            // called, which gets the old one as an argument. That is why a refusal has to put the
            // old width back below.
            box.m_nWidth
                = SaturateSize(std::max<int64_t>(1, int64_t(double(offset) * oldWidth / node->m_fWidth)));
            if (box.m_nWidth != oldWidth) {
                root.LinkParents(nullptr);
                CLayoutInsertContext context = root.MakeInsertContext(
                    page.m_bLayoutOption, page.m_nLayoutValue, page.m_nWidth, page.m_nHeight, false);
                if (ResizeBoxWidth(oldWidth, context, box)) {
                    changed = true;
                } else {
                    box.m_nWidth = oldWidth;
                }
            }
        }
        // Read back from the box after the step, so a refused size never shows in the label.
        m_nResizeLabelWidth = box.m_nWidth;
        m_nResizeLabelHeight = box.m_nHeight;
        if (changed) {
            // The next step scales by the box's new node.
            RebuildGeometry();
        }
    }
    if (changed) {
        AfterChange(false, true, false, true);
    }
}

// Builds the picture of the drop for the current pointer place. The page tree itself isn't changed
// here; CompleteDrop puts the preview into it on release.
void CLayoutToolController::HandleDragMove(CLayoutPoint point, CLayoutModifiers modifiers)
{
    if (m_nPressTime < 0) {
        return;
    }
    const int64_t elapsed = m_services.m_pClock->NowMilliseconds() - m_nPressTime;
    // Keeps a short click from becoming a drag: 300 ms after the press is still too early, 301 ms
    // is enough.
    if (double(elapsed) / 1000.0 <= 0.3) {
        return;
    }
    CLayoutBox* root = Root();
    CLayoutBox* dragged = m_pSelectedBox;
    // A box of the page or the template being dragged from the list.
    if (!root || !(IsInPageTree(dragged) || IsWorkBox(dragged)) || dragged == root || dragged->m_bLocked) {
        return;
    }
    // Outside the view the preview goes but the drag base stays: a release there lands nothing,
    // and coming back continues the same drag.
    if (!InsideGrown(m_rcView, 5, point)) {
        {
            Guard guard(m_lock);
            m_pDragPreviewGeometry.reset();
            m_pDragPreview.reset();
            m_bPreviewHoldsDrop = false;
            // It marked the drop place in the preview just dropped.
            m_pNewBox = nullptr;
        }
        AfterChange(false, true, false, false);
        return;
    }
    if (m_services.m_pListener) {
        m_services.m_pListener->SetCursor(LayoutCursor::Drag);
    }
    {
        Guard guard(m_lock);
        // Made once per drag: the page tree without the dragged box. Each preview starts from a
        // copy of it, so earlier drop places leave no trace in later ones.
        if (!m_pDragBase) {
            root->LinkParents(nullptr);
            m_pDragBase = std::make_unique<CLayoutBox>();
            MakeTreeWithoutBox(*m_pDragBase, *root, dragged);
            m_pDragBase->LinkParents(nullptr);
            m_pDragBaseGeometry
                = BuildBoxGeometryTree(std::move(m_pDragBaseGeometry), m_rcView, *m_pDragBase);
        }
        CLayoutBox* target = nullptr;
        if (m_pDragBaseGeometry) {
            target = SearchDropTarget(*m_pDragBaseGeometry, point, modifiers.m_bCtrl);
        }
        m_pNewBox = target;
        // With no target the previous preview is left as it was.
        if (target) {
            m_pDragPreview = std::make_unique<CLayoutBox>(*m_pDragBase);
            m_pDragPreview->LinkParents(nullptr);
            m_bPreviewHoldsDrop = false;
            m_pDragPreviewGeometry
                = BuildBoxGeometryTree(std::move(m_pDragPreviewGeometry), m_rcView, *m_pDragPreview);
            // The first target points into the drag base. The search is repeated on the copy
            // because the insertion needs a box of the preview; it also sets the drop zone again.
            CLayoutBox* previewTarget = m_pDragPreviewGeometry
                ? SearchDropTarget(*m_pDragPreviewGeometry, point, modifiers.m_bCtrl)
                : nullptr;
            m_pNewBox = previewTarget;
            // The centre zone inserts nothing. The preview then shows the tree without the dragged
            // box, and since it doesn't hold the drop, a release leaves the page unchanged.
            if (previewTarget && m_nDropZone != kDropCentre) {
                CProjectPage& page = *Page();
                m_pDragPreview->LinkParents(nullptr);
                CLayoutInsertContext context = m_pDragPreview->MakeInsertContext(page.m_bLayoutOption,
                    page.m_nLayoutValue, page.m_nWidth, page.m_nHeight, !modifiers.m_bShift);
                // A copy goes in, so the original stays where it is until the drop, whether it is
                // in the page or in the template list.
                const CLayoutBox copy(*dragged);
                CLayoutBox* inserted = nullptr;
                if (m_settings.m_bMinimizeGroupLayout) {
                    inserted = InsertBoxAtDropZoneMinimizingGroups(context, previewTarget, copy, m_nDropZone);
                } else if (m_nDropZone >= 1 && m_nDropZone <= 8) {
                    inserted = InsertBoxAtDropZone(context, previewTarget, copy, m_nDropZone - 1);
                }
                // Without the refit nothing raises the page again after the
                // dragged box left it: keep it around its boxes and at least
                // at the page's height.
                CLayoutBox& previewRoot = *m_pDragPreview;
                previewRoot.m_nHeight = std::max(
                    { previewRoot.m_nHeight, previewRoot.GetChildrenExtent().m_nHeight, page.m_nHeight });
                m_pNewBox = inserted;
                m_bPreviewHoldsDrop = inserted != nullptr;
                // The pointer to the inserted box won't outlive the preview; the name lets
                // CompleteDrop find the box again in the page.
                m_strDroppedName = inserted ? inserted->m_strName : std::string();
                m_pDragPreview->LinkParents(nullptr);
                m_pDragPreviewGeometry
                    = BuildBoxGeometryTree(std::move(m_pDragPreviewGeometry), m_rcView, *m_pDragPreview);
            }
        }
    }
    AfterChange(false, true, false, false);
}

// Both searches return the target and leave the matching zone in m_nDropZone, so the two must be
// used together. After a null result the zone is still the earlier one.
CLayoutBox* CLayoutToolController::SearchDropTarget(CBoxGeometry& tree, CLayoutPoint point, bool topLevel)
{
    return topLevel ? FindTopLevelDropTarget(tree, point) : FindDropTarget(point, tree);
}

// Children are asked before their parent, so the deepest box under the point wins. A box's margins
// count as part of it for the hit.
CLayoutBox* CLayoutToolController::FindDropTarget(CLayoutPoint point, CBoxGeometry& node)
{
    for (CBoxGeometry& child : node.m_vecChildren) {
        if (CLayoutBox* found = FindDropTarget(point, child)) {
            return found;
        }
    }
    const float x = float(point.x);
    const float y = float(point.y);
    if (x < node.m_fX - node.m_fLeft || x > node.m_fX + node.m_fWidth + node.m_fRight
        || y < node.m_fY - node.m_fTop || y > node.m_fY + node.m_fHeight + node.m_fBottom) {
        return nullptr;
    }
    CLayoutBox* box = node.m_pBox;
    // The zone is measured on the box without its margins. A top box with no children is treated
    // like any other box, so an empty page can take a drop.
    if (box->m_pParent || node.m_vecChildren.empty()) {
        const RECT rect { CutToInt(node.m_fX), CutToInt(node.m_fY), CutToInt(node.m_fX + node.m_fWidth),
            CutToInt(node.m_fY + node.m_fHeight) };
        m_nDropZone = HitTestDropZone(rect, point.x, point.y);
        return box;
    }
    // The top box outside its children: below their content the dragged box
    // goes after the last top-level box, elsewhere nowhere. The content's
    // height is in box pixels: the node's own scale turns it into view units.
    const double contentBottom = double(node.m_fY)
        + double(box->GetMinHeight()) * double(node.m_fHeight) / std::max(1, box->m_nHeight);
    if (double(y) > contentBottom) {
        if (node.m_vecChildren.size() >= 2 && box->m_bVertical) {
            m_nDropZone = kDropLowerBand;
            return node.m_vecChildren.back().m_pBox;
        }
        m_nDropZone = kDropInnerLower;
        return box;
    }
    m_nDropZone = kDropCentre;
    return box;
}

// Looks only at the stacking direction and at the top box's own children, so the pointer may be
// deep inside a group. With two children at 0 to 100 and 100 to 200 and no margins, 30 means
// before the first and 170 after the last.
CLayoutBox* CLayoutToolController::FindTopLevelDropTarget(CBoxGeometry& top, CLayoutPoint point)
{
    // With fewer than two children there is no order to choose from, so the ordinary search
    // decides.
    if (top.m_vecChildren.size() <= 1) {
        return FindDropTarget(point, top);
    }
    const bool vertical = top.m_bVertical;
    const float at = float(vertical ? point.y : point.x);
    for (CBoxGeometry& child : top.m_vecChildren) {
        const float start = vertical ? child.m_fY - child.m_fTop : child.m_fX - child.m_fLeft;
        const float middle = vertical ? child.m_fY + child.m_fHeight / 2 + child.m_fBottom
                                      : child.m_fX + child.m_fWidth / 2 + child.m_fRight;
        if (start <= at && at <= middle) {
            m_nDropZone = vertical ? kDropUpperBand : kDropLeftBand;
            return child.m_pBox;
        }
    }
    CBoxGeometry& last = top.m_vecChildren.back();
    const float lastMiddle = vertical ? last.m_fY + last.m_fHeight / 2 + last.m_fBottom
                                      : last.m_fX + last.m_fWidth / 2 + last.m_fRight;
    if (at >= lastMiddle) {
        m_nDropZone = vertical ? kDropLowerBand : kDropRightBand;
        return last.m_pBox;
    }
    return nullptr;
}

// The order matters: the resize flag is read before EndDrag clears it, and CompleteDrop takes the
// preview before EndDrag destroys it.
void CLayoutToolController::LeftButtonUp()
{
    bool wasResizing = false;
    bool dropped = false;
    {
        Guard guard(m_lock);
        wasResizing = m_bResizeMode;
        if (wasResizing) {
            m_pSelectedBox = nullptr;
        }
        dropped = CompleteDrop();
        EndDrag();
    }
    // A resize drops the selection: the view loses its frame and size label.
    if (wasResizing || dropped) {
        AfterChange(false, wasResizing, true, false);
    }
}

// Moves the preview's tree into the page. Returns false and changes nothing when no preview holds
// the dragged box, which includes a plain click.
bool CLayoutToolController::CompleteDrop()
{
    if (!m_pDragPreviewGeometry || !m_pDragPreview || !m_bPreviewHoldsDrop || !Root()) {
        return false;
    }
    // Lives until the return, so the current-box owner is told before the tree changes and again
    // once the new box and geometry are in place.
    CTreeEdit edit(*this);
    CLayoutBox& root = *Root();
    // Must come before the move below, which overwrites the old tree. The label is provisional,
    // because the dropped box's name is looked up later.
    RecordRestorePoint(root, "Before inserted a layout");
    root = std::move(*m_pDragPreview);
    m_pDragPreview.reset();
    m_pDragPreviewGeometry.reset();
    m_bPreviewHoldsDrop = false;
    // The root object stays but its contents are new, so the children need their parent links set
    // to it, and pointers to the old boxes must be dropped before m_pNewBox is set.
    root.LinkParents(nullptr);
    ForgetBoxes();
    // The dropped box keeps the "new" colour at its place in the page.
    m_pNewBox = root.FindByName(m_strDroppedName);
    if (m_pNewBox && !m_bDragFromTree && m_services.m_pTemplates && m_services.m_pSelection) {
        const int index = m_services.m_pSelection->GetSelectedTemplate();
        // The list selection may be none or out of range, so it is checked before use. The repeat
        // entry stores the template itself under the name the box got in the page.
        if (index >= 0 && size_t(index) < m_services.m_pTemplates->m_vecTemplates.size()) {
            AddRepeatEntry(m_pNewBox->m_strName, *m_services.m_pTemplates->GetTemplate(index));
        }
    }
    RebuildGeometry();
    if (m_pNewBox) {
        // Entry 0 is the restore point recorded above; it now gets its final label with the box's
        // name.
        m_history.Restore()[0].m_strLabel
            = std::string(m_bDragFromTree ? "Before moved the layout '" : "Before inserted the layout '")
            + m_pNewBox->m_strName + "'" + kRestoreKeyText;
    }
    if (m_services.m_pListener) {
        // Marked here because LeftButtonUp's AfterChange call for a drop doesn't ask for it.
        m_services.m_pListener->MarkModified();
    }
    return true;
}

// Runs on every release, with or without a drag. The selection is cleared only after a real drag,
// so a simple click keeps what it selected.
void CLayoutToolController::EndDrag()
{
    if (m_services.m_pListener) {
        m_services.m_pListener->SetCursor(LayoutCursor::Arrow);
    }
    m_bResizeMode = false;
    m_pPressedBox = nullptr;
    if (m_pDragBase || m_pDragPreview) {
        m_pDragBase.reset();
        m_pDragPreview.reset();
        m_pDragBaseGeometry.reset();
        m_pDragPreviewGeometry.reset();
        m_bPreviewHoldsDrop = false;
        m_pSelectedBox = nullptr;
        // The new colour may only stay on a box of the page.
        if (!IsInPageTree(m_pNewBox)) {
            m_pNewBox = nullptr;
        }
        AfterChange(false, true, false, false);
    }
}

void CLayoutToolController::RightButtonDown(CLayoutPoint point)
{
    if (!InsideGrown(m_rcView, 10, point)) {
        return;
    }
    SelectAt(point);
    ShowBoxMenu(point);
}

// The top box gets no menu, since it has no parent, and neither does a box outside the page tree.
void CLayoutToolController::ShowBoxMenu(CLayoutPoint point)
{
    m_ptMenu = point;
    CLayoutBox* box = m_pSelectedBox;
    if (!IsInPageTree(box) || !box->m_pParent || !m_services.m_pListener) {
        return;
    }
    m_services.m_pListener->ShowBoxMenu(
        { point, "Name: " + box->m_strName, box->m_nType != int32_t(ElementType::Group) });
    // Disarms the drag: HandleDragMove ignores moves while the press time is negative, so moving
    // after the menu can't carry the box away.
    m_nPressTime = -1;
}

// Draws the size beside the pointer while resize mode is on: both numbers for the corner, as in
// "640, 480", otherwise only the one being changed.
void CLayoutToolController::DrawResizeLabel(ILayoutCanvas& canvas)
{
    if (!m_bResizeMode) {
        return;
    }
    static const CLayoutDrawStyle kDefaultStyle;
    const CLayoutDrawStyle& style = m_services.m_pDrawStyle ? *m_services.m_pDrawStyle : kDefaultStyle;
    const COLORREF colour = style.m_clrResize;
    if (m_bResizeWidth && m_bResizeHeight) {
        canvas.DrawText(LayoutFont::Label, colour,
            std::to_string(m_nResizeLabelWidth) + ", " + std::to_string(m_nResizeLabelHeight),
            m_ptPress.x + 10, m_ptPress.y - 16, m_rcView);
    } else if (m_bResizeWidth) {
        const std::string text = std::to_string(m_nResizeLabelWidth);
        const CTextSize size = canvas.MeasureText(LayoutFont::Label, text);
        // The text is measured first so that it ends 2 pixels left of the pointer: at x 300 a text
        // 24 wide starts at 274.
        canvas.DrawText(
            LayoutFont::Label, colour, text, m_ptPress.x - 2 - size.m_nWidth, m_ptPress.y - 20, m_rcView);
    } else if (m_bResizeHeight) {
        canvas.DrawText(LayoutFont::Label, colour, std::to_string(m_nResizeLabelHeight), m_ptPress.x + 10,
            m_ptPress.y - 16, m_rcView);
    }
}
