// The Background page over the fake surface and a real tree: its colour
// and list controls in both scopes, the accordion's clicks, the pattern
// list's "+" and "-" with the open project's renumbering, and the colour
// shift.
#include "element_tool/core/background_page.h"
#include "model/box/colour_shift.h"
#include "tests/element_tool_core/element_test_support.h"

namespace elementtest {
namespace {

// Drives a background page through a fake surface and checks the model tree, the controls and the
// counters afterwards. A test writes background fields straight into boxes, calls Load with a box
// or with null for the whole layout, then sends picks, choices, typed text or clicks. Load has to
// come first, as it decides which boxes the later input reaches. The pattern store, the file
// dialogs and the repaint request are lambdas over fixture members, so a test steers them by
// changing those members. BackgroundShiftTest builds on the same fixture with a gradient box
// already loaded.
class BackgroundPageTest : public CPageFixture
{
protected:
    // Init runs once the members are built and before a test calls Load.
    BackgroundPageTest() { m_page.Init(); }

    CBackgroundPageServices MakeServices()
    {
        // The lambdas hold the fixture's address and read its members when called, so a test may
        // set m_strBrowsed, m_bAddWorks or the pattern list long after the page took the services.
        CBackgroundPageServices services;
        services.m_fnPatternCount = [this] { return int(m_vecPatterns.size()); };
        services.m_fnBrowseFile = [this](const std::string&) { return m_strBrowsed; };
        services.m_fnBrowseImage = [this] { return m_strBrowsed; };
        services.m_fnAddPattern = [this](const std::string& path) {
            // A refused add leaves the list as it was, which lets a test check that the box's
            // pattern stays put too.
            if (!m_bAddWorks) {
                return false;
            }
            m_vecPatterns.push_back(path);
            return true;
        };
        // The index must lie within the list, since erase does no range check; the page has to
        // turn down other indexes before it calls this.
        services.m_fnDeletePattern = [this](int index) { m_vecPatterns.erase(m_vecPatterns.begin() + index); };
        // Counted apart from the fixture's m_nRepaints: a header click is expected to raise this
        // one, while a colour pick must leave the other at 0.
        services.m_fnRepaint = [this] { ++m_nPageRepaints; };
        return services;
    }

    // Two pixels in from the top left corner, so the point falls inside the area and not on its
    // border.
    void Click(const RECT& area) { m_page.ClickAt(area.left + 2, area.top + 2); }
    // Every box below the root has the value, the root keeps its own.
    template <typename T> void ExpectBelowRoot(T CBackgroundStyle::*field, T value, T rootValue)
    {
        // T is deduced from the field and from both values, so the three types must match exactly.
        // A plain literal for a colour field needs a COLORREF cast at the call.
        EXPECT_EQ(Root().m_background.*field, rootValue);
        for (const char* name : { "header", "content", "menu", "news", "footer" }) {
            EXPECT_EQ(Box(name).m_background.*field, value) << name;
        }
    }

