// Three pages of the Generate dialog: the output page (output folder and
// the pages' file names), the HTML page (the options of the generated HTML
// and CSS) and the image page (where images go). Each writes every change
// straight into the project; the dialog keeps the backups.
#pragma once

#include <wx/panel.h>

#include <functional>
#include <string>

class CGlobalOption;
class CHoverButton;
class CProject;
class IQuestionPrompter;
class wxCheckBox;
class wxListCtrl;
class wxListEvent;
class wxRadioButton;
class wxSizer;
class wxTextCtrl;

// Asks for a page's sub-folder and file name; false when cancelled.
using PageNameEditor = std::function<bool(wxWindow* parent, std::string& subFolder, std::string& fileName)>;

// The page's controls and the project they edit. Folder pickers start from
// the edit's folder; the pickers that keep a history use the options'
// recent folders.
class CGeneratePageBase : public wxPanel
{
public:
    CGeneratePageBase(wxWindow* parent, CProject* project, CGlobalOption* options, IQuestionPrompter* prompter);

    // Runs instead of the page-name dialog (tests).
    void SetPageNameEditor(PageNameEditor editor) { m_fnEditPageName = std::move(editor); }

    // Puts the project's output folder into the edit and the pages into
    // the list.
    void ShowOutputFolder();
    void FillPageList();
    // As a double click on the row: edits that page's sub-folder and name.
    void EditPageRow(long row);

    wxTextCtrl* GetOutputFolderEdit() const { return m_pOutputFolder; }
    wxListCtrl* GetPageList() const { return m_pPageList; }

protected:
    // The output folder edit, browse button and page list shared by the
    // output and HTML pages.
    void AddOutputFolderControls(wxSizer* sizer);
    void AddPageListControls(wxSizer* sizer);
    std::string BrowseFolderWithHistory(const std::string& current);

    CProject* m_pProject;
    CGlobalOption* m_pOptions;
    IQuestionPrompter* m_pPrompter;
    wxTextCtrl* m_pOutputFolder = nullptr;
    CHoverButton* m_pBrowse = nullptr;
    wxListCtrl* m_pPageList = nullptr;
    PageNameEditor m_fnEditPageName;
};

class CDialogGenerateBasic : public CGeneratePageBase
{
public:
    CDialogGenerateBasic(wxWindow* parent, CProject* project, CGlobalOption* options, IQuestionPrompter* prompter);
};

class CDialogGenerateHTML : public CGeneratePageBase
{
public:
    CDialogGenerateHTML(wxWindow* parent, CProject* project, CGlobalOption* options, IQuestionPrompter* prompter);

    wxCheckBox* GetSeparateCssCheck() const { return m_pSeparateCss; }
    wxTextCtrl* GetCssFileEdit() const { return m_pCssFile; }
    wxCheckBox* GetMultipleLinesCheck() const { return m_pMultipleLines; }
    wxCheckBox* GetEliminateNewLinesCheck() const { return m_pEliminateNewLines; }

private:
    void ShowOptions();

    wxCheckBox* m_pSeparateCss = nullptr;
    wxTextCtrl* m_pCssFile = nullptr;
    wxCheckBox* m_pMultipleLines = nullptr;
    CHoverButton* m_pHelp = nullptr;
    wxCheckBox* m_pEliminateNewLines = nullptr;
    wxCheckBox* m_pOnePixelFont = nullptr;
    wxCheckBox* m_pAutoOverwrite = nullptr;
};

class CDialogGenerateImage : public CGeneratePageBase
{
public:
    CDialogGenerateImage(wxWindow* parent, CProject* project, CGlobalOption* options, IQuestionPrompter* prompter);

    // Checks the mode's radio button and enables its edits.
    void ShowFolderMode(int mode);
    wxRadioButton* GetModeRadio(int mode) const { return m_apMode[mode]; }
    wxTextCtrl* GetSubfolderEdit() const { return m_pSubfolder; }
    wxTextCtrl* GetCustomFolderEdit() const { return m_pCustomFolder; }
    CHoverButton* GetCustomBrowseButton() const { return m_pCustomBrowse; }

private:
    void SetMode(int mode);
    void OnCustomFolderChange();

    wxRadioButton* m_apMode[3] {};
    wxTextCtrl* m_pSubfolder = nullptr;
    wxTextCtrl* m_pCustomFolder = nullptr;
    CHoverButton* m_pCustomBrowse = nullptr;
    wxCheckBox* m_pRemoveDuplicates = nullptr;
    wxCheckBox* m_pClear = nullptr;
};

// A note in grey, such as "( If the output folder does not exist, ... )".
wxWindow* MakePageNote(wxWindow* parent, const wxString& text);
// The group box with its heading; what is added to the sizer lies inside
// it. Make it before the controls it frames, so that they lie above it.
wxSizer* FramedGroup(wxWindow* parent, const wxString& heading);
