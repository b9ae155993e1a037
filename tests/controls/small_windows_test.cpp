// The status toast closes itself; the progress dialog takes a cancel and
// stays until the operation ends it.
#include "controls/help_popup_window.h"
#include "controls/progress_dialog.h"
#include "controls/status_toast.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <chrono>
#include <filesystem>

namespace {

// ShowStatusMessage blocks until the toast has closed, so the time taken around the call is the
// toast's whole life, and the callback queued before it can run only inside the toast's own loop.
TEST(StatusToastTest, ClosesItselfAfterItsFade)
{
    CToastMessageDisplay display(nullptr);
    bool pictured = false;
    // Taken while the toast runs its own loop.
    wxTheApp->CallAfter([&pictured] {
        // The display hands out no pointer to its toast, so the toast is looked up by type among
        // the open top-level windows.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* toast = dynamic_cast<CDialogMsg*>(window)) {
                SaveWindowScreenshot(toast, "status_toast");
                pictured = true;
            }
    });
    const auto start = std::chrono::steady_clock::now();
    display.ShowStatusMessage("Project saved.");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Stays false if the queued callback never ran or met no toast while it ran.
    EXPECT_TRUE(pictured);
    EXPECT_GE(elapsed, std::chrono::milliseconds(700));
    // The upper bound only tells a toast that never closes from a slow one:
    // the screenshot above may wait seconds for a loaded display to draw.
    EXPECT_LT(elapsed, std::chrono::seconds(20));
}

TEST(ProgressDialogTest, CancelIsNotedAndTheWindowStays)
{
    auto* parent = new wxFrame(nullptr, wxID_ANY, "Owner");
    auto* dialog = new CDialogProgress(parent, true);
    dialog->Show();
    // The text goes in with "\r\n" and is read back with a plain "\n".
    dialog->SetProgress("Loading the theme...\r\nReading Layouts.", 40);
    EXPECT_EQ(dialog->GetText(), "Loading the theme...\nReading Layouts.");
    EXPECT_EQ(dialog->GetBarPosition(), 40);
    SaveWindowScreenshot(dialog, "progress_dialog");

    auto* cancel = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_CANCEL));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(cancel->IsShown());
    // The click is built by hand and handed to the button's own handlers, so the test needs no
    // pointer movement or focus.
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(cancel);
    cancel->ProcessWindowEvent(click);
    FlushEvents();

    EXPECT_TRUE(dialog->IsCanceled());
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(cancel->GetLabel(), "Canceling");
    dialog->ShowStep(1, "/site/images/top.gif");
    EXPECT_TRUE(dialog->IsCanceled()); // stays canceled
    // The dialog goes before the frame that owns it. Destroying a frame only schedules its
    // deletion, and FlushEvents lets that happen before the next test.
    dialog->Destroy();
    parent->Destroy();
    FlushEvents();
}

TEST(ProgressDialogTest, CancelIsHiddenUnlessAllowed)
{
    // With the second argument left out, the cancel button is still created, only hidden:
    // FindWindow must find it, as its result is used unchecked.
    auto* dialog = new CDialogProgress(nullptr);
    EXPECT_FALSE(dialog->FindWindow(wxID_CANCEL)->IsShown());
    dialog->Destroy();
    FlushEvents();
}

} // namespace

namespace {

TEST(HelpPopupTest, ShowsThePictureRightAlignedBesideTheAnchor)
{
    tessellon_test::CScratchFolder scratch;
    const std::string helpFolder = scratch.Path("data/help");
    std::filesystem::create_directories(helpFolder);
    wxImage picture(120, 80);
    picture.SetRGB(wxRect(0, 0, 120, 80), 40, 90, 200);
    picture.SetRGB(wxRect(10, 10, 60, 20), 250, 220, 40);
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(helpFolder + "/help_page.png"), wxBITMAP_TYPE_PNG));

    CDialogMiniHelp popup(nullptr, CHelpPopupRequest { "help_page.png", 700, 300, false });
    ASSERT_TRUE(popup.IsPictureLoaded());
    EXPECT_EQ(popup.GetClientSize(), wxSize(120, 80));
    // The popup's right edge lies 10 left of the anchor's x and its top 10 below the anchor's y: a
    // window 120 wide would stand at (570, 310). GetSize is used because borders could make the
    // window wider than its picture.
    EXPECT_EQ(popup.GetPosition(), wxPoint(700 - 10 - popup.GetSize().x, 310));
    popup.Show();
    SaveWindowScreenshot(&popup, "help_popup");
    popup.Hide();
}

// Nothing is written to the scratch folder, so the constructor has to finish without a picture and
// report that through IsPictureLoaded.
TEST(HelpPopupTest, MissingPictureLeavesAnEmptyWindow)
{
    tessellon_test::CScratchFolder scratch;
    CDialogMiniHelp popup(nullptr, CHelpPopupRequest { "no_such.png", 700, 300, true });
    EXPECT_FALSE(popup.IsPictureLoaded());
}

} // namespace
