// Text typed into the Element Tool and left waiting for Enter or the focus
// to leave (a box's name on the Common page, the page's file name on the
// Page page, a Free Style fragment) survives every way of changing the
// tool's box or scope, closing or hiding the tool and saving, and reaches
// the saved project file and the generated site.
#include "controls/hover_button.h"
#include "controls/layout_combo.h"
#include "controls/tab_strip.h"
#include "element_pages/core/free_style_page.h"
#include "element_pages/element_pages.h"
#include "element_tool/core/common_page.h"
#include "element_tool/core/page_pages.h"
#include "generator/site_generator.h"
#include "html_editor/html_editor.h"
#include "model/box/box_geometry.h"
#include "model/box/element_type.h"
#include "model/box/slots/free_style_slots.h"
#include "model/formats/project_file.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>

namespace {

using tessellon_test::CScratchFolder;
using tessellon_test::ReadFile;

enum class Edit
{
    BoxName,
    PageFileName,
    FreeStyle,
};

enum class Way
{
    LayoutViewClick,
    Next,
    SiteAndPage,
    ScopeList,
    PageStrip,
    PanelSwitch,
    Close,
    Save,
};

struct CCase
{
    Edit m_edit;
    Way m_way;
};

std::string CaseName(const testing::TestParamInfo<CCase>& info)
{
    static const char* const kEdits[] = { "BoxName", "PageFileName", "FreeStyle" };
    static const char* const kWays[]
        = { "LayoutViewClick", "Next", "SiteAndPage", "ScopeList", "PageStrip", "PanelSwitch", "Close", "Save" };
    return std::string(kEdits[int(info.param.m_edit)]) + "_" + kWays[int(info.param.m_way)];
}

class PendingEditsWindow : public CElementToolWindowFixture, public testing::WithParamInterface<CCase>
{
protected:
    // The tool has an owner, as in the program, so a close hides it.
    PendingEditsWindow()
        : CElementToolWindowFixture(AddElementPages, new wxFrame(nullptr, wxID_ANY, "Tessellon"))
    {
        // The page strip's way needs a second page.
        m_project.AddPage();
        m_project.SetCurrentPage(0);
        Box("news").m_nType = int32_t(ElementType::FreeStyle);
        m_project.m_strOutputFolder = m_scratch.Path("site");
    }

    // The user types into the edit that has the focus.
    void Type(wxWindow* edit, const char* text)
    {
        edit->SetFocus();
        if (auto* line = dynamic_cast<wxTextCtrl*>(edit)) {
            line->SelectAll();
        }
        FlushEvents();
        m_input.Text(text);
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
        ASSERT_EQ(wxWindow::FindFocus(), edit);
    }

    void Click(wxWindow* window, wxPoint at)
    {
        m_input.MouseMove(window->ClientToScreen(at));
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(50));
        m_input.MouseClick();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(200));
        FlushEvents();
    }

    // The user leaves the edit's box or scope the way the case says.
    void Leave(Way way)
    {
        wxWindow* client = m_window->Scope()->GetParent();
        switch (way) {
        case Way::LayoutViewClick: {
            // The footer box in the small layout view.
            const RECT preview = m_window->GetPreviewRect();
            std::unique_ptr<CBoxGeometry> tree
                = BuildBoxGeometryTree(nullptr, preview, m_project.m_pCurrentPage->m_root);
            ASSERT_NE(tree, nullptr);
            const CBoxGeometry* footer = FindBoxGeometryOfBox(*tree, &Box("footer"));
            ASSERT_NE(footer, nullptr);
            Click(client,
                wxPoint(int(footer->m_fX + footer->m_fWidth / 2), int(footer->m_fY + footer->m_fHeight / 2)));
            EXPECT_EQ(m_window->GetCurrentBox(), &Box("footer"));
            break;
        }
        case Way::Next:
            Click(client->FindWindow(kElementNext), wxPoint(20, 10));
            break;
        case Way::SiteAndPage:
            Click(client->FindWindow(kElementSitePage), wxPoint(20, 10));
            EXPECT_EQ(m_window->GetCurrentBox(), nullptr);
            break;
        case Way::ScopeList: {
            // The last box of the list.
            const int item = int(m_window->Scope()->GetCount()) - 1;
            m_window->Scope()->SetSelection(item);
            wxCommandEvent picked(wxEVT_COMBOBOX, kElementScope);
            picked.SetEventObject(m_window->Scope());
            picked.SetInt(item);
            m_window->Scope()->GetEventHandler()->ProcessEvent(picked);
            FlushEvents();
            EXPECT_EQ(m_window->GetCurrentBox(), &Box("footer"));
            break;
        }
        case Way::PageStrip: {
            // Another page, then this one again, as the page strip changes
            // the current page.
            for (int page : { 1, 0 }) {
                {
                    CCurrentBox::CChange change(&m_owner);
                    m_project.SetCurrentPage(page);
                }
                m_window->SetCurrentBox(nullptr);
                FlushEvents();
            }
            break;
        }
        case Way::PanelSwitch:
            // Another panel hides the tool; the Element panel shows it again
            // with the Layout Tool's box.
            m_window->Hide();
            FlushEvents();
            m_window->Show();
            m_window->SetCurrentBox(&Box("header"));
            FlushEvents();
            break;
        case Way::Close:
            m_window->Close();
            FlushEvents();
            EXPECT_FALSE(m_window->IsShown());
            break;
        case Way::Save:
            // What the project commands do before a save.
            m_owner.CommitPendingEdits();
            break;
        }
    }

    // The project as saved and read back, and the site generated from it.
    void CheckSavedAndGenerated(const std::function<void(CProject& saved, const std::string& site)>& check)
    {
        const std::string path = m_scratch.Path("saved.kvp");
        std::string error;
        ASSERT_TRUE(WriteProjectFile(m_project, path, &error)) << error;
        CProject saved(CProject::WorkFolder::kNone);
        ASSERT_TRUE(ReadProjectFile(saved, path, &error)) << error;
        CSiteGenerator generator(&m_project, CGenerationSettings {}, nullptr);
        ASSERT_TRUE(generator.Generate(false));
        std::string site;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_project.m_strOutputFolder)) {
            if (entry.is_regular_file()) {
                site += entry.path().lexically_relative(m_project.m_strOutputFolder).string() + "\n";
                const std::string extension = entry.path().extension().string();
                if (extension == ".html" || extension == ".css") {
                    site += ReadFile(entry.path());
                }
            }
        }
        check(saved, site);
    }

    CScratchFolder m_scratch;
    wxUIActionSimulator m_input;
};

