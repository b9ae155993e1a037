/*
 * Checks what the layout view paints and where the tool window puts its controls. The drawing
 * tests run the controller against a recording canvas and compare the kind, colour, rectangle and
 * text of the recorded operations. The fixture's page is drawn at one pixel a page unit, shifted
 * by one pixel, so the expected rectangles can be read off the sizes of its boxes. The tests
 * further down mostly call the geometry, hit-test and arrangement functions directly, often on
 * both sides of a limit.
 */
#include "layout_tool_fixture.h"

#include "layout_editor/core/layout_tool_arrangement.h"

using namespace layouttest;

namespace {

using Op = CRecordingCanvas::Op;

// Keeps the recorded order, so an index into the result is the place in the drawing order: a box
// comes before its children. For the fixture's page that is sitemain, header, middle, left,
// content, footer.
std::vector<Op> Boxes(const CRecordingCanvas& canvas)
{
    std::vector<Op> boxes;
    for (const Op& op : canvas.m_ops) {
        if (op.kind == Op::Box) {
            boxes.push_back(op);
        }
    }
    return boxes;
}

std::vector<Op> Texts(const CRecordingCanvas& canvas)
{
    std::vector<Op> texts;
    for (const Op& op : canvas.m_ops) {
        if (op.kind == Op::Text) {
            texts.push_back(op);
        }
    }
    return texts;
}

using Drawing = LayoutToolTest;

TEST_F(Drawing, FillColoursFollowTheTopBoxSelectionNewBoxLockAndKind)
{
    // Each colour differs in every byte, so a swapped byte order shows.
    CLayoutToolSettings settings;
    // By the expectations below, the first colour is the top box, the second the selection, the
    // fourth a lock and the fifth an element. The third and sixth are expected for no box here, so
    // either of them turning up is a failure.
    settings.m_colours = { 0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112 };
    MakeController(settings);
    Box("header")->m_bLocked = true;
    Select("middle");
    CRecordingCanvas canvas;
    m_tool->DrawLayoutTree(canvas);
    ASSERT_FALSE(canvas.m_ops.empty());
    // The black fill of the whole view has to come first, because a later fill would cover the
    // boxes already drawn.
    EXPECT_EQ(canvas.m_ops[0].kind, Op::Fill);
    EXPECT_EQ(canvas.m_ops[0].colour, 0x000000u);
    EXPECT_EQ(canvas.m_ops[0].rect, kView);
    const std::vector<Op> boxes = Boxes(canvas);
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[0].colour, 0x010203u); // sitemain: the top box
    EXPECT_EQ(boxes[1].colour, 0x0A0B0Cu); // header: locked
    EXPECT_EQ(boxes[2].colour, 0x040506u); // middle: selected
    EXPECT_EQ(boxes[3].colour, 0x040506u); // left: inside the selection
    EXPECT_EQ(boxes[4].colour, 0x040506u);
    EXPECT_EQ(boxes[5].colour, 0x0D0E0Fu); // footer: an element
    EXPECT_EQ(boxes[1].rect, (RECT { 1, 1, 761, 101 }));
    EXPECT_EQ(boxes[3].rect, (RECT { 1, 101, 201, 501 }));
}

// Selecting the top box changes neither its own colour nor that of its children: the header stays
// an element and the middle a group. Selecting the middle is different, as the boxes inside it
// take the selection colour too.
TEST_F(Drawing, TheSelectedTopBoxKeepsItsColourAndPassesNothingOn)
{
    Select("sitemain");
    CRecordingCanvas canvas;
    m_tool->DrawLayoutTree(canvas);
    const std::vector<Op> boxes = Boxes(canvas);
    const CLayoutViewColours colours;
    EXPECT_EQ(boxes[0].colour, colours.m_clrTop);
    EXPECT_EQ(boxes[1].colour, colours.m_clrElement);
    EXPECT_EQ(boxes[2].colour, colours.m_clrGroup);
}

// The inserted box is first drawn in the new colour; once it is selected, the selection colour
// wins. It has index 1 because kInsertTop puts it before the header here, right after the top box
// in drawing order.
TEST_F(Drawing, ANewBoxInsideTheSelectionIsDrawnSelected)
{
    m_selection.m_nIndex = 0;
    m_tool->ExecuteCommand(lid::kInsertTop);
    ASSERT_EQ(m_tool->GetNewBox(), Box("logo"));
    CRecordingCanvas plain;
    m_tool->DrawLayoutTree(plain);
    EXPECT_EQ(Boxes(plain)[1].colour, CLayoutViewColours {}.m_clrNew);
    Select("sitemain");
    m_tool->SetSelectedBox(Box("logo"));
    CRecordingCanvas selected;
    m_tool->DrawLayoutTree(selected);
    EXPECT_EQ(Boxes(selected)[1].colour, CLayoutViewColours {}.m_clrSelected);
}

