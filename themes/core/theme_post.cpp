/*
 * Builds multipart forms in memory and posts them, either pdata with a theme file or pdata alone.
 * A form is sent only when no part contains the boundary line, and the finished body passes to
 * PostBody, which wipes it whatever the outcome. The callers get a plain bool, which does not tell
 * a local failure from a refused request.
 */
#include "themes/core/theme_post.h"

#include "model/files/file_routines.h"

#include <string.h>

using namespace std::chrono_literals;

namespace {

// The boundary named in ThemeFormHeaders, with the two dashes that start a delimiter. The part
// heads, the closing and that header spell it out again, so all must change together.
constexpr std::string_view kBoundaryLine = "--HKYEJTY4";
constexpr std::string_view kPdataHead
    = "\r\n--HKYEJTY4\r\nContent-Disposition: form-data; name=\"pdata\";\r\n\r\n";
constexpr std::string_view kThemeHead
    = "\r\n--HKYEJTY4\r\nContent-Disposition: form-data; name=\"theme\"; "
      "filename=\"theme1\"\r\nContent-Type: application/octet-stream\r\n\r\n";
constexpr std::string_view kClosing = "\r\n\r\n--HKYEJTY4--\r\n";

bool PostBody(const std::string& url, std::string& body, const CHttpLimits& limits)
{
    const CHttpResult result = HttpPost(url, ThemeFormHeaders(), body, limits);
    // Wiped before the result is looked at, so a failed request leaves nothing in the caller's
    // body either.
    WipeText(body);
    // A redirect is not followed, so a 3xx answer means the form was not
    // taken.
    return result.Succeeded() && result.status >= 200 && result.status <= 299;
}

} // namespace

const std::vector<std::string>& ThemeFormHeaders()
{
    static const std::vector<std::string> headers = { "Accept: text/*",
        "Content-Type: multipart/form-data; boundary=HKYEJTY4", "User-Agent: Brambleco" };
    return headers;
}

CHttpLimits DefaultThemePostLimits()
{
    CHttpLimits limits;
    limits.connectTimeout = 15s;
    limits.idleTimeout = 120s;
    // However slowly the server takes the form.
    limits.totalTimeout = 10min;
    return limits;
}

std::string JoinFormLines(const std::vector<std::string_view>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

std::string ToCrLf(std::string_view text)
{
    std::string converted;
    converted.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a bare newline gains a '\r', so converting twice changes nothing: "a\nb\r\n"
        // becomes "a\r\nb\r\n".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            converted += '\r';
        }
        converted += text[i];
    }
    return converted;
}

bool BuildThemeUploadBody(std::string_view pdata, std::string_view file, std::string& body)
{
    body.clear();
    // A boundary inside the data would end its part early; a match anywhere refuses the form, with
    // body left empty.
    if (pdata.find(kBoundaryLine) != std::string_view::npos
        || file.find(kBoundaryLine) != std::string_view::npos) {
        return false;
    }
    // The full size is reserved so that no append reallocates and leaves a copy of pdata in freed
    // memory, where WipeText cannot reach it.
    body.reserve(kPdataHead.size() + pdata.size() + kThemeHead.size() + file.size() + kClosing.size());
    body.append(kPdataHead).append(pdata).append(kThemeHead).append(file).append(kClosing);
    return true;
}

bool BuildDeletionRequestBody(std::string_view pdata, std::string& body)
{
    body.clear();
    if (pdata.find(kBoundaryLine) != std::string_view::npos) {
        return false;
    }
    body.reserve(kPdataHead.size() + pdata.size() + kClosing.size());
    body.append(kPdataHead).append(pdata).append(kClosing);
    return true;
}

bool PostThemeUpload(const std::string& server, const std::string& path, std::string_view pdata,
    const std::string& filePath, const CHttpLimits& limits)
{
    std::string file;
    if (!ReadRegularFile(filePath, file)) {
        return false;
    }
    std::string body;
    const bool built = BuildThemeUploadBody(pdata, file, body);
    if (!built) {
        WipeText(body);
        return false;
    }
    return PostBody(server + path, body, limits);
}

bool PostDeletionRequest(
    const std::string& server, const std::string& path, std::string_view pdata, const CHttpLimits& limits)
{
    std::string body;
    if (!BuildDeletionRequestBody(pdata, body)) {
        return false;
    }
    return PostBody(server + path, body, limits);
}

void WipeText(std::string& text)
{
    // The whole buffer: bytes past the end may be left from a trim.
    text.resize(text.capacity());
    // Unlike a memset before clear(), this call is not optimized away.
    explicit_bzero(text.data(), text.size());
    text.clear();
}
