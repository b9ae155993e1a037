// The program's questions on a desktop open over the window whose command
// asked them, not over the window the prompter was made for.
#include "controls/message_box_prompter.h"
#include "tests/window_manager/window_manager_fixture.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/timer.h>

namespace {

// The message box the toolkit shows now, or null.
GtkWindow* ShownMessageBox()
{
    GList* windows = gtk_window_list_toplevels();
    GtkWindow* found = nullptr;
    for (GList* item = windows; item; item = item->next) {
        auto* window = static_cast<GtkWindow*>(item->data);
        if (GTK_IS_MESSAGE_DIALOG(window) && gtk_widget_get_visible(GTK_WIDGET(window)))
            found = window;
    }
    g_list_free(windows);
    return found;
}

class AQuestion : public MainWindowUnderWindowManager
{
};

} // namespace

// The fault: the message boxes took the main window as their parent unless
// a modal window ran, so the Theme window's questions opened at the top of
// the screen over the main window's buttons.
TEST_F(AQuestion, Regression_OpensOverTheWindowWhoseCommandAsked)
{
    auto* owner = new wxFrame(nullptr, wxID_ANY, "Owner", wxPoint(20, 20), wxSize(400, 120));
    auto* tool = new wxFrame(owner, wxID_ANY, "Tool", wxPoint(600, 400), wxSize(360, 240),
        wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT);
    auto* ask = new wxButton(tool, wxID_ANY, "Apply", wxPoint(20, 20));
    owner->Show();
    tool->Show();
    Settle();

    CMessageBoxPrompter prompter(owner);
    PromptAnswer answer = PromptAnswer::Cancel;
    ask->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        answer = prompter.Ask("Apply it?", PromptIcon::Question, PromptButtons::YesNo);
    });
    // Answers the box once it shows, noting the window it belongs to.
    GtkWindow* parent = nullptr;
    bool answered = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (GtkWindow* box = ShownMessageBox(); box && !answered) {
            answered = true;
            parent = gtk_window_get_transient_for(box);
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_YES);
        }
    });
    timer.Start(50);
    Click(ask);
    ASSERT_TRUE(RunEventLoopUntil([&] { return answered; }, std::chrono::seconds(20)));
    FlushEvents();
    timer.Stop();
    EXPECT_EQ(answer, PromptAnswer::Yes);
    EXPECT_EQ(parent, GTK_WINDOW(tool->GetHandle()));
    EXPECT_NE(parent, GTK_WINDOW(owner->GetHandle()));
    owner->Destroy();
    FlushEvents();
}
