/*
 * Checks how the background pass places boxes and fills their pixels. Each test puts a tree of
 * layout boxes into a page, and the fixture mirrors it into render nodes, paints the page and then
 * the nodes, and hands back the root for its offsets and pixels to be read. The page must be
 * filled before that step, since the nodes are built from what it holds then. Page and node tree
 * are shared by repeated paints within one test, so a result needed later has to be copied.
 */
#include "generator/background_painter.h"
#include "generator/render_node.h"
#include "imaging/bmp_writer.h"
#include "model/project/project.h"

#include "tests/generator/box_tree_builder.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace tessellon_test;

constexpr COLORREF kWhite = 0xFFFFFF;
// Three different channels make a swap of red and blue show: the stored value is 0x5AA01E, with
// blue in the high byte.
constexpr COLORREF kPage = RGB(30, 160, 90);

class BackgroundPass : public testing::Test
{
protected:
    // Mirrors the page's tree and runs the pass as the page writer does.
    CRenderNode& Paint(bool dropUnread = false)
    {
        // Linked here and not when the boxes are made, because the tests assign or change the tree
        // in m_page just before painting.
        m_page.m_root.LinkParents(nullptr);
        CRenderNode::Build(m_page.m_root, m_root, nullptr);
        CBackgroundPainter painter(m_root, m_page, {});
        // Has to be asked for before painting, because the pixels are dropped during the walk over
        // the tree.
        if (dropUnread) {
            painter.DropPixelsNoCornerReads();
        }
        painter.PaintPageBackground();
        painter.PaintNodeTree(m_root, true);
        return m_root;
    }

    CProjectPage m_page { nullptr };
    // Paint returns a reference to this node, so a later call changes what an earlier reference
    // shows.
    CRenderNode m_root;
};

TEST_F(BackgroundPass, ChildOffsetsAddTopSpaceHeightAndBottomSpace)
{
    m_page.m_root = MakeBox("sitemain", 100, 100, true,
        { WithSpace(MakeBox("a", 50, 10), 0, 5, 0, 2), WithSpace(MakeBox("b", 50, 20), 3, 0, 0, 2),
            WithSpace(MakeBox("c", 50, 30), 0, 0, 0, 2) });
    const CRenderNode& root = Paint();
    ASSERT_EQ(root.m_vecChildren.size(), 3u);
    // Down the column b starts at 5 + 10 + 2 = 17 and c at 17 + 20 + 2 = 39. The left space 3 of b
    // moves only m_nValue1.
    EXPECT_EQ(root.m_vecChildren[0].m_nValue2, 5);
    EXPECT_EQ(root.m_vecChildren[1].m_nValue2, 17);
    EXPECT_EQ(root.m_vecChildren[2].m_nValue2, 39);
    EXPECT_EQ(root.m_vecChildren[1].m_nValue1, 3);
}

TEST_F(BackgroundPass, HorizontalGroupsMirrorTheSums)
{
    m_page.m_root = MakeBox("sitemain", 100, 100, false,
        { WithSpace(MakeBox("a", 10, 50), 5, 1, 2, 0), WithSpace(MakeBox("b", 20, 50), 0, 4, 0, 0) });
    const CRenderNode& root = Paint();
    // Across the row b starts after the left space, width and right space of a: 5 + 10 + 2 = 17.
    EXPECT_EQ(root.m_vecChildren[1].m_nValue1, 17);
    EXPECT_EQ(root.m_vecChildren[1].m_nValue2, 4);
}

TEST_F(BackgroundPass, PageColourReachesBoxesWithoutBackgroundThroughTheTree)
{
    m_page.m_background.m_nKind = 1;
    m_page.m_background.m_clrGradient1 = kPage;
    m_page.m_root
        = MakeBox("sitemain", 4, 4, true, { MakeBox("group", 4, 4, true, { MakeBox("leaf", 2, 2) }) });
    const CRenderNode& root = Paint();
    EXPECT_EQ(root.m_vecPixels, std::vector<uint32_t>(16, kPage));
    const CRenderNode& leaf = root.m_vecChildren[0].m_vecChildren[0];
    EXPECT_EQ(leaf.m_vecPixels, std::vector<uint32_t>(4, kPage));
}

TEST_F(BackgroundPass, AChildStickingOutOfItsParentGetsWhiteOutside)
{
    // A horizontal parent of 4 x 2 split into halves by colour; the child
    // starts at x = 3 and is 3 wide: one column overlaps.
    CLayoutBox parent = WithColour(MakeBox("parent", 4, 2, false), RGB(200, 10, 10));
    parent.m_vecChildren = { WithSpace(MakeBox("child", 3, 2), 3, 0, 0, 0) };
    m_page.m_root = MakeBox("sitemain", 4, 2, true, { parent });
    const CRenderNode& root = Paint();
    const CRenderNode& child = root.m_vecChildren[0].m_vecChildren[0];
    const COLORREF red = RGB(200, 10, 10);
    // Pixels run row by row: column 3 of the parent gives the red one, and columns 4 and 5 lie
    // beyond its width of 4.
    EXPECT_EQ(child.m_vecPixels, (std::vector<uint32_t> { red, kWhite, kWhite, red, kWhite, kWhite }));
}

