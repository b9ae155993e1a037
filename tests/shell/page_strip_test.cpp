// The page strip in the main window: adding, cloning, renaming, deleting
// and reordering the pages of a real project with the mouse, read back from
// the model and from the saved file; and the rename dialog itself.
#include "model/formats/project_file.h"
#include "model/options/global_option.h"
#include "model/project/project.h"
#include "shell/main_window_ids.h"
#include "shell/page_manager.h"
#include "shell/project_dialogs.h"
#include "tests/model/option_test_support.h"
#include "tests/shell/page_strip_clicks.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gui/screenshot.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <deque>
#include <filesystem>

namespace {

using namespace page_strip;

// Placeholders, with the Add button's page list answered from a script.
class CScriptedPageListFactory : public CRecordingToolWindowFactory
{
public:
    int ChoosePageToAdd(wxWindow* parent, const std::vector<SPageChoice>& pages, int anchorX, int anchorY) override
    {
        m_offered.push_back(pages);
        m_anchor = wxPoint(anchorX, anchorY);
        if (m_choices.empty())
            return kNoPageChoice;
        const int choice = m_choices.front();
        m_choices.pop_front();
        return choice;
    }
    std::deque<int> m_choices;
    std::vector<std::vector<SPageChoice>> m_offered;
    wxPoint m_anchor;
};

class CPageStripTest : public CShellTest
{
protected:
    CPageStripTest() { m_pToolWindows = &m_pageLists; }

    // A project file of pages with these file names and titles.
    std::string WriteProject(const std::vector<std::pair<std::string, std::string>>& pages)
    {
        CProject project(CProject::WorkFolder::kNone);
        for (size_t i = 1; i < pages.size(); ++i)
            project.AddPage();
        for (size_t i = 0; i < pages.size(); ++i) {
            project.GetPage(int(i))->m_strFileName = pages[i].first;
            project.GetPage(int(i))->m_strTitle = pages[i].second;
        }
        const std::string path = m_scratch.Path("site/shop.kvp");
        std::filesystem::create_directories(m_scratch.Path("site"));
        EXPECT_TRUE(WriteProjectFile(project, path));
        return path;
    }

    CPageManager* OpenStrip()
    {
        CDialogMain* main = OpenMainWindow();
        auto* strip = dynamic_cast<CPageManager*>(main->FindWindow(kIdPageStrip));
        EXPECT_NE(strip, nullptr);
        strip->SetMenuRunner([this](wxMenu& menu, const wxPoint&) {
            m_menus.push_back(menu.GetMenuItemCount());
            return m_strMenuChoice.empty() ? wxID_NONE : menu.FindItem(m_strMenuChoice);
        });
        return strip;
    }

    void ChooseFromTabMenu(CPageManager* strip, int page, const wxString& command)
    {
        m_strMenuChoice = command;
        Mouse(strip, wxEVT_RIGHT_DOWN, TabCentre(strip, page));
    }

    // The pages' file names in order, the current one in brackets.
    static std::string Pages(CProject& project)
    {
        std::string names;
        for (int i = 0; i < project.GetPageCount(); ++i) {
            CProjectPage* page = project.GetPage(i);
            names += (names.empty() ? "" : " ")
                + (page == project.m_pCurrentPage ? "[" + page->m_strFileName + "]" : page->m_strFileName);
        }
        return names;
    }

    CScriptedPageListFactory m_pageLists;
    wxString m_strMenuChoice;
    std::vector<size_t> m_menus;
};

TEST_F(CPageStripTest, FillsTheMainWindowBelowTheButtons)
{
    CPageManager* strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->IsShown());
    const wxSize client = m_pMain->GetClientSize();
    EXPECT_EQ(strip->GetRect(), wxRect(5, 55, client.x - 10, client.y - 60));
    Paint(strip);
    ASSERT_EQ(strip->GetModel().GetTabs().size(), 1u);
    EXPECT_EQ(strip->GetModel().GetTabs()[0].width, (strip->GetClientSize().x - 245) / 4);
    // Every picture loaded: the buttons can be hit.
    EXPECT_GT(strip->GetModel().GetAddButton().right, strip->GetModel().GetAddButton().left);
    EXPECT_GT(strip->GetModel().GetDeleteButton().bottom, strip->GetModel().GetDeleteButton().top);
    SaveWindowScreenshot(m_pMain, "page_strip_one_page");
}

