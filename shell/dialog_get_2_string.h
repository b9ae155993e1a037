// The small modal dialog that asks for two texts under two labels ("Text"
// and "Link" unless the caller names them), such as a page's sub-folder and
// file name.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxStaticText;
class wxTextCtrl;

class CDialogGet2String : public wxDialog
{
public:
    CDialogGet2String(wxWindow* parent, std::string text = {}, std::string link = {});

    void SetLabels(const wxString& first, const wxString& second);
    // The values; OK copies the edited texts into them.
    std::string GetText() const { return m_strText; }
    std::string GetLink() const { return m_strLink; }
    wxTextCtrl* GetTextEdit() const { return m_pTextEdit; }
    wxTextCtrl* GetLinkEdit() const { return m_pLinkEdit; }

private:
    void OnOk(wxCommandEvent& event);

    std::string m_strText;
    std::string m_strLink;
    wxStaticText* m_pTextLabel = nullptr;
    wxStaticText* m_pLinkLabel = nullptr;
    wxTextCtrl* m_pTextEdit = nullptr;
    wxTextCtrl* m_pLinkEdit = nullptr;
};
