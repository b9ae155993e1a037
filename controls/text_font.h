// The text-drawing record of the windows that draw text with their own
// fonts: one font, the colours to draw it in, and the DC it is used with;
// it can shorten a text with ".." to fit a width.
#pragma once

#include "model/types.h"

#include <wx/font.h>

#include <string>

class wxDC;

class CTextFont
{
public:
    // The font by its height in pixels; extra bold when bold is set.
    void CreateByHeight(const std::string& faceName, int height, bool bold);
    // The font by its size in points.
    void CreateByPointSize(int pointSize, const std::string& faceName, bool bold);

    // Sets the colours whose flags are set and the font on the DC; nothing
    // without a DC or a font. Nothing is put back afterwards.
    void SelectIntoDC();
    // The text, or its longest start followed by ".." that fits maxWidth as
    // measured on the DC (with the font selected there); unchanged without
    // a DC.
    std::string FitText(const std::string& text, int maxWidth) const;

    const wxFont& GetFont() const { return m_font; }
    int GetHeight() const { return m_nHeight; }
    bool IsBold() const { return m_bBold; }

    wxDC* m_pDC = nullptr;
    COLORREF m_clrText = 0;
    COLORREF m_clrBack = 0;
    bool m_bUseTextColor = false;
    bool m_bUseBackColor = false;

private:
    wxFont m_font;
    // The pixel height or the point size it was made with.
    int m_nHeight = 0;
    bool m_bBold = false;
};
