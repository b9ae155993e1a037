// The Big Text Box II, Big List Box, Big Two Panel and Rich Hover pages:
// every slot they write is one their kind's record lists, and their
// enabling rules, "not-set" pickers, separator buttons and colour swap.
#include "element_pages/core/big_style_pages.h"
#include "element_pages/core/rich_hover_page.h"
#include "element_tool/core/common_page.h"
#include "model/box/slots/big_list_box_slots.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/big_two_panel_slots.h"
#include "model/box/slots/rich_hover_slots.h"
#include "model/formats/element_record_positions.h"
#include "model/text/css_text.h"
#include "model/text/list_style_names.h"
#include "tests/element_pages_core/element_pages_test_support.h"

#include <set>

namespace {

using namespace elementtest;

// The names of the record slots (and box font fields) that differ.
std::set<std::string> ChangedSlots(const CLayoutBox& before, const CLayoutBox& after)
{
    // Both boxes hold the same record type, so position i in one is compared with position i in
    // the other. A slot is named by array and index, such as "m_anValue[7]", which also works for
    // a slot the kind gives no name to. An empty result means the two records agree in all that is
    // compared here.
    std::set<std::string> changed;
    const CElementData& a = before.m_element;
    const CElementData& b = after.m_element;
    const auto note = [&](bool differs, const std::string& name) {
        if (differs) {
            changed.insert(name);
        }
    };
    // Builds the same spelling as AddSlots and AddRects. The tests compare sets of strings, so a
    // change to the form here must be made there too.
    const auto index = [](const char* array, size_t i) { return std::string(array) + "[" + std::to_string(i) + "]"; };
    for (size_t i = 0; i < CElementRecordPositions::Flags(a).size(); ++i) {
        note(CElementRecordPositions::Flags(a)[i] != CElementRecordPositions::Flags(b)[i], index("m_abFlag", i));
    }
    for (size_t i = 0; i < CElementRecordPositions::Values(a).size(); ++i) {
        note(CElementRecordPositions::Values(a)[i] != CElementRecordPositions::Values(b)[i], index("m_anValue", i));
    }
    for (size_t i = 0; i < CElementRecordPositions::Floats(a).size(); ++i) {
        note(CElementRecordPositions::Floats(a)[i] != CElementRecordPositions::Floats(b)[i], index("m_afValue", i));
    }
    for (size_t i = 0; i < CElementRecordPositions::Colors(a).size(); ++i) {
        note(CElementRecordPositions::Colors(a)[i] != CElementRecordPositions::Colors(b)[i], index("m_aclrColor", i));
    }
    for (size_t i = 0; i < CElementRecordPositions::Texts(a).size(); ++i) {
        note(CElementRecordPositions::Texts(a)[i] != CElementRecordPositions::Texts(b)[i], index("m_astrText", i));
    }
    // The sides are noted one by one, so that a page writing just one side of a rectangle can be
    // told from a page writing all four.
    for (size_t i = 0; i < CElementRecordPositions::Rects(a).size(); ++i) {
        const std::string rect = index("m_arcRect", i);
        note(CElementRecordPositions::Rects(a)[i].left != CElementRecordPositions::Rects(b)[i].left, rect + ".left");
        note(CElementRecordPositions::Rects(a)[i].top != CElementRecordPositions::Rects(b)[i].top, rect + ".top");
        note(CElementRecordPositions::Rects(a)[i].right != CElementRecordPositions::Rects(b)[i].right, rect + ".right");
        note(CElementRecordPositions::Rects(a)[i].bottom != CElementRecordPositions::Rects(b)[i].bottom, rect + ".bottom");
    }
    // The row vectors are compared whole, without an index. None of the expected sets names them,
    // so a page control that touched the rows would fail the comparison.
    note(a.m_vecRows != b.m_vecRows, "m_vecRows");
    note(a.m_vecRows2 != b.m_vecRows2, "m_vecRows2");
    note(a.m_vecNumbers != b.m_vecNumbers, "m_vecNumbers");
    // Of the box font just these three fields are compared. A control that writes another font
    // field needs a line here, or its edit looks like no change at all and fails in WrittenSlots.
    note(before.m_font.m_clrColor != after.m_font.m_clrColor, "m_font.m_clrColor");
    note(before.m_font.m_bColorSet != after.m_font.m_bColorSet, "m_font.m_bColorSet");
    note(before.m_font.m_nAlign != after.m_font.m_nAlign, "m_font.m_nAlign");
    return changed;
}

// Every side of the rectangle slots.
void AddRects(std::set<std::string>& slots, std::initializer_list<int> rects)
{
    // Each rectangle gives four names: 0 adds "m_arcRect[0].left", ".top", ".right" and ".bottom"
    // of the same slot.
    for (int i : rects) {
        for (const char* side : { ".left", ".top", ".right", ".bottom" }) {
            slots.insert("m_arcRect[" + std::to_string(i) + "]" + side);
        }
    }
}

// Adds one name for each index: "m_afValue" with { 0, 2 } adds "m_afValue[0]" and "m_afValue[2]".
void AddSlots(std::set<std::string>& slots, const char* array, std::initializer_list<int> indexes)
{
    for (int i : indexes) {
        slots.insert(std::string(array) + "[" + std::to_string(i) + "]");
    }
}

// Drives the controls found in a page's own tables, one at a time, and collects the slots that
// changed. A control added to those tables is driven without a change here, but the slots it
// writes must be added to the expected set.
class BigStylePageSlots : public CElementPageFixture
{
protected:
    // What each control of the page writes when the user changes it on a
    // new box of the kind.
    std::set<std::string> WrittenSlots(ElementType kind, const ElementPageMaker& make)
    {
        // A reference: the page writes into this same box, and the edit step below resets it in
        // place.
        CLayoutBox& box = KindBox(kind);
        std::unique_ptr<CElementPage> page = make(m_surface, m_context, Services());
        page->Init();
        std::set<std::string> written;
        const auto edit = [&](const std::function<void()>& change) {
            // Each control starts from a new record. Otherwise a value left by an earlier control
            // could equal the one set now, and the write would not show.
            box.m_element = CElementData();
            box.m_font = CBoxFont();
            page->Load(&box);
            // The copy is taken after Load, because Load itself may store something: a title size
            // of 12.25 is rewritten as 12.2, for example. Such writes must not be counted as the
            // control's.
            const CLayoutBox before = box;
            change();
            const std::set<std::string> slots = ChangedSlots(before, box);
            // A control that changes nothing fails here, so the values used below have to differ
            // from what a new record holds after Load.
            EXPECT_FALSE(slots.empty());
            written.insert(slots.begin(), slots.end());
        };
        for (const CBindingRow& row : page->Rows()) {
            SCOPED_TRACE(row.m_nId);
            edit([&] {
                // One sample value for each kind of control. A new RowKind needs its own case, or
                // its controls are left alone and fail the check for an empty change.
                switch (row.m_kind) {
                case RowKind::IntEdit:
                    Type(m_surface, *page, row.m_nId, "41");
                    break;
                case RowKind::FloatEdit:
                    Type(m_surface, *page, row.m_nId, "3.5");
                    break;
                case RowKind::TextEdit:
                case RowKind::LongText:
                    Type(m_surface, *page, row.m_nId, "typed");
                    break;
                case RowKind::Check:
                    Tick(m_surface, *page, row.m_nId, true);
                    break;
                case RowKind::Choice:
                    // Index 2 is stored as the slot's value. A list that already shows entry 2 on
                    // a new box would need another index here.
                    Choose(m_surface, *page, row.m_nId, 2);
                    break;
                case RowKind::Color:
                    // A picked colour can write two slots, the colour and its "set" flag. That is
                    // how m_font.m_bColorSet gets into the expected set of the first page.
                    Pick(m_surface, *page, row.m_nId, { CColorChoice::State::Colour, RGB(30, 160, 220) });
                    break;
                }
            });
        }
        // Font rows are a table of their own, so the loop over Rows() does not reach them.
        for (const CFontRow& row : page->FontRows()) {
            SCOPED_TRACE(row.m_nId);
            edit([&] { Choose(m_surface, *page, row.m_nId, 2); });
        }
        for (const CRadioGroup& group : page->Radios()) {
            // The second button of the group is used, as ticking the one already on would change
            // nothing.
            edit([&] { Tick(m_surface, *page, group.m_anIds[1], true); });
        }
        return written;
    }
};

// The sets must be equal, so the test works both ways: a slot written but not listed fails, and so
// does a slot listed that no control writes.
TEST_F(BigStylePageSlots, EachPageWritesTheSlotsOfItsKindOnly)
{
    std::set<std::string> shade;
    // The gaps 1, 6 and 8 are positions that no control of this page writes when driven this way.
    AddSlots(shade, "m_anValue", { 0, 2, 3, 4, 5, 7, 9, 10, 11, 12 });
    AddSlots(shade, "m_afValue", { 0, 1, 2 });
    AddSlots(shade, "m_aclrColor", { 0, 1, 2, 4, 5 });
    AddSlots(shade, "m_astrText", { 0, 1 });
    AddRects(shade, { 0, 1, 2, 3, 4, 5 });
    // The font colour picker writes the box font, not the record, and sets the colour together
    // with its flag.
    shade.insert({ "m_font.m_clrColor", "m_font.m_bColorSet" });
    EXPECT_EQ(WrittenSlots(ElementType::BigTextBox2, PageMaker<CBigShadeBoxPage>()), shade);

    std::set<std::string> list;
    AddSlots(list, "m_anValue", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 });
    AddSlots(list, "m_afValue", { 0, 1, 2 });
    AddSlots(list, "m_aclrColor", { 0, 1, 2, 4, 5, 6 });
    AddSlots(list, "m_astrText", { 0, 1, 2 });
    AddSlots(list, "m_abFlag", { 0, 1, 2 });
    AddRects(list, { 1, 2, 3, 4, 5 });
    // Of rectangle 0 this page writes the top alone, so AddRects, which adds all four sides, does
    // not fit.
    list.insert("m_arcRect[0].top");
    EXPECT_EQ(WrittenSlots(ElementType::BigListBox, PageMaker<CBigListBoxPage>()), list);

