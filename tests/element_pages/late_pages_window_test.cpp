// The Element Tool makes a page's windows when the page is first needed:
// a tool made hidden at start-up, asked for a box before it is first shown,
// makes that box's pages then, and what the user types on them reaches the
// box once the tool is shown and fitted, an edit that waits for the focus
// to leave included.
#include "element_pages/core/logo_page.h"
#include "element_pages/element_pages.h"
#include "element_tool/core/common_page.h"
#include "element_tool/element_tool_window.h"
#include "model/box/slots/logo_slots.h"
#include "model/options/layout_draw_style.h"
#include "model/tables/charset_table.h"
#include "tests/element_tool_core/element_test_support.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

class LatePagesWindow : public testing::Test
{
protected:
    LatePagesWindow()
        : m_project(CProject::WorkFolder::kNone)
    {
        m_project.m_pCurrentPage->m_root = elementtest::SmallPageTree();
        FillCharsetTable();
        CElementToolServices services;
        services.m_pProject = &m_project;
        services.m_pCurrentBox = &m_owner;
        services.m_pDrawStyle = &m_style;
        services.m_pPrompter = &m_prompter;
        services.m_fnAddPages = AddElementPages;
        // Made as at start-up: hidden, nothing handled yet.
        m_window = new CDialogElementTool(nullptr, std::move(services));
    }
    ~LatePagesWindow() override
    {
        m_window->Destroy();
        FlushEvents();
    }

    CLayoutBox& Box(const std::string& name) { return *m_project.m_pCurrentPage->m_root.FindByName(name); }

    // The text control of the page, focused and emptied, then typed into
    // with real keys.
    void TypeInto(PageKind page, int id, const std::string& text)
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(m_window->Surface(page)->Find(id));
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->IsEnabled());
        edit->SetFocus();
        edit->SelectAll();
        FlushEvents();
        m_input.Text(text.c_str());
        RunEventLoopUntil([&] { return edit->GetValue() == text; }, std::chrono::milliseconds(2000));
        ASSERT_EQ(edit->GetValue().utf8_string(), text);
    }

    CProject m_project;
    CCurrentBox m_owner { m_project };
    CLayoutDrawStyle m_style;
    CScriptedPrompter m_prompter;
    CDialogElementTool* m_window = nullptr;
    wxUIActionSimulator m_input;
};

TEST_F(LatePagesWindow, EditsOnPagesMadeForABoxBeforeTheFirstShowingReachTheBox)
{
    EXPECT_EQ(m_window->Surface(PageKind::Common), nullptr);
    EXPECT_EQ(m_window->Surface(PageKind::Logo), nullptr);
    CLayoutBox& header = Box("header");
    header.m_nType = int32_t(ElementType::Logo);
    header.m_element.Reset();
    m_window->SetCurrentBox(&header);
    // The page of the tab shown now, no other kind's; the box's other tabs
    // come while the program is idle.
    ASSERT_NE(m_window->Surface(PageKind::Logo), nullptr);
    EXPECT_EQ(m_window->Surface(PageKind::Menu), nullptr);

    m_window->Move(20, 20);
    m_window->Show();
    m_window->Raise();
    // Every page, one an idle step: long on a busy machine.
    ASSERT_TRUE(
        RunEventLoopUntil([this] { return m_window->IsPageAreaFitted(); }, std::chrono::milliseconds(60000)));
    FlushEvents();
    ASSERT_NE(m_window->Surface(PageKind::Menu), nullptr);

    // The Logo page: "Text Image", then its text typed.
    CWxControlSurface* logo = m_window->Surface(PageKind::Logo);
    EXPECT_TRUE(logo->Find(kLogoText)->IsShownOnScreen());
    auto* radio = dynamic_cast<wxRadioButton*>(logo->Find(kLogoTextImage));
    ASSERT_NE(radio, nullptr);
    radio->SetValue(true);
    wxCommandEvent clicked(wxEVT_RADIOBUTTON, kLogoTextImage);
    clicked.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(clicked);
    TypeInto(PageKind::Logo, kLogoText, "Acme");
    EXPECT_EQ(header.m_element[LogoSlots::Text], "Acme");
    SaveWindowScreenshot(m_window, "element_tool_late_logo_page");

    // The Common page: the name waits for the focus to leave it.
    m_window->ShowCommonTab();
    FlushEvents();
    EXPECT_TRUE(m_window->Surface(PageKind::Common)->Find(kCommonName)->IsShownOnScreen());
    TypeInto(PageKind::Common, kCommonName, "masthead");
    m_input.Char(WXK_TAB);
    RunEventLoopUntil([&] { return header.m_strName == "masthead"; }, std::chrono::milliseconds(2000));
    EXPECT_EQ(header.m_strName, "masthead");
    SaveWindowScreenshot(m_window, "element_tool_late_common_page");

    // Another box and back: the page shows what the box holds.
    m_window->SetCurrentBox(&Box("footer"));
    m_window->SetCurrentBox(&header);
    FlushEvents();
    EXPECT_EQ(m_window->Surface(PageKind::Common)->GetText(kCommonName), "masthead");
}

} // namespace
