// Hover buttons made from their specs.
#include "controls/hover_button_specs.h"

#include "controls/hover_button.h"

void DressHoverButton(CHoverButton& button, const CHoverButtonSpec& spec)
{
    // The result goes unchecked: without the picture the button keeps the caption and size it was
    // made with, and still gets its tooltip.
    button.LoadStateBitmap(spec.m_nBitmap);
    button.SetToolTipText(spec.m_pszToolTip, true);
}

CHoverButton* MakeHoverButton(
    wxWindow* parent, const CHoverButtonSpec& spec, const wxPoint& at, const wxSize& size)
{
    auto* button = new CHoverButton(parent, spec.m_nId, spec.m_pszCaption, at, size);
    DressHoverButton(*button, spec);
    return button;
}
