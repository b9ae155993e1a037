// A new user's first edit in the running program: a box picked in the
// Layout Tool, the Element button, the box's width on the Common page, its
// border on the Border page and its background on the Background page,
// then Refresh. The preview and a generated site show the changes, and the
// project is marked modified.
#include "controls/combo_color_picker.h"
#include "controls/hover_button.h"
#include "controls/tab_strip.h"
#include "element_tool/core/background_page.h"
#include "element_tool/core/border_page.h"
#include "element_tool/core/common_page.h"
#include "element_tool/element_tool_window.h"
#include "generator/preview_page_writer.h"
#include "generator/site_generator.h"
#include "model/project/current_box.h"
#include "shell/dialog_main.h"
#include "shell/page_view/dialog_page.h"
#include "shell/program_tool_windows.h"
#include "tests/model/box_test_trees.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <wx/image.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadLowerCase(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    std::transform(content.begin(), content.end(), content.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return content;
}

// Whether a GIF picture in the folder (or below it) holds the colour.
bool FolderHasPictureOfColour(const std::string& folder, unsigned char red, unsigned char green, unsigned char blue)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".gif") {
            continue;
        }
        wxImage image;
        if (!image.LoadFile(wxString::FromUTF8(entry.path().string()), wxBITMAP_TYPE_GIF)) {
            continue;
        }
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                if (image.GetRed(x, y) == red && image.GetGreen(x, y) == green && image.GetBlue(x, y) == blue) {
                    return true;
                }
            }
        }
    }
    return false;
}

class ElementToolNewUser : public CShellTest
{
protected:
    ElementToolNewUser() { m_pToolWindows = &m_program; }


    // A colour chosen in a picker as its list chooses it.
    static void PickColour(wxWindow* control, COLORREF colour)
    {
        auto* picker = dynamic_cast<CComboColorPicker*>(control);
        ASSERT_NE(picker, nullptr);
        picker->SelectColor(colour);
        wxCommandEvent chosen(wxEVT_COMBOBOX, picker->GetId());
        chosen.SetEventObject(picker);
        picker->GetEventHandler()->ProcessEvent(chosen);
    }

    CProgramToolWindowFactory m_program;
};

TEST_F(ElementToolNewUser, EditsABoxAndSeesItInThePreviewAndTheSite)
{
    CDialogMain* main = OpenMainWindow();
    CProject& project = main->GetProject();
    {
        CCurrentBox::CChange change(&main->GetCurrentBox());
        using namespace boxtest;
        CLayoutBox root = Group("sitemain", true, 760, 600,
            { Leaf("header", 760, 100, {}, 0), Leaf("content", 760, 400, {}, 0), Leaf("footer", 760, 100, {}, 0) });
        root.LinkParents(nullptr);
        project.m_pCurrentPage->m_root = std::move(root);
    }
    auto box = [&project](const char* name) { return project.m_pCurrentPage->m_root.FindByName(name); };

    PressPanelButton(main, EPanel::Layout);
    main->GetLayoutTool()->SetSelectedBox(box("content"));
    PressPanelButton(main, EPanel::Element);
    auto* tool = dynamic_cast<CDialogElementTool*>(main->GetElementTool()->GetWindow());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->IsShown());
    ASSERT_EQ(tool->GetCurrentBox(), box("content"));
    EXPECT_FALSE(main->IsProjectModified());

    // Common: the width.
    tool->ShowCommonTab();
    const int common = tool->Core().GetTab();
    auto* width = dynamic_cast<wxTextCtrl*>(tool->Surface(PageKind::Common)->Find(kCommonWidth));
    ASSERT_NE(width, nullptr);
    width->SetValue("500");
    EXPECT_EQ(box("content")->m_nWidth, 500);

    // Border: every side 3 pixels wide and red.
    tool->Tabs()->SetSelection(common + 2, true);
    ASSERT_EQ(tool->Core().GetCurrentPageKind(), PageKind::Border);
    CWxControlSurface* border = tool->Surface(PageKind::Border);
    dynamic_cast<wxTextCtrl*>(border->Find(kBorderAllWidth))->SetValue("3");
    PickColour(border->Find(kBorderAllColor), RGB(200, 30, 40));
    EXPECT_EQ(box("content")->m_border.m_aclrColor[0], RGB(200, 30, 40));

    // Background: the Solid Color header, then a green.
    tool->Tabs()->SetSelection(common + 1, true);
    ASSERT_EQ(tool->Core().GetCurrentPageKind(), PageKind::Background);
    CWxControlSurface* background = tool->Surface(PageKind::Background);
    wxWindow* panel = background->Find(kBackColor)->GetParent();
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(wxPoint(40, 62));
    click.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(box("content")->m_background.m_nKind, 1);
    PickColour(background->Find(kBackColor), RGB(30, 160, 90));
    EXPECT_EQ(box("content")->m_background.m_clrColor, RGB(30, 160, 90));
    FlushEvents();
    SaveWindowScreenshot(tool, "element_tool_new_user_background");

    // Refresh on the Page View.
    auto* pageView = dynamic_cast<CDialogPage*>(main->GetPageView()->GetWindow());
    ASSERT_NE(pageView, nullptr);
    wxWindow* refresh = pageView->FindWindow(kIdPageViewRefresh);
    ASSERT_NE(refresh, nullptr);
    wxCommandEvent pressed(wxEVT_BUTTON, kIdPageViewRefresh);
    pressed.SetEventObject(refresh);
    refresh->ProcessWindowEvent(pressed);
    FlushEvents();
    const std::string preview = ReadLowerCase(main->GetPreviewWriter()->m_strPath);
    // The border is drawn from pictures of its colour beside the page.
    EXPECT_NE(preview.find("#content .lb"), std::string::npos);
    EXPECT_TRUE(FolderHasPictureOfColour(
        std::filesystem::path(main->GetPreviewWriter()->m_strPath).parent_path().string(), 200, 30, 40));
    EXPECT_NE(preview.find("#1ea05a"), std::string::npos);
    EXPECT_NE(preview.find("500px"), std::string::npos);

    // A generated site.
    project.m_strOutputFolder = m_scratch.Path("site");
    CSiteGenerator generator(&project, GenerationSettingsFromOptions(&main->GetOptions()), nullptr);
    ASSERT_TRUE(generator.Generate(false));
    const std::string site = ReadLowerCase(m_scratch.Path("site/index.html"))
        + ReadLowerCase(m_scratch.Path("site/" + project.m_strCssFile));
    EXPECT_NE(site.find("#content .lb"), std::string::npos);
    EXPECT_TRUE(FolderHasPictureOfColour(m_scratch.Path("site"), 200, 30, 40));
    EXPECT_NE(site.find("#1ea05a"), std::string::npos);
    EXPECT_NE(site.find("500px"), std::string::npos);

    EXPECT_TRUE(main->IsProjectModified());
}

