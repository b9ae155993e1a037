/*
 * Checks the CSS rules, div markup and image files that CSiteFramePass produces for box borders
 * and corners. Write turns a described box into render nodes and runs the pass on the child,
 * collecting rules in m_strCss and leaving the tags in the returned node. One pass serves a whole
 * test, so a later box can reuse files of an earlier one, which the file counts show.
 */
#include "generator/box_frame_writer.h"
#include "generator/render_node.h"

#include "tests/generator/box_tree_builder.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>

namespace {

using namespace tessellon_test;

constexpr COLORREF kRed = RGB(200, 10, 10);
constexpr COLORREF kBlue = RGB(10, 20, 220);

class FrameWriter : public testing::Test
{
protected:
    // The body runs after m_scratch is initialised. The folder must exist before FileCount,
    // because directory_iterator throws on a missing one.
    FrameWriter() { fs::create_directories(Images()); }

    std::string Images() const { return m_scratch.Path("site/images"); }

    // Writes the frame of the box as the child of a parent, through one pass.
    CRenderNode& Write(const CLayoutBox& box)
    {
        // The box is stored before it is linked and built, so both steps use its final address. A
        // std::list never moves its elements, so nodes returned by earlier calls stay valid.
        m_boxes.push_back(MakeBox("parent", 400, 400, true, { box }));
        CLayoutBox& parent = m_boxes.back();
        parent.LinkParents(nullptr);
        m_nodes.emplace_back();
        CRenderNode& root = m_nodes.back();
        CRenderNode::Build(parent, root, nullptr);
        root.m_vecPixels.assign(400 * 400, RGB(1, 2, 3));
        CRenderNode& node = root.m_vecChildren[0];
        m_strCss += m_pass.Write(node);
        return node;
    }
    size_t FileCount() const
    {
        return size_t(std::distance(fs::directory_iterator(Images()), fs::directory_iterator()));
    }

