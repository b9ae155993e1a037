// What the colour combo holds and how it answers its user, without the
// window: the entries (the user's colours or the named colours, "custom"
// and "more" last, "not-set" first when the owner allows no colour), the
// selection, and the steps of picking "more" or right-clicking, which open
// the colour dialog.
#pragma once

#include "model/tables/colour_entry.h"

#include <optional>
#include <vector>

// The colour of the "not-set" entry.
inline constexpr COLORREF kNotSetColor = 0x010101;

// The entries: the colour list followed by "custom" (black) and "more"
// (white), or the named-colour table (which ends with both) when the list is
// empty; "not-set" in front when allowed.
std::vector<CColorEntry> BuildColorComboEntries(const std::vector<CColorEntry>& colourList, bool allowNotSet);

// The colour dialog as the combo needs it: a colour chosen from a start
// colour, or nothing when cancelled.
class IColorDialog
{
public:
    virtual ~IColorDialog() = default;
    virtual std::optional<COLORREF> ChooseColor(COLORREF start) = 0;
};

class CColorComboModel
{
public:
    void Fill(const std::vector<CColorEntry>& colourList, bool allowNotSet);

    const std::vector<CColorEntry>& GetEntries() const { return m_entries; }
    bool HasNotSetEntry() const { return m_bAllowNotSet; }
    int GetCount() const { return int(m_entries.size()); }
    int GetCustomIndex() const { return GetCount() - 2; }
    int GetMoreIndex() const { return GetCount() - 1; }

    int GetSelection() const { return m_nSelection; }
    void SetSelection(int index);
    // The selected entry's colour; 0 when nothing is selected.
    COLORREF GetSelectedColor() const;
    // The first entry of the colour ("not-set", "custom" and "more"
    // included); when there is none, the colour goes into "custom", which
    // is selected.
    void SelectColor(COLORREF colour);

    // The selection shown when a pick starts (from the list or with the
    // keys), which "more" starts from and returns to.
    void NotePickStart() { m_nLastSelection = m_nSelection; }

    // "more" was picked: the dialog starts from the colour of the entry
    // shown when the pick started. True when a colour was chosen (the owner
    // is to be told); when the dialog is cancelled, that entry is selected
    // again (unless it was "custom" or "more": the combo stays on "custom")
    // and nothing was picked.
    bool PickMore(IColorDialog& dialog);
    // The right button: the dialog starts from the selected colour (from
    // "custom" while "not-set" is selected). True when a colour was chosen.
    bool ChooseWithDialog(IColorDialog& dialog);

private:
    bool RunDialog(IColorDialog& dialog, COLORREF start);

    std::vector<CColorEntry> m_entries;
    bool m_bAllowNotSet = false;
    int m_nSelection = -1;
    int m_nLastSelection = -1;
};
