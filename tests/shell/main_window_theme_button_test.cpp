// The Theme button in the running program: the page as the user left it
// becomes the Theme window's "Current" design, so pressing the button (once
// or twice) keeps every edit, at a first start, after Open and after New,
// and the generated site holds the edits.
#include "generator/site_generator.h"
#include "model/formats/project_file.h"
#include "model/project/current_box.h"
#include "model/text/css_text.h"
#include "shell/main_window_ids.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "themes/dialog_global_color.h"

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
    PressPanelButton(main, EPanel::Color);
    auto* color = dynamic_cast<CDialogGlobalColor*>(main->GetColorWindow()->GetWindow());
    ASSERT_NE(color, nullptr);
    color->Edit(0)->SetValue("120");
    wxWindow* preview = color->FindWindow(CDialogGlobalColor::kIdPreview);
    wxCommandEvent click(wxEVT_BUTTON, CDialogGlobalColor::kIdPreview);
    click.SetEventObject(preview);
    preview->ProcessWindowEvent(click);
    FlushEvents();
    ASSERT_NE(page.m_root.FindByName("content")->m_background.m_clrColor, RGB(200, 30, 40));

    PressPanelButton(main, EPanel::Theme);
    ASSERT_TRUE(Has(main, "content"));
    EXPECT_EQ(page.m_root.FindByName("content")->m_background.m_clrColor, RGB(200, 30, 40));
    const std::string site = GenerateSite(main, "site");
    EXPECT_NE(site.find(FormatCssColor(RGB(200, 30, 40), false)), std::string::npos);
}

} // namespace
