// The Colorful Text page and the Icon List page.
#include "element_pages/core/colorful_text_page.h"
#include "element_pages/core/icon_list_page.h"
#include "model/box/element_type.h"
#include "model/box/slots/colorful_text_slots.h"
#include "model/box/slots/icon_list_slots.h"
#include "tests/element_pages_core/list_page_support.h"

namespace {

using namespace pagestest;
using Texts = std::vector<std::string>;

// One row of the size table: the stored size and unit as text, and the exact text the list's size
// column must show for them.
struct CSizeCase
{
    const char* m_pszSize;
    const char* m_pszUnit;
    const char* m_pszShown;
};

class ColorfulSize : public ::testing::TestWithParam<CSizeCase>
{
};

// The unit code picks the suffix: 1 is px, 2 is %, 3 is pt and 4 is em. With unit 0 or an empty
// unit the column stays blank, whatever the size.
TEST_P(ColorfulSize, TheSizeColumnFollowsTheUnit)
{
    EXPECT_EQ(ColorfulSizeText(GetParam().m_pszSize, GetParam().m_pszUnit), GetParam().m_pszShown);
}

// Only em keeps its fraction, printed with six decimals; the other units cut it, so 12.9 shows as
// 12px. Sizes too large for a 32-bit integer stop at its limits, as 1e30 does at 2147483647, and
// text that is no number counts as 0.
INSTANTIATE_TEST_SUITE_P(Units, ColorfulSize,
    ::testing::Values(CSizeCase { "50", "2", "50%" }, CSizeCase { "12", "3", "12pt" },
        CSizeCase { "12.9", "1", "12px" }, CSizeCase { "1.5", "4", "1.500000em" }, CSizeCase { "12", "0", "" },
        CSizeCase { "12", "", "" }, CSizeCase { "1e30", "1", "2147483647px" }, CSizeCase { "-1e30", "3", "-2147483648pt" },
        CSizeCase { "x", "4", "0.000000em" }));

class ColorfulTextPage : public CListPageFixture
{
protected:
    // The font lambda fixes the family list, so in these tests index 1 is Arial and index 2 is
    // Verdana, after the not-set entry at 0.
    ColorfulTextPage()
        : m_page(m_surface, m_context, m_list, m_dialogs.Services(), [] {
            return Texts { "Arial", "Verdana" };
        })
    {
        m_page.Init();
    }
    // Returns the box itself, so a test can change its element and load it again.
    CLayoutBox& Load()
    {
        CLayoutBox& box = KindBox(int32_t(ElementType::ColorfulText));
        m_page.Load(&box);
        return box;
    }
    CColorfulTextPage m_page;
};

TEST_F(ColorfulTextPage, LoadResetsTheNewPiece)
{
    // Leftover input from an earlier box, planted so that the reset by Load can be seen.
    m_surface.SetText(kColorfulPieceSize, "14");
    m_surface.SetSelection(kColorfulPieceUnit, 2);
    Load();
    EXPECT_EQ(m_surface.GetText(kColorfulPieceSize), "0");
    EXPECT_FALSE(m_surface.IsEnabled(kColorfulPieceSize));
    EXPECT_EQ(m_surface.GetSelection(kColorfulPieceUnit), 0);
    EXPECT_EQ(m_surface.GetColor(kColorfulPieceColor).m_state, CColorChoice::State::NotSet);
    elementtest::Choose(m_surface, m_page, kColorfulPieceUnit, 1);
    EXPECT_TRUE(m_surface.IsEnabled(kColorfulPieceSize));
    // Choosing a unit for the new piece is no change to the box: nothing is stored until the piece
    // is added.
    EXPECT_EQ(m_nModified, 0);
}

TEST_F(ColorfulTextPage, AddedPiecesKeepAnEmptyColourRowWithoutAColour)
{
    Load();
    m_surface.SetText(kColorfulPieceText, "plain");
    m_page.OnClick(kColorfulAdd);
    m_surface.SetText(kColorfulPieceText, "red");
    m_surface.SetText(kColorfulPieceSize, "14");
    m_surface.SetSelection(kColorfulPieceUnit, 1);
    m_surface.SetChecked(kColorfulPieceBold, true);
    m_surface.SetColor(kColorfulPieceColor, { CColorChoice::State::Colour, 0x0000FF });
    m_surface.SetText(kColorfulPieceLink, "r.html");
    m_page.OnClick(kColorfulAdd);
    // Each piece takes nine rows in a fixed order: size, unit, bold mark, three more, colour,
    // text, link. The colour 0x0000FF has red in its low byte and is written as three decimal
    // digits per channel, red first, hence 255000000. A piece without a colour still writes its
    // empty row, or the rows after it would shift.
    EXPECT_EQ(Stored(), (Texts { "0", "0", "", "", "", "", "", "plain", "", "14", "1", "O", "", "", "", "255000000",
                            "red", "r.html" }));
    EXPECT_EQ(m_surface.GetText(kColorfulPieceText), "");
    EXPECT_EQ(m_surface.GetText(kColorfulPieceLink), "");
    // The first piece was added with unit 0, so its size column is blank although "0" is stored.
    EXPECT_EQ(Column(0), (Texts { "", "14px" }));
    EXPECT_EQ(Column(2), (Texts { "", "O" }));
}

// The editor returns 0 for a piece that has no colour; the piece keeps
// none unless a colour was picked.
TEST_F(ColorfulTextPage, EditingAPieceWithoutColourKeepsItsRowEmpty)
{
    // Two pieces of nine rows; the first has no colour, the second is red. The values r3 to r5 are
    // markers that show whether an edit leaves those rows alone.
    Load().m_element.m_vecRows = { "10", "1", "", "r3", "r4", "r5", "", "text", "", "12", "1", "O", "", "", "", "255000000", "b", "" };
    // The rows were put in after the first load, so the page must load the box again to list them.
    m_page.Load(&Box("news"));
    Select({ 0 });
    CColorfulItem edited;
    edited.m_strText = "changed";
    edited.m_fSize = 10.5f;
    edited.m_nUnit = 1;
    // The fake editor's answer has to be queued before the call that opens the editor; what the
    // editor was given is recorded in m_vecColorful.
    m_dialogs.m_colorful.push_back(edited);
    m_page.OnListActivate();
    EXPECT_EQ(m_dialogs.m_vecColorful.at(0).m_strText, "text");
    EXPECT_EQ(Texts(Stored().begin(), Stored().begin() + 9), (Texts { "10.5", "1", "", "r3", "r4", "r5", "", "changed", "" }));
    EXPECT_EQ(Column(2), (Texts { "", "O" }));
    // The editor says whether a colour was picked: black picked for it is
    // stored as black.
    edited.m_bColorChosen = true;
    m_dialogs.m_colorful.push_back(edited);
    Select({ 0 });
    m_page.OnClick(kColorfulEdit);
    EXPECT_EQ(Stored()[6], "000000000");
    EXPECT_EQ(Column(2), (Texts { "O", "O" }));

    // The second piece already has a colour, so the editor's colour is stored even without
    // m_bColorChosen: red becomes black. Its colour row is 9 + 6 = 15.
    Select({ 1 });
    CColorfulItem black;
    black.m_strText = "b";
    black.m_nUnit = 1;
    black.m_fSize = 12;
    m_dialogs.m_colorful.push_back(black);
    m_page.OnClick(kColorfulEdit);
    EXPECT_EQ(Stored()[15], "000000000");

    Select({ 0, 1 });
    m_prompter.Push(PromptAnswer::Yes);
    m_page.OnClick(kColorfulRemove);
    EXPECT_EQ(Questions(), (Texts { "Remove 2 conetents?" }));
    EXPECT_TRUE(Stored().empty());
}

TEST_F(ColorfulTextPage, DefaultsAndTheirEnablingRules)
{
    CLayoutBox& box = Load();
    EXPECT_FALSE(m_surface.IsEnabled(kColorfulSize));
    EXPECT_FALSE(m_surface.IsEnabled(kColorfulHoverColor));
    // The hover colour opens only for the last two choices, 3 and 4.
    for (int hover = 0; hover < 5; ++hover) {
        elementtest::Choose(m_surface, m_page, kColorfulHover, hover);
        EXPECT_EQ(m_surface.IsEnabled(kColorfulHoverColor), hover > 2);
    }
    elementtest::Choose(m_surface, m_page, kColorfulFamily, 2);
    EXPECT_EQ(box.m_element[ColorfulTextSlots::Font], "Verdana");
    elementtest::Choose(m_surface, m_page, kColorfulFamily, 0);
    EXPECT_EQ(box.m_element[ColorfulTextSlots::Font], "");
    // A stored font that the font list lacks is appended to the choices and selected, so loading
    // doesn't lose it.
    box.m_element[ColorfulTextSlots::Font] = "Tahoma";
    m_page.Load(&box);
    EXPECT_EQ(m_surface.Items(kColorfulFamily), (Texts { "not-set", "Arial", "Verdana", "Tahoma" }));
    EXPECT_EQ(m_surface.GetSelection(kColorfulFamily), 3);
}

class IconListPage : public CListPageFixture
{
protected:
    IconListPage()
        : m_page(m_surface, m_context, m_list, m_dialogs.Services(), m_picker)
    {
        m_page.Init();
    }
    CElementData& Data() { return Box("news").m_element; }
    // Declared before m_page because members are built in declaration order and the page's
    // constructor takes the picker.
    CFakeIconPicker m_picker;
    CIconListPage m_page;
};

TEST_F(IconListPage, ANewBoxLoadsBuiltInWithTheLinkPrefix)
{
    KindBox(int32_t(ElementType::IconList));
    m_surface.SetText(kIconLink, "typed");
    m_page.Load(&Box("news"));
    EXPECT_EQ(m_surface.GetSelection(kIconAlign), 0);
    EXPECT_FALSE(m_surface.IsEnabled(kIconSpaceRight));
    EXPECT_TRUE(m_surface.IsEnabled(kIconSpaceLeft));
    EXPECT_TRUE(m_surface.IsChecked(kIconBuiltIn));
    EXPECT_FALSE(m_surface.IsEnabled(kIconCustomPath));
    EXPECT_EQ(m_surface.GetText(kIconLink), "http://");
    EXPECT_EQ(m_nModified, 0);
}

TEST_F(IconListPage, AlignStoresItsValues)
{
    KindBox(int32_t(ElementType::IconList));
    m_page.Load(&Box("news"));
    // Pairs of chosen index and stored value. No selection, -1, stores 10, the same as index 2.
    const std::pair<int, int32_t> cases[] = { { 2, 10 }, { 1, 5 }, { 0, 0 }, { -1, 10 } };
    for (const auto& [index, stored] : cases) {
        elementtest::Choose(m_surface, m_page, kIconAlign, index);
        EXPECT_EQ(Data()[IconListSlots::Arrangement], stored);
    }
    elementtest::Choose(m_surface, m_page, kIconAlign, 1);
    EXPECT_FALSE(m_surface.IsEnabled(kIconSpaceLeft));
    EXPECT_TRUE(m_surface.IsEnabled(kIconSpaceRight));
}

// An icon is one entry in each of three parallel lists: picture, link, and a number that is 0 for
// built-in and 1 for custom. Add, edit and remove must touch all three at the same index.
TEST_F(IconListPage, AddEditAndRemoveKeepTheThreeListsTogether)
{
    KindBox(int32_t(ElementType::IconList));
    m_page.Load(&Box("news"));
    m_picker.m_strSelected = "home.gif";
    m_surface.SetText(kIconLink, "http://a");
    m_page.OnClick(kIconAdd);
    elementtest::Tick(m_surface, m_page, kIconCustom, true);
    EXPECT_EQ(Data()[IconListSlots::CustomMode], 1);
    m_surface.SetText(kIconCustomPath, "/home/me/b.png");
    m_page.OnClick(kIconAdd);
    EXPECT_EQ(Data().m_vecRows, (Texts { "home.gif", "/home/me/b.png" }));
    EXPECT_EQ(Data().m_vecRows2, (Texts { "http://a", "http://a" }));
    EXPECT_EQ(Data().m_vecNumbers, (std::vector<int32_t> { 0, 1 }));

    Select({ 0 });
    m_dialogs.m_image.push_back(CImageAndLink { 1, "/c.png", "mailto:x" });
    m_page.OnClick(kIconEdit);
    EXPECT_EQ(m_dialogs.m_vecImage.at(0), (CImageAndLink { 0, "home.gif", "http://a" }));
    EXPECT_EQ(Data().m_vecNumbers, (std::vector<int32_t> { 1, 1 }));
    EXPECT_EQ(Column(1), (Texts { "mailto:x", "http://a" }));

    Select({ 0, 1 });
    m_prompter.Push(PromptAnswer::Yes);
    m_page.OnClick(kIconRemove);
    EXPECT_EQ(Questions(), (Texts { "Remove 2 list(s)?" }));
    EXPECT_TRUE(Data().m_vecRows.empty() && Data().m_vecRows2.empty() && Data().m_vecNumbers.empty());

    // The custom mode is stored in the box, not taken from the icons, so it outlives the removal
    // of the last one.
    m_page.Load(&Box("news"));
    EXPECT_TRUE(m_surface.IsChecked(kIconCustom));
}

TEST_F(IconListPage, BuiltInAddNeedsAPickerIcon)
{
    KindBox(int32_t(ElementType::IconList));
    m_page.Load(&Box("news"));
    m_picker.m_strSelected.clear();
    m_page.OnClick(kIconAdd);
    EXPECT_TRUE(Data().m_vecRows.empty());
}

TEST_F(IconListPage, APickAndABrowseAreKeptWithTheBox)
{
    KindBox(int32_t(ElementType::IconList));
    m_page.Load(&Box("news"));
    m_picker.m_strSelected = "rss.gif";
    m_page.OnIconPicked();
    EXPECT_EQ(Data()[IconListSlots::Icon], "rss.gif");
    m_dialogs.m_browse.push_back("/pics/x.png");
    // An empty answer stands for a cancelled browse, which must leave the earlier path in place.
    m_dialogs.m_browse.push_back(std::nullopt);
    m_page.OnClick(kIconBrowse);
    m_page.OnClick(kIconBrowse);
    EXPECT_EQ(Data()[IconListSlots::CustomPath], "/pics/x.png");
    EXPECT_EQ(m_surface.GetText(kIconCustomPath), "/pics/x.png");
    // Changing the picker without OnIconPicked stores nothing, so loading puts rss.gif back.
    m_picker.m_strSelected = "email.gif";
    m_page.Load(&Box("news"));
    EXPECT_EQ(m_picker.m_strSelected, "rss.gif");
}

// Lists of unequal length from a file are evened to the pictures, as the
// site reads them: the look marks nothing modified.
TEST_F(IconListPage, UnevenListsAreEvenedAtLoad)
{
    CElementData& data = KindBox(int32_t(ElementType::IconList)).m_element;
    data.m_vecRows = { "a.gif", "b.gif", "C:\\pics\\c.png", "/home/d.png" };
    data.m_vecRows2 = { "la", "lb", "lc", "ld", "le" };
    data.m_vecNumbers = { 1 };
    m_page.Load(&Box("news"));
    EXPECT_EQ(data.m_vecRows2, (Texts { "la", "lb", "lc", "ld" }));
    // The number that was there stays; the three missing ones follow from the pictures: the bare
    // name b.gif gives 0, the two full paths give 1.
    EXPECT_EQ(data.m_vecNumbers, (std::vector<int32_t> { 1, 0, 1, 1 }));
    EXPECT_EQ(m_list.m_vecLines.size(), 4u);
    EXPECT_EQ(m_nModified, 0);
    // Moving the last icon up must carry its link along with its picture.
    Select({ 3 });
    m_page.OnClick(kIconUp);
    EXPECT_EQ(data.m_vecRows[2], "/home/d.png");
    EXPECT_EQ(data.m_vecRows2[2], "ld");
}

} // namespace
