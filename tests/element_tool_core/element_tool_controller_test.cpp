// The Element Tool's controller: tabs per kind and scope, the tab kept
// across box changes, the pages a box change loads, the scope list and its
// buttons, clicks and keys in the layout view and the part of it an edit
// changes, and the tree-change notices (seeded scripts under the
// sanitizers).
#include "element_tool/core/background_page.h"
#include "element_tool/core/border2_page.h"
#include "element_tool/core/border_page.h"
#include "element_tool/core/common_page.h"
#include "element_tool/core/custom_page.h"
#include "element_tool/core/element_tool_controller.h"
#include "element_tool/core/page_pages.h"
#include "model/project/current_box.h"
#include "tests/element_tool_core/element_test_support.h"

#include <algorithm>
#include <functional>

namespace elementtest {
namespace {

// Keeps what the controller last told its view, so a test reads the outcome from plain fields.
// ShowPage and HidePagesBut both write m_page, which therefore holds the page named by the later
// of the two calls. The two indexes start at -1 and the page at PageKind::Count, values no real
// tab or page has, so a call that did not come shows up in a comparison.
class CRecordingView : public IElementToolView
{
public:
    void ShowScope(const std::vector<CScopeItem>& items, int selected) override
    {
        m_nScopeItems = int(items.size());
        m_nScope = selected;
    }
    void RenameScopeItem(int index, const std::string& name) override { m_renamed = { index, name }; }
    void ShowTabs(const std::vector<CElementTab>& tabs, int selected) override
    {
        // Each call describes the whole row of tabs, so the captions of the row shown before must
        // go first or they would stay in front of the new ones.
        m_vecCaptions.clear();
        for (const CElementTab& tab : tabs) {
            m_vecCaptions.push_back(tab.m_strCaption);
        }
        m_nTab = selected;
    }
    void ShowPage(PageKind page) override { m_page = page; }
    void HidePagesBut(PageKind page) override { m_page = page; }
    void RepaintPreview() override { ++m_nRepaints; }
    void PreparePage(PageKind page) override
    {
        // Most tests leave the hook empty, and calling an empty std::function throws
        // std::bad_function_call.
        if (m_fnPrepare) {
            m_fnPrepare(page);
        }
    }

    int m_nScopeItems = 0;
    int m_nScope = -1;
    std::pair<int, std::string> m_renamed;
    std::vector<std::string> m_vecCaptions;
    int m_nTab = -1;
    PageKind m_page = PageKind::Count;
    int m_nRepaints = 0;
    std::function<void(PageKind)> m_fnPrepare;
};

// A controller over the small tree with eight pages registered. Kinds absent from the
// constructor's table, such as Tag, Logo and Menu, have no page until a test calls SetPage; the
// tests of late and counted pages build on that gap.
class ControllerTest : public CPageFixture
{
protected:
    ControllerTest()
    {
        // Boxes of the kinds the tab cases need, beside the small tree.
        Box("footer").m_nType = 6; // Tag
        // Becomes the third child of "content" and item 7 of the scope list. The push can move the
        // vector's boxes to new storage, so the parent links are set again right after it.
        Box("content").m_vecChildren.push_back(boxtest::Leaf("plain", 10, 10, {}, 0));
        Root().LinkParents(nullptr);
        const std::pair<PageKind, CPropertyPage*> pages[] = { { PageKind::Common, &m_common },
            { PageKind::Background, &m_background }, { PageKind::Border, &m_border },
            { PageKind::Border2, &m_border2 }, { PageKind::Custom, &m_custom }, { PageKind::Page, &m_page },
            { PageKind::Website, &m_website }, { PageKind::PageCustomCode, &m_pageCustom } };
        // Init runs before SetPage, so this loop hands the controller no page that is still
        // unprepared.
        for (const auto& [kind, page] : pages) {
            page->Init();
            m_tool.SetPage(kind, page);
        }
    }

    // The name must be in the current tree, because Box dereferences what FindByName returns.
    // After a rename the box answers to its new name alone.
    void Select(const std::string& name) { m_tool.SetCurrentBox(&Box(name)); }