    std::set<std::string> panel;
    AddSlots(panel, "m_anValue", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15 });
    AddSlots(panel, "m_afValue", { 0, 1, 2, 3 });
    AddSlots(panel, "m_aclrColor", { 0, 1, 2, 3, 4, 6 });
    AddSlots(panel, "m_astrText", { 0, 1, 2 });
    AddSlots(panel, "m_abFlag", { 0, 1 });
    AddRects(panel, { 0, 1, 2, 3, 4, 5 });
    EXPECT_EQ(WrittenSlots(ElementType::BigTwoPanel, PageMaker<CBigTwoPanelPage>()), panel);

    std::set<std::string> hover;
    AddSlots(hover, "m_anValue", { 1, 2, 3 });
    AddSlots(hover, "m_aclrColor", { 0, 1, 2, 3 });
    AddSlots(hover, "m_astrText", { 0, 1 });
    AddSlots(hover, "m_abFlag", { 0, 1, 2, 3, 4 });
    // The alignment is a field of the box font, not a slot of the record, which is why it stands
    // outside AddSlots.
    hover.insert("m_font.m_nAlign");
    EXPECT_EQ(WrittenSlots(ElementType::RichHover, PageMaker<CRichHoverPage>()), hover);
}

// The pages store the index of the chosen item, so the order of these lists is part of the stored
// format. Item i must be the name that the CSS text functions give for the number i.
TEST(BigStyleItems, BorderAndListStylesAreTheNamesTheSiteWrites)
{
    // An ASSERT, because the loop below indexes ten items and must not run past a shorter list.
    ASSERT_EQ(kBorderStyleItems.size(), 10u);
    for (int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(kBorderStyleItems[size_t(i)], GetCssBorderStyleName(i));
    }
    // The loop alone would still pass if the list and the name function had the same two entries
    // swapped, so these two are pinned by their text.
    EXPECT_STREQ(kBorderStyleItems[3], "dashed");
    EXPECT_STREQ(kBorderStyleItems[4], "dotted");
    // The same check for 21 list styles, with the first two and the last also pinned by text.
    ASSERT_EQ(kListStyleItems.size(), 21u);
    EXPECT_STREQ(kListStyleItems[0], "none");
    EXPECT_STREQ(kListStyleItems[1], "disc");
    EXPECT_STREQ(kListStyleItems[20], "katakana-iroha");
    for (int32_t i = 0; i < 21; ++i) {
        EXPECT_EQ(kListStyleItems[size_t(i)], GetCssListStyleTypeName(i));
    }
}

