/*
 * Draws and runs two pop-up menus over one shared base. A constructor measures each text in the
 * font it is drawn with and passes the extents to SetEntries, which stacks them into m_entries and
 * sizes the window. Motion and clicks are hit-tested against those boxes; painting goes through
 * DrawEntries and a chosen index through Choose, which calls the editor. The boxes, the fonts and
 * the entry tables share one index order, so they must stay parallel.
 */
#include "html_editor/html_editor_popups.h"

#include "controls/memory_dc.h"
#include "html_editor/html_editor.h"

#include <wx/dcclient.h>
#include <wx/display.h>

namespace {

wxFont PointFont(int32_t pointTenths)
{
    // Sizes come in tenths of a point, so 105 gives 10.5; dividing by 10.0 keeps the fraction.
    return wxFont(wxFontInfo(pointTenths / 10.0).FaceName("Arial"));
}

const wxColour kHoverPen(0, 0, 128); // 0x800000
const wxColour kHoverBrush(0, 128, 255); // 0xFF8000
const wxColour kGrey(128, 128, 128);

} // namespace

CHtmlEditorPopup::CHtmlEditorPopup(CHTMLEditor* owner)
    : wxPopupTransientWindow(owner, wxBORDER_SIMPLE)
    , m_pOwner(owner)
{
    // With this style wx erases nothing beforehand, so OnPaint must cover the whole client area
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    SetLabel("Select Font");
    Bind(wxEVT_PAINT, &CHtmlEditorPopup::OnPaint, this);
    Bind(wxEVT_MOTION, &CHtmlEditorPopup::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &CHtmlEditorPopup::OnLeftDown, this);
}

void CHtmlEditorPopup::SetEntries(const std::vector<CTextExtent>& texts, int extraHeight, bool fontSelect)
{
    m_entries = StackPopupEntries(texts, extraHeight);
    const CPopupBox size = fontSelect ? FontSelectSize(m_entries) : MoreSize(m_entries);
    SetClientSize(size.width, size.height);
}

void CHtmlEditorPopup::ShowAt(const wxPoint& screen)
{
    const int index = wxDisplay::GetFromPoint(screen);
    // A point outside all displays falls back to display 0, as wxNOT_FOUND is no valid index.
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0 : unsigned(index)).GetClientArea();
    const wxSize size = GetSize();
    const CPopupBox placed
        = KeepOnDisplay({ screen.x, screen.y, size.x, size.y }, { area.x, area.y, area.width, area.height });
    Move(placed.x, placed.y);
    Popup();
}

wxPoint CHtmlEditorPopup::EntryCentreOnScreen(int index) const
{
    // at() throws for an index outside the entries, -1 included.
    const CPopupBox& entry = m_entries.at(size_t(index));
    return ClientToScreen(wxPoint(GetClientSize().x / 2, entry.y + entry.height / 2));
}

void CHtmlEditorPopup::DrawHighlight(wxDC& dc, int right, const CPopupBox& entry)
{
    dc.SetPen(wxPen(kHoverPen));
    dc.SetBrush(wxBrush(kHoverBrush));
    // right is an edge, not a width: with 95 the box starts at 3, is 92 wide and covers x 3 to 94.
    dc.DrawRoundedRectangle(3, entry.y, right - 3, entry.height, 2);
}

void CHtmlEditorPopup::OnPaint(wxPaintEvent&)
{
    wxPaintDC target(this);
    CMemoryDC buffer(target, 0xFFFFFF);
    wxDC& dc = buffer;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawEntries(dc);
}

void CHtmlEditorPopup::OnMotion(wxMouseEvent& event)
{
    const int hit = PopupEntryAt(m_entries, event.GetY());
    // Repaints only when the pointer crosses into another entry or off them, not on every move.
    if (hit != m_nHoverIndex) {
        m_nHoverIndex = hit;
        Refresh();
    }
    event.Skip();
}