TEST_P(PendingEditsWindow, TypedTextSurvives)
{
    const CCase test = GetParam();
    CLayoutBox* news = &Box("news");
    switch (test.m_edit) {
    case Edit::BoxName: {
        m_window->SetCurrentBox(news);
        SelectTabOf(PageKind::Common);
        wxWindow* name = m_window->Surface(PageKind::Common)->Find(kCommonName);
        Type(name, "hero");
        // Nothing is stored while the name is typed.
        EXPECT_EQ(news->m_strName, "news");
        break;
    }
    case Edit::PageFileName: {
        m_window->SetCurrentBox(news);
        m_window->Core().SelectScope(kScopeSite);
        SelectTabOf(PageKind::Page);
        CWxControlSurface* surface = m_window->Surface(PageKind::Page);
        // A sub-path is stored as it is typed, the file name waits.
        Type(surface->Find(kPageSubPath), "news");
        Type(surface->Find(kPageFileName), "about");
        EXPECT_EQ(m_project.m_pCurrentPage->m_strFileName, "index.html");
        break;
    }
    case Edit::FreeStyle: {
        m_window->SetCurrentBox(news);
        SelectTabOf(PageKind::FreeStyle);
        wxWindow* underline = m_window->Surface(PageKind::FreeStyle)->Find(kFreeStyleUnderline);
        auto* editor = dynamic_cast<CHTMLEditor*>(underline->GetParent()->FindWindow(kFreeStyleEditor));
        ASSERT_NE(editor, nullptr);
        Type(editor, "Welcome");
        EXPECT_TRUE(news->m_element[FreeStyleSlots::Html].empty());
        break;
    }
    }
    SaveWindowScreenshot(m_window, "element_tool_pending_" + CaseName({ test, 0 }));
    const int modified = m_nModified;

    Leave(test.m_way);
    news = m_project.m_pCurrentPage->m_root.FindByName(test.m_edit == Edit::BoxName ? "hero" : "news");
    ASSERT_NE(news, nullptr) << "the typed name is lost";
    EXPECT_GT(m_nModified, modified);
    switch (test.m_edit) {
    case Edit::BoxName:
        CheckSavedAndGenerated([](CProject& saved, const std::string& site) {
            EXPECT_NE(saved.m_pCurrentPage->m_root.FindByName("hero"), nullptr);
            EXPECT_NE(site.find("#hero"), std::string::npos);
        });
        break;
    case Edit::PageFileName:
        EXPECT_EQ(m_project.GetPage(0)->m_strFileName, "about.html");
        EXPECT_EQ(m_project.GetPage(0)->m_strSubPath, "news");
        CheckSavedAndGenerated([](CProject& saved, const std::string& site) {
            EXPECT_EQ(saved.GetPage(0)->m_strFileName, "about.html");
            EXPECT_EQ(saved.GetPage(0)->m_strSubPath, "news");
            EXPECT_NE(site.find("news/about.html\n"), std::string::npos) << site.substr(0, 400);
        });
        break;
    case Edit::FreeStyle:
        EXPECT_NE(news->m_element[FreeStyleSlots::Html].find("Welcome"), std::string::npos);
        CheckSavedAndGenerated([](CProject& saved, const std::string& site) {
            const CLayoutBox* savedNews = saved.m_pCurrentPage->m_root.FindByName("news");
            EXPECT_NE(savedNews->m_element[FreeStyleSlots::Html].find("Welcome"), std::string::npos);
            EXPECT_NE(site.find("Welcome"), std::string::npos);
        });
        break;
    }
}

std::vector<CCase> AllCases()
{
    std::vector<CCase> cases;
    for (Edit edit : { Edit::BoxName, Edit::PageFileName, Edit::FreeStyle }) {
        for (Way way : { Way::LayoutViewClick, Way::Next, Way::SiteAndPage, Way::ScopeList, Way::PageStrip,
                 Way::PanelSwitch, Way::Close, Way::Save }) {
            cases.push_back({ edit, way });
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, PendingEditsWindow, testing::ValuesIn(AllCases()), CaseName);

} // namespace