// Holds one box of the kind and its page. The page is not loaded here: a test first puts its
// values into the record and then calls Load, which fills the controls and sets which are enabled.
class BigShadeBoxPage : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::BigTextBox2);
    std::unique_ptr<CBigShadeBoxPage> m_page = Make<CBigShadeBoxPage>();
};

// Arrangements 0 and 1 enable both parts, 2 the list alone and 3 the table alone. The controls
// checked are samples of each part, plus a few that stay enabled in all arrangements.
TEST_F(BigShadeBoxPage, ArrangementEnablesThePartsShown)
{
    struct CCase
    {
        // The value put into the slot, and below it the selection expected for it, where -1 means
        // that no item is selected.
        int32_t m_nStored;
        int m_nShown;
        bool m_bList, m_bTable;
    };
    // A stored value of no item shows none and acts as "Table Only".
    const CCase cases[] = { { 0, 0, true, true }, { 1, 1, true, true }, { 2, 2, true, false },
        { 3, 3, false, true }, { 7, -1, false, true }, { -1, -1, false, true } };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_nStored);
        m_box.m_element[BigTextBox2Slots::Arrangement] = c.m_nStored;
        m_page->Load(&m_box);
        // Load must not repair a value it has no item for: 7 shows no selection but stays 7 in the
        // box.
        EXPECT_EQ(m_box.m_element[BigTextBox2Slots::Arrangement], c.m_nStored);
        EXPECT_EQ(m_surface.GetSelection(kShadeArrangement), c.m_nShown);
        for (int id : { kShadeListFont, kShadeTitleColor, kShadeTitleSize, kShadeTitleLeft, kShadeLineBottom,
                 kShadeListStyle, kShadeListUnit }) {
            EXPECT_EQ(m_surface.IsEnabled(id), c.m_bList) << id;
        }
        for (int id : { kShadeTableFont, kShadeFrameLeft, kShadeFrameTop, kShadeFrameRight, kShadeBorderWidth,
                 kShadeBorderColor, kShadeCellAlign, kShadeCellColor }) {
            EXPECT_EQ(m_surface.IsEnabled(id), c.m_bTable) << id;
        }
        for (int id : { kShadeArrangement, kShadeTitleBackground, kShadeFontColor }) {
            EXPECT_TRUE(m_surface.IsEnabled(id)) << id;
        }
    }
    // A choice stores its index and applies at once.
    Choose(m_surface, *m_page, kShadeArrangement, 2);
    EXPECT_EQ(m_box.m_element[BigTextBox2Slots::Arrangement], 2);
    EXPECT_FALSE(m_surface.IsEnabled(kShadeFrameLeft));
    EXPECT_TRUE(m_surface.IsEnabled(kShadeListFont));
    // Going from 2 back to 0 shows that the rule also turns controls on again, not just off.
    Choose(m_surface, *m_page, kShadeArrangement, 0);
    EXPECT_TRUE(m_surface.IsEnabled(kShadeFrameLeft));
}

