// The status toast closes itself; the progress dialog takes a cancel and
// stays until the operation ends it.
#include "shell/progress_dialog.h"
#include "shell/status_toast.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>

#include <chrono>

namespace {

TEST(StatusToastTest, ClosesItselfAfterItsFade)
{
    CToastMessageDisplay display(nullptr);
    // Queued before the toast opens, because ShowStatusMessage returns only once the toast is
    // gone. That blocking call also keeps this flag alive while the queued call writes to it by
    // reference.
    bool pictured = false;
    // Taken while the toast runs its own loop.
    wxTheApp->CallAfter([&pictured] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* toast = dynamic_cast<CDialogMsg*>(window)) {
                SaveWindowScreenshot(toast, "status_toast");
                pictured = true;
            }
    });
    const auto start = std::chrono::steady_clock::now();
    display.ShowStatusMessage("Project saved.");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(pictured);
    // The bounds are wide on purpose: the lower one shows that the call waited for the toast, the
    // upper one that the toast ended by itself, even on a slow machine.
    EXPECT_GE(elapsed, std::chrono::milliseconds(700));
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

TEST(ProgressDialogTest, CancelIsNotedAndTheWindowStays)
{
    auto* parent = new wxFrame(nullptr, wxID_ANY, "Owner");
    auto* dialog = new CDialogProgress(parent, true);
    dialog->Show();
    dialog->SetProgress("Loading the theme...\r\nReading Layouts.", 40);
    // The text goes in with \r\n and reads back with a plain \n.
    EXPECT_EQ(dialog->GetText(), "Loading the theme...\nReading Layouts.");
    EXPECT_EQ(dialog->GetBarPosition(), 40);
    SaveWindowScreenshot(dialog, "progress_dialog");

    auto* cancel = wxDynamicCast(dialog->FindWindow(wxID_CANCEL), wxButton);
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(cancel->IsShown());
    // The click is handed straight to the button, so its handlers run before ProcessWindowEvent
    // returns.
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(cancel);
    cancel->ProcessWindowEvent(click);
    FlushEvents();

    EXPECT_TRUE(dialog->IsCanceled());
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(cancel->GetLabel(), "Canceling");
    // A running operation may report another step after the cancel; that report must not clear the
    // flag.
    dialog->ShowStep(1, "/site/images/top.gif");
    EXPECT_TRUE(dialog->IsCanceled()); // stays canceled
    // The dialog goes before the frame that owns it, and the flush lets the deferred deletions run
    // inside this test.
    dialog->Destroy();
    parent->Destroy();
    FlushEvents();
}

TEST(ProgressDialogTest, CancelIsHiddenUnlessAllowed)
{
    auto* dialog = new CDialogProgress(nullptr);
    // The button exists even when cancelling is not allowed; it is only hidden, so FindWindow
    // still finds it.
    EXPECT_FALSE(dialog->FindWindow(wxID_CANCEL)->IsShown());
    dialog->Destroy();
    FlushEvents();
}

} // namespace
