// The layout drop-down of the Element Tool.
#include "controls/layout_combo.h"

#include "controls/colour_conversion.h"
#include "controls/open_list_keys.h"

#include <wx/dc.h>
#include <wx/settings.h>

CComboLayout::CComboLayout(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : COwnerDrawnCombo(parent, id, pos, size)
{
    LetOpenListTakeEnterAndEsc(*this);
}

// The item's data and the combo's own item are added together, so one index serves both. The
// combo's string stays empty because OnDrawItem takes the name from m_items.
void CComboLayout::AddLayoutItem(const std::string& name, int depth, const std::vector<bool>& lineFlags)
{
    m_items.Add(name, depth, lineFlags);
    Append(wxString());
}

void CComboLayout::SetItemName(size_t index, const std::string& name)
{
    m_items.SetName(index, name);
    Refresh();
}

void CComboLayout::DoDeleteOneItem(unsigned int index)
{
    // Both lists lose the same index; otherwise every later item would be drawn with its
    // neighbour's name and lines.
    m_items.Delete(index);
    COwnerDrawnCombo::DoDeleteOneItem(index);
}

void CComboLayout::DoClear()
{
    m_items.Clear();
    COwnerDrawnCombo::DoClear();
}

wxCoord CComboLayout::OnMeasureItem(size_t) const
{
    return GetCharHeight() + 4;
}

void CComboLayout::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const
{
    if (item < 0 || size_t(item) >= m_items.GetCount())
        return;
    const SLayoutComboItem& entry = m_items.Get(item);
    const bool inField = (flags & wxODCB_PAINTING_CONTROL) != 0;
    // The lines' positions count from the item's left edge.
    const RECT r { 0, rect.y, rect.width, rect.y + rect.height };
    // The x positions are relative and need rect.x added, while the y positions already hold
    // rect.y: with rect.x 20, a line's x1 of 5 is drawn at 25.
    const SLayoutComboItemDrawing drawing = LayoutComboItemDrawing(r, entry.depth, entry.lineFlags);
    for (const SLayoutComboLine& line : drawing.lines) {
        dc.SetPen(wxPen(ToWxColour(kLayoutComboLinePens[line.pen]), 1));
        dc.DrawLine(rect.x + line.x1, line.y1, rect.x + line.x2, line.y2);
    }
    wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    // Disabled wins over selected, and the closed field never takes the highlight text colour.
    if (!IsEnabled())
        text = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    else if ((flags & wxODCB_PAINTING_SELECTED) && !inField)
        text = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    dc.SetTextForeground(text);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Centred in height: in a row of 20 with characters 16 high, the text starts 2 below the top.
    dc.DrawText(wxString::FromUTF8(entry.name), rect.x + drawing.textX,
        rect.y + (rect.height - dc.GetCharHeight()) / 2);
}
