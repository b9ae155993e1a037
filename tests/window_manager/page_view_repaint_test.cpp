// The Page View: where a dialog over the shown page closes, the screen
// shows the page again, without the user's Refresh. WebKit's compositing
// left such a place white on a bare X server (run this program under plain
// Xvfb to see it; openbox's own redrawing hid it).
#include "model/project/project.h"
#include "shell/page_view/dialog_page.h"
#include "shell/page_view/dialog_preview_option.h"
#include "shell/program_tool_windows.h"
#include "tests/support/gui/screenshot.h"
#include "tests/window_manager/window_manager_fixture.h"

#include <X11/Xutil.h>
#include <wx/app.h>
#include <wx/webview.h>

namespace {

// The pixels of a rectangle of the screen, as X has it on the root window
// (every window's own drawing and the frames over it), that are not the
// colour (0xRRGGBB).
int ScreenPixelsOtherThan(const wxRect& rect, unsigned long colour)
{
    Display* display = gdk_x11_get_default_xdisplay();
    XImage* image = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, unsigned(rect.width),
        unsigned(rect.height), AllPlanes, ZPixmap);
    if (!image)
        return -1;
    int other = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            other += (XGetPixel(image, x, y) & 0xFFFFFF) != colour;
    XDestroyImage(image);
    return other;
}

using CPageViewRepaintTest = MainWindowUnderWindowManager;

TEST_F(CPageViewRepaintTest, ShowsThePageAgainWhereADialogClosed)
{
    CProgramToolWindowFactory programWindows;
    m_pToolWindows = &programWindows;
    CDialogMain* main = Start();
    auto* page = dynamic_cast<CDialogPage*>(main->GetPageView()->GetWindow());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetWebView(), nullptr);

    // A page of one clear colour (red in the low byte of the box's colour).
    CLayoutBox& root = main->GetProject().m_pCurrentPage->m_root;
    root.m_background.m_nKind = 1;
    root.m_background.m_clrColor = 0x2040C0;
    const unsigned long shown = 0xC04020;
    page->Raise();
    page->RefreshPreview();
    Settle();
    // The page's middle, clear of its text and of the view's edges.
    const wxRect view = ControlOnScreen(page->GetWebView());
    const wxRect middle = view.Deflate(view.width / 4, view.height / 4);
    ASSERT_TRUE(
        RunEventLoopUntil([&] { return ScreenPixelsOtherThan(middle, shown) == 0; }, std::chrono::seconds(30)))
        << "the page never showed";

    // The view's own dialog over the page, closed once the screen shows it.
    wxRect covered;
    page->CallAfter([&] {
        wxDialog* dialog = nullptr;
        RunEventLoopUntil(
            [&] {
                for (wxWindow* window : wxTopLevelWindows)
                    if (auto* options = dynamic_cast<CDialogPreviewOption*>(window))
                        dialog = options;
                if (!dialog)
                    return false;
                covered = FrameOnScreen(dialog).Intersect(middle);
                return !covered.IsEmpty()
                    && ScreenPixelsOtherThan(covered, shown) == covered.width * covered.height;
            },
            std::chrono::seconds(30));
        SaveScreenScreenshot("page_view_under_dialog");
        if (dialog)
            dialog->EndModal(wxID_CANCEL);
    });
    page->EditPreviewOptions();
    ASSERT_FALSE(covered.IsEmpty()) << "the dialog never showed over the page";

    const bool repainted
        = RunEventLoopUntil([&] { return ScreenPixelsOtherThan(covered, shown) == 0; }, std::chrono::seconds(20));
    SaveScreenScreenshot("page_view_after_dialog");
    EXPECT_TRUE(repainted) << ScreenPixelsOtherThan(covered, shown) << " of " << covered.width * covered.height
                           << " pixels where the dialog was are not the page's";
}

} // namespace
