// The small modal dialogs that ask for one text ("Input Dialog") and for four
// side values ("Custom Space"). They check nothing: range checks are the
// caller's.
#pragma once

#include "model/types.h"

#include <wx/dialog.h>

#include <string>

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

// Two texts under a heading, each with its label ("Display Name" and
// "Default div tag name" for a template, for example).
class CDialogGet2String : public wxDialog
{
public:
    CDialogGet2String(wxWindow* parent, const std::string& heading, const std::string& firstLabel,
        const std::string& secondLabel, const std::string& first, const std::string& second);

    std::string GetFirst() const;
    std::string GetSecond() const;

private:
    wxTextCtrl* m_pFirst = nullptr;
    wxTextCtrl* m_pSecond = nullptr;
};
