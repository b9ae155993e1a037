// The Theme button in the running program: the page as the user left it
// becomes the Theme window's "Current" design, so pressing the button (once
// or twice) keeps every edit, at a first start, after Open and after New,
// and the generated site holds the edits; another page shown under the
// window becomes "Current" in its turn.
#include "generator/site_generator.h"
#include "model/formats/project_file.h"
#include "model/project/current_box.h"
#include "model/text/css_text.h"
#include "shell/main_window_ids.h"
#include "shell/page_manager.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/shell/page_strip_clicks.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "themes/dialog_global_color.h"
#include "themes/dialog_theme.h"
#include "themes/theme_view.h"

#include <wx/textctrl.h>

namespace {

class MainWindowThemeButton : public CShellTest
{
protected:
    MainWindowThemeButton() { m_pToolWindows = &m_program; }

    // A page tree of three rows, as a user's edits would leave it.
    static void EditPage(CDialogMain* main, int32_t width)
    {
        using namespace boxtest;
        CLayoutBox root = Group("sitemain", true, width, 600,
            { Leaf("header", width, 100, {}, 0), Leaf("content", width, 400, {}, 0), Leaf("footer", width, 100, {}, 0) });
        root.LinkParents(nullptr);
        CCurrentBox::CChange change(&main->GetCurrentBox());
        main->GetProject().m_pCurrentPage->m_root = std::move(root);
        main->SetProjectModified();
    }

    static bool Has(CDialogMain* main, const char* name)
    {
        return main->GetProject().m_pCurrentPage->m_root.FindByName(name) != nullptr;
    }

    // The site generated from the project: its page and its style sheet.
    std::string GenerateSite(CDialogMain* main, const std::string& folder)
    {
        CProject& project = main->GetProject();
        project.m_strOutputFolder = m_scratch.Path(folder);
        CSiteGenerator generator(&project, GenerationSettingsFromOptions(&main->GetOptions()), nullptr);
        EXPECT_TRUE(generator.Generate(false));
        return tessellon_test::ReadFile(m_scratch.Path(folder + "/" + project.m_pCurrentPage->m_strFileName))
            + tessellon_test::ReadFile(m_scratch.Path(folder + "/" + project.m_strCssFile));
    }

