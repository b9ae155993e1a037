/*
 * Drives the controller with mouse and key events and checks selecting, dragging, resizing and
 * shortcuts. A press selects the box under the pointer and notes the time; a move with the button
 * down starts a drag once enough time has passed on the test clock, and the drop zone then decides
 * where the release puts the box. A move without the button near an edge arms resizing, so the
 * resize tests make that move before the press. The fixture's page is drawn one to one from (1,
 * 1): header to y 101, middle to 501, footer to 601.
 */
#include "layout_tool_fixture.h"

#include "model/box/box_navigation.h"
#include "model/box/layout_insert.h"

using namespace layouttest;

namespace {

std::vector<std::string> TopNames(const CLayoutBox& box)
{
    std::vector<std::string> names;
    for (const CLayoutBox& child : box.m_vecChildren) {
        names.push_back(child.m_strName);
    }
    return names;
}

using Selecting = LayoutToolTest;

TEST_F(Selecting, APressSelectsTheDeepestBoxAndAPressOnNothingClearsIt)
{
    m_tool->LeftButtonDown({ 100, 300 });
    EXPECT_EQ(SelectedName(), "left");
    EXPECT_EQ(m_tool->GetPressTime(), m_clock.m_now);
    m_tool->LeftButtonUp();
    // This point is outside the page but within the 10 pixels around the view, so it counts as a
    // press on nothing and clears the selection.
    m_tool->LeftButtonDown({ -5, -5 });
    EXPECT_EQ(SelectedName(), "(none)");
    // Further out than 10 pixels the press is not the view's.
    Select("left");
    m_tool->LeftButtonDown({ -11, 300 });
    EXPECT_EQ(SelectedName(), "left");
}

TEST_F(Selecting, RightClickOpensTheMenuForABoxButNotForThePage)
{
    m_tool->RightButtonDown({ 100, 300 });
    ASSERT_EQ(m_listener.m_menus.size(), 1u);
    EXPECT_EQ(m_listener.m_menus[0].m_strTitle, "Name: left");
    EXPECT_TRUE(m_listener.m_menus[0].m_bPasteFullStyleEnabled);
    EXPECT_EQ(m_tool->GetPressTime(), -1);
    // A page taller than its boxes: the boxes end at y 515 in the view.
    Root().m_nHeight = 700;
    // With 700 units in 600 pixels the boxes end at 600 * 600 / 700 + 1 = 515, so y 590 meets the
    // page alone. The page is selected, but the count of menus stays at 1.
    m_tool->RightButtonDown({ 100, 590 });
    EXPECT_EQ(SelectedName(), "sitemain");
    EXPECT_EQ(m_listener.m_menus.size(), 1u);
}

// The second menu opens at the point of the first click, not at the parent box. Pasting a full
// style is offered for left, a box without children, but not for the group middle.
TEST_F(Selecting, UpperGroupMenuSelectsTheParentAndOpensTheMenuAgain)
{
    m_tool->RightButtonDown({ 100, 300 });
    m_tool->ExecuteCommand(lid::kUpperGroupMenu);
    EXPECT_EQ(SelectedName(), "middle");
    ASSERT_EQ(m_listener.m_menus.size(), 2u);
    EXPECT_EQ(m_listener.m_menus[1].m_strTitle, "Name: middle");
    EXPECT_FALSE(m_listener.m_menus[1].m_bPasteFullStyleEnabled);
    EXPECT_EQ(m_listener.m_menus[1].m_at, (CLayoutPoint { 100, 300 }));
}

struct TimingCase
{
    const char* name;
    int64_t waitMs;
    bool moves;
};

void PrintTo(const TimingCase& c, std::ostream* out)
{
    *out << c.name;
}

class DragTiming : public LayoutToolTest, public testing::WithParamInterface<TimingCase>
{
};

// The wait must be longer than 300 ms, so exactly 300 still moves nothing. The target lies in the
// lower part of the header, which puts the footer between header and middle.
TEST_P(DragTiming, StartsOnlyAfterMoreThanThreeTenthsOfASecond)
{
    Drag({ 380, 550 }, { 380, 110 }, GetParam().waitMs);
    const std::vector<std::string> moved { "header", "footer", "middle" };
    const std::vector<std::string> still { "header", "middle", "footer" };
    EXPECT_EQ(TopNames(Root()), GetParam().moves ? moved : still);
}

INSTANTIATE_TEST_SUITE_P(Wait, DragTiming,
    testing::Values(TimingCase { "Ms299", 299, false }, TimingCase { "Ms300", 300, false },
        TimingCase { "Ms301", 301, true }),
    [](const testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

using Dragging = LayoutToolTest;

// The second press lands on the box that the first one selected, and 10 ms are then enough to
// drag. A right click in between takes that away: the same press and the same 10 ms start no drag.
TEST_F(Dragging, APressOnTheSelectedBoxDragsAtOnceButNotAfterAMenu)
{
    m_tool->LeftButtonDown({ 380, 550 });
    m_tool->LeftButtonUp();
    m_clock.Advance(1000);
    m_tool->LeftButtonDown({ 380, 550 });
    m_clock.Advance(10);
    m_tool->MouseMove({ 380, 110 }, true, {});
    EXPECT_TRUE(m_tool->IsDragging());
    m_tool->HandleKey(kKeyEscape, {});

    m_tool->LeftButtonDown({ 380, 550 });
    m_tool->LeftButtonUp();
    m_clock.Advance(1000);
    m_tool->RightButtonDown({ 380, 550 });
    m_tool->LeftButtonDown({ 380, 550 });
    m_clock.Advance(10);
    m_tool->MouseMove({ 380, 110 }, true, {});
    EXPECT_FALSE(m_tool->IsDragging());
}

struct ZoneCase
{
    const char* name;
    CLayoutPoint target;
    int zone;
    std::vector<std::string> top;
    std::vector<std::string> middle;
};

void PrintTo(const ZoneCase& c, std::ostream* out)
{
    *out << c.name;
}

class DropZones : public LayoutToolTest, public testing::WithParamInterface<ZoneCase>
{
};

// content is drawn from x 201 to 761, so x 230 and 740 fall in its side bands and the footer
// becomes its neighbour in the middle. In the inner upper part, at (480, 250), the middle gets no
// third child: a box named group takes the place of content.
TEST_P(DropZones, TheFooterLandsWhereTheZoneSays)
{
    const ZoneCase& c = GetParam();
    m_tool->LeftButtonDown({ 380, 550 });
    m_clock.Advance(400);
    m_tool->MouseMove(c.target, true, {});
    EXPECT_EQ(m_tool->GetDropZone(), c.zone);
    // During the drag the new box is the footer in the preview; after the release it has to be the
    // footer in the page itself.
    ASSERT_NE(m_tool->GetNewBox(), nullptr);
    EXPECT_EQ(m_tool->GetNewBox()->m_strName, "footer");
    m_tool->LeftButtonUp();
    ExpectConsistent();
    EXPECT_EQ(TopNames(Root()), c.top);
    const CLayoutBox* middle = Box("middle");
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(TopNames(*middle), c.middle);
    EXPECT_EQ(RestoreLabel(0), "Before moved the layout 'footer'\tCtrl + Z");
    // The dropped box keeps the new colour at its place in the page.
    EXPECT_EQ(m_tool->GetNewBox(), Box("footer"));
    EXPECT_EQ(m_tool->GetSelectedBox(), nullptr);
    // A move inside the page is not a template to repeat.
    EXPECT_TRUE(m_tool->GetRepeatMenu().empty());
    EXPECT_EQ(m_listener.m_nModified, 1);
}

// After the footer left, the page is 500 high and drawn to the view's full
// height: the header at y 1-121, the middle at y 121-601.
INSTANTIATE_TEST_SUITE_P(Zones, DropZones,
    testing::Values(ZoneCase { "AboveHeader", { 380, 10 }, kDropUpperBand, { "footer", "header", "middle" },
                        { "left", "content" } },
        ZoneCase { "BelowHeader", { 380, 110 }, kDropLowerBand, { "header", "footer", "middle" },
            { "left", "content" } },
        ZoneCase { "LeftOfContent", { 230, 350 }, kDropLeftBand, { "header", "middle" },
            { "left", "footer", "content" } },
        ZoneCase { "RightOfContent", { 740, 350 }, kDropRightBand, { "header", "middle" },
            { "left", "content", "footer" } },
        ZoneCase { "InnerUpperOfContent", { 480, 250 }, kDropInnerUpper, { "header", "middle" },
            { "left", "group" } }),
    [](const testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

// The point lies inside left, but with Ctrl the target is the top-level box there, the middle.
// That is drawn from y 121 to 601 while the footer is out, so y 300 is in its upper half and the
// footer goes before it.
TEST_F(Dragging, CtrlDropsOnlyBetweenTopLevelBoxes)
{
    Drag({ 380, 550 }, { 100, 300 }, 400, { true, false, false });
    EXPECT_EQ(TopNames(Root()), (std::vector<std::string> { "header", "footer", "middle" }));
    EXPECT_EQ(TopNames(*Box("middle")), (std::vector<std::string> { "left", "content" }));
}

TEST_F(Dragging, ShiftInsertsWithoutRefittingThePage)
{
    // The page is set narrower than its tree, so a refit shows as a change from 760 to 700. The
    // first drop, with Shift, leaves 760; the second takes the footer from its new place at y 101
    // to 201 and refits.
    Page().m_nWidth = 700;
    Drag({ 380, 550 }, { 380, 110 }, 400, { false, true, false });
    EXPECT_EQ(Root().m_nWidth, 760);
    Drag({ 380, 150 }, { 380, 10 }, 400);
    EXPECT_EQ(Root().m_nWidth, 700);
}

TEST_F(Dragging, LeavingTheViewHidesThePreviewAndReleasingThereChangesNothing)
{
    const std::string tree = Tree();
    m_tool->LeftButtonDown({ 380, 550 });
    m_clock.Advance(400);
    m_tool->MouseMove({ 380, 110 }, true, {});
    EXPECT_NE(m_tool->GetDragPreview(), nullptr);
    m_tool->MouseMove({ 2000, 95 }, true, {});
    // Outside the view the preview goes while the drag itself goes on. A release out here leaves
    // the tree and the restore list as they were.
    EXPECT_EQ(m_tool->GetDragPreview(), nullptr);
    EXPECT_TRUE(m_tool->IsDragging());
    m_tool->LeftButtonUp();
    EXPECT_EQ(Tree(), tree);
    EXPECT_EQ(RestoreLabel(0), "(empty)");
}

TEST_F(Dragging, RegressionEscLeavesNothingPointingIntoThePreview)
{
    const std::string tree = Tree();
    m_tool->LeftButtonDown({ 380, 550 });
    m_clock.Advance(400);
    m_tool->MouseMove({ 380, 110 }, true, {});
    EXPECT_TRUE(m_tool->HandleKey(kKeyEscape, {}));
    EXPECT_FALSE(m_tool->IsDragging());
    // Nothing may point into the dropped preview.
    EXPECT_EQ(m_tool->GetNewBox(), nullptr);
    // The button is still down when Esc is pressed, and its release must not be taken for a drop.
    m_tool->LeftButtonUp();
    EXPECT_EQ(Tree(), tree);
}

TEST_F(Dragging, AltAndLockedBoxesAndThePageDoNotMove)
{
    const std::string tree = Tree();
    Drag({ 380, 550 }, { 380, 110 }, 400, { false, false, true });
    Box("footer")->m_bLocked = true;
    Drag({ 380, 550 }, { 380, 110 }, 400);
    Root().m_nHeight = 700;
    Drag({ 380, 650 }, { 380, 110 }, 400);
    Root().m_nHeight = 600;
    EXPECT_EQ(Tree(), boxtest::Describe(Root()));
    Box("footer")->m_bLocked = false;
    EXPECT_EQ(Tree(), tree);
}

TEST_F(Dragging, RegressionTheTopBoxOutsideItsChildrenDropsNothing)
{
    // A row page taller than its boxes: beside their bottoms lies page that
    // is neither a box nor below the content.
    Root() = boxtest::Group("sitemain", false, 760, 600,
        { boxtest::Leaf("a", 253, 300), boxtest::Leaf("b", 253, 300), boxtest::Leaf("c", 254, 300) });
    Root().LinkParents(nullptr);
    Page().m_nWidth = 760;
    const std::string tree = Tree();
    m_tool->LeftButtonDown({ 600, 150 });
    m_clock.Advance(400);
    // Over a's lower band first, then onto the empty page below a and b.
    m_tool->MouseMove({ 100, 290 }, true, {});
    EXPECT_EQ(m_tool->GetDropZone(), kDropLowerBand);
    // This move leaves a's lower band for the page itself, so the zone has to change to the
    // centre, where a release drops nothing. A zone kept from the move before would put c below a.
    m_tool->MouseMove({ 100, 450 }, true, {});
    EXPECT_EQ(m_tool->GetDropZone(), kDropCentre);
    m_tool->LeftButtonUp();
    ExpectConsistent();
    EXPECT_EQ(Tree(), tree);
    EXPECT_EQ(RestoreLabel(0), "(empty)");
}

// The header is picked up at the top and released past the last box, which puts it at the end of
// the column, behind the footer.
TEST_F(Dragging, BelowTheContentOfAColumnPageTheBoxGoesLast)
{
    Root().m_nHeight = 700;
    Drag({ 380, 50 }, { 380, 590 }, 400);
    EXPECT_EQ(TopNames(Root()), (std::vector<std::string> { "middle", "footer", "header" }));
}

TEST_F(Dragging, ATemplateFromTheListIsInsertedAndRecordedForRepeat)
{
    m_selection.m_nIndex = 0;
    // Starts the wait for a drag from the list, as a press does in the view, so the clock is moved
    // on before the first mouse move.
    m_tool->SelectTemplateForDrag();
    m_clock.Advance(400);
    // The whole page stays under the template: the header is at y 1-101.
    m_tool->MouseMove({ 380, 95 }, true, {});
    m_tool->LeftButtonUp();
    ExpectConsistent();
    EXPECT_EQ(TopNames(Root()), (std::vector<std::string> { "header", "logo", "middle", "footer" }));
    EXPECT_EQ(RestoreLabel(0), "Before inserted the layout 'logo'\tCtrl + Z");
    EXPECT_EQ(m_tool->GetNewBox(), Box("logo"));
    ASSERT_EQ(m_tool->GetRepeatMenu().size(), 1u);
    EXPECT_EQ(m_tool->GetRepeatMenu()[0].m_strLabel, "Added the layout 'logo' - Logo template");
}

TEST_F(Dragging, RegressionOnlyDropsFromTheListAreRecordedForRepeat)
{
    // A template is selected in the list while a box of the page is moved.
    m_selection.m_nIndex = 0;
    Drag({ 380, 550 }, { 380, 110 }, 400);
    EXPECT_EQ(Root().m_vecChildren[1].m_strName, "footer");
    EXPECT_TRUE(m_tool->GetRepeatMenu().empty());
}

// The drop point is that of InnerUpperOfContent. The test asks that the footer leaves the top
// level and is still in the page; its exact place inside the middle is left open.
TEST_F(Dragging, MinimizedGroupsTakeTheZoneAsItIs)
{
    CLayoutToolSettings settings;
    settings.m_bMinimizeGroupLayout = true;
    MakeController(settings);
    Drag({ 380, 550 }, { 480, 250 }, 400);
    EXPECT_EQ(TopNames(Root()), (std::vector<std::string> { "header", "middle" }));
    EXPECT_NE(Box("footer"), nullptr);
}

struct HoverCase
{
    const char* name;
    CLayoutPoint point;
    bool resize;
    LayoutCursor cursor;
};

void PrintTo(const HoverCase& c, std::ostream* out)
{
    *out << c.name;
}

class ResizeHover : public LayoutToolTest, public testing::WithParamInterface<HoverCase>
{
};

// Near means less than five pixels: 201 - 196 = 5 does not arm, 201 - 197 = 4 does. At the corner
// the point is 3 pixels from both edges, so both sizes are offered.
TEST_P(ResizeHover, ArmsWithinFivePixelsOfTheRightOrBottomEdge)
{
    const HoverCase& c = GetParam();
    m_tool->MouseMove(c.point, false, {});
    EXPECT_EQ(m_tool->IsResizeMode(), c.resize);
    EXPECT_EQ(m_listener.m_cursor, c.cursor);
}

// left is drawn at x 1-201, y 101-501.
INSTANTIATE_TEST_SUITE_P(Edges, ResizeHover,
    testing::Values(HoverCase { "FivePixelsInsideIsNotNear", { 196, 300 }, false, LayoutCursor::Arrow },
        HoverCase { "FourPixelsInside", { 197, 300 }, true, LayoutCursor::SizeWidth },
        HoverCase { "BottomEdge", { 100, 497 }, true, LayoutCursor::SizeHeight },
        HoverCase { "Corner", { 198, 498 }, true, LayoutCursor::SizeBoth },
        HoverCase { "Middle", { 100, 300 }, false, LayoutCursor::Arrow }),
    [](const testing::TestParamInfo<HoverCase>& info) { return std::string(info.param.name); });

using Resizing = LayoutToolTest;

// Widening left takes width from content, which must not change while it is locked, so the edge is
// not offered at all.
TEST_F(Resizing, ALockedRightNeighbourStopsTheWidth)
{
    Box("content")->m_bLocked = true;
    m_tool->MouseMove({ 197, 300 }, false, {});
    EXPECT_FALSE(m_tool->IsResizeMode());
}

TEST_F(Resizing, AltTurnsTheHoverOff)
{
    m_tool->MouseMove({ 197, 300 }, false, {});
    EXPECT_TRUE(m_tool->IsResizeMode());
    m_tool->MouseMove({ 197, 300 }, false, { false, false, true });
    EXPECT_FALSE(m_tool->IsResizeMode());
}

TEST_F(Resizing, DraggingTheRightEdgeMovesWidthToTheNeighbour)
{
    m_tool->MouseMove({ 198, 300 }, false, {});
    ASSERT_TRUE(m_tool->IsResizeMode());
    m_tool->LeftButtonDown({ 198, 300 });
    // The state is saved at the press, before the first move changes a size, so the entry holds
    // the sizes from before the drag.
    EXPECT_EQ(RestoreLabel(0), "Before resized\tCtrl + Z");
    m_tool->MouseMove({ 251, 300 }, true, {});
    ExpectConsistent();
    // The width follows the pointer, not the distance moved: 251 less the left edge at 1 is 250,
    // though the drag began 3 pixels inside the right edge. The page stays 760 wide, so content
    // gets 510.
    EXPECT_EQ(Box("left")->m_nWidth, 250);
    EXPECT_EQ(Box("content")->m_nWidth, 510);
    EXPECT_EQ(m_listener.m_nModified, 1);

    CRecordingCanvas canvas;
    m_tool->DrawLayoutTree(canvas);
    ASSERT_FALSE(canvas.m_ops.empty());
    const CRecordingCanvas::Op& label = canvas.m_ops.back();
    EXPECT_EQ(label.text, "250");
    EXPECT_EQ(label.font, LayoutFont::Label);
    // The label is drawn last and ends 2 pixels before the pointer: 251 less 2 less three
    // characters of 6 is 231.
    EXPECT_EQ(label.x, 251 - 2 - 18);
    EXPECT_EQ(label.y, 300 - 20);

    // Releasing clears the selection: the view is drawn again, without the
    // size label and the selection frame.
    const int repaints = m_listener.m_nRepaints;
    m_tool->LeftButtonUp();
    EXPECT_FALSE(m_tool->IsResizeMode());
    EXPECT_EQ(m_tool->GetSelectedBox(), nullptr);
    EXPECT_EQ(m_listener.m_nPreviews, 1);
    EXPECT_GT(m_listener.m_nRepaints, repaints);
    CRecordingCanvas after;
    m_tool->DrawLayoutTree(after);
    for (const CRecordingCanvas::Op& op : after.m_ops) {
        EXPECT_NE(op.font, LayoutFont::Label) << op.text;
    }
}

TEST_F(Resizing, AWidthNeverGoesBelowOne)
{
    m_tool->MouseMove({ 198, 300 }, false, {});
    m_tool->LeftButtonDown({ 198, 300 });
    // Measured from the left edge at 1, this pointer would give a negative width, so the lower
    // limit has to hold it at 1 or more.
    m_tool->MouseMove({ -300, 300 }, true, {});
    ExpectConsistent();
    EXPECT_GE(Box("left")->m_nWidth, 1);
    m_tool->LeftButtonUp();
}

TEST_F(Resizing, DraggingTheBottomEdgeOfTheHeader)
{
    m_tool->MouseMove({ 380, 98 }, false, {});
    ASSERT_TRUE(m_tool->IsResizeMode());
    m_tool->LeftButtonDown({ 380, 98 });
    m_tool->MouseMove({ 380, 151 }, true, {});
    ExpectConsistent();
    // Again taken from the pointer: 151 less the top edge at 1.
    EXPECT_EQ(Box("header")->m_nHeight, 150);
    m_tool->LeftButtonUp();
}

using Keys = LayoutToolTest;

TEST_F(Keys, DeleteAndTheKeypadDecimalDeleteTheSelection)
{
    Select("header");
    EXPECT_TRUE(m_tool->HandleKey(kKeyDelete, {}));
    EXPECT_EQ(Box("header"), nullptr);
    Select("footer");
    EXPECT_TRUE(m_tool->HandleKey(kKeyDecimal, {}));
    EXPECT_EQ(Box("footer"), nullptr);
    ExpectConsistent();
}

// From the header Tab goes to left, past the group middle. The brackets go to the parent and back
// to the first child. Down finds no move from left here, and a key without effect returns false.
TEST_F(Keys, NavigationMovesTheSelection)
{
    Select("header");
    EXPECT_TRUE(m_tool->HandleKey(int(LayoutKey::Tab), {}));
    EXPECT_EQ(SelectedName(), "left");
    EXPECT_TRUE(m_tool->HandleKey(int(LayoutKey::OpenBracket), {}));
    EXPECT_EQ(SelectedName(), "middle");
    EXPECT_TRUE(m_tool->HandleKey(int(LayoutKey::CloseBracket), {}));
    EXPECT_EQ(SelectedName(), "left");
    EXPECT_FALSE(m_tool->HandleKey(int(LayoutKey::Down), {}));
}

// U selects the parent, so G then works on the middle and leaves a new box named group selected. Q
// has no command with Ctrl, and L does nothing without it.
TEST_F(Keys, CtrlKeysRunTheirCommands)
{
    Select("left");
    EXPECT_TRUE(m_tool->HandleKey('L', { true, false, false }));
    EXPECT_TRUE(Box("left")->m_bLocked);
    EXPECT_TRUE(m_tool->HandleKey('U', { true, false, false }));
    EXPECT_EQ(SelectedName(), "middle");
    EXPECT_TRUE(m_tool->HandleKey('G', { true, false, false }));
    EXPECT_EQ(SelectedName(), "group");
    EXPECT_FALSE(m_tool->HandleKey('Q', { true, false, false }));
    EXPECT_FALSE(m_tool->HandleKey('L', {}));
    ExpectConsistent();
}

TEST_F(Keys, TheApplicationsKeyOpensTheMenuAtTheBox)
{
    EXPECT_FALSE(m_tool->HandleKey(kKeyApplications, {}));
    Select("content");
    m_tool->DrawLayoutTree(*std::make_unique<CRecordingCanvas>());
    EXPECT_TRUE(m_tool->HandleKey(kKeyApplications, {}));
    ASSERT_EQ(m_listener.m_menus.size(), 1u);
    // content is drawn from (201, 101), and the menu opens one pixel inside that corner.
    EXPECT_EQ(m_listener.m_menus[0].m_at, (CLayoutPoint { 202, 102 }));
}

TEST_F(Keys, NoPageNoKeysButEsc)
{
    m_project.m_pCurrentPage = nullptr;
    // Esc is accepted even without a page, while the other keys report that they were not used.
    EXPECT_TRUE(m_tool->HandleKey(kKeyEscape, {}));
    EXPECT_FALSE(m_tool->HandleKey(kKeyDelete, {}));
    EXPECT_FALSE(m_tool->HandleKey('Z', { true, false, false }));
    m_project.m_pCurrentPage = &m_project.m_listPages.front();
}

} // namespace
