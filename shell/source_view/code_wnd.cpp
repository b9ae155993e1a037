/*
 * Joins a wxWidgets window to its CCodeView: events become calls on the view, which holds the
 * text, scroll position and caret, and the window then carries the result back to the scroll bars,
 * the screen and the wxCaret. Scrolling, the wheel and handled keys end in AfterMove, while a
 * click only moves the caret. A new font, text or size passes through UpdateScrollRanges.
 * Measuring runs the other way: the view calls back into GlyphWidth, which caches widths for the
 * current font.
 */
#include "shell/source_view/code_wnd.h"

#include "shell/source_view/source_view_options.h"

#include <wx/caret.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

namespace {

// A COLORREF keeps red in its lowest byte and blue in the third, so 0xFF0000 is blue and 0x969600
// becomes wxColour(0, 0x96, 0x96), a teal.
wxColour ToColour(COLORREF colour)
{
    return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

ECodeScroll ScrollRequest(wxEventType type)
{
    if (type == wxEVT_SCROLLWIN_LINEUP)
        return ECodeScroll::LineBack;
    if (type == wxEVT_SCROLLWIN_LINEDOWN)
        return ECodeScroll::LineForward;
    if (type == wxEVT_SCROLLWIN_PAGEUP)
        return ECodeScroll::PageBack;
    if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        return ECodeScroll::PageForward;
    if (type == wxEVT_SCROLLWIN_TOP)
        return ECodeScroll::Start;
    if (type == wxEVT_SCROLLWIN_BOTTOM)
        return ECodeScroll::End;
    // Thumb tracking and thumb release, the two other types bound in the constructor, both land
    // here.
    return ECodeScroll::Thumb;
}

} // namespace

// wxWANTS_CHARS lets the cursor keys reach OnKeyDown instead of being used up by the parent
// dialog's keyboard navigation.
CCodeWnd::CCodeWnd(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxBORDER_SIMPLE | wxVSCROLL | wxHSCROLL | wxWANTS_CHARS | wxCLIP_CHILDREN)
    , m_aColors { 0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0x969600, 0x008000, 0x808080 }
{
    // wxAutoBufferedPaintDC in OnPaint requires this style; the system then leaves the background
    // to OnPaint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The window owns the caret. It must exist before SetCodeFont runs, which resizes it without a
    // null check.
    SetCaret(new wxCaret(this, 2, 10));
    Bind(wxEVT_PAINT, &CCodeWnd::OnPaint, this);
    Bind(wxEVT_SIZE, &CCodeWnd::OnSize, this);
    for (const auto& type : { wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
             wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
             wxEVT_SCROLLWIN_THUMBRELEASE })
        Bind(type, &CCodeWnd::OnScroll, this);
    Bind(wxEVT_MOUSEWHEEL, &CCodeWnd::OnWheel, this);
    Bind(wxEVT_LEFT_DOWN, &CCodeWnd::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &CCodeWnd::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CCodeWnd::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CCodeWnd::OnKillFocus, this);
    SetCodeFont(m_strFontName, m_nFontSize);
    SetCodeText(std::string());
}

void CCodeWnd::SetCodeFont(const std::string& faceName, int size)
{
    m_strFontName = faceName;
    m_nFontSize = ClampSourceFontSize(size);
    m_font = wxFont(wxFontInfo(m_nFontSize).Family(wxFONTFAMILY_TELETYPE).FaceName(wxString::FromUTF8(faceName)));
    if (!m_font.IsOk())
        m_font = wxFont(wxFontInfo(m_nFontSize).Family(wxFONTFAMILY_TELETYPE));
    SetFont(m_font);
    // -1 marks a width not yet measured. The array starts as zeros, which GlyphWidth would accept
    // as real widths, and entries of the previous font would be just as wrong, so both caches are
    // reset before the view gets its new measures.
    m_asciiWidths.fill(-1);
    m_glyphWidths.clear();
    wxClientDC dc(this);
    dc.SetFont(m_font);
    wxFontMetrics metrics = dc.GetFontMetrics();
    // Rows are painted lineHeight apart, so a height of 0 would draw them all on top of each
    // other.
    const int lineHeight = std::max(1, metrics.height + metrics.externalLeading);
    const int widest = std::max(dc.GetTextExtent("W").x, dc.GetTextExtent("M").x);
    m_view.SetMetrics(lineHeight, widest, [this](std::string_view glyph) { return GlyphWidth(glyph); });
    GetCaret()->SetSize(2, lineHeight);
    MeasureMaxLineWidth();
    UpdateScrollRanges();
    Refresh();
}

// The glyph must not be empty, as its first byte is read at once. Single ASCII bytes are looked up
// in the array, longer sequences in the map.
int CCodeWnd::GlyphWidth(std::string_view glyph)
{
    const auto first = static_cast<unsigned char>(glyph.front());
    if (glyph.size() == 1 && first < 128 && m_asciiWidths[first] >= 0)
        return m_asciiWidths[first];
    const std::string key(glyph);
    if (glyph.size() > 1)
        if (const auto it = m_glyphWidths.find(key); it != m_glyphWidths.end())
            return it->second;
    wxClientDC dc(this);
    dc.SetFont(m_font);
    const wxString text = wxString::FromUTF8(glyph.data(), glyph.size());
    // FromUTF8 returns an empty string for bytes that are not valid UTF-8; such a glyph takes no
    // room.
    const int width = text.empty() ? 0 : dc.GetTextExtent(text).x;
    if (glyph.size() == 1 && first < 128)
        m_asciiWidths[first] = width;
    else
        m_glyphWidths[key] = width;
    return width;
}

void CCodeWnd::SetCodeText(const std::string& text)
{
    m_view.SetTabSize(m_nTabSize);
    m_view.SetText(text);
    UpdateScrollRanges();
    Refresh();
    UpdateCaret();
}

// Hands the view the tab size that the owner wrote straight into m_nTabSize; until this or
// SetCodeText runs, the view still works with the old one.
void CCodeWnd::MeasureMaxLineWidth()
{
    m_view.SetTabSize(m_nTabSize);
}

void CCodeWnd::UpdateScrollRanges()
{
    const wxSize client = GetClientSize();
    // The view needs the client size first, because the visible rows and both maximum positions
    // read below depend on it.
    m_view.SetClientSize(client.x, client.y);
    const int visible = std::max(1, m_view.VisibleRows());
    // A wx scroll bar stops at range minus thumb size, so adding the visible rows to the range
    // makes TopMax the last position: with 20 rows and a TopMax of 80 the range is 100, and the
    // thumb stops at 80.
    SetScrollbar(wxVERTICAL, m_view.GetTopLine(), visible, m_view.TopMax() + visible);
    const int width = std::max(1, m_view.GetClientWidth());
    SetScrollbar(wxHORIZONTAL, m_view.GetHorizontalPos(), width, m_view.HorizontalMax() + width);
}

void CCodeWnd::UpdateCaret()
{
    wxCaret* caret = GetCaret();
    if (!caret)
        return;
    if (m_view.IsCaretOnScreen()) {
        caret->Move(m_view.CaretX(), m_view.CaretY());
        // wxCaret counts its Show and Hide calls, so each is made only when it changes the state;
        // otherwise one Hide would not undo two Shows.
        if (HasFocus() && !caret->IsVisible())
            caret->Show();
    } else if (caret->IsVisible()) {
        caret->Hide();
    }
}

void CCodeWnd::AfterMove()
{
    SetScrollPos(wxVERTICAL, m_view.GetTopLine());
    SetScrollPos(wxHORIZONTAL, m_view.GetHorizontalPos());
    // No erase is needed, since OnPaint clears the whole background itself.
    Refresh(false);
    UpdateCaret();
}

void CCodeWnd::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    dc.SetFont(m_font);
    dc.SetBackground(wxBrush(ToColour(m_aColors[kColourBackground])));
    dc.Clear();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const std::vector<uint8_t>& classes = m_view.GetClasses();
    const std::string& text = m_view.GetText();
    const int lineHeight = m_view.GetLineHeight();
    const int maxChar = m_view.GetMaxCharWidth();
    // No class is -1, so the first glyph drawn sets the colour; after that it is set only where
    // the class changes.
    int shownClass = -1;
    for (int row = 0; row < m_view.PaintedRows(); ++row) {
        const int line = m_view.GetTopLine() + row;
        const int y = row * lineHeight;
        for (const CCodeView::SGlyph& glyph : m_view.LayoutLine(line)) {
            const char c = text[static_cast<size_t>(glyph.first)];
            // These have nothing to draw; a tab's width is already in the x of the glyph after it.
            if (c == '\r' || c == '\n' || c == '\t')
                continue;
            const int x = glyph.x - m_view.GetHorizontalPos();
            // The widest character stands in for the glyph's own width. With maxChar 8, a glyph at
            // -7 may still reach into the window and is drawn, one at -8 is skipped.
            if (x <= -maxChar || x >= client.x)
                continue;
            const int codeClass = classes[static_cast<size_t>(glyph.first)];
            if (codeClass != shownClass) {
                shownClass = codeClass;
                dc.SetTextForeground(ToColour(m_aColors[codeClass == kCodeDefault ? kColourDefault : codeClass + 1]));
            }
            dc.DrawText(wxString::FromUTF8(text.data() + glyph.first, static_cast<size_t>(glyph.bytes)), x, y);
        }
    }
}