TEST_F(BigShadeBoxPage, FontColourNotSetKeepsTheColour)
{
    m_box.m_font.m_clrColor = RGB(200, 10, 60);
    m_box.m_font.m_bColorSet = false;
    m_page->Load(&m_box);
    // The picker gets the stored colour along with the "not-set" state, so the colour is still
    // there when the state is not in use.
    EXPECT_EQ(m_surface.GetColor(kShadeFontColor), (CColorChoice { CColorChoice::State::NotSet, RGB(200, 10, 60) }));

    Pick(m_surface, *m_page, kShadeFontColor, { CColorChoice::State::Colour, RGB(20, 110, 250) });
    EXPECT_TRUE(m_box.m_font.m_bColorSet);
    EXPECT_EQ(m_box.m_font.m_clrColor, RGB(20, 110, 250));
    // The "not-set" entry's own colour is not stored.
    Pick(m_surface, *m_page, kShadeFontColor, { CColorChoice::State::NotSet, 0x010101 });
    // The picker hands over 0x010101 with the "not-set" state. Just the flag is cleared, so the
    // colour picked before it stays in the font.
    EXPECT_FALSE(m_box.m_font.m_bColorSet);
    EXPECT_EQ(m_box.m_font.m_clrColor, RGB(20, 110, 250));
}