    CRecordingView m_view;
    // Members are built in the order written and destroyed in reverse. The controller takes the
    // view and the owner, so both stand above it, and each surface stands above the page built on
    // it.
    CCurrentBox m_owner { m_project };
    CElementToolController m_tool { m_project, m_view, &m_owner };
    CCommonPage m_common { m_surface, m_context };
    CFakeControlSurface m_borderSurface;
    CBorderPage m_border { m_borderSurface, m_context };
    CFakeControlSurface m_border2Surface;
    CBorder2Page m_border2 { m_border2Surface, m_context };
    CFakeControlSurface m_customSurface;
    CCustomPage m_custom { m_customSurface, m_context };
    CFakeControlSurface m_backgroundSurface;
    CBackgroundPage m_background { m_backgroundSurface, m_context };
    // Three pages share this surface, so a text set under an id through one of them is there for
    // the other two as well.
    CFakeControlSurface m_siteSurface;
    CPagePage m_page { m_siteSurface, m_context };
    CWebsitePage m_website { m_siteSurface, m_context };
    CPageCustomPage m_pageCustom { m_siteSurface, m_context };
};

TEST(ElementTabs, CaptionsAndSpecialCounts)
{
    CLayoutBox box;
    box.m_nType = 17;
    std::vector<std::string> captions;
    // Index 5 lies beyond the two scope items, so the box's kind decides the tabs. Kind 17 puts
    // two tabs of its own before the five shared ones, which gives seven captions. The blank at
    // the end of "Bo.. " is part of the compared text.
    for (const CElementTab& tab : GetElementTabs(&box, 5)) {
        captions.push_back(tab.m_strCaption);
    }
    EXPECT_EQ(captions,
        (std::vector<std::string> { "Big Shade Box", "Contents", "Co..", "B.G.", "Bo.. ", "Bo..2", "Custom" }));
    box.m_nType = 21;
    EXPECT_EQ(GetElementTabs(&box, 5)[1].m_page, PageKind::BigListBoxContents);
    for (int type : { 0, 8 }) {
        box.m_nType = type;
        EXPECT_EQ(GetSpecialTabCount(&box), 0);
    }
    for (int type : { 2, 9, 14, 17, 20, 22 }) {
        box.m_nType = type;
        EXPECT_EQ(GetSpecialTabCount(&box), 2) << type;
    }
    for (int type : { 1, 7, 18, 19, 23, 29 }) {
        box.m_nType = type;
        EXPECT_EQ(GetSpecialTabCount(&box), 1) << type;
    }
    // Having no box counts as one special tab. The move from a Tag box to All Layout relies on it:
    // tab 1, less the Tag's one special tab, plus this one, is tab 1 again.
    EXPECT_EQ(GetSpecialTabCount(nullptr), 1);
    EXPECT_EQ(GetElementTabs(nullptr, kScopeAllLayout)[1].m_strCaption, "B.G.(All)");
}

// Each kind's row of tabs: every element kind but the empty bar opens on a
// page of its own, the special tabs counted are those before the Common
// page, and the tool's every tab set holds each kind's.
TEST(ElementTabs, EveryKindHasItsTabs)
{
    const std::vector<std::vector<CElementTab>> every = GetEveryTabSet();
    // One set for each kind, at the index of the kind, and two more after them. The loop below
    // reads the sets by kind, so a new kind must take its place before those two.
    ASSERT_EQ(every.size(), size_t(kElementTypeCount) + 2);
    CLayoutBox box;
    for (int32_t kind = 0; kind < kElementTypeCount; ++kind) {
        SCOPED_TRACE(kind);
        box.m_nType = kind;
        const std::vector<CElementTab> tabs = GetElementTabs(&box, kFirstBoxItem);
        ASSERT_FALSE(tabs.empty());
        const auto common = std::find_if(
            tabs.begin(), tabs.end(), [](const CElementTab& tab) { return tab.m_page == PageKind::Common; });
        // Stops here if the row has no Common page, since the subtraction below would then give
        // the number of all tabs and not of the special ones.
        ASSERT_NE(common, tabs.end());
        EXPECT_EQ(GetSpecialTabCount(&box), int(common - tabs.begin()));
        // These two kinds open on the Common page itself and so have zero special tabs; for the
        // others the first tab must be a page of the kind's own.
        const bool element = kind != int32_t(ElementType::Group) && kind != int32_t(ElementType::EmptyBar);
        EXPECT_EQ(tabs.front().m_page != PageKind::Common, element);
        std::vector<std::string> captions;
        for (const CElementTab& tab : tabs) {
            captions.push_back(tab.m_strCaption);
        }
        std::vector<std::string> listed;
        for (const CElementTab& tab : every[size_t(kind)]) {
            listed.push_back(tab.m_strCaption);
        }
        EXPECT_EQ(listed, captions);
    }
}

TEST(ElementStartUpSteps, EachPageHasItsStepInOrder)
{
    // The steps run from 53 to 100 percent as the pages are made in their
    // order; each step makes at least one page.
    EXPECT_EQ(GetStartUpStep(PageKind::Common), 0);
    EXPECT_EQ(GetStartUpStep(PageKind::Background), 0);
    EXPECT_EQ(GetStartUpStep(PageKind::Page), 2);
    EXPECT_EQ(GetStartUpStep(PageKind::Advert), 3);
    EXPECT_EQ(GetStartUpStep(PageKind::PageCustomCode), 14);
    EXPECT_EQ(GetStartUpStep(PageKind::IconList), 17);
    EXPECT_EQ(GetStartUpStep(PageKind::Image), -1);
    int previous = 0;
    // Walks the page kinds below Image in their numeric order. A step may repeat or rise by one,
    // so a walk that starts at step 0 and ends at 17 has touched each of the 18 steps. A page kind
    // added out of order breaks the walk at its number.
    for (int page = 0; page < int(PageKind::Image); ++page) {
        const int step = GetStartUpStep(PageKind(page));
        EXPECT_TRUE(step == previous || step == previous + 1) << page;
        previous = step;
    }
    EXPECT_EQ(previous, 17);
    EXPECT_STREQ(kElementStartUpSteps[0].m_pszText, "Loading Element Dialog Type 1...");
    EXPECT_EQ(kElementStartUpSteps[0].m_nPercent, 53);
    EXPECT_STREQ(kElementStartUpSteps[17].m_pszText, "Loading Element Dialog Type 18...");
    EXPECT_EQ(kElementStartUpSteps[17].m_nPercent, 100);
}

TEST_F(ControllerTest, PagesMadeOnFirstNeedLoadInTheSameRefresh)
{
    // A page the view puts off until a box needs it is loaded with the
    // pages that were there from the start.
    CFakeControlSurface lateSurface;
    // A common page registered under the Tag kind is enough here, because its name edit tells
    // which box was loaded into it.
    CCommonPage late { lateSurface, m_context };
    std::vector<PageKind> prepared;
    m_view.m_fnPrepare = [&](PageKind page) {
        prepared.push_back(page);
        // The page is made during the first request, and just if that request is for the Tag page.
        // Select runs once, so the name found afterwards can come from no other refresh than the
        // one that asked for the page.
        if (page == PageKind::Tag && prepared.size() == 1) {
            late.Init();
            m_tool.SetPage(PageKind::Tag, &late);
        }
    };
    Select("footer");
    // The page of the tab shown: the Tag box's first tab.
    ASSERT_EQ(prepared, std::vector<PageKind> { PageKind::Tag });
    EXPECT_EQ(lateSurface.GetText(kCommonName), "footer");
    EXPECT_EQ(m_view.m_page, PageKind::Tag);
}

TEST_F(ControllerTest, APageMadeAfterTheLoadLoadsWhenATabShowsIt)
{
    Select("footer");
    // Made while idle: the Tag box shows the Tag page's tab, not the Logo's.
    CFakeControlSurface tagSurface;
    CCommonPage tag { tagSurface, m_context };
    tag.Init();
    m_tool.SetPage(PageKind::Tag, &tag);
    CFakeControlSurface logoSurface;
    CCommonPage logo { logoSurface, m_context };
    logo.Init();
    m_tool.SetPage(PageKind::Logo, &logo);
    // Both kinds are offered, but the footer has a tab for the Tag page alone. That page must pick
    // up the footer's name, while the Logo page's edit stays empty.
    m_tool.LoadMadePage(PageKind::Tag);
    m_tool.LoadMadePage(PageKind::Logo);
    EXPECT_EQ(tagSurface.GetText(kCommonName), "footer");
    EXPECT_EQ(logoSurface.GetText(kCommonName), "");
}

TEST_F(ControllerTest, StartsWithTheSpecialTabs)
{
    EXPECT_EQ(m_tool.GetTabs()[0].m_strCaption, "Special");
    EXPECT_EQ(m_tool.GetCurrentPageKind(), PageKind::Website);
}

// From the tab of one box to another box or scope.
struct CTabMove
{
    const char* m_pszName;
    const char* m_pszFrom;
    int m_nTab;
    const char* m_pszTo; // empty: All Layout
    int m_nExpected;
};

// A shared tab keeps its distance from the Common tab, so its index moves by the difference in
// special tabs. Border is tab 3 on a Tag with one special tab; on the Menu with two it is 3 - 1 +
// 2 = 4, and on a plain group with none it is 2. The news box's tab 1 is still a special one, so
// it leads to the Logo's first tab.
const CTabMove kTabMoves[] = {
    { "TagBorderToMenu", "footer", 3, "menu", 4 },
    { "TagBorderToGroup", "footer", 3, "plain", 2 },
    { "BoxContentsToLogo", "news", 1, "header", 0 },
    { "CommonToAllLayout", "footer", 1, "", 1 },
    { "MenuCustomToTag", "menu", 6, "footer", 5 },
};

class ControllerTabMove : public ControllerTest, public ::testing::WithParamInterface<CTabMove>
{
};

TEST_P(ControllerTabMove, KeepsTheTab)
{
    const CTabMove& move = GetParam();
    Select(move.m_pszFrom);
    m_tool.SelectTab(move.m_nTab);
    const std::string to = move.m_pszTo;
    const auto& items = m_tool.GetScopeItems();
    int item = kScopeAllLayout;
    // The search begins at the first box item, so the captions of the two scopes are not compared.
    // A name that matches no box leaves the item at All Layout, which is how the empty name gets
    // there.
    for (size_t i = kFirstBoxItem; i < items.size(); ++i) {
        if (items[i].m_strName == to) {
            item = int(i);
        }
    }
    m_tool.SelectScope(item);
    EXPECT_EQ(m_tool.GetTab(), move.m_nExpected);
    // The controller's own index and the one it gave the view must agree, or the tab strip would
    // mark another tab than the page shown.
    EXPECT_EQ(m_view.m_nTab, move.m_nExpected);
}

// Googletest makes these names part of the test names, so each must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ControllerTabMove, ::testing::ValuesIn(kTabMoves),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(ControllerTest, ScopeListHoldsTheScopesThenTheTree)
{
    Select("news");
    const auto& items = m_tool.GetScopeItems();
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0].m_strName, "Website and Page Properties");
    EXPECT_EQ(items[1].m_strName, "All Layout");
    EXPECT_EQ(items[2].m_strName, "sitemain");
    EXPECT_EQ(items[5].m_strName, "menu");
    EXPECT_EQ(items[5].m_nDepth, 2);
    // One flag for each level from the root down, true where the box on that level has a later
    // sibling. For "menu" these are sitemain with none, content with the footer after it, and menu
    // with news after it. The footer closes its level, so both its flags are false.
    EXPECT_EQ(items[5].m_vecLineFlags, (std::vector<bool> { false, true, true }));
    EXPECT_EQ(items[8].m_vecLineFlags, (std::vector<bool> { false, false }));
    EXPECT_EQ(m_tool.GetScopeIndex(), 6);
    EXPECT_EQ(m_owner.Get(), &Box("news"));
}

