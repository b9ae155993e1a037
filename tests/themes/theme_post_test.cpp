// The upload and deletion-request forms against the loopback server: the
// bytes on the wire checked against bodies written out by hand, what counts
// as success, the checks and messages, and where the password may not go.
#include "tests/themes/theme_server_fixture.h"

#include "model/files/temp_folders.h"
#include "model/formats/theme_file.h"
#include "themes/core/theme_post.h"
#include "themes/core/theme_requests.h"

using namespace theme_server_fixture;
using namespace tessellon_test;

namespace {

// The forms give the password with spaces around it, so finding this digest on the wire also shows
// that the password was trimmed before it was hashed.
constexpr char kSecretDigest[] = "5eb65d433a752f20d1da4eb86c784c8a"; // MD5 of "secret"

// Adds to the shared server fixture a filled form of each kind, padded with spaces where trimming
// is to be seen, and the limits and progress record that the sends use. GoogleTest makes a new
// fixture object for each test, so a test may change m_limits or a form freely.
class ThemePostTest : public ThemeServerTest
{
protected:
    ThemePostTest()
    {
        m_limits.connectTimeout = 5s;
        m_limits.idleTimeout = 5s;
    }

    // A user theme on disk, as the Theme window would upload it.
    std::string WriteUserTheme()
    {
        CThemeData theme;
        theme.m_strName = "Old name";
        theme.m_nWidth = 800;
        // WriteThemeFile picks the file name itself. In a fresh scratch home the first one is
        // user000001.tm2, which is why that path can be returned below. A later call in the same
        // test still returns the first path, whose file holds the same theme.
        EXPECT_TRUE(WriteThemeFile(theme, {}, ""));
        return UserThemePath("user000001.tm2");
    }

    CThemeUploadForm UploadForm()
    {
        CThemeUploadForm form;
        // The theme on disk is called "Old name", so a sent file that says "Sunrise" took its name
        // from the form, without the spaces.
        form.strName = "  Sunrise  ";
        form.strAuthorInfo = "By me";
        form.strAdditionalInfo = "Free to use";
        form.strUploader = " uploader1 ";
        form.strPassword = "  secret ";
        form.strEmail = "me@example.org";
        // The bare line feed is deliberate: on the wire it has to become a carriage return and
        // line feed.
        form.strComment = "line one\nline two";
        form.strThemePath = WriteUserTheme();
        return form;
    }

    CThemeDeletionForm DeletionForm()
    {
        CThemeDeletionForm form;
        form.strPassword = " secret ";
        form.strEmail = "me@example.org";
        form.strComment = "Please remove it\nsoon";
        form.strThemeFile = "inter00000007.tm2";
        return form;
    }

    // Runs the two steps in the order the program needs: first the check, which has to accept the
    // form, then the send. The form is taken by value, so the caller's copy keeps its password
    // whatever the two do to theirs.
    CThemeRequestResult Upload(CThemeUploadForm form)
    {
        EXPECT_EQ(CheckThemeUploadForm(form), "");
        return SendThemeUpload(
            form, m_server.BaseUrl(), m_limits, [this](int position) { m_bars.push_back(position); });
    }