    // Six patterns take indexes 0 to 5, so an added one gets index 6, and 6 is also the first
    // index outside the untouched list.
    std::vector<std::string> m_vecPatterns { "p0", "p1", "p2", "p3", "p4", "p5" };
    std::string m_strBrowsed;
    bool m_bAddWorks = true;
    int m_nPageRepaints = 0;
    // Declared last because members are built in order of declaration: the list, the browse result
    // and the flags that the services use exist before the page does, and they outlive it.
    CBackgroundPage m_page { m_surface, m_context, MakeServices() };
};

// A colour picked in a combo: the field it lands in.
struct CColourCase
{
    int m_nId;
    // A pointer to member lets one test body read the same field from the picked box, from its
    // neighbour and from a default record.
    COLORREF CBackgroundStyle::*m_field;
};

// Each row runs through both tests below, once for a single box and once for the whole layout. A
// row that names the wrong field fails in both.
const CColourCase kColours[] = {
    { kBackColor, &CBackgroundStyle::m_clrColor },
    { kBackGradient1, &CBackgroundStyle::m_clrGradient1 },
    { kBackGradient2, &CBackgroundStyle::m_clrGradient2 },
    { kBackGradient3, &CBackgroundStyle::m_clrGradient3 },
    { kBackTexture1, &CBackgroundStyle::m_clrDecorationBack },
    { kBackTexture2, &CBackgroundStyle::m_clrDecoration1 },
    { kBackUnderColor, &CBackgroundStyle::m_clrUnderColor },
};

class BackgroundColour : public BackgroundPageTest, public ::testing::WithParamInterface<CColourCase>
{
};

TEST_P(BackgroundColour, LandsInTheBoxOnly)
{
    const CColourCase& c = GetParam();
    m_page.Load(&Box("news"));
    // Whatever Load counted is dropped here, so the 1 expected below belongs to the pick alone.
    ResetCounts();
    Pick(m_surface, m_page, c.m_nId, { CColorChoice::State::Colour, RGB(12, 34, 200) });
    EXPECT_EQ(Box("news").m_background.*c.m_field, RGB(12, 34, 200));
    // The neighbour must still hold the default, which shows that the pick did not spread beyond
    // the loaded box.
    EXPECT_EQ(Box("menu").m_background.*c.m_field, CBackgroundStyle().*c.m_field);
    EXPECT_EQ(m_nModified, 1);
    EXPECT_EQ(m_nRepaints, 0);
    // The same colour again changes nothing.
    Pick(m_surface, m_page, c.m_nId, { CColorChoice::State::Colour, RGB(12, 34, 200) });
    EXPECT_EQ(m_nModified, 1);
}

TEST_P(BackgroundColour, AllLayoutReachesEveryBoxButTheRoot)
{
    const CColourCase& c = GetParam();
    m_page.Load(nullptr);
    Pick(m_surface, m_page, c.m_nId, { CColorChoice::State::Colour, RGB(200, 3, 4) });
    ExpectBelowRoot(c.m_field, RGB(200, 3, 4), CBackgroundStyle().*c.m_field);
    // The exact count is left open for a change that spans several boxes.
    EXPECT_GT(m_nModified, 0);
}

// The control id becomes the test's name, so an id may appear in the table only once.
INSTANTIATE_TEST_SUITE_P(Table, BackgroundColour, ::testing::ValuesIn(kColours),
    [](const auto& info) { return std::to_string(info.param.m_nId); });

TEST_F(BackgroundPageTest, UnderColourNotSetClearsTheFlagAndKeepsTheColour)
{
    CBackgroundStyle& record = Box("news").m_background;
    record.m_bUnderColor = true;
    record.m_clrUnderColor = RGB(1, 2, 250);
    m_page.Load(&Box("news"));
    // The choice carries a colour of its own, 0x010101, next to the NotSet state. The page must
    // ignore it: the flag goes off and the stored RGB(1, 2, 250) stays for when the colour is
    // switched on again.
    Pick(m_surface, m_page, kBackUnderColor, { CColorChoice::State::NotSet, 0x010101 });
    EXPECT_FALSE(record.m_bUnderColor);
    EXPECT_EQ(record.m_clrUnderColor, RGB(1, 2, 250));
}

TEST_F(BackgroundPageTest, AllLayoutValuesThatDifferClearTheControlsAndShowKindZero)
{
    // One odd box per field is enough to break agreement: the menu for the colour, the news for
    // the kind and the third gradient colour, the footer for the image.
    Box("menu").m_background.m_clrColor = RGB(9, 8, 200);
    Box("news").m_background.m_nKind = 2;
    Box("news").m_background.m_clrGradient3 = RGB(100, 0, 0);
    Box("footer").m_background.m_strImage = "a.png";
    // The controls get old contents first. Otherwise an empty control after Load could just mean
    // that Load never touched it.
    m_surface.SetText(kBackImage, "stale");
    m_surface.SetColor(kBackGradient3, { CColorChoice::State::Colour, 0x123456 });
    const std::string before = Snapshot(Root());
    m_page.Load(nullptr);
    EXPECT_EQ(m_surface.GetColor(kBackColor).m_state, CColorChoice::State::None);
    EXPECT_EQ(m_surface.GetColor(kBackGradient3).m_state, CColorChoice::State::None);
    EXPECT_EQ(m_surface.GetText(kBackImage), "");
    EXPECT_EQ(m_page.Shown().m_nKind, 0);
    // No subtree setter: disabled and empty.
    EXPECT_FALSE(m_surface.IsEnabled(kBackPosition));
    EXPECT_EQ(m_surface.GetSelection(kBackPosition), -1);
    EXPECT_FALSE(m_surface.IsEnabled(kBackTexture3));
    EXPECT_FALSE(m_surface.IsEnabled(kBackHueSlider));
    EXPECT_FALSE(m_surface.IsEnabled(kBackIntensityEdit));
    // Showing kind 0 is display only: the news box still has kind 2 in the tree after the load.
    EXPECT_EQ(Snapshot(Root()), before);
}

TEST_F(BackgroundPageTest, PositionPastTheListIsSetBackAtLoadOnce)
{
    // Load corrects the record itself, not just the control: 10 becomes 0 in the box. Repeat is 0
    // here because that value enables the position list.
    Box("news").m_background.m_nPosition = 10;
    Box("news").m_background.m_nRepeat = 0;
    m_page.Load(&Box("news"));
    EXPECT_EQ(Box("news").m_background.m_nPosition, 0);
    EXPECT_EQ(m_surface.GetSelection(kBackPosition), 0);
    EXPECT_TRUE(m_surface.IsEnabled(kBackPosition));
    ResetCounts();
    const std::string before = Snapshot(Root());
    // With the position now in range, a second load finds nothing to correct, so it neither alters
    // the tree nor counts a change.
    m_page.Load(&Box("news"));
    EXPECT_EQ(Snapshot(Root()), before);
    EXPECT_EQ(m_nModified, 0);
}

TEST_F(BackgroundPageTest, RepeatDecidesThePosition)
{
    m_page.Load(&Box("news"));
    // The default repeat leaves the position disabled. Choosing entry 0 must enable it at once,
    // without another Load.
    EXPECT_FALSE(m_surface.IsEnabled(kBackPosition));
    Choose(m_surface, m_page, kBackRepeat, 0);
    EXPECT_EQ(Box("news").m_background.m_nRepeat, 0);
    EXPECT_TRUE(m_surface.IsEnabled(kBackPosition));
    Choose(m_surface, m_page, kBackPosition, 5);
    EXPECT_EQ(Box("news").m_background.m_nPosition, 5);
}

// --- The accordion ------------------------------------------------------

// A y in the open kind's picture and the kind it opens (-1: none).
struct CHeaderCase
{
    int m_nOpen;
    int m_nY;
    int m_nKind;
};

// The rows probe the edges of the bands. With kind 0 open, 57 misses, 58 and 72 open kind 1 and 73
// misses, so that band covers 58 to 72 with both ends included. The bands move with the open kind:
// 20 opens kind 0 when kind 1 is open, while kind 10 is tested at 36. Kind 7 gives -1 at 58, where
// kind 0 would hit.
const CHeaderCase kHeaders[] = {
    { 0, 57, -1 }, { 0, 58, 1 }, { 0, 72, 1 }, { 0, 73, -1 }, { 0, 185, 10 }, { 0, 186, -1 },
    { 1, 20, 0 }, { 1, 230, 10 }, { 2, 350, 3 }, { 2, 424, 10 }, { 3, 403, 4 }, { 3, 406, 10 },
    { 4, 122, 3 }, { 4, 313, 10 }, { 10, 161, 4 }, { 10, 36, 0 }, { 7, 58, -1 },
};

TEST(BackgroundHeaders, BandsAreInclusive)
{
    for (const CHeaderCase& c : kHeaders) {
        EXPECT_EQ(HitKindHeader(c.m_nOpen, c.m_nY), c.m_nKind) << c.m_nOpen << " " << c.m_nY;
    }
}

// The controls each kind shows.
struct CKindCase
{
    int m_nKind;
    std::vector<int> m_shown;
};

// Kind numbers jump from 4 to 10, so they cannot serve as positions in this table. Kinds 0 and 3
// show none of the controls checked.
const CKindCase kKinds[] = {
    { 0, {} },
    { 1, { kBackColor } },
    { 2, { kBackGradient1, kBackGradient2, kBackGradient3, kBackHueSlider, kBackIntensityEdit } },
    { 3, {} },
    { 4, { kBackTexture1, kBackTexture2, kBackTexture3 } },
    { 10, { kBackImage, kBackRepeat, kBackUnderColor, kBackPosition } },
};

TEST_F(BackgroundPageTest, EachKindShowsItsControls)
{
    const int all[] = { kBackColor, kBackGradient1, kBackGradient2, kBackGradient3, kBackHueSlider, kBackIntensityEdit,
        kBackTexture1, kBackTexture2, kBackTexture3, kBackImage, kBackRepeat, kBackUnderColor, kBackPosition };
    for (const CKindCase& c : kKinds) {
        Box("news").m_background.m_nKind = c.m_nKind;
        // The same box is loaded again for each row, so Load must work out the visible controls
        // anew even when the box has not changed.
        m_page.Load(&Box("news"));
        for (int id : all) {
            const bool shown = std::find(c.m_shown.begin(), c.m_shown.end(), id) != c.m_shown.end();
            EXPECT_EQ(m_surface.IsShown(id), shown) << "kind " << c.m_nKind << " control " << id;
        }
    }
}

TEST_F(BackgroundPageTest, HeaderClickSwitchesTheKindAndItsControls)
{
    m_page.Load(&Box("news"));
    m_page.ClickAt(10, 86); // "Advanced Color" in the Transparent picture
    EXPECT_EQ(Box("news").m_background.m_nKind, 2);
    EXPECT_TRUE(m_surface.IsShown(kBackGradient1));
    EXPECT_EQ(m_nModified, 1);
    EXPECT_EQ(m_nPageRepaints, 1);
    m_page.ClickAt(10, 20); // back to Transparent
    EXPECT_EQ(Box("news").m_background.m_nKind, 0);
    EXPECT_FALSE(m_surface.IsShown(kBackGradient1));
}

TEST_F(BackgroundPageTest, AllLayoutHeaderClickReachesEveryBoxButTheRoot)
{
    m_page.Load(nullptr);
    m_page.ClickAt(300, 115);
    // The shown kind is 3 although the root keeps 0, so the root does not count as a box that
    // disagrees.
    EXPECT_EQ(m_page.Shown().m_nKind, 3);
    ExpectBelowRoot(&CBackgroundStyle::m_nKind, 3, 0);
}

TEST_F(BackgroundPageTest, GradientCellsStoreTheTypeAndEnableTheThirdColour)
{
    Box("news").m_background.m_nKind = 2;
    m_page.Load(&Box("news"));
    EXPECT_FALSE(m_surface.IsEnabled(kBackGradient3));
    // Type 9 uses the third colour and type 11 does not. The click itself has to update the
    // control, as there is no Load in between.
    Click(GradientCell(9));
    EXPECT_EQ(Box("news").m_background.m_nGradientType, 9);
    EXPECT_TRUE(m_surface.IsEnabled(kBackGradient3));
    Click(GradientCell(11));
    EXPECT_EQ(Box("news").m_background.m_nGradientType, 11);
    EXPECT_FALSE(m_surface.IsEnabled(kBackGradient3));
}

TEST_F(BackgroundPageTest, StyleCellsStoreTheStyleAndDisableTheSecondColourForTextures)
{
    Box("news").m_background.m_nKind = 4;
    m_page.Load(&Box("news"));
    // Style 7 switches the second colour off and style 10 brings it back, while the third stays
    // disabled at 10.
    Click(StyleCell(7));
    EXPECT_EQ(Box("news").m_background.m_nDecoration, 7);
    EXPECT_FALSE(m_surface.IsEnabled(kBackTexture2));
    Click(StyleCell(10));
    EXPECT_EQ(Box("news").m_background.m_nDecoration, 10);
    EXPECT_TRUE(m_surface.IsEnabled(kBackTexture2));
    EXPECT_FALSE(m_surface.IsEnabled(kBackTexture3));
}

TEST_F(BackgroundPageTest, SwapExchangesTheGradientColours)
{
    CBackgroundStyle& record = Box("news").m_background;
    record.m_nKind = 2;
    record.m_clrGradient1 = RGB(250, 0, 0);
    record.m_clrGradient2 = RGB(0, 0, 250);
    m_page.Load(&Box("news"));
    Click(kSwapArea);
    EXPECT_EQ(record.m_clrGradient1, RGB(0, 0, 250));
    EXPECT_EQ(record.m_clrGradient2, RGB(250, 0, 0));
    // The combo has to follow the swap as well, or it would go on showing the old colour over a
    // changed record.
    EXPECT_EQ(m_surface.GetColor(kBackGradient1).m_clrColor, RGB(0, 0, 250));
}

TEST_F(BackgroundPageTest, AllLayoutSwapReachesEveryBoxButTheRoot)
{
    // The five boxes get the same kind and colours, because differing values would make the page
    // show kind 0 and clear the combos, leaving no common pair to swap.
    for (const char* name : { "header", "content", "menu", "news", "footer" }) {
        Box(name).m_background.m_nKind = 2;
        Box(name).m_background.m_clrGradient1 = RGB(250, 0, 0);
        Box(name).m_background.m_clrGradient2 = RGB(0, 0, 250);
    }
    m_page.Load(nullptr);
    Click(kSwapArea);
    ExpectBelowRoot(&CBackgroundStyle::m_clrGradient1, COLORREF(RGB(0, 0, 250)), COLORREF(0xFFFFFF));
    ExpectBelowRoot(&CBackgroundStyle::m_clrGradient2, COLORREF(RGB(250, 0, 0)), COLORREF(0));
}

// --- Patterns ---------------------------------------------------------------

TEST_F(BackgroundPageTest, PatternCellsStopAtThirtyThree)
{
    // Forty patterns give 33 cells, numbered 0 to 32. A click on cell 32 is stored, and one where
    // cell 33 would be leaves 32 in place.
    m_vecPatterns.resize(40, "p");
    Box("news").m_background.m_nKind = 3;
    m_page.Load(&Box("news"));
    EXPECT_EQ(m_page.PatternCellCount(), 33);
    Click(PatternCell(32));
    EXPECT_EQ(Box("news").m_background.m_nPattern, 32);
    Click(PatternCell(33));
    EXPECT_EQ(Box("news").m_background.m_nPattern, 32);
    Click(PatternCell(4));
    EXPECT_EQ(Box("news").m_background.m_nPattern, 4);
    // A cell past the list is no pattern.
    m_vecPatterns.resize(5);
    // The list shrank to indexes 0 to 4 after the load, so cell 5 must be judged by the present
    // count, and the box keeps 4.
    Click(PatternCell(5));
    EXPECT_EQ(Box("news").m_background.m_nPattern, 4);
}

TEST_F(BackgroundPageTest, AddAtThirtyThreeOnlySaysSo)
{
    m_vecPatterns.resize(33, "p");
    Box("news").m_background.m_nKind = 3;
    m_page.Load(&Box("news"));
    // A file stands ready to be picked, so the unchanged list is due to the limit and not to an
    // empty choice.
    m_strBrowsed = "/x/new.jpg";
    Click(kAddPatternArea);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Delete a pattern to add a new one.");
    EXPECT_EQ(m_vecPatterns.size(), 33u);
}

TEST_F(BackgroundPageTest, AddedPatternBecomesTheBoxesPattern)
{
    Box("news").m_background.m_nKind = 3;
    m_page.Load(&Box("news"));
    m_bAddWorks = false;
    m_strBrowsed = "/x/new.jpg";
    Click(kAddPatternArea);
    EXPECT_EQ(Box("news").m_background.m_nPattern, 0);
    m_bAddWorks = true;
    Click(kAddPatternArea);
    EXPECT_EQ(m_vecPatterns.size(), 7u);
    // The new pattern goes to the end of the list: six were there, so its index is 6.
    EXPECT_EQ(Box("news").m_background.m_nPattern, 6);
}

TEST_F(BackgroundPageTest, AllLayoutAddedPatternReachesEveryBoxButTheRoot)
{
    m_page.Load(nullptr);
    m_page.ClickAt(300, 115);
    m_strBrowsed = "/x/new.jpg";
    Click(kAddPatternArea);
    ExpectBelowRoot(&CBackgroundStyle::m_nPattern, 6, 0);
}

TEST_F(BackgroundPageTest, DefaultPatternsCannotBeRemoved)
{
    // Indexes 0 to 2 are refused with a message, once per click, which makes three prompts after
    // the loop.
    for (int pattern : { 0, 1, 2 }) {
        Box("news").m_background.m_nKind = 3;
        Box("news").m_background.m_nPattern = pattern;
        m_page.Load(&Box("news"));
        Click(kRemovePatternArea);
    }
    ASSERT_EQ(m_prompter.Asked().size(), 3u);
    EXPECT_EQ(m_prompter.Asked()[2].text, "You cannot delete the default pattern.");
    EXPECT_EQ(m_vecPatterns.size(), 6u);
}

TEST_F(BackgroundPageTest, RemovingAnIndexOutsideTheListIsRefused)
{
    Box("news").m_background.m_nKind = 3;
    // Index 6 is one past the last of six patterns. Unlike the default patterns, it is refused
    // without a prompt, and the box keeps its number.
    Box("news").m_background.m_nPattern = 6;
    m_page.Load(&Box("news"));
    Click(kRemovePatternArea);
    EXPECT_TRUE(m_prompter.Asked().empty());
    EXPECT_EQ(m_vecPatterns.size(), 6u);
    EXPECT_EQ(Box("news").m_background.m_nPattern, 6);
}

TEST_F(BackgroundPageTest, RemovingAPatternRenumbersTheOpenProject)
{
    // Pattern 4 goes. Higher numbers drop by one, so the menu's 5 becomes 4 and still means "p5";
    // the footer's 3 stays. The loaded box falls back to 3, whereas the header, which also used 4,
    // gets -1.
    Box("news").m_background.m_nKind = 3;
    Box("news").m_background.m_nPattern = 4;
    Box("menu").m_background.m_nPattern = 5;
    Box("header").m_background.m_nPattern = 4;
    Box("footer").m_background.m_nPattern = 3;
    // The renumbering must reach other pages and their root boxes too, unlike an edit of the whole
    // layout, which leaves the root alone.
    CProjectPage& other = m_project.m_listPages.emplace_back(&m_project);
    other.m_root.m_background.m_nPattern = 5;
    m_page.Load(&Box("news"));
    // The answer is queued before the click, because the prompt comes up while the click is being
    // handled. No must leave the list whole.
    m_prompter.Push(PromptAnswer::No);
    Click(kRemovePatternArea);
    EXPECT_EQ(m_vecPatterns.size(), 6u);
    m_prompter.Push(PromptAnswer::Yes);
    Click(kRemovePatternArea);
    ASSERT_EQ(m_prompter.Asked().size(), 2u);
    EXPECT_EQ(m_prompter.Asked()[1].text, "Do you want to remove the selected pattern?");
    EXPECT_EQ(m_prompter.Asked()[1].buttons, PromptButtons::YesNo);
    EXPECT_EQ(m_vecPatterns, (std::vector<std::string> { "p0", "p1", "p2", "p3", "p5" }));
    EXPECT_EQ(Box("news").m_background.m_nPattern, 3);
    EXPECT_EQ(Box("menu").m_background.m_nPattern, 4);
    EXPECT_EQ(Box("header").m_background.m_nPattern, -1);
    EXPECT_EQ(Box("footer").m_background.m_nPattern, 3);
    EXPECT_EQ(other.m_root.m_background.m_nPattern, 4);
    EXPECT_GT(m_nModified, 0);
}

// --- The colour shift -------------------------------------------------------

class BackgroundShiftTest : public BackgroundPageTest
{
protected:
    BackgroundShiftTest()
    {
        // The colours go into the record before Load, since the page takes them from there as the
        // base of the shift. Type 9 makes the third colour active.
        CBackgroundStyle& record = Box("news").m_background;
        record.m_nKind = 2;
        record.m_nGradientType = 9;
        record.m_clrGradient1 = kFirst;
        record.m_clrGradient2 = kSecond;
        record.m_clrGradient3 = kThird;
        m_page.Load(&Box("news"));
    }

