/*
 * Lets the user fill in a form that asks the server to publish or to delete a theme, and sends it
 * without blocking the window's thread. Both dialogs share a base that owns the request job, the
 * server string and the timer. OK copies the edits into a form and hands Send a function that
 * starts the matching request; once that succeeds the dialog is disabled and PollJob runs on every
 * tick. When the job reports its end, the dialog is enabled again, and it closes only on success,
 * so after a failure the texts are still there for another try.
 */
#include "themes/theme_request_dialogs.h"

#include "controls/dialog_buttons.h"
#include "controls/file_dialogs.h"
#include "controls/progress_dialog.h"
#include "themes/core/theme_post.h"
#include "themes/core/theme_requests.h"
#include "themes/theme_dialogs.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr char kUploadNotice[] = "The upload takes 3-5 days.\r\n"
                                 "If you provide email address, we will notify the result later.\r\n"
                                 "The password will be encoded and be used when delete.\r\n"
                                 "We will check and refuse when the theme has improper contents such as virus, "
                                 "adult contents or ETC.\r\n"
                                 "You can advertise your business through the theme.\r\n"
                                 "We are giving free upgrade to customers who upload many good themes.";
constexpr char kDeletionNotice[]
    = "The deletion takes 3-5 days if the password is right. \r\nIf you provide email address, we will notify the "
      "result later.\r\nThe password will be encoded and be compared with encoded itself.";

// Texts with "\r\n" line breaks as the edits show them.
wxString Shown(const char* text)
{
    wxString shown = wxString::FromUTF8(text);
    shown.Replace("\r\n", "\n");
    return shown;
}

// Reads an edit as UTF-8, searching nested children too, so edits inside the static boxes are
// found. The cast is unchecked: the id must belong to a text control that exists in the window.
std::string Text(wxWindow* window, int id)
{
    return static_cast<wxTextCtrl*>(window->FindWindow(id))->GetValue().utf8_string();
}

} // namespace

CThemeRequestDialog::CThemeRequestDialog(
    wxWindow* parent, const wxString& title, IQuestionPrompter& prompter, std::string server)
    : wxDialog(parent, wxID_ANY, title)
    , m_pJob(std::make_unique<CThemeRequestJob>(prompter))
    , m_strServer(std::move(server))
    , m_timer(this)
{
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { PollJob(); });
    // No closing while the form is on its way.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // A forced close cannot be vetoed, so it passes on to the dialog's normal handling even
        // while sending.
        if (IsSending() && event.CanVeto()) {
            event.Veto();
            return;
        }
        event.Skip();
    });
}

CThemeRequestDialog::~CThemeRequestDialog()
{
    m_timer.Stop();
}

// Puts the label above the edit. The parent owns both windows while the sizer only places them, so
// inside a group the parent must be the group's static box. The edit is returned for the caller to
// fill in.
wxTextCtrl* CThemeRequestDialog::AddEdit(wxWindow* parent, wxSizer* sizer, int id, const wxString& label, long style)
{
    sizer->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxTOP | wxLEFT | wxRIGHT, 6);
    // Multi-line edits are 54 high; the others pass -1 and get the control's default height.
    auto* edit = new wxTextCtrl(
        parent, id, wxString(), wxDefaultPosition, wxSize(360, (style & wxTE_MULTILINE) ? 54 : -1), style);
    sizer->Add(edit, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    return edit;
}

// Calls start before returning and does not keep it, which is why callers may capture a local form
// by reference. The progress window is optional and may be null.
void CThemeRequestDialog::Send(
    const std::function<bool(CThemeRequestJob&, std::string server)>& start, CDialogProgress* progress)
{
    // A second OK during a request ends here, before start can touch the running job.
    if (IsSending()) {
        return;
    }
    // When the job refuses to start, nothing has changed yet: the dialog stays enabled, no
    // progress shows and no timer runs.
    if (!start(*m_pJob, m_strServer)) {
        return;
    }
    m_pProgress = progress;
    if (progress) {
        progress->SetProgress(kUploadProgressText, 10);
        progress->Show();
    }
    // Keeps the user from editing or sending the form again while it is under way. Timer events
    // still arrive, so polling goes on until PollJob enables the dialog.
    Disable();
    m_timer.Start(100);
}

