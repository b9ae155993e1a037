/*
 * Previews colour shifts on a live box tree and can undo them. The constructor copies the whole
 * tree, and Apply restores that copy before it shifts the chosen boxes, so repeated calls do not
 * add up: hue 10 and then 20 ends at 20, not 30. The root is held by reference and must outlive
 * this object.
 */
#include "layout_editor/core/colour_adjustment.h"

#include "model/box/colour_shift.h"

namespace {

// Copies the saved properties back box by box, so every pointer into the
// tree stays valid.
void RestoreInPlace(CLayoutBox& live, const CLayoutBox& saved)
{
    CLayoutBox* parent = live.m_pParent;
    live.CopyProperties(saved);
    // The live parent link is put back after the copy, so it cannot end up pointing into the saved
    // tree.
    live.m_pParent = parent;
    // Only children present on both sides are restored; boxes added or removed since the copy are
    // neither deleted nor recreated.
    const size_t count = std::min(live.m_vecChildren.size(), saved.m_vecChildren.size());
    for (size_t i = 0; i < count; ++i) {
        RestoreInPlace(live.m_vecChildren[i], saved.m_vecChildren[i]);
    }
}

} // namespace

CLayoutColourAdjustment::CLayoutColourAdjustment(CLayoutBox& root, const CLayoutBox* current)
    : m_root(root)
    , m_saved(root)
{
    m_root.CollectOutline(m_vecOutline, 0);
    for (size_t i = 0; i < m_vecOutline.size(); ++i) {
        if (m_vecOutline[i].m_pBox == current) {
            m_nCurrent = int(i);
        }
    }
}

void CLayoutColourAdjustment::Apply(
    const std::vector<int>& selected, int32_t hue, int32_t saturation, int32_t intensity)
{
    Revert();
    m_vecOutline.clear();
    m_root.CollectOutline(m_vecOutline, 0);
    // Positions outside the outline are skipped. Each position should be listed once, since a
    // repeat would shift its box again.
    for (int index : selected) {
        if (index >= 0 && size_t(index) < m_vecOutline.size()) {
            ShiftBoxColours(*m_vecOutline[size_t(index)].m_pBox, hue, saturation, intensity);
        }
    }
}

void CLayoutColourAdjustment::Revert()
{
    RestoreInPlace(m_root, m_saved);
}

const std::array<COLORREF, 14>& CLayoutColourAdjustment::SampleColours()
{
    static const std::array<COLORREF, 14> kSamples { 0x000000, 0xFFFFFF, 0x0000FF, 0x0080FF, 0x00FFFF,
        0x00FF80, 0x00FF00, 0x80FF00, 0xFFFF00, 0xFF8000, 0xFF0000, 0xFF0080, 0xFF00FF, 0x8000FF };
    return kSamples;
}
