// The text-drawing record.
#include "controls/text_font.h"

#include "controls/colour_conversion.h"
#include "model/text/fit_text.h"

#include <wx/dc.h>

// A zero width in the wxSize lets wx choose the character width that goes with the height.
void CTextFont::CreateByHeight(const std::string& faceName, int height, bool bold)
{
    m_font = wxFont(wxFontInfo(wxSize(0, height))
                        .FaceName(wxString::FromUTF8(faceName))
                        .Weight(bold ? wxFONTWEIGHT_EXTRABOLD : wxFONTWEIGHT_NORMAL));
    m_nHeight = height;
    m_bBold = bold;
}

// GetHeight returns points after this call but pixels after CreateByHeight, so its unit depends on
// which of the two ran last.
void CTextFont::CreateByPointSize(int pointSize, const std::string& faceName, bool bold)
{
    m_font = wxFont(wxFontInfo(pointSize)
                        .FaceName(wxString::FromUTF8(faceName))
                        .Weight(bold ? wxFONTWEIGHT_EXTRABOLD : wxFONTWEIGHT_NORMAL));
    m_nHeight = pointSize;
    m_bBold = bold;
}

void CTextFont::SelectIntoDC()
{
    if (!m_pDC || !m_font.IsOk())
        return;
    // A colour whose flag is off leaves whatever the DC already has.
    if (m_bUseTextColor)
        m_pDC->SetTextForeground(ToWxColour(m_clrText));
    if (m_bUseBackColor)
        m_pDC->SetTextBackground(ToWxColour(m_clrBack));
    m_pDC->SetFont(m_font);
}

std::string CTextFont::FitText(const std::string& text, int maxWidth) const
{
    if (!m_pDC)
        return text;
    wxDC* dc = m_pDC;
    // The part is a view without a terminating null, so its length goes along with it. Widths come
    // from the DC's current font, so SelectIntoDC goes first.
    return FitTextWithDots(text, maxWidth, [dc](std::string_view part) {
        return dc->GetTextExtent(wxString::FromUTF8(part.data(), part.size())).x;
    });
}