// One tick of a running request. The finished field is empty while the job works and then holds
// its result. With progress 40 and finished empty, the bar goes to 40 and the method returns; with
// finished set to false, the bar is filled and hidden and the dialog stays open; with true, the
// dialog closes as well.
void CThemeRequestDialog::PollJob()
{
    const CThemeRequestJob::CStatus status = m_pJob->Poll();
    if (m_pProgress) {
        m_pProgress->SetProgress(kUploadProgressText, status.nProgress);
    }
    if (!status.finished) {
        return;
    }
    // Stopped before the dialog closes, so no further tick polls a job that has already given its
    // result.
    m_timer.Stop();
    if (m_pProgress) {
        m_pProgress->SetProgress(kUploadProgressText, 100);
        m_pProgress->Hide();
        m_pProgress = nullptr;
    }
    Enable();
    // This reads the result inside the optional, unlike the test above, which asks only whether
    // there is one.
    if (*status.finished) {
        if (IsModal()) {
            // EndModal is valid only for a dialog run modally; otherwise the window is just hidden
            // and its owner still has to destroy it.
            EndModal(wxID_OK);
        } else {
            Hide();
        }
    }
}

// Fills the form from the given theme. Name, author and additional information are only starting
// values, as OnOk reads the edits again, while the theme's path is kept aside because no control
// shows it.
CDialogThemeUpload::CDialogThemeUpload(
    wxWindow* parent, IQuestionPrompter& prompter, std::string server, const CThemeDescription& theme)
    : CThemeRequestDialog(parent, "Upload & Share the theme through the Internet", prompter, std::move(server))
    , m_strThemePath(theme.strPath)
{
    // The first group's long caption spans the window; the image and the
    // upload information sit side by side below it.
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* info = new wxStaticBoxSizer(wxVERTICAL, this,
        "Theme Information ( The below information will be displayed in the theme information. )");
    wxWindow* infoBox = info->GetStaticBox();
    AddEdit(infoBox, info, kIdName, "Theme Name")->ChangeValue(wxString::FromUTF8(theme.strName));
    auto* texts = new wxBoxSizer(wxHORIZONTAL);
    auto* author = new wxBoxSizer(wxVERTICAL);
    auto* additional = new wxBoxSizer(wxVERTICAL);
    AddEdit(infoBox, author, kIdAuthorInfo, "Author Information (Optional)", wxTE_MULTILINE)
        ->ChangeValue(wxString::FromUTF8(theme.strAuthorInfo));
    AddEdit(infoBox, additional, kIdAdditionalInfo, "Additional Information (Copyright and ETC.) (Optional)",
        wxTE_MULTILINE)
        ->ChangeValue(wxString::FromUTF8(theme.strAdditionalInfo));
    texts->Add(author, 1, wxEXPAND);
    texts->Add(additional, 1, wxEXPAND);
    info->Add(texts, 0, wxEXPAND);
    info->AddSpacer(6);
    top->Add(info, 0, wxEXPAND | wxALL, 8);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* image = new wxStaticBoxSizer(wxHORIZONTAL, this, "Theme Image");
    m_pThumbnail = new CThumbnailChoice(image->GetStaticBox(), theme.strThumbnailPath);
    image->Add(m_pThumbnail, 1, wxEXPAND | wxALL, 4);
    auto* browse = new wxButton(
        image->GetStaticBox(), kIdBrowseThumbnail, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    image->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    columns->Add(image, 0, wxALIGN_TOP | wxLEFT | wxRIGHT, 8);

    auto* upload = new wxStaticBoxSizer(wxVERTICAL, this, "Upload Information");
    wxWindow* uploadBox = upload->GetStaticBox();
    AddEdit(uploadBox, upload, kIdUploader, Shown("Uploader Name or ID\r\n(Display on Theme)"));
    AddEdit(uploadBox, upload, kIdPassword, "Delete Password", wxTE_PASSWORD);
    AddEdit(uploadBox, upload, kIdEmail, "Email (Optional)");
    AddEdit(uploadBox, upload, kIdComment, "Comment to Brambleco Theme Manager(Optional)", wxTE_MULTILINE);
    auto* notice = new wxTextCtrl(uploadBox, kIdNotice, Shown(kUploadNotice), wxDefaultPosition, wxSize(360, 150),
        wxTE_MULTILINE | wxTE_READONLY);
    upload->Add(notice, 0, wxEXPAND | wxALL, 6);
    columns->Add(upload, 1, wxEXPAND | wxRIGHT, 8);
    top->Add(columns, 1, wxEXPAND);
    top->Add(CreateOkCancelButtons(this, [this] { OnOk(); }), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);

    // An empty path leaves the present thumbnail choice as it was.
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const std::string path = BrowseForFileWithFilter("Bitmap Files(*.BMP)|*.BMP|");
        if (!path.empty()) {
            m_pThumbnail->SetCustomPath(path);
        }
    });
    // Created as a child of this dialog, so wxWidgets destroys it along with the dialog.
    m_pProgress = new CDialogProgress(this);
}

