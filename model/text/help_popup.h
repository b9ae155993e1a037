// The help pop-up of the "?" buttons. Model code and pages ask for it here;
// the window layer installs the host that shows it, so nothing below the
// windows needs a GUI.
#pragma once

#include <cstdint>
#include <string>

struct CHelpPopupRequest
{
    std::string m_strBitmapName; // file name inside the program's help folder
    int32_t m_nX = 0; // anchor point, screen coordinates
    int32_t m_nY = 0;
    bool m_bLeftAligned = false;
};

class CHelpPopupHost
{
public:
    virtual ~CHelpPopupHost() = default;
    // Shows the bitmap over the window that asked, which stays usable.
    virtual void ShowHelpPopup(const CHelpPopupRequest& request) = 0;
};

// Installs the host (nullptr removes it). Without one, help requests do nothing.
void SetHelpPopupHost(CHelpPopupHost* host);

// The pop-up's right edge 10 pixels left of x, its top 10 pixels below y.
void ShowHelpBitmapRightAligned(const std::string& bitmapName, int32_t x, int32_t y);
// The pop-up's left edge at x, its top at y.
void ShowHelpBitmapLeftAligned(const std::string& bitmapName, int32_t x, int32_t y);

struct CHelpPopupOrigin
{
    int32_t m_nLeft = 0;
    int32_t m_nTop = 0;
};

// Where the host puts the top-left corner of a pop-up window of the given
// outer width (bitmap plus frame) for the request.
CHelpPopupOrigin GetHelpPopupOrigin(const CHelpPopupRequest& request, int32_t windowWidth);
