// The Menu pages: the rows of items, sub-menu groups and widths as a file
// may hold them (counts of any text, groups past the end), moves and
// removals that keep every item with its group and width; the look page's
// first use, advanced-background rule, colour swap, z-index and list
// clamps; and a sub-menu made on the pages reaching the generated page.
#include "element_pages/core/menu_contents_page.h"
#include "element_pages/core/menu_page.h"
#include "model/box/slots/menu_slots.h"
#include "model/formats/element_record_positions.h"
#include "tests/element_pages_core/element_pages_test_support.h"
#include "tests/element_pages_core/list_page_support.h"
#include "tests/element_pages_core/menu_page_support.h"
#include "tests/generator/element_writer_fixture.h"

#include <numeric>

namespace {

using namespace elementtest;
using Rows = std::vector<std::string>;

// The groups tile m_vecRows2 from its first string, and every item has a
// group and a width.
void ExpectGroupInvariants(const CElementData& data)
{
    // An item takes three strings in m_vecRows: text, link and a mark. Its group in m_vecRows2 is
    // a count followed by that many text and link pairs, in the order of the items. { "2", "a",
    // "#", "b", "#", "0" } is thus a group from 0 to 5 and an empty one from 5 to 6.
    const std::vector<CMenuGroup> groups = WalkMenuGroups(data.m_vecRows2);
    size_t end = 0;
    for (const CMenuGroup& group : groups) {
        // A gap or an overlap between groups would shift the entries of every later item, so each
        // start must equal the previous end.
        EXPECT_EQ(group.m_nStart, end);
        end = group.End();
    }
    EXPECT_EQ(end, data.m_vecRows2.size());
    const size_t items = data.m_vecRows.size() / 3;
    // More groups than items are allowed. { "0", "a", "#", "b", "#" } reads as five empty groups,
    // since none of its strings gives a count above zero, and two items need only two of them.
    EXPECT_GE(groups.size(), items);
    EXPECT_GE(data.m_vecNumbers.size(), items);
}

// Builds whole item records: "one" becomes { "one", "one.html", "O" }, where "O" marks an item
// that has a sub-menu.
Rows Items(std::initializer_list<const char*> texts)
{
    Rows rows;
    for (const char* text : texts) {
        rows.insert(rows.end(), { text, std::string(text) + ".html", "O" });
    }
    return rows;
}

// Each call both bases declare is overridden once and forwarded to the fake list, so the page and
// the tests see the same lines and selection whichever interface is used.
class CFakeEntryList : public pagestest::CFakeListView, public IMenuEntryListView
{
public:
    void SetLines(const std::vector<std::vector<std::string>>& lines) override { CFakeListView::SetLines(lines); }
    std::vector<int> GetSelection() const override { return CFakeListView::GetSelection(); }
    void SelectLine(int line) override { CFakeListView::SelectLine(line); }
    // Fills the selection with 0, 1, 2 and so on up to the last line; an empty list gives an empty
    // selection.
    void SelectAllLines() override
    {
        m_vecSelection.resize(m_vecLines.size());
        std::iota(m_vecSelection.begin(), m_vecSelection.end(), 0);
    }
};

// Sets up the contents page with separate fakes for the item list and the entry list. The page is
// the last member because its constructor is given the lists and the dialogs; it is also destroyed
// before them.
class MenuContents : public CElementPageFixture
{
protected:
    MenuContents()
        : m_box(KindBox(ElementType::Menu))
        , m_page(m_surface, m_context, m_dialogs.Serve(Services()), m_items, m_entries)
    {
        m_page.Init();
    }

    CElementData& Data() { return m_box.m_element; }
    // The user chooses the item in the sub-menu selector.
    void ChooseItem(int item) { Choose(m_surface, m_page, kMenuEntryItem, item); }
    // Reads the entry list as the user sees it, texts only, so a test can tell a wrong display
    // from a wrong record.
    std::vector<std::string> EntryTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& line : m_entries.m_vecLines) {
            texts.push_back(line.at(0));
        }
        return texts;
    }

    CLayoutBox& m_box;
    pagestest::CFakeListView m_items;
    CFakeEntryList m_entries;
    pagestest::CScriptedMenuDialogs m_dialogs;
    CMenuContentsPage m_page;
};

// The name goes into the failure trace; the count is the first string of an otherwise fixed set of
// groups.
struct CCountCase
{
    const char* m_pszName;
    std::string m_strCount;
    // The first item's entries and the groups after the loads.
    std::vector<std::string> m_vecFirstEntries;
    Rows m_vecGroups;
};