TEST_F(ControllerTest, BoxOutsideTheTreeSelectsTheSiteScope)
{
    CLayoutBox stranger;
    // The box is valid but belongs to no tree. The controller must not keep such a pointer, so it
    // ends with no box and the site scope.
    m_tool.SetCurrentBox(&stranger);
    EXPECT_EQ(m_tool.GetCurrentBox(), nullptr);
    EXPECT_EQ(m_tool.GetScopeIndex(), kScopeSite);
}

TEST_F(ControllerTest, NextElementWrapsToTheRootAndReturnsFromTheSiteScope)
{
    Select("plain");
    // "plain" is item 7 of 9, one before the last. The first step reaches the footer at item 8,
    // and the second wraps past the two scope items to the root at item 2.
    ASSERT_EQ(size_t(m_tool.GetScopeIndex()), m_tool.GetScopeItems().size() - 2);
    m_tool.NextElement();
    m_tool.NextElement();
    EXPECT_EQ(m_tool.GetScopeIndex(), kFirstBoxItem);
    EXPECT_EQ(m_tool.GetCurrentBox(), &Root());

    // The site scope has no current box, yet the controller remembers where it came from: the next
    // element is "menu" itself and not the box after it.
    Select("menu");
    m_tool.ShowSiteScope();
    EXPECT_EQ(m_tool.GetCurrentBox(), nullptr);
    EXPECT_EQ(m_view.m_vecCaptions[0], "Site");
    m_tool.NextElement();
    EXPECT_EQ(m_tool.GetCurrentBox(), &Box("menu"));
}

