/*
 * Shows an update check as it runs and acts on its result, and handles the result of the silent
 * start-up check as well. The constructor builds the controls and starts a worker thread; the
 * worker's steps and outcome are passed to the main thread, which stores them in m_display and
 * copies that to the controls through ShowDisplay. Once an outcome is shown, later reports are
 * ignored. Each way out of the dialog stops the worker first, because its callbacks hold a pointer
 * to the dialog. Both checks reset the past days before asking whether to open the download page.
 */
#include "shell/update_check/dialog_check_updates.h"

#include "controls/hover_button.h"
#include "controls/list_controls.h"
#include "controls/xp_group_box.h"
#include "model/files/question_prompter.h"
#include "model/files/version_text.h"
#include "model/options/global_option.h"
#include "platform/programs.h"

#include <wx/gauge.h>
#include <wx/textctrl.h>

namespace {

// These are dialog units, which the constructor turns into pixels for the font in use. The group
// and the OK button both end at 243 (7 + 236 and 193 + 50), leaving a margin of 7 in the width of
// 250.
const wxSize kClientSize(250, 139);
const wxRect kGroupRect(7, 7, 236, 99);
const wxRect kMessageRect(16, 18, 217, 39);
const wxRect kProgressRect(16, 64, 217, 14);
const wxRect kStatusRect(16, 83, 217, 14);
const wxRect kOkRect(193, 116, 50, 14);

} // namespace

bool OpenUrlInDesktopBrowser(const std::string& url)
{
    return StartBrowser(kDesktopDefaultBrowser, url);
}

// The days are reset before the question and whatever its answer, even when there is no prompter
// to ask it. An outcome without a question ends silently.
void HandleStartUpUpdateOutcome(const CUpdateCheckOutcome& outcome, const CUpdateCheckServices& services)
{
    if (outcome.ReadALine() && services.pPastDays) {
        *services.pPastDays = 0;
    }
    const std::optional<std::string> question = StartUpUpdateQuestion(outcome);
    if (!question || !services.pPrompter) {
        return;
    }
    if (services.pPrompter->Ask(*question, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes
        && services.fnOpenUrl) {
        services.fnOpenUrl(services.strServerBase + kDownloadPagePath);
    }
}

CDialogCheckUpdates::CDialogCheckUpdates(wxWindow* parent, CUpdateCheckServices services)
    : wxDialog(parent, wxID_ANY, "Tessellon Updates Check")
    , m_services(std::move(services))
    , m_strVersion(GetProgramVersionText())
{
    SetBackgroundColour(*wxWHITE);
    // Position and size are converted separately, each from dialog units to pixels.
    auto place = [this](const wxRect& r) {
        return wxRect(ConvertDialogToPixels(r.GetPosition()), ConvertDialogToPixels(r.GetSize()));
    };
    const wxRect group = place(kGroupRect);
    auto* frame = new CXPGroupBox(this, wxID_ANY, wxString(), group.GetPosition(), group.GetSize());
    frame->SetGroupBoxStyle(kGroupBoxRounded).SetBackgroundColors(frame->GetTitleBackColor(), 0xFFFFFF);
    const wxRect message = place(kMessageRect);
    m_editMessage = new wxTextCtrl(this, kIdUpdateMessage, wxString(), message.GetPosition(), message.GetSize(),
        wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL);
    const wxRect progress = place(kProgressRect);
    m_progress = new wxGauge(this, kIdUpdateProgress, 100, progress.GetPosition(), progress.GetSize());
    const wxRect status = place(kStatusRect);
    m_editStatus = new CEditColor(
        this, kIdUpdateStatus, wxString(), status.GetPosition(), status.GetSize(), wxTE_READONLY);
    m_editStatus->m_bUseTextColor = true;
    m_editStatus->m_clrText = 0x000000;
    m_editStatus->m_bUseBackColor = true;
    m_editStatus->m_clrBack = 0xFFFFFF;
    m_editStatus->ApplyColors();
    const wxRect ok = place(kOkRect);
    m_btnOK = new CHoverButton(this, wxID_OK, "&OK", ok.GetPosition(), ok.GetSize());
    m_btnOK->LoadStateBitmap(224);
    m_btnOK->SetToolTipText("OK", true);
    SetClientSize(ConvertDialogToPixels(kClientSize));

    // The handler tests the button's state itself, so OK cannot end the dialog while ShowDisplay
    // keeps it disabled.
    m_btnOK->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_btnOK->IsEnabled())
            EndModal(wxID_OK);
    });
    Bind(wxEVT_CLOSE_WINDOW, &CDialogCheckUpdates::OnClose, this);
    Bind(wxEVT_BUTTON, &CDialogCheckUpdates::OnCancel, this, wxID_CANCEL);
    // Esc closes the dialog as its close box does, the check still running or not.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            Close();
        else
            event.Skip();
    });
    // Puts the initial state of m_display into the controls before the worker can report anything.
    ShowDisplay();
    CentreOnParent();

    // Both callbacks run in the worker thread, where controls must not be touched, so CallAfter
    // hands the work to the main thread. The step and outcome are captured by value because the
    // references are gone by the time the queued call runs.
    m_worker.Start(
        m_services.strServerBase + kManualVersionPath, m_strVersion, m_services.limits,
        [this](const CUpdateCheckStep& step) { CallAfter([this, step] { OnStep(step); }); },
        [this](const CUpdateCheckOutcome& outcome) { CallAfter([this, outcome] { OnOutcome(outcome); }); });
}

