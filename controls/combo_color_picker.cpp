// The colour drop-down of the dialogs and property pages.
#include "controls/combo_color_picker.h"

#include "controls/colour_conversion.h"
#include "controls/open_list_keys.h"

#include <wx/colordlg.h>
#include <wx/dc.h>
#include <wx/settings.h>

// Keeps a read-only combo window in step with a colour model and tells the owner of the user's
// picks. The constructor fills the window from the model, and ShowModelSelection later copies the
// model's selection and "custom" colour back to it. An ordinary pick updates the model and lets
// the window's own event go on. A pick of "more" or a right click runs the colour dialog first,
// and NotifyOwner then sends a new event if a colour was chosen. Measuring and drawing both use
// LayoutColorItem, so the list is wide enough for the text as painted.
SColorItemLayout LayoutColorItem(const RECT& item, bool notSetEntry)
{
    const int width = item.right - item.left;
    SColorItemLayout layout {};
    layout.swatch = RECT { item.left + 1, item.top + 1, item.left + width / 4, item.bottom - 1 };
    layout.hasSwatch = !notSetEntry;
    // In an entry from 0 to 100 the swatch spans 1 to 25 and the name starts at 27; without a
    // swatch it starts at 2.
    layout.textX = notSetEntry ? layout.swatch.left + 1 : item.left + width / 4 + 2;
    layout.textY = item.top + 2;
    return layout;
}

std::optional<COLORREF> CWxColorDialog::ChooseColor(COLORREF start)
{
    wxColourData data;
    data.SetColour(ToWxColour(start));
    data.SetChooseFull(true);
    wxColourDialog dialog(m_parent, &data);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return FromWxColour(dialog.GetColourData().GetColour());
}

CComboColorPicker::CComboColorPicker(
    wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, bool allowNotSet)
    : m_standardDialog(this)
{
    // The model takes a copy of the list, and the window is filled in the same order, so an index
    // means the same entry in both.
    m_model.Fill(g_colorList, allowNotSet);
    Create(parent, id, wxString(), pos, size, wxArrayString(), wxCB_READONLY);
    // Each entry's data is its colour, as the control comparisons read it.
    for (const CColorEntry& entry : m_model.GetEntries())
        Append(wxString::FromUTF8(entry.GetName().data(), entry.GetName().size()),
            wxUIntToPtr(entry.m_clrColor));
    ShowModelSelection();
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        if (GetSelection() == m_model.GetMoreIndex()) {
            // The owner hears of it once the colour dialog has answered.
            PickEntry(GetSelection());
            return;
        }
        // The model must change before Skip passes the event on, since owners read the colour from
        // the model.
        m_model.SetSelection(GetSelection());
        event.Skip();
    });
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        ChooseWithDialog();
        event.Skip();
    });
    LetOpenListTakeEnterAndEsc(*this);
}

namespace {

// Not owned: the dialog must stay alive until another one or null is set.
IColorDialog* g_pSharedColorDialog = nullptr;

} // namespace

void SetSharedColorDialog(IColorDialog* dialog)
{
    g_pSharedColorDialog = dialog;
}

IColorDialog& CComboColorPicker::Dialog()
{
    // Looked up at each use, so a shared dialog set later also serves combos that already exist,
    // unless they have their own.
    if (m_pDialog)
        return *m_pDialog;
    return g_pSharedColorDialog ? *g_pSharedColorDialog : m_standardDialog;
}

void CComboColorPicker::ShowModelSelection()
{
    // "custom" changes its colour; its data follows.
    const int custom = m_model.GetCustomIndex();
    // The custom index is the count less two, hence negative for a model with fewer than two
    // entries.
    if (custom >= 0 && custom < int(GetCount()))
        SetClientData(custom, wxUIntToPtr(m_model.GetEntries()[custom].m_clrColor));
    SetSelection(m_model.GetSelection());
    // "custom" may have a new colour under an unchanged index, so the repaint is asked for
    // explicitly.
    Refresh();
}