TEST_F(BigShadeBoxPage, NonNumbersAndBorderStyles)
{
    // A 9 to start from, so that the 0 expected after "abc" is seen to be written.
    m_box.m_element[BigTextBox2Slots::TitlePadding].left = 9;
    m_box.m_element[BigTextBox2Slots::TitleSize] = 12.25f;
    m_page->Load(&m_box);
    // A size is kept as its edit shows it.
    EXPECT_EQ(m_surface.GetText(kShadeTitleSize), "12.2");
    // 12.25 lies exactly halfway between 12.2 and 12.3, and one decimal gives "12.2" here. Load
    // stores the shown value, so loading a box can change it.
    EXPECT_FLOAT_EQ(m_box.m_element[BigTextBox2Slots::TitleSize], 12.2f);
    Type(m_surface, *m_page, kShadeTitleLeft, "abc");
    EXPECT_EQ(m_box.m_element[BigTextBox2Slots::TitlePadding].left, 0);
    Type(m_surface, *m_page, kShadeTitleSize, "abc");
    EXPECT_EQ(m_box.m_element[BigTextBox2Slots::TitleSize], 0.0f);
    // The edit is rewritten as well: the refused text does not stay beside a stored 0.
    EXPECT_EQ(m_surface.GetText(kShadeTitleSize), "0");
    // Put straight into the record after Load, so the 0 checked below can come from nothing but
    // the typed text. "inf" is a text that the C number functions accept, yet the page must not
    // store it.
    m_box.m_element[BigTextBox2Slots::ListSize] = 8.0f;
    Type(m_surface, *m_page, kShadeListSize, "inf");
    EXPECT_EQ(m_box.m_element[BigTextBox2Slots::ListSize], 0.0f);
    // Two neighbouring choices, 4 and then 3, show that the index is stored as it is, in the order
    // of kBorderStyleItems.
    Choose(m_surface, *m_page, kShadeBorderStyle, 4);
    EXPECT_EQ(m_box.m_element[BigTextBox2Slots::BorderStyle], 4);
    Choose(m_surface, *m_page, kShadeBorderStyle, 3);
    EXPECT_EQ(m_box.m_element[BigTextBox2Slots::BorderStyle], 3);
    // Four items, 0 to 3. That is why 7 and -1 count as values of no item in the arrangement test.
    EXPECT_EQ(m_surface.Items(kShadeArrangement).size(), 4u);
    EXPECT_EQ(m_surface.Items(kShadeListStyle).size(), 21u);
}

class BigListBoxPage : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::BigListBox);
    std::unique_ptr<CBigListBoxPage> m_page = Make<CBigListBoxPage>();
};