// Start-up makes no page's windows but the one the tool first shows: the
// splash still names the element steps with "Load Element Startup", and
// then the pages are made while the program is idle; without it the
// element pages wait for the first box that needs one.
TEST_F(ElementToolNewUser, ElementPagesAreMadeAfterStartUpOrOnFirstNeed)
{
    for (const bool atStartUp : { true, false }) {
        SCOPED_TRACE(atStartUp);
        m_progress.m_steps.clear();
        m_settings.WriteInt("", "Load Element Startup", atStartUp ? 1 : 0);
        m_pMain = new CDialogMain(Services(), "");
        m_pMain->Move(60, 40);
        m_pMain->Show();
        CDialogMain* main = m_pMain;
        auto* tool = dynamic_cast<CDialogElementTool*>(main->GetElementTool()->GetWindow());
        ASSERT_NE(tool, nullptr);
        for (const PageKind kind : { PageKind::Common, PageKind::Background, PageKind::Logo, PageKind::Menu }) {
            EXPECT_EQ(tool->Surface(kind), nullptr) << int(kind);
        }

        const auto first = std::find(m_progress.m_steps.begin(), m_progress.m_steps.end(), "Loading Element Dialog. 50");
        const auto last = std::find(first, m_progress.m_steps.end(), "Loading Dialog Position. 95");
        ASSERT_NE(last, m_progress.m_steps.end());
        const std::vector<std::string> steps(first + 1, last);
        if (atStartUp) {
            ASSERT_EQ(steps.size(), 18u);
            EXPECT_EQ(steps[0], "Loading Element Dialog Type 1... 53");
            EXPECT_EQ(steps[3], "Loading Element Dialog Type 4... 61");
            int previous = 50;
            for (const std::string& step : steps) {
                EXPECT_EQ(step.rfind("Loading Element Dialog Type ", 0), 0u) << step;
                const int percent = std::stoi(step.substr(step.rfind(' ') + 1));
                EXPECT_GT(percent, previous) << step;
                previous = percent;
            }
            EXPECT_TRUE(
                RunEventLoopUntil([tool] { return tool->IsPageAreaFitted(); }, std::chrono::seconds(60)));
            EXPECT_NE(tool->Surface(PageKind::Logo), nullptr);
        } else {
            EXPECT_TRUE(steps.empty());
            // The tool's own pages come while idle, the element pages not.
            EXPECT_TRUE(RunEventLoopUntil(
                [tool] { return tool->Surface(PageKind::PageCustomCode) != nullptr; }, std::chrono::seconds(60)));
            FlushEvents();
            EXPECT_NE(tool->Surface(PageKind::Common), nullptr);
            EXPECT_EQ(tool->Surface(PageKind::Logo), nullptr);
        }

        // A logo box: its page is there and shows the box.
        CProject& project = main->GetProject();
        {
            CCurrentBox::CChange change(&main->GetCurrentBox());
            using namespace boxtest;
            CLayoutBox root = Group("sitemain", true, 760, 600, { Leaf("logo", 760, 100, {}, 1) });
            root.LinkParents(nullptr);
            project.m_pCurrentPage->m_root = std::move(root);
        }
        tool->SetCurrentBox(project.m_pCurrentPage->m_root.FindByName("logo"));
        EXPECT_EQ(tool->Core().GetCurrentPageKind(), PageKind::Logo);
        ASSERT_NE(tool->Surface(PageKind::Logo), nullptr);
        EXPECT_EQ(tool->Tabs()->GetPageText(0), "Logo");
        CloseMainWindow();
    }
}

} // namespace