// Joins the thread before any member is destroyed. After OnClose or OnCancel has already stopped
// it, this second call has nothing left to join.
CDialogCheckUpdates::~CDialogCheckUpdates()
{
    m_worker.Stop();
}

void CDialogCheckUpdates::ShowDisplay()
{
    wxString message = wxString::FromUTF8(m_display.strMessage);
    // The display texts use "\r\n", while a wxTextCtrl takes "\n" as its line end. ChangeValue,
    // unlike SetValue, sends no text event.
    message.Replace("\r\n", "\n");
    m_editMessage->ChangeValue(message);
    m_editStatus->ChangeValue(wxString::FromUTF8(m_display.strStatus));
    // The gauge was made with a range of 100, so nProgress must stay within 0 to 100.
    m_progress->SetValue(m_display.nProgress);
    m_btnOK->Enable(m_display.bOkEnabled);
}

void CDialogCheckUpdates::OnStep(const CUpdateCheckStep& step)
{
    if (m_bOutcomeShown)
        return;
    m_display.ShowStep(step);
    ShowDisplay();
}

void CDialogCheckUpdates::OnOutcome(const CUpdateCheckOutcome& outcome)
{
    // A cancelled check comes from Stop, which the dialog calls just when it is going away, so
    // there is nothing to show.
    if (m_bOutcomeShown || outcome.result == EUpdateCheckResult::Cancelled)
        return;
    // Set before the question is asked, since queued reports may be delivered while the question
    // is open.
    m_bOutcomeShown = true;
    if (outcome.ReadALine() && m_services.pPastDays)
        *m_services.pPastDays = 0;
    const std::optional<std::string> question = m_display.ShowOutcome(outcome, m_strVersion);
    // The result is on view before the question comes up over it.
    ShowDisplay();
    if (question && m_services.pPrompter
        && m_services.pPrompter->Ask(*question, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes
        && m_services.fnOpenUrl)
        m_services.fnOpenUrl(m_services.strServerBase + kDownloadPagePath);
}

// Stop waits for the thread to end, so closing can take as long as the network call needs to
// notice the cancel. A dialog shown without ShowModal is merely hidden; deleting it is left to its
// owner.
void CDialogCheckUpdates::OnClose(wxCloseEvent&)
{
    // The worker may be waiting for the network: stop it before the dialog goes.
    m_worker.Stop();
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

// Ends the dialog in the same way as OnClose, for a Cancel command.
void CDialogCheckUpdates::OnCancel(wxCommandEvent&)
{
    m_worker.Stop();
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

wxString CDialogCheckUpdates::GetMessageText() const
{
    return m_editMessage->GetValue();
}

wxString CDialogCheckUpdates::GetStatusText() const
{
    return m_editStatus->GetValue();
}

int CDialogCheckUpdates::GetProgress() const
{
    return m_progress->GetValue();
}

bool CDialogCheckUpdates::IsOkEnabled() const
{
    return m_btnOK->IsEnabled();
}
