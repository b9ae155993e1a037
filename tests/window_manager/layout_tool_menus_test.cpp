// The Layout Tool under a window manager. Its pop-up menus: their
// commands' numbers lie above what a wx menu item takes, yet each menu is
// built without a wx assertion (which fails the test) and the item chosen
// runs its command; right clicks come from the system's input simulation.
// Its smallest size: every control shows, none on another.
#include "controls/hover_button.h"
#include "layout_editor/layout_tool_window.h"
#include "layout_editor/multi_layout_list.h"
#include "model/box/element_type.h"
#include "model/options/global_option.h"
#include "tests/layout_editor/core/layout_tool_fixture.h"
#include "tests/model/option_test_support.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

using namespace layouttest;

namespace {

class LayoutToolMenus : public testing::Test
{
protected:
    LayoutToolMenus()
        : m_project(CProject::WorkFolder::kNone)
        , m_options(m_harness.Make())
    {
        m_project.m_pCurrentPage->m_nWidth = 760;
        m_project.m_pCurrentPage->m_nHeight = 600;
        m_project.m_pCurrentPage->m_root = MakeStandardPage();
        m_options->m_nLayoutListMode = kLayoutListNames;
        m_options->m_nLayoutListRightX = 300;

        auto templates = std::make_unique<CLayoutTemplateLibrary>(nullptr,
            CLayoutTemplateFolders {
                m_scratch.Path("data/Layouts"), m_scratch.Path("home/user"), m_scratch.Path("data") });
        for (const char* title : { "Logo", "Menu", "Quick links", "Search bar" }) {
            CLayoutBox box = boxtest::Leaf(title, 300, 80, {}, int(ElementType::Logo));
            box.m_strTitle = title;
            templates->m_vecTemplates.push_back(box);
        }
        templates->m_nBuiltInCount = 1;
        m_pTemplates = templates.get();

        CLayoutToolWindowServices services;
        services.m_pProject = &m_project;
        services.m_pOptions = m_options.get();
        services.m_pOwnTemplates = std::move(templates);
        services.m_pDrawStyle = &m_harness.m_style;
        services.m_pQuestions = &m_questions;
        services.m_pClock = &m_clock;
        m_window = new CDialogLayoutTool(
            nullptr, std::move(services), CLayoutToolSettings::FromOptions(*m_options));
        m_window->SetClientSize(900, 640);
        m_window->Show();
        m_window->Raise();
        m_window->SetMenuRunner([this](wxWindow*, wxMenu& menu, const wxPoint&) {
            std::vector<wxString> labels;
            for (const wxMenuItem* item : menu.GetMenuItems()) {
                labels.push_back(item->GetItemLabelText());
            }
            m_menus.push_back(labels);
            return m_choice.empty() ? wxID_NONE : menu.FindItem(m_choice);
        });
        RunEventLoopUntil([this] { return m_window->IsShownOnScreen() && m_window->IsActive(); });
        m_window->ArrangeControls();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    ~LayoutToolMenus() override
    {
        m_window->Destroy();
        FlushEvents();
    }

    CLayoutBox& Root() { return m_project.m_pCurrentPage->m_root; }
    CLayoutBox* Box(const std::string& name) { return Root().FindByName(name); }

    void RightClick(wxPoint screen)
    {
        m_input.MouseMove(screen);
        FlushEvents();
        m_input.MouseClick(wxMOUSE_BTN_RIGHT);
    }

    wxPoint BoxCentre(const std::string& name)
    {
        CBoxGeometry* tree = m_window->Core().GetGeometry();
        if (!tree) {
            m_window->Client()->Update();
            tree = m_window->Core().GetGeometry();
        }
        CBoxGeometry* node = tree ? FindBoxGeometryOfBox(*tree, Box(name)) : nullptr;
        EXPECT_NE(node, nullptr) << name;
        if (!node) {
            return wxPoint();
        }
        return m_window->Client()->ClientToScreen(
            wxPoint(int(node->m_fX + node->m_fWidth / 2), int(node->m_fY + node->m_fHeight / 2)));
    }

    std::vector<std::string> TemplateTitles() const
    {
        std::vector<std::string> titles;
        for (const CLayoutBox& box : m_pTemplates->m_vecTemplates) {
            titles.push_back(box.m_strTitle);
        }
        return titles;
    }

    tessellon_test::CScratchFolder m_scratch;
    COptionHarness m_harness;
    CProject m_project;
    std::unique_ptr<CGlobalOption> m_options;
    CScriptedPrompter m_questions;
    CFakeClock m_clock;
    CLayoutTemplateLibrary* m_pTemplates = nullptr;
    CDialogLayoutTool* m_window = nullptr;
    wxUIActionSimulator m_input;
    std::vector<std::vector<wxString>> m_menus;
    wxString m_choice;
};

TEST_F(LayoutToolMenus, TheBoxMenuAndTheRestoreMenuRunTheChosenCommands)
{
    const size_t before = Box("middle")->m_vecChildren.size();
    m_choice = "To right or under";
    RightClick(BoxCentre("left"));
    ASSERT_TRUE(RunEventLoopUntil([&] { return !m_menus.empty(); }));
    EXPECT_EQ(m_menus[0].at(0), "Name: left") << "the box's name heads its menu";
    EXPECT_EQ(Box("middle")->m_vecChildren.size(), before + 1) << boxtest::Describe(Root());
    ASSERT_TRUE(m_window->Core().History().Restore()[0].m_bUsed);

    m_choice = "Clear All Restore";
    m_questions.Push(PromptAnswer::Yes);
    wxWindow* restoreMenu = m_window->FindWindow(lid::kRestoreMenu);
    ASSERT_NE(restoreMenu, nullptr);
    wxCommandEvent press(wxEVT_BUTTON, lid::kRestoreMenu);
    press.SetEventObject(restoreMenu);
    restoreMenu->ProcessWindowEvent(press);
    ASSERT_EQ(m_menus.size(), 2u);
    EXPECT_EQ(m_menus[1].back(), "Clear All Restore");
    EXPECT_FALSE(m_window->Core().History().Restore()[0].m_bUsed);
}

TEST_F(LayoutToolMenus, ARightClickOnATemplateNameSelectsItForItsMenu)
{
    CTemplateNameList* names = m_window->TemplateList()->NameList();
    ASSERT_TRUE(names->IsShownOnScreen());
    names->SetSelection(1);
    m_choice = "Delete";
    m_questions.Push(PromptAnswer::Ok);
    const wxRect quickLinks = names->GetItemRect(2);
    RightClick(names->ClientToScreen(quickLinks.GetPosition() + wxPoint(10, quickLinks.height / 2)));
    ASSERT_TRUE(RunEventLoopUntil([&] { return !m_menus.empty(); }));
    EXPECT_EQ(m_menus[0], (std::vector<wxString> { "Rename", "Delete", "", "Export" }));
    EXPECT_EQ(TemplateTitles(), (std::vector<std::string> { "Logo", "Menu", "Search bar" }));
}

TEST_F(LayoutToolMenus, KeepsTheSizeAtWhichEveryControlShows)
{
    m_window->SetClientSize(300, 200);
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(500));
    const wxSize client = m_window->Client()->GetClientSize();
    const CClientSize least = LeastLayoutToolClientSize(300, 600);
    EXPECT_GE(client.x, least.m_nWidth);
    EXPECT_GE(client.y, least.m_nHeight);

    std::vector<wxWindow*> buttons;
    for (wxWindow* child : m_window->Client()->GetChildren()) {
        if (dynamic_cast<CHoverButton*>(child)) {
            buttons.push_back(child);
        }
    }
    ASSERT_GE(buttons.size(), 20u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(buttons[i]->IsShown()) << buttons[i]->GetLabel();
        EXPECT_TRUE(wxRect(client).Contains(buttons[i]->GetRect())) << buttons[i]->GetLabel();
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(buttons[i]->GetRect().Intersects(buttons[j]->GetRect()))
                << buttons[i]->GetLabel() << " and " << buttons[j]->GetLabel();
        }
    }
    SaveWindowScreenshot(m_window, "layout_tool_smallest");
}

} // namespace
