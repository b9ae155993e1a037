/*
 * Shows the pages as a borderless pop-up list and ends with the number of the row that was
 * pressed. CAddPageList keeps the rows, the scroll position and the hit test; the dialog paints
 * what the list reports and hands it each mouse point. A press that picks a row stores the choice
 * before the dialog ends, while one that only scrolls leads to a repaint.
 */
#include "layout_editor/add_page_dialog.h"

#include "controls/dialog_buttons.h"
#include "controls/resource_bitmaps.h"
#include "layout_editor/small_layout_dialogs.h"

#include <wx/dcbuffer.h>

namespace {

// The text cut with ".." to fit the width.
wxString FitText(wxDC& dc, const wxString& text, int width)
{
    // Widths depend on the font selected in the DC, so it has to be set before the call.
    // Characters are dropped from the end until the rest fits together with the dots; if none
    // fits, the dots alone are returned, even when they are too wide.
    if (dc.GetTextExtent(text).x <= width) {
        return text;
    }
    wxString cut = text;
    while (!cut.empty() && dc.GetTextExtent(cut + "..").x > width) {
        cut.RemoveLast();
    }
    return cut + "..";
}

} // namespace

CDialogAddPage::CDialogAddPage(wxWindow* parent, std::vector<CPageListEntry> pages, const wxPoint& anchor)
    : wxDialog(parent, wxID_ANY, "Select a page to clone", wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE)
    , m_bmpBack(LoadResourceBitmap(357))
    , m_bmpNewPage(LoadResourceBitmap(359))
    , m_bmpRow(LoadResourceBitmap(360))
    , m_bmpThumb(LoadResourceBitmap(358))
    , m_font(wxFontInfo(wxSize(0, 16)).FaceName("Verdana").Family(wxFONTFAMILY_SWISS))
{
    // The list needs the row size, so it is made here, after the bitmaps, and before any handler
    // that uses it is bound.
    const wxSize row = m_bmpRow.IsOk() ? m_bmpRow.GetDefaultSize() : wxSize(148, 50);
    m_pList = std::make_unique<CAddPageList>(std::move(pages), row.x, row.y);
    // wxAutoBufferedPaintDC requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(m_bmpBack.IsOk() ? m_bmpBack.GetDefaultSize() : wxSize(210, 400));
    Move(anchor.x - 10, anchor.y + 40);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    BindDialogKeys(this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { PressAt(event.GetPosition()); });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        if (event.LeftIsDown()) {
            PressAt(event.GetPosition());
        }
    });
}

void CDialogAddPage::PressAt(const wxPoint& point)
{
    // Press can move the list without choosing, so the scroll position is compared to repaint only
    // when it changed.
    const int scroll = m_pList->Scroll();
    const std::optional<int32_t> chosen = m_pList->Press(point.x, point.y);
    if (chosen) {
        m_nChosen = *chosen;
        EndLayoutDialog(this, wxID_OK);
    } else if (m_pList->Scroll() != scroll) {
        Refresh(false);
    }
}

void CDialogAddPage::OnPaint()
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(40, 52, 86)));
    dc.Clear();
    if (m_bmpBack.IsOk()) {
        dc.DrawBitmap(m_bmpBack.GetBitmapFor(this), 0, 0);
    }
    dc.SetFont(m_font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const auto& pages = m_pList->Pages();
    for (const CAddPageList::CRow& row : m_pList->VisibleRows()) {
        const RECT& r = row.m_rect;
        const int width = r.right - r.left;
        // A negative page number marks the new-page row, which has no entry in the page list and
        // so gets its picture but no text.
        const wxBitmapBundle& picture = row.m_nPage < 0 ? m_bmpNewPage : m_bmpRow;
        if (picture.IsOk()) {
            dc.DrawBitmap(picture.GetBitmapFor(this), r.left, r.top, true);
        }
        if (row.m_nPage < 0) {
            continue;
        }
        const CPageListEntry& page = pages[size_t(row.m_nPage)];
        const wxString file = FitText(dc, wxString::FromUTF8(page.m_strFileName), width);
        auto centred = [&](const wxString& text) { return r.left + (width - dc.GetTextExtent(text).x) / 2; };
        dc.SetTextForeground(*wxWHITE);
        if (page.m_strTitle.empty()) {
            dc.DrawText(file, centred(file), r.top + 10);
        } else {
            const wxString title = FitText(dc, wxString::FromUTF8(page.m_strTitle), width);
            dc.SetTextForeground(*wxYELLOW);
            dc.DrawText(title, centred(title), r.top + 1);
            dc.SetTextForeground(*wxWHITE);
            dc.DrawText(file, centred(file), r.top + 19);
        }
    }
    // Drawn last, so that the thumb lies over the background and the rows.
    if (m_pList->HasScrollStrip() && m_bmpThumb.IsOk()) {
        dc.DrawBitmap(m_bmpThumb.GetBitmapFor(this), 178, m_pList->ThumbTop(), true);
    }
}
