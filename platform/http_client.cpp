/*
 * Carries out HTTP requests with one fresh curl handle each. The public functions fill a CTransfer
 * and pass it to Perform, which sets the options and blocks until curl is done. Meanwhile curl
 * calls OnHeader, OnBody and OnProgress, which share that CTransfer: they judge the answer, count
 * its bytes and watch the time limits. A callback can end a request early by its return value, so
 * it first records why, and Perform prefers that record to curl's own error code.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <mutex>

namespace {

enum class ERequestKind
{
    Get,
    SizeQuery,
    Post,
};

// What one request's callbacks share.
struct CTransfer
{
    CURL* curl = nullptr;
    ERequestKind kind = ERequestKind::Get;
    const CHttpLimits* limits = nullptr;
    const HttpBodySink* sink = nullptr;

    // Set by a callback that stops the request on purpose.
    std::optional<EHttpFailure> stoppedFor;
    // The answer we wanted is complete (a size query's or a POST's headers).
    bool doneAfterHeaders = false;

    // The header block being read.
    std::optional<uint64_t> blockLength;
    // Set when the block's Content-Length is not a plain number or contradicts an earlier one; it
    // counts only for a 200 answer to a GET or size query.
    bool blockLengthBroken = false;
    std::string blockLocation;

    CHttpResult result;

    // A POST's header lines and body.
    curl_slist* postHeaders = nullptr;
    // A view of the caller's bytes, which curl reads during the request without copying them; they
    // must stay unchanged until Perform returns.
    std::string_view postBody;

    // No real count is -1, so the first progress call sees a change and starts the idle clock.
    curl_off_t lastMoved = -1;
    std::chrono::steady_clock::time_point lastMovedAt;
    // The stretch of the minimum rate: its start and the bytes moved then.
    std::chrono::steady_clock::time_point stretchStart;
    // Moves forward only when a stretch has passed the test, so the difference to the current
    // count is what this stretch has moved.
    curl_off_t stretchMoved = 0;
};

void InitialiseCurlOnce()
{
    static std::once_flag once;
    // Requests may start on several threads at once; call_once lets one of them initialise curl
    // while the others wait for it to finish.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsCancelled(const CTransfer& transfer)
{
    return transfer.limits->cancel && transfer.limits->cancel->load();
}

long ResponseCode(CURL* curl)
{
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, and a plain char above 127 may
        // be negative, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i]))
            != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty()
        && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// The whole value must be one decimal number that fits 64 bits: "12" is taken, while "+12", "12,
// 12" and an empty value mark the block as broken. The same length given twice is accepted, but 12
// followed by 13 is not.
void ReadContentLength(CTransfer& transfer, std::string_view value)
{
    uint64_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()
        || (transfer.blockLength && *transfer.blockLength != length)) {
        transfer.blockLengthBroken = true;
        return;
    }
    transfer.blockLength = length;
}

// Decides at the end of each header block whether the answer is the one
// wanted; returning false stops the request.
bool EndOfHeaderBlock(CTransfer& transfer)
{
    const long code = ResponseCode(transfer.curl);
    // An interim answer, such as 100, is followed by another header block, and that one is judged
    // instead.
    if (code >= 100 && code < 200) {
        return true;
    }
    // A POST is complete here with any final status, an error or a redirect included; the caller
    // has to look at status. Returning false makes curl stop with an error, which doneAfterHeaders
    // tells Perform to ignore.
    if (transfer.kind == ERequestKind::Post) {
        transfer.result.status = code;
        transfer.result.contentLength = transfer.blockLength;
        transfer.doneAfterHeaders = true;
        return false;
    }
    // With maxRedirects at 0 a redirect falls through to the status check below and fails as
    // NotAFile.
    if (code >= 300 && code < 400 && transfer.limits->maxRedirects > 0) {
        const char* current = nullptr;
        // While redirects are followed this is the URL of the hop that has just answered, so each
        // hop is compared with the one before it and a relative Location is resolved against the
        // right address.
        curl_easy_getinfo(transfer.curl, CURLINFO_EFFECTIVE_URL, &current);
        if (!transfer.blockLocation.empty()
            && !IsRedirectAllowed(current != nullptr ? current : "", transfer.blockLocation)) {
            transfer.result.status = code;
            transfer.stoppedFor = EHttpFailure::Transfer;
            return false;
        }
        return true; // curl follows it, or fails for too many
    }
    transfer.result.status = code;
    transfer.result.contentLength = transfer.blockLength;
    if (code != 200) {
        transfer.stoppedFor = EHttpFailure::NotAFile;
        return false;
    }
    if (transfer.blockLengthBroken) {
        transfer.stoppedFor = EHttpFailure::Transfer;
        return false;
    }
    // A length equal to the limit passes: with a limit of 1000, 1000 goes on and 1001 stops here.
    // An answer without a length is held to the limit by OnBody.
    if (transfer.blockLength && *transfer.blockLength > transfer.limits->maxBodyBytes) {
        transfer.stoppedFor = EHttpFailure::TooLarge;
        return false;
    }
    // The length is all a size query wants, so the body is dropped. Without a length the transfer
    // goes on and OnBody counts the bytes.
    if (transfer.kind == ERequestKind::SizeQuery && transfer.blockLength) {
        transfer.doneAfterHeaders = true;
        return false;
    }
    return true;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    CTransfer& transfer = *static_cast<CTransfer*>(user);
    const size_t bytes = size * count;
    const std::string_view line(data, bytes);
    // A status line opens a new block. Interim answers and redirects bring blocks of their own,
    // and their length and Location must not be taken for those of the next answer.
    if (line.starts_with("HTTP/")) {
        transfer.blockLength.reset();
        transfer.blockLengthBroken = false;
        transfer.blockLocation.clear();
        return bytes;
    }
    // The blank line closes the block. Returning fewer bytes than were given, here 0, is how a
    // callback makes curl stop.
    if (TrimBlanks(line).empty()) {
        return EndOfHeaderBlock(transfer) ? bytes : 0;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return bytes;
    }
    const std::string_view name = TrimBlanks(line.substr(0, colon));
    if (EqualsIgnoringCase(name, "content-length")) {
        ReadContentLength(transfer, TrimBlanks(line.substr(colon + 1)));
    } else if (EqualsIgnoringCase(name, "location") && transfer.blockLocation.empty()) {
        transfer.blockLocation = TrimBlanks(line.substr(colon + 1));
    }
    return bytes;
}

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    CTransfer& transfer = *static_cast<CTransfer*>(user);
    const size_t bytes = size * count;
    if (IsCancelled(transfer)) {
        transfer.stoppedFor = EHttpFailure::Cancelled;
        return 0;
    }
    if (transfer.kind == ERequestKind::Post) {
        return bytes; // the answer's body is not wanted
    }
    // A redirect that was not followed, or an answer without headers.
    if (ResponseCode(transfer.curl) != 200) {
        transfer.result.status = ResponseCode(transfer.curl);
        transfer.stoppedFor = EHttpFailure::NotAFile;
        return 0;
    }
    // bodyBytes never passes the limit, so this subtraction cannot wrap, whereas adding bytes to
    // the count might. With a limit of 100 and 90 taken, a piece of 10 is accepted and one of 11
    // stops the request.
    if (bytes > transfer.limits->maxBodyBytes - transfer.result.bodyBytes) {
        transfer.stoppedFor = EHttpFailure::TooLarge;
        return 0;
    }
    transfer.result.bodyBytes += bytes;
    // A size query sets no sink and only counts. The count is raised before the sink is asked, so
    // it includes a piece the sink refuses.
    if (transfer.sink && !(*transfer.sink)(std::string_view(data, bytes))) {
        transfer.stoppedFor = EHttpFailure::Refused;
        return 0;
    }
    return bytes;
}

// curl calls this also while nothing arrives, so a cancel or a stall is noticed even when OnBody
// is not called. A result other than 0 stops the request.
int OnProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    CTransfer& transfer = *static_cast<CTransfer*>(user);
    if (IsCancelled(transfer)) {
        transfer.stoppedFor = EHttpFailure::Cancelled;
        return 1;
    }
    const auto now = std::chrono::steady_clock::now();
    const curl_off_t moved = downloaded + uploaded;
    const auto idle = transfer.limits->idleTimeout;
    if (idle.count() > 0) {
        // Bytes in either direction restart the idle clock; the clock stands only while the sum
        // stays the same.
        if (moved != transfer.lastMoved) {
            transfer.lastMoved = moved;
            transfer.lastMovedAt = now;
        } else if (now - transfer.lastMovedAt >= idle) {
            transfer.stoppedFor = EHttpFailure::TimedOut;
            return 1;
        }
    }
    const auto stretch = transfer.limits->stallTime;
    if (stretch.count() > 0 && now - transfer.stretchStart >= stretch) {
        // For 1000 bytes a second and a stretch of 5000 ms, 5000 bytes are needed. For 1 byte a
        // second and 500 ms the division gives 0, which max raises to 1, so a stretch without any
        // movement still fails.
        const uint64_t needed
            = std::max<uint64_t>(1, transfer.limits->minBytesPerSecond * uint64_t(stretch.count()) / 1000);
        if (uint64_t(moved - transfer.stretchMoved) < needed) {
            transfer.stoppedFor = EHttpFailure::TimedOut;
            return 1;
        }
        // The next stretch starts at this check rather than at the nominal end of the last one,
        // and earlier bytes do not count towards it.
        transfer.stretchStart = now;
        transfer.stretchMoved = moved;
    }
    return 0;
}

// Asked only when no callback left a reason. A stop by OnHeader or OnBody reaches curl as a write
// error, which on its own would come out as Transfer.
EHttpFailure FailureOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return EHttpFailure::None;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return EHttpFailure::Connect;
    case CURLE_OPERATION_TIMEDOUT:
        return EHttpFailure::TimedOut;
    case CURLE_ABORTED_BY_CALLBACK:
        return EHttpFailure::Cancelled;
    case CURLE_FILESIZE_EXCEEDED:
        return EHttpFailure::TooLarge;
    default:
        return EHttpFailure::Transfer;
    }
}

struct CCurlDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct CSlistDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Runs the request on the calling thread. The callbacks work through pointers to transfer and
// limits, so both must outlive this call; the curl handle is freed on return.
CHttpResult Perform(CTransfer& transfer, const std::string& url, const CHttpLimits& limits)
{
    InitialiseCurlOnce();
    std::unique_ptr<CURL, CCurlDeleter> curl(curl_easy_init());
    if (!curl) {
        // The result still holds its initial values here: failure Transfer and status 0.
        return transfer.result;
    }
    transfer.curl = curl.get();
    transfer.limits = &limits;
    transfer.lastMovedAt = std::chrono::steady_clock::now();
    transfer.stretchStart = transfer.lastMovedAt;
    // The job's deadline shortens the request's own time.
    std::chrono::milliseconds total = limits.totalTimeout;
    if (limits.deadline) {
        // Rounded up because curl reads a timeout of 0 as none: 0.4 ms left becomes 1 ms, and only
        // a deadline already reached gives 0 or less.
        const auto left
            = std::chrono::ceil<std::chrono::milliseconds>(*limits.deadline - transfer.lastMovedAt);
        if (left.count() <= 0) {
            transfer.result.failure = EHttpFailure::TimedOut;
            return transfer.result;
        }
        // A total of 0 means no limit, so the deadline replaces it; otherwise the shorter time
        // holds. A total of 30000 ms with 12000 ms left becomes 12000 ms.
        if (total.count() == 0 || left < total) {
            total = left;
        }
    }
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for its timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(limits.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(total.count()));
    if (limits.maxReceiveBytesPerSecond > 0) {
        curl_easy_setopt(c, CURLOPT_MAX_RECV_SPEED_LARGE, curl_off_t(limits.maxReceiveBytesPerSecond));
    }
    const bool follow = transfer.kind != ERequestKind::Post && limits.maxRedirects > 0;
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, follow ? 1L : 0L);
    if (follow) {
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, long(limits.maxRedirects));
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
    if (transfer.kind == ERequestKind::Post) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, transfer.postHeaders);
        // An empty view may hold a null pointer, and curl would then ask a read callback for the
        // body. The size set next lets the body contain zero bytes and go without a terminator.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, transfer.postBody.empty() ? "" : transfer.postBody.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer.postBody.size()));
    }
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    // curl leaves the progress callback uncalled unless this is 0; cancelling a silent request and
    // both stall limits depend on it.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(c);
    // The order matters: a request ended on purpose after its headers is a success although code
    // holds an error, and a callback's recorded reason is more exact than that code.
    if (transfer.doneAfterHeaders) {
        transfer.result.failure = EHttpFailure::None;
    } else if (transfer.stoppedFor) {
        transfer.result.failure = *transfer.stoppedFor;
    } else {
        transfer.result.failure = FailureOf(code);
        // A redirect that names no Location and has no body also arrives here, since curl ends it
        // without an error; its status makes it NotAFile.
        if (code == CURLE_OK && transfer.kind != ERequestKind::Post) {
            // An answer the header check never saw (no final header block).
            transfer.result.status = ResponseCode(c);
            if (transfer.result.status != 200) {
                transfer.result.failure = EHttpFailure::NotAFile;
            }
        }
    }
    return transfer.result;
}

// The parts of a URL the redirect rule compares.
struct CUrlParts
{
    std::string scheme;
    std::string host;
};

std::optional<CUrlParts> SplitUrl(const std::string& url, const std::string& base)
{
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    // A Location header is taken as curl takes it when it follows one.
    const unsigned int locationFlags = base.empty() ? 0 : CURLU_URLENCODE | CURLU_ALLOW_SPACE;
    // The base has to be set first: curl resolves a relative URL against what the handle already
    // holds.
    if (!handle || (!base.empty() && curl_url_set(handle.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK)
        || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), locationFlags) != CURLUE_OK) {
        return std::nullopt;
    }
    CUrlParts parts;
    const std::pair<CURLUPart, std::string*> wanted[]
        = { { CURLUPART_SCHEME, &parts.scheme }, { CURLUPART_HOST, &parts.host } };
    for (auto [part, text] : wanted) {
        char* value = nullptr;
        if (curl_url_get(handle.get(), part, &value, 0) != CURLUE_OK || value == nullptr) {
            return std::nullopt;
        }
        *text = value;
        // curl allocates each part for the caller, so it is freed once copied.
        curl_free(value);
    }
    return parts;
}

} // namespace

bool IsRedirectAllowed(const std::string& from, const std::string& location)
{
    const std::optional<CUrlParts> source = SplitUrl(from, {});
    // Without a source there is no target either, so the one check below also covers the use of
    // source further down.
    const std::optional<CUrlParts> target = source ? SplitUrl(location, from) : std::nullopt;
    if (!target) {
        return false;
    }
    const bool web
        = EqualsIgnoringCase(target->scheme, "http") || EqualsIgnoringCase(target->scheme, "https");
    const bool downgrade
        = EqualsIgnoringCase(source->scheme, "https") && !EqualsIgnoringCase(target->scheme, "https");
    return web && !downgrade && EqualsIgnoringCase(source->host, target->host);
}

CHttpResult HttpGet(const std::string& url, const CHttpLimits& limits, const HttpBodySink& sink)
{
    CTransfer transfer;
    transfer.kind = ERequestKind::Get;
    transfer.sink = &sink;
    return Perform(transfer, url, limits);
}

// After a failure body may hold the pieces that arrived before it, so the result has to be checked
// before the text is used.
CHttpResult HttpGetText(const std::string& url, const CHttpLimits& limits, std::string& body)
{
    body.clear();
    const HttpBodySink sink = [&body](std::string_view bytes) {
        body.append(bytes);
        return true;
    };
    return HttpGet(url, limits, sink);
}

CHttpResult HttpQuerySize(const std::string& url, const CHttpLimits& limits, uint64_t& size)
{
    size = 0;
    CTransfer transfer;
    transfer.kind = ERequestKind::SizeQuery;
    CHttpResult result = Perform(transfer, url, limits);
    if (result.Succeeded()) {
        // The counted bytes stand in when the answer announced no length; in that case the body
        // was read to its end.
        size = result.contentLength.value_or(result.bodyBytes);
    }
    return result;
}

CHttpResult HttpPost(const std::string& url, const std::vector<std::string>& headers, std::string_view body,
    const CHttpLimits& limits)
{
    InitialiseCurlOnce();
    std::unique_ptr<curl_slist, CSlistDeleter> list;
    const auto append = [&list](const char* line) {
        // For a list that is not empty curl returns the same head again. It is therefore released
        // before the reset, which would otherwise free the list just extended. When appending
        // fails, list still owns the old lines.
        curl_slist* longer = curl_slist_append(list.get(), line);
        if (!longer) {
            return false;
        }
        (void)list.release();
        list.reset(longer);
        return true;
    };
    for (const std::string& header : headers) {
        if (!append(header.c_str())) {
            // Fails as Transfer with status 0, before any connection is made.
            return CHttpResult {};
        }
    }
    // curl would otherwise ask for "100 Continue" before a large body, and
    // name a form type of its own when the caller names none.
    const bool typed = std::any_of(headers.begin(), headers.end(), [](const std::string& header) {
        const size_t colon = header.find(':');
        return colon != std::string::npos && EqualsIgnoringCase(header.substr(0, colon), "content-type");
    });
    // A header name with nothing after the colon tells curl to leave out the header it would add
    // itself.
    if (!append("Expect:") || (!typed && !append("Content-Type:"))) {
        return CHttpResult {};
    }
    CTransfer transfer;
    transfer.kind = ERequestKind::Post;
    transfer.postHeaders = list.get();
    transfer.postBody = body;
    return Perform(transfer, url, limits);
}
