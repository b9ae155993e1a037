// Reads a project from arbitrary bytes and, when it reads, runs the layout
// editor's tree operations on every page: the sizes and spaces a file holds
// may be anything, and no operation may overflow, read freed memory, loop or
// nest the tree deeper than the files hold.
#include "model/box/box_geometry.h"
#include "model/box/box_navigation.h"
#include "model/box/box_sizing.h"
#include "model/box/box_tree.h"
#include "model/box/layout_insert.h"
#include "model/box/size_arithmetic.h"
#include "model/box/tree_depth.h"
#include "model/formats/project_file.h"
#include "model/project/project.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// A handful of boxes spread over the tree: the root, its first and last
// leaves and one in the middle of the tree order.
std::vector<CLayoutBox*> PickTargets(CLayoutBox& root)
{
    std::vector<CBoxOutlineEntry> outline;
    root.CollectOutline(outline, 0);
    std::vector<CLayoutBox*> targets { &root };
    // Picks may repeat: with two outline entries, outline[1], outline[2 / 2] and back() are one
    // box. The picks follow the outline's order, so an index means the same place in equal copies
    // of a tree.
    if (outline.size() > 1) {
        targets.push_back(outline[1].m_pBox);
        targets.push_back(outline[outline.size() / 2].m_pBox);
        targets.push_back(outline.back().m_pBox);
    }
    return targets;
}

// Lays the tree out in an 800 by 600 area and hit-tests each picked box that has a node. The
// answers are dropped: only a crash or a sanitizer report counts here.
void BuildGeometry(CLayoutBox& root)
{
    std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, RECT { 0, 0, 800, 600 }, root);
    if (tree) {
        for (CLayoutBox* target : PickTargets(root)) {
            if (CBoxGeometry* node = FindBoxGeometryOfBox(*tree, target)) {
                // The sums are made in double because a float has 24 significant bits: at 16777216
                // adding 1.0f would change nothing. The point tested is halfway across the box,
                // one unit below its top.
                const RECT rect { SizeFromFloat(node->m_fX), SizeFromFloat(node->m_fY),
                    SizeFromFloat(double(node->m_fX) + node->m_fWidth),
                    SizeFromFloat(double(node->m_fY) + node->m_fHeight) };
                HitTestDropZone(rect, SizeFromFloat(double(node->m_fX) + node->m_fWidth / 2),
                    SizeFromFloat(double(node->m_fY) + 1.0));
            }
        }
    }
}

// Sends keys while the selection moves through the reference, then walks the leaves forward and
// back.
void Navigate(CLayoutBox& root)
{
    std::recursive_mutex lock;
    const LayoutKey keys[] = { LayoutKey::Tab, LayoutKey::CloseBracket, LayoutKey::PlusEquals,
        LayoutKey::Minus, LayoutKey::OpenBracket, LayoutKey::Down, LayoutKey::Right };
    CLayoutBox* selected = &root;
    // The cycles of 7, 3 and 5 share no factor, so one key meets different flags: Tab comes with
    // both set at step 0, neither at step 7, only the first at step 21 and only the second at step
    // 35.
    for (int step = 0; step < 64; ++step) {
        HandleLayoutNavigationKey(keys[step % 7], step % 3 == 0, step % 5 == 0, selected, lock, &root);
    }
    // A walk over every leaf ends at the last one.
    selected = &root;
    for (CLayoutBox* next = root.FindNextLeaf(&root); next; next = next->FindNextLeaf(&root)) {
        selected = next;
    }
    // The body is empty because the walk only has to end. It starts at the last leaf found above,
    // or at the root if there was none.
    for (CLayoutBox* previous = selected->FindPreviousLeaf(&root); previous;
         previous = previous->FindPreviousLeaf(&root)) { }
}

// Recurses once per tree level, so its stack use follows the depth of the tree that was read.
void Measure(CLayoutBox& box)
{
    box.GetShrinkableWidth();
    box.GetShrinkableHeight();
    box.GetMinHeight();
    box.GetChildrenExtent();
    box.TouchesRightEdge();
    for (CLayoutBox& child : box.m_vecChildren) {
        Measure(child);
    }
}

