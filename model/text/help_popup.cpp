/*
 * Forwards help requests to a single process-wide host, held as a plain pointer that is not owned:
 * whoever installs it must remove it before destroying it.
 */
#include "model/text/help_popup.h"

#include <atomic>

namespace {

std::atomic<CHelpPopupHost*>& HelpPopupHost()
{
    static std::atomic<CHelpPopupHost*> host { nullptr };
    return host;
}

void ShowHelpBitmap(const std::string& bitmapName, int32_t x, int32_t y, bool leftAligned)
{
    // Loaded once, so the null check and the call use the same pointer even if another thread
    // replaces the host in between.
    if (CHelpPopupHost* host = HelpPopupHost().load()) {
        host->ShowHelpPopup(CHelpPopupRequest { bitmapName, x, y, leftAligned });
    }
}

} // namespace

void SetHelpPopupHost(CHelpPopupHost* host)
{
    HelpPopupHost().store(host);
}

void ShowHelpBitmapRightAligned(const std::string& bitmapName, int32_t x, int32_t y)
{
    ShowHelpBitmap(bitmapName, x, y, false);
}

void ShowHelpBitmapLeftAligned(const std::string& bitmapName, int32_t x, int32_t y)
{
    ShowHelpBitmap(bitmapName, x, y, true);
}

CHelpPopupOrigin GetHelpPopupOrigin(const CHelpPopupRequest& request, int32_t windowWidth)
{
    if (request.m_bLeftAligned) {
        return { request.m_nX, request.m_nY };
    }
    // With x 500 and a width of 200 the left edge is 290, which puts the right edge at 490.
    return { request.m_nX - 10 - windowWidth, request.m_nY + 10 };
}