CDialogThemeUpload::~CDialogThemeUpload() = default;

void CDialogThemeUpload::OnOk()
{
    CThemeUploadForm form;
    form.strName = Text(this, kIdName);
    form.strAuthorInfo = Text(this, kIdAuthorInfo);
    form.strAdditionalInfo = Text(this, kIdAdditionalInfo);
    form.strUploader = Text(this, kIdUploader);
    form.strEmail = Text(this, kIdEmail);
    form.strComment = Text(this, kIdComment);
    form.strThemePath = m_strThemePath;
    // Custom with a file that cannot be read still sends, without a picture.
    form.strThumbnailPath = m_pThumbnail->IsCustom() ? m_pThumbnail->GetCustomPath() : std::string();
    form.strPassword = Text(this, kIdPassword);
    // The form is moved into the job, so this function is good for one call. The edits keep their
    // texts, and the next OK builds a new form from them.
    Send(
        [&form](CThemeRequestJob& job, std::string server) {
            return job.StartUpload(std::move(form), std::move(server), DefaultThemePostLimits());
        },
        m_pProgress);
}

// The user gives only the password, email and comment; which theme to delete is fixed by themeFile
// when the dialog is made.
CDialogThemeDelete::CDialogThemeDelete(
    wxWindow* parent, IQuestionPrompter& prompter, std::string server, std::string themeFile)
    : CThemeRequestDialog(parent, "Request to delete the theme on the Internet", prompter, std::move(server))
    , m_strThemeFile(std::move(themeFile))
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    AddEdit(this, top, kIdPassword, "Password", wxTE_PASSWORD);
    AddEdit(this, top, kIdEmail, "Email (Optional)");
    AddEdit(this, top, kIdComment, "Comment to Brambleco Theme Manager (Optional)", wxTE_MULTILINE);
    top->Add(new wxStaticText(this, wxID_ANY, Shown(kDeletionNotice)), 0, wxALL, 8);
    top->Add(CreateOkCancelButtons(this, [this] { OnOk(); }), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
}

void CDialogThemeDelete::OnOk()
{
    CThemeDeletionForm form;
    form.strPassword = Text(this, kIdPassword);
    form.strEmail = Text(this, kIdEmail);
    form.strComment = Text(this, kIdComment);
    form.strThemeFile = m_strThemeFile;
    // Works as in the upload dialog but passes no progress window, so the disabled dialog is what
    // shows that the request is running.
    Send(
        [&form](CThemeRequestJob& job, std::string server) {
            return job.StartDeletionRequest(std::move(form), std::move(server), DefaultThemePostLimits());
        },
        nullptr);
}
