/*
 * Keeps an HTML fragment in the dialog's own members and moves it through an editor window that
 * exists only from the first show on. Show makes the editor once and loads the members into it, so
 * later changes to the members, other than through SetDefaultFontSize, do not reach it. OnOk
 * copies the text back into m_strHtml; Cancel leaves that string as it was.
 */
#include "element_tool/dialogs/dialog_html_editor.h"

#include "element_tool/dialogs/core/html_editor_dialog_layout.h"
#include "html_editor/html_editor.h"

#include <wx/button.h>
#include <wx/display.h>

#include <algorithm>

namespace {

// Room beside the content for the editor's border and vertical scroll bar.
constexpr int kEditorFrame = 40;
constexpr int kStartHeight = 420;

wxRect ToWx(const CPixelRect& rect)
{
    return wxRect(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

CDialogHTMLEditor::CDialogHTMLEditor(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "HTML Editor", wxDefaultPosition, wxDefaultSize,
          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    m_pOk = new wxButton(this, wxID_OK, "OK");
    m_pCancel = new wxButton(this, wxID_CANCEL, "Cancel");
    m_pOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    // Size events can arrive before the first show, so PlaceControls has to cope without an
    // editor; the buttons it places unconditionally are made above.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        PlaceControls();
        event.Skip();
    });
}

void CDialogHTMLEditor::SetDefaultFontSize(int32_t size)
{
    m_nDefaultFontSize = size;
    if (m_pEditor)
        m_pEditor->SetDefaultFontSize(size);
}

bool CDialogHTMLEditor::Show(bool show)
{
    if (show && !m_pEditor)
        CreateEditor();
    return wxDialog::Show(show);
}

void CDialogHTMLEditor::CreateEditor()
{
    m_pEditor = new CHTMLEditor(this, kEditor);
    m_pEditor->SetWideToolbar(true);
    m_pEditor->SetHtml(m_strHtml);
    m_pEditor->SetContentWidth(m_nContentWidth);
    m_pEditor->SetCrBackground(m_clrBackground);
    m_pEditor->SetCrText(0x000000);
    m_pEditor->SetDefaultFontSize(m_nDefaultFontSize);
    // Wide enough for the content where the display allows it.
    const wxRect display = wxDisplay(wxDisplay::GetFromWindow(GetParent() ? GetParent() : this)).GetClientArea();
    // The display's limit wins over the minimum: content of 200 gives 240, raised to 460; content
    // of 900 gives 940, cut to 760 on a display 800 wide.
    const int width = std::min(std::max(m_nContentWidth + kEditorFrame, 460), display.width - 40);
    const int height = std::min(kStartHeight, display.height - 80);
    SetClientSize(width, height);
    SetMinClientSize(wxSize(200, 120));
    PlaceControls();
    CentreOnParent();
    m_pEditor->SetFocus();
}

void CDialogHTMLEditor::PlaceControls()
{
    const wxSize client = GetClientSize();
    const CHtmlEditorDialogLayout layout = LayOutHtmlEditorDialog(client.x, client.y);
    if (m_pEditor)
        m_pEditor->SetSize(ToWx(layout.m_editor));
    m_pOk->SetSize(ToWx(layout.m_ok));
    m_pCancel->SetSize(ToWx(layout.m_cancel));
}

void CDialogHTMLEditor::OnOk()
{
    if (m_pEditor)
        m_strHtml = m_pEditor->GetHtml();
    // EndModal is valid only in a modal run; otherwise the code is just recorded and the dialog
    // stays open.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}