TEST_F(BackgroundPass, CentredPictureWithoutRepeatLeavesTheParentPixels)
{
    CScratchFolder scratch;
    const std::string picture = scratch.Path("data/picture.bmp");
    std::filesystem::create_directories(scratch.Path("data"));
    // Asserted because a picture that was not saved would also leave the nine page pixels that the
    // first check expects.
    ASSERT_TRUE(SaveBitmapToBmpFile(std::vector<uint32_t>(4, RGB(1, 2, 250)), 2, 2, picture));
    CLayoutBox box = MakeBox("pictured", 3, 3);
    box.m_background.m_nKind = 10;
    box.m_background.m_strImage = picture;
    box.m_background.m_nRepeat = 0;
    box.m_background.m_nPosition = 5;
    m_page.m_background.m_nKind = 1;
    m_page.m_background.m_clrGradient1 = kPage;
    m_page.m_root = MakeBox("sitemain", 3, 3, true, { box });
    EXPECT_EQ(Paint().m_vecChildren[0].m_vecPixels, std::vector<uint32_t>(9, kPage));

    // At the top left the picture is drawn over them.
    m_page.m_root.m_vecChildren[0].m_background.m_nPosition = 1;
    // A fresh root keeps nodes and pixels of the first paint out of the second.
    m_root = CRenderNode();
    const std::vector<uint32_t>& pixels = Paint().m_vecChildren[0].m_vecPixels;
    // The picture is 2 wide and the box 3, so index 0 lies in the picture and index 2, the last of
    // the first row, beside it.
    EXPECT_EQ(pixels[0], RGB(1, 2, 250));
    EXPECT_EQ(pixels[2], kPage);
}

TEST_F(BackgroundPass, EmptyBoxesStayEmptyAndTheirChildrenAreStillWalked)
{
    m_page.m_root = MakeBox("sitemain", 10, 10, true,
        { MakeBox("flat", 10, 0, true, { WithColour(MakeBox("inner", 2, 1), RGB(5, 6, 7)) }) });
    const CRenderNode& root = Paint();
    EXPECT_TRUE(root.m_vecChildren[0].m_vecPixels.empty());
    EXPECT_EQ(root.m_vecChildren[0].m_vecChildren[0].m_vecPixels, std::vector<uint32_t>(2, RGB(5, 6, 7)));
}

// Only frame corners read a node's pixels once the tree is painted: their
// own box's and their parent's. The pixels of every other node go as soon
// as its children are painted, and what the corners read is as before.
TEST_F(BackgroundPass, PixelsNoCornerReadsAreDroppedAndTheOthersKept)
{
    m_page.m_background.m_nKind = 1;
    m_page.m_background.m_clrColor = kPage;
    CLayoutBox cornered = MakeBox("cornered", 20, 20);
    cornered.m_border.m_rcCornerType = RECT { 0, 0, 0, 2 };
    CLayoutBox plain = MakeBox("plain", 40, 40, true, { MakeBox("inner", 10, 10) });
    CLayoutBox holder = MakeBox("holder", 50, 50, true, { cornered });
    m_page.m_root = MakeBox("sitemain", 100, 100, true, { plain, holder });
    // Copied, not referenced: the next paint works on the same root and drops pixels that are
    // compared below.
    const CRenderNode whole = Paint();
    const CRenderNode& root = Paint(true);
    EXPECT_TRUE(root.m_vecPixels.empty());
    const CRenderNode& plainNode = root.m_vecChildren[0];
    EXPECT_TRUE(plainNode.m_vecPixels.empty());
    EXPECT_TRUE(plainNode.m_vecChildren[0].m_vecPixels.empty());
    // The parent of a box with corners, and that box, keep theirs.
    const CRenderNode& holderNode = root.m_vecChildren[1];
    EXPECT_EQ(holderNode.m_vecPixels, whole.m_vecChildren[1].m_vecPixels);
    EXPECT_EQ(holderNode.m_vecChildren[0].m_vecPixels, whole.m_vecChildren[1].m_vecChildren[0].m_vecPixels);
    // 50 x 50 pixels. Without this check two empty vectors would pass as equal.
    EXPECT_EQ(holderNode.m_vecPixels.size(), 2500u);
}

} // namespace
