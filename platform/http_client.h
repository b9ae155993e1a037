// The program's HTTP client over libcurl, for the update check and the theme
// server: GET of small files and theme files, a size query, and a form POST.
// Every request is bounded (connect and total time, stalls, body size,
// redirects), speaks http and https only, verifies TLS peers, takes its
// proxy from the environment and can be cancelled from another thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CHttpLimits
{
    std::chrono::milliseconds connectTimeout { 15000 };
    // The whole request, redirects included; 0 for no limit.
    std::chrono::milliseconds totalTimeout { 0 };
    // The end of the job the request belongs to, shared by all its
    // requests: the request fails as timed out when it passes, and at once,
    // without a connection, when it has passed.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    // Fails as timed out when, over a stretch this long, fewer bytes move
    // than minBytesPerSecond a second (and at least one); 0 never. The
    // stretches follow each other from the request's start, as curl's
    // low-speed limit does.
    std::chrono::milliseconds stallTime { 0 };
    uint64_t minBytesPerSecond = 0;
    // Fails when not one byte moves either way for this long; 0 never.
    std::chrono::milliseconds idleTimeout { 0 };
    // Redirects a GET follows: on the same host only, and never from https
    // to http (IsRedirectAllowed). A POST never follows one.
    int maxRedirects = 0;
    // The largest body a GET takes; a longer answer fails, one that
    // announces a longer Content-Length fails before its body is read.
    uint64_t maxBodyBytes = 0;
    // Caps the receiving speed; 0 for no cap.
    int64_t maxReceiveBytesPerSecond = 0;
    // Set from another thread to stop the request; may be null.
    const std::atomic<bool>* cancel = nullptr;
};

enum class EHttpFailure
{
    None,
    Connect, // no connection to the server (or the proxy)
    TimedOut,
    Cancelled,
    TooLarge, // the body is, or was announced, longer than allowed
    NotAFile, // a GET answered with another status than 200
    Refused, // the caller's sink refused the bytes
    Transfer, // anything else: a broken answer, a refused redirect, a read error
};

struct CHttpResult
{
    EHttpFailure failure = EHttpFailure::Transfer;
    // The final answer's status; 0 when none arrived.
    long status = 0;
    // The final answer's Content-Length, when it had one.
    std::optional<uint64_t> contentLength;
    // Body bytes taken (handed to the sink, or counted by a size query).
    uint64_t bodyBytes = 0;

    bool Succeeded() const { return failure == EHttpFailure::None; }
};

// Whether a GET of the URL `from` may follow a redirect to `location` (a
// full URL, or one relative to `from`): to http or https on the same host
// (compared ignoring case), and to http only from http.
bool IsRedirectAllowed(const std::string& from, const std::string& location);

// Receives a GET's body piece by piece; false stops the request.
using HttpBodySink = std::function<bool(std::string_view bytes)>;

// GET of the URL. Only a 200 answer is a file: its body goes to the sink;
// any other final status fails with NotAFile before a body byte is taken.
// A body cut short of its Content-Length fails.
CHttpResult HttpGet(const std::string& url, const CHttpLimits& limits, const HttpBodySink& sink);

// GET of the URL into body (emptied first), within limits.maxBodyBytes.
CHttpResult HttpGetText(const std::string& url, const CHttpLimits& limits, std::string& body);

// The size of the file at the URL: a GET that is dropped once the headers
// are in when the answer has a Content-Length; without one, its body is
// counted (TooLarge past limits.maxBodyBytes). size is 0 unless it
// succeeds.
CHttpResult HttpQuerySize(const std::string& url, const CHttpLimits& limits, uint64_t& size);

// POST of the body with exactly these header lines ("Name: value", no line
// end) besides Host and Content-Length: no "Expect", no chunking, no
// redirect followed. Succeeds once the final answer's status line and
// headers are in; its body is not read. limits.maxRedirects and
// maxBodyBytes do not apply.
CHttpResult HttpPost(const std::string& url, const std::vector<std::string>& headers, std::string_view body,
    const CHttpLimits& limits);
