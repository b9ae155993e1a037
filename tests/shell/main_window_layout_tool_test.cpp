// The main window opens the real Layout Tool: over the project, the options
// and the built-in templates, shown by the Layout button, and its "Resize"
// command brings up the Element panel.
#include "controls/hover_button.h"
#include "controls/tool_windows.h"
#include "layout_editor/core/layout_tool_ids.h"
#include "layout_editor/layout_tool_window.h"
#include "layout_editor/multi_layout_list.h"
#include "model/box/box_navigation.h"
#include "model/box/box_tree.h"
#include "model/formats/layout_file.h"
#include "model/options/global_option.h"
#include "model/project/current_box.h"
#include "shell/dialog_main.h"
#include "shell/page_view/dialog_page.h"
#include "shell/program_tool_windows.h"
#include "shell/project_commands.h"
#include "tests/model/box_test_trees.h"
#include "tests/model/memory_settings_store.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

// These tests run the main window over a scratch data folder with the program's own tool window
// factory. The base fixture writes two templates, opens the window on request and destroys it at
// the end. The derived fixture puts a known page into the project and sends panel buttons and keys
// as a user would. After such steps it checks that the main window, the Element panel and the
// Layout Tool point only into the current page's tree. Templates and settings must be in place
// before the window opens, as it reads the templates while opening.
class MainWindowLayoutTool : public testing::Test
{
protected:
    MainWindowLayoutTool()
    {
        const std::string layouts = m_scratch.Path("data/Layouts");
        std::filesystem::create_directories(layouts);
        CLayoutBox logo = boxtest::Leaf("logo", 300, 80);
        EXPECT_TRUE(WriteLayoutFile(layouts + "/0001Logo.ly3", &logo));
        CLayoutBox menu = boxtest::Leaf("menu", 300, 40, {}, 2);
        EXPECT_TRUE(WriteLayoutFile(layouts + "/0002Menu.ly3", &menu));
        m_pFactory = std::make_unique<CProgramToolWindowFactory>();
    }
    // The window is destroyed here, in the destructor's body, while the members it was given
    // pointers to still exist. A test that destroys its window itself must set m_pMain to null, or
    // it would be destroyed twice.
    ~MainWindowLayoutTool() override
    {
        if (m_pMain) {
            m_pMain->Close(true);
            m_pMain->Destroy();
            FlushEvents();
        }
    }

    CDialogMain* Open()
    {
        // The services carry plain pointers to the fixture's members, so the members have to
        // outlive the window.
        CMainWindowServices services;
        services.pSettings = &m_settings;
        services.pPrompter = &m_prompter;
        services.pToolWindows = m_pFactory.get();
        m_pMain = new CDialogMain(services, "");
        m_pMain->Move(60, 40);
        m_pMain->Show();
        FlushEvents();
        return m_pMain;
    }

    tessellon_test::CScratchFolder m_scratch;
    CMemorySettingsStore m_settings;
    CScriptedPrompter m_prompter;
    std::unique_ptr<CProgramToolWindowFactory> m_pFactory;
    CDialogMain* m_pMain = nullptr;
};

// The program opens its tool windows through this factory: beside the
// Layout Tool it opens the real Page View, not the stand-in.
TEST_F(MainWindowLayoutTool, TheProgramsFactoryOpensTheRealPageView)
{
    CDialogMain* main = Open();
    ASSERT_NE(main->GetPageView(), nullptr);
    auto* pageView = dynamic_cast<CDialogPage*>(main->GetPageView()->GetWindow());
    ASSERT_NE(pageView, nullptr) << "the placeholder stands in for the Page View";
    EXPECT_TRUE(pageView->IsShown());
    EXPECT_NE(pageView->GetWebView(), nullptr);
}