    CScratchFolder m_scratch;
    // Must stay declared after m_scratch, since members are initialised in declaration order and
    // this one calls m_scratch.Path.
    CSiteFramePass m_pass { m_scratch.Path("site"), m_scratch.Path("site/images"), true, false };
    std::list<CLayoutBox> m_boxes;
    std::list<CRenderNode> m_nodes;
    std::string m_strCss;
};

// The widths run left, top, right, bottom, and a zero leaves that side out. Style and colour apply
// to all four sides.
CLayoutBox Framed(const std::string& name, RECT widths, int style = 0, COLORREF colour = kRed)
{
    CLayoutBox box = MakeBox(name, 100, 50);
    box.m_border.m_rcWidth = widths;
    box.m_border.m_rcStyle = RECT { style, style, style, style };
    box.m_border.m_aclrColor = { colour, colour, colour, colour };
    return box;
}

TEST_F(FrameWriter, GoldenRulesAndMarkupOfASolidFrame)
{
    const CRenderNode& node = Write(Framed("box", RECT { 2, 2, 2, 2 }));
    EXPECT_EQ(m_strCss,
        "#box .lb { position:relative; float:left; background: url(\"images/dot1.gif\") 0 100% repeat-x; "
        "width:100%; height:50px;}\r\n"
        "#box .lr { position:relative; float:left; background: url(\"images/dot1.gif\") 100% 0 repeat-y; "
        "width:100%; height:50px;}\r\n"
        "#box .lt { position:relative; float:left; background: url(\"images/dot1.gif\") 0 0 repeat-x; "
        "width:100%;}\r\n"
        "#box .ll { position:relative; float:left; background: url(\"images/dot1.gif\") 0 0 repeat-y; "
        "width:100%; height:50px;}\r\n");
    EXPECT_EQ(
        node.m_strText1, "<div class=\"lb\"><div class=\"lr\"><div class=\"lt\"><div class=\"ll\">\r\n");
    EXPECT_EQ(node.m_strText2, "</div></div></div></div>\r\n");
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(FrameWriter, PriorityCodeOrdersTheDivs)
{
    CLayoutBox box = Framed("box", RECT { 1, 1, 1, 1 });
    // Gives the exact reverse of the nesting in the golden test, where lb is outermost and ll
    // innermost.
    box.m_border.m_nPriority = 3210;
    EXPECT_EQ(Write(box).m_strText1,
        "<div class=\"ll\"><div class=\"lt\"><div class=\"lr\"><div class=\"lb\">\r\n");
}

TEST_F(FrameWriter, SolidSidesShareFilesByWidthDottedOnesByOrientationToo)
{
    // Left 5 and top 2 make two files. Box b needs only width 2 and reuses one. In box c both
    // sides are 3 wide, but style 1 takes one file per orientation, so the count rises to 4.
    Write(Framed("a", RECT { 5, 2, 0, 0 }));
    EXPECT_EQ(FileCount(), 2u);
    Write(Framed("b", RECT { 2, 2, 0, 0 }));
    EXPECT_EQ(FileCount(), 2u);
    Write(Framed("c", RECT { 3, 3, 0, 0 }, 1));
    EXPECT_EQ(FileCount(), 4u);
}

TEST_F(FrameWriter, FlexibleBoxesGetNoHeightAndALoneBottomSticksToTheBottom)
{
    CLayoutBox flexible = Framed("flex", RECT { 2, 2, 2, 2 });
    flexible.m_bFlexibleHeight = true;
    Write(flexible);
    EXPECT_EQ(m_strCss.find("height:"), std::string::npos) << m_strCss;
    m_strCss.clear();
    Write(Framed("bottom", RECT { 0, 0, 0, 3 }));
    EXPECT_NE(m_strCss.find("width:100%; height:50px; position:absolute; bottom:0px;}"), std::string::npos)
        << m_strCss;
}

TEST_F(FrameWriter, ConnectedCornersNeedBothSides)
{
    // Top and right are 2 wide, left and bottom 0. The top left corner therefore lacks its left
    // side and the bottom right its bottom side.
    CLayoutBox box = Framed("box", RECT { 0, 2, 2, 0 });
    box.m_border.m_rcCornerType = RECT { 1, 1, 1, 1 };
    const CRenderNode& node = Write(box);
    // Only the top right corner has both of its sides.
    EXPECT_NE(m_strCss.find("#box .tr { position:relative; float:left; background: url(\"images/tr1.gif\") "
                            "100% 0 no-repeat; width:100%; height:100%;}\r\n"),
        std::string::npos)
        << m_strCss;
    EXPECT_EQ(m_strCss.find(".tl"), std::string::npos);
    EXPECT_EQ(m_strCss.find(".br"), std::string::npos);
    EXPECT_NE(node.m_strText1.find("<div class=\"tr\">"), std::string::npos);
}

TEST_F(FrameWriter, BottomCornersTakeTheBoxHeight)
{
    CLayoutBox box = MakeBox("box", 100, 50);
    // The third slot is the bottom left corner. Type 5 gets its rule with no side present, unlike
    // type 1 in the connected test.
    box.m_border.m_rcCornerType = RECT { 0, 0, 5, 0 };
    box.m_border.m_rcCornerSize = RECT { 0, 0, 6, 0 };
    const CRenderNode& node = Write(box);
    EXPECT_EQ(m_strCss,
        "#box .bl { position:relative; float:left; background: url(\"images/bl1.gif\") 0 100% no-repeat; "
        "width:100%; height:50px;}\r\n");
    EXPECT_EQ(node.m_strText1, "<div class=\"bl\">\r\n");
}

TEST_F(FrameWriter, NoFrameNoMarkup)
{
    const CRenderNode& node = Write(MakeBox("plain", 10, 10));
    EXPECT_EQ(node.m_strText1, "");
    EXPECT_EQ(node.m_strText2, "");
    EXPECT_EQ(m_strCss, "");
}

TEST_F(FrameWriter, BandedSidesAreCachedAndShadedOnesWrittenEachTime)
{
    CLayoutBox banded = Framed("a", RECT { 2, 0, 0, 0 });
    banded.m_border.m_rcInnerWidth = RECT { 1, 0, 0, 0 };
    banded.m_border.m_aclrInner = { kBlue, 0, 0, 0 };
    Write(banded);
    banded.m_strName = "b";
    Write(banded);
    EXPECT_EQ(FileCount(), 1u);
    EXPECT_NE(m_strCss.find("#b .ll { position:relative; float:left; background: url(\"images/li1.gif\")"),
        std::string::npos);
    // With style 5 and a shade nothing is reused: two writes of the same box add two files to the
    // existing one, giving 3.
    banded.m_border.m_rcStyle = RECT { 5, 0, 0, 0 };
    banded.m_border.m_rcShade = RECT { 10, 0, 0, 0 };
    Write(banded);
    Write(banded);
    EXPECT_EQ(FileCount(), 3u);
}

} // namespace
