// The Quick Link and Tag pages.
#include "element_pages/core/link_pair_pages.h"
#include "model/box/element_type.h"
#include "model/box/slots/quick_link_slots.h"
#include "model/box/slots/tag_slots.h"
#include "tests/element_pages_core/list_page_support.h"

namespace {

using namespace pagestest;
using Texts = std::vector<std::string>;

// Plays user actions on the quick link and tag pages over a fake surface, a fake list and scripted
// dialogs, then checks the box record and the controls. Each fixture initialises its page once; a
// test then sets the box kind, loads the box and clicks or chooses. The list lies flat in the
// box's rows as display and link pairs, so line n begins at row 2n. Presets go to a recorder
// shared by both fixtures, which lets a test compare the colours and index handed over without any
// styling taking place.
struct CPresetCall
{
    COLORREF m_clrBack;
    int m_nPreset;
    COLORREF m_clrBorder;
    friend bool operator==(const CPresetCall&, const CPresetCall&) = default;
};

class LinkPairPage : public CListPageFixture
{
protected:
    BoxStylePresetFn Recorder()
    {
        // The lambda holds the fixture's address. That is sound because the page is a member of
        // the derived fixture and is destroyed before the vector written here.
        return [this](CLayoutBox&, COLORREF back, int preset, COLORREF border) {
            m_vecPresets.push_back({ back, preset, border });
        };
    }
    void Add(const std::string& display, const std::string& link, CPropertyPage& page)
    {
        // Both fields must be filled before the click, since Add takes the pair from them.
        m_surface.SetText(kQuickDisplay, display);
        m_surface.SetText(kQuickLink, link);
        page.OnClick(kQuickAdd);
    }
    std::vector<CPresetCall> m_vecPresets;
};

class QuickLinkPage : public LinkPairPage
{
protected:
    QuickLinkPage()
        : m_page(m_surface, m_context, m_list, m_dialogs.Services(), Recorder())
    {
        m_page.Init();
    }
    CQuickLinkPage m_page;
};

TEST_F(QuickLinkPage, LinksAreAddedEditedAndRemovedAsPairs)
{
    KindBox(int32_t(ElementType::QuickLink));
    m_page.Load(&Box("news"));
    Add("Home", "index.html", m_page);
    // An empty display text adds nothing, while the empty link below is accepted and stored as "".
    // Four attempts therefore leave three pairs, or six strings.
    Add("", "skipped.html", m_page);
    Add("About", "", m_page);
    Add("Contact", "c.html", m_page);
    EXPECT_EQ(Stored(), (Texts { "Home", "index.html", "About", "", "Contact", "c.html" }));
    EXPECT_EQ(m_surface.GetText(kQuickDisplay), "Contact");

    Select({ 2 });
    m_dialogs.m_textAndLink.push_back(std::pair<std::string, std::string> { "Mail", "mailto:me" });
    m_page.OnListActivate();
    Select({ 1 });
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    m_prompter.Push(PromptAnswer::Yes);
    m_page.OnClick(kQuickRemove);
    EXPECT_EQ(Questions(), (Texts { "Remove 1 file(s)?" }));
    EXPECT_EQ(Stored(), (Texts { "Home", "index.html", "Mail", "mailto:me" }));
}

TEST_F(QuickLinkPage, TheTextSizeIsTheBoxFontSizeInPixels)
{
    CLayoutBox& box = KindBox(int32_t(ElementType::QuickLink));
    // The slot and the font disagree on purpose: 11 against size 2 in unit 4. Loading lets the
    // slot win and resets the unit to 1.
    box.m_element[QuickLinkSlots::FontSize] = 11;
    box.m_font.m_fSize = 2;
    box.m_font.m_nSizeUnit = 4;
    m_page.Load(&box);
    EXPECT_EQ(box.m_font.m_fSize, 11.0f);
    EXPECT_EQ(box.m_font.m_nSizeUnit, 1);
    elementtest::Type(m_surface, m_page, kQuickSize, "14");
    EXPECT_EQ(box.m_element[QuickLinkSlots::FontSize], 14);
    EXPECT_EQ(box.m_font.m_fSize, 14.0f);
}

TEST_F(QuickLinkPage, StyleHoverAndDirectionRules)
{
    CLayoutBox& box = KindBox(int32_t(ElementType::QuickLink));
    m_page.Load(&box);
    // The selector runs opposite to the flag: entry 1 is the vertical default, and entry 0 sets
    // Horizontal.
    EXPECT_EQ(m_surface.GetSelection(kQuickDirection), 1);
    EXPECT_FALSE(m_surface.IsEnabled(kQuickSeparator));
    EXPECT_TRUE(m_surface.IsEnabled(kQuickSpaceLeft));
    EXPECT_FALSE(m_surface.IsEnabled(kQuickHoverColor));
    elementtest::Choose(m_surface, m_page, kQuickStyle, 1);
    EXPECT_FALSE(m_surface.IsEnabled(kQuickSeparator));
    EXPECT_FALSE(m_surface.IsEnabled(kQuickSpaceBottom));
    elementtest::Choose(m_surface, m_page, kQuickStyle, 2);
    EXPECT_TRUE(m_surface.IsEnabled(kQuickSeparator));
    for (int hover = 0; hover < 4; ++hover) {
        elementtest::Choose(m_surface, m_page, kQuickHover, hover);
        EXPECT_EQ(m_surface.IsEnabled(kQuickHoverColor), hover > 1);
    }
    elementtest::Choose(m_surface, m_page, kQuickDirection, 0);
    EXPECT_TRUE(box.m_element[QuickLinkSlots::Horizontal]);
}

TEST_F(QuickLinkPage, APresetIsStoredAppliedAndTheListResets)
{
    CLayoutBox& box = KindBox(int32_t(ElementType::QuickLink));
    // Two different colours, so that passing them in the wrong order would show in the recorded
    // call.
    box.m_element[QuickLinkSlots::PresetBackColor] = 0x0000FF;
    box.m_element[QuickLinkSlots::PresetBorderColor] = 0x00FF00;
    m_page.Load(&box);
    // Entry 0 stands for no preset and reaches no recorder. After a real choice the list returns
    // to it, while the slot keeps the 1.
    elementtest::Choose(m_surface, m_page, kQuickPreset, 0);
    EXPECT_TRUE(m_vecPresets.empty());
    elementtest::Choose(m_surface, m_page, kQuickPreset, 1);
    EXPECT_EQ(m_vecPresets, (std::vector<CPresetCall> { { 0x0000FF, 1, 0x00FF00 } }));
    EXPECT_EQ(box.m_element[QuickLinkSlots::Preset], 1);
    EXPECT_EQ(m_surface.GetSelection(kQuickPreset), 0);
}

class TagPage : public LinkPairPage
{
protected:
    TagPage()
        : m_page(m_surface, m_context, m_list, m_dialogs.Services(), Recorder())
    {
        m_page.Init();
    }
    CTagPage m_page;
};

TEST_F(TagPage, AnEmptyRecordShowsLeftAndDisabledColours)
{
    KindBox(int32_t(ElementType::Tag));
    m_page.Load(&Box("news"));
    EXPECT_EQ(m_surface.GetSelection(kTagAlign), 0);
    EXPECT_TRUE(m_surface.IsEnabled(kTagSideSpace));
    for (const int id : { kTagText, kTagBack, kTagHoverText, kTagHoverBack }) {
        EXPECT_FALSE(m_surface.IsEnabled(id)) << id;
    }
    EXPECT_EQ(m_nModified, 0);
    elementtest::Choose(m_surface, m_page, kTagAlign, 1);
    EXPECT_FALSE(m_surface.IsEnabled(kTagSideSpace));
}

// All four flags are stored from the four checks, whichever was clicked.
TEST_F(TagPage, AColourCheckStoresAllFourFlags)
{
    CLayoutBox& box = KindBox(int32_t(ElementType::Tag));
    box.m_element[TagSlots::LinkColor] = 0x123456;
    m_page.Load(&box);
    // This check is changed without telling the page, so HoverBackSet can only come from the click
    // on the other check.
    m_surface.SetChecked(kTagHasHoverBack, true);
    elementtest::Tick(m_surface, m_page, kTagHasText, true);
    EXPECT_TRUE(box.m_element[TagSlots::LinkColorSet]);
    EXPECT_TRUE(box.m_element[TagSlots::HoverBackSet]);
    EXPECT_TRUE(m_surface.IsEnabled(kTagText));
    EXPECT_TRUE(m_surface.IsEnabled(kTagHoverBack));
    elementtest::Tick(m_surface, m_page, kTagHasText, false);
    EXPECT_FALSE(box.m_element[TagSlots::LinkColorSet]);
    EXPECT_FALSE(m_surface.IsEnabled(kTagText));
    // Unticking clears the flag alone; the colour survives for the next tick.
    EXPECT_EQ(box.m_element[TagSlots::LinkColor], 0x123456u);
}

TEST_F(TagPage, UpAndDownMoveWholePairs)
{
    // Seven strings make three pairs and a leftover "d" without a partner.
    KindBox(int32_t(ElementType::Tag)).m_element.m_vecRows = { "a", "la", "b", "lb", "c", "lc", "d" };
    m_page.Load(&Box("news"));
    Select({ 2 });
    m_page.OnClick(kTagUp);
    m_page.OnClick(kTagUp);
    EXPECT_EQ(Stored(), (Texts { "c", "lc", "a", "la", "b", "lb", "d" }));
    EXPECT_EQ(m_list.m_vecSelection, (std::vector<int> { 0 }));
    // Up on the first line and Down on the last pair change nothing: "d" does not count as a line
    // to move past.
    m_page.OnClick(kTagUp);
    Select({ 2 });
    m_page.OnClick(kTagDown);
    EXPECT_EQ(Stored(), (Texts { "c", "lc", "a", "la", "b", "lb", "d" }));
    EXPECT_EQ(m_list.m_vecSelection, (std::vector<int> { 2 }));

    m_surface.SetText(kTagDisplay, "");
    m_page.OnClick(kTagAdd);
    EXPECT_EQ(Stored().size(), 7u);
    elementtest::Choose(m_surface, m_page, kTagPreset, 3);
    EXPECT_EQ(Box("news").m_element[TagSlots::Preset], 3);
    EXPECT_EQ(m_vecPresets.size(), 1u);
}

} // namespace