// The inner paddings follow the background of the list, not that of the description. Colour and
// flag are separate slots for both backgrounds.
TEST_F(BigListBoxPage, ListBackgroundOpensTheListPaddings)
{
    // A colour is stored but its flag is off. The picker must go by the flag and show "not-set".
    m_box.m_element[BigListBoxSlots::DescriptionBackground] = RGB(90, 200, 40);
    m_box.m_element[BigListBoxSlots::DescriptionHasBackground] = false;
    m_page->Load(&m_box);
    EXPECT_EQ(m_surface.GetColor(kBigListTextBackground).m_state, CColorChoice::State::NotSet);
    EXPECT_FALSE(m_surface.IsEnabled(kBigListInnerTop));
    EXPECT_FALSE(m_surface.IsEnabled(kBigListInnerBottom));

    Pick(m_surface, *m_page, kBigListListBackground, { CColorChoice::State::Colour, RGB(240, 30, 110) });
    EXPECT_TRUE(m_box.m_element[BigListBoxSlots::ListHasBackground]);
    EXPECT_EQ(m_box.m_element[BigListBoxSlots::ListBackground], RGB(240, 30, 110));
    EXPECT_TRUE(m_surface.IsEnabled(kBigListInnerTop));
    EXPECT_TRUE(m_surface.IsEnabled(kBigListInnerBottom));

    // Clears the flag and closes the paddings again, while the colour picked above stays stored.
    Pick(m_surface, *m_page, kBigListListBackground, { CColorChoice::State::NotSet, 0x010101 });
    EXPECT_FALSE(m_box.m_element[BigListBoxSlots::ListHasBackground]);
    EXPECT_EQ(m_box.m_element[BigListBoxSlots::ListBackground], RGB(240, 30, 110));
    EXPECT_FALSE(m_surface.IsEnabled(kBigListInnerTop));
    EXPECT_FALSE(m_surface.IsEnabled(kBigListInnerBottom));

    // The text has to start as a number: "x1" gives 0 and not 1, and a lone "-" gives 0 for a
    // size.
    Type(m_surface, *m_page, kBigListTitleTop, "x1");
    EXPECT_EQ(m_box.m_element[BigListBoxSlots::TitleSpace].top, 0);
    Type(m_surface, *m_page, kBigListTextSize, "-");
    EXPECT_EQ(m_box.m_element[BigListBoxSlots::DescriptionSize], 0.0f);
}

class BigTwoPanelPage : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::BigTwoPanel);
    std::unique_ptr<CBigTwoPanelPage> m_page = Make<CBigTwoPanelPage>();
};

// The controls of the line separator. They are enabled together while the line is chosen and
// disabled together while the space is.
constexpr int kLineControls[] = { kPanelLineWidth, kPanelLineStyle, kPanelLineColor, kPanelLineLeft, kPanelLineTop,
    kPanelLineRight, kPanelLineBottom };
// The title paddings, which are enabled just while the title has a background.
constexpr int kTitlePaddings[] = { kPanelTitlePadLeft, kPanelTitlePadTop, kPanelTitlePadRight, kPanelTitlePadBottom };

TEST_F(BigTwoPanelPage, ANewBoxShowsALineAndNoTitleBackground)
{
    m_page->Load(&m_box);
    // One flag, SpaceSeparator, stands behind both radio buttons. It is off in a new record, and
    // that shows as the line.
    EXPECT_TRUE(m_surface.IsChecked(kPanelLineSeparator));
    EXPECT_FALSE(m_surface.IsChecked(kPanelSpaceSeparator));
    for (int id : kLineControls) {
        EXPECT_TRUE(m_surface.IsEnabled(id)) << id;
    }
    EXPECT_FALSE(m_surface.IsEnabled(kPanelSpaceHeight));
    EXPECT_EQ(m_surface.GetColor(kPanelTitleBackground).m_state, CColorChoice::State::NotSet);
    for (int id : kTitlePaddings) {
        EXPECT_FALSE(m_surface.IsEnabled(id)) << id;
    }
}