void CCodeWnd::OnSize(wxSizeEvent& event)
{
    event.Skip();
    UpdateScrollRanges();
    Refresh(false);
    UpdateCaret();
}

void CCodeWnd::OnScroll(wxScrollWinEvent& event)
{
    const ECodeScroll request = ScrollRequest(event.GetEventType());
    if (event.GetOrientation() == wxVERTICAL)
        m_view.ScrollVertical(request, event.GetPosition());
    else
        m_view.ScrollHorizontal(request, event.GetPosition());
    AfterMove();
}

void CCodeWnd::OnWheel(wxMouseEvent& event)
{
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) {
        event.Skip();
        return;
    }
    m_view.Wheel(event.GetWheelRotation());
    AfterMove();
}

void CCodeWnd::OnLeftDown(wxMouseEvent& event)
{
    // Focus is taken first because UpdateCaret shows a hidden caret only in a focused window.
    SetFocus();
    m_view.HitTest(event.GetX(), event.GetY());
    UpdateCaret();
    event.Skip();
}

void CCodeWnd::OnKeyDown(wxKeyEvent& event)
{
    const bool control = event.ControlDown();
    ECodeKey key;
    switch (event.GetKeyCode()) {
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        key = ECodeKey::PageUp;
        break;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        key = ECodeKey::PageDown;
        break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        key = ECodeKey::Home;
        break;
    case WXK_END:
    case WXK_NUMPAD_END:
        key = ECodeKey::End;
        break;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        key = ECodeKey::Left;
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        key = ECodeKey::Right;
        break;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        key = ECodeKey::Up;
        break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        key = ECodeKey::Down;
        break;
    default:
        event.Skip();
        return;
    }
    if (m_view.HandleKey(key, control)) {
        AfterMove();
        // Paints at once, so that a held key shows each step instead of several merged into one
        // repaint.
        Update();
    }
}

void CCodeWnd::OnFocus(wxFocusEvent& event)
{
    event.Skip();
    UpdateCaret();
    // Shows the caret on the strength of the event itself, in case HasFocus was not yet true
    // inside UpdateCaret.
    if (m_view.IsCaretOnScreen() && GetCaret() && !GetCaret()->IsVisible())
        GetCaret()->Show();
}

void CCodeWnd::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (GetCaret() && GetCaret()->IsVisible())
        GetCaret()->Hide();
}
