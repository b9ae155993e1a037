// The layout colour adjustment without its dialog: the page's boxes as an
// indented list, the copy of the tree taken at the start, and each
// application of a hue, saturation and intensity shift to the chosen boxes,
// always from the colours they had at the start.
#pragma once

#include "model/box/box_navigation.h"
#include "model/box/layout_box.h"

#include <array>
#include <vector>

class CLayoutColourAdjustment
{
public:
    // root: the page's root box; current: the box the adjustment was opened
    // for (may be null or outside the tree).
    CLayoutColourAdjustment(CLayoutBox& root, const CLayoutBox* current);

    // The boxes in tree order with their indented labels.
    const std::vector<CBoxOutlineEntry>& Outline() const { return m_vecOutline; }
    // The position of the opening box in Outline(), or -1.
    int CurrentIndex() const { return m_nCurrent; }

    // Puts the starting colours back, then shifts those of the selected
    // boxes (positions in Outline()); a box's children only when they are
    // selected themselves.
    void Apply(const std::vector<int>& selected, int32_t hue, int32_t saturation, int32_t intensity);
    // Everything as it was at the start.
    void Revert();

    // The sample colours shown before and after the shift.
    static const std::array<COLORREF, 14>& SampleColours();

private:
    CLayoutBox& m_root;
    CLayoutBox m_saved;
    std::vector<CBoxOutlineEntry> m_vecOutline;
    int m_nCurrent = -1;
};