TEST_F(CPageStripTest, AddsClonesRenamesDeletesAndReordersThePagesOfAProject)
{
    const std::string path = WriteProject({ { "index.html", "Home" }, { "about.html", "" }, { "shop.html", "Shop" } });
    CPageManager* strip = OpenStrip();
    CProject& project = m_pMain->GetProject();
    ASSERT_TRUE(m_pMain->OpenProjectFile(path));
    EXPECT_EQ(Pages(project), "[index.html] about.html shop.html");

    // A click on a tab makes its page current.
    Click(strip, TabCentre(strip, 1));
    EXPECT_EQ(Pages(project), "index.html [about.html] shop.html");

    // Add: the list offers the pages in order under the Add button; a new
    // empty page goes at the end and becomes current.
    m_pageLists.m_choices = { 0 };
    Paint(strip);
    const RECT add = strip->GetModel().GetAddButton();
    Click(strip, Centre(add));
    ASSERT_EQ(m_pageLists.m_offered.size(), 1u);
    ASSERT_EQ(m_pageLists.m_offered[0].size(), 3u);
    EXPECT_EQ(m_pageLists.m_offered[0][2].fileName, "shop.html");
    EXPECT_EQ(m_pageLists.m_offered[0][2].title, "Shop");
    EXPECT_EQ(m_pageLists.m_anchor, strip->ClientToScreen(wxPoint(add.left, add.top)));
    EXPECT_EQ(Pages(project), "index.html about.html shop.html [index2.html]");
    EXPECT_TRUE(project.m_pCurrentPage->m_strTitle.empty());

    // Add, choosing the third page: a copy of it.
    m_pageLists.m_choices = { 3 };
    Click(strip, Centre(add));
    EXPECT_EQ(project.GetPageCount(), 5);
    EXPECT_EQ(project.m_pCurrentPage, project.GetPage(4));
    EXPECT_EQ(project.m_pCurrentPage->m_strTitle, "Shop");
    // Closed without a choice: nothing.
    Click(strip, Centre(add));
    EXPECT_EQ(project.GetPageCount(), 5);
    SaveWindowScreenshot(m_pMain, "page_strip_five_pages");

    // Clone from the first tab's menu: a copy of Home at the end, current.
    ChooseFromTabMenu(strip, 0, "Clone");
    EXPECT_EQ(m_menus, (std::vector<size_t> { 3 }));
    ASSERT_EQ(project.GetPageCount(), 6);
    EXPECT_EQ(project.m_pCurrentPage, project.GetPage(5));
    EXPECT_EQ(project.m_pCurrentPage->m_strTitle, "Home");

    // Rename from another tab's menu edits the current page, and leaves
    // the Element panel current.
    EXPECT_EQ(project.m_pCurrentPage->m_strFileName, "index3.html");
    m_dialogs.m_pageNames.push_back(std::pair<std::string, std::string>("welcome", "Welcome back"));
    ChooseFromTabMenu(strip, 1, "Rename");
    EXPECT_EQ(m_dialogs.m_asked.back(), "Page names index3.html | Home");
    EXPECT_EQ(project.GetPage(5)->m_strFileName, "welcome.html");
    EXPECT_EQ(project.GetPage(5)->m_strTitle, "Welcome back");
    EXPECT_EQ(project.GetPage(1)->m_strFileName, "about.html");
    EXPECT_EQ(m_pMain->GetCurrentPanel(), EPanel::Element);

    // Delete from a tab's menu asks about that page, not the current one.
    m_prompter.Push(PromptAnswer::Yes);
    ChooseFromTabMenu(strip, 1, "Delete");
    EXPECT_EQ(m_prompter.Asked().back().text, "Delete the about.html ?");
    EXPECT_EQ(project.GetPageCount(), 5);
    EXPECT_EQ(project.m_pCurrentPage->m_strFileName, "welcome.html");
    // Answered No, nothing goes.
    m_prompter.Push(PromptAnswer::No);
    ChooseFromTabMenu(strip, 0, "Delete");
    EXPECT_EQ(project.GetPageCount(), 5);

    // The Delete button deletes the current page, after asking.
    m_prompter.Push(PromptAnswer::Yes);
    Paint(strip);
    Click(strip, Centre(strip->GetModel().GetDeleteButton()));
    EXPECT_EQ(m_prompter.Asked().back().text, "Delete the welcome.html(Welcome back) ?");
    EXPECT_EQ(Pages(project), "index.html shop.html index2.html [shop2.html]");

    // Dragging the current tab onto the first tab moves the page there;
    // releasing the button ends the drag.
    Mouse(strip, wxEVT_LEFT_DOWN, TabCentre(strip, 3), true);
    Mouse(strip, wxEVT_MOTION, TabCentre(strip, 3) + wxPoint(3, 0), true);
    EXPECT_EQ(Pages(project), "index.html shop.html index2.html [shop2.html]");
    Mouse(strip, wxEVT_MOTION, TabCentre(strip, 0), true);
    EXPECT_EQ(Pages(project), "[shop2.html] shop.html index2.html index.html");
    Mouse(strip, wxEVT_LEFT_UP, TabCentre(strip, 0));
    Mouse(strip, wxEVT_MOTION, TabCentre(strip, 2), false);
    EXPECT_EQ(Pages(project), "[shop2.html] shop.html index2.html index.html");
    // Leaving the strip ends a drag too.
    Mouse(strip, wxEVT_LEFT_DOWN, TabCentre(strip, 0), true);
    Mouse(strip, wxEVT_LEAVE_WINDOW, wxPoint(-5, 10), true);
    Mouse(strip, wxEVT_MOTION, TabCentre(strip, 1), true);
    EXPECT_EQ(Pages(project), "[shop2.html] shop.html index2.html index.html");
    SaveWindowScreenshot(m_pMain, "page_strip_after_edits");

    // Every change marked the project; saved and read back, the file holds
    // the pages in their new order with their new names.
    EXPECT_TRUE(m_pMain->IsProjectModified());
    const std::string saved = m_scratch.Path("site/saved.kvp");
    ASSERT_TRUE(m_pMain->GetCommands().SaveProjectToFile(saved));
    CProject read(CProject::WorkFolder::kNone);
    ASSERT_TRUE(ReadProjectFile(read, saved));
    ASSERT_EQ(read.GetPageCount(), 4);
    EXPECT_EQ(read.GetPage(0)->m_strFileName, "shop2.html");
    EXPECT_EQ(read.GetPage(0)->m_strTitle, "Shop");
    EXPECT_EQ(read.GetPage(3)->m_strFileName, "index.html");
    EXPECT_EQ(read.GetPage(3)->m_strTitle, "Home");
}