TEST_F(MenuContents, CountsOfAnyTextReadSaturatingAndHeldToTheirPairs)
{
    // Zero, negative and unreadable counts all read as no entries and keep their text. A count
    // that is too large, even one beyond 32 bits, is cut to the two pairs present. That uses up
    // all five strings, so the second item needs an added "0".
    const std::vector<CCountCase> cases = {
        { "zero", "0", {}, { "0", "a", "#", "b", "#" } },
        { "two", "2", { "a", "b" }, { "2", "a", "#", "b", "#", "0" } },
        { "negative", "-1", {}, { "-1", "a", "#", "b", "#" } },
        // A count beyond the pairs that follow it is rewritten to them.
        { "huge", "99999999999", { "a", "b" }, { "2", "a", "#", "b", "#", "0" } },
        { "not a number", "abc", {}, { "abc", "a", "#", "b", "#" } },
        // A group past the end holds the pairs that are there; the second
        // item's group is added once, not at every load.
        { "past the end", "5", { "a", "b" }, { "2", "a", "#", "b", "#", "0" } },
    };
    for (const CCountCase& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        Data().m_vecRows = Items({ "first", "second" });
        Data().m_vecRows2 = { c.m_strCount, "a", "#", "b", "#" };
        // Without widths the load has to supply one 0 for each item. Ten loads must still leave
        // two, not twenty.
        Data().m_vecNumbers.clear();
        // Marks the groups as already made, so that loading does not put sample groups in their
        // place.
        Data()[MenuSlots::SubMenusMade] = true;
        // A repair has to settle on the first load; one that added a group each time would show
        // after ten.
        for (int load = 0; load < 10; ++load) {
            m_page.Load(&m_box);
            ExpectGroupInvariants(Data());
        }
        EXPECT_EQ(Data().m_vecRows2, c.m_vecGroups);
        EXPECT_EQ(Data().m_vecNumbers, (std::vector<int32_t> { 0, 0 }));
        ChooseItem(0);
        EXPECT_EQ(EntryTexts(), c.m_vecFirstEntries);

        // An entry added goes to the group's end; the count tells the pairs.
        m_surface.SetText(kMenuEntryDisplay, "new");
        m_page.OnClick(kMenuEntryAdd);
        std::vector<std::string> expected = c.m_vecFirstEntries;
        expected.push_back("new");
        EXPECT_EQ(EntryTexts(), expected);
        // Adding writes the true count over whatever stood there: "abc" becomes "1", and "5",
        // already cut to "2", becomes "3".
        EXPECT_EQ(Data().m_vecRows2.at(0), std::to_string(expected.size()));
        ExpectGroupInvariants(Data());
    }
}

TEST_F(MenuContents, FirstUseMakesSampleGroupsOnce)
{
    Data().m_vecRows = Items({ "home", "about", "contact" });
    m_page.Load(&m_box);
    // Each sample group is a count and four pairs, nine strings, so three items give 27. The
    // second group fills strings 9 to 17; the assertion protects those iterators.
    ASSERT_EQ(Data().m_vecRows2.size(), 27u);
    EXPECT_EQ(Rows(Data().m_vecRows2.begin() + 9, Data().m_vecRows2.begin() + 18),
        (Rows { "4", "SubMenu 2-1", "#", "SubMenu 2-2", "#", "SubMenu 2-3", "#", "SubMenu 2-4", "#" }));
    EXPECT_EQ(Data().m_vecNumbers, (std::vector<int32_t> { 0, 0, 0 }));
    EXPECT_TRUE(Data()[MenuSlots::SubMenusMade]);
    const std::string once = Snapshot(m_box);
    // Cleared after the first load, so the check below sees only whether the second one marks the
    // document as changed.
    ResetCounts();
    m_page.Load(&m_box);
    EXPECT_EQ(Snapshot(m_box), once);
    EXPECT_EQ(m_nModified, 0);

    // Without items there are none; an item added later gets an empty group.
    CLayoutBox& other = Box("footer");
    other.m_nType = int32_t(ElementType::Menu);
    m_page.Load(&other);
    EXPECT_TRUE(other.m_element.m_vecRows2.empty());
    m_surface.SetText(kMenuItemDisplay, "");
    // An item without a text is refused and leaves no group behind either.
    m_page.OnClick(kMenuItemAdd);
    EXPECT_TRUE(other.m_element.m_vecRows.empty());
    m_surface.SetText(kMenuItemDisplay, "news");
    m_surface.SetChecked(kMenuItemHasSub, true);
    m_page.OnClick(kMenuItemAdd);
    // The link field was never filled here, so the new item stores an empty link. Its "O" comes
    // from the ticked box.
    EXPECT_EQ(other.m_element.m_vecRows, (Rows { "news", "", "O" }));
    EXPECT_EQ(other.m_element.m_vecRows2, (Rows { "0" }));
    EXPECT_EQ(m_items.m_vecLines.back(), (Rows { "news", "", "O" }));
}

// A case names the line selected and the button clicked.
struct CMoveCase
{
    const char* m_pszName;
    int m_nLine;
    int m_nButton;
};

