// The Theme window's dialogs as a window manager frames them: each opens
// with every button whole, at least as large as it asks to be and inside
// the dialog, with its label.
#include "controls/hover_button.h"
#include "model/files/program_folders.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"
#include "tests/window_manager/window_manager_fixture.h"
#include "themes/theme_dialogs.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/timer.h>

#include <functional>
#include <vector>

namespace {

struct CThemeDialogWorld
{
    tessellon_test::CScratchFolder scratch;
    CScriptedPrompter prompter;
    CThemeDescription theme { "Blue Lagoon", "An author\nwith two lines", "Some notes",
        "/home/me/.local/share/Tessellon/User Theme/user000001.tm2", {} };
};

struct CThemeDialogCase
{
    const char* name;
    std::function<wxDialog*(CThemeDialogWorld& world)> make;
};

const CThemeDialogCase kThemeDialogs[] = {
    { "Information", [](CThemeDialogWorld& w) { return new CDialogThemeInfo(nullptr, w.theme); } },
    { "Export",
        [](CThemeDialogWorld& w) {
            return new CDialogThemeExport(
                nullptr, CThemeExportValues { "/home/me/summer.t3", w.theme },
                [](const std::string&) { return std::optional<std::string>(); });
        } },
    { "InputName",
        [](CThemeDialogWorld& w) { return new CDialogThemeInputName(nullptr, w.prompter, nullptr); } },
};

void CollectButtons(wxWindow* window, std::vector<wxWindow*>& buttons)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsShown() && (dynamic_cast<wxButton*>(child) || dynamic_cast<CHoverButton*>(child)))
            buttons.push_back(child);
        CollectButtons(child, buttons);
    }
}

class ThemeDialogButtons : public testing::TestWithParam<CThemeDialogCase>
{
protected:
    CThemeDialogWorld m_world;
};

// The fault: the Information dialog could open with its OK button 9 pixels
// high and without its label, as the window manager framed it smaller than
// its controls need.
TEST_P(ThemeDialogButtons, Regression_EveryButtonShowsWhole)
{
    wxDialog* dialog = GetParam().make(m_world);
    // Checked once the window manager has focused the dialog and answered
    // everything asked of it, from within the modal loop the program runs.
    bool checked = false;
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (checked || !dialog->IsModal())
            return;
        if (!dialog->IsActive()) {
            if (++ticks > 500)
                dialog->EndModal(wxID_CANCEL);
            return;
        }
        checked = true;
        MainWindowUnderWindowManager::Settle();
        std::vector<wxWindow*> buttons;
        CollectButtons(dialog, buttons);
        EXPECT_FALSE(buttons.empty());
        const wxRect client(wxPoint(), dialog->GetClientSize());
        for (wxWindow* button : buttons) {
            const wxRect rect(dialog->ScreenToClient(button->GetScreenPosition()), button->GetSize());
            const wxSize wanted = button->GetBestSize();
            EXPECT_GE(rect.GetHeight(), wanted.GetHeight()) << button->GetLabel();
            EXPECT_GE(rect.GetWidth(), wanted.GetWidth()) << button->GetLabel();
            EXPECT_TRUE(client.Contains(rect)) << button->GetLabel();
            EXPECT_FALSE(button->GetLabel().empty());
        }
        SaveWindowScreenshot(dialog, std::string("theme_dialog_") + GetParam().name);
        dialog->EndModal(wxID_CANCEL);
    });
    timer.Start(20);
    dialog->ShowModal();
    timer.Stop();
    EXPECT_TRUE(checked) << "the dialog never had the focus";
    dialog->Destroy();
    FlushEvents();
}

INSTANTIATE_TEST_SUITE_P(TheThemeWindow, ThemeDialogButtons, testing::ValuesIn(kThemeDialogs),
    [](const testing::TestParamInfo<CThemeDialogCase>& info) { return std::string(info.param.name); });

} // namespace