TEST_F(Drawing, TextsSitInTheInnerRectangleAndAreClippedToIt)
{
    m_style.m_bShowName = true;
    m_style.m_bShowSize = true;
    m_style.m_bShowDepth = true;
    Box("left")->m_bLocked = true;
    CRecordingCanvas canvas;
    m_tool->DrawLayoutTree(canvas);
    // left: rectangle (1, 101)-(201, 501), inner (2, 102)-(200, 500).
    const RECT inner { 2, 102, 200, 500 };
    std::vector<Op> texts;
    for (const Op& op : Texts(canvas)) {
        // The texts of one box are found by their clip rectangle, which is the box's rectangle
        // drawn in by one pixel on each side.
        if (op.rect == inner) {
            texts.push_back(op);
        }
    }
    // Name, lock mark, width, height and depth, in that order. The expected places count 6 pixels
    // a character and 10 pixels a line.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "left");
    EXPECT_EQ(texts[0].font, LayoutFont::Name);
    EXPECT_EQ(texts[0].colour, m_style.m_clrName);
    EXPECT_EQ((CLayoutPoint { texts[0].x, texts[0].y }), (CLayoutPoint { 2, 102 }));
    EXPECT_EQ(texts[1].text, "L");
    EXPECT_EQ(texts[1].colour, m_style.m_clrLock);
    EXPECT_EQ(texts[1].x, 200 - 2 - 6);
    EXPECT_EQ(texts[2].text, "200");
    EXPECT_EQ(texts[2].font, LayoutFont::Size);
    EXPECT_EQ((CLayoutPoint { texts[2].x, texts[2].y }), (CLayoutPoint { 2 + (198 - 18) / 2, 102 }));
    EXPECT_EQ(texts[3].text, "400");
    // The height stands at the right edge with a margin of 1, so x is 181. Downwards it is
    // centred: half of 398 less 10 is 194, which gives y 296.
    EXPECT_EQ(
        (CLayoutPoint { texts[3].x, texts[3].y }), (CLayoutPoint { 200 - 1 - 18, 102 + (398 - 10) / 2 }));
    EXPECT_EQ(texts[4].text, "2");
    EXPECT_EQ(texts[4].font, LayoutFont::Depth);
    EXPECT_EQ(texts[4].colour, m_style.m_clrDepth);
    EXPECT_EQ((CLayoutPoint { texts[4].x, texts[4].y }),
        (CLayoutPoint { 2 + (198 - 6) / 2, 102 + (398 - 10) / 2 }));
}

TEST_F(Drawing, TheTopBoxShowsNoDepthAndHiddenTextsAreNotDrawn)
{
    m_style.m_bShowName = false;
    m_style.m_bShowSize = false;
    m_style.m_bShowDepth = true;
    CRecordingCanvas canvas;
    m_tool->DrawLayoutTree(canvas);
    std::vector<std::string> texts;
    for (const Op& op : Texts(canvas)) {
        texts.push_back(op.text);
    }
    // Five texts for six boxes, as the top box has none. Its children count as depth 1, so header,
    // middle, left, content and footer read 1, 1, 2, 2, 1.
    EXPECT_EQ(texts, (std::vector<std::string> { "1", "1", "2", "2", "1" }));
}

TEST_F(Drawing, TheToggleButtonsSwitchTheStyle)
{
    const bool name = m_style.m_bShowName;
    m_tool->ExecuteCommand(lid::kShowName);
    EXPECT_NE(m_style.m_bShowName, name);
    m_tool->ExecuteCommand(lid::kShowSize);
    EXPECT_TRUE(m_style.m_bShowSize);
    EXPECT_EQ(m_listener.m_nRepaints, 2);
    m_tool->ExecuteCommand(lid::kToolRow);
    EXPECT_TRUE(m_tool->Settings().m_bShowTopRow);
    EXPECT_EQ(m_listener.m_nToolRowChanges, 1);
}

struct EdgeCase
{
    const char* name;
    float x;
    float width;
    int32_t left;
    int32_t right;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure; without it the struct would be shown as raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* out)
{
    *out << c.name;
}