void CHtmlEditorPopup::OnLeftDown(wxMouseEvent& event)
{
    // Hit-tested again, as a click can come without a motion event before it. The pop-up closes
    // before Choose, so the editor's command runs with the menu already hidden; a negative index
    // just closes.
    m_nHoverIndex = PopupEntryAt(m_entries, event.GetY());
    const int chosen = m_nHoverIndex;
    Dismiss();
    if (chosen >= 0) {
        Choose(chosen);
    }
}

// --- Font sizes ---

CFontSelect::CFontSelect(CHTMLEditor* owner)
    : CHtmlEditorPopup(owner)
{
    wxClientDC dc(this);
    std::vector<CTextExtent> texts;
    for (const CFontSizeEntry& entry : kFontSizeEntries) {
        // Kept for DrawEntries, which picks the font by entry index and so draws at the measured
        // size.
        m_fonts.push_back(PointFont(entry.pointTenths));
        dc.SetFont(m_fonts.back());
        const wxSize extent = dc.GetTextExtent(wxString::FromUTF8(FontSizeEntryText(entry)));
        texts.push_back({ extent.x, extent.y });
    }
    SetEntries(texts, 0, true);
}

void CFontSelect::DrawEntries(wxDC& dc)
{
    const int width = GetClientSize().x;
    const int centre = FontSelectCentreX(width);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const CPopupBox& entry = m_entries[i];
        dc.SetFont(m_fonts[i]);
        if (int(i) == m_nHoverIndex) {
            DrawHighlight(dc, width - 5, entry);
            dc.SetTextForeground(*wxWHITE);
        } else {
            dc.SetTextForeground(*wxBLACK);
        }
        dc.DrawText(
            wxString::FromUTF8(FontSizeEntryText(kFontSizeEntries[i])), centre - entry.width / 2, entry.y);
    }
}

void CFontSelect::Choose(int index)
{
    // The choice stays highlighted for the next opening, until the pointer
    // moves.
    m_pOwner->OnSetFontSize(kFontSizeEntries[size_t(index)].pixels);
}

// --- Commands ---

CHTMLToolMore::CHTMLToolMore(CHTMLEditor* owner)
    : CHtmlEditorPopup(owner)
    , m_font(PointFont(kMoreFontPointTenths))
{
    wxClientDC dc(this);
    dc.SetFont(m_font);
    std::vector<CTextExtent> texts;
    for (const CMoreEntry& entry : kMoreEntries) {
        const wxSize extent = dc.GetTextExtent(entry.caption);
        texts.push_back({ extent.x, extent.y });
    }
    SetEntries(texts, 2, false);
}

void CHTMLToolMore::DrawEntries(wxDC& dc)
{
    const int width = GetClientSize().x;
    const int right = MoreCaptionRight(width);
    dc.SetFont(m_font);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const CPopupBox& entry = m_entries[i];
        const bool hover = int(i) == m_nHoverIndex;
        if (hover) {
            DrawHighlight(dc, width - 5, entry);
        }
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(hover ? *wxWHITE : kGrey));
        // A 4 by 4 bullet, 4 pixels right of the edge where the right-aligned captions end.
        dc.DrawRectangle(right + 4, entry.y + 7, 4, 4);
        dc.SetTextForeground(hover ? *wxWHITE : *wxBLACK);
        dc.DrawText(kMoreEntries[i].caption, right - entry.width, entry.y);
    }
}

void CHTMLToolMore::Choose(int index)
{
    // Cleared before the command, so the next opening shows no highlight until the pointer moves.
    m_nHoverIndex = -1;
    switch (kMoreEntries[size_t(index)].command) {
    case HtmlMoreCommand::AddImage:
        m_pOwner->OnAddImage();
        break;
    case HtmlMoreCommand::AddLink:
        m_pOwner->OnAddLink();
        break;
    case HtmlMoreCommand::ClearFormat:
        m_pOwner->OnClearFormat();
        break;
    }
}
