// The progress dialog.
#include "controls/progress_dialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>

namespace {

// Dialog units scale with the window's font, so the layout follows it; position and size are
// converted separately.
wxRect DialogRect(wxWindow* window, int x, int y, int w, int h)
{
    return wxRect(window->ConvertDialogToPixels(wxPoint(x, y)), window->ConvertDialogToPixels(wxSize(w, h)));
}

// The model writes "\r\n" between the two lines.
wxString DisplayText(const std::string& text)
{
    wxString shown = wxString::FromUTF8(text);
    shown.Replace("\r\n", "\n");
    return shown;
}

} // namespace

std::string FormatProgressStepText(int index, int count, const std::string& path)
{
    // Accepts both separators. Index 2 of 10 with "pics\a.jpg" gives "3 / 10", a line break, then
    // "a.jpg"; a path ending in a separator gives an empty name.
    const size_t separator = path.find_last_of("\\/");
    const std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    return std::to_string(index + 1) + " / " + std::to_string(count) + "\r\n" + name;
}

int ProgressStepPosition(int index, int count, int start, int span)
{
    // The product is taken in long long so that it cannot overflow int, and the fraction is cut
    // off: index 3 of 8 with start 20 and span 50 gives 18.75, then 18 + 20 = 38. The count must
    // not be zero; ShowStep checks that first.
    return static_cast<int>(static_cast<double>(static_cast<long long>(index) * span) / count) + start;
}

CDialogProgress::CDialogProgress(wxWindow* parent, bool cancelAllowed)
    : wxDialog(parent, wxID_ANY, "Processing", wxDefaultPosition, wxDefaultSize, wxCAPTION)
{
    SetBackgroundColour(*wxWHITE);
    const wxRect text = DialogRect(this, 7, 10, 187, 17);
    m_pText = new wxTextCtrl(this, kIdProgressText, wxString(), text.GetPosition(), text.GetSize(),
        wxTE_READONLY | wxTE_MULTILINE | wxTE_CENTRE | wxTE_NO_VSCROLL | wxBORDER_NONE);
    m_pText->SetBackgroundColour(*wxWHITE);
    const wxRect bar = DialogRect(this, 7, 34, 187, 14);
    m_pBar = new wxGauge(this, kIdProgressBar, 100, bar.GetPosition(), bar.GetSize());
    const wxRect cancel = DialogRect(this, 75, 55, 50, 14);
    m_pCancel = new wxButton(this, wxID_CANCEL, "Cancel", cancel.GetPosition(), cancel.GetSize());
    m_pCancel->Show(cancelAllowed);
    m_pCancel->Bind(wxEVT_BUTTON, &CDialogProgress::OnCancel, this);
    // Closing the window asks to cancel as the button does; the operation ends it.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { m_bCanceled = true; });
    SetClientSize(ConvertDialogToPixels(wxSize(201, 70)));
    CentreOnParent();
}

void CDialogProgress::ShowText(const std::string& text)
{
    // ChangeValue sets the text without sending a text event, and Update asks for the repaint now,
    // as the working thread may not return to the event loop soon.
    m_pText->ChangeValue(DisplayText(text));
    m_pText->Update();
}

void CDialogProgress::SetProgress(const std::string& text, int position)
{
    // The bar moves even when a call arrives during another one; only the text is dropped then.
    m_pBar->SetValue(std::clamp(position, 0, 100));
    if (m_bBusy)
        return;
    m_bBusy = true;
    ShowText(text);
    m_bBusy = false;
}

void CDialogProgress::ShowStep(int index, const std::string& path)
{
    // Yield below dispatches events, and a handler may report progress again. The flag drops such
    // a nested step instead of letting it yield in turn.
    if (m_bBusy)
        return;
    m_bBusy = true;
    ShowText(FormatProgressStepText(index, m_nStepCount, path));
    if (m_nStepCount > 0)
        m_pBar->SetValue(
            std::clamp(ProgressStepPosition(index, m_nStepCount, m_nBarStart, m_nBarSpan), 0, 100));
    // Lets a click on Cancel through while the work runs on this thread.
    wxTheApp->Yield(true);
    m_bBusy = false;
}

void CDialogProgress::Finish()
{
    // The window is only hidden; the object stays until it is destroyed elsewhere.
    Hide();
}

void CDialogProgress::OnCancel(wxCommandEvent&)
{
    // Only the flag is set, and the event is not skipped, so wxDialog's own Cancel handling does
    // not run and the dialog stays up.
    m_bCanceled = true;
    if (GetParent())
        m_pCancel->SetLabel("Canceling");
}

wxString CDialogProgress::GetText() const
{
    // This is the displayed form, in which "\r\n" has already become "\n".
    return m_pText->GetValue();
}

int CDialogProgress::GetBarPosition() const
{
    return m_pBar->GetValue();
}
