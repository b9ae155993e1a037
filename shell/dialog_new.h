// The New Project dialog: the new project's name and folder, its target
// resolution (page width and height) and its character set.
#pragma once

#include "shell/project_commands.h"

#include <wx/dialog.h>

class CGlobalOption;
class IQuestionPrompter;
class wxChoice;
class wxTextCtrl;

enum EDialogNewId : int
{
    kIdNewGroupName = 1197,
    kIdNewGroupWebsite = 1019,
    kIdNewProjectName = 1182,
    kIdNewProjectPath = 1184,
    kIdNewBrowseFolder = 1040,
    kIdNewResolution = 1181,
    kIdNewWidth = 1183,
    kIdNewHeight = 1185,
    kIdNewCharset = 1099,
};

class CDialogNew : public wxDialog
{
public:
    CDialogNew(wxWindow* parent, const CGlobalOption& options, IQuestionPrompter& prompter);

    // Valid after OK.
    const SNewProjectValues& GetValues() const { return m_values; }

    // OK: closes with wxID_OK when the input is complete; otherwise says
    // what is missing and stays open.
    void Accept();
    void ChooseResolution(int index);

    wxTextCtrl* GetNameEdit() const { return m_pName; }
    wxTextCtrl* GetPathEdit() const { return m_pPath; }
    wxTextCtrl* GetWidthEdit() const { return m_pWidth; }
    wxTextCtrl* GetHeightEdit() const { return m_pHeight; }
    wxChoice* GetResolutionList() const { return m_pResolution; }
    wxChoice* GetCharsetList() const { return m_pCharset; }

private:
    void CreateControls();
    void OnSizeEdited(wxCommandEvent& event);

    const CGlobalOption& m_options;
    IQuestionPrompter& m_prompter;
    SNewProjectValues m_values;
    // The size edits are being filled from a preset.
    bool m_bUpdatingPreset = false;

    wxTextCtrl* m_pName = nullptr;
    wxTextCtrl* m_pPath = nullptr;
    wxTextCtrl* m_pWidth = nullptr;
    wxTextCtrl* m_pHeight = nullptr;
    wxChoice* m_pResolution = nullptr;
    wxChoice* m_pCharset = nullptr;
};
