// The Page View's page where a window over it went: a toolbar button's tip
// shown by the pointer resting on the button and hidden as it leaves, and
// the Preview Option dialog opened with the pointer on the Option button
// and closed with the Esc key. The screen is read back where the window
// was, as the X server holds it: the toolkit's own drawing of the window
// would show the page whatever reached the screen. The view's scroll bars
// are let fade first, and the pointer never rests over the view: either
// has the whole view drawn again, which would hide a place left undrawn.
#pragma once

#include "model/project/project.h"
#include "shell/dialog_main.h"
#include "shell/page_view/dialog_page.h"
#include "shell/page_view/dialog_preview_option.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/gdicmn.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

namespace page_view_uncovered {

// The page's colour on the screen (red in the low byte of the box's colour).
constexpr COLORREF kPageColour = 0x2040C0;
constexpr unsigned long kShownColour = 0xC04020;
// How far in from the view's right and bottom edges its scroll bars show.
constexpr int kScrollBarStrip = 24;

// A top-level window's frame on the screen, its window manager's
// decorations included.
inline wxRect FrameOnScreen(wxTopLevelWindow* window)
{
    GdkRectangle frame {};
    gdk_window_get_frame_extents(gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle())), &frame);
    return wxRect(frame.x, frame.y, frame.width, frame.height);
}

// Waits until the screen shows the page's colour on every pixel of the
// rectangle, reading it some 25 times a second: reading the screen more
// often would leave the program no time to draw.
inline bool WaitForPage(const wxRect& rect, std::chrono::seconds limit)
{
    auto read = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    return RunEventLoopUntil(
        [&] {
            const auto now = std::chrono::steady_clock::now();
            if (now - read < std::chrono::milliseconds(40))
                return false;
            read = now;
            return ScreenPixelsOtherThan(rect, kShownColour) == 0;
        },
        limit);
}

inline CDialogPreviewOption* OpenPreviewOption()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<CDialogPreviewOption*>(window))
            return dialog;
    return nullptr;
}

inline void Click(wxUIActionSimulator& input, wxWindow* control)
{
    const wxRect rect = ControlOnScreen(control);
    input.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    input.MouseClick();
}

// Covers a part of the view with a window and takes the window away; returns
// the place on the screen the window showed over (the page's alone before
// it), or an empty one, with a failure, when it never showed there. The
// screen under the window is saved as page_view_<display>_under_<what>.
using CoverRoutine = std::function<wxRect(CDialogPage& page, const wxRect& view, const std::string& display)>;

// The Refresh button's tip, which shows below the pointer, over the top of
// the view; the pointer then goes up, off the Page View.
inline wxRect CoverWithButtonTip(CDialogPage& page, const wxRect& view, const std::string& display)
{
    wxUIActionSimulator input;
    const wxRect button = ControlOnScreen(page.FindWindow(kIdPageViewRefresh));
    // The view's top, clear of its right edge where a scroll bar may show.
    const wxRect top(view.x, view.y, view.width - kScrollBarStrip, 80);
    EXPECT_EQ(ScreenPixelsOtherThan(top, kShownColour), 0) << "the view's top is not the page";
    input.MouseMove(button.GetLeft() + button.GetWidth() / 2, button.GetTop() + button.GetHeight() / 2);
    if (!RunEventLoopUntil(
            [&] { return ScreenPixelsOtherThan(top, kShownColour) > 0; }, std::chrono::seconds(20))) {
        ADD_FAILURE() << "the button's tip never showed over the view";
        return wxRect();
    }
    SaveScreenScreenshot("page_view_" + display + "_under_tip");
    input.MouseMove(button.GetLeft() + button.GetWidth() / 2, button.GetTop() - 60);
    return top;
}

