// A top-level window's smallest client size, kept as the window's frame
// becomes known. wx turns a smallest client size into a smallest window size
// with the frame it knows at the time, and knows none before the window
// manager has framed the window: set then, the smallest client size would
// come out short by the frame.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

class CMinimumClientSize
{
public:
    // Follows the window's size from now on.
    void Attach(wxTopLevelWindow* window);
    // Sets the smallest client size now and again whenever the frame around
    // the client area changes.
    void Set(const wxSize& minimum);
    const wxSize& Get() const { return m_minimum; }

private:
    void Apply();

    wxTopLevelWindow* m_pWindow = nullptr;
    wxSize m_minimum;
    // The frame the smallest size was last set with.
    wxSize m_frame;
};
