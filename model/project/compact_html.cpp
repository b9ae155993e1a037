#include "model/project/compact_html.h"

#include <cstring>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}
bool IsWhite(char c)
{
    return IsBlank(c) || IsLineEnd(c);
}

// Whether the text holds `tag` at `pos`, ignoring case; `tag` is upper case.
bool StartsWithTag(const std::string& text, size_t pos, const char* tag)
{
    const size_t length = std::strlen(tag);
    if (text.size() - pos < length) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        char c = text[pos + i];
        if (c >= 'a' && c <= 'z') {
            c = char(c - 'a' + 'A');
        }
        if (c != tag[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

void CompactHtml(std::string& html)
{
    std::string out;
    out.reserve(html.size());
    bool inScript = false;
    bool previousBlank = false;
    // Output length just after a blank that stands for a line end, so that
    // further line ends and blanks right behind it add nothing.
    size_t lineBlankEnd = std::string::npos;
    size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (inScript) {
            out += c;
            if (StartsWithTag(html, i, "</SCRIPT")) {
                inScript = false;
            }
            ++i;
            continue;
        }
        if (previousBlank && IsBlank(c)) {
            ++i;
            continue;
        }
        if (IsLineEnd(c)) {
            // A run of line ends is dropped, unless it stood between two
            // runs of text: then one blank keeps them apart. Between a tag's
            // end and the next tag's start the line end carries nothing.
            size_t end = i;
            while (end < html.size() && IsLineEnd(html[end])) {
                ++end;
            }
            size_t next = end;
            while (next < html.size() && IsWhite(html[next])) {
                ++next;
            }
            const bool textBefore = !out.empty() && !IsWhite(out.back());
            const bool textAfter = next < html.size();
            const bool betweenTags = textBefore && textAfter && out.back() == '>' && html[next] == '<';
            if (textBefore && textAfter && !betweenTags) {
                out += ' ';
                lineBlankEnd = out.size();
                previousBlank = true;
            } else {
                previousBlank = out.size() == lineBlankEnd;
            }
            i = end;
            continue;
        }
        out += c;
        if (StartsWithTag(html, i, "<SCRIPT")) {
            inScript = true;
        }
        previousBlank = IsBlank(c);
        ++i;
    }
    html = std::move(out);
}
