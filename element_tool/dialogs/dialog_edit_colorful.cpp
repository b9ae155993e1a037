/*
 * Shows one text piece in controls and copies the controls back into it on OK. The constructor
 * fills and lays out the controls; OnOk reads them into m_item and ends the dialog. Until then
 * GetItem returns the piece as it was passed in, so callers read it after wxID_OK. m_bColorPicked
 * records whether the user made a pick, which the colour value alone cannot tell.
 */
#include "element_tool/dialogs/dialog_edit_colorful.h"

#include "controls/combo_color_picker.h"
#include "controls/dialog_controls.h"
#include "model/box/box_font.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>


CDialogEditColorful::CDialogEditColorful(wxWindow* parent, const CColorfulItem& item)
    : wxDialog(parent, wxID_ANY, "Edit Contents")
    , m_item(item)
{
    SetBackgroundColour(*wxWHITE);
    // The dialog, as parent, destroys its child controls, so the plain pointers need no delete.
    m_pText = new wxTextCtrl(this, kText, wxString::FromUTF8(item.m_strText), wxDefaultPosition,
        FromDIP(wxSize(360, 90)), wxTE_MULTILINE);
    m_pLink = new wxTextCtrl(
        this, kLink, wxString::FromUTF8(item.m_strLink), wxDefaultPosition, FromDIP(wxSize(360, -1)));
    m_pSize = new wxTextCtrl(this, kSize, wxString::FromUTF8(FormatColorfulSize(item.m_fSize)),
        wxDefaultPosition, FromDIP(wxSize(60, -1)));
    m_pUnit = new wxChoice(this, kUnit);
    for (const char* unit : kSizeUnitItems)
        m_pUnit->Append(wxString::FromUTF8(unit));
    // A unit outside the list leaves the choice without a selection, and OnOk then keeps the
    // stored number.
    if (item.m_nUnit >= 0 && size_t(item.m_nUnit) < kSizeUnitItems.size())
        m_pUnit->SetSelection(item.m_nUnit);
    m_pBold = new wxToggleButton(this, kBold, "Bold");
    m_pBold->SetValue(item.m_bBold);
    m_pColor = new CComboColorPicker(this, kColor, wxDefaultPosition, FromDIP(wxSize(120, -1)));
    // Showing the opening colour leaves m_bColorPicked false; only the handler below sets it.
    m_pColor->SelectColor(item.m_clrColor);
    // A pick reaches the dialog once the picker has taken it ("more" only
    // after the colour dialog's OK).
    Bind(
        wxEVT_COMBOBOX, [this](wxCommandEvent&) { m_bColorPicked = true; }, kColor);

    auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, "Text"), 0, wxALIGN_TOP);
    grid->Add(m_pText, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Link"), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(m_pLink, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Size"), 0, wxALIGN_CENTRE_VERTICAL);
    // Size, unit, bold and colour share one sizer because the grid has just two columns.
    auto* font = new wxBoxSizer(wxHORIZONTAL);
    font->Add(m_pSize, 0, wxALIGN_CENTRE_VERTICAL);
    font->Add(m_pUnit, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, FromDIP(6));
    font->Add(m_pBold, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, FromDIP(12));
    font->Add(m_pColor, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, FromDIP(12));
    grid->Add(font);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, FromDIP(10));
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    // Fits the window to its contents, so all controls must be in the sizers by now; centring then
    // uses the final size.
    SetSizerAndFit(top);
    // The handler does not skip the event, so wxDialog's own OK handling does not run and OnOk has
    // to end the dialog itself. Cancel stays with wxDialog and leaves m_item alone.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
    CentreOnParent();
}

void CDialogEditColorful::OnOk()
{
    GetControlText(m_pText, m_item.m_strText);
    GetControlText(m_pLink, m_item.m_strLink);
    m_item.m_fSize = ParseColorfulSize(m_pSize->GetValue().utf8_string());
    // wxNOT_FOUND is -1 and must not replace a unit the list could not show.
    if (m_pUnit->GetSelection() != wxNOT_FOUND)
        m_item.m_nUnit = m_pUnit->GetSelection();
    m_item.m_bBold = m_pBold->GetValue();
    m_item.m_clrColor = m_pColor->GetSelectedColor();
    // Overwrites whatever flag the incoming item carried, so the answer concerns this session
    // only.
    m_item.m_bColorChosen = m_bColorPicked;
    // EndModal is valid only while ShowModal runs; otherwise just the return code is set and the
    // window stays as it is.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
