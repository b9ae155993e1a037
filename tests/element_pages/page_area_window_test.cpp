// The Element Tool's page area under a real display: the tool at its
// starting size shows every page of every kind, of the site scope and of
// All Layout with each control inside the page area, and its size does not
// depend on which pages were shown before.
#include "controls/tab_strip.h"
#include "element_pages/element_pages.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>

#include <algorithm>
#include <random>

namespace {

// "sitemain" over a row per element kind, each box named after
// its kind, and a group.
CLayoutBox EveryKindTree()
{
    using boxtest::Group;
    using boxtest::Leaf;
    CLayoutBox root = Group("sitemain", true, 760, 600,
        { Group("group", false, 760, 20, { Leaf("left", 380, 20, {}, 0), Leaf("right", 380, 20, {}, 0) }) });
    for (int32_t kind = 1; kind < kElementTypeCount; ++kind) {
        root.m_vecChildren.push_back(Leaf("kind" + std::to_string(kind), 760, 20, {}, kind));
    }
    root.LinkParents(nullptr);
    return root;
}

class PageAreaWindow : public CElementToolWindowFixture
{
protected:
    PageAreaWindow()
        : CElementToolWindowFixture(AddElementPages)
    {
        {
            CCurrentBox::CChange change(&m_owner);
            m_project.m_pCurrentPage->m_root = EveryKindTree();
        }
        m_window->SetCurrentBox(nullptr);
        // The pages come while the program is idle.
        EXPECT_TRUE(RunEventLoopUntil([this] { return m_window->IsPageAreaFitted(); }, std::chrono::seconds(60)));
        FlushEvents();
    }

    // A scope item: a box (by name), the site scope ("") or All Layout ("*").
    // A second tool over the fixture's project, not shown, with the named
    // box current.
    CDialogElementTool* MakeSecondTool(const std::string& box)
    {
        CElementToolServices services;
        services.m_pProject = &m_project;
        services.m_pDrawStyle = &m_style;
        services.m_pPrompter = &m_prompter;
        services.m_fnAddPages = AddElementPages;
        auto* second = new CDialogElementTool(nullptr, std::move(services));
        second->SetCurrentBox(&Box(box));
        return second;
    }

    void ShowScope(const std::string& name)
    {
        if (name.empty()) {
            m_window->Core().SelectScope(kScopeSite);
        } else if (name == "*") {
            m_window->Core().SelectScope(kScopeAllLayout);
        } else {
            m_window->SetCurrentBox(&Box(name));
        }
    }

    void ShowTab(size_t tab)
    {
        m_window->Tabs()->SetSelection(int(tab), true);
        FlushEvents();
    }

    // Every shown control of the shown page lies inside the book.
    void ExpectInsideThePageArea(const std::string& where)
    {
        wxBookCtrlBase* book = m_window->Tabs()->Book();
        const wxRect area(book->ClientToScreen(wxPoint(0, 0)), book->GetClientSize());
        wxWindow* page = book->GetCurrentPage();
        ASSERT_NE(page, nullptr) << where;
        const wxRect pageRect = page->GetRect();
        EXPECT_TRUE(wxRect(book->GetClientSize()).Contains(pageRect))
            << where << ": the page at " << pageRect.x << "," << pageRect.y << " " << pageRect.width << "x"
            << pageRect.height << " outside the book's " << area.width << "x" << area.height;
        std::vector<wxWindow*> pending(page->GetChildren().begin(), page->GetChildren().end());
        while (!pending.empty()) {
            wxWindow* control = pending.back();
            pending.pop_back();
            if (!control->IsShown()) {
                continue;
            }
            const wxRect rect = control->GetScreenRect();
            EXPECT_TRUE(area.Contains(rect))
                << where << ": control " << control->GetId() << " \"" << control->GetLabel().utf8_string()
                << "\" at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height
                << " outside the page area " << area.x << "," << area.y << " " << area.width << "x"
                << area.height;
            pending.insert(pending.end(), control->GetChildren().begin(), control->GetChildren().end());
        }
    }