TEST_F(ControllerTest, ClicksPickTheBoxUnderThePoint)
{
    // The children fill 100 + 400 + 100 = 600 of the height, so raising the root to 700 leaves a
    // strip where a click meets the root alone. The preview is two pixels larger than the root
    // each way.
    Root().m_nHeight = 700;
    const RECT preview { 0, 0, 762, 702 };
    m_tool.ClickAt(100, 50, preview);
    EXPECT_EQ(m_tool.GetCurrentBox(), &Box("header"));
    // Beyond the preview's width + 40: ignored.
    m_tool.ClickAt(803, 50, preview);
    EXPECT_EQ(m_tool.GetCurrentBox(), &Box("header"));
    // Inside the root but below its children: the root.
    m_tool.ClickAt(100, 650, preview);
    EXPECT_EQ(m_tool.GetCurrentBox(), &Root());
    // Outside every box: the site scope.
    m_tool.ClickAt(780, 50, preview);
    EXPECT_EQ(m_tool.GetCurrentBox(), nullptr);
    EXPECT_EQ(m_tool.GetScopeIndex(), kScopeSite);
}

TEST_F(ControllerTest, KeysMoveTheCurrentBox)
{
    Select("header");
    EXPECT_TRUE(m_tool.HandleKey(LayoutKey::Tab, false, false));
    ASSERT_NE(m_tool.GetCurrentBox(), &Box("header"));
    // The scope list must follow the key: the item it marks holds the very box that became
    // current.
    EXPECT_EQ(m_tool.GetScopeItems()[size_t(m_tool.GetScopeIndex())].m_pBox, m_tool.GetCurrentBox());
    EXPECT_FALSE(m_tool.HandleKey(LayoutKey::Down, false, false));
    EXPECT_FALSE(m_tool.HandleKey(LayoutKey::Other, false, false));
}

