// Local pictures in a user's HTML and the character references of their
// sources.
#include "model/text/user_html_images.h"

#include "model/text/html_escape.h"
#include "model/text/utf8_text.h"

#include <sys/stat.h>

#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

bool IsHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether text holds word (lower case) at position at, ignoring case.
bool MatchesAt(std::string_view text, size_t at, std::string_view word)
{
    if (at > text.size() || text.size() - at < word.size()) {
        return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        if (LowerAscii(text[at + i]) != word[i]) {
            return false;
        }
    }
    return true;
}

// The character of one reference body (between "&" and ";"), appended to
// out; false when it names none.
bool DecodeReference(std::string_view body, std::string& out)
{
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        { "amp", '&' },
        { "lt", '<' },
        { "gt", '>' },
        { "quot", '"' },
        { "apos", '\'' },
    };
    for (const auto& [name, character] : kNamed) {
        if (body == name) {
            out += character;
            return true;
        }
    }
    if (body.size() < 2 || body[0] != '#') {
        return false;
    }
    const bool hex = body[1] == 'x' || body[1] == 'X';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    uint32_t code = 0;
    const auto [end, error]
        = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || code == 0
        || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return false;
    }
    AppendUtf8(out, char32_t(code));
    return true;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = LowerAscii(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "%XX" escapes decoded; false on a broken escape.
bool DecodePercentEscapes(std::string_view text, std::string& out)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (text.size() - i < 3 || HexValue(text[i + 1]) < 0 || HexValue(text[i + 2]) < 0) {
            return false;
        }
        out += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
        i += 2;
    }
    return true;
}

// The local file a decoded src value names, or the empty text: an absolute
// path ("/..." but not "//host/..."), or a file: URL without a host or with
// "localhost".
std::string LocalPathOfSource(const std::string& source)
{
    std::string path;
    if (MatchesAt(source, 0, "file:")) {
        std::string_view rest = std::string_view(source).substr(5);
        if (rest.substr(0, 2) == "//") {
            rest.remove_prefix(2);
            if (MatchesAt(rest, 0, "localhost/")) {
                rest.remove_prefix(9);
            }
            if (rest.empty() || rest[0] != '/') {
                return {}; // another computer's file
            }
        }
        if (rest.empty() || rest[0] != '/' || !DecodePercentEscapes(rest, path)) {
            return {};
        }
    } else if (source.size() >= 2 && source[0] == '/' && source[1] != '/') {
        path = source;
    } else {
        return {};
    }
    if (path.find('\0') != std::string::npos) {
        return {};
    }
    return path;
}

bool IsExistingRegularFile(const std::string& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The attributes of one img tag from just after its name; calls found for
// the span of every non-empty src value. Returns the position after the
// tag's ">", or the end of a cut-off text.
template <typename Found> size_t ScanImgAttributes(std::string_view text, size_t at, Found found)
{
    const size_t n = text.size();
    while (at < n) {
        while (at < n && (IsHtmlSpace(text[at]) || text[at] == '/')) {
            ++at;
        }
        if (at >= n) {
            return n;
        }
        if (text[at] == '>') {
            return at + 1;
        }
        // The name: at least one character, so every round moves on.
        const size_t nameStart = at++;
        while (at < n && !IsHtmlSpace(text[at]) && text[at] != '/' && text[at] != '>' && text[at] != '=') {
            ++at;
        }
        const std::string_view name = text.substr(nameStart, at - nameStart);
        size_t look = at;
        while (look < n && IsHtmlSpace(text[look])) {
            ++look;
        }
        if (look >= n || text[look] != '=') {
            continue; // an attribute without a value
        }
        at = look + 1;
        while (at < n && IsHtmlSpace(text[at])) {
            ++at;
        }
        if (at >= n) {
            return n;
        }
        size_t valueStart = at;
        size_t valueEnd = 0; // one past the value's last character
        if (text[at] == '"' || text[at] == '\'') {
            const size_t close = text.find(text[at], at + 1);
            if (close == std::string_view::npos) {
                return n; // cut off inside the value
            }
            valueStart = at + 1;
            valueEnd = close;
            at = close + 1;
        } else {
            while (at < n && !IsHtmlSpace(text[at]) && text[at] != '>') {
                ++at;
            }
            valueEnd = at;
        }
        if (valueEnd > valueStart && name.size() == 3 && MatchesAt(name, 0, "src")) {
            found(valueStart, valueEnd - 1);
        }
    }
    return n;
}

} // namespace

std::string DecodeCharacterReferences(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            const size_t semicolon = text.find(';', i + 1);
            // Longer bodies are no reference this decoder knows.
            if (semicolon != std::string::npos && semicolon - i <= 10
                && DecodeReference(std::string_view(text).substr(i + 1, semicolon - i - 1), out)) {
                i = semicolon;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void ForEachLocalImageSource(const std::string& text, const CLocalImageVisit& visit)
{
    const std::string_view view(text);
    const size_t n = view.size();
    auto record = [&](size_t start, size_t end) {
        const std::string path
            = LocalPathOfSource(DecodeCharacterReferences(text.substr(start, end - start + 1)));
        if (!path.empty()) {
            visit(start, end, path);
        }
    };
    size_t at = 0;
    while (at < n) {
        if (view[at] != '<') {
            ++at;
        } else if (view.substr(at, 4) == "<!--") {
            const size_t close = view.find("-->", at + 4);
            if (close == std::string_view::npos) {
                break;
            }
            at = close + 3;
        } else if (MatchesAt(view, at, "<img")
            && (at + 4 == n || IsHtmlSpace(view[at + 4]) || view[at + 4] == '/' || view[at + 4] == '>')) {
            at = ScanImgAttributes(view, at + 4, record);
        } else {
            ++at;
        }
    }
}

int FindUserHtmlImages(const std::string& text, std::vector<CUserImageSource>& found)
{
    int count = 0;
    ForEachLocalImageSource(text, [&](size_t start, size_t end, const std::string& path) {
        if (IsExistingRegularFile(path)) {
            found.push_back({ start, end, path });
            ++count;
        }
    });
    return count;
}

void RepointLocalImageSources(std::string& text, const CLocalImageTarget& target)
{
    struct CChange
    {
        size_t m_nStart;
        size_t m_nEnd;
        std::string m_strValue;
    };
    std::vector<CChange> changes;
    ForEachLocalImageSource(text, [&](size_t start, size_t end, const std::string& path) {
        std::string replacement = target(path);
        if (replacement.empty()) {
            return;
        }
        // Written as a quoted value whatever the old one was, so that no
        // character of the new path can end it.
        const bool quoted = start > 0 && (text[start - 1] == '"' || text[start - 1] == '\'');
        replacement = EscapeHtmlText(replacement);
        changes.push_back({ start, end, quoted ? replacement : "\"" + replacement + "\"" });
    });
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
        text.replace(it->m_nStart, it->m_nEnd - it->m_nStart + 1, it->m_strValue);
    }
}