TEST_F(BigTwoPanelPage, TitleBackgroundAndSeparatorKind)
{
    m_page->Load(&m_box);
    Pick(m_surface, *m_page, kPanelTitleBackground, { CColorChoice::State::Colour, RGB(250, 120, 5) });
    EXPECT_TRUE(m_box.m_element[BigTwoPanelSlots::TitleHasBackground]);
    for (int id : kTitlePaddings) {
        EXPECT_TRUE(m_surface.IsEnabled(id)) << id;
    }
    Pick(m_surface, *m_page, kPanelTitleBackground, { CColorChoice::State::NotSet, 0x010101 });
    EXPECT_FALSE(m_box.m_element[BigTwoPanelSlots::TitleHasBackground]);
    EXPECT_EQ(m_box.m_element[BigTwoPanelSlots::TitleBackground], RGB(250, 120, 5));
    for (int id : kTitlePaddings) {
        EXPECT_FALSE(m_surface.IsEnabled(id)) << id;
    }

    // Typed while the line is still chosen, so that the test can see both values survive the
    // change to the space.
    Type(m_surface, *m_page, kPanelLineWidth, "3");
    Choose(m_surface, *m_page, kPanelLineStyle, 4);
    Tick(m_surface, *m_page, kPanelSpaceSeparator, true);
    EXPECT_TRUE(m_box.m_element[BigTwoPanelSlots::SpaceSeparator]);
    EXPECT_FALSE(m_surface.IsChecked(kPanelLineSeparator));
    for (int id : kLineControls) {
        EXPECT_FALSE(m_surface.IsEnabled(id)) << id;
    }
    EXPECT_TRUE(m_surface.IsEnabled(kPanelSpaceHeight));
    // The line's values stay stored.
    EXPECT_EQ(m_box.m_element[BigTwoPanelSlots::LineWidth], 3);
    EXPECT_EQ(m_box.m_element[BigTwoPanelSlots::LineStyle], 4);

    // A reload shows "Space" and writes nothing.
    const std::string stored = Snapshot(m_box);
    // Clears the counts of the edits above, so the 0 expected after the reload speaks for the
    // reload alone.
    ResetCounts();
    m_page->Load(&m_box);
    EXPECT_TRUE(m_surface.IsChecked(kPanelSpaceSeparator));
    EXPECT_EQ(Snapshot(m_box), stored);
    EXPECT_EQ(m_nModified, 0);
    Tick(m_surface, *m_page, kPanelLineSeparator, true);
    EXPECT_FALSE(m_box.m_element[BigTwoPanelSlots::SpaceSeparator]);
    EXPECT_FALSE(m_surface.IsEnabled(kPanelSpaceHeight));
}

class RichHoverPage : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::RichHover);
    std::unique_ptr<CRichHoverPage> m_page = Make<CRichHoverPage>();
};

TEST_F(RichHoverPage, ANewBoxShowsNoColoursAndNoBackground)
{
    m_page->Load(&m_box);
    EXPECT_EQ(m_surface.GetColor(kRichColor).m_state, CColorChoice::State::NotSet);
    EXPECT_EQ(m_surface.GetColor(kRichHoverColor).m_state, CColorChoice::State::NotSet);
    EXPECT_FALSE(m_surface.IsChecked(kRichUnderline));
    EXPECT_FALSE(m_surface.IsChecked(kRichHoverUnderline));
    // Entry 0 is selected among eleven, 0 to 10. With it neither background colour can be set, and
    // there is nothing to swap.
    EXPECT_EQ(m_surface.GetSelection(kRichBackground), 0);
    EXPECT_EQ(m_surface.Items(kRichBackground).size(), 11u);
    for (int id : { kRichBackground1, kRichBackground2, kRichSwap }) {
        EXPECT_FALSE(m_surface.IsEnabled(id)) << id;
    }
    EXPECT_EQ(m_surface.GetText(kRichSideLabel), "No Space");
    EXPECT_FALSE(m_surface.IsEnabled(kRichSideSpace));
}

TEST_F(RichHoverPage, AlignmentNamesTheSideSpace)
{
    m_box.m_element[RichHoverSlots::SideSpace] = 14;
    m_page->Load(&m_box);
    struct CCase
    {
        int m_nAlign;
        const char* m_pszLabel;
        bool m_bEnabled;
    };
    // The rows alternate between an enabled and a disabled side space, so each choice has to
    // change the state left by the one before. Alignment 4 is treated like 1, and 0 and 3 have no
    // side space.
    const CCase cases[] = { { 1, "Left Space", true }, { 3, "No Space", false }, { 2, "Right Space", true },
        { 0, "No Space", false }, { 4, "Left Space", true } };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_nAlign);
        Choose(m_surface, *m_page, kRichAlign, c.m_nAlign);
        EXPECT_EQ(m_box.m_font.m_nAlign, c.m_nAlign);
        EXPECT_EQ(m_surface.GetText(kRichSideLabel), c.m_pszLabel);
        EXPECT_EQ(m_surface.IsEnabled(kRichSideSpace), c.m_bEnabled);
        // The space stays stored while its edit is disabled, so going to alignment 3 and back does
        // not lose the 14.
        EXPECT_EQ(m_box.m_element[RichHoverSlots::SideSpace], 14);
    }
    // No selection changes nothing.
    Choose(m_surface, *m_page, kRichAlign, -1);
    EXPECT_EQ(m_surface.GetText(kRichSideLabel), "Left Space");
    EXPECT_EQ(m_box.m_font.m_nAlign, 4);

    // The Common page shows the same alignment.
    CCommonPage common(m_surface, m_context);
    common.Init();
    common.Load(&m_box);
    EXPECT_EQ(m_surface.GetSelection(kCommonAlign), 4);
}