// The Preview Option dialog, centred on the Page View.
inline wxRect CoverWithPreviewOption(CDialogPage& page, const wxRect& view, const std::string& display)
{
    const wxRect middle = view.Deflate(view.width / 4, view.height / 4);
    // The dialog runs its own loop: a timer of the test's own, which runs
    // in it too, waits until the screen shows the dialog over the page,
    // gives it the keyboard as a window manager would (none may run here),
    // and presses Esc once it has it. A dialog still open after 20 seconds
    // is ended, so that the test fails rather than waits for ever.
    wxUIActionSimulator input;
    wxRect covered;
    bool focusAsked = false;
    bool escaped = false;
    bool forced = false;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    wxTimer closer;
    closer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        CDialogPreviewOption* dialog = OpenPreviewOption();
        if (escaped || forced || !dialog || !dialog->IsShown())
            return;
        if (std::chrono::steady_clock::now() > limit) {
            forced = true;
            dialog->EndModal(wxID_CANCEL);
            return;
        }
        covered = FrameOnScreen(dialog).Intersect(middle);
        if (covered.IsEmpty()
            || ScreenPixelsOtherThan(covered, kShownColour) != covered.width * covered.height)
            return;
        auto* widget = static_cast<GtkWidget*>(dialog->GetHandle());
        if (!gtk_window_has_toplevel_focus(GTK_WINDOW(widget))) {
            if (!focusAsked)
                gdk_window_focus(gtk_widget_get_window(widget), GDK_CURRENT_TIME);
            focusAsked = true;
            return;
        }
        escaped = true;
        SaveScreenScreenshot("page_view_" + display + "_under_dialog");
        input.Char(WXK_ESCAPE);
    });
    closer.Start(10);
    Click(input, page.FindWindow(kIdPageViewOption));
    // The dialog is gone once its loop has ended (it lives on the stack of
    // the Option button's handler).
    const bool closed = RunEventLoopUntil(
        [&] { return (escaped || forced) && !OpenPreviewOption(); }, std::chrono::seconds(30));
    closer.Stop();
    if (!closed || !escaped) {
        ADD_FAILURE() << (covered.IsEmpty() ? "the dialog never showed over the page"
                : focusAsked                ? "the dialog never took the keyboard or Esc"
                                            : "the dialog never showed whole");
        return wxRect();
    }
    return covered;
}

struct SCoverCase
{
    const char* name;
    CoverRoutine cover;
};

inline void PrintTo(const SCoverCase& row, std::ostream* out)
{
    *out << row.name;
}

inline const SCoverCase kCovers[] = {
    { "ButtonTip", CoverWithButtonTip },
    { "PreviewOptionDialog", CoverWithPreviewOption },
};

// Shows a page of one colour in the main window's Page View, covers a part
// of it and takes the cover away; expects the screen to show the page there
// again without a Refresh. The screen after it is saved as
// page_view_<display>_after_<case>.
inline void ExpectThePageWhereItWasCovered(
    CDialogMain* main, const SCoverCase& row, const std::string& display)
{
    auto* page = dynamic_cast<CDialogPage*>(main->GetPageView()->GetWindow());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetWebView(), nullptr);

    CLayoutBox& root = main->GetProject().m_pCurrentPage->m_root;
    root.m_background.m_nKind = 1;
    root.m_background.m_clrColor = kPageColour;
    page->Raise();
    page->RefreshPreview();
    const wxRect view = ControlOnScreen(page->GetWebView());
    // The pointer off every window, and the whole view the page's: the
    // view's scroll bars show a while after it changed or the pointer went
    // over it, and as they fade the whole view is drawn again, which would
    // hide a place left undrawn.
    wxUIActionSimulator input;
    const wxRect screen = wxGetClientDisplayRect();
    input.MouseMove(screen.GetRight() - 1, screen.GetBottom() - 1);
    const bool pageShown = WaitForPage(view, std::chrono::seconds(60));
    SaveScreenScreenshot("page_view_" + display + "_before_" + row.name);
    ASSERT_TRUE(pageShown) << ScreenPixelsOtherThan(view, kShownColour)
                           << " pixels of the view are not the page's";

    const wxRect covered = row.cover(*page, view, display);
    ASSERT_FALSE(covered.IsEmpty());
    const bool repainted = WaitForPage(covered, std::chrono::seconds(10));
    SaveScreenScreenshot("page_view_" + display + "_after_" + row.name);
    EXPECT_TRUE(repainted) << ScreenPixelsOtherThan(covered, kShownColour) << " of "
                           << covered.width * covered.height << " pixels where it was are not the page's";
}

} // namespace page_view_uncovered
