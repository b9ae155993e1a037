// Every page of the Element Tool under a real display shows the whole text
// of each of its drop-down lists, edits, labels, group captions, check boxes
// and buttons in the font in use: the pages of every kind of box, of the
// site and of the All Layout scope (a picture of each).
#include "controls/control_widths.h"
#include "controls/tab_strip.h"
#include "element_pages/element_pages.h"
#include "element_tool/core/background_page.h"
#include "tests/element_tool/element_tool_window_fixture.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/bookctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <optional>
#include <set>

namespace {

// The size a control needs to show its text whole; none for a control
// without a text of its own. A drop-down list needs its widest entry, an
// edit its value.
std::optional<wxSize> NeededSize(wxWindow* control)
{
    if (auto* choice = dynamic_cast<wxChoice*>(control)) {
        auto* combo = static_cast<GtkWidget*>(choice->GetHandle());
        GtkWidget* shown = gtk_bin_get_child(GTK_BIN(combo));
        auto* view = GTK_IS_CELL_VIEW(shown) ? GTK_CELL_VIEW(shown) : nullptr;
        if (!view) {
            return choice->GetBestSize();
        }
        // A drop-down list: the toolkit's own measure of every entry, which
        // the pages leave off once the list is fitted.
        gtk_cell_view_set_fit_model(view, TRUE);
        choice->InvalidateBestSize();
        const wxSize needed = choice->GetBestSize();
        gtk_cell_view_set_fit_model(view, FALSE);
        choice->InvalidateBestSize();
        return needed;
    }
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) {
        if (edit->IsMultiLine()) {
            return std::nullopt;
        }
        return wxSize(EditWidthFor(*edit, edit->GetValue()), 0);
    }
    if (dynamic_cast<wxStaticText*>(control) || dynamic_cast<wxCheckBox*>(control)
        || dynamic_cast<wxRadioButton*>(control) || dynamic_cast<wxToggleButton*>(control)
        || dynamic_cast<wxStaticBox*>(control)) {
        // Measured by the toolkit now, whatever size the control was made at.
        control->InvalidateBestSize();
        return control->GetBestSize();
    }
    return std::nullopt;
}

std::string Describe(wxWindow* control)
{
    wxString text = control->GetLabel();
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) {
        text = edit->GetValue();
    } else if (auto* choice = dynamic_cast<wxChoice*>(control)) {
        text = choice->GetStringSelection();
    }
    return "control " + std::to_string(control->GetId()) + " \"" + text.utf8_string() + "\"";
}

void ExpectTextsFit(wxWindow* window)
{
    for (wxWindow* control : window->GetChildren()) {
        if (!control->IsShown()) {
            continue;
        }
        if (const std::optional<wxSize> needed = NeededSize(control)) {
            const wxSize given = control->GetSize();
            EXPECT_LE(needed->x, given.x) << Describe(control) << " is cut on the right";
            EXPECT_LE(needed->y, given.y) << Describe(control) << " is cut at the bottom";
        }
        ExpectTextsFit(control);
    }
}

// A list view lies inside the group box around it, clear of its side lines.
void ExpectListsInsideTheirGroups(wxWindow* page)
{
    for (wxWindow* child : page->GetChildren()) {
        auto* list = dynamic_cast<wxListCtrl*>(child);
        if (!list || !list->IsShown()) {
            continue;
        }
        const wxRect rect = list->GetRect();
        for (wxWindow* other : page->GetChildren()) {
            auto* group = dynamic_cast<wxStaticBox*>(other);
            if (!group || !group->GetRect().Contains(rect.GetTopLeft())) {
                continue;
            }
            const wxRect frame = group->GetRect();
            EXPECT_GT(rect.GetLeft(), frame.GetLeft()) << "list " << list->GetId();
            EXPECT_LT(rect.GetRight(), frame.GetRight())
                << "list " << list->GetId() << " covers the group's side";
        }
    }
}

class PageTextsWindow : public CElementToolWindowFixture
{
protected:
    PageTextsWindow()
        : CElementToolWindowFixture(AddElementPages)
    {
    }

    // Each tab of the tool as it stands: its page checked and pictured,
    // once per page.
    void CheckTabs(const std::string& name)
    {
        CMyTabCtrl* tabs = m_window->Tabs();
        for (size_t tab = 0; tab < tabs->GetPageCount(); ++tab) {
            tabs->SetSelection(int(tab), true);
            FlushEvents();
            wxWindow* page = tabs->Book()->GetCurrentPage();
            ASSERT_NE(page, nullptr);
            if (!m_shown.insert(m_window->Core().GetTabs().at(tab).m_page).second) {
                continue;
            }
            SCOPED_TRACE(name + ": " + tabs->GetPageText(tab));
            RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(100));
            SaveWindowScreenshot(m_window, "page_texts_" + name + "_" + std::to_string(tab));
            // The page at the size it asks for (whether the tool's page
            // area holds it is checked apart).
            page->SetSize(page->GetBestSize());
            page->Layout();
            ExpectTextsFit(page);
            ExpectListsInsideTheirGroups(page);
        }
    }

    // The pages checked.
    std::set<PageKind> m_shown;
};

TEST_F(PageTextsWindow, EveryPageShowsItsWholeTexts)
{
    CLayoutBox& box = Box("header");
    for (int32_t kind = 0; kind <= int32_t(ElementType::Image); ++kind) {
        box.m_nType = kind;
        box.m_element.Reset();
        m_window->SetCurrentBox(nullptr);
        m_window->SetCurrentBox(&box);
        FlushEvents();
        CheckTabs("kind" + std::to_string(kind));
    }

    // The shifts of an advanced colour, at their widest numbers.
    box.m_background.m_nKind = 2;
    m_window->SetCurrentBox(nullptr);
    m_window->SetCurrentBox(&box);
    const std::vector<CElementTab>& shown = m_window->Core().GetTabs();
    for (size_t tab = 0; tab < shown.size(); ++tab) {
        if (shown[tab].m_page == PageKind::Background) {
            m_window->Tabs()->SetSelection(int(tab), true);
        }
    }
    FlushEvents();
    CWxControlSurface* background = m_window->Surface(PageKind::Background);
    ASSERT_NE(background, nullptr);
    for (int id : { kBackHueEdit, kBackSaturationEdit, kBackIntensityEdit }) {
        auto* edit = dynamic_cast<wxTextCtrl*>(background->Find(id));
        ASSERT_NE(edit, nullptr);
        edit->ChangeValue("-99");
        EXPECT_LE(EditWidthFor(*edit, "-99"), edit->GetSize().x) << id;
    }
    SaveWindowScreenshot(m_window, "page_texts_background_shifts");

    m_window->Core().ShowSiteScope();
    FlushEvents();
    CheckTabs("site");
    m_shown.clear();
    m_window->Core().SelectScope(kScopeAllLayout);
    FlushEvents();
    CheckTabs("all_layout");
    EXPECT_EQ(m_shown.size(), 4u);
}

} // namespace
