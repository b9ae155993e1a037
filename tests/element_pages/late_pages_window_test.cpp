// The Element Tool makes a page's windows when the page is first needed:
// a tool made hidden at start-up, asked for a box before it is first shown,
// makes that box's pages then, and what the user types on them reaches the
// box once the tool is shown and fitted, an edit that waits for the focus
// to leave included. A large page made a part an idle step stays hidden
// until it is whole, and a box that needs it meanwhile gets it whole.
#include "controls/tab_strip.h"
#include "element_pages/core/logo_page.h"
#include "element_pages/core/menu_page.h"
#include "element_pages/element_pages.h"
#include "element_tool/core/common_page.h"
#include "element_tool/element_tool_window.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/menu_slots.h"
#include "model/options/layout_draw_style.h"
#include "model/tables/charset_table.h"
#include "tests/element_tool_core/element_test_support.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/bookctrl.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>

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

    // A panel in the page area that is no made page's: a page whose windows
    // are being made, with a group captioned `made` and none captioned
    // `toCome`; null for none.
    wxWindow* PageInTheMaking(const char* made, const char* toCome) const
    {
        for (wxWindow* child : m_window->Tabs()->Book()->GetChildren()) {
            bool page = false;
            for (size_t kind = 0; kind < size_t(PageKind::Count); ++kind) {
                page = page || m_window->Panel(PageKind(kind)) == child;
            }
            if (!page && HasGroup(*child, made) && !HasGroup(*child, toCome)) {
                return child;
            }
        }
        return nullptr;
    }
    static bool HasGroup(const wxWindow& panel, const char* caption)
    {
        const wxWindowList& children = panel.GetChildren();
        return std::any_of(children.begin(), children.end(), [caption](const wxWindow* child) {
            return dynamic_cast<const wxStaticBox*>(child) && child->GetLabel() == caption;
        });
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

TEST_F(LatePagesWindow, ABoxWhosePageIsBeingMadeInPartsGetsItWholeAndLoaded)
{
    CLayoutBox& menu = Box("menu");
    menu.m_element[MenuSlots::FontSize] = 17;
    m_window->SetCurrentBox(&Box("header"));
    m_window->Move(20, 20);
    m_window->Show();
    m_window->Raise();

    // The pages come while the program is idle, the Menu page in parts.
    wxWindow* partial = nullptr;
    ASSERT_TRUE(RunEventLoopUntil(
        [&] { return (partial = PageInTheMaking("Menu", "Sub-Menu")) != nullptr; }, std::chrono::seconds(60)));
    EXPECT_FALSE(partial->IsShown());
    EXPECT_EQ(m_window->Surface(PageKind::Menu), nullptr);

    // The box is chosen before the page's last part: the page is finished
    // now, and shows the box's values.
    m_window->SetCurrentBox(&menu);
    CWxControlSurface* page = m_window->Surface(PageKind::Menu);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(m_window->Panel(PageKind::Menu), partial);
    ASSERT_NE(page->Find(kMenuFontSize), nullptr);
    EXPECT_EQ(page->GetText(kMenuFontSize), "17");
    FlushEvents();
    EXPECT_TRUE(page->Find(kMenuFontSize)->IsShownOnScreen());
    EXPECT_TRUE(page->Find(kSubMenuCustom)->IsShownOnScreen());
    SaveWindowScreenshot(m_window, "element_tool_page_made_in_parts");
}

// The tool goes while a page is half made: what was made of it goes too
// (the sanitizers' leak check reads what is left).
TEST_F(LatePagesWindow, AToolClosedWhileAPageIsHalfMadeLeavesNothingOfIt)
{
    m_window->SetCurrentBox(&Box("header"));
    m_window->Show();
    ASSERT_TRUE(RunEventLoopUntil(
        [this] { return PageInTheMaking("Menu", "Sub-Menu") != nullptr; }, std::chrono::seconds(60)));
    EXPECT_EQ(m_window->Surface(PageKind::Menu), nullptr);
}

} // namespace
