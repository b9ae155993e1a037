// The Background page's window: the picture of the open background kind,
// the cells and previews drawn over it from the record, and the controls
// of the open kind at their places; clicks go to the page.
#pragma once

#include "controls/file_bitmap.h"

#include <wx/panel.h>

#include <array>

class CBackgroundPage;
class CGlobalOption;
class CWxControlSurface;

class CBackgroundPanel : public wxPanel
{
public:
    CBackgroundPanel(wxWindow* parent, CWxControlSurface& surface);

    // The page it shows, and the options holding the pattern pictures (may
    // be null).
    void Attach(CBackgroundPage& page, const CGlobalOption* options);

private:
    void OnPaint();
    void OnClick(wxMouseEvent& event);

    CBackgroundPage* m_pPage = nullptr;
    const CGlobalOption* m_pOptions = nullptr;
    // The pictures of kinds 0, 1, 2, 3, 4 and 10, read when first drawn.
    std::array<CFileBitmap, 6> m_bitmaps;
    std::array<bool, 6> m_abRead {};
};
