// The colour drop-down of the dialogs and property pages: a swatch and a
// name per entry, "custom" (the last colour chosen in the colour dialog)
// and "more" (opens the colour dialog) last, and "not-set" first when the
// owner allows no colour. Owners set and read the colour with two calls
// and hear of a change through wxEVT_COMBOBOX, also after the colour
// dialog.
#pragma once

#include "controls/core/colour_combo_model.h"
#include "controls/owner_drawn_combo.h"

// The layout of one entry: the swatch (none for "not-set") and the text.
struct SColorItemLayout
{
    bool hasSwatch;
    RECT swatch;
    int textX;
    int textY;
};
SColorItemLayout LayoutColorItem(const RECT& item, bool notSetEntry);

// The colour dialog itself (wxColourDialog).
class CWxColorDialog : public IColorDialog
{
public:
    explicit CWxColorDialog(wxWindow* parent)
        : m_parent(parent)
    {
    }
    std::optional<COLORREF> ChooseColor(COLORREF start) override;

private:
    wxWindow* m_parent;
};

class CComboColorPicker : public COwnerDrawnCombo
{
public:
    CComboColorPicker(
        wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, bool allowNotSet = false);

    // The selected entry's colour; 0 when nothing is selected.
    COLORREF GetSelectedColor() const { return m_model.GetSelectedColor(); }
    void SelectColor(COLORREF colour);
    // Shows the entry (-1: none), as an owner's load does; nobody is told.
    void SelectEntry(int index);
    bool HasNotSetEntry() const { return m_model.HasNotSetEntry(); }
    const CColorComboModel& GetModel() const { return m_model; }

    // The colour dialog "more" and the right button open; null gives the
    // standard colour dialog.
    void SetColorDialog(IColorDialog* dialog) { m_pDialog = dialog; }

    // What the control does when the user picks an entry or right-clicks
    // (the window's handlers call these).
    void PickEntry(int index);
    void ChooseWithDialog();

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;
    wxCoord OnMeasureItemWidth(size_t item) const override;

private:
    IColorDialog& Dialog();
    void ShowModelSelection();
    void NotifyOwner();

    CColorComboModel m_model;
    IColorDialog* m_pDialog = nullptr;
    CWxColorDialog m_standardDialog;
};

// The colour dialog of every combo that has none of its own (a test puts
// a scripted one in place); null gives the standard colour dialog.
void SetSharedColorDialog(IColorDialog* dialog);

// Whether a colour is set (not "not-set") and which; both outputs unchanged
// when nothing is selected.
void GetColorPickerSelection(bool& colourSet, const CComboColorPicker& picker, COLORREF& colour);