    void Slide(int id, int position)
    {
        // The position is set first, so that the page finds the new value on the surface when
        // OnChange runs.
        m_surface.SetSelection(id, position);
        m_page.OnChange(id);
    }

    // Each colour is strongest in a different channel, so a mix-up between the three fields would
    // show.
    static constexpr COLORREF kFirst = RGB(200, 40, 30);
    static constexpr COLORREF kSecond = RGB(20, 160, 60);
    static constexpr COLORREF kThird = RGB(30, 60, 220);
};

TEST_F(BackgroundShiftTest, SlidersShiftTheBaseColours)
{
    Slide(kBackHueSlider, 198);
    Slide(kBackIntensitySlider, 40);
    const CBackgroundStyle& record = Box("news").m_background;
    // The second slide still starts from the base colour with both positions applied, not from the
    // result of the first. The edits show the position less 99: 198 gives 99 and 40 gives -59.
    EXPECT_EQ(record.m_clrGradient1, ShiftColorByHsi(kFirst, 198, 99, 40));
    EXPECT_EQ(record.m_clrGradient2, ShiftColorByHsi(kSecond, 198, 99, 40));
    EXPECT_EQ(record.m_clrGradient3, ShiftColorByHsi(kThird, 198, 99, 40));
    EXPECT_EQ(m_surface.GetText(kBackHueEdit), "99");
    EXPECT_EQ(m_surface.GetText(kBackIntensityEdit), "-59");
    EXPECT_EQ(m_surface.GetColor(kBackGradient3).m_clrColor, record.m_clrGradient3);
    // Back to the middle: exactly the base colours.
    Slide(kBackHueSlider, 99);
    Slide(kBackIntensitySlider, 99);
    // The exact match needs the base colours to be kept; shifting the already shifted colours back
    // could lose some to rounding.
    EXPECT_EQ(record.m_clrGradient1, kFirst);
    EXPECT_EQ(record.m_clrGradient3, kThird);
}

TEST_F(BackgroundShiftTest, TypedValuesMoveTheSliderWithinRangeOnly)
{
    // -99 is slider position 0, the lowest saturation, which leaves a grey with equal channels.
    Type(m_surface, m_page, kBackSaturationEdit, "-99");
    EXPECT_EQ(m_surface.GetSelection(kBackSaturationSlider), 0);
    const COLORREF grey = Box("news").m_background.m_clrGradient1;
    EXPECT_EQ(GetRValue(grey), GetGValue(grey));
    for (const char* text : { "150", "-100", "abc" }) {
        Type(m_surface, m_page, kBackSaturationEdit, text);
        // 150 and -100 are out of range, so the slider stays at 0, while "abc" counts as 0 and
        // moves it to the middle, 99. The typed text is left alone in each case.
        EXPECT_EQ(m_surface.GetSelection(kBackSaturationSlider), text[0] == 'a' ? 99 : 0) << text;
        EXPECT_EQ(m_surface.GetText(kBackSaturationEdit), text);
    }
}

TEST_F(BackgroundShiftTest, PickingAGradientColourResetsTheShiftAndKeepsTheColours)
{
    Slide(kBackHueSlider, 150);
    const COLORREF shifted = Box("news").m_background.m_clrGradient2;
    Pick(m_surface, m_page, kBackGradient1, { CColorChoice::State::Colour, RGB(255, 255, 0) });
    // The pick takes the present colours as the new base, so the three positions go back to 99
    // while the second colour keeps its shifted value.
    EXPECT_EQ(m_page.ShiftPositions(), (std::array<int32_t, 3> { 99, 99, 99 }));
    EXPECT_EQ(m_surface.GetSelection(kBackHueSlider), 99);
    EXPECT_EQ(m_surface.GetText(kBackHueEdit), "0");
    EXPECT_EQ(Box("news").m_background.m_clrGradient2, shifted);
    // The new base: a shift now starts from the colours as they are.
    Slide(kBackHueSlider, 120);
    EXPECT_EQ(Box("news").m_background.m_clrGradient2, ShiftColorByHsi(shifted, 120, 99, 99));
}

TEST_F(BackgroundShiftTest, AnotherBoxOrADetachStartsANewShift)
{
    Slide(kBackHueSlider, 150);
    // Loading the same box again carries on with its shift; loading the menu box drops it.
    m_page.Load(&Box("news"));
    EXPECT_EQ(m_page.ShiftPositions()[0], 150);
    m_page.Load(&Box("menu"));
    EXPECT_EQ(m_page.ShiftPositions()[0], 99);
    m_page.Load(&Box("news"));
    Slide(kBackHueSlider, 150);
    // The tree changed: the same address may be another box now.
    m_page.Detach();
    m_page.Load(&Box("news"));
    EXPECT_EQ(m_page.ShiftPositions()[0], 99);
    EXPECT_EQ(m_surface.GetSelection(kBackHueSlider), 99);
}

TEST_F(BackgroundShiftTest, AllLayoutHasNoShift)
{
    m_page.Load(nullptr);
    EXPECT_FALSE(m_surface.IsEnabled(kBackHueSlider));
    const std::string before = Snapshot(Root());
    // The fake surface still accepts input on a disabled control, so the page itself must ignore
    // the change when no single box is loaded.
    Slide(kBackHueSlider, 198);
    Type(m_surface, m_page, kBackHueEdit, "50");
    EXPECT_EQ(Snapshot(Root()), before);
}

} // namespace
} // namespace elementtest
