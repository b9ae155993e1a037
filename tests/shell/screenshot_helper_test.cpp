// The shared picture routine: a window is taken once it has painted, and a
// blank picture fails the test that takes it.
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <filesystem>

namespace {

// Global, so that the paint handler in the second test can reach the frame without a capture. The
// fixture makes a new frame for each test and clears the pointer afterwards.
wxFrame* g_frame = nullptr;

class ScreenshotHelperTest : public testing::Test
{
protected:
    ScreenshotHelperTest()
    {
        g_frame = new wxFrame(nullptr, wxID_ANY, "picture", wxPoint(40, 40), wxSize(160, 100), wxBORDER_NONE);
        // White gives the pixels no handler draws on a known value, 255 in each channel.
        g_frame->SetBackgroundColour(*wxWHITE);
    }
    ~ScreenshotHelperTest() override
    {
        g_frame->Destroy();
        g_frame = nullptr;
    }
};

TEST_F(ScreenshotHelperTest, ABlankWindowFailsTheTest)
{
    g_frame->Show();
    // The macro passes only if the call reports exactly one non-fatal failure whose message
    // contains this text.
    EXPECT_NONFATAL_FAILURE(SaveWindowScreenshot(g_frame, "screenshot_helper_blank"), "one flat colour");
}

TEST_F(ScreenshotHelperTest, AWindowIsTakenAsItPaints)
{
    g_frame->Bind(wxEVT_PAINT, [](wxPaintEvent&) {
        wxPaintDC dc(g_frame);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(20, 20, 40, 30);
    });
    g_frame->Show();
    const wxImage image = CaptureWindow(g_frame);
    ASSERT_TRUE(image.IsOk());
    // The rectangle covers x 20 to 59 and y 20 to 49, so (30, 30) is black and (100, 80) is still
    // background.
    EXPECT_EQ(image.GetRed(30, 30), 0);
    EXPECT_EQ(image.GetRed(100, 80), 255);
    EXPECT_TRUE(std::filesystem::exists(SaveWindowScreenshot(g_frame, "screenshot_helper_painted")));
}

} // namespace