TEST_F(MenuContents, MovesCarryGroupsOfUnequalLengthsAndWidths)
{
    // Both cases exchange the first two items, once from below and once from above, so one set of
    // expected rows serves for both.
    const std::vector<CMoveCase> cases = {
        { "second up", 1, kMenuItemUp },
        { "first down", 0, kMenuItemDown },
    };
    for (const CMoveCase& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        Data().m_vecRows = Items({ "one", "four", "three" });
        // The groups take 3, 9 and 1 strings. Unequal lengths matter: exchanging single strings or
        // equal blocks would tear them apart.
        Data().m_vecRows2 = { "1", "1-a", "#", "4", "4-a", "#", "4-b", "#", "4-c", "#", "4-d", "#", "0" };
        Data().m_vecNumbers = { 0, 200, 0 };
        Data()[MenuSlots::SubMenusMade] = true;
        m_page.Load(&m_box);
        // Set after the load, because filling the fake list with lines clears its selection.
        m_items.m_vecSelection = { c.m_nLine };
        m_page.OnClick(c.m_nButton);
        EXPECT_EQ(Data().m_vecRows, Items({ "four", "one", "three" }));
        EXPECT_EQ(Data().m_vecRows2,
            (Rows { "4", "4-a", "#", "4-b", "#", "4-c", "#", "4-d", "#", "1", "1-a", "#", "0" }));
        EXPECT_EQ(Data().m_vecNumbers, (std::vector<int32_t> { 200, 0, 0 }));
        ExpectGroupInvariants(Data());
        // The moved item is chosen with its own entries and width.
        const int moved = c.m_nButton == kMenuItemUp ? 0 : 1;
        EXPECT_EQ(m_items.m_vecSelection, (std::vector<int> { moved }));
        EXPECT_EQ(m_surface.GetSelection(kMenuEntryItem), moved);
        EXPECT_EQ(EntryTexts().size(), moved == 0 ? 4u : 1u);
        EXPECT_EQ(m_surface.IsChecked(kMenuEntryCustomWidth), moved == 0);
    }
}

TEST_F(MenuContents, RemovingItemsTakesTheirGroupsAndWidths)
{
    Data().m_vecRows = Items({ "1", "2", "3", "4" });
    Data().m_vecRows2 = { "1", "1-a", "#", "2", "2-a", "#", "2-b", "#", "0", "1", "4-a", "#" };
    Data().m_vecNumbers = { 10, 20, 30, 40 };
    Data()[MenuSlots::SubMenusMade] = true;
    m_page.Load(&m_box);
    m_items.m_vecSelection = { 0, 2 };
    // A refusal keeps all 12 strings and the selection, so the next attempt needs no new one.
    m_prompter.Push(PromptAnswer::No);
    m_page.OnClick(kMenuItemRemove);
    EXPECT_EQ(Data().m_vecRows.size(), 12u);
    m_prompter.Push(PromptAnswer::Yes);
    // The list's delete call asks the same question as the button and goes on only after a Yes.
    m_page.OnItemListDelete();
    ASSERT_EQ(m_prompter.Asked().size(), 2u);
    EXPECT_EQ(m_prompter.Asked()[1].text, "Remove 2 menu(s)?");
    EXPECT_EQ(Data().m_vecRows, Items({ "2", "4" }));
    // What remains is the second group and the fourth, each still behind its own count, with
    // widths 20 and 40 beside them.
    EXPECT_EQ(Data().m_vecRows2, (Rows { "2", "2-a", "#", "2-b", "#", "1", "4-a", "#" }));
    EXPECT_EQ(Data().m_vecNumbers, (std::vector<int32_t> { 20, 40 }));
    ExpectGroupInvariants(Data());
    // After a removal no item is chosen, so there is no group that the entry controls could
    // change.
    EXPECT_EQ(m_surface.GetSelection(kMenuEntryItem), -1);
    EXPECT_FALSE(m_page.IsSubMenuEditable());
}

