// What the colour combo holds and how it answers its user.
#include "controls/core/colour_combo_model.h"

#include "model/tables/named_colour_table.h"

// Builds the combo's entries and moves the selection among them, leaving the window to its caller.
// The positions of "custom" and "more" are counted from the end, so both must stay last. PickMore
// and ChooseWithDialog differ in the start colour and in what a cancel restores; RunDialog stores
// the chosen colour for both.
std::vector<CColorEntry> BuildColorComboEntries(const std::vector<CColorEntry>& colourList, bool allowNotSet)
{
    std::vector<CColorEntry> entries;
    entries.reserve(kNamedColorCount + 1);
    if (allowNotSet)
        entries.emplace_back("not-set", kNotSetColor);
    if (colourList.empty()) {
        entries.insert(entries.end(), g_namedColorTable.begin(), g_namedColorTable.end());
    } else {
        entries.insert(entries.end(), colourList.begin(), colourList.end());
        entries.emplace_back("custom", 0x000000);
        entries.emplace_back("more", 0xFFFFFF);
    }
    return entries;
}

void CColorComboModel::Fill(const std::vector<CColorEntry>& colourList, bool allowNotSet)
{
    m_bAllowNotSet = allowNotSet;
    m_entries = BuildColorComboEntries(colourList, allowNotSet);
    m_nSelection = m_entries.empty() ? -1 : 0;
    m_nLastSelection = -1;
}

void CColorComboModel::SetSelection(int index)
{
    m_nSelection = index >= 0 && index < GetCount() ? index : -1;
}

COLORREF CColorComboModel::GetSelectedColor() const
{
    return m_nSelection >= 0 ? m_entries[m_nSelection].m_clrColor : 0;
}

void CColorComboModel::SelectColor(COLORREF colour)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_entries[i].m_clrColor == colour) {
            m_nSelection = i;
            return;
        }
    }
    // With fewer than two entries there is no "custom" to write to, and its index would be
    // negative.
    if (GetCount() < 2)
        return;
    m_entries[GetCustomIndex()].m_clrColor = colour;
    m_nSelection = GetCustomIndex();
}

bool CColorComboModel::RunDialog(IColorDialog& dialog, COLORREF start)
{
    const std::optional<COLORREF> chosen = dialog.ChooseColor(start);
    if (!chosen)
        return false;
    // Stored first so that SelectColor finds a match at "custom" at the latest. A chosen white
    // that no earlier entry has thus selects "custom", not "more", which is white too.
    m_entries[GetCustomIndex()].m_clrColor = *chosen;
    SelectColor(*chosen);
    return true;
}

bool CColorComboModel::PickMore(IColorDialog& dialog)
{
    if (GetCount() < 2)
        return false;
    const int last = m_nLastSelection;
    // Without a noted pick since the last Fill, the dialog starts from the colour of "more"
    // itself.
    const COLORREF start
        = last >= 0 && last < GetCount() ? m_entries[last].m_clrColor : m_entries[GetMoreIndex()].m_clrColor;
    m_nSelection = GetCustomIndex();
    if (RunDialog(dialog, start))
        return true;
    // Cancelled: the entry shown before comes back, and nothing was picked.
    if (last >= 0 && last < GetCustomIndex())
        m_nSelection = last;
    return false;
}

bool CColorComboModel::ChooseWithDialog(IColorDialog& dialog)
{
    if (GetCount() < 2)
        return false;
    // The colour of "not-set" is only a marker, so it is not offered as a start.
    const COLORREF start
        = m_bAllowNotSet && m_nSelection == 0 ? m_entries[GetCustomIndex()].m_clrColor : GetSelectedColor();
    return RunDialog(dialog, start);
}
