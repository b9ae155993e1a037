// Window pictures for GUI tests. A GTK3 window cannot be read back from the
// screen reliably (Xvfb has no compositor and windows overlap), so the
// window's widget is asked to draw itself into an image surface: the same
// drawing GTK does on screen, wx's paint handlers included.
#include "tests/support/gui/screenshot.h"

#include "tests/support/gui/event_loop.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/window.h>
// Last: their macros (Bool, Status, None) would clash with the others.
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

#include <set>

#ifndef TESSELLON_SCREENSHOT_DIR
#error "TESSELLON_SCREENSHOT_DIR must name the folder for the pictures"
#endif

namespace {

// The picture is drawn from the window's own paint, after its children
// have drawn: the toolkit lays a window out just before it paints it, so
// the drawing never meets a size still to be given (a label or bar changed
// by a background job between a wait and the drawing would). A paint the
// program forces outside the frame (wxWindow::Update after a text changed)
// may come while a size is still to be given, so only the frame's own paint
// is taken.
struct SPaintCapture
{
    cairo_surface_t* surface = nullptr;
    bool drawing = false;
    bool inFrame = false;
    bool refused = false;
};

// The capture whose own drawing runs now. A paint handler that changes a
// size (a scroll range, say) asks for a layout while the frame paints: the
// screen's paint goes on, but a second drawing of the window is refused
// until the next frame has laid it out. That refusal is the capture's, not
// the program's, so the capture takes the next frame instead.
SPaintCapture* g_capturing = nullptr;

void FrameStarts(GdkFrameClock*, gpointer data)
{
    static_cast<SPaintCapture*>(data)->inFrame = true;
}

void FrameEnds(GdkFrameClock*, gpointer data)
{
    static_cast<SPaintCapture*>(data)->inFrame = false;
}

gboolean CaptureOnDraw(GtkWidget* widget, cairo_t*, gpointer data)
{
    auto* capture = static_cast<SPaintCapture*>(data);
    if (capture->surface || capture->drawing)
        return FALSE;
    if (!capture->inFrame) {
        // Forced: the next frame lays the window out and paints it again.
        gtk_widget_queue_draw(widget);
        return FALSE;
    }
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    if (width <= 1 || height <= 1)
        return FALSE;
    capture->drawing = true;
    capture->refused = false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    g_capturing = capture;
    gtk_widget_draw(widget, cr);
    g_capturing = nullptr;
    cairo_destroy(cr);
    capture->drawing = false;
    if (capture->refused) {
        cairo_surface_destroy(surface);
        gtk_widget_queue_draw(widget);
        return FALSE;
    }
    cairo_surface_flush(surface);
    capture->surface = surface;
    return FALSE;
}

// Waits until the toolkit draws the widget once more (a window that was
// shown, resized or changed a moment ago has its paint still to come, and
// paint handlers may settle what the picture shows) and returns that
// drawing; null when no paint came within the limit.
cairo_surface_t* CaptureNextPaint(GtkWidget* widget)
{
    SPaintCapture capture;
    GdkFrameClock* clock = gtk_widget_get_frame_clock(widget);
    if (!clock)
        return nullptr;
    // The frame lays the window out after "before-paint" and paints it before "after-paint".
    const gulong starts = g_signal_connect(clock, "before-paint", G_CALLBACK(FrameStarts), &capture);
    const gulong ends = g_signal_connect(clock, "after-paint", G_CALLBACK(FrameEnds), &capture);
    const gulong handler = g_signal_connect_after(widget, "draw", G_CALLBACK(CaptureOnDraw), &capture);
    gtk_widget_queue_draw(widget);
    RunEventLoopUntil([&] { return capture.surface != nullptr; });
    g_signal_handler_disconnect(widget, handler);
    g_signal_handler_disconnect(clock, starts);
    g_signal_handler_disconnect(clock, ends);
    return capture.surface;
}

} // namespace

bool CaptureRefusedByLayout(const std::string& message)
{
    if (!g_capturing || message.find("alloc_needed") == std::string::npos)
        return false;
    g_capturing->refused = true;
    return true;
}