TEST_F(MenuContents, EntriesOfTheChosenItemOnly)
{
    // The first item is marked "X" and still owns a group with one entry; the second is marked "O"
    // and owns two.
    Data().m_vecRows = { "plain", "#", "X", "sub", "#", "O" };
    Data().m_vecRows2 = { "1", "x-a", "#", "2", "a", "a.html", "b", "b.html" };
    Data()[MenuSlots::SubMenusMade] = true;
    m_page.Load(&m_box);

    // An item marked "X" keeps its group but cannot edit it.
    ChooseItem(0);
    EXPECT_FALSE(m_page.IsSubMenuEditable());
    EXPECT_FALSE(m_surface.IsEnabled(kMenuEntryAdd));
    EXPECT_FALSE(m_surface.IsEnabled(kMenuEntryCustomWidth));
    EXPECT_TRUE(m_entries.m_vecLines.empty());
    m_surface.SetText(kMenuEntryDisplay, "c");
    // The click is delivered although the button is disabled. The page has to refuse it by itself,
    // and the count stays "1".
    m_page.OnClick(kMenuEntryAdd);
    EXPECT_EQ(Data().m_vecRows2.at(0), "1");

    // A click in the item list chooses the item.
    m_items.m_vecSelection = { 1 };
    // Changing the fake's selection tells the page nothing; this call stands for the user's click.
    m_page.OnItemListClick();
    EXPECT_TRUE(m_page.IsSubMenuEditable());
    EXPECT_EQ(EntryTexts(), (Rows { "a", "b" }));
    m_page.OnClick(kMenuEntryAdd);
    // The text "c" is left over from the refused attempt. Now it goes to the end of the second
    // group, whose count rises from 2 to 3, and the first group is untouched.
    EXPECT_EQ(Data().m_vecRows2, (Rows { "1", "x-a", "#", "3", "a", "a.html", "b", "b.html", "c", "" }));

    // Up or Down without a selection selects every entry.
    m_entries.m_vecSelection.clear();
    m_page.OnClick(kMenuEntryDown);
    EXPECT_EQ(m_entries.m_vecSelection, (std::vector<int> { 0, 1, 2 }));
    m_entries.m_vecSelection = { 0 };
    m_page.OnClick(kMenuEntryDown);
    EXPECT_EQ(EntryTexts(), (Rows { "b", "a", "c" }));
    EXPECT_EQ(m_entries.m_vecSelection, (std::vector<int> { 1 }));

    m_dialogs.m_entries.push_back(CMenuEntry { "B", "B.html" });
    m_entries.m_vecSelection = { 0 };
    m_page.OnEntryListActivate();
    EXPECT_EQ(m_dialogs.m_vecEntries.back(), (CMenuEntry { "b", "b.html" }));

    m_entries.m_vecSelection = { 0, 2 };
    m_prompter.Push(PromptAnswer::Yes);
    m_page.OnEntryListDelete();
    EXPECT_EQ(m_prompter.Asked().back().text, "Remove 2 sub-menu(s)?");
    EXPECT_EQ(Data().m_vecRows2, (Rows { "1", "x-a", "#", "1", "a", "a.html" }));
    ExpectGroupInvariants(Data());

    // The item's own width: 0 ticked stores 140; unticked stores 0.
    m_surface.SetText(kMenuEntryWidth, "0");
    Tick(m_surface, m_page, kMenuEntryCustomWidth, true);
    EXPECT_EQ(Data().m_vecNumbers.at(1), 140);
    EXPECT_EQ(m_surface.GetText(kMenuEntryWidth), "140");
    EXPECT_TRUE(m_surface.IsEnabled(kMenuEntryWidth));
    // Typing stores the number at once, at the item's own index; no further click is needed.
    Type(m_surface, m_page, kMenuEntryWidth, "260");
    EXPECT_EQ(Data().m_vecNumbers.at(1), 260);
    Tick(m_surface, m_page, kMenuEntryCustomWidth, false);
    EXPECT_EQ(Data().m_vecNumbers.at(1), 0);
    EXPECT_FALSE(m_surface.IsEnabled(kMenuEntryWidth));

    // Editing an item keeps its group, whatever its new mark.
    m_dialogs.m_items.push_back(CMenuItem { "Sub", "s.html", false });
    m_items.m_vecSelection = { 1 };
    m_page.OnItemListActivate();
    EXPECT_EQ(m_dialogs.m_vecItems.back(), (CMenuItem { "sub", "#", true }));
    EXPECT_EQ(Data().m_vecRows, (Rows { "plain", "#", "X", "Sub", "s.html", "X" }));
    // Two groups of one entry are 2 x 3 = 6 strings. The edited item keeps its entry under the new
    // mark "X", but the entry can no longer be edited.
    EXPECT_EQ(Data().m_vecRows2.size(), 6u);
    EXPECT_FALSE(m_page.IsSubMenuEditable());
}

// Sets up the look page over a menu box without loading it, so a test can first put values into
// the record.
class MenuPage : public CElementPageFixture
{
protected:
    MenuPage()
        : m_box(KindBox(ElementType::Menu))
        , m_page(Make<CMenuPage>())
    {
    }

    CElementData& Data() { return m_box.m_element; }

    CLayoutBox& m_box;
    std::unique_ptr<CMenuPage> m_page;
};

