// The theme server's two forms: "Upload & Share the theme through the
// Internet" (315) and "Request to delete the theme on the Internet" (316).
// OK checks the form and sends it on a worker (CThemeRequestJob); the
// window is disabled meanwhile and keeps painting, a 100 ms timer polls the
// job, and the outcome's message closes the window on success. Passwords
// stay in masked edits and leave only as their digest.
#pragma once

#include "themes/core/theme_window_controller.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <string>

class CDialogProgress;
class CThemeRequestJob;
class CThumbnailChoice;
class IQuestionPrompter;
class wxTextCtrl;

// What both windows share: the job, its timer and the disabled state.
class CThemeRequestDialog : public wxDialog
{
public:
    ~CThemeRequestDialog() override;
    CThemeRequestJob& Job() { return *m_pJob; }
    bool IsSending() const { return m_timer.IsRunning(); }
    // The timer's tick.
    void PollJob();

protected:
    CThemeRequestDialog(wxWindow* parent, const wxString& title, IQuestionPrompter& prompter, std::string server);
    // Starts the send (false: refused, its message shown) and disables
    // the window until the outcome is in; progress may be null.
    void Send(const std::function<bool(CThemeRequestJob&, std::string server)>& start, CDialogProgress* progress);
    wxTextCtrl* AddEdit(wxWindow* parent, wxSizer* sizer, int id, const wxString& label, long style = 0);

private:
    std::unique_ptr<CThemeRequestJob> m_pJob;
    std::string m_strServer;
    wxTimer m_timer;
    CDialogProgress* m_pProgress = nullptr;
};

class CDialogThemeUpload : public CThemeRequestDialog
{
public:
    enum EId : int
    {
        kIdName = 1095,
        kIdAuthorInfo = 1096,
        kIdAdditionalInfo = 1097,
        kIdBrowseThumbnail = 1041,
        kIdUploader = 1054,
        kIdPassword = 1094,
        kIdEmail = 1055,
        kIdComment = 1157,
        kIdNotice = 1220,
    };

    // theme: the user theme's name, texts, file and thumbnail as listed;
    // server: the upload server.
    CDialogThemeUpload(
        wxWindow* parent, IQuestionPrompter& prompter, std::string server, const CThemeDescription& theme);
    ~CDialogThemeUpload() override;
    CThumbnailChoice& Thumbnail() { return *m_pThumbnail; }
    CDialogProgress& Progress() { return *m_pProgress; }
    void OnOk();

private:
    std::string m_strThemePath;
    CThumbnailChoice* m_pThumbnail = nullptr;
    CDialogProgress* m_pProgress = nullptr;
};

class CDialogThemeDelete : public CThemeRequestDialog
{
public:
    enum EId : int
    {
        kIdPassword = 1094,
        kIdEmail = 1055,
        kIdComment = 1157,
    };

    // themeFile: the installed download's file name ("inter....tm2").
    CDialogThemeDelete(wxWindow* parent, IQuestionPrompter& prompter, std::string server, std::string themeFile);
    void OnOk();

private:
    std::string m_strThemeFile;
};