class NodeRectangle : public testing::TestWithParam<EdgeCase>
{
};

// The right edge is x plus width: 10.5 + 20 is 30.5 and is cut to 30. A fraction above 0.99 counts
// as a whole pixel, so 30.995 becomes 31 while 30.99 stays 30.
TEST_P(NodeRectangle, CutsTowardsZeroAndRoundsAlmostWholeRightEdgesUp)
{
    CBoxGeometry node;
    node.m_fX = GetParam().x;
    node.m_fY = 5.0f;
    node.m_fWidth = GetParam().width;
    node.m_fHeight = 10.0f;
    const RECT rect = GetBoxGeometryRect(node);
    EXPECT_EQ(rect.left, GetParam().left);
    EXPECT_EQ(rect.right, GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Edges, NodeRectangle,
    testing::Values(EdgeCase { "Whole", 10.0f, 20.0f, 10, 30 }, EdgeCase { "Cut", 10.5f, 20.0f, 10, 30 },
        EdgeCase { "NinetyNineHundredthsStays", 10.0f, 20.99f, 10, 30 },
        EdgeCase { "AboveNinetyNineHundredthsGoesUp", 10.0f, 20.995f, 10, 31 },
        EdgeCase { "OnePixelWide", 3.2f, 1.0f, 3, 4 }),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// The page is 3000 by 100 and the drawing area 760 by 600, so the scale is about 0.25 across and 6
// down. Box a gets 1500 * 760 / 3000 = 380 pixels, from 1 to 381.
TEST_F(Drawing, AWidePageUsesItsOwnScaleOnEachAxis)
{
    Root() = boxtest::Group("sitemain", false, 3000, 100,
        { boxtest::Leaf("a", 1500, 100), boxtest::Leaf("b", 1, 100), boxtest::Leaf("c", 1499, 100) });
    // The tree is replaced as a whole, so the parent pointers are set again for the boxes at their
    // final addresses.
    Root().LinkParents(nullptr);
    CRecordingCanvas canvas;
    m_tool->DrawLayoutTree(canvas);
    const std::vector<Op> boxes = Boxes(canvas);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].rect, (RECT { 1, 1, 761, 601 }));
    EXPECT_EQ(boxes[1].rect, (RECT { 1, 1, 381, 601 }));
    // b is a third of a view pixel wide: drawn one pixel wide.
    EXPECT_EQ(boxes[2].rect.right - boxes[2].rect.left, 1);
}

struct NoScaleCase
{
    const char* name;
    RECT view;
    int32_t rootWidth;
};

void PrintTo(const NoScaleCase& c, std::ostream* out)
{
    *out << c.name;
}

// LayoutToolTest already is a testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class NoScale : public LayoutToolTest, public testing::WithParamInterface<NoScaleCase>
{
};

// The drawing area is the view less one pixel on each side, so a view 2 pixels wide or high leaves
// nothing to scale to, and a page without width gives no scale either. The geometry is then null,
// and the mouse handlers have to cope with that.
TEST_P(NoScale, RegressionDrawsTheBlackViewOnlyAndHitsNothing)
{
    m_tool->SetLayoutView(GetParam().view);
    Root().m_nWidth = GetParam().rootWidth;
    CRecordingCanvas canvas;
    m_tool->DrawLayoutTree(canvas);
    ASSERT_EQ(canvas.m_ops.size(), 1u);
    EXPECT_EQ(canvas.m_ops[0].kind, Op::Fill);
    EXPECT_EQ(m_tool->GetGeometry(), nullptr);
    m_tool->LeftButtonDown({ 1, 1 });
    EXPECT_EQ(m_tool->GetSelectedBox(), nullptr);
    m_tool->MouseMove({ 1, 1 }, false, {});
    EXPECT_FALSE(m_tool->IsResizeMode());
}

INSTANTIATE_TEST_SUITE_P(Views, NoScale,
    testing::Values(NoScaleCase { "ViewTwoPixelsWide", RECT { 0, 0, 2, 600 }, 760 },
        NoScaleCase { "ViewTwoPixelsHigh", RECT { 0, 0, 600, 2 }, 760 },
        NoScaleCase { "ViewInsideOut", RECT { 50, 50, 10, 10 }, 760 },
        NoScaleCase { "PageWithoutWidth", kView, 0 }),
    [](const testing::TestParamInfo<NoScaleCase>& info) { return std::string(info.param.name); });