TEST_F(MenuPage, FirstUseWritesTheSubMenuDefaultsOnce)
{
    m_page->Load(&m_box);
    // A live reference: the last check of the test reads the edited size through it.
    const CElementData& data = Data();
    EXPECT_FALSE(data[MenuSlots::SubMenuCustom]);
    EXPECT_EQ(data[MenuSlots::SubMenuFontSize], 12);
    EXPECT_EQ(data[MenuSlots::SubMenuWeight], 0);
    EXPECT_EQ(data[MenuSlots::SubMenuHover], 3);
    EXPECT_EQ(data[MenuSlots::SubMenuBackColor], 0x800000u);
    EXPECT_EQ(data[MenuSlots::SubMenuTextColor], 0xFFFFFFu);
    EXPECT_EQ(data[MenuSlots::SubMenuHoverColor], 0xFF8000u);
    EXPECT_EQ(data[MenuSlots::SubMenuWidth], 140);
    EXPECT_EQ(data[MenuSlots::SubMenuEachSpace].left, 10);
    EXPECT_EQ(data[MenuSlots::SubMenuEachSpace].top, 5);
    EXPECT_EQ(data[MenuSlots::ZIndex], 90);
    // Entry 1 is the vertical direction, whose lists are the short ones: 11 hover styles and 8
    // block backgrounds.
    EXPECT_EQ(m_surface.GetSelection(kMenuDirection), 1);
    EXPECT_EQ(m_surface.Items(kMenuHover).size(), 11u);
    EXPECT_EQ(m_surface.Items(kMenuBlockBack).size(), 8u);

    // "Custom" off: only the z-index row of the sub-menu group is open.
    EXPECT_FALSE(m_surface.IsEnabled(kSubMenuBack));
    EXPECT_FALSE(m_surface.IsEnabled(kSubMenuWidth));
    EXPECT_FALSE(m_surface.IsEnabled(kSubMenuHoverColor1));
    EXPECT_TRUE(m_surface.IsEnabled(kSubMenuZIndex));
    EXPECT_TRUE(m_surface.IsEnabled(kSubMenuZIndexToGroup));
    EXPECT_TRUE(m_surface.IsEnabled(kSubMenuCustom));
    Tick(m_surface, *m_page, kSubMenuCustom, true);
    EXPECT_TRUE(m_surface.IsEnabled(kSubMenuBack));
    EXPECT_TRUE(m_surface.IsEnabled(kSubMenuHoverColor1));
    // Opening the group does not open every control in it: with the default hover style 3 the
    // second hover colour stays shut.
    EXPECT_FALSE(m_surface.IsEnabled(kSubMenuHoverColor2));

    // Moves the size off its default of 12, so a second load that wrote the defaults again would
    // be noticed.
    Type(m_surface, *m_page, kSubMenuFontSize, "15");
    m_page->OnClick(kSubMenuZIndexHelp);
    EXPECT_EQ(m_vecHelp, (std::vector<std::string> { "helpmenuzindex.bmp" }));
    const std::string edited = Snapshot(m_box);
    m_page->Load(&m_box);
    EXPECT_EQ(Snapshot(m_box), edited);
    EXPECT_EQ(data[MenuSlots::SubMenuFontSize], 15);
}