void CComboColorPicker::NotifyOwner()
{
    wxCommandEvent changed(wxEVT_COMBOBOX, GetId());
    changed.SetEventObject(this);
    // Index and text come from the window, so ShowModelSelection has to run before this method.
    changed.SetInt(GetSelection());
    changed.SetString(GetValue());
    ProcessWindowEvent(changed);
}

void CComboColorPicker::SelectColor(COLORREF colour)
{
    m_model.SelectColor(colour);
    ShowModelSelection();
}

void CComboColorPicker::SelectEntry(int index)
{
    m_model.SetSelection(index);
    ShowModelSelection();
}

void CComboColorPicker::PickEntry(int index)
{
    if (index != m_model.GetMoreIndex()) {
        SelectEntry(index);
        return;
    }
    // The model still shows the entry the pick started from.
    m_model.NotePickStart();
    const bool changed = m_model.PickMore(Dialog());
    ShowModelSelection();
    if (changed)
        NotifyOwner();
}

void CComboColorPicker::ChooseWithDialog()
{
    if (!m_model.ChooseWithDialog(Dialog()))
        return;
    ShowModelSelection();
    SetFocus();
    NotifyOwner();
}

wxCoord CComboColorPicker::OnMeasureItem(size_t) const
{
    return GetCharHeight() + 4;
}

wxCoord CComboColorPicker::OnMeasureItemWidth(size_t item) const
{
    // The open list is as wide as its longest name needs beside the swatch,
    // which takes the first quarter of an entry; two pixels stay after it.
    const bool notSet = item == 0 && m_model.HasNotSetEntry();
    const int text = GetTextExtent(GetString(unsigned(item))).x + 2;
    int width = notSet ? text : text * 4 / 3;
    // A text of 48 starts at width 64, where the name begins at 18 and would end at 66; the loop
    // stops at 66. The name's start moves one pixel for every four of width, so the loop ends.
    while (LayoutColorItem(RECT { 0, 0, width, 0 }, notSet).textX + text > width)
        ++width;
    return width;
}

void CComboColorPicker::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const
{
    // The index is negative when the closed control has no selection to paint.
    if (item < 0 || item >= m_model.GetCount())
        return;
    const CColorEntry& entry = m_model.GetEntries()[item];
    const bool notSet = item == 0 && m_model.HasNotSetEntry();
    const SColorItemLayout layout
        = LayoutColorItem(RECT { rect.x, rect.y, rect.x + rect.width, rect.y + rect.height }, notSet);
    const bool disabled = !IsEnabled();
    const wxColour grey = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    // Only a selected row of the open list takes the highlight colour; the closed control keeps
    // the window text colour.
    if (disabled)
        text = grey;
    else if ((flags & wxODCB_PAINTING_SELECTED) && !(flags & wxODCB_PAINTING_CONTROL))
        text = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    dc.SetTextForeground(text);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString name = wxString::FromUTF8(entry.GetName().data(), entry.GetName().size());
    // Centred in the rectangle given, which may differ in height between the closed control and a
    // list row.
    const int textY = rect.y + (rect.height - dc.GetCharHeight()) / 2;
    dc.DrawText(name, layout.textX, textY);
    if (!layout.hasSwatch)
        return;
    const RECT& s = layout.swatch;
    dc.SetPen(disabled ? wxPen(grey) : *wxBLACK_PEN);
    dc.SetBrush(wxBrush(disabled ? grey : ToWxColour(entry.m_clrColor)));
    dc.DrawRectangle(s.left, s.top, s.right - s.left, s.bottom - s.top);
}

void GetColorPickerSelection(bool& colourSet, const CComboColorPicker& picker, COLORREF& colour)
{
    const int selection = picker.GetModel().GetSelection();
    if (selection < 0)
        return;
    // For "not-set" the colour is still written, as the marker kNotSetColor, so callers must look
    // at colourSet first.
    colourSet = !(picker.HasNotSetEntry() && selection == 0);
    colour = picker.GetSelectedColor();
}
