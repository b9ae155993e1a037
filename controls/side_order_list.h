// The Border tab's "Priority" list: the four sides in order of precedence,
// reordered by dragging an item; the new order goes at once into the
// integer the list is bound to.
#pragma once

#include <wx/vlbox.h>

#include <string>
#include <vector>

class CMyDragListBox : public wxVListBox
{
public:
    CMyDragListBox(
        wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Binds the list to the order code (null: unbinds, the default order).
    void LoadSideOrder(int32_t* order);
    const std::vector<std::string>& Items() const { return m_items; }
    // Moves the item at from before the item at to (the count: to the end)
    // and writes the bound code.
    void Dropped(size_t from, size_t to);

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnMouse(wxMouseEvent& event);
    // The place an item dropped at y goes: before the item there, or the end.
    size_t DropPlace(int y) const;

    int32_t* m_pOrder = nullptr;
    std::vector<std::string> m_items;
    mutable int m_nRowHeight = 0;
    int m_nDragged = -1;
    int m_nDropLine = -1;
};
