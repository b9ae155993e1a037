// COLORREF values of the model as wx colours, and back, at the window edge.
#pragma once

#include "model/types.h"

#include <wx/colour.h>

inline wxColour ToWxColour(COLORREF colour)
{
    return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

inline COLORREF FromWxColour(const wxColour& colour)
{
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}
