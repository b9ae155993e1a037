// Hover buttons made from their table entries.
#include "controls/hover_button_table.h"

#include "controls/hover_button.h"

void DressHoverButton(CHoverButton& button, const CHoverButtonEntry& entry)
{
    button.LoadStateBitmap(entry.m_nBitmap);
    button.SetToolTipText(entry.m_pszToolTip, true);
}

CHoverButton* MakeHoverButton(
    wxWindow* parent, const CHoverButtonEntry& entry, const wxPoint& at, const wxSize& size)
{
    // Made at the given size, but dressing resizes it to one frame when the picture loads; the
    // parent window owns and deletes it.
    auto* button = new CHoverButton(parent, entry.m_nId, entry.m_pszCaption, at, size);
    DressHoverButton(*button, entry);
    return button;
}
