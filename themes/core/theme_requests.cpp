/*
 * Turns a filled-in upload or deletion form into a post to the theme server and a message for the
 * user. The Check functions trim the form and name what is missing; the Send functions do the
 * blocking work and can run on any thread. CThemeRequestJob joins the two: a Start method checks
 * the form on the caller's thread, Run hands the Send call to a worker, and Poll collects the
 * outcome. The bar position, the result and its reported flag are shared under m_mutex, while
 * m_worker belongs to the calling side. Each accepted start needs a Poll that sees its outcome
 * before the next start is accepted.
 */
#include "themes/core/theme_requests.h"

#include "model/files/question_prompter.h"
#include "model/files/temp_folders.h"
#include "model/formats/theme_file.h"
#include "model/project/theme_data.h"
#include "themes/core/md5_checksum.h"
#include "themes/core/theme_post.h"

#include <cstdio>

namespace {

constexpr char kUploaded[] = "Uploaded successfully.";
constexpr char kUploadFailed[] = "Error on uploading the theme.";
constexpr char kLoadFailed[] = "Error on loading the theme from the disk.";
constexpr char kExportFailed[] = "Error on exporting the theme.";
constexpr char kRequested[] = "Successfully Requested.";
constexpr char kRequestFailed[] = "Fail to request the deletion, please request some time later.";

// Cuts the tail first, so the index of the first kept character stays valid: in "  ab " it is 2,
// the tail cut leaves "  ab" and the front cut "ab". A text of blanks alone becomes empty, which
// the checks then refuse.
void TrimInPlace(std::string& text)
{
    const char* blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(text.find_last_not_of(blanks) + 1);
    text.erase(0, first);
}

// Deletes the file when it goes out of scope.
class CTemporaryFile
{
public:
    explicit CTemporaryFile(std::string path)
        : m_path(std::move(path))
    {
    }
    ~CTemporaryFile()
    {
        // An empty path means that no temporary name could be made, so there is nothing to remove.
        if (!m_path.empty()) {
            std::remove(m_path.c_str());
        }
    }
    // A copy would delete the file while the other object still names it.
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace

std::string CheckThemeUploadForm(CThemeUploadForm& form)
{
    TrimInPlace(form.strName);
    TrimInPlace(form.strUploader);
    TrimInPlace(form.strPassword);
    if (form.strName.empty()) {
        return "Please enter the valid theme name.";
    }
    if (form.strUploader.empty()) {
        return "Please enter the valid uploader name or ID.";
    }
    if (form.strPassword.empty()) {
        return "Please enter the valid password.";
    }
    return std::string();
}

std::string CheckThemeDeletionForm(CThemeDeletionForm& form)
{
    // Both forms trim the password the same way, so a stray blank typed in one of them does not
    // change the digest.
    TrimInPlace(form.strPassword);
    return form.strPassword.empty() ? "Please enter the valid password." : std::string();
}

CThemeRequestResult SendThemeUpload(CThemeUploadForm& form, const std::string& server,
    const CHttpLimits& limits, const UploadProgress& progress)
{
    // The digest is taken first and the password wiped at once, so the early returns below have
    // only the digest or the pdata left to wipe.
    std::string digest = CMD5Checksum::GetMD5(form.strPassword);
    WipeText(form.strPassword);
    CThemeRequestResult result;
    progress(10);
    CThemeData theme;
    if (!ReadThemeFile(form.strThemePath, nullptr, theme)) {
        WipeText(digest);
        result.strMessage = kLoadFailed;
        return result;
    }
    theme.m_strName = form.strName;
    theme.m_strAuthorInfo = form.strAuthorInfo;
    theme.m_strAdditionalInfo = form.strAdditionalInfo;
    // The uploader travels twice: inside the theme file here and as the first line of the pdata.
    theme.m_strExtraInfo = form.strUploader;
    std::string pdata = JoinFormLines({ form.strUploader, digest, form.strEmail, ToCrLf(form.strComment) });
    WipeText(digest);
    progress(20);
    // Lives until the function returns, so the file is still there while the post reads it.
    const CTemporaryFile upload(MakeTempNameInWorkFolder());
    if (upload.Path().empty() || !theme.WriteExchangeFile(upload.Path(), form.strThumbnailPath)) {
        WipeText(pdata);
        result.strMessage = kExportFailed;
        return result;
    }
    progress(40);
    result.bSucceeded = PostThemeUpload(server, kThemeUploadPath, pdata, upload.Path(), limits);
    WipeText(pdata);
    // Reached after a failed post too. A theme that cannot be read leaves the bar at 10, and one
    // that cannot be exported leaves it at 20.
    progress(100);
    result.strMessage = result.bSucceeded ? kUploaded : kUploadFailed;
    return result;
}

CThemeRequestResult SendDeletionRequest(
    CThemeDeletionForm& form, const std::string& server, const CHttpLimits& limits)
{
    std::string digest = CMD5Checksum::GetMD5(form.strPassword);
    WipeText(form.strPassword);
    // The file name is the last line of the pdata: the comment "a\nb" gives the lines digest,
    // e-mail, "a", "b" and the name. With an empty comment, an empty line stands before the name.
    const std::string comment = ToCrLf(form.strComment) + "\r\n" + form.strThemeFile;
    std::string pdata = JoinFormLines({ digest, form.strEmail, comment });
    WipeText(digest);
    CThemeRequestResult result;
    result.bSucceeded = PostDeletionRequest(server, kThemeDeletionPath, pdata, limits);
    WipeText(pdata);
    result.strMessage = result.bSucceeded ? kRequested : kRequestFailed;
    return result;
}

CThemeRequestJob::CThemeRequestJob(IQuestionPrompter& prompter)
    : m_prompter(prompter)
{
}

CThemeRequestJob::~CThemeRequestJob()
{
    // The flag goes up before the join, so the request can end early instead of running to its
    // time limits. The join is needed even after the worker has ended: destroying a joinable
    // std::thread terminates the program, and the worker uses members of this job.
    m_bCancel = true;
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

bool CThemeRequestJob::StartUpload(CThemeUploadForm form, std::string server, CHttpLimits limits)
{
    const std::string refusal = CheckThemeUploadForm(form);
    // The thread stays joinable after its work is done, until Poll joins it, so this also refuses
    // a start whose predecessor is unpolled. That refusal is silent; only a faulty form brings up
    // a message.
    if (!refusal.empty() || m_worker.joinable()) {
        WipeText(form.strPassword);
        if (!refusal.empty()) {
            m_prompter.Ask(refusal, PromptIcon::Warning, PromptButtons::Ok);
        }
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        // Set before the worker exists, so that the first Poll of a retry does not show the 100 of
        // the attempt before.
        m_nProgress = 10;
    }
    // The closure owns the form and is mutable because sending wipes the password in place. Its
    // limits parameter is the copy that Run has given the cancel flag.
    Run(
        [this, form = std::move(form), server = std::move(server)](const CHttpLimits& limits) mutable {
            return SendThemeUpload(form, server, limits, [this](int position) {
                {
                    std::lock_guard lock(m_mutex);
                    m_nProgress = position;
                }
                m_changed.notify_all();
            });
        },
        limits);
    return true;
}

bool CThemeRequestJob::StartDeletionRequest(CThemeDeletionForm form, std::string server, CHttpLimits limits)
{
    const std::string refusal = CheckThemeDeletionForm(form);
    if (!refusal.empty() || m_worker.joinable()) {
        WipeText(form.strPassword);
        if (!refusal.empty()) {
            m_prompter.Ask(refusal, PromptIcon::Warning, PromptButtons::Ok);
        }
        return false;
    }
    Run([form = std::move(form), server = std::move(server)](
            const CHttpLimits& limits) mutable { return SendDeletionRequest(form, server, limits); },
        limits);
    return true;
}

// Expects m_worker not to be joinable, which both Start methods check: assigning to a running
// std::thread would terminate the program.
void CThemeRequestJob::Run(std::function<CThemeRequestResult(const CHttpLimits&)> send, CHttpLimits limits)
{
    limits.cancel = &m_bCancel;
    {
        // A window that stays open after a failure sends again on the same
        // job: its outcome is reported afresh.
        std::lock_guard lock(m_mutex);
        m_result.reset();
        m_bReported = false;
    }
    m_worker = std::thread([this, send = std::move(send), limits] {
        CThemeRequestResult result = send(limits);
        {
            std::lock_guard lock(m_mutex);
            m_result = std::move(result);
        }
        // Notified after the lock is released, so the woken thread does not have to wait for the
        // mutex.
        m_changed.notify_all();
    });
}

CThemeRequestJob::CStatus CThemeRequestJob::Poll()
{
    CStatus status;
    std::optional<CThemeRequestResult> result;
    {
        std::lock_guard lock(m_mutex);
        status.nProgress = m_nProgress;
        if (m_result && !m_bReported) {
            // Set before the message is shown: a Poll that the window's timer makes while the
            // prompt is open finds nothing new and does not join or ask twice.
            m_bReported = true;
            result = m_result;
        }
    }
    if (!result) {
        return status;
    }
    // Joined outside the lock. The result is already stored, so the wait is short, and from here a
    // new start is possible.
    m_worker.join();
    m_prompter.Ask(result->strMessage, result->bSucceeded ? PromptIcon::Information : PromptIcon::Warning,
        PromptButtons::Ok);
    // False here still means that the request has ended; an unset value means that there is no new
    // outcome.
    status.finished = result->bSucceeded;
    return status;
}

void CThemeRequestJob::WaitForChange(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // A progress notice wakes the wait, but the predicate sends it back to sleep: only an unpolled
    // outcome or the timeout ends it.
    m_changed.wait_for(lock, timeout, [this] { return m_result.has_value() && !m_bReported; });
}