wxImage CaptureWindow(wxWindow* window)
{
    FlushEvents();
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (!widget || !window->IsShown())
        return wxImage();
    // A window shown a moment ago gets its size once the X server has
    // answered; wait for that rather than for a fixed time.
    auto laidOut = [](wxWindow* w) {
        auto* handle = static_cast<GtkWidget*>(w->GetHandle());
        return handle && gtk_widget_get_mapped(handle) && gtk_widget_get_allocated_width(handle) > 1
            && gtk_widget_get_allocated_height(handle) > 1;
    };
    RunEventLoopUntil([&] {
        if (!laidOut(window))
            return false;
        for (wxWindow* child : window->GetChildren())
            if (child->IsShown() && !child->IsTopLevel() && !laidOut(child))
                return false;
        return true;
    });
    FlushEvents();
    cairo_surface_t* surface = CaptureNextPaint(widget);
    if (!surface)
        return wxImage();
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);

    wxImage image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // Painted over opaque white, so every pixel is opaque.
            const uint32_t pixel = row[x];
            image.SetRGB(x, y, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

namespace {

std::string ScreenshotPath(const std::string& name)
{
    const wxString folder = TESSELLON_SCREENSHOT_DIR;
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return (folder + "/" + wxString::FromUTF8(name) + ".png").utf8_string();
}

} // namespace

std::string SaveScreenScreenshot(const std::string& name)
{
    const std::string path = ScreenshotPath(name);
    FlushEvents();
    // Without a compositor the root window holds what the screen shows.
    GdkWindow* root = gdk_get_default_root_window();
    GdkPixbuf* picture
        = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
    if (!picture) {
        ADD_FAILURE() << "the screen could not be read for \"" << name << "\"";
        return path;
    }
    GError* error = nullptr;
    EXPECT_TRUE(gdk_pixbuf_save(picture, path.c_str(), "png", &error, nullptr))
        << path << ": " << (error ? error->message : "");
    if (error)
        g_error_free(error);
    g_object_unref(picture);
    return path;
}

wxRect ControlOnScreen(wxWindow* control)
{
    auto* widget = static_cast<GtkWidget*>(control->GetHandle());
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
    int originX = 0;
    int originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
    return wxRect(originX + x, originY + y, gtk_widget_get_allocated_width(widget),
        gtk_widget_get_allocated_height(widget));
}

int ScreenPixelsOtherThan(const wxRect& rect, unsigned long colour)
{
    Display* display = gdk_x11_get_default_xdisplay();
    XImage* image = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, unsigned(rect.width),
        unsigned(rect.height), AllPlanes, ZPixmap);
    if (!image)
        return -1;
    int other = 0;
    // A 24-bit screen keeps a pixel in 32 bits: read them straight.
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    for (int y = 0; y < image->height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < image->width; ++x)
            other += ((direct ? row[x] : XGetPixel(image, x, y)) & 0xFFFFFF) != colour;
    }
    XDestroyImage(image);
    return other;
}

std::string SaveWindowScreenshot(wxWindow* window, const std::string& name)
{
    const std::string path = ScreenshotPath(name);

    // A window whose drawing the X server has not caught up with yet comes
    // out blank: give it a moment before calling it one flat colour.
    auto isFlat = [](const wxImage& picture) {
        const unsigned char* rgb = picture.GetData();
        const size_t count = static_cast<size_t>(picture.GetWidth()) * picture.GetHeight();
        for (size_t i = 1; i < count; ++i)
            if (rgb[3 * i] != rgb[0] || rgb[3 * i + 1] != rgb[1] || rgb[3 * i + 2] != rgb[2])
                return false;
        return true;
    };
    wxImage image = CaptureWindow(window);
    if (image.IsOk() && isFlat(image))
        RunEventLoopUntil([&] { return !isFlat(image = CaptureWindow(window)); }, std::chrono::seconds(3));
    if (!image.IsOk()) {
        auto* widget = static_cast<GtkWidget*>(window->GetHandle());
        ADD_FAILURE() << "window \"" << name << "\" could not be drawn (not shown, or never painted): shown "
                      << window->IsShown() << ", realized " << (widget && gtk_widget_get_realized(widget))
                      << ", size " << (widget ? gtk_widget_get_allocated_width(widget) : 0) << "x"
                      << (widget ? gtk_widget_get_allocated_height(widget) : 0) << ", mapped "
                      << gtk_widget_get_mapped(widget) << ", wx size " << window->GetSize().x << "x"
                      << window->GetSize().y;
        return path;
    }
    std::set<uint32_t> colours;
    const unsigned char* rgb = image.GetData();
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < pixels && colours.size() < 2; ++i)
        colours.insert(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
    EXPECT_GE(colours.size(), 2u) << "the picture of window \"" << name << "\" is one flat colour";
    EXPECT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) << path;
    return path;
}