TEST_F(MainWindowLayoutTool, OpensTheRealLayoutToolWithTheTemplates)
{
    CDialogMain* main = Open();
    auto* tool = dynamic_cast<CDialogLayoutTool*>(main->GetLayoutTool());
    ASSERT_NE(tool, nullptr) << "the placeholder is gone";
    EXPECT_TRUE(tool->IsShown()) << "the Layout panel is the first one shown";
    // The text after << is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(m_prompter.Asked().empty()) << m_prompter.Asked().front().text;
    ASSERT_NE(tool->TemplateList(), nullptr);
    tool->TemplateList()->SetViewMode(kLayoutListNames);
    // Two names for the two files the constructor wrote, 0001Logo.ly3 and 0002Menu.ly3.
    EXPECT_EQ(tool->TemplateList()->NameList()->GetItemCount(), 2u);

    main->GetProject().m_pCurrentPage->m_root.LinkParents(nullptr);
    CLayoutBox* root = &main->GetProject().m_pCurrentPage->m_root;
    tool->SetSelectedBox(root);
    EXPECT_EQ(tool->GetSelectedBox(), root);
    tool->Raise();
    // The condition is never true, so the loop runs for the full 300 ms and the window can paint
    // before the screenshot.
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    SaveWindowScreenshot(tool, "layout_tool_in_main_window");

    // "Resize" shows the Element panel on the box's Common tab.
    tool->Core().ExecuteCommand(layout_tool_id::kResize);
    EXPECT_EQ(main->GetCurrentPanel(), EPanel::Element);
    EXPECT_FALSE(tool->IsShown());
}

// The main window and the Layout Tool share the current box through its
// owner: after a delete or an undo in the Layout Tool, no window hands a box
// of the old tree on (ASan reports the use of a freed box otherwise).
class MainWindowCurrentBox : public MainWindowLayoutTool
{
protected:
    void OpenWithPage()
    {
        m_pMain = Open();
        m_pTool = dynamic_cast<CDialogLayoutTool*>(m_pMain->GetLayoutTool());
        ASSERT_NE(m_pTool, nullptr);
        // Held to the end of the function, so the whole tree is replaced while the change is open.
        CCurrentBox::CChange change(&m_pMain->GetCurrentBox());
        Root() = MakePage();
    }

    static CLayoutBox MakePage()
    {
        using namespace boxtest;
        // The sizes fill the page exactly: heights 100 + 400 + 460 make 960, and in the middle row
        // widths 200 + 560 make 760.
        CLayoutBox root = Group("sitemain", true, 760, 960,
            { Leaf("header", 760, 100),
                Group("middle", false, 760, 400, { Leaf("left", 200, 400), Leaf("content", 560, 400) }),
                Leaf("footer", 760, 460) });
        root.LinkParents(nullptr);
        return root;
    }

    CLayoutBox& Root() { return m_pMain->GetProject().m_pCurrentPage->m_root; }
    // Looked up by name at each use, because a delete or an undo can free the box an earlier
    // pointer led to.
    CLayoutBox* Box(const std::string& name) { return Root().FindByName(name); }

