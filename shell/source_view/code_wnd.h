// The source viewer's text window: a read-only, line-numbered, coloured view
// of one HTML text in a fixed-pitch font, with scroll bars, a caret that
// the mouse and the cursor keys move, and keyboard paging. It paints what
// its CCodeView says.
#pragma once

#include "model/types.h"
#include "shell/source_view/code_view.h"

#include <wx/font.h>
#include <wx/window.h>

#include <array>
#include <string>
#include <unordered_map>

class CCodeWnd : public wxWindow
{
public:
    CCodeWnd(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    // The fixed-pitch font by face name and size in points (at least 6).
    void SetCodeFont(const std::string& faceName, int size);
    void SetCodeText(const std::string& text);
    // After the owner changed m_aColors or m_nTabSize.
    void MeasureMaxLineWidth();
    void UpdateScrollRanges();
    void UpdateCaret();

    CCodeView& GetView() { return m_view; }
    const wxFont& GetCodeFont() const { return m_font; }

    // Background, default text, tag and symbol, string, style, comment,
    // line number; the owner writes them directly.
    std::array<COLORREF, kCodeColourCount> m_aColors;
    // Tab stops every this many blanks; the owner writes it directly.
    int m_nTabSize = 4;

protected:
    bool AcceptsFocus() const override { return true; }

private:
    int GlyphWidth(std::string_view glyph);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void AfterMove();

    CCodeView m_view;
    wxFont m_font;
    std::string m_strFontName = "Courier New";
    int m_nFontSize = 10;
    std::array<int, 128> m_asciiWidths {};
    std::unordered_map<std::string, int> m_glyphWidths;
};