TEST_F(ControllerTest, RenameReachesTheScopeItem)
{
    Select("header");
    m_surface.SetText(kCommonName, "top");
    // The commit stores the name in the box; the fixture's rename hook merely counts, so the test
    // calls RenameCurrent itself. The header is item 3, after two scopes and the root.
    m_common.OnCommit(kCommonName);
    m_tool.RenameCurrent();
    EXPECT_EQ(m_view.m_renamed, (std::pair<int, std::string> { 3, "top" }));
    EXPECT_EQ(m_tool.GetScopeItems()[3].m_strName, "top");
}

TEST_F(ControllerTest, PagePropertiesShowTheSecondSiteTab)
{
    Select("news");
    m_tool.ShowPageProperties();
    EXPECT_EQ(m_tool.GetScopeIndex(), kScopeSite);
    EXPECT_EQ(m_tool.GetCurrentPageKind(), PageKind::Page);
}

// The fill colour of every box the view draws, in drawing order.
class CFillCanvas : public ILayoutCanvas
{
public:
    void FillRect(const RECT&, COLORREF) override {}
    void DrawBox(const RECT&, COLORREF fill) override { m_fills.push_back(fill); }
    // A fixed six pixels a character and ten in height, so the layout does not depend on the fonts
    // of the machine.
    CTextSize MeasureText(LayoutFont, const std::string& text) override { return { int32_t(text.size()) * 6, 10 }; }
    void DrawText(LayoutFont, COLORREF, const std::string&, int32_t, int32_t, const RECT&) override {}

    std::vector<COLORREF> m_fills;
};

TEST_F(ControllerTest, ViewDrawsTheCurrentSubtreeSelected)
{
    Select("content");
    CFillCanvas canvas;
    CLayoutViewColours colours;
    m_tool.DrawPreview(canvas, RECT { 0, 0, 200, 300 }, CLayoutDrawStyle(), colours);
    // sitemain, header, content, menu, news, plain, footer.
    ASSERT_EQ(canvas.m_fills.size(), 7u);
    EXPECT_EQ(canvas.m_fills[0], colours.m_clrTop);
    EXPECT_EQ(canvas.m_fills[1], colours.m_clrElement);
    // A parent is drawn before its children, so the subtree of "content" is one unbroken run:
    // content, menu, news and plain at 2 to 5.
    for (size_t i = 2; i <= 5; ++i) {
        EXPECT_EQ(canvas.m_fills[i], colours.m_clrSelected) << i;
    }
    EXPECT_EQ(canvas.m_fills[6], colours.m_clrElement);
}

