// The upload and deletion-request forms without their windows: the checks
// in the windows' order, the steps that build and send each form, the
// message to show at the end, and a job that sends on a worker thread so
// the window stays responsive while the server is slow.
#pragma once

#include "platform/http_client.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class IQuestionPrompter;

// What the upload window holds when OK is pressed.
struct CThemeUploadForm
{
    std::string strName; // the theme's name and texts, stored in the theme sent
    std::string strAuthorInfo;
    std::string strAdditionalInfo;
    std::string strUploader; // shown under the theme on the server
    std::string strPassword; // for a later deletion request; sent only as its digest
    std::string strEmail;
    std::string strComment;
    std::string strThemePath; // the user theme's ".tm2" file
    std::string strThumbnailPath; // the custom thumbnail chosen, or empty
};

// What the deletion-request window holds when OK is pressed.
struct CThemeDeletionForm
{
    std::string strPassword;
    std::string strEmail;
    std::string strComment;
    std::string strThemeFile; // the installed file's name ("inter....tm2")
};

struct CThemeRequestResult
{
    bool bSucceeded = false; // the window closes
    std::string strMessage; // shown in either case
};

// The text and first bar position of the upload's progress window.
inline constexpr char kUploadProgressText[]
    = "Uploading the theme...\r\nUploading takes 1 - 5 minutes by the theme size.";

// Trims the name, uploader and password, then gives the message for the
// first empty one in that order, or an empty text.
std::string CheckThemeUploadForm(CThemeUploadForm& form);
// Trims the password; the message when it is empty, or an empty text.
std::string CheckThemeDeletionForm(CThemeDeletionForm& form);

// Reports the upload's bar position (10, 20, 40, 100).
using UploadProgress = std::function<void(int position)>;

// After the checks: reads the theme, gives it the form's name and texts,
// exports it to a fresh temporary file (deleted in every case), posts it
// with the pdata text and says how it went. The form's password, its
// digest and the texts that carried them are wiped on the way.
CThemeRequestResult SendThemeUpload(CThemeUploadForm& form, const std::string& server,
    const CHttpLimits& limits, const UploadProgress& progress);
// After the check: posts the digest, e-mail and comment with the theme's
// file name and says how it went.
CThemeRequestResult SendDeletionRequest(
    CThemeDeletionForm& form, const std::string& server, const CHttpLimits& limits);

// Sends one form on a worker thread. The window's timer polls it for the
// bar position and, once the worker has ended, for the outcome, whose
// message the job shows through the prompter on the polling thread.
class CThemeRequestJob
{
public:
    explicit CThemeRequestJob(IQuestionPrompter& prompter);
    // Stops the request and waits for the worker.
    ~CThemeRequestJob();
    CThemeRequestJob(const CThemeRequestJob&) = delete;
    CThemeRequestJob& operator=(const CThemeRequestJob&) = delete;

    // Check the form on the calling thread: a refused form shows its
    // message and gives false, with nothing sent; else the worker starts.
    // A job whose outcome was polled may send again (a retry after a
    // failure); while a worker is running or its outcome is unpolled, a
    // start gives false.
    bool StartUpload(CThemeUploadForm form, std::string server, CHttpLimits limits);
    bool StartDeletionRequest(CThemeDeletionForm form, std::string server, CHttpLimits limits);

    struct CStatus
    {
        int nProgress = 0; // the upload's bar
        // Set once, when the worker has ended: whether it succeeded (its
        // message has been shown).
        std::optional<bool> finished;
    };
    CStatus Poll();
    void WaitForChange(std::chrono::milliseconds timeout);

private:
    void Run(std::function<CThemeRequestResult(const CHttpLimits&)> send, CHttpLimits limits);

    IQuestionPrompter& m_prompter;
    std::atomic<bool> m_bCancel = false;
    std::thread m_worker;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_nProgress = 0;
    std::optional<CThemeRequestResult> m_result;
    bool m_bReported = false;
};
