// The Preview Option dialog: whether the preview copies the project's
// additional files next to the preview page.
#pragma once

#include <wx/dialog.h>

class CGlobalOption;
class wxCheckBox;

enum EPreviewOptionId : int
{
    kIdUseAdditionalFiles = 1391,
};

class CDialogPreviewOption : public wxDialog
{
public:
    CDialogPreviewOption(wxWindow* parent, CGlobalOption& options);

    // OK: the box goes into the options and the dialog closes.
    void Accept();

private:
    CGlobalOption& m_options;
    wxCheckBox* m_pUseAdditionalFiles = nullptr;
};
