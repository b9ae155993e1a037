// The Big Text Box contents page and the Big List Box / Big Two Panel list
// contents page.
#include "element_pages/core/html_contents_pages.h"
#include "model/box/background_style.h"
#include "model/box/box_font.h"
#include "model/box/element_type.h"
#include "model/box/slots/big_list_box_slots.h"
#include "model/box/slots/big_text_box_slots.h"
#include "model/box/slots/big_two_panel_slots.h"
#include "tests/element_pages_core/list_page_support.h"

#include <optional>

namespace {

using namespace pagestest;
using Texts = std::vector<std::string>;

// Tests two pages that edit flat rows of kind and text pairs; in a Big Text Box one head row comes
// before the pairs. The fixtures call Init once, then a test prepares a box, loads it, selects
// lines and clicks, and compares the stored rows with what the list shows. Dialog results and
// prompt answers are queued before the click that uses them. The later tests check the width, font
// size and background handed to the HTML editor, which are worked out from the box and the kind of
// the edited row.
class BigBoxContentsPage : public CListPageFixture
{
protected:
    BigBoxContentsPage()
        : m_page(m_surface, m_context, m_list, m_dialogs.Services())
    {
        m_page.Init();
    }
    void Click(int id) { m_page.OnClick(id); }
    CBigBoxContentsPage m_page;
};

TEST_F(BigBoxContentsPage, AnEmptyBoxGetsTheSamplesOnceAndRowZeroIsNeverListed)
{
    KindBox(int32_t(ElementType::BigTextBox));
    m_page.Load(&Box("news"));
    ASSERT_EQ(Stored().size(), 9u);
    EXPECT_EQ(Stored()[0].size(), 13u);
    EXPECT_NE(static_cast<unsigned char>(Stored()[0][0]) & 0x80, 0);
    EXPECT_EQ(Stored()[6].size(), 325u);
    EXPECT_EQ(Stored()[8], Stored()[6]);
    EXPECT_EQ(Column(0), (Texts { "Big Title", "Middle Title", "Contents", "Contents" }));
    EXPECT_EQ(Column(1)[0], "Support");
    EXPECT_EQ(m_nModified, 1);

    Select({ 0, 1, 2, 3 });
    m_prompter.Push(PromptAnswer::Yes);
    Click(kContentsRemove);
    EXPECT_EQ(Questions(), (Texts { "Remove 4 conetents?" }));
    ASSERT_EQ(Stored().size(), 1u);
    // The head row survives the removal, so the box is not empty and a second load does not bring
    // the samples back.
    m_page.Load(&Box("news"));
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_TRUE(m_list.m_vecLines.empty());
}

TEST_F(BigBoxContentsPage, AddTakesEmptyTextsAndEmptiesTheEdit)
{
    KindBox(int32_t(ElementType::BigTextBox)).m_element.m_vecRows = { "head" };
    m_page.Load(&Box("news"));
    m_surface.SetSelection(kContentsKind, 1);
    Click(kContentsAdd);
    m_surface.SetSelection(kContentsKind, 2);
    m_surface.SetText(kBigBoxContentsText, "<b>x</b>");
    Click(kContentsAdd);
    EXPECT_EQ(Stored(), (Texts { "head", "Middle Title", "", "Contents", "<b>x</b>" }));
    EXPECT_EQ(m_surface.GetText(kBigBoxContentsText), "");
    // With no kind selected there is nothing to write as the pair's first row, so the click adds
    // nothing.
    m_surface.SetSelection(kContentsKind, -1);
    Click(kContentsAdd);
    EXPECT_EQ(Stored().size(), 5u);
}

// The width is the box less its outer spaces and the entry type's own.
TEST_F(BigBoxContentsPage, TheEditorWidthTakesTheBoxSpacesAndTheTypesSpaces)
{
    CLayoutBox& box = KindBox(int32_t(ElementType::BigTextBox));
    box.m_nWidth = 400;
    box.m_element.m_vecRows = { "head", "Middle Title", "old", "Contents", "c" };
    box.m_element[BigTextBoxSlots::Frame] = { 10, 0, 10, 0 };
    box.m_element[BigTextBoxSlots::MiddleTitlePlace] = { 5, 0, 5, 0 };
    box.m_element[BigTextBoxSlots::ContentsPlace] = { 40, 0, 40, 0 };
    box.m_element[BigTextBoxSlots::MiddleTitleSize] = 14.7f;
    box.m_element[BigTextBoxSlots::MiddleTitleSizeUnit] = kUnitPx;
    box.m_element[BigTextBoxSlots::ContentsSize] = 11.0f;
    box.m_element[BigTextBoxSlots::ContentsSizeUnit] = kUnitPt;
    box.m_background.m_nKind = kBackGradient;
    box.m_background.m_clrGradient1 = 0x123456;
    m_page.Load(&box);
    Select({ 0 });
    m_dialogs.m_html.push_back("new");
    m_page.OnListActivate();
    ASSERT_EQ(m_dialogs.m_vecHtml.size(), 1u);
    // The width is 400 - (10 + 10) - (5 + 5) = 370. The size 14.7 is in px and is cut to 14, not
    // rounded, and a gradient background passes on its first colour.
    EXPECT_EQ(m_dialogs.m_vecHtml[0], (CHtmlEditRequest { "old", 370, 14, 0x123456 }));
    EXPECT_EQ(Stored()[2], "new");

    Select({ 1 });
    m_page.OnClick(kContentsEdit);
    // Here the width is 400 - 20 - (40 + 40) = 300. The size is in pt, so no default size is
    // passed. No dialog result is queued for this edit, and the row keeps its text.
    EXPECT_EQ(m_dialogs.m_vecHtml[1], (CHtmlEditRequest { "c", 300, std::nullopt, 0x123456 }));
    EXPECT_EQ(Stored()[4], "c");
}

TEST_F(BigBoxContentsPage, AnotherKindIsNeitherListedNorWritten)
{
    KindBox(int32_t(ElementType::BigListBox)).m_element.m_vecRows = { "Title", "t" };
    m_surface.SetText(kBigBoxContentsText, "typed");
    m_page.Load(&Box("news"));
    // Load clears the typed text and selects the first kind even though the box is not one this
    // page edits; the click on Add then changes nothing.
    EXPECT_EQ(m_surface.GetText(kBigBoxContentsText), "");
    EXPECT_EQ(m_surface.GetSelection(kContentsKind), 0);
    Click(kContentsAdd);
    EXPECT_EQ(Stored(), (Texts { "Title", "t" }));
    EXPECT_EQ(m_nModified, 0);
}

// Fixture for the page shared by Big List Box and Big Two Panel, whose pairs start at row zero, so
// line n is stored at rows 2n and 2n + 1.
class ListContentsPage : public CListPageFixture
{
protected:
    ListContentsPage()
        : m_page(m_surface, m_context, m_list, m_dialogs.Services())
    {
        m_page.Init();
    }
    CListContentsPage m_page;
};

TEST_F(ListContentsPage, TheKindsFollowTheBox)
{
    KindBox(int32_t(ElementType::BigTwoPanel));
    m_page.Load(&Box("news"));
    EXPECT_EQ(m_surface.Items(kContentsKind), (Texts { "Title", "Left", "Right Title", "Right Contents", "Separator" }));
    // The preselected kind depends on the box: Left at index 1 here, List at index 2 for a Big
    // List Box. Loading again replaces the earlier items.
    EXPECT_EQ(m_surface.GetSelection(kContentsKind), 1);
    KindBox(int32_t(ElementType::BigListBox));
    m_page.Load(&Box("news"));
    EXPECT_EQ(m_surface.Items(kContentsKind), (Texts { "Title", "Description", "List" }));
    EXPECT_EQ(m_surface.GetSelection(kContentsKind), 2);
}

TEST_F(ListContentsPage, OnlyWholePairsAreListedAndRemovedHighestFirst)
{
    KindBox(int32_t(ElementType::BigListBox)).m_element.m_vecRows
        = { "Title", "t0", "List", "l1", "List", "l2", "Description", "d3", "List", "l4", "odd" };
    m_page.Load(&Box("news"));
    EXPECT_EQ(Column(1), (Texts { "t0", "l1", "l2", "d3", "l4" }));
    Select({ 1, 3 });
    m_prompter.Push(PromptAnswer::No);
    m_page.OnListDelete();
    EXPECT_EQ(Stored().size(), 11u);
    m_prompter.Push(PromptAnswer::Yes);
    m_page.OnListDelete();
    EXPECT_EQ(Stored(), (Texts { "Title", "t0", "List", "l2", "List", "l4", "odd" }));
    EXPECT_EQ(Questions(), (Texts { "Remove 2 conetents?", "Remove 2 conetents?" }));

    m_surface.SetText(kListContentsText, "");
    m_page.OnClick(kContentsAdd);
    // The new pair goes in before the leftover row. Placed after it, the pair would be out of
    // step, with odd read as a kind and List as its text.
    EXPECT_EQ(Stored(), (Texts { "Title", "t0", "List", "l2", "List", "l4", "List", "", "odd" }));
}

TEST_F(ListContentsPage, UpOnTheFirstAndDownOnTheLastOnlyReselect)
{
    KindBox(int32_t(ElementType::BigListBox)).m_element.m_vecRows = { "Title", "a", "List", "b" };
    m_page.Load(&Box("news"));
    Select({ 0 });
    m_page.OnClick(kContentsUp);
    EXPECT_EQ(m_list.m_vecSelection, (std::vector<int> { 0 }));
    Select({ 1 });
    m_page.OnClick(kContentsDown);
    EXPECT_EQ(m_list.m_vecSelection, (std::vector<int> { 1 }));
    EXPECT_EQ(m_nModified, 0);
    m_page.OnClick(kContentsUp);
    EXPECT_EQ(Stored(), (Texts { "List", "b", "Title", "a" }));
    EXPECT_EQ(m_list.m_vecSelection, (std::vector<int> { 0 }));
    // The list gets the focus after each of the three clicks, including the two that moved
    // nothing.
    EXPECT_EQ(m_list.m_nFocused, 3);
}

// One row kind with its inputs and the expected request: m_rcMargin and m_fSize are written to the
// box, while m_nWidth and m_nFontSize are what must come out.
struct CEditCase
{
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* m_pszName;
    ElementType m_kind;
    const char* m_pszRowKind;
    // The row kind's spaces, font size and unit; none for a row that spans
    // the box.
    std::optional<CRectSlot> m_margin;
    std::optional<CFloatSlot> m_size;
    std::optional<CValueSlot> m_unit;
    RECT m_rcMargin;
    float m_fSize;
    int32_t m_nWidth;
    std::optional<int32_t> m_nFontSize;
};

// Needs no page fixture, because RowEditRequest is static and works from a box and a row kind
// alone.
class ListContentsEditor : public ::testing::TestWithParam<CEditCase>
{
};

// A box 600 wide; a Big List Box's padding 20+30; the row kind's own spaces
// and its size in px.
TEST_P(ListContentsEditor, WidthAndSizeFollowTheRowKind)
{
    const CEditCase& c = GetParam();
    CLayoutBox box;
    box.m_nType = int32_t(c.m_kind);
    box.m_nWidth = 600;
    CElementData& data = box.m_element;
    if (c.m_kind == ElementType::BigListBox) {
        data[BigListBoxSlots::Padding] = { 20, 0, 30, 0 };
    }
    // The margin stands for all three slots: size and unit are dereferenced without a check of
    // their own, so a case gives all three or none.
    if (c.m_margin) {
        data[*c.m_margin] = c.m_rcMargin;
        data[*c.m_size] = c.m_fSize;
        data[*c.m_unit] = kUnitPx;
    }
    box.m_background.m_nKind = kBackColour;
    box.m_background.m_clrColor = 0x0000FF;
    const CHtmlEditRequest request = CListContentsPage::RowEditRequest(box, c.m_pszRowKind);
    EXPECT_EQ(request.m_nContentWidth, c.m_nWidth);
    EXPECT_EQ(request.m_nDefaultFontSize, c.m_nFontSize);
    EXPECT_EQ(request.m_clrBackground, 0x0000FFu);
}

namespace list = BigListBoxSlots;
namespace panel = BigTwoPanelSlots;

// For ListTitle the width is 600 - (20 + 30) - (3 + 4) = 543 and 10.9 px becomes 10. The panel
// cases subtract only their own spaces, so PanelLeft is 600 - 7 = 593. The separator has no slots
// and keeps the full 600 with no font size.
INSTANTIATE_TEST_SUITE_P(RowKinds, ListContentsEditor,
    ::testing::Values(CEditCase { "ListTitle", ElementType::BigListBox, "Title", list::TitleSpace, list::TitleSize,
                          list::TitleUnit, { 3, 0, 4, 0 }, 10.9f, 600 - 50 - 7, 10 },
        CEditCase { "ListDescription", ElementType::BigListBox, "Description", list::DescriptionMargin,
            list::DescriptionSize, list::DescriptionUnit, { 5, 0, 6, 0 }, 11.9f, 600 - 50 - 11, 11 },
        CEditCase { "ListOther", ElementType::BigListBox, "List", list::ListMargin, list::ListSize, list::ListUnit,
            { 7, 0, 8, 0 }, 12.9f, 600 - 50 - 15, 12 },
        CEditCase { "PanelTitle", ElementType::BigTwoPanel, "Title", panel::TitleMargin, panel::TitleSize,
            panel::TitleUnit, { 1, 0, 2, 0 }, 10.9f, 600 - 3, 10 },
        CEditCase { "PanelLeft", ElementType::BigTwoPanel, "Left", panel::LeftMargin, panel::LeftSize,
            panel::LeftUnit, { 3, 0, 4, 0 }, 11.9f, 600 - 7, 11 },
        CEditCase { "PanelRightTitle", ElementType::BigTwoPanel, "Right Title", panel::RightTitleMargin,
            panel::RightTitleSize, panel::RightTitleUnit, { 5, 0, 6, 0 }, 12.9f, 600 - 11, 12 },
        CEditCase { "PanelRightContents", ElementType::BigTwoPanel, "Right Contents", panel::RightTextMargin,
            panel::RightTextSize, panel::RightTextUnit, { 7, 0, 8, 0 }, 13.9f, 600 - 15, 13 },
        CEditCase { "PanelSeparator", ElementType::BigTwoPanel, "Separator", std::nullopt, std::nullopt,
            std::nullopt, {}, 0.0f, 600, std::nullopt }),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(ListContentsEditorRules, WidthIsAtLeastOneAndOtherUnitsKeepTheDialogsSize)
{
    CLayoutBox box;
    box.m_nType = int32_t(ElementType::BigTwoPanel);
    box.m_nWidth = 10;
    box.m_element[BigTwoPanelSlots::TitleMargin] = { 30, 0, 30, 0 };
    box.m_element[BigTwoPanelSlots::TitleSize] = 20;
    box.m_element[BigTwoPanelSlots::TitleUnit] = kUnitPt;
    const CHtmlEditRequest request = CListContentsPage::RowEditRequest(box, "Title");
    // The spaces exceed the box, 10 - (30 + 30) = -50, and the result is raised to 1.
    EXPECT_EQ(request.m_nContentWidth, 1);
    EXPECT_EQ(request.m_nDefaultFontSize, std::nullopt);
    // No background is set on this box, and the editor then gets white.
    EXPECT_EQ(request.m_clrBackground, 0xFFFFFFu);
}

} // namespace
