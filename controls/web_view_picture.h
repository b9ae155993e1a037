// A picture of what a web view shows. GTK cannot read a window back, so
// WebKit is asked for a snapshot of the view's visible area; it arrives
// later, on the main thread. The calls are looked up in the WebKit library
// that wx's web view has loaded, so no WebKit headers are needed to build.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class wxWebView;

struct CWebViewPicture
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    // COLORREFs row by row (pixel (x, y) at y * width + x); opaque.
    std::vector<uint32_t> m_pixels;
    // The picture's pixels per logical pixel of the view (2 on a doubled
    // screen).
    double m_dScale = 1;
};

// Whether the view can give a picture (a WebKit view).
bool CanTakeWebViewPicture(wxWebView* view);

// Asks for the picture of the view's visible area; done runs once, later,
// on the main thread, with an empty picture when the snapshot failed.
// False, with done never run, when the view cannot give a picture. A
// caller that may be gone by then guards done itself.
bool TakeWebViewPicture(wxWebView* view, std::function<void(const CWebViewPicture&)> done);