    // A panel button pressed as the user presses it.
    void Press(EPanel panel)
    {
        CHoverButton* button = m_pMain->GetPanelButton(panel);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    // Goes straight to the tool's core, so the result does not depend on which window has the
    // keyboard focus.
    void Key(int key, bool ctrl = false) { m_pTool->Core().HandleKey(key, { ctrl, false, false }); }

    // Every box a window holds is a box of the current page (or none).
    void ExpectOnlyCurrentBoxes(const std::string& when)
    {
        // Null passes, as having no box is allowed. The tree searched is that of the page current
        // at the time of the call.
        auto inTree = [&](const CLayoutBox* box) { return !box || TreeContainsBox(Root(), box); };
        EXPECT_TRUE(inTree(m_pMain->GetCurrentBox().Get())) << when;
        EXPECT_TRUE(inTree(m_pMain->GetElementTool()->GetCurrentBox())) << when;
        EXPECT_TRUE(inTree(m_pTool->GetSelectedBox())) << when;
    }

    CDialogLayoutTool* m_pTool = nullptr;
};

TEST_F(MainWindowCurrentBox, NoWindowHandsOnABoxOfTheTreeBeforeADeleteOrAnUndo)
{
    // The first pass deletes "footer" and the second undoes an earlier delete of "header". Each
    // pass opens a window of its own.
    for (const bool undo : { false, true }) {
        OpenWithPage();
        if (undo) {
            // Something to undo.
            m_pTool->SetSelectedBox(Box("header"));
            Key(kKeyDelete);
        }
        m_pTool->SetSelectedBox(Box("left"));
        // Going to Element and back makes both panels hold "left" before the tree changes under
        // them.
        Press(EPanel::Element);
        EXPECT_EQ(m_pMain->GetElementTool()->GetCurrentBox(), Box("left"));
        Press(EPanel::Layout);
        EXPECT_EQ(m_pTool->GetSelectedBox(), Box("left"));
        if (undo) {
            Key('Z', true);
        } else {
            m_pTool->SetSelectedBox(Box("footer"));
            Key(kKeyDelete);
        }
        Press(EPanel::Layout);
        ExpectOnlyCurrentBoxes(undo ? "after the undo" : "after the delete");
        // Copying makes the tool read its selected box, so a stale pointer would be used here and
        // not just stored.
        Key('C', true);
        FlushEvents();
        SaveWindowScreenshot(m_pTool, undo ? "layout_tool_after_undo" : "layout_tool_after_delete");
        m_pMain->Close(true);
        m_pMain->Destroy();
        // Cleared so that the fixture's destructor leaves the destroyed window alone, also when
        // the loop ends.
        m_pMain = nullptr;
        FlushEvents();
    }
}

// Seeded random steps through the main window: selections, deletes, undos,
// copies, panel switches and page switches.
TEST_F(MainWindowCurrentBox, RandomStepsKeepEveryBoxInTheCurrentPage)
{
    OpenWithPage();
    // A second page from the start, so page switches have another tree to go to.
    m_pMain->GetCommands().AddPageByChoice(1);
    // The seed is fixed, so a failing step number comes up again on the next run.
    std::mt19937 random(35);
    // Gives 0 to n - 1; n must not be 0, as the remainder would be undefined.
    auto below = [&](size_t n) { return size_t(random() % n); };
    for (int step = 0; step < 250; ++step) {
        std::string what;
        // Of eight equal draws, two select, two switch panels, and one each deletes, undoes,
        // copies or pastes, and goes to the page branch.
        switch (below(8)) {
        case 0:
        case 1: {
            std::vector<CBoxOutlineEntry> outline;
            // Collected anew for each selection, since the steps before may have freed boxes
            // listed earlier.
            Root().CollectOutline(outline, 0);
            m_pTool->SetSelectedBox(outline[below(outline.size())].m_pBox);
            what = "select";
            break;
        }
        case 2:
            Key(kKeyDelete);
            what = "delete";
            break;
        case 3:
            Key('Z', true);
            what = "undo";
            break;
        case 4:
            Key(below(2) ? 'V' : 'C', true);
            what = "copy or paste the style";
            break;
        case 5:
        case 6: {
            // Layout stands twice, so half of the switches lead back to the tool that edits the
            // tree.
            const EPanel panels[] = { EPanel::Layout, EPanel::Element, EPanel::Layout, EPanel::Theme };
            Press(panels[below(4)]);
            what = "switch panels";
            break;
        }
        default: {
            CProjectCommands& commands = m_pMain->GetCommands();
            const int pages = m_pMain->GetProject().GetPageCount();
            // One draw in six adds a page until there are four; otherwise a page is selected. With
            // three pages the choice is 1 to 3, while the selected index is 0 to 2.
            if (below(6) == 0 && pages < 4)
                commands.AddPageByChoice(int(below(size_t(pages))) + 1);
            else
                commands.SelectPage(int(below(size_t(pages))));
            what = "switch pages";
            break;
        }
        }
        ExpectOnlyCurrentBoxes("step " + std::to_string(step) + ": " + what);
        // Stops at the first bad step, so the message names the step that broke the rule and not
        // its later effects.
        if (HasFailure())
            return;
    }
}

// The build's own data folder, as run.sh starts the program over it.
TEST_F(MainWindowLayoutTool, StartsOverTheShippedTemplatesWithoutAMessage)
{
    // Set before the window opens, in place of the scratch folder with its two templates.
    m_scratch.Env().Set("TESSELLON_DATA_DIR", TESSELLON_SHIPPED_DATA_DIR);
    CDialogMain* main = Open();
    auto* tool = dynamic_cast<CDialogLayoutTool*>(main->GetLayoutTool());
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(m_prompter.Asked().empty()) << m_prompter.Asked().front().text;
    ASSERT_NE(tool->TemplateList(), nullptr);
    tool->TemplateList()->SetViewMode(kLayoutListNames);
    // A lower bound, so adding a shipped template does not break the test.
    EXPECT_GT(tool->TemplateList()->NameList()->GetItemCount(), 10u);
    tool->TemplateList()->SetViewMode(kLayoutListPictures);
    tool->Raise();
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    SaveWindowScreenshot(tool, "layout_tool_shipped_templates");
}

TEST_F(MainWindowLayoutTool, AMissingTemplateFolderIsReported)
{
    // Takes away what the constructor wrote, before the window looks for it.
    std::filesystem::remove_all(m_scratch.Path("data/Layouts"));
    Open();
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Fail to load layout list. Please restart this program again.");
    // The real tool is still created after the message, only without its templates.
    EXPECT_NE(dynamic_cast<CDialogLayoutTool*>(m_pMain->GetLayoutTool()), nullptr);
}

} // namespace
