// What the layout combo holds and draws.
#include "controls/core/layout_combo_items.h"

void CLayoutComboItems::Add(const std::string& name, int depth, const std::vector<bool>& lineFlags)
{
    m_items.push_back(SLayoutComboItem { name, depth, lineFlags });
}

void CLayoutComboItems::SetName(size_t index, const std::string& name)
{
    if (index < m_items.size())
        m_items[index].name = name;
}

void CLayoutComboItems::Delete(size_t index)
{
    if (index < m_items.size())
        m_items.erase(m_items.begin() + index);
}

SLayoutComboItemDrawing LayoutComboItemDrawing(const RECT& r, int depth, const std::vector<bool>& lineFlags)
{
    SLayoutComboItemDrawing drawing;
    drawing.textX = r.left + 5 + 10 * depth;
    // An item at depth 0 gets only its text indent and no tree lines.
    if (depth <= 0)
        return drawing;
    const int middle = (r.top + r.bottom) / 2;
    const int pens = int(kLayoutComboLinePens.size());
    // The short branch towards the text. At depth 2 it runs from x 17 to 22 at mid-height in pen
    // 2, while the text starts at r.left + 25.
    drawing.lines.push_back(
        SLayoutComboLine { depth % pens, 10 * depth - 3, middle, 10 * depth + 2, middle });
    for (int i = 0; i <= depth; ++i) {
        const int x = 10 * i - 3;
        // A level beyond the end of lineFlags counts as not running on. Outer levels then draw
        // nothing, while the item's own level still gets a line from the top to the middle, where
        // it meets the branch.
        const bool runsOn = size_t(i) < lineFlags.size() && lineFlags[i];
        if (runsOn)
            drawing.lines.push_back(SLayoutComboLine { i % pens, x, r.top, x, r.bottom });
        else if (i == depth)
            drawing.lines.push_back(SLayoutComboLine { i % pens, x, r.top, x, middle });
    }
    return drawing;
}
