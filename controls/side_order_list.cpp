/*
 * Shows the sides as rows of text that can be dragged into another order. Loading decodes the
 * bound integer into the rows; a left press picks a row, motion moves an insertion line, and
 * release moves the row, encodes the new order into the integer and selects the row at its new
 * place. The dragged row and the insertion line are both -1 between drags, and drawing reads the
 * line from there.
 */
#include "controls/side_order_list.h"

#include "controls/core/side_order_and_tabs.h"

#include <wx/dc.h>
#include <wx/settings.h>

CMyDragListBox::CMyDragListBox(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : wxVListBox(parent, id, pos, size, wxBORDER_SIMPLE)
{
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_LEFT_DOWN, &CMyDragListBox::OnMouse, this);
    Bind(wxEVT_MOTION, &CMyDragListBox::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CMyDragListBox::OnMouse, this);
    // Losing the capture abandons the drag: the rows and the bound integer stay as they were, and
    // the insertion line goes.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        m_nDragged = -1;
        m_nDropLine = -1;
        Refresh();
    });
    LoadSideOrder(nullptr);
}

void CMyDragListBox::LoadSideOrder(int32_t* order)
{
    // Only the pointer is kept, so the integer must outlive the binding or be unbound with null
    // first.
    m_pOrder = order;
    m_items = order ? SideOrderItems(*order) : std::vector<std::string> { "left", "top", "right", "bottom" };
    // Counting the items again measures every row.
    if (GetItemCount() != m_items.size()) {
        SetItemCount(m_items.size());
    }
    // The old selection was a place in the previous order.
    SetSelection(wxNOT_FOUND);
    Refresh();
}

void CMyDragListBox::Dropped(size_t from, size_t to)
{
    MoveSideOrderItem(m_items, from, to);
    if (m_pOrder) {
        *m_pOrder = SideOrderCode(m_items);
    }
    Refresh();
}

void CMyDragListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT) : *wxBLACK);
    dc.DrawText(wxString::FromUTF8(m_items[n]), rect.x + 4, rect.y + (rect.height - dc.GetCharHeight()) / 2);
    // Where a dragged item would go: a line above this item (or below the last).
    if (m_nDropLine >= 0
        && (size_t(m_nDropLine) == n || (size_t(m_nDropLine) == m_items.size() && n + 1 == m_items.size()))) {
        dc.SetPen(wxPen(*wxBLACK, 2));
        const int y = size_t(m_nDropLine) == n ? rect.y + 1 : rect.GetBottom() - 1;
        dc.DrawLine(rect.x, y, rect.GetRight(), y);
    }
}

wxCoord CMyDragListBox::OnMeasureItem(size_t) const
{
    // The font's height is read once: the toolkit looks it up anew at
    // every call, and every row asks.
    if (m_nRowHeight <= 0) {
        m_nRowHeight = GetCharHeight() + 4;
    }
    return m_nRowHeight;
}

size_t CMyDragListBox::DropPlace(int y) const
{
    const int item = VirtualHitTest(y);
    return item == wxNOT_FOUND ? m_items.size() : size_t(item);
}

void CMyDragListBox::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) {
        event.Skip();
        m_nDragged = VirtualHitTest(event.GetY());
        // The capture keeps motion and the release coming when the pointer leaves the list;
        // wxWidgets does not allow a window to take it twice.
        if (m_nDragged != wxNOT_FOUND && !HasCapture()) {
            CaptureMouse();
        }
        return;
    }
    if (type == wxEVT_MOTION) {
        if (m_nDragged >= 0 && event.LeftIsDown()) {
            m_nDropLine = int(DropPlace(event.GetY()));
            Refresh();
        }
        return;
    }
    if (HasCapture()) {
        ReleaseMouse();
    }
    if (m_nDragged >= 0) {
        const size_t to = DropPlace(event.GetY());
        const size_t from = size_t(m_nDragged);
        m_nDragged = -1;
        m_nDropLine = -1;
        if (to != from) {
            Dropped(from, to);
            // Taking the row out shifts those after it up by one: row 0 dropped before row 3 ends
            // at 2, while row 3 dropped before row 1 ends at 1.
            SetSelection(int(to > from ? to - 1 : to));
        }
    }
    event.Skip();
}