// Every insertion and drag runs on a fresh copy of the page's tree.
void EditCopies(const CProjectPage& page)
{
    CLayoutBox newBox;
    newBox.m_strName = "added";
    newBox.m_nType = 1;
    newBox.m_nWidth = 100;
    newBox.m_nHeight = 50;
    // Targets are pointers into one tree, so only their number is kept from this throwaway copy.
    // Each later copy picks its own box by index.
    const size_t targetCount = [&] {
        CLayoutBox copy = page.m_root;
        copy.LinkParents(nullptr);
        return PickTargets(copy).size();
    }();
    for (size_t t = 0; t < targetCount; ++t) {
        for (int zone = 0; zone <= 8; ++zone) {
            for (int minimizing = 0; minimizing < 2; ++minimizing) {
                CLayoutBox root = page.m_root;
                // The copied boxes live at new addresses, so the parent links are set afresh
                // before the context or an insertion can follow them.
                root.LinkParents(nullptr);
                CLayoutInsertContext context = root.MakeInsertContext(
                    page.m_bLayoutOption, page.m_nLayoutValue, page.m_nWidth, page.m_nHeight, zone % 2 == 0);
                CLayoutBox* target = PickTargets(root)[t];
                CLayoutBox* inserted = minimizing
                    ? InsertBoxAtDropZoneMinimizingGroups(context, target, newBox, zone)
                    : InsertBoxAtDropZone(context, target, newBox, zone);
                // Null or the target itself coming back skips the layout, while the depth check
                // below runs in either case.
                if (inserted && inserted != target) {
                    BuildGeometry(root);
                }
                // An insertion never nests the tree deeper than a file holds.
                if (CountTreeLevels(root) > kMaxLayoutTreeDepth) {
                    std::fprintf(stderr, "an insertion nested the tree too deeply\n");
                    std::abort();
                }
            }
        }
        // The extremes test saturation: a width of 100 plus INT32_MAX is 2147483747, too large for
        // 32 bits, so the sum is made in 64 bits and then passed to SaturateSize.
        const int32_t drags[] = { 1, -1, 50, -50, INT32_MAX, INT32_MIN };
        for (int32_t drag : drags) {
            CLayoutBox root = page.m_root;
            root.LinkParents(nullptr);
            CLayoutInsertContext context = root.MakeInsertContext(
                page.m_bLayoutOption, page.m_nLayoutValue, page.m_nWidth, page.m_nHeight, true);
            CLayoutBox* target = PickTargets(root)[t];
            const int32_t oldWidth = target->m_nWidth;
            // ResizeBoxWidth is given the old width and finds the new one already on the box. When
            // it returns false the old width is put back here.
            target->m_nWidth = SaturateSize(int64_t(oldWidth) + drag);
            if (!ResizeBoxWidth(oldWidth, context, *target)) {
                target->m_nWidth = oldWidth;
            }
            // Children are held by value in vectors, so a change to the tree can move boxes. Links
            // and target are therefore taken again before the height drag, which passes its new
            // size as an argument.
            root.LinkParents(nullptr);
            target = PickTargets(root)[t];
            ResizeBoxHeight(SaturateSize(int64_t(target->m_nHeight) + drag), *target, context);
        }
    }
}

// Unlike the insertions and drags, this changes the page's own tree, so it has to run after
// EditCopies, which copies that tree as it was read.
void FitAndStretch(CProjectPage& page)
{
    CLayoutBox& root = page.m_root;
    root.LinkParents(nullptr);
    root.SetResizableRecursive();
    UpdateResizeFlags(root);
    Measure(root);
    root.RecalcSizeFromChildren();
    root.StretchChildrenAcross(true);
    FitChildBoxesToParent(&root, root);
    root.DistributeOuterWidth(page.m_nWidth);
    root.ScaleToOuterHeight(page.m_nHeight);
    root.ScaleToOuterWidth(page.m_nWidth);
    Measure(root);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CProject project(CProject::WorkFolder::kNone);
    if (!ReadProjectBytes(project, std::span(data, size))) {
        return 0;
    }
    for (int i = 0; i < project.GetPageCount(); ++i) {
        // The space operations below take no page and work on the current one, so the page has to
        // be selected first.
        project.SetCurrentPage(i);
        CProjectPage& page = *project.m_pCurrentPage;
        page.m_root.LinkParents(nullptr);
        BuildGeometry(page.m_root);
        Navigate(page.m_root);
        EditCopies(page);
        FitAndStretch(page);
        // The layout is built again after the stretching and after the spaces are added, so that
        // sizes produced by one operation are fed into the next.
        BuildGeometry(page.m_root);
        project.AddSpacesToCurrentLayout();
        BuildGeometry(page.m_root);
        project.RemoveSpacesFromCurrentLayout();
        Navigate(page.m_root);
    }
    return 0;
}