    CHttpLimits m_limits;
    // The bar positions in the order Upload's callback received them. Nothing clears them, so a
    // second Upload in the same test adds to the first one's.
    std::vector<int> m_bars;
};

// Compares with literal bytes instead of calling the program's own body builder, so that a change
// in the builder shows up here.
TEST_F(ThemePostTest, DeletionRequestSendsExactlyTheHandWrittenBody)
{
    m_server.Serve(kThemeDeletionPath, CLoopbackReply::Ok("ok"));
    CThemeDeletionForm form = DeletionForm();
    // The check trims the password in place. Without this call the spaces around "secret" would go
    // into the digest and the body below would not match.
    EXPECT_EQ(CheckThemeDeletionForm(form), "");
    const CThemeRequestResult result = SendDeletionRequest(form, m_server.BaseUrl(), m_limits);
    EXPECT_TRUE(result.bSucceeded);
    EXPECT_EQ(result.strMessage, "Successfully Requested.");
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/theme/upload/deletion.cgi");
    // Four fields joined by line ends: digest, e-mail, comment and theme file. The comment holds a
    // line feed of its own, so the four fields take five lines. The last field has no line end of
    // its own; the two that follow it belong to the closing boundary.
    const std::string expected = "\r\n--HKYEJTY4\r\n"
                                 "Content-Disposition: form-data; name=\"pdata\";\r\n"
                                 "\r\n"
                                 "5eb65d433a752f20d1da4eb86c784c8a\r\n"
                                 "me@example.org\r\n"
                                 "Please remove it\r\n"
                                 "soon\r\n"
                                 "inter00000007.tm2"
                                 "\r\n\r\n--HKYEJTY4--\r\n";
    EXPECT_EQ(requests[0].body, expected);
    // The whole list is compared, so the order and spelling of the headers count, and a header
    // added by the HTTP layer would fail the test as well.
    const std::vector<std::string> headers = { "Host: 127.0.0.1:" + std::to_string(m_server.Port()),
        "Accept: text/*", "Content-Type: multipart/form-data; boundary=HKYEJTY4", "User-Agent: Brambleco",
        "Content-Length: " + std::to_string(expected.size()) };
    EXPECT_EQ(requests[0].headerLines, headers);
    // The send empties the password in the caller's form, so the same form cannot be sent again
    // until the password is filled in anew.
    EXPECT_EQ(form.strPassword, "");
}

TEST_F(ThemePostTest, UploadOfAFileSendsExactlyTheHandWrittenBody)
{
    m_server.Serve(kThemeUploadPath, CLoopbackReply::Ok("ok"));
    // The length is given because a string made from the literal alone would stop at the zero byte
    // after "KVR-THEME ". The 22 bytes are the 21 written out and the literal's own closing zero,
    // so the file holds a zero in the middle and one at the end.
    const std::string file = std::string("KVR-THEME \0\x01\x02 bytes\r\n", 22);
    WriteFile(m_scratch.Path("upload.t3"), file);
    // This lower-level call takes the form text as it stands, with no trimming, hashing or
    // joining: "digest" arrives as that very word. Its two closing line ends are kept too, and the
    // boundary's own line end follows them.
    EXPECT_TRUE(PostThemeUpload(m_server.BaseUrl(), kThemeUploadPath, "uploader1\r\ndigest\r\n\r\n",
        m_scratch.Path("upload.t3"), m_limits));
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/theme/upload/myupload.cgi");
    EXPECT_EQ(requests[0].body,
        "\r\n--HKYEJTY4\r\nContent-Disposition: form-data; name=\"pdata\";\r\n\r\n"
        "uploader1\r\ndigest\r\n\r\n"
        "\r\n--HKYEJTY4\r\nContent-Disposition: form-data; name=\"theme\"; filename=\"theme1\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n"
            + file + "\r\n\r\n--HKYEJTY4--\r\n");
    // With Expect the client could wait for an interim answer before it sends the body, and with
    // Transfer-Encoding the body would come in chunks instead of under a Content-Length.
    EXPECT_FALSE(requests[0].Header("Expect"));
    EXPECT_FALSE(requests[0].Header("Transfer-Encoding"));
}

TEST_F(ThemePostTest, UploadExportsTheThemeWithTheFormsTextsAndDeletesIt)
{
    m_server.Serve(kThemeUploadPath, CLoopbackReply::Ok("ok"));
    const CThemeRequestResult result = Upload(UploadForm());
    EXPECT_TRUE(result.bSucceeded);
    EXPECT_EQ(result.strMessage, "Uploaded successfully.");
    // 40 is where the bar stands while the server has the request, as the job test below sees by
    // holding the answer back; 100 follows once the upload has succeeded.
    EXPECT_EQ(m_bars, (std::vector<int> { 10, 20, 40, 100 }));
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string head = "\r\n--HKYEJTY4\r\nContent-Disposition: form-data; name=\"pdata\";\r\n\r\n"
                             "uploader1\r\n"
        + std::string(kSecretDigest)
        + "\r\nme@example.org\r\nline one\r\nline two"
          "\r\n--HKYEJTY4\r\nContent-Disposition: form-data; name=\"theme\"; filename=\"theme1\"\r\n"
          "Content-Type: application/octet-stream\r\n\r\n";
    const std::string tail = "\r\n\r\n--HKYEJTY4--\r\n";
    const std::string& body = requests[0].body;
    // These two stop the test on failure, because the cut below takes both lengths off the body's
    // size and would go wrong if either piece were absent.
    ASSERT_TRUE(body.starts_with(head));
    ASSERT_TRUE(body.ends_with(tail));
    // The file part is a theme exchange file with the new texts.
    WriteFile(m_scratch.Path("sent.t3"), body.substr(head.size(), body.size() - head.size() - tail.size()));
    CThemeData sent;
    std::vector<uint8_t> thumbnail;
    // Reads the bytes back with the program's own reader, which shows that the part is a whole
    // exchange file and that nothing was altered on the way.
    ASSERT_TRUE(sent.ReadExchangeFile(m_scratch.Path("sent.t3"), thumbnail));
    EXPECT_EQ(sent.m_strName, "Sunrise");
    EXPECT_EQ(sent.m_strAuthorInfo, "By me");
    EXPECT_EQ(sent.m_strAdditionalInfo, "Free to use");
    // The uploader's name travels twice: as the first line of the form part and inside the theme
    // itself.
    EXPECT_EQ(sent.m_strExtraInfo, "uploader1");
    // The form has no width, so 800 can only come from the theme file on disk: the form's texts
    // replace the theme's, and the rest is kept.
    EXPECT_EQ(sent.m_nWidth, 800);
    // No temporary file stays behind.
    EXPECT_TRUE(std::filesystem::is_empty(GetTempWorkFolder()));
}

TEST_F(ThemePostTest, EmptyEmailAndCommentKeepTheirEmptyLines)
{
    m_server.Serve(kThemeUploadPath, CLoopbackReply::Ok("ok"));
    CThemeUploadForm form = UploadForm();
    form.strEmail.clear();
    form.strComment.clear();
    EXPECT_TRUE(Upload(form).bSucceeded);
    const std::string body = m_server.Requests().at(0).body;
    // Three line ends follow the digest. The first ends the digest's line, the second ends the
    // empty e-mail's line, and the third, after the empty comment, belongs to the boundary.
    // Leaving out an empty field would move the later ones up a line.
    EXPECT_NE(body.find("\r\n\r\nuploader1\r\n" + std::string(kSecretDigest) + "\r\n\r\n\r\n--HKYEJTY4\r\n"),
        std::string::npos);
}

// A thumbnail that cannot be read does not stop the upload, whereas a theme file that cannot be
// read does, as ThemeThatCannotBeReadIsNotSent shows.
TEST_F(ThemePostTest, UnreadableCustomThumbnailIsStillSent)
{
    m_server.Serve(kThemeUploadPath, CLoopbackReply::Ok("ok"));
    CThemeUploadForm form = UploadForm();
    form.strThumbnailPath = m_scratch.Path("missing.bmp");
    EXPECT_TRUE(Upload(form).bSucceeded);
    EXPECT_EQ(m_server.Requests().size(), 1u);
}

struct CStatusCase
{
    // Becomes the end of the test's name, so it has to be unique within the list and made of
    // letters, digits or underscores.
    const char* name;
    CLoopbackReply reply;
    bool succeeds;
};

// Uses WithParamInterface because ThemePostTest already derives from testing::Test; TestWithParam
// would bring in a second such base.
class ThemePostStatusTest : public ThemePostTest, public testing::WithParamInterface<CStatusCase>
{
};

TEST_P(ThemePostStatusTest, SuccessIsAFinal2xxStatus)
{
    m_server.Serve(kThemeUploadPath, GetParam().reply);
    m_server.Serve(kThemeDeletionPath, GetParam().reply);
    // The silent case has to wait out a limit for each of its two requests. At one second instead
    // of five it takes about two seconds, not ten. The limits are passed along with each send, so
    // the change has to come before the first.
    if (GetParam().reply.silent) {
        m_limits.idleTimeout = 1s;
    }
    const CThemeRequestResult upload = Upload(UploadForm());
    EXPECT_EQ(upload.bSucceeded, GetParam().succeeds);
    EXPECT_EQ(
        upload.strMessage, GetParam().succeeds ? "Uploaded successfully." : "Error on uploading the theme.");
    CThemeDeletionForm deletion = DeletionForm();
    // Called for its trimming; its result is checked in other tests.
    CheckThemeDeletionForm(deletion);
    const CThemeRequestResult request = SendDeletionRequest(deletion, m_server.BaseUrl(), m_limits);
    EXPECT_EQ(request.bSucceeded, GetParam().succeeds);
    EXPECT_EQ(request.strMessage,
        GetParam().succeeds ? "Successfully Requested."
                            : "Fail to request the deletion, please request some time later.");
    // A redirect is never followed.
    EXPECT_EQ(m_server.RequestedTargets(),
        (std::vector<std::string> { "/theme/upload/myupload.cgi", "/theme/upload/deletion.cgi" }));
    EXPECT_TRUE(std::filesystem::is_empty(GetTempWorkFolder()));
}

// Besides plain errors the list holds the statuses near the edge of 2xx: 204, which has no body
// and still succeeds, and 302 and 304, which are answers from a working server and still count as
// failures.
INSTANTIATE_TEST_SUITE_P(Answers, ThemePostStatusTest,
    testing::Values(CStatusCase { "Ok", CLoopbackReply::Ok("thanks"), true },
        CStatusCase { "NoContent", CLoopbackReply::Status(204), true },
        CStatusCase { "Found", CLoopbackReply::Redirect("/theme/elsewhere.cgi"), false },
        CStatusCase { "NotModified", CLoopbackReply::Status(304), false },
        CStatusCase { "NotFound", CLoopbackReply::Status(404, "no"), false },
        CStatusCase { "ServerError", CLoopbackReply::Status(500, "broken"), false },
        CStatusCase { "NoAnswerInTime", CLoopbackReply::Silent(), false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemePostTest, RefusedConnectionFailsBothForms)
{
    // Nothing listens on this port, so the connection itself fails and there is no status to
    // judge. The fixture's own server takes no part.
    const std::string server = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort());
    CThemeUploadForm upload = UploadForm();
    CheckThemeUploadForm(upload);
    EXPECT_EQ(
        SendThemeUpload(upload, server, m_limits, [](int) {}).strMessage, "Error on uploading the theme.");
    CThemeDeletionForm deletion = DeletionForm();
    // The check is skipped here, so the password is hashed with its spaces; that does not matter,
    // as no server receives it.
    EXPECT_FALSE(SendDeletionRequest(deletion, server, m_limits).bSucceeded);
    EXPECT_TRUE(std::filesystem::is_empty(GetTempWorkFolder()));
}

// The boundary is a fixed word, so a field or theme file that contains it could end its part early
// for the server. Such a request is refused before it is sent, with the same message as a failed
// one.
TEST_F(ThemePostTest, Regression_BoundaryInsideTheFormSendsNothing)
{
    // Both paths would answer with success, so the failures below can only come from the refusal
    // before sending.
    m_server.Serve(kThemeUploadPath, CLoopbackReply::Ok("ok"));
    m_server.Serve(kThemeDeletionPath, CLoopbackReply::Ok("ok"));
    CThemeUploadForm upload = UploadForm();
    // Here the boundary stands in the middle of a line, where it would not delimit a part; it is
    // refused all the same.
    upload.strComment = "see --HKYEJTY4-- here";
    EXPECT_EQ(Upload(upload).strMessage, "Error on uploading the theme.");
    CThemeDeletionForm deletion = DeletionForm();
    deletion.strEmail = "--HKYEJTY4";
    EXPECT_EQ(SendDeletionRequest(deletion, m_server.BaseUrl(), m_limits).strMessage,
        "Fail to request the deletion, please request some time later.");
    // In the theme file itself.
    WriteFile(m_scratch.Path("upload.t3"), "theme bytes\r\n--HKYEJTY4--\r\nmore");
    EXPECT_FALSE(PostThemeUpload(m_server.BaseUrl(), kThemeUploadPath, "pdata", m_scratch.Path("upload.t3")));
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_TRUE(std::filesystem::is_empty(GetTempWorkFolder()));
}

// The loading failure has a message of its own, different from the one for a failed send, and it
// comes before the server is contacted.
TEST_F(ThemePostTest, ThemeThatCannotBeReadIsNotSent)
{
    CThemeUploadForm form = UploadForm();
    form.strThemePath = m_scratch.Path("missing.tm2");
    EXPECT_EQ(Upload(form).strMessage, "Error on loading the theme from the disk.");
    EXPECT_TRUE(m_server.Requests().empty());
}

// One row of field texts and the message the check returns for them; an empty message means the
// form is accepted.
struct CCheckCase
{
    const char* name;
    const char* themeName;
    const char* uploader;
    const char* password;
    const char* message;
};

class ThemeUploadCheckTest : public testing::TestWithParam<CCheckCase>
{
};

// The other fields stay empty, so the accepted row also shows that the check asks for no e-mail,
// comment or theme path.
TEST_P(ThemeUploadCheckTest, RefusesTheFirstEmptyFieldInOrder)
{
    CThemeUploadForm form;
    form.strName = GetParam().themeName;
    form.strUploader = GetParam().uploader;
    form.strPassword = GetParam().password;
    EXPECT_EQ(CheckThemeUploadForm(form), GetParam().message);
}

// Each refused row leaves the fields after the faulty one blank as well. "NoName" has no uploader
// or password either, yet gets the message about the name, which fixes the order as name,
// uploader, password.
INSTANTIATE_TEST_SUITE_P(Fields, ThemeUploadCheckTest,
    testing::Values(CCheckCase { "AllGiven", "Theme", "me", "pw", "" },
        CCheckCase { "NoName", " \t", "", "", "Please enter the valid theme name." },
        CCheckCase { "NoUploader", "Theme", "  ", "", "Please enter the valid uploader name or ID." },
        CCheckCase { "BlankPassword", "Theme", "me", "   ", "Please enter the valid password." }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThemeDeletionCheck, RefusesABlankPasswordAndTrimsAnother)
{
    CThemeDeletionForm form;
    form.strPassword = "  \t ";
    EXPECT_EQ(CheckThemeDeletionForm(form), "Please enter the valid password.");
    // Only the ends are trimmed; the space inside is part of the password.
    form.strPassword = " pass word ";
    EXPECT_EQ(CheckThemeDeletionForm(form), "");
    EXPECT_EQ(form.strPassword, "pass word");
}

TEST(ThemeFormText, Regression_BareLineFeedsInComments)
{
    // A lone line feed gains a carriage return, while the pair after "b" stays as it is and does
    // not grow to two carriage returns.
    EXPECT_EQ(ToCrLf("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(ToCrLf("\n"), "\r\n");
    // Line ends go between the fields, with none after the last, and an empty field still takes up
    // its line.
    EXPECT_EQ(JoinFormLines({ "a", "", "b" }), "a\r\n\r\nb");
}

TEST_F(ThemePostTest, JobSendsOnAWorkerAndShowsTheMessage)
{
    // The handler blocks inside the gate before it answers, which keeps the upload under way for
    // as long as the test needs to look at it.
    m_server.Serve(kThemeUploadPath, [this](const CRecordedRequest&) {
        m_gate.Pass("upload");
        return CLoopbackReply::Ok("ok");
    });
    CThemeRequestJob job(m_prompter);
    ASSERT_TRUE(job.StartUpload(UploadForm(), m_server.BaseUrl(), m_limits));
    // The caller's thread is free while the server holds the request.
    ASSERT_TRUE(m_gate.WaitArrived("upload"));
    const CThemeRequestJob::CStatus waiting = job.Poll();
    EXPECT_EQ(waiting.nProgress, 40);
    // An empty value means still running. Once set, the value inside tells whether the upload
    // succeeded, so finished and succeeded are two separate questions.
    EXPECT_FALSE(waiting.finished);
    // Has to come before the loop below: until then the handler cannot answer, and the upload
    // could end only by running into its idle limit.
    m_gate.Release("upload");
    CThemeRequestJob::CStatus status;
    while (!status.finished) {
        // A change may be mere progress, so the loop waits and polls until the status says
        // finished.
        job.WaitForChange(5s);
        status = job.Poll();
    }
    EXPECT_TRUE(*status.finished);
    EXPECT_EQ(status.nProgress, 100);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Uploaded successfully.");
    // Reported once.
    EXPECT_FALSE(job.Poll().finished);
}

// The upload window stays open after a failure; a second request on its job
// was sent but never reported, so the window waited for ever.
TEST_F(ThemePostTest, Regression_ARetryOnTheSameJobIsReported)
{
    // Counts the requests: the first gets a 500 and the next one success. The handler holds it by
    // reference, and each pass of the loop waits for its request to finish before the variable can
    // go away.
    int answers = 0;
    m_server.Serve(kThemeUploadPath, [&answers](const CRecordedRequest&) {
        return ++answers == 1 ? CLoopbackReply::Status(500) : CLoopbackReply::Ok("ok");
    });
    CThemeRequestJob job(m_prompter);
    for (const bool succeeds : { false, true }) {
        // Builds a fresh form for each pass, so the retry starts with its password filled in.
        ASSERT_TRUE(job.StartUpload(UploadForm(), m_server.BaseUrl(), m_limits));
        CThemeRequestJob::CStatus status;
        // At most 20 waits of 500 ms, about ten seconds, so a request that is not reported fails
        // the test instead of hanging it.
        for (int wait = 0; wait < 20 && !status.finished; ++wait) {
            job.WaitForChange(500ms);
            status = job.Poll();
        }
        ASSERT_TRUE(status.finished) << (succeeds ? "the retry" : "the first request") << " was not reported";
        EXPECT_EQ(*status.finished, succeeds);
    }
    ASSERT_EQ(m_prompter.Asked().size(), 2u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Error on uploading the theme.");
    EXPECT_EQ(m_prompter.Asked()[1].text, "Uploaded successfully.");
}

TEST_F(ThemePostTest, JobRefusesAnIncompleteFormWithoutSending)
{
    CThemeRequestJob job(m_prompter);
    CThemeDeletionForm form = DeletionForm();
    form.strPassword = "   ";
    // StartDeletionRequest runs the form check itself: the refusal is its return value, and the
    // message has already reached the prompter when it returns.
    EXPECT_FALSE(job.StartDeletionRequest(form, m_server.BaseUrl(), m_limits));
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Please enter the valid password.");
    CThemeUploadForm upload = UploadForm();
    upload.strUploader = "";
    EXPECT_FALSE(job.StartUpload(upload, m_server.BaseUrl(), m_limits));
    EXPECT_EQ(m_prompter.Asked().back().text, "Please enter the valid uploader name or ID.");
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(ThemePostTest, Regression_PasswordOrDigestLeftOnDisk)
{
    m_server.Serve(kThemeUploadPath, CLoopbackReply::Ok("ok"));
    // The deletion is made to fail, so that both a successful and a failed request are searched
    // for traces.
    m_server.Serve(kThemeDeletionPath, CLoopbackReply::Status(500));
    // A settings file as the program keeps it, with the server set.
    WriteFile(m_scratch.Path("home/.config/Tessellon/Tessellon.conf"),
        "Theme Upload Server=" + m_server.BaseUrl() + "\n");
    CThemeRequestJob upload(m_prompter);
    ASSERT_TRUE(upload.StartUpload(UploadForm(), m_server.BaseUrl(), m_limits));
    CThemeRequestJob deletion(m_prompter);
    ASSERT_TRUE(deletion.StartDeletionRequest(DeletionForm(), m_server.BaseUrl(), m_limits));
    for (CThemeRequestJob* job : { &upload, &deletion }) {
        // The result is handed out by one poll only, so the loop ends on the very poll that
        // carries it. Both jobs must be done before the folders are read, or a file written late
        // would be missed.
        while (!job->Poll().finished) {
            job->WaitForChange(5s);
        }
    }
    // The settings, the temporary folder and every user folder.
    for (const auto& [path, content] : SnapshotTree(m_scratch.Root())) {
        EXPECT_EQ(content.find("secret"), std::string::npos) << path;
        EXPECT_EQ(content.find(kSecretDigest), std::string::npos) << path;
    }
    for (const CAskedQuestion& asked : m_prompter.Asked()) {
        EXPECT_EQ(asked.text.find("secret"), std::string::npos);
        EXPECT_EQ(asked.text.find(kSecretDigest), std::string::npos);
    }
    // Only the wire carried the digest, never the password.
    for (const CRecordedRequest& request : m_server.Requests()) {
        // Holds for both kinds of request, since each form part carries the digest.
        EXPECT_NE(request.body.find(kSecretDigest), std::string::npos);
        EXPECT_EQ(request.raw.find("secret"), std::string::npos);
    }
}

} // namespace