TEST_F(RichHoverPage, BackgroundColoursAndTheirSwap)
{
    const COLORREF first = RGB(250, 20, 100);
    const COLORREF second = RGB(10, 90, 230);
    m_box.m_element[RichHoverSlots::Background1] = first;
    m_box.m_element[RichHoverSlots::Background2] = second;
    m_page->Load(&m_box);
    // Background 1 uses the first colour alone, so the second picker and the swap button stay
    // disabled.
    Choose(m_surface, *m_page, kRichBackground, 1);
    EXPECT_TRUE(m_surface.IsEnabled(kRichBackground1));
    EXPECT_FALSE(m_surface.IsEnabled(kRichBackground2));
    EXPECT_FALSE(m_surface.IsEnabled(kRichSwap));
    // From 2 up to 10, the last of the eleven entries, both colours are in use and can be swapped.
    for (int shape = 2; shape <= 10; ++shape) {
        Choose(m_surface, *m_page, kRichBackground, shape);
        EXPECT_EQ(m_box.m_element[RichHoverSlots::HoverBackground], shape);
        for (int id : { kRichBackground1, kRichBackground2, kRichSwap }) {
            EXPECT_TRUE(m_surface.IsEnabled(id)) << id;
        }
    }

    ResetCounts();
    m_page->OnClick(kRichSwap);
    EXPECT_EQ(m_box.m_element[RichHoverSlots::Background1], second);
    EXPECT_EQ(m_box.m_element[RichHoverSlots::Background2], first);
    EXPECT_EQ(m_surface.GetColor(kRichBackground1), (CColorChoice { CColorChoice::State::Colour, second }));
    EXPECT_EQ(m_surface.GetColor(kRichBackground2), (CColorChoice { CColorChoice::State::Colour, first }));
    // The swap writes two slots but reports one modification.
    EXPECT_EQ(m_nModified, 1);
    // A second click must bring back the first state, which shows that neither colour was lost on
    // the way.
    m_page->OnClick(kRichSwap);
    EXPECT_EQ(m_box.m_element[RichHoverSlots::Background1], first);
    EXPECT_EQ(m_box.m_element[RichHoverSlots::Background2], second);

    // "not-set" on a text colour clears its flag and keeps the colour.
    Pick(m_surface, *m_page, kRichHoverColor, { CColorChoice::State::Colour, RGB(5, 180, 90) });
    EXPECT_TRUE(m_box.m_element[RichHoverSlots::HoverColorSet]);
    Pick(m_surface, *m_page, kRichHoverColor, { CColorChoice::State::NotSet, 0x010101 });
    EXPECT_FALSE(m_box.m_element[RichHoverSlots::HoverColorSet]);
    EXPECT_EQ(m_box.m_element[RichHoverSlots::HoverColor], RGB(5, 180, 90));

    // Another kind's box is not swapped.
    CLayoutBox& other = Box("footer");
    // The kinds share the same record arrays, so this position exists in another kind's box too
    // but belongs to that kind's own data. The page therefore has to check the kind before it
    // swaps.
    other.m_element[RichHoverSlots::Background1] = first;
    m_page->Load(&other);
    m_page->OnClick(kRichSwap);
    EXPECT_EQ(other.m_element[RichHoverSlots::Background1], first);
}

} // namespace
