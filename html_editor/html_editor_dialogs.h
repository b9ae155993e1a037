// The fragment editor's three small dialogs: the contents dialog edits the
// raw markup of a placeholder, the image dialog asks for a picture file or
// address, the link dialog builds a link from an address and a display
// text. The results are read after OK.
#pragma once

#include "html_editor/core/html_dialog_results.h"
#include "html_editor/html_editor_ids.h"

#include <wx/dialog.h>

#include <string>

class wxButton;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

class CDialogEditContents : public wxDialog
{
public:
    CDialogEditContents(wxWindow* parent, const std::string& text);
    std::string GetResultText() const { return m_strText; }
    wxTextCtrl* Edit() const { return m_pEdit; }

    // Reads the result from the controls (OK does so before closing).
    bool TransferDataFromWindow() override;

private:
    std::string m_strText;
    wxTextCtrl* m_pEdit = nullptr;
};

class CDialogGetImageFile : public wxDialog
{
public:
    explicit CDialogGetImageFile(wxWindow* parent);
    std::string GetResultText() const { return m_strImagePath; }

    wxRadioButton* LocalFile() const { return m_pLocalFile; }
    wxRadioButton* WebLink() const { return m_pWebLink; }
    wxTextCtrl* LocalPath() const { return m_pLocalPath; }
    wxTextCtrl* WebAddress() const { return m_pWebAddress; }
    wxButton* Browse() const { return m_pBrowse; }

    // Reads the result from the controls (OK does so before closing).
    bool TransferDataFromWindow() override;

private:
    void ChooseSource(bool localFile);
    void OnBrowse();

    std::string m_strImagePath;
    wxRadioButton* m_pLocalFile = nullptr;
    wxRadioButton* m_pWebLink = nullptr;
    wxTextCtrl* m_pLocalPath = nullptr;
    wxButton* m_pBrowse = nullptr;
    wxTextCtrl* m_pWebAddress = nullptr;
};

class CDialogGetLink : public wxDialog
{
public:
    explicit CDialogGetLink(wxWindow* parent);
    std::string GetResultText() const { return m_result.link; }
    std::string GetSecondResultText() const { return m_result.display; }

    wxRadioButton* TypeButton(LinkType type) const;
    wxTextCtrl* WebAddress() const { return m_pWeb; }
    wxChoice* Scheme() const { return m_pScheme; }
    wxTextCtrl* OtherAddress() const { return m_pOther; }
    wxTextCtrl* DisplayText() const { return m_pDisplay; }
    void SetLinkType(LinkType type);

    // Reads the result from the controls (OK does so before closing).
    bool TransferDataFromWindow() override;

private:
    CLinkDialogResult m_result;
    LinkType m_type = LinkType::Web;
    wxRadioButton* m_apTypes[3] {};
    wxTextCtrl* m_pWeb = nullptr;
    wxTextCtrl* m_pEmail = nullptr;
    wxChoice* m_pScheme = nullptr;
    wxTextCtrl* m_pOther = nullptr;
    wxTextCtrl* m_pDisplay = nullptr;
};
