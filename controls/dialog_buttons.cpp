// The OK and Cancel buttons of the program's dialogs.
#include "controls/dialog_buttons.h"

#include "controls/hover_button.h"

#include <wx/dialog.h>
#include <wx/sizer.h>

wxSizer* CreateOkCancelButtons(wxDialog* dialog, std::function<void()> onOk)
{
    auto* ok = new CHoverButton(dialog, wxID_OK, "OK", wxDefaultPosition, wxSize(76, 28));
    ok->LoadStateBitmap(224);
    ok->SetToolTipText("OK", true);
    ok->Bind(wxEVT_BUTTON, [onOk = std::move(onOk)](wxCommandEvent&) { onOk(); });
    auto* cancel = new CHoverButton(dialog, wxID_CANCEL, "Cancel", wxDefaultPosition, wxSize(76, 28));
    cancel->LoadStateBitmap(241);
    cancel->SetToolTipText("Cancel", true);
    cancel->Bind(wxEVT_BUTTON, [dialog](wxCommandEvent&) { dialog->EndModal(wxID_CANCEL); });
    dialog->SetAffirmativeId(wxID_OK);
    dialog->SetEscapeId(wxID_CANCEL);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(ok, 0, wxRIGHT, 8);
    row->Add(cancel);
    return row;
}