TEST(FindBoxGeometryAt, TheFirstMatchingChildWinsAndEdgesCount)
{
    CLayoutBox root = MakeStandardPage();
    std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, kView, root);
    ASSERT_NE(tree, nullptr);
    // x 201 is both the right edge of left and the left edge of content. Edges belong to a
    // rectangle, so both match and the earlier child is returned.
    EXPECT_EQ(FindBoxGeometryAt(201, 300, tree.get())->m_strName, "left");
    EXPECT_EQ(FindBoxGeometryAt(202, 300, tree.get())->m_strName, "content");
    EXPECT_EQ(FindBoxGeometryAt(0, 0, tree.get()), nullptr);
    EXPECT_EQ(FindBoxGeometryAt(5, 5, nullptr), nullptr);
}

// Arrangement of the window's controls.

const CControlPlacement* Find(const CLayoutToolArrangement& arrangement, int id)
{
    // The result points into the arrangement's own vector, so the arrangement has to outlive it.
    // An id that was not placed gives null.
    for (const CControlPlacement& placement : arrangement.m_vecControls) {
        if (placement.m_nId == id) {
            return &placement;
        }
    }
    return nullptr;
}

TEST(ArrangeControls, ASmallWindowIsLaidOutAsIfItHadTheLeastSize)
{
    const CLayoutToolArrangement small = ArrangeControls(RECT { 0, 0, 100, 100 }, 400, false);
    const CLayoutToolArrangement least = ArrangeControls(RECT { 0, 0, 670, 580 }, 400, false);
    EXPECT_EQ(small.m_rcLayoutPanel, least.m_rcLayoutPanel);
    EXPECT_EQ(small.m_rcLayoutPanel, (RECT { 8, 68, 278, 573 }));
    EXPECT_EQ(small.m_rcButtonPanel, (RECT { 283, 68, 343, 573 }));
    EXPECT_EQ(small.m_rcListPanel, (RECT { 348, 68, 665, 573 }));
    EXPECT_EQ(small.m_rcLayoutView, (RECT { 17, 79, 269, 562 }));
    EXPECT_EQ(small.m_rcListPane, (RECT { 355, 81, 658, 541 }));
}

// Right and bottom are exclusive, so rectangles that merely share an edge do not overlap.
bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// At the least client size, for narrow and wide lists, every control shows
// inside the client area and none lies on another; in particular the
// column's work-space buttons stay clear of its Delete button.
TEST(ArrangeControls, AtTheLeastSizeEveryControlShowsAndNoneOverlaps)
{
    for (const int32_t listWidth : { 161, 400, 700 }) {
        SCOPED_TRACE("list width " + std::to_string(listWidth));
        const CClientSize least = LeastLayoutToolClientSize(listWidth, 600);
        EXPECT_GE(least.m_nWidth, 608);
        const RECT client { 0, 0, least.m_nWidth, least.m_nHeight };
        const CLayoutToolArrangement a = ArrangeControls(client, listWidth, true);
        const auto& controls = a.m_vecControls;
        for (size_t i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(controls[i].m_bVisible) << controls[i].m_nId;
            EXPECT_LE(controls[i].m_rect.right, client.right) << controls[i].m_nId;
            EXPECT_LE(controls[i].m_rect.bottom, client.bottom) << controls[i].m_nId;
            for (size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(Overlap(controls[i].m_rect, controls[j].m_rect))
                    << controls[i].m_nId << " and " << controls[j].m_nId;
            }
        }
    }
}

// The list can take at most the client width less 387, the panel width at which the whole top tool
// row shows: a grip at 100 gives 613. No value comes back when the width would be 160 or less, or
// when it equals the current width, the third argument.
TEST(ListWidthFromGrip, LeavesTheLayoutItsWholeToolRow)
{
    const RECT client { 0, 0, 1000, 700 };
    EXPECT_EQ(ListWidthFromGrip(client, 600, 300), 503);
    EXPECT_EQ(ListWidthFromGrip(client, 100, 300), 1000 - 387);
    EXPECT_EQ(ListWidthFromGrip(client, 950, 300), std::nullopt) << "160 or less";
    EXPECT_EQ(ListWidthFromGrip(client, 600, 503), std::nullopt) << "no change";
}

