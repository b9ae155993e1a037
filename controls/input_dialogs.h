// The small modal dialogs that ask for one text ("Input Dialog"), for two
// texts under two labels ("Edit Dialog") and for four side values ("Custom
// Space"). They check nothing: range checks are the caller's.
#pragma once

#include "model/types.h"

#include <wx/dialog.h>

#include <string>

class CXPGroupBox;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

class CDialogGetString : public wxDialog
{
public:
    enum : int
    {
        kEdit = 1114,
    };

    // caption: the window title (may be empty); text: the starting text,
    // shown selected so that typing replaces it.
    CDialogGetString(wxWindow* parent, const std::string& caption, const std::string& text);

    // The edit's text after OK.
    std::string GetText() const;

private:
    wxTextCtrl* m_pEdit = nullptr;
};

class CDialogGetLTRB : public wxDialog
{
public:
    enum : int
    {
        kLeft = 1133,
        kTop = 1135,
        kRight = 1137,
        kBottom = 1138,
    };

    // Every run starts from 0 in all four edits.
    explicit CDialogGetLTRB(wxWindow* parent);

    // After OK: an empty edit counts as 0.
    RECT GetValue() const;

private:
    wxTextCtrl* m_apEdits[4] {};
};

// Two texts under two labels ("Text" and "Link" unless the caller names
// them) in a group box with a heading: a page's sub-folder and file name,
// or a template's display name and tag name, for example.
class CDialogGet2String : public wxDialog
{
public:
    enum : int
    {
        kText = 1054,
        kLink = 1041,
        kCheck = 1092,
    };

    // text, link: the starting values of the two edits.
    CDialogGet2String(wxWindow* parent, std::string text = {}, std::string link = {});

    void SetLabels(const wxString& first, const wxString& second);
    // The group box's heading ("Edit the text and link" unless set).
    void SetGroupCaption(const wxString& caption);
    // The values; OK copies the edited texts into them.
    std::string GetText() const { return m_strText; }
    std::string GetLink() const { return m_strLink; }
    // The "Sub-Menu" check box, hidden unless shown here with its state.
    void ShowCheck(bool checked);
    // The check box's state after OK when it was shown; else what it was
    // given (false unless shown).
    bool GetCheck() const { return m_bCheck; }
    wxCheckBox* GetCheckBox() const { return m_pCheck; }
    wxTextCtrl* GetTextEdit() const { return m_pTextEdit; }

private:
    void OnOk(wxCommandEvent& event);

    std::string m_strText;
    std::string m_strLink;
    bool m_bCheck = false;
    CXPGroupBox* m_pGroup = nullptr;
    wxStaticText* m_pTextLabel = nullptr;
    wxStaticText* m_pLinkLabel = nullptr;
    wxTextCtrl* m_pTextEdit = nullptr;
    wxTextCtrl* m_pLinkEdit = nullptr;
    wxCheckBox* m_pCheck = nullptr;
};
