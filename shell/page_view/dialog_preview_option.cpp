// The Preview Option dialog.
#include "shell/page_view/dialog_preview_option.h"

#include "controls/dialog_buttons.h"
#include "model/options/global_option.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

// Lets the user switch one option on or off, in the options object the caller passes by reference.
// The constructor copies the flag into the check box and Accept copies it back; until then the
// options stay untouched, so leaving without OK changes nothing.
CDialogPreviewOption::CDialogPreviewOption(wxWindow* parent, CGlobalOption& options)
    : wxDialog(parent, wxID_ANY, "Preview Option")
    , m_options(options)
{
    SetBackgroundColour(*wxWHITE);
    m_pUseAdditionalFiles
        = new wxCheckBox(this, kIdUseAdditionalFiles, "Use additional files in the Preview");
    m_pUseAdditionalFiles->SetValue(m_options.m_bUseAdditionalFiles);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_pUseAdditionalFiles, 0, wxALL, 14);
    column->Add(CreateOkCancelButtons(this, [this] { Accept(); }), 0,
        wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);
    CentreOnParent();
}

void CDialogPreviewOption::Accept()
{
    // Stored before the dialog ends, so the caller finds the new value when ShowModal returns.
    m_options.m_bUseAdditionalFiles = m_pUseAdditionalFiles->IsChecked();
    EndModal(wxID_OK);
}
