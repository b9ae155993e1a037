// The drop-down at the top of the Element Tool that chooses what the tool
// edits: the two scopes, then every box of the page indented by its depth
// and joined by coloured tree lines. The Element Tool fills it; the combo
// keeps the items' names, depths and line flags and draws them.
#pragma once

#include "controls/core/layout_combo_items.h"
#include "controls/owner_drawn_combo.h"

class CComboLayout : public COwnerDrawnCombo
{
public:
    CComboLayout(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    void AddLayoutItem(const std::string& name, int depth, const std::vector<bool>& lineFlags);
    // An index beyond the last item is ignored.
    void SetItemName(size_t index, const std::string& name);
    const CLayoutComboItems& GetItems() const { return m_items; }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;
    // The items' data go with the list's items.
    void DoDeleteOneItem(unsigned int index) override;
    void DoClear() override;

private:
    CLayoutComboItems m_items;
};
