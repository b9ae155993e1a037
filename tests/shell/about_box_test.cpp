// The About box.
#include "shell/about_dialog.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutBoxTest, ShowsTheProgramAndThreeLinesOnTheComputer)
{
    CAboutDlg about(nullptr);
    EXPECT_EQ(about.GetTitle(), "About Tessellon");
    EXPECT_EQ(about.GetProductLine(), "Product: Tessellon");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // line has this prefix.
    EXPECT_EQ(about.GetVersionLine().rfind("Version: v", 0), 0u);
    EXPECT_EQ(about.GetComputerNameLine().rfind("Computer Name: ", 0), 0u);
    EXPECT_EQ(about.GetComputerSpeedLine().rfind("Computer Speed: ", 0), 0u);
    EXPECT_EQ(about.GetOsLine().rfind("OS: ", 0), 0u);
    // "OS: unknown" would pass the prefix check above.
    EXPECT_NE(about.GetOsLine(), "OS: unknown");

    // ShowModal blocks until EndModal, so the closing step is queued first and runs inside the
    // modal loop.
    about.CallAfter([&about] {
        SaveWindowScreenshot(&about, "about_box");
        about.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(about.ShowModal(), wxID_CANCEL);
}

} // namespace
