// The hover buttons of a window as data: each button's id, caption, picture
// and tooltip in a table, and the routines that make and dress the buttons
// from its entries, so that every window's buttons come out alike.
#pragma once

#include <wx/gdicmn.h>

class CHoverButton;
class wxWindow;

struct CHoverButtonEntry
{
    int m_nId;
    // Shown only when the picture is missing.
    const char* m_pszCaption;
    // The resource id of the three-frame picture.
    int m_nBitmap;
    const char* m_pszToolTip;
};

// Gives a made button the entry's picture and tooltip.
void DressHoverButton(CHoverButton& button, const CHoverButtonEntry& entry);

// A button of the entry on the parent, at the place and size given, dressed.
CHoverButton* MakeHoverButton(wxWindow* parent, const CHoverButtonEntry& entry,
    const wxPoint& at = wxDefaultPosition, const wxSize& size = wxDefaultSize);