    // The scope items the test walks: every box kind, the site scope and
    // All Layout.
    static std::vector<std::string> Scopes()
    {
        std::vector<std::string> scopes { "", "*", "group" };
        for (int kind = 1; kind < kElementTypeCount; ++kind) {
            scopes.push_back("kind" + std::to_string(kind));
        }
        return scopes;
    }
};

TEST_F(PageAreaWindow, EveryControlOfEveryPageLiesInsideThePageArea)
{
    ASSERT_TRUE(m_window->IsPageAreaFitted());
    for (const std::string& scope : Scopes()) {
        ShowScope(scope);
        const size_t tabs = m_window->Tabs()->GetPageCount();
        ASSERT_GT(tabs, 0u) << scope;
        for (size_t tab = 0; tab < tabs; ++tab) {
            ShowTab(tab);
            ExpectInsideThePageArea(
                (scope.empty() ? "site" : scope == "*" ? "All Layout" : scope) + " tab " + m_window->Tabs()->GetPageText(tab));
        }
    }
    // The widest and the tallest pages, as a person sees them.
    for (const auto& [scope, name] : { std::pair { "kind21", "big_two_panel" }, { "kind26", "colorful_text" },
             { "kind2", "menu" }, { "*", "all_layout_common" } }) {
        ShowScope(scope);
        ShowTab(0);
        m_window->Refresh();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        SaveWindowScreenshot(m_window, "element_tool_area_" + std::string(name));
    }
}

// The page area a tool takes before it is first placed or shown, with only
// the pages that need the most room made, holds every page of every kind,
// and the tool keeps that size while it makes the others.
TEST_F(PageAreaWindow, ThePageAreaTakenBeforeShowingHoldsEveryPage)
{
    // Made hidden, as at start-up, and sized as before its first placing.
    CDialogElementTool* second = MakeSecondTool("kind1");
    second->TakeFullSize();
    EXPECT_FALSE(second->IsPageAreaFitted());
    const wxSize area = second->Tabs()->Book()->GetClientSize();
    const wxSize size = second->GetSize();
    // Each page as the first tool made it.
    for (size_t kind = 0; kind < size_t(PageKind::Count); ++kind) {
        wxWindow* page = m_window->Panel(PageKind(kind));
        ASSERT_NE(page, nullptr) << "page " << kind;
        const wxSize needed = page->GetBestSize();
        EXPECT_TRUE(needed.x <= area.x && needed.y <= area.y)
            << "page " << kind << " needs " << needed.x << "x" << needed.y << ", the area is " << area.x << "x"
            << area.y;
    }
    second->Move(20, 20);
    second->Show();
    EXPECT_TRUE(RunEventLoopUntil([second] { return second->IsPageAreaFitted(); }, std::chrono::seconds(60)));
    FlushEvents();
    EXPECT_EQ(second->GetSize(), size);
    EXPECT_EQ(second->Tabs()->Book()->GetClientSize(), area);
    second->Destroy();
    FlushEvents();
}

TEST_F(PageAreaWindow, TheToolKeepsItsSizeWhateverOrderPagesAreShownIn)
{
    const wxSize fitted = m_window->GetSize();
    std::vector<std::pair<std::string, size_t>> pages;
    for (const std::string& scope : Scopes()) {
        ShowScope(scope);
        for (size_t tab = 0; tab < m_window->Tabs()->GetPageCount(); ++tab) {
            pages.emplace_back(scope, tab);
        }
    }
    std::vector<std::vector<std::pair<std::string, size_t>>> orders { pages };
    orders.emplace_back(pages.rbegin(), pages.rend());
    std::mt19937 random(5);
    orders.push_back(pages);
    std::shuffle(orders.back().begin(), orders.back().end(), random);
    for (const auto& order : orders) {
        for (const auto& [scope, tab] : order) {
            ShowScope(scope);
            ShowTab(std::min(tab, m_window->Tabs()->GetPageCount() - 1));
            ASSERT_EQ(m_window->GetSize(), fitted) << scope << " tab " << tab;
        }
    }

    // A second tool that shows the widest page before it is first shown
    // comes out the same size.
    CDialogElementTool* second = MakeSecondTool("kind21");
    second->Show();
    EXPECT_TRUE(RunEventLoopUntil([second] { return second->IsPageAreaFitted(); }, std::chrono::seconds(60)));
    FlushEvents();
    EXPECT_EQ(second->GetSize(), fitted);
    second->Destroy();
    FlushEvents();
}

} // namespace