TEST(ArrangeControls, TheButtonColumnAndTheListButtons)
{
    const CLayoutToolArrangement a = ArrangeControls(RECT { 0, 0, 1000, 700 }, 400, true);
    EXPECT_EQ(Find(a, lid::kToolRow)->m_rect, (RECT { 618, 85, 668, 115 }));
    EXPECT_EQ(Find(a, lid::kInsertTop)->m_rect, (RECT { 618, 130, 668, 170 }));
    EXPECT_EQ(Find(a, lid::kDelete)->m_rect, (RECT { 618, 405, 668, 445 }));
    EXPECT_EQ(Find(a, lid::kWorkSpaceOut)->m_rect, (RECT { 618, 635, 668, 685 }));
    EXPECT_EQ(Find(a, lid::kWorkSpaceIn)->m_rect, (RECT { 618, 580, 668, 630 }));
    EXPECT_EQ(Find(a, lid::kImport)->m_rect, (RECT { 685, 665, 754, 686 }));
    EXPECT_EQ(Find(a, lid::kExport)->m_rect, (RECT { 758, 665, 827, 686 }));
    EXPECT_EQ(a.m_rcLayoutView.top, 68 + 11 + 40);
}

// Import and Export with their gap take 142 pixels, as the test before shows: 685 to 827. The pane
// is narrower here, which the assertion makes sure of first, so Export has to end at the pane's
// right edge.
TEST(ArrangeControls, ExportEndsAtANarrowPane)
{
    const CLayoutToolArrangement a = ArrangeControls(RECT { 0, 0, 800, 700 }, 100, false);
    const RECT pane = a.m_rcListPane;
    ASSERT_LT(pane.right - pane.left, 142);
    EXPECT_EQ(Find(a, lid::kExport)->m_rect.right, pane.right);
}

struct RowCase
{
    const char* name;
    int32_t panelWidth;
    bool shown;
    std::vector<int> visible;
};

void PrintTo(const RowCase& c, std::ostream* out)
{
    *out << c.name;
}

class TopToolRow : public testing::TestWithParam<RowCase>
{
};

TEST_P(TopToolRow, ShowsTheButtonsThatFit)
{
    const RowCase& c = GetParam();
    const RECT panel { 8, 68, 8 + c.panelWidth, 600 };
    std::vector<int> visible;
    for (const CControlPlacement& placement : UpdateTopToolRow(panel, c.shown)) {
        if (placement.m_bVisible) {
            visible.push_back(placement.m_nId);
        }
        // A hidden row is still placed, just not visible. With the row shown the top is 68 + 11 +
        // 40 - 35 = 84, and 31 pixels of height end at 115, four above the view at 119.
        EXPECT_EQ(placement.m_rect.top, 68 + 11 + (c.shown ? 40 : 0) - 35);
        EXPECT_EQ(placement.m_rect.bottom - placement.m_rect.top, 31);
    }
    EXPECT_EQ(visible, c.visible);
}

const std::vector<int> kSix { 1015, 1006, 1007, 1008, 1009, 1012 };

std::vector<int> SixAnd(std::initializer_list<int> more)
{
    std::vector<int> ids = kSix;
    ids.insert(ids.end(), more);
    return ids;
}

// The pairs 279 and 280, 348 and 349, 386 and 387 stand on both sides of the width at which one
// more button fits. For the button that appears between 300 and 318 the exact width is left open.
INSTANTIATE_TEST_SUITE_P(Widths, TopToolRow,
    testing::Values(RowCase { "Hidden", 500, false, {} }, RowCase { "W279", 279, true, kSix },
        RowCase { "W280", 280, true, SixAnd({ 1013 }) }, RowCase { "W300", 300, true, SixAnd({ 1013 }) },
        RowCase { "W318", 318, true, SixAnd({ 1013, 1021 }) },
        RowCase { "W348", 348, true, SixAnd({ 1013, 1021 }) },
        RowCase { "W349", 349, true, SixAnd({ 1013, 1021, 1032 }) },
        RowCase { "W386", 386, true, SixAnd({ 1013, 1021, 1032 }) },
        RowCase { "W387", 387, true, SixAnd({ 1013, 1021, 1032, 1017 }) }),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(TopToolRowPlaces, TheButtonsFromTheViewsLeftEdge)
{
    const std::vector<CControlPlacement> row = UpdateTopToolRow(RECT { 8, 68, 500, 600 }, true);
    std::vector<int32_t> offsets;
    for (const CControlPlacement& placement : row) {
        // 17 is the left edge of the layout view: panel left 8 plus a side margin of 9.
        offsets.push_back(placement.m_rect.left - 17);
    }
    EXPECT_EQ(offsets, (std::vector<int32_t> { 8, 48, 81, 119, 152, 190, 223, 261, 294, 332 }));
}

} // namespace
