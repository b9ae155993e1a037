// The additional-files page of the Generate dialog (the list of the user's
// own files copied into the site, its import and export as a ".kv3" file
// list) and the small dialog that adds or edits one entry.
#pragma once

#include "generator/dialogs/core/generate_pages.h"

#include <wx/dialog.h>
#include <wx/panel.h>

#include <functional>
#include <string>
#include <vector>

class CHoverButton;
class CProject;
class IQuestionPrompter;
class wxButton;
class wxCheckBox;
class wxListCtrl;
class wxRadioButton;
class wxTextCtrl;

// "Add or edit an additional file": a source file and where it goes.
class CDialogGetAdditionalFile : public wxDialog
{
public:
    CDialogGetAdditionalFile(wxWindow* parent, const CAdditionalFile& entry, IQuestionPrompter& prompter);

    // Checks the destination's radio button and enables its edit.
    void SetDestinationMode(EAdditionalFileDestination destination);
    // What OK does: false, saying so, while no file is given.
    bool Accept();
    // The entry as the fields give it.
    CAdditionalFile GetEntry() const;

    wxTextCtrl* GetFileEdit() const { return m_pFile; }
    wxTextCtrl* GetOutputSubEdit() const { return m_pOutputSub; }
    wxTextCtrl* GetUpperSubEdit() const { return m_pUpperSub; }
    EAdditionalFileDestination GetDestination() const { return m_fields.m_destination; }

private:
    void ReadFields();

    IQuestionPrompter& m_prompter;
    CAdditionalFileFields m_fields;
    wxTextCtrl* m_pFile = nullptr;
    wxRadioButton* m_apMode[4] {};
    wxTextCtrl* m_pOutputSub = nullptr;
    wxTextCtrl* m_pUpperSub = nullptr;
};

// Runs the entry dialog; false when cancelled (tests give their own).
using AdditionalFileEditor = std::function<bool(wxWindow* parent, CAdditionalFile& entry)>;
// Asks for a list file to open or to save; empty when cancelled.
using FileListPicker = std::function<std::string(wxWindow* parent, bool save)>;

class CDialogGenerateFiles : public wxPanel
{
public:
    CDialogGenerateFiles(wxWindow* parent, CProject* project, IQuestionPrompter* prompter);

    void SetEntryEditor(AdditionalFileEditor editor) { m_fnEditEntry = std::move(editor); }
    void SetFileListPicker(FileListPicker picker) { m_fnPickFileList = std::move(picker); }

    void FillList();
    void OnAdd();
    void OnEdit();
    void OnRemove();
    void OnImport();
    void OnExport();
    // After a Cancel of the dialog.
    void ShowOverwriteFlag();

    wxListCtrl* GetList() const { return m_pList; }
    wxCheckBox* GetOverwriteCheck() const { return m_pOverwrite; }

private:
    std::vector<size_t> SelectedRows() const;

    CProject* m_pProject;
    IQuestionPrompter* m_pPrompter;
    wxListCtrl* m_pList = nullptr;
    wxCheckBox* m_pOverwrite = nullptr;
    AdditionalFileEditor m_fnEditEntry;
    FileListPicker m_fnPickFileList;
};