// A page of some kinds that counts its loads and its letting go of a box.
class CCountingPage : public CPropertyPage
{
public:
    CCountingPage(IControlSurface& surface, CPageContext& context, std::span<const int32_t> kinds)
        : CPropertyPage(surface, context, {})
    {
        ServeKinds(kinds);
    }

    int m_nLoads = 0;
    int m_nDetaches = 0;

protected:
    void AfterLoad() override { ++m_nLoads; }
    void AfterDetach() override { ++m_nDetaches; }
};

TEST_F(ControllerTest, ABoxChangeLoadsThePagesOfTheOldAndTheNewTabsOnly)
{
    // A std::span does not own its elements. Static arrays stay alive however long a page holds on
    // to the span it is given.
    static constexpr int32_t kTag[] = { 6 };
    static constexpr int32_t kLogo[] = { 1 };
    static constexpr int32_t kMenu[] = { 2 };
    CFakeControlSurface surface;
    CCountingPage tag { surface, m_context, kTag };
    CCountingPage logo { surface, m_context, kLogo };
    CCountingPage menu { surface, m_context, kMenu };
    m_tool.SetPage(PageKind::Tag, &tag);
    m_tool.SetPage(PageKind::Logo, &logo);
    m_tool.SetPage(PageKind::Menu, &menu);

    Select("footer");
    EXPECT_EQ(tag.m_nLoads, 1);
    EXPECT_EQ(tag.GetBox(), &Box("footer"));
    Select("header");
    // The Tag page lets go of its box; the Menu page is left alone.
    EXPECT_EQ(tag.m_nDetaches, 1);
    EXPECT_EQ(tag.GetBox(), nullptr);
    EXPECT_EQ(logo.m_nLoads, 1);
    EXPECT_EQ(menu.m_nLoads + menu.m_nDetaches, 0);
    Select("menu");
    EXPECT_EQ(logo.GetBox(), nullptr);
    EXPECT_EQ(menu.m_nLoads, 1);
    // Still the one load and one detach from before: a box change between two other kinds must not
    // touch the Tag page again.
    EXPECT_EQ(tag.m_nLoads + tag.m_nDetaches, 2);
    // The common pages follow every box.
    EXPECT_EQ(m_common.GetBox(), &Box("menu"));
}

// The rectangle a box is drawn in, in a view of 200 x 300 pixels.
RECT DrawnRect(CLayoutBox& root, const CLayoutBox& box)
{
    // The geometry is built anew from the tree as it is now, so a rectangle wanted from before an
    // edit has to be taken before that edit. A box that is not in the tree gives an empty
    // rectangle.
    std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, RECT { 0, 0, 200, 300 }, root);
    const CBoxGeometry* node = FindBoxGeometryOfBox(*tree, &box);
    return node ? GetBoxGeometryRect(*node) : RECT {};
}

RECT Union(const RECT& a, const RECT& b)
{
    // Plain minimum and maximum, with no special case for an empty rectangle: {0,0,0,0} joined
    // with {50,50,100,100} gives {0,0,100,100}. Both arguments must therefore be rectangles of
    // boxes that are drawn.
    return { std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
        std::max(a.bottom, b.bottom) };
}

