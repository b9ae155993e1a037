// The main window's page strip clicked as the mouse clicks it: painted
// first, as the screen would, so that its tabs and buttons are placed.
#pragma once

#include "shell/page_manager.h"
#include "tests/support/gui/event_loop.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace page_strip {

inline void Paint(CPageManager* strip)
{
    wxBitmap bitmap(strip->GetClientSize());
    wxMemoryDC dc(bitmap);
    strip->PaintStrip(dc);
}

inline void Mouse(CPageManager* strip, wxEventType type, const wxPoint& at, bool leftDown = false)
{
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.m_leftDown = leftDown;
    event.SetEventObject(strip);
    event.SetId(strip->GetId());
    strip->ProcessWindowEvent(event);
    FlushEvents();
}

inline wxPoint Centre(const RECT& rect)
{
    return wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

inline wxPoint TabCentre(CPageManager* strip, int page)
{
    Paint(strip);
    return Centre(strip->GetModel().GetTabs().at(size_t(page)).hit);
}

inline void Click(CPageManager* strip, const wxPoint& at)
{
    Mouse(strip, wxEVT_LEFT_DOWN, at, true);
    Mouse(strip, wxEVT_LEFT_UP, at);
}

} // namespace page_strip
