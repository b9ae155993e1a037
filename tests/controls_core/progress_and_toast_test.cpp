// The progress dialog's step texts and bar positions, and the toast's fade,
// without a display.
#include "controls/progress_dialog.h"
#include "controls/status_toast.h"

#include <gtest/gtest.h>

namespace {

// Checks the texts and bar positions of the progress steps and counts the ticks of the toast's
// fade until it reports its end.
TEST(ProgressStepTest, ShowsTheCountOverTheFilesName)
{
    EXPECT_EQ(FormatProgressStepText(0, 0, "C:\\site\\index.html"), "1 / 0\r\nindex.html");
    EXPECT_EQ(FormatProgressStepText(2, 7, "/home/me/site/page.html"), "3 / 7\r\npage.html");
    EXPECT_EQ(FormatProgressStepText(0, 1, "plain.html"), "1 / 1\r\nplain.html");
    EXPECT_EQ(FormatProgressStepText(0, 1, "folder\\"), "1 / 1\r\n");
}

TEST(ProgressStepTest, BarRunsFromStartOverTheSpan)
{
    EXPECT_EQ(ProgressStepPosition(0, 3, 20, 60), 20);
    // The position is start + index x span / count: 20 + 1 x 60 / 3 = 40.
    EXPECT_EQ(ProgressStepPosition(1, 3, 20, 60), 40);
    EXPECT_EQ(ProgressStepPosition(2, 3, 20, 60), 60);
    EXPECT_EQ(ProgressStepPosition(1, 7, 0, 100), 14); // truncated
}

TEST(ToastFadeTest, GreysInStepsOfTwentyAndEndsOnTheEighthTick)
{
    CToastFade fade;
    std::vector<int> greys;
    int ticks = 0;
    for (;;) {
        ++ticks;
        // The tick that ends the fade leaves the loop before its grey is stored, so eight ticks
        // give seven levels.
        if (fade.Tick())
            break;
        greys.push_back(fade.GreyLevel());
    }
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(greys, (std::vector<int> { 20, 40, 60, 80, 100, 120, 140 }));
}

} // namespace