TEST_F(ControllerTest, AnEditRedrawsOnlyTheBoxesItChanged)
{
    const RECT view { 0, 0, 200, 300 };
    CLayoutDrawStyle style;
    style.m_bShowSize = true;
    const CLayoutViewColours colours;
    // Each call compares the view with the state at the call before and makes the present state
    // the new base, so the expectations below depend on their order. The style is captured by
    // reference, which lets the later change of it count.
    const auto changed = [&] { return m_tool.TakeChangedPreviewArea(view, style, colours); };
    Select("news");
    // The first drawing is all of it; then nothing has changed.
    EXPECT_EQ(changed(), view);
    EXPECT_EQ(changed(), RECT {});

    // The edits go straight into the tree and nothing tells the controller, so it must find the
    // difference by itself.
    Box("footer").m_strName = "bottom";
    EXPECT_EQ(changed(), DrawnRect(Root(), Box("bottom")));
    Box("header").m_bLocked = true;
    EXPECT_EQ(changed(), DrawnRect(Root(), Box("header")));
    // Taken while the menu is still 400 high. The strip it gives up by shrinking has to be redrawn
    // too, so the old rectangle belongs in the area.
    const RECT menuTall = DrawnRect(Root(), Box("menu"));
    Box("menu").m_nHeight = 300;
    EXPECT_EQ(changed(), Union(menuTall, DrawnRect(Root(), Box("menu"))));

    // A wider menu pushes the news box aside; the header and footer stay.
    const RECT menuBefore = DrawnRect(Root(), Box("menu"));
    const RECT newsBefore = DrawnRect(Root(), Box("news"));
    // The two widths still add up to 760 (200 + 560 before, 300 + 460 now), so "plain" after them
    // keeps its place and stays out of the area.
    Box("menu").m_nWidth = 300;
    Box("news").m_nWidth = 460;
    EXPECT_EQ(changed(),
        Union(Union(menuBefore, newsBefore), Union(DrawnRect(Root(), Box("menu")), DrawnRect(Root(), Box("news")))));

    // Another box: the subtree selected before and the one selected now.
    Select("header");
    EXPECT_EQ(changed(), Union(DrawnRect(Root(), Box("news")), DrawnRect(Root(), Box("header"))));

    // Another shape of tree: all of it.
    {
        CCurrentBox::CChange change(&m_owner);
        Box("content").m_vecChildren.pop_back();
        Root().LinkParents(nullptr);
    }
    EXPECT_EQ(changed(), view);
    style.m_bShowDepth = !style.m_bShowDepth;
    EXPECT_EQ(changed(), view);
}

// --- Loads write nothing ---------------------------------------------------------

TEST_F(ControllerTest, LoadsOfRandomTreesWriteNothing)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        boxtest::CRandomTree random(seed);
        Root() = random.Make();
        Root().LinkParents(nullptr);
        // The root was replaced without a notice to the owner. This call makes the controller let
        // go of the old tree's boxes before anything below uses its scope list.
        m_tool.SetCurrentBox(nullptr);
        const std::string before = Snapshot(Root());
        ResetCounts();
        for (int pass = 0; pass < 2; ++pass) {
            // Item 0, the website and page scope, is left out. The second pass visits the boxes
            // again with pages that have already held each other box.
            for (size_t item = 1; item < m_tool.GetScopeItems().size(); ++item) {
                m_tool.SelectScope(int(item));
                for (int tab = 0; tab < int(m_tool.GetTabs().size()); ++tab) {
                    m_tool.SelectTab(tab);
                }
            }
        }
        EXPECT_EQ(Snapshot(Root()), before) << "seed " << seed;
        // Catches what the snapshot cannot: a page that reports an edit although it wrote the same
        // bytes back.
        EXPECT_EQ(m_nModified, 0) << "seed " << seed;
    }
}

// --- Tree changes ---------------------------------------------------------------

TEST_F(ControllerTest, PendingNameIsCommittedBeforeTheTreeChanges)
{
    Select("header");
    Type(m_surface, m_common, kCommonName, "banner");
    {
        // Opening the change commits the typed name, so it is in the tree before the first line of
        // the block edits that tree. The current box is then erased and no result is named, so the
        // tool and its page must both end without a box.
        CCurrentBox::CChange change(&m_owner);
        EXPECT_EQ(Root().m_vecChildren[0].m_strName, "banner");
        Root().m_vecChildren.erase(Root().m_vecChildren.begin());
        Root().LinkParents(nullptr);
    }
    EXPECT_EQ(m_tool.GetCurrentBox(), nullptr);
    EXPECT_EQ(m_common.GetBox(), nullptr);
}

