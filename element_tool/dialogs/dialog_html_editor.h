// "HTML Editor": one HTML fragment edited in the fragment editor window, in
// the box's background colour, content width and font size, so that it is
// edited as it will look. Resizable; OK and Cancel stay centred under the
// editor.
#pragma once

#include "model/types.h"

#include <wx/dialog.h>

#include <string>

class CHTMLEditor;
class wxButton;

class CDialogHTMLEditor : public wxDialog
{
public:
    enum : int
    {
        kEditor = 51,
    };

    // The caller sets the members before showing the dialog: showing it
    // makes the editor with them.
    explicit CDialogHTMLEditor(wxWindow* parent);

    std::string m_strHtml;
    int32_t m_nContentWidth = 200;
    int32_t m_nDefaultFontSize = 12;
    COLORREF m_clrBackground = 0xFFFFFF;

    void SetDefaultFontSize(int32_t size);
    std::string GetHtmlText() const { return m_strHtml; }

    bool Show(bool show = true) override;
    CHTMLEditor* Editor() const { return m_pEditor; }
    wxButton* OkButton() const { return m_pOk; }
    wxButton* CancelButton() const { return m_pCancel; }

    void OnOk();

private:
    void CreateEditor();
    void PlaceControls();

    CHTMLEditor* m_pEditor = nullptr;
    wxButton* m_pOk = nullptr;
    wxButton* m_pCancel = nullptr;
};