TEST_F(CPageStripTest, ManyPagesShareTheRowAndCutLongNames)
{
    std::vector<std::pair<std::string, std::string>> pages;
    for (int i = 0; i < 9; ++i)
        pages.push_back({ "a-rather-long-page-name-" + std::to_string(i) + ".html",
            i % 3 == 0 ? "" : "Products and services " + std::to_string(i) });
    const std::string path = WriteProject(pages);
    CPageManager* strip = OpenStrip();
    ASSERT_TRUE(m_pMain->OpenProjectFile(path));
    m_pMain->GetCommands().SelectPage(4);
    Paint(strip);
    const std::vector<SPageTab>& tabs = strip->GetModel().GetTabs();
    ASSERT_EQ(tabs.size(), 9u);
    const int available = strip->GetClientSize().x - 245;
    EXPECT_EQ(tabs[4].width, available / 5 + (available - available / 5) % 8);
    EXPECT_EQ(tabs[0].width, (available - available / 5) / 8);
    EXPECT_EQ(tabs.back().x + tabs.back().width, 88 + available);
    SaveWindowScreenshot(m_pMain, "page_strip_nine_pages");
}

TEST(PageNamesDialog, EditsTheFileNameAndTitle)
{
    wxFrame frame(nullptr, wxID_ANY, "Owner", wxPoint(40, 40), wxSize(300, 200));
    frame.Show();
    COptionHarness harness;
    std::unique_ptr<CGlobalOption> options = harness.Make();
    CScriptedPrompter prompter;
    CProjectDialogs dialogs(&frame, *options, prompter);
    std::string fileName = "index.html";
    std::string title = "Home";
    wxTheApp->CallAfter([] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsModal())
                continue;
            auto* first = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->GetValue(), "index.html");
            first->ChangeValue("contact");
            SaveWindowScreenshot(dialog, "page_names_dialog");
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(dialog->FindWindow(wxID_OK));
            dialog->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
            return;
        }
        ADD_FAILURE() << "no modal dialog";
    });
    ASSERT_TRUE(dialogs.EditPageNames(fileName, title));
    EXPECT_EQ(fileName, "contact");
    EXPECT_EQ(title, "Home");
}

} // namespace
