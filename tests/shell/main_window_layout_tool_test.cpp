// The main window opens the real Layout Tool: over the project, the options
// and the built-in templates, shown by the Layout button, and its "Resize"
// command brings up the Element panel.
#include "layout_editor/core/layout_tool_ids.h"
#include "layout_editor/layout_tool_window.h"
#include "layout_editor/multi_layout_list.h"
#include "model/formats/layout_file.h"
#include "model/options/global_option.h"
#include "shell/dialog_main.h"
#include "shell/page_view/dialog_page.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/model/memory_settings_store.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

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
    EXPECT_TRUE(m_prompter.Asked().empty()) << m_prompter.Asked().front().text;
    ASSERT_NE(tool->TemplateList(), nullptr);
    tool->TemplateList()->SetViewMode(kLayoutListNames);
    EXPECT_EQ(tool->TemplateList()->NameList()->GetItemCount(), 2u);

    main->GetProject().m_pCurrentPage->m_root.LinkParents(nullptr);
    CLayoutBox* root = &main->GetProject().m_pCurrentPage->m_root;
    tool->SetSelectedBox(root);
    EXPECT_EQ(tool->GetSelectedBox(), root);
    tool->Raise();
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    SaveWindowScreenshot(tool, "layout_tool_in_main_window");

    // "Resize" shows the Element panel on the box's Common tab.
    tool->Core().ExecuteCommand(layout_tool_id::kResize);
    EXPECT_EQ(main->GetCurrentPanel(), EPanel::Element);
    EXPECT_FALSE(tool->IsShown());
}

// The build's own data folder, as run.sh starts the program over it.
TEST_F(MainWindowLayoutTool, StartsOverTheShippedTemplatesWithoutAMessage)
{
    m_scratch.Env().Set("TESSELLON_DATA_DIR", TESSELLON_SHIPPED_DATA_DIR);
    CDialogMain* main = Open();
    auto* tool = dynamic_cast<CDialogLayoutTool*>(main->GetLayoutTool());
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(m_prompter.Asked().empty()) << m_prompter.Asked().front().text;
    ASSERT_NE(tool->TemplateList(), nullptr);
    tool->TemplateList()->SetViewMode(kLayoutListNames);
    EXPECT_GT(tool->TemplateList()->NameList()->GetItemCount(), 10u);
    tool->TemplateList()->SetViewMode(kLayoutListPictures);
    tool->Raise();
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
    SaveWindowScreenshot(tool, "layout_tool_shipped_templates");
}

TEST_F(MainWindowLayoutTool, AMissingTemplateFolderIsReported)
{
    std::filesystem::remove_all(m_scratch.Path("data/Layouts"));
    Open();
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Fail to load layout list. Please restart this program again.");
    EXPECT_NE(dynamic_cast<CDialogLayoutTool*>(m_pMain->GetLayoutTool()), nullptr);
}

} // namespace