TEST_F(MenuPage, ZIndexStaysWithinItsRange)
{
    // A 0 in the record counts as not set and becomes 90 on loading. A typed 0 is treated as too
    // small and becomes 1, the lower end of the range.
    Data()[MenuSlots::ZIndex] = 0;
    m_page->Load(&m_box);
    EXPECT_EQ(m_surface.GetText(kSubMenuZIndex), "90");
    EXPECT_EQ(Data()[MenuSlots::ZIndex], 90);
    const struct
    {
        const char* typed;
        int32_t stored;
        const char* shown;
    } cases[] = { { "0", 1, "1" }, { "12345", 9999, "9999" }, { "9999", 9999, "9999" }, { "250", 250, "250" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(m_surface, *m_page, kSubMenuZIndex, c.typed);
        EXPECT_EQ(Data()[MenuSlots::ZIndex], c.stored);
        // The field shows the corrected number as well: after "12345" both the record and the text
        // hold 9999.
        EXPECT_EQ(m_surface.GetText(kSubMenuZIndex), c.shown);
    }
}

// A case holds the stored hover and block background, the control used, the entry chosen in it and
// whether the page refuses that choice.
struct CAdvancedCase
{
    const char* m_pszName;
    int32_t m_nStoredHover;
    int32_t m_nStoredBack;
    int m_nControl;
    int m_nChoice;
    bool m_bRefused;
};

TEST_F(MenuPage, HoverAndBlockBackgroundAreNeverBothAdvanced)
{
    // Hover entries 5, 6 and 16 clash with block entries 2 and 9; the border hover, 17, does not.
    // In the first row hover 3 stands over block 2, so choosing 5 is refused and 3 stays. In the
    // fourth the block is 1, and 12 is accepted.
    const std::vector<CAdvancedCase> cases = {
        { "advanced hover over an advanced block", 3, 2, kMenuHover, 5, true },
        { "last advanced hover", 2, 9, kMenuHover, 16, true },
        { "border hover over an advanced block", 3, 2, kMenuHover, 17, false },
        { "advanced hover over a solid block", 3, 1, kMenuHover, 12, false },
        { "advanced block under an advanced hover", 6, 1, kMenuBlockBack, 2, true },
        { "advanced block under the border hover", 17, 1, kMenuBlockBack, 13, false },
        { "solid block under an advanced hover", 6, 0, kMenuBlockBack, 1, false },
    };
    for (const CAdvancedCase& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        // The vertical hover list ends at entry 10, so entries such as 12, 16 and 17 can be chosen
        // only in a horizontal menu.
        Data()[MenuSlots::Horizontal] = true;
        // Style 3 is the one that opens the block background control.
        Data()[MenuSlots::Style] = 3;
        Data()[MenuSlots::Hover] = c.m_nStoredHover;
        Data()[MenuSlots::BlockBack] = c.m_nStoredBack;
        m_page->Load(&m_box);
        // Taken after the load, so only the message caused by the choice counts.
        const size_t told = m_prompter.Asked().size();
        Choose(m_surface, *m_page, c.m_nControl, c.m_nChoice);
        const int32_t stored
            = c.m_nControl == kMenuHover ? Data()[MenuSlots::Hover] : Data()[MenuSlots::BlockBack];
        const int32_t before = c.m_nControl == kMenuHover ? c.m_nStoredHover : c.m_nStoredBack;
        EXPECT_EQ(stored, c.m_bRefused ? before : c.m_nChoice);
        // A refused choice shows the stored entry.
        EXPECT_EQ(m_surface.GetSelection(c.m_nControl), stored);
        EXPECT_EQ(m_prompter.Asked().size(), told + (c.m_bRefused ? 1 : 0));
        if (c.m_bRefused) {
            EXPECT_EQ(m_prompter.Asked().back().text, kMenuBothAdvanced);
        }
    }

    // A style change with both advanced stores the hover's fall-back.
    Data()[MenuSlots::Hover] = 17;
    Data()[MenuSlots::BlockBack] = 3;
    m_page->Load(&m_box);
    Choose(m_surface, *m_page, kMenuStyle, 0);
    EXPECT_EQ(Data()[MenuSlots::Hover], 4);
    EXPECT_EQ(m_surface.GetSelection(kMenuHover), 4);
}

TEST_F(MenuPage, SwapTradesTheHoverColoursOfTheStyle)
{
    // Hovers 4 and 17 trade the first and second colours; 5 and 16 trade the second and third.
    const struct
    {
        int32_t hover;
        CColorSlot first;
        CColorSlot second;
    } cases[] = { { 4, MenuSlots::HoverColor, MenuSlots::HoverColor2 },
        { 17, MenuSlots::HoverColor, MenuSlots::HoverColor2 },
        { 5, MenuSlots::HoverColor2, MenuSlots::HoverColor3 },
        { 16, MenuSlots::HoverColor2, MenuSlots::HoverColor3 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hover);
        Data()[MenuSlots::Horizontal] = true;
        Data()[MenuSlots::Hover] = c.hover;
        // Three different colours, so trading the wrong pair cannot give the expected result.
        Data()[MenuSlots::HoverColor] = RGB(1, 2, 3);
        Data()[MenuSlots::HoverColor3] = RGB(4, 5, 6);
        Data()[MenuSlots::HoverColor2] = RGB(7, 8, 9);
        m_page->Load(&m_box);
        // Copied after the load and swapped by hand. The comparison then covers all the colours of
        // the record, which proves that the click moved only these two.
        CElementData expected = Data();
        std::swap(expected[c.first], expected[c.second]);
        EXPECT_TRUE(m_surface.IsEnabled(kMenuSwapColors));
        m_page->OnClick(kMenuSwapColors);
        EXPECT_EQ(CElementRecordPositions::Colors(Data()), CElementRecordPositions::Colors(expected));
        EXPECT_EQ(m_surface.GetColor(kMenuHoverColor2).m_clrColor, Data()[MenuSlots::HoverColor2]);
    }
}

TEST_F(MenuPage, VerticalListsHoldEntriesBeyondTheirLastAtIt)
{
    // A vertical box's hover beyond the list stands at its last entry.
    Data()[MenuSlots::Hover] = 15;
    m_page->Load(&m_box);
    EXPECT_EQ(Data()[MenuSlots::Hover], 10);
    EXPECT_EQ(m_surface.GetSelection(kMenuHover), 10);

    // Turning horizontal keeps the index and offers the longer lists.
    Data()[MenuSlots::Hover] = 8;
    m_page->Load(&m_box);
    Choose(m_surface, *m_page, kMenuDirection, 0);
    EXPECT_TRUE(Data()[MenuSlots::Horizontal]);
    EXPECT_EQ(m_surface.Items(kMenuHover).size(), 18u);
    EXPECT_EQ(m_surface.Items(kMenuHover).back(), "Text and Box Border - Block Box Style Only");
    EXPECT_EQ(m_surface.Items(kMenuBlockBack).size(), 14u);
    EXPECT_EQ(m_surface.GetSelection(kMenuHover), 8);

    // Back to vertical: entries the vertical lists have stay, others stand
    // at the last one; a hover that would stand at an advanced entry beside
    // an advanced block background gives way, and the user is told.
    const struct
    {
        int32_t hover;
        int32_t back;
        int32_t keptHover;
        int32_t keptBack;
        bool told;
    } cases[] = { { 8, 1, 8, 1, false }, { 12, 1, 10, 1, false }, { 17, 0, 10, 0, false }, { 3, 2, 3, 2, false },
        { 4, 13, 4, 7, false }, { 17, 13, 4, 7, true }, { 17, 3, 4, 3, true }, { 12, 11, 4, 7, true },
        { 10, 7, 4, 7, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hover << " over " << c.back);
        // Each case starts horizontal again, because the previous one ended vertical and loading
        // would cut the stored entries.
        Data()[MenuSlots::Horizontal] = true;
        Data()[MenuSlots::Style] = 0;
        Data()[MenuSlots::Hover] = c.hover;
        Data()[MenuSlots::BlockBack] = c.back;
        m_page->Load(&m_box);
        const size_t told = m_prompter.Asked().size();
        Choose(m_surface, *m_page, kMenuDirection, 1);
        EXPECT_EQ(Data()[MenuSlots::Hover], c.keptHover);
        EXPECT_EQ(Data()[MenuSlots::BlockBack], c.keptBack);
        EXPECT_EQ(m_surface.GetSelection(kMenuHover), c.keptHover);
        EXPECT_EQ(m_surface.GetSelection(kMenuBlockBack), c.keptBack);
        // Stops the test on a wrong count, since reading the last question below needs one to
        // exist.
        ASSERT_EQ(m_prompter.Asked().size(), told + (c.told ? 1 : 0));
        if (c.told) {
            EXPECT_EQ(m_prompter.Asked().back().text, kMenuBothAdvanced);
        }
    }

    // A vertical box loaded with a hover beyond the list beside an advanced
    // block background takes the plain hover, not an advanced one.
    Data()[MenuSlots::Horizontal] = false;
    // Holding 15 at the last entry would give 10, which may not stand beside block 3. Loading
    // therefore goes on to 4, as the change of direction does.
    Data()[MenuSlots::Hover] = 15;
    Data()[MenuSlots::BlockBack] = 3;
    m_page->Load(&m_box);
    EXPECT_EQ(Data()[MenuSlots::Hover], 4);
    EXPECT_EQ(m_surface.GetSelection(kMenuHover), 4);
}

TEST_F(MenuPage, AlignmentNamesTheSideAndStyleOpensItsControls)
{
    // The side labels follow the align: entry 2 names them "Right", entry 1 "Left".
    Data()[MenuSlots::Align] = 2;
    m_page->Load(&m_box);
    EXPECT_EQ(m_surface.GetText(kMenuSpaceSide), "Right");
    EXPECT_EQ(m_surface.GetText(kMenuFirstSide), "Right");
    Choose(m_surface, *m_page, kMenuAlign, 1);
    EXPECT_EQ(m_surface.GetText(kMenuFirstSide), "Left");

    EXPECT_FALSE(m_surface.IsEnabled(kMenuSeparatorText));
    EXPECT_FALSE(m_surface.IsEnabled(kMenuBlockBack));
    // No colour of its own: "not-set"; choosing it clears the flag.
    EXPECT_EQ(m_surface.GetColor(kMenuSeparatorColor).m_state, CColorChoice::State::NotSet);
    // Style 2 opens the separator controls and style 3 the block background. Neither is open in
    // the style a new box has.
    Choose(m_surface, *m_page, kMenuStyle, 2);
    EXPECT_TRUE(m_surface.IsEnabled(kMenuSeparatorText));
    EXPECT_TRUE(m_surface.IsEnabled(kMenuSeparatorColor));
    Pick(m_surface, *m_page, kMenuSeparatorColor, { CColorChoice::State::Colour, RGB(9, 9, 9) });
    // The flag belongs to the box's font, not to the element record, so a check of the record
    // alone would miss this change.
    EXPECT_TRUE(m_box.m_font.m_bColorSet);
    Pick(m_surface, *m_page, kMenuSeparatorColor, { CColorChoice::State::NotSet, 0 });
    EXPECT_FALSE(m_box.m_font.m_bColorSet);
    Choose(m_surface, *m_page, kMenuStyle, 3);
    EXPECT_TRUE(m_surface.IsEnabled(kMenuBlockBack));
    // The background list is open, but its first colour stays shut while no background has been
    // chosen.
    EXPECT_FALSE(m_surface.IsEnabled(kMenuBlockColor1));
}

// Joins the pages' fixture with the writer's, so a box edited through the controls can be written
// out in the same test.
class GeneratedMenu : public MenuContents, public tessellon_test::ElementWriterFixture
{
};

TEST_F(GeneratedMenu, ASubMenuMadeOnThePagesReachesTheMarkup)
{
    // Both pages work on one box and one surface. The look page is loaded first so that its
    // first-use values are in the record when the menu is written.
    CMenuPage look(m_surface, m_context, Services());
    look.Init();
    look.Load(&m_box);
    m_page.Load(&m_box);
    for (const char* text : { "Home", "Products" }) {
        m_surface.SetText(kMenuItemDisplay, text);
        m_surface.SetText(kMenuItemLink, std::string(text) + ".html");
        // Only Products gets the sub-menu mark; Home is added without one.
        m_surface.SetChecked(kMenuItemHasSub, std::string(text) == "Products");
        m_page.OnClick(kMenuItemAdd);
    }
    // Item 1 is Products. Without this choice the entries below would have no group to go to.
    ChooseItem(1);
    for (const char* text : { "Tables", "Chairs" }) {
        m_surface.SetText(kMenuEntryDisplay, text);
        m_surface.SetText(kMenuEntryLink, std::string(text) + ".html");
        m_page.OnClick(kMenuEntryAdd);
    }
    // Moving Products above Home after its entries were added checks that the group travels with
    // it into the written page.
    m_items.m_vecSelection = { 1 };
    m_page.OnClick(kMenuItemUp);

    const std::string markup = Write(m_box).m_strMarkup;
    const size_t products = markup.find(">Products</a>");
    const size_t home = markup.find(">Home</a>");
    const size_t tables = markup.find("href=\"Tables.html\">Tables</a>");
    const size_t chairs = markup.find("href=\"Chairs.html\">Chairs</a>");
    // A missing entry would be found at npos, the largest value, so presence is asserted before
    // the order is compared.
    ASSERT_NE(tables, std::string::npos) << markup;
    EXPECT_LT(products, home) << markup;
    EXPECT_LT(tables, chairs) << markup;
    // The groups are the pages' own, not the writer's samples.
    EXPECT_EQ(markup.find("SubMenu 1-"), std::string::npos) << markup;
}

// A short last group: three items, and a group for the first only whose
// count promises two entries where the file holds one. Looking at the box
// repairs the count once and gives the others groups of their own; the site
// is the same before and after, and a new item's entry lands in its own
// sub-menu.
TEST_F(GeneratedMenu, AShortLastGroupTakesNoGroupAddedAfterIt)
{
    Data().m_vecRows = { "A", "a.html", "O", "B", "b.html", "O", "C", "c.html", "O" };
    Data().m_vecRows2 = { "2", "A-1", "a1.html" };
    Data().m_vecNumbers = { 0, 0, 0 };
    Data()[MenuSlots::SubMenusMade] = true;
    // Written before any page has seen the box, so this is the writer's own reading of the short
    // group.
    const std::string before = Write(m_box).m_strMarkup;
    EXPECT_NE(before.find(">A-1</a>"), std::string::npos) << before;

    m_page.Load(&m_box);
    // The first load may repair and mark a change. The second, counted from zero, must find
    // nothing left to do.
    ResetCounts();
    m_page.Load(&m_box);
    // The count is cut before groups are added. Had "2" remained, the two added "0" strings would
    // have been read as the second entry's text and link.
    EXPECT_EQ(Data().m_vecRows2, (Rows { "1", "A-1", "a1.html", "0", "0" }));
    EXPECT_EQ(m_nModified, 0);
    ExpectGroupInvariants(Data());
    ChooseItem(0);
    EXPECT_EQ(EntryTexts(), (Rows { "A-1" }));
    // The repair must not alter the site: one entry was written before, and the same one is
    // written now.
    EXPECT_EQ(Write(m_box).m_strMarkup, before);

    m_surface.SetText(kMenuItemDisplay, "D");
    m_surface.SetText(kMenuItemLink, "d.html");
    m_surface.SetChecked(kMenuItemHasSub, true);
    m_page.OnClick(kMenuItemAdd);
    // D is the fourth item, index 3. Its group comes after A's single entry and the two empty
    // groups.
    ChooseItem(3);
    m_surface.SetText(kMenuEntryDisplay, "D-1");
    m_surface.SetText(kMenuEntryLink, "d1.html");
    m_page.OnClick(kMenuEntryAdd);
    EXPECT_EQ(EntryTexts(), (Rows { "D-1" }));
    ChooseItem(0);
    EXPECT_EQ(EntryTexts(), (Rows { "A-1" }));
    // Loading again after the edits shows that the counts already agree with the pairs and that no
    // group is added.
    m_page.Load(&m_box);
    EXPECT_EQ(Data().m_vecRows2, (Rows { "1", "A-1", "a1.html", "0", "0", "1", "D-1", "d1.html" }));

    // In the site, A and D have sub-menus (B and C none): D's, the second
    // one written, holds D-1.
    const std::string after = Write(m_box).m_strMarkup;
    const size_t first = after.find("class=\"SubMenu\"");
    // The search starts one character past the first match, so it finds the next sub-menu. A third
    // search must fail, as only A and D have entries.
    const size_t second = after.find("class=\"SubMenu\"", first + 1);
    ASSERT_NE(second, std::string::npos) << after;
    EXPECT_EQ(after.find("class=\"SubMenu\"", second + 1), std::string::npos) << after;
    // A-1 lies before the second sub-menu begins and D-1 after it, so neither has slipped into the
    // other's group.
    EXPECT_LT(after.find(">A-1</a>"), second) << after;
    const size_t entry = after.find(">D-1</a>");
    ASSERT_NE(entry, std::string::npos) << after;
    EXPECT_GT(entry, second) << after;
    // A count read as an entry would appear as a link with the text 0.
    EXPECT_EQ(after.find(">0</a>"), std::string::npos) << after;
}

} // namespace
