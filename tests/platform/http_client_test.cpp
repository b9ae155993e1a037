// The HTTP client against the loopback server: what each kind of answer
// gives, the limits, redirects, cancelling, and the exact bytes of a POST.
#include "platform/http_client.h"
#include "platform/server_address.h"
#include "tests/model/memory_settings_store.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <thread>

using namespace tessellon_test;
using namespace std::chrono_literals;

namespace {

// GoogleTest builds a new fixture for each test, so a test may change m_limits or add replies to
// m_server without touching the next one. The limits set here are the starting point: generous for
// a loopback answer, so that a test about a time-out or a size cap has to lower the one it means.
class HttpClientTest : public testing::Test
{
protected:
    HttpClientTest()
    {
        // A proxy set for the machine must not stand between us and 127.0.0.1.
        for (const char* name :
            { "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" }) {
            m_env.Unset(name);
        }
        m_limits.connectTimeout = 5s;
        m_limits.totalTimeout = 20s;
        // The redirect test below depends on exactly three: it passes with three hops and fails
        // with four.
        m_limits.maxRedirects = 3;
        m_limits.maxBodyBytes = 1024 * 1024;
    }

    std::string Url(const std::string& path) const { return m_server.BaseUrl() + path; }

    CEnvironmentOverride m_env;
    CLoopbackHttpServer m_server;
    CHttpLimits m_limits;
};

TEST_F(HttpClientTest, GetTakesTheBodyOfA200Answer)
{
    m_server.Serve("/a.txt", CLoopbackReply::Ok("line one\r\nline two"));
    std::string body;
    const CHttpResult result = HttpGetText(Url("/a.txt"), m_limits, body);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(body, "line one\r\nline two");
    // 8 + 2 + 8 bytes: the line break counts as two, and the body above shows that CR LF arrives
    // unchanged.
    EXPECT_EQ(result.contentLength, 18u);
}

// With no announced length only the closing of the connection marks the end of the body, so the
// close must count as a complete answer here and not as a broken transfer.
TEST_F(HttpClientTest, GetWithoutContentLengthReadsToTheClose)
{
    m_server.Serve("/a.txt", CLoopbackReply::Ok(std::string(5000, 'x')).WithoutLength());
    std::string body;
    EXPECT_TRUE(HttpGetText(Url("/a.txt"), m_limits, body).Succeeded());
    EXPECT_EQ(body, std::string(5000, 'x'));
}

// One answer served to HttpGetText and the failure it must give; the name becomes part of the
// test's name.
struct CGetFailureCase
{
    const char* name;
    CLoopbackReply reply;
    EHttpFailure failure;
};

class HttpGetFailureTest : public HttpClientTest, public testing::WithParamInterface<CGetFailureCase>
{
};

TEST_P(HttpGetFailureTest, FailsAndHandsNoBytesOn)
{
    // The rows are built around this cap: 1001 bytes is one too many, while the 900 of the cut
    // answer would fit, so that row can only fail because of the cut.
    m_limits.maxBodyBytes = 1000;
    m_server.Serve("/f", GetParam().reply);
    std::string body;
    const CHttpResult result = HttpGetText(Url("/f"), m_limits, body);
    EXPECT_EQ(result.failure, GetParam().failure);
    // A transfer that breaks midway may already have handed over what came before the break, up to
    // 400 of 900 bytes in the cut row, so the body is not checked there. The other failures must
    // leave it empty, even the 1001 bytes without a length, where the excess shows only while
    // reading.
    if (GetParam().failure != EHttpFailure::Transfer) {
        EXPECT_EQ(body, "");
    }
}

// A 204 is a success in HTTP but brings no file, so it counts as NotAFile like the 404 and the
// 500. AnnouncedTooLong sends only five bytes and declares 1001, so TooLarge must come from the
// declared length alone. The two redirects leave HTTP and must end as Transfer.
INSTANTIATE_TEST_SUITE_P(Answers, HttpGetFailureTest,
    testing::Values(
        CGetFailureCase { "NotFound", CLoopbackReply::Status(404, "missing"), EHttpFailure::NotAFile },
        CGetFailureCase { "ServerError", CLoopbackReply::Status(500, "broken"), EHttpFailure::NotAFile },
        CGetFailureCase { "NoContentIsNoFile", CLoopbackReply::Status(204), EHttpFailure::NotAFile },
        CGetFailureCase {
            "AnnouncedTooLong", CLoopbackReply::Ok("short").DeclaredLength(1001), EHttpFailure::TooLarge },
        CGetFailureCase { "TooLongWithoutLength", CLoopbackReply::Ok(std::string(1001, 'x')).WithoutLength(),
            EHttpFailure::TooLarge },
        CGetFailureCase { "CutShortOfItsLength", CLoopbackReply::Ok(std::string(900, 'x')).CutAfter(400),
            EHttpFailure::Transfer },
        CGetFailureCase {
            "RedirectToAFile", CLoopbackReply::Redirect("file:///etc/passwd"), EHttpFailure::Transfer },
        CGetFailureCase {
            "RedirectToFtp", CLoopbackReply::Redirect("ftp://127.0.0.1/x"), EHttpFailure::Transfer }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, GetFollowsThreeRedirectsOnTheLoopbackButNotFour)
{
    // Builds the chain /r1 to /r2 and on to /r5. Starting at /r2 takes three hops, which
    // maxRedirects allows; starting at /r1 takes four, and the request fails although the file at
    // the end exists.
    for (int i = 1; i <= 4; ++i) {
        m_server.Serve("/r" + std::to_string(i), CLoopbackReply::Redirect(Url("/r" + std::to_string(i + 1))));
    }
    m_server.Serve("/r5", CLoopbackReply::Ok("arrived"));
    std::string body;
    EXPECT_TRUE(HttpGetText(Url("/r2"), m_limits, body).Succeeded());
    EXPECT_EQ(body, "arrived");
    EXPECT_EQ(HttpGetText(Url("/r1"), m_limits, body).failure, EHttpFailure::Transfer);
}

TEST_F(HttpClientTest, RefusedConnectionIsAConnectFailure)
{
    std::string body;
    const std::string url = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/a";
    EXPECT_EQ(HttpGetText(url, m_limits, body).failure, EHttpFailure::Connect);
}

// The scheme rule holds for the address a caller passes in as well as for redirect targets, which
// the failure rows above cover. The empty body shows that nothing was read from the local file.
TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpoken)
{
    std::string body;
    EXPECT_EQ(HttpGetText("file:///etc/hostname", m_limits, body).failure, EHttpFailure::Transfer);
    EXPECT_EQ(body, "");
}

TEST_F(HttpClientTest, StalledAnswerTimesOut)
{
    m_server.Serve("/slow", CLoopbackReply::Ok(std::string(100, 'x')).StallAfter(10));
    // Ten of the hundred bytes arrive and then nothing more, so the request has connected and
    // begun its body; only the total time of one second can end it.
    m_limits.totalTimeout = 1s;
    std::string body;
    EXPECT_EQ(HttpGetText(Url("/slow"), m_limits, body).failure, EHttpFailure::TimedOut);

    // Zero switches the total time off, as the POST test further down shows by getting its answer
    // with the same setting. That leaves the stall time as the limit that ends this request.
    m_limits.totalTimeout = 0ms;
    m_limits.stallTime = 1s;
    EXPECT_EQ(HttpGetText(Url("/slow"), m_limits, body).failure, EHttpFailure::TimedOut);
}

// The fault: an answer trickling a few bytes a second never ended.
TEST_F(HttpClientTest, AnswerBelowTheMinimumRateTimesOut)
{
    // 20 bytes a second: five seconds for the whole body.
    m_server.Serve("/trickle", CLoopbackReply::Ok(std::string(100, 't')).TrickleEvery(50ms));
    m_server.Serve("/fast", CLoopbackReply::Ok(std::string(100, 'f')));
    // Bytes keep coming every 50 ms, well within 300 ms, so a check for complete silence would not
    // fire. What ends the request is the rate: 20 bytes a second against the 100 asked for, long
    // before the five seconds the body needs or the 20 of the total time. The fast answer must
    // pass under the same two limits.
    m_limits.stallTime = 300ms;
    m_limits.minBytesPerSecond = 100;
    std::string body;
    const CHttpResult slow = HttpGetText(Url("/trickle"), m_limits, body);
    EXPECT_EQ(slow.failure, EHttpFailure::TimedOut);
    EXPECT_LT(body.size(), 100u);
    EXPECT_TRUE(HttpGetText(Url("/fast"), m_limits, body).Succeeded());
    EXPECT_EQ(body, std::string(100, 'f'));
}

// The fault: each request of a job had its own time, so a server that let
// every request hang cost the full time for each of them.
TEST_F(HttpClientTest, TheJobsDeadlineEndsEveryRequestOfTheJob)
{
    m_server.Serve("/silent", CLoopbackReply::Silent());
    // This is a point in time, not a length of time. The three calls below share the same 300 ms,
    // whereas the 20 seconds of totalTimeout would start anew with each call.
    m_limits.deadline = std::chrono::steady_clock::now() + 300ms;
    std::string body;
    EXPECT_EQ(HttpGetText(Url("/silent"), m_limits, body).failure, EHttpFailure::TimedOut);
    // curl counts the time in whole milliseconds of its own clock, so that
    // request may end up to a fraction of a millisecond before the
    // deadline; the rest of the job comes after it.
    std::this_thread::sleep_until(*m_limits.deadline);
    uint64_t size = 0;
    EXPECT_EQ(HttpQuerySize(Url("/silent"), m_limits, size).failure, EHttpFailure::TimedOut);
    EXPECT_EQ(HttpPost(Url("/silent"), {}, "x", m_limits).failure, EHttpFailure::TimedOut);
    // Once it has passed, no request is even sent.
    EXPECT_EQ(m_server.RequestedTargets(), std::vector<std::string> { "/silent" });
}

// The fault: a redirect to any host, or from https down to http, was
// followed.
TEST_F(HttpClientTest, RedirectToAnotherHostIsRefused)
{
    m_server.Serve("/file", CLoopbackReply::Ok("the file"));
    // Both names lead to the same loopback server, yet the host is compared as a name, so
    // localhost is another host than 127.0.0.1. Had the redirect been followed, /file would show
    // up among the requested targets.
    m_server.Serve(
        "/away", CLoopbackReply::Redirect("http://localhost:" + std::to_string(m_server.Port()) + "/file"));
    m_server.Serve("/near", CLoopbackReply::Redirect("/file"));
    std::string body;
    EXPECT_EQ(HttpGetText(Url("/away"), m_limits, body).failure, EHttpFailure::Transfer);
    EXPECT_EQ(m_server.RequestedTargets(), std::vector<std::string> { "/away" });
    EXPECT_TRUE(HttpGetText(Url("/near"), m_limits, body).Succeeded());
    EXPECT_EQ(body, "the file");
}

// An address, the Location its answer gives, and whether the client may go there. The location is
// the raw header text, so it can be relative to the address.
struct CRedirectCase
{
    const char* name;
    const char* from;
    const char* location;
    bool allowed;
};

class RedirectRuleTest : public testing::TestWithParam<CRedirectCase>
{
};

TEST_P(RedirectRuleTest, AllowsTheSameHostAndNoDowngrade)
{
    EXPECT_EQ(IsRedirectAllowed(GetParam().from, GetParam().location), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, RedirectRuleTest,
    testing::Values(CRedirectCase { "SameHost", "http://a.org/x", "http://a.org/y", true },
        CRedirectCase { "Relative", "https://a.org/theme/x", "../y", true },
        CRedirectCase { "UpToHttps", "http://a.org/x", "https://a.org/x", true },
        CRedirectCase { "OtherPort", "https://a.org/x", "https://a.org:8443/x", true },
        CRedirectCase { "HostCase", "http://a.org/x", "http://A.ORG/y", true },
        CRedirectCase { "DownToHttp", "https://a.org/x", "http://a.org/x", false },
        CRedirectCase { "OtherHost", "http://a.org/x", "http://b.org/x", false },
        CRedirectCase { "SubHost", "http://a.org/x", "http://evil.a.org/x", false },
        CRedirectCase { "SchemeRelativeOtherHost", "https://a.org/x", "//b.org/x", false },
        CRedirectCase { "File", "http://a.org/x", "file:///etc/passwd", false },
        CRedirectCase { "Ftp", "http://a.org/x", "ftp://a.org/x", false },
        CRedirectCase { "Garbage", "http://a.org/x", "http://[", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, CancelStopsAStalledAnswer)
{
    m_server.Serve("/slow", CLoopbackReply::Ok(std::string(100, 'x')).StallAfter(10));
    // The limits hold only a pointer to this flag, so it has to outlive both the request and the
    // thread that sets it.
    std::atomic<bool> cancel = false;
    m_limits.cancel = &cancel;
    std::thread canceller([&] {
        // Waiting for the stall makes the cancel arrive in the middle of the body, not before the
        // request starts. If the flag were ignored, the total time would end the request as
        // TimedOut instead.
        m_server.WaitForStalls(1);
        cancel = true;
    });
    std::string body;
    EXPECT_EQ(HttpGetText(Url("/slow"), m_limits, body).failure, EHttpFailure::Cancelled);
    // The thread uses locals by reference, and destroying a std::thread that was not joined ends
    // the program.
    canceller.join();
}

// A sink returning false gets a failure of its own, so a caller can tell its own refusal from a
// broken connection.
TEST_F(HttpClientTest, SinkThatRefusesStopsTheRequest)
{
    m_server.Serve("/a", CLoopbackReply::Ok("abc"));
    EXPECT_EQ(
        HttpGet(Url("/a"), m_limits, [](std::string_view) { return false; }).failure, EHttpFailure::Refused);
}

TEST_F(HttpClientTest, SizeQueryTakesTheContentLengthWithoutTheBody)
{
    // Far more than the cap: the body is never read.
    m_server.Serve("/big", CLoopbackReply::Ok(std::string(4 * 1024 * 1024, 'x')));
    m_limits.maxBodyBytes = 64 * 1024 * 1024;
    uint64_t size = 0;
    EXPECT_TRUE(HttpQuerySize(Url("/big"), m_limits, size).Succeeded());
    EXPECT_EQ(size, 4u * 1024 * 1024);
}

TEST_F(HttpClientTest, SizeQueryCountsABodyWithoutLengthUpToTheCap)
{
    m_server.Serve("/a", CLoopbackReply::Ok(std::string(3000, 'x')).WithoutLength());
    uint64_t size = 0;
    EXPECT_TRUE(HttpQuerySize(Url("/a"), m_limits, size).Succeeded());
    EXPECT_EQ(size, 3000u);
    // One byte less than the body, so the count runs over the cap at the last byte.
    m_limits.maxBodyBytes = 2999;
    EXPECT_EQ(HttpQuerySize(Url("/a"), m_limits, size).failure, EHttpFailure::TooLarge);
    // The 3000 from the successful call before must not survive a failed query.
    EXPECT_EQ(size, 0u);
    m_server.Serve("/gone", CLoopbackReply::Status(404));
    EXPECT_EQ(HttpQuerySize(Url("/gone"), m_limits, size).failure, EHttpFailure::NotAFile);
}

// The request body is larger than maxBodyBytes, which does not limit what is sent. It comes to 7 +
// 2097152 + 9 = 2097168 bytes, and the leading line break has to arrive as well.
TEST_F(HttpClientTest, PostSendsExactlyTheHeadersAndBodyGiven)
{
    m_server.Serve("/post", CLoopbackReply::Ok("thanks"));
    // Past curl's threshold for "Expect: 100-continue".
    const std::string body = "\r\n--B\r\n" + std::string(2 * 1024 * 1024, 'z') + "\r\n--B--\r\n";
    const CHttpResult result
        = HttpPost(Url("/post"), { "Accept: text/*", "User-Agent: Tester" }, body, m_limits);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.status, 200);
    const auto requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, body);
    // The whole list is compared in order, so a header that curl adds by itself, such as
    // Content-Type or Expect, fails the test just as a missing one does.
    const std::vector<std::string> expected = { "Host: 127.0.0.1:" + std::to_string(m_server.Port()),
        "Accept: text/*", "User-Agent: Tester", "Content-Length: " + std::to_string(body.size()) };
    EXPECT_EQ(requests[0].headerLines, expected);
}

// For a POST, success means that an answer came, whatever its status: a 302 is handed to the
// caller, who has to look at the status. A GET would have followed it.
TEST_F(HttpClientTest, PostFollowsNoRedirect)
{
    m_server.Serve("/post", CLoopbackReply::Redirect(Url("/other")));
    const CHttpResult result = HttpPost(Url("/post"), {}, "x", m_limits);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.status, 302);
    EXPECT_EQ(m_server.RequestedTargets(), std::vector<std::string> { "/post" });
}

TEST_F(HttpClientTest, PostWithoutAnAnswerFailsAfterItsIdleTime)
{
    m_server.Serve("/silent", CLoopbackReply::Silent());
    // With the total time off, only the idle time can end the wait for an answer that never
    // starts.
    m_limits.totalTimeout = 0ms;
    m_limits.idleTimeout = 1s;
    EXPECT_EQ(HttpPost(Url("/silent"), {}, "x", m_limits).failure, EHttpFailure::TimedOut);
    // Complete headers are the answer, however long its body stalls.
    m_server.Serve("/late", CLoopbackReply::Ok("late").StallAfter(0));
    EXPECT_TRUE(HttpPost(Url("/late"), {}, "x", m_limits).Succeeded());
}

TEST_F(HttpClientTest, PostToAClosedPortFailsToConnect)
{
    const std::string url = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/post";
    EXPECT_EQ(HttpPost(url, {}, "x", m_limits).failure, EHttpFailure::Connect);
}

struct CAddressCase
{
    const char* name;
    const char* text;
    bool valid;
};

class ServerAddressTest : public testing::TestWithParam<CAddressCase>
{
};

TEST_P(ServerAddressTest, AcceptsOnlySchemeHostAndPort)
{
    EXPECT_EQ(IsServerAddress(GetParam().text), GetParam().valid) << GetParam().text;
}

// The rule is narrower than URL syntax: an upper-case scheme, a user name and a trailing slash are
// legal in a URL but refused here. Ports run from 1 to 65535, and a colon needs a number after it.
INSTANTIATE_TEST_SUITE_P(Forms, ServerAddressTest,
    testing::Values(CAddressCase { "Http", "http://themes.example.org", true },
        CAddressCase { "HttpsWithPort", "https://themes.example.org:8443", true },
        CAddressCase { "Loopback", "http://127.0.0.1:1", true },
        CAddressCase { "LargestPort", "http://a:65535", true },
        CAddressCase { "PortZero", "http://a:0", false },
        CAddressCase { "PortTooLarge", "http://a:65536", false },
        CAddressCase { "EmptyPort", "http://a:", false },
        CAddressCase { "TrailingSlash", "http://a/", false },
        CAddressCase { "Path", "http://a/theme", false }, CAddressCase { "Ftp", "ftp://a", false },
        CAddressCase { "UpperScheme", "HTTP://a", false }, CAddressCase { "NoHost", "http://", false },
        CAddressCase { "UserInfo", "http://user@a", false }, CAddressCase { "Space", "http://a b", false },
        CAddressCase { "EmptyLabel", "http://a..b", false },
        CAddressCase { "HyphenEdge", "http://-a.b", false }, CAddressCase { "Empty", "", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServerAddressSetting, FallsBackWhenMissingOrMalformed)
{
    CMemorySettingsStore store;
    EXPECT_EQ(ReadServerAddress(store, "Server", "http://fallback.invalid"), "http://fallback.invalid");
    // Without a scheme the text is no server address, so the stored value is passed over as if it
    // were missing.
    store.WriteString("", "Server", "themes.example.org");
    EXPECT_EQ(ReadServerAddress(store, "Server", "http://fallback.invalid"), "http://fallback.invalid");
    store.WriteString("", "Server", "https://themes.example.org:444");
    EXPECT_EQ(
        ReadServerAddress(store, "Server", "http://fallback.invalid"), "https://themes.example.org:444");
}

} // namespace
