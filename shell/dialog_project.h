// The option dialog of the active project: the character set, width and
// height of its current page, written into the page on OK.
#pragma once

#include "shell/project_dialog_rules.h"

#include <wx/dialog.h>

#include <vector>

class CProject;
class IQuestionPrompter;
class wxChoice;
class wxTextCtrl;

enum EDialogProjectId : int
{
    kIdProjectGroupLanguage = 1417,
    kIdProjectGroupSize = 1418,
    kIdProjectCharset = 1099,
    kIdProjectScreenSize = 1029,
    kIdProjectWidth = 1030,
    kIdProjectHeight = 1031,
};

class CDialogProject : public wxDialog
{
public:
    CDialogProject(wxWindow* parent, CProject& project, IQuestionPrompter& prompter);

    // OK: writes the page and closes with wxID_OK, or says what is wrong
    // and stays open.
    void Accept();
    void ChooseScreenSize(int index);

    wxChoice* GetCharsetList() const { return m_pCharset; }
    wxChoice* GetScreenSizeList() const { return m_pScreenSize; }
    wxTextCtrl* GetWidthEdit() const { return m_pWidth; }
    wxTextCtrl* GetHeightEdit() const { return m_pHeight; }

private:
    void CreateControls();

    CProject& m_project;
    IQuestionPrompter& m_prompter;
    // The presets, then the page's own size as "Custom".
    std::vector<SSizePreset> m_sizePresets;

    wxChoice* m_pCharset = nullptr;
    wxChoice* m_pScreenSize = nullptr;
    wxTextCtrl* m_pWidth = nullptr;
    wxTextCtrl* m_pHeight = nullptr;
};