    CProgramToolWindowFactory m_program;
};

// The fault: at a first start the button put an unnamed 0 x 0 root in
// place of the user's boxes.
TEST_F(MainWindowThemeButton, Regression_AtAFirstStartTheEditsStay)
{
    CDialogMain* main = OpenMainWindow();
    EditPage(main, 760);
    for (int press = 0; press < 2; ++press) {
        PressPanelButton(main, EPanel::Theme);
        ASSERT_EQ(main->GetCurrentPanel(), EPanel::Theme);
        const CLayoutBox& root = main->GetProject().m_pCurrentPage->m_root;
        EXPECT_EQ(root.m_strName, "sitemain");
        EXPECT_EQ(root.m_nWidth, 760);
        EXPECT_EQ(root.m_vecChildren.size(), 3u);
    }
    EXPECT_TRUE(main->GetThemeWindow()->GetWindow()->IsShown());
    SaveWindowScreenshot(main->GetThemeWindow()->GetWindow(), "theme_window_from_main_window");
    const std::string site = GenerateSite(main, "site");
    EXPECT_NE(site.find("#content"), std::string::npos);
    EXPECT_NE(site.find("760px"), std::string::npos);
}

// The fault: after an open the button undid every edit made since, and
// a deleted box came back.
TEST_F(MainWindowThemeButton, Regression_AfterOpenADeletedBoxStaysDeleted)
{
    const std::string path = m_scratch.Path("shop.kvp");
    {
        CDialogMain* main = OpenMainWindow();
        EditPage(main, 760);
        ASSERT_TRUE(WriteProjectFile(main->GetProject(), path));
        CloseMainWindow();
    }
    CDialogMain* main = OpenMainWindow();
    ASSERT_TRUE(main->OpenProjectFile(path));
    ASSERT_TRUE(Has(main, "footer"));
    {
        CCurrentBox::CChange change(&main->GetCurrentBox());
        CLayoutBox& root = main->GetProject().m_pCurrentPage->m_root;
        root.m_vecChildren.pop_back();
        root.LinkParents(nullptr);
    }
    main->SetProjectModified();
    PressPanelButton(main, EPanel::Theme);
    PressPanelButton(main, EPanel::Theme);
    EXPECT_FALSE(Has(main, "footer"));
    EXPECT_TRUE(Has(main, "content"));
    EXPECT_TRUE(main->IsProjectModified());
    const std::string site = GenerateSite(main, "site");
    EXPECT_EQ(site.find("#footer"), std::string::npos);
    EXPECT_NE(site.find("#content"), std::string::npos);
}

// The fault: File > New showed the design of the project opened before,
// then emptied it at that design's size (0 x 0 at a first start).
TEST_F(MainWindowThemeButton, Regression_NewGivesARootOfTheNewPagesSize)
{
    CDialogMain* main = OpenMainWindow();
    EditPage(main, 760);
    m_prompter.Push(PromptAnswer::No); // "Save active project?"
    m_dialogs.m_newProjects.push_back(SNewProjectValues { "Fresh", m_scratch.Path("fresh"), "utf-8", 900, 1200 });
    ASSERT_TRUE(main->RunCommand(kCmdNew));
    FlushEvents();
    ASSERT_EQ(main->GetCurrentPanel(), EPanel::Theme);
    const CLayoutBox& root = main->GetProject().m_pCurrentPage->m_root;
    EXPECT_EQ(root.m_strName, "sitemain");
    EXPECT_EQ(root.m_nWidth, 900);
    EXPECT_EQ(root.m_nHeight, 1200);
    EXPECT_TRUE(root.m_vecChildren.empty());

    // Edits on the new page survive the button too.
    EditPage(main, 900);
    PressPanelButton(main, EPanel::Theme);
    EXPECT_TRUE(Has(main, "content"));
    EXPECT_EQ(main->GetProject().m_pCurrentPage->m_root.m_nWidth, 900);
    const std::string site = GenerateSite(main, "fresh site");
    EXPECT_NE(site.find("#content"), std::string::npos);
    EXPECT_NE(site.find("900px"), std::string::npos);
}

// A preview the Color window did not apply goes back before the Theme
// button takes the page as "Current", so the button does not keep it.
TEST_F(MainWindowThemeButton, AColourPreviewIsNotKeptByTheThemeButton)
{
    CDialogMain* main = OpenMainWindow();
    EditPage(main, 760);
    CProjectPage& page = *main->GetProject().m_pCurrentPage;
    {
        CCurrentBox::CChange change(&main->GetCurrentBox());
        CBackgroundStyle& background = page.m_root.FindByName("content")->m_background;
        background.m_nKind = 1;
        background.m_clrColor = RGB(200, 30, 40);
    }
    ASSERT_NE(PreviewHue(main, "120"), nullptr);
    ASSERT_NE(page.m_root.FindByName("content")->m_background.m_clrColor, RGB(200, 30, 40));

    PressPanelButton(main, EPanel::Theme);
    ASSERT_TRUE(Has(main, "content"));
    EXPECT_EQ(page.m_root.FindByName("content")->m_background.m_clrColor, RGB(200, 30, 40));
    const std::string site = GenerateSite(main, "site");
    EXPECT_NE(site.find(FormatCssColor(RGB(200, 30, 40), false)), std::string::npos);
}

// How the page the Theme panel was opened on is left for the second page.
struct SPageLeftCase
{
    const char* name;
    void (*leave)(CPageManager* strip, CScriptedPrompter& prompter);
};

class MainWindowThemeCurrent : public MainWindowThemeButton, public testing::WithParamInterface<SPageLeftCase>
{
protected:
    // Clicks an entry of the Theme window's list: 0 is Current, 1 Empty.
    static void ClickTheme(CDialogMain* main, int entry)
    {
        auto* theme = dynamic_cast<CDialogTheme*>(main->GetThemeWindow()->GetWindow());
        ASSERT_NE(theme, nullptr);
        const CThemeEntry& cell = theme->Controller().Browser().GetList(kThemeAll).at(size_t(entry));
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(wxPoint(cell.m_nX + 40, cell.m_nY + 50));
        click.SetEventObject(&theme->View());
        theme->View().ProcessWindowEvent(click);
        FlushEvents();
    }
};

// The fault: "Current" kept the page the Theme panel was opened on, and
// clicked on another page it wrote the first page's boxes into it.
TEST_P(MainWindowThemeCurrent, Regression_CurrentIsThePageShownNotTheOneBefore)
{
    const std::string path = m_scratch.Path("two pages.kvp");
    {
        using namespace boxtest;
        CProject project(CProject::WorkFolder::kNone);
        project.AddPage();
        CLayoutBox first = Group("sitemain", true, 760, 600, { Leaf("content", 760, 600, {}, 0) });
        CLayoutBox second = Group(
            "sitemain", false, 900, 400, { Leaf("left", 300, 400, {}, 0), Leaf("right", 600, 400, {}, 0) });
        first.LinkParents(nullptr);
        second.LinkParents(nullptr);
        project.GetPage(0)->m_root = std::move(first);
        project.GetPage(1)->m_root = std::move(second);
        ASSERT_TRUE(WriteProjectFile(project, path));
    }
    CDialogMain* main = OpenMainWindow();
    ASSERT_TRUE(main->OpenProjectFile(path));
    PressPanelButton(main, EPanel::Theme);
    auto* strip = dynamic_cast<CPageManager*>(main->FindWindow(kIdPageStrip));
    ASSERT_NE(strip, nullptr);
    GetParam().leave(strip, m_prompter);
    CProject& project = main->GetProject();
    ASSERT_EQ(project.m_pCurrentPage->m_root.m_nWidth, 900);

    ClickTheme(main, 1); // Empty
    EXPECT_TRUE(project.m_pCurrentPage->m_root.m_vecChildren.empty());
    ClickTheme(main, 0); // Current
    SaveWindowScreenshot(main->GetThemeWindow()->GetWindow(), "theme_window_current_of_second_page");
    EXPECT_TRUE(Has(main, "left"));
    EXPECT_TRUE(Has(main, "right"));
    EXPECT_FALSE(Has(main, "content"));
    EXPECT_EQ(project.m_pCurrentPage->m_root.m_nWidth, 900);

    wxCommandEvent save(wxEVT_BUTTON, kIdSaveButton);
    main->ProcessWindowEvent(save);
    CProject saved(CProject::WorkFolder::kNone);
    ASSERT_TRUE(ReadProjectFile(saved, path));
    const CProjectPage& second = *saved.GetPage(saved.GetPageCount() - 1);
    EXPECT_EQ(second.m_root.m_vecChildren.size(), 2u);
    EXPECT_EQ(second.m_root.m_nWidth, 900);
    if (saved.GetPageCount() == 2) {
        EXPECT_EQ(saved.GetPage(0)->m_root.m_vecChildren.at(0).m_strName, "content");
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, MainWindowThemeCurrent,
    testing::Values(SPageLeftCase { "TabClicked",
                        [](CPageManager* strip, CScriptedPrompter&) {
                            page_strip::Click(strip, page_strip::TabCentre(strip, 1));
                        } },
        SPageLeftCase { "PageDeleted",
            [](CPageManager* strip, CScriptedPrompter& prompter) {
                prompter.Push(PromptAnswer::Yes);
                page_strip::Paint(strip);
                page_strip::Click(strip, page_strip::Centre(strip->GetModel().GetDeleteButton()));
            } }),
    [](const testing::TestParamInfo<SPageLeftCase>& info) { return std::string(info.param.name); });

} // namespace
