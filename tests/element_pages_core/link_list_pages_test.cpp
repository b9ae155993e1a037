// The Combo Options page and the Custom List contents page.
#include "element_pages/core/link_list_pages.h"
#include "model/box/element_type.h"
#include "model/box/slots/combo_options_slots.h"
#include "tests/element_pages_core/list_page_support.h"

namespace {

using namespace pagestest;
using Texts = std::vector<std::string>;

// Tests two pages that keep their items as flat triples of display text, link and mark. In a combo
// the mark is O for the default option and X for the others; in a custom list the page writes O as
// the third row of an item. A test fills the box's rows, calls Load, then works through the edits,
// the list and queued answers, and reads the rows back. Rows that do not form a whole triple are
// kept but not listed.
class ComboOptionsPage : public CListPageFixture
{
protected:
    ComboOptionsPage()
        : m_page(m_surface, m_context, m_list, m_dialogs.Services())
    {
        m_page.Init();
    }
    void Add(const std::string& display, const std::string& link)
    {
        m_surface.SetText(kComboDisplay, display);
        m_surface.SetText(kComboLink, link);
        m_page.OnClick(kComboAdd);
    }
    CComboOptionsPage m_page;
};

TEST_F(ComboOptionsPage, TheFirstOptionIsTheDefaultAndRemovalRepairsIt)
{
    KindBox(int32_t(ElementType::ComboOptions));
    m_page.Load(&Box("news"));
    Add("One", "1.html");
    // An option without display text is refused even when it has a link, while the next call shows
    // that an empty link is accepted.
    Add("", "ignored.html");
    Add("Two", "");
    Add("Three", "3.html");
    EXPECT_EQ(Stored(), (Texts { "One", "1.html", "O", "Two", "", "X", "Three", "3.html", "X" }));
    EXPECT_EQ(m_surface.GetText(kComboDisplay), "Three");

    Select({ 2 });
    m_page.OnClick(kComboSetDefault);
    EXPECT_EQ(Column(2), (Texts { "X", "X", "O" }));
    // Three is the default at this point, so removing it leaves no option marked O, and the mark
    // passes to the first remaining option.
    Select({ 2 });
    m_prompter.Push(PromptAnswer::Yes);
    m_page.OnClick(kComboRemove);
    EXPECT_EQ(Questions(), (Texts { "Remove 1 data?" }));
    EXPECT_EQ(Stored(), (Texts { "One", "1.html", "O", "Two", "", "X" }));
    EXPECT_EQ(Column(2), (Texts { "O", "X" }));
}

// The list shows the default the load gave the first option.
TEST_F(ComboOptionsPage, LoadRepairsTheDefaultBeforeTheListShowsIt)
{
    // Two whole options, neither marked as default, and a seventh row that belongs to no triple.
    // The repair changes row 2 only and counts as one modification.
    KindBox(int32_t(ElementType::ComboOptions)).m_element.m_vecRows = { "a", "", "X", "b", "", "X", "partial" };
    m_page.Load(&Box("news"));
    EXPECT_EQ(Column(2), (Texts { "O", "X" }));
    EXPECT_EQ(Stored()[2], "O");
    EXPECT_EQ(Stored().back(), "partial");
    EXPECT_EQ(m_nModified, 1);
}

TEST_F(ComboOptionsPage, EditKeepsTheMark)
{
    // The second option occupies rows 3 to 5; the edit replaces 3 and 4 and leaves the O in row 5.
    KindBox(int32_t(ElementType::ComboOptions)).m_element.m_vecRows = { "a", "la", "X", "b", "lb", "O" };
    m_page.Load(&Box("news"));
    Select({ 1 });
    m_dialogs.m_textAndLink.push_back(std::pair<std::string, std::string> { "B", "LB" });
    m_page.OnListActivate();
    EXPECT_EQ(m_dialogs.m_vecTextAndLink.at(0), (std::pair<std::string, std::string> { "b", "lb" }));
    EXPECT_EQ(Stored(), (Texts { "a", "la", "X", "B", "LB", "O" }));
}

// A typed height, the text shown and value stored afterwards, and how many messages the user gets.
struct CHeightCase
{
    const char* m_pszTyped;
    const char* m_pszShown;
    int32_t m_nStored;
    size_t m_nMessages;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one the page fixture already has.
class ComboHeight : public ComboOptionsPage, public ::testing::WithParamInterface<CHeightCase>
{
};

TEST_P(ComboHeight, HeightsAbove22AreRefused)
{
    KindBox(int32_t(ElementType::ComboOptions));
    m_page.Load(&Box("news"));
    elementtest::Type(m_surface, m_page, kComboHeight, GetParam().m_pszTyped);
    EXPECT_EQ(m_surface.GetText(kComboHeight), GetParam().m_pszShown);
    EXPECT_EQ(Box("news").m_element[ComboOptionsSlots::Height], GetParam().m_nStored);
    // This is an ASSERT so that the test stops before it reads the first message from an empty
    // list.
    ASSERT_EQ(m_prompter.Asked().size(), GetParam().m_nMessages);
    if (GetParam().m_nMessages) {
        EXPECT_EQ(m_prompter.Asked()[0].text, "Height must smaller than 23px.");
    }
}

// 22 is the highest height accepted. 23 and 25 both end as 22 with one message, and 0 passes
// unchanged.
INSTANTIATE_TEST_SUITE_P(Heights, ComboHeight,
    ::testing::Values(CHeightCase { "22", "22", 22, 0 }, CHeightCase { "23", "22", 22, 1 },
        CHeightCase { "25", "22", 22, 1 }, CHeightCase { "0", "0", 0, 0 }));

TEST_F(ComboOptionsPage, ArrangementsWithoutALabelDisableTheLabelControls)
{
    KindBox(int32_t(ElementType::ComboOptions));
    m_page.Load(&Box("news"));
    // Arrangements 0 and 3 are the two without a label; the index chosen is stored as it is.
    for (int arrangement = 0; arrangement < 6; ++arrangement) {
        elementtest::Choose(m_surface, m_page, kComboArrangement, arrangement);
        EXPECT_EQ(Box("news").m_element[ComboOptionsSlots::Arrangement], arrangement);
        for (const int id : kComboLabelControls) {
            EXPECT_EQ(m_surface.IsEnabled(id), arrangement != 0 && arrangement != 3) << arrangement << " " << id;
        }
    }
}

TEST_F(ComboOptionsPage, AnotherKindIsNotWritten)
{
    // The page edits combo options only, so with a custom list loaded neither the typed width nor
    // the added option may reach the box.
    KindBox(int32_t(ElementType::CustomList));
    m_page.Load(&Box("news"));
    elementtest::Type(m_surface, m_page, kComboWidth, "120");
    Add("x", "y");
    EXPECT_EQ(Box("news").m_element[ComboOptionsSlots::Width], 0);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(m_nModified, 0);
}

class CustomListContentsPage : public CListPageFixture
{
protected:
    CustomListContentsPage()
        : m_page(m_surface, m_context, m_list, m_dialogs.Services())
    {
        m_page.Init();
    }
    CCustomListContentsPage m_page;
};

TEST_F(CustomListContentsPage, EveryWrittenItemEndsWithTheMarker)
{
    // The first item's third row is empty, yet it counts as a whole triple and is listed. Editing
    // it writes O there, and the add with an empty display text is refused.
    KindBox(int32_t(ElementType::CustomList)).m_element.m_vecRows = { "a", "la", "", "b", "lb", "O" };
    m_page.Load(&Box("news"));
    m_surface.SetText(kCustomListDisplay, "");
    m_page.OnClick(kCustomListAdd);
    m_surface.SetText(kCustomListDisplay, "c");
    m_surface.SetText(kCustomListLink, "");
    m_page.OnClick(kCustomListAdd);
    Select({ 0 });
    m_dialogs.m_textAndLink.push_back(std::pair<std::string, std::string> { "A", "LA" });
    m_page.OnClick(kCustomListMenuEdit);
    EXPECT_EQ(Stored(), (Texts { "A", "LA", "O", "b", "lb", "O", "c", "", "O" }));
    EXPECT_EQ(Column(0), (Texts { "A", "b", "c" }));
}

TEST_F(CustomListContentsPage, CloneDeleteAndRemove)
{
    KindBox(int32_t(ElementType::CustomList)).m_element.m_vecRows
        = { "a", "", "O", "b", "", "O", "c", "", "O", "d", "" };
    m_page.Load(&Box("news"));
    EXPECT_EQ(Column(0), (Texts { "a", "b", "c" }));
    Select({ 2 });
    EXPECT_TRUE(m_page.HasMenu());
    m_page.OnClick(kCustomListClone);
    EXPECT_EQ(Column(0), (Texts { "a", "b", "c", "c" }));
    Select({ 1 });
    // This command deletes the selected line without a question, whereas OnListDelete further down
    // asks first.
    m_page.OnClick(kCustomListDelete);
    EXPECT_TRUE(m_prompter.Asked().empty());
    EXPECT_EQ(Column(0), (Texts { "a", "c", "c" }));
    Select({ 0, 1, 2 });
    m_prompter.Push(PromptAnswer::Yes);
    m_page.OnListDelete();
    EXPECT_EQ(Questions(), (Texts { "Remove 3 list(s)?" }));
    // The two rows of the incomplete item d outlast the clone and both deletions.
    EXPECT_EQ(Stored(), (Texts { "d", "" }));
    EXPECT_FALSE(m_page.HasMenu());
}

// A trailing item without its marker row, and a box of another kind, are
// never listed, so no operation reaches past the rows.
TEST_F(CustomListContentsPage, OnlyCompleteTriplesOfACustomListAreListed)
{
    KindBox(int32_t(ElementType::CustomList)).m_element.m_vecRows = { "a", "la", "O", "b", "lb" };
    m_page.Load(&Box("news"));
    EXPECT_EQ(Column(0), (Texts { "a" }));
    Select({ 1 });
    for (const int id : { kCustomListEdit, kCustomListUp, kCustomListDown, kCustomListDelete, kCustomListClone }) {
        m_page.OnClick(id);
    }
    EXPECT_EQ(Stored(), (Texts { "a", "la", "O", "b", "lb" }));

    // Six rows would divide evenly into two triples, so only the check of the box's kind keeps
    // them out of the list.
    KindBox(int32_t(ElementType::BigListBox)).m_element.m_vecRows = { "Title", "t", "List", "l", "List", "m" };
    m_page.Load(&Box("news"));
    EXPECT_TRUE(m_list.m_vecLines.empty());
    Select({ 0 });
    m_page.OnClick(kCustomListDelete);
    EXPECT_EQ(Stored().size(), 6u);
}

TEST_F(CustomListContentsPage, HelpShowsTheLinkPicture)
{
    // Load accepts null, and Help works with no box loaded.
    m_page.Load(nullptr);
    m_page.OnClick(kCustomListHelp);
    EXPECT_EQ(m_vecHelp, (Texts { "helplink.bmp" }));
}

} // namespace
