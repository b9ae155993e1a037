// Frames painted and the control's drawings counted in them.
#include "tests/support/gui/frame_drawings.h"

#include "tests/support/gui/event_loop.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/window.h>

#include <utility>

namespace {

struct CFramesLeft
{
    int m_nLeft;
    GtkWidget* m_pTicker;
};

gboolean CountDrawing(GtkWidget*, cairo_t*, gpointer count)
{
    ++*static_cast<int*>(count);
    return FALSE;
}

void AskNextFrame(GdkFrameClock*, gpointer data)
{
    auto* left = static_cast<CFramesLeft*>(data);
    if (--left->m_nLeft > 0) {
        gtk_widget_queue_draw(left->m_pTicker);
    }
}

} // namespace

int DrawingsInFrames(const std::vector<wxWindow*>& controls, wxWindow& ticker, int frames)
{
    auto* tickerWidget = static_cast<GtkWidget*>(ticker.GetHandle());
    int drawn = 0;
    std::vector<std::pair<GtkWidget*, gulong>> onDraw;
    for (wxWindow* control : controls) {
        auto* widget = static_cast<GtkWidget*>(control->GetHandle());
        onDraw.emplace_back(widget, g_signal_connect(widget, "draw", G_CALLBACK(&CountDrawing), &drawn));
    }
    // What the X server still owes for earlier requests (the exposures of
    // a window just shown) comes in before the frames and is counted in them,
    // not in a later count, however late a busy server sends it.
    gdk_display_sync(gtk_widget_get_display(tickerWidget));
    CFramesLeft left { frames, tickerWidget };
    GdkFrameClock* clock = gtk_widget_get_frame_clock(tickerWidget);
    const gulong onPaint = g_signal_connect(clock, "after-paint", G_CALLBACK(&AskNextFrame), &left);
    gtk_widget_queue_draw(tickerWidget);
    const bool painted = RunEventLoopUntil([&left] { return left.m_nLeft <= 0; });
    g_signal_handler_disconnect(clock, onPaint);
    for (const auto& [widget, handler] : onDraw) {
        g_signal_handler_disconnect(widget, handler);
    }
    EXPECT_TRUE(painted) << "the frames were painted";
    return drawn;
}
