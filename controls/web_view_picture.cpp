/*
 * Gets a snapshot of a web view from WebKit and hands it to a callback as COLORREF pixels.
 * TakeWebViewPicture puts the callback and the view's width in a heap request and starts the
 * snapshot; OnSnapshotReady later finishes it, converts the cairo surface, runs the callback and
 * frees the request. Both WebKit functions are looked up by name at run time, so nothing may call
 * them before CanTakeWebViewPicture has found them present.
 */
#include "controls/web_view_picture.h"

#include <wx/webview.h>

#include <cairo.h>
#include <dlfcn.h>
#include <gio/gio.h>

#include <algorithm>

namespace {

constexpr int kSnapshotRegionVisible = 0;
constexpr int kSnapshotOptionsNone = 0;

using SnapshotFunction = void (*)(void* view, int region, int options, GCancellable* cancellable,
    GAsyncReadyCallback callback, gpointer data);
using SnapshotFinishFunction = cairo_surface_t* (*)(void* view, GAsyncResult* result, GError** error);

struct CSnapshotCalls
{
    SnapshotFunction start = nullptr;
    SnapshotFinishFunction finish = nullptr;
};

const CSnapshotCalls& SnapshotCalls()
{
    // Looked up once, at the first call; a function not found then stays null for the rest of the
    // run.
    static const CSnapshotCalls calls {
        reinterpret_cast<SnapshotFunction>(dlsym(RTLD_DEFAULT, "webkit_web_view_get_snapshot")),
        reinterpret_cast<SnapshotFinishFunction>(dlsym(RTLD_DEFAULT, "webkit_web_view_get_snapshot_finish")),
    };
    return calls;
}

// The surface's pixels as COLORREFs over white (the alpha is dropped).
CWebViewPicture ReadSurface(cairo_surface_t* surface)
{
    CWebViewPicture picture;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    // White goes down first so that clear parts of the snapshot come out white.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    if (data && width > 0 && height > 0) {
        picture.m_nWidth = width;
        picture.m_nHeight = height;
        picture.m_pixels.reserve(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y) {
            // The stride is in bytes and may be more than 4 * width, so each row is found from it.
            const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
            for (int x = 0; x < width; ++x) {
                const uint32_t red = (row[x] >> 16) & 0xFF, green = (row[x] >> 8) & 0xFF, blue = row[x] & 0xFF;
                // Cairo keeps red in the high byte and COLORREF in the low one: 0xFF8000 becomes
                // 0x0080FF.
                picture.m_pixels.push_back(red | green << 8 | blue << 16);
            }
        }
    }
    cairo_surface_destroy(image);
    return picture;
}

struct CPictureRequest
{
    std::function<void(const CWebViewPicture&)> done;
    int viewWidth = 1;
};

void OnSnapshotReady(GObject* object, GAsyncResult* result, gpointer data)
{
    auto* request = static_cast<CPictureRequest*>(data);
    GError* error = nullptr;
    cairo_surface_t* surface = SnapshotCalls().finish(object, result, &error);
    CWebViewPicture picture;
    // The size getters in ReadSurface work only on image surfaces; any other kind leaves the
    // picture empty.
    if (surface && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
        picture = ReadSurface(surface);
        // 1600 pixels for a view 800 wide give a scale of 2.
        picture.m_dScale = double(picture.m_nWidth) / std::max(1, request->viewWidth);
    }
    if (surface)
        cairo_surface_destroy(surface);
    if (error)
        g_error_free(error);
    // Runs after a failure too, and before the delete, since the request owns the callback.
    request->done(picture);
    delete request;
}

} // namespace

bool CanTakeWebViewPicture(wxWebView* view)
{
    return view && view->GetNativeBackend() && SnapshotCalls().start && SnapshotCalls().finish;
}

bool TakeWebViewPicture(wxWebView* view, std::function<void(const CWebViewPicture&)> done)
{
    if (!CanTakeWebViewPicture(view))
        return false;
    // The width is taken now, as the view may be resized before the answer comes. OnSnapshotReady
    // deletes the request.
    auto* request = new CPictureRequest { std::move(done), std::max(1, view->GetClientSize().x) };
    SnapshotCalls().start(
        view->GetNativeBackend(), kSnapshotRegionVisible, kSnapshotOptionsNone, nullptr, OnSnapshotReady, request);
    return true;
}
