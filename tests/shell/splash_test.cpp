// The splash bar shown while the main window starts.
#include "model/files/version_text.h"
#include "shell/light_progress_bar.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace {

TEST(SplashBarTest, ShowsTheStepAndFillsTheBarWithTheShimmeringGreen)
{
    CLightProgressStartUp splash(nullptr);
    // The title the main window gives it: the version as the program shows it.
    splash.Begin("Loading Tessellon v" + GetProgramVersionText() + "...");
    splash.SetStep("Loading Preview Dialog.", 50);
    CLightProgressBar* bar = splash.GetBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsTimerRunning());
    EXPECT_EQ(bar->GetStep(), "Loading Preview Dialog.");
    EXPECT_EQ(bar->GetPercent(), 50);

    const wxImage image = CaptureWindow(bar);
    SaveWindowScreenshot(bar, "splash_bar");
    ASSERT_TRUE(image.IsOk());
    const SBarGeometry geometry = LightProgressBarGeometry(bar->GetClientSize().x, 50);
    // Middle row of the bar: green in the filled part, grey in the track.
    const int y = CLightProgressBar::kBarTop + 10;
    const int filledX = geometry.left + geometry.filled / 2;
    const int trackX = geometry.left + geometry.filled + (geometry.width - geometry.filled) / 2;
    EXPECT_GT(image.GetGreen(filledX, y), image.GetRed(filledX, y));
    EXPECT_GT(image.GetGreen(filledX, y), image.GetBlue(filledX, y));
    EXPECT_EQ(image.GetRed(trackX, y), image.GetGreen(trackX, y));
    EXPECT_EQ(image.GetGreen(trackX, y), image.GetBlue(trackX, y));

    // The timer keeps repainting: the phase moves on by itself.
    const int phase = bar->GetPhase();
    EXPECT_TRUE(RunEventLoopUntil([&] { return bar->GetPhase() != phase; }));

    splash.End();
    EXPECT_EQ(splash.GetBar(), nullptr);
    FlushEvents();
}

} // namespace