// Every way the tool moves off a box stores the name typed there first, so
// the scope list filled next shows it.
TEST_F(ControllerTest, PendingNameIsCommittedBeforeEveryLoad)
{
    const std::pair<const char*, std::function<void(CElementToolController&)>> ways[] = {
        { "scope list", [](CElementToolController& tool) { tool.SelectScope(kScopeAllLayout); } },
        { "click", [](CElementToolController& tool) { tool.ClickAt(780, 50, RECT { 0, 0, 762, 602 }); } },
        { "key", [](CElementToolController& tool) { tool.HandleKey(LayoutKey::Tab, false, false); } },
        { "next", [](CElementToolController& tool) { tool.NextElement(); } },
        { "site and page", [](CElementToolController& tool) { tool.ShowSiteScope(); } },
        { "page properties", [](CElementToolController& tool) { tool.ShowPageProperties(); } },
        { "tab", [](CElementToolController& tool) { tool.SelectTab(1); } },
        { "another box given", [this](CElementToolController& tool) { tool.SetCurrentBox(&Box("footer")); } },
    };
    // As the tool's window wires it.
    m_context.m_fnRenameCurrent = [this] { m_tool.RenameCurrent(); };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // Reached by position, because the round before left the box named "banner" and Select
        // looks it up as "header".
        Root().m_vecChildren[0].m_strName = "header";
        Select("header");
        Type(m_surface, m_common, kCommonName, "banner");
        // Typing alone must store nothing, or the check after leaving would prove nothing about
        // the commit.
        ASSERT_EQ(Root().m_vecChildren[0].m_strName, "header");
        leave(m_tool);
        EXPECT_EQ(Root().m_vecChildren[0].m_strName, "banner");
        EXPECT_EQ(m_tool.GetScopeItems()[kFirstBoxItem + 1].m_strName, "banner");
    }
}

TEST_F(ControllerTest, SeededEditsDeletionsAndRootSwapsNeverReachAFreedBox)
{
    for (unsigned seed = 1; seed <= 8; ++seed) {
        boxtest::CRandomTree random(seed);
        {
            CCurrentBox::CChange change(&m_owner);
            Root() = random.Make();
            Root().LinkParents(nullptr);
        }
        for (int step = 0; step < 60; ++step) {
            switch (random.Number(0, 5)) {
            case 0: // pick a box in the tool
                m_tool.SetCurrentBox(random.Pick(Root(), true));
                break;
            case 1: // a scope switch
                m_tool.SelectScope(random.Number(0, int(m_tool.GetScopeItems().size())));
                break;
            case 2: { // delete a box's children
                // The change is opened before the box is picked, so a pending edit is committed
                // while the tree is still whole. The picked box survives, as its children alone
                // are cleared, and can be named as the result.
                CCurrentBox::CChange change(&m_owner);
                CLayoutBox* box = random.Pick(Root(), true);
                box->m_vecChildren.clear();
                Root().LinkParents(nullptr);
                change.SetResult(box);
                break;
            }
            case 3: { // the root swapped for a new tree
                CCurrentBox::CChange change(&m_owner);
                // Seed and step give each swap a tree of its own: seed 3 at step 7 uses 307, and
                // steps stay below 60, so two seeds cannot meet.
                Root() = boxtest::CRandomTree(seed * 100 + unsigned(step)).Make();
                Root().LinkParents(nullptr);
                break;
            }
            case 4: // a name typed and left pending
                // No commit follows, so whichever step comes next has to deal with the unsaved
                // name.
                m_surface.SetText(kCommonName, "n" + std::to_string(step));
                m_common.OnChange(kCommonName);
                break;
            default: // edits on every page
                // These edits reach the pages whether or not they are shown and whether or not
                // there is a box.
                Type(m_surface, m_common, kCommonSpaceLeft, std::to_string(step));
                Type(m_borderSurface, m_border, kBorderAllWidth, std::to_string(step % 7));
                Type(m_border2Surface, m_border2, kOuterWidthTop, "2");
                Type(m_customSurface, m_custom, kCustomCss, "x");
                Pick(m_backgroundSurface, m_background, kBackColor, { CColorChoice::State::Colour, RGB(1, 2, step) });
                m_background.ClickAt(40, random.Number(0, 450));
                Type(m_siteSurface, m_page, kPageTitle, "t" + std::to_string(step));
                break;
            }
            const CLayoutBox* current = m_tool.GetCurrentBox();
            // A box kept across a swap or deletion is not in the tree any more and fails here,
            // even if nothing has read through the pointer yet.
            ASSERT_TRUE(!current || m_owner.IsInCurrentTree(current)) << "seed " << seed << " step " << step;
        }
    }
}

} // namespace
} // namespace elementtest
