/*
 * Replaces characters that HTML or a script string would take as markup. One function edits its
 * argument in place, running a table of replacements over the whole text one after another; the
 * others build a new string in a single pass. The script variant ends by calling the plain text
 * one. They differ mainly in how they treat an ampersand, so they are not interchangeable, and a
 * text should go through one of them once.
 */
#include "model/text/html_escape.h"

#include <string_view>

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::string::size_type pos = 0;
    // The search string must not be empty, as it would match at every position and the loop would
    // not end.
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Continues behind the inserted text, so a replacement is not searched again for the same
        // string.
        pos += to.size();
    }
}

struct EntityReplacement
{
    std::string_view from;
    std::string_view to;
};

// Older files stored these signs as the Korean code page's byte pairs A2 D3,
// A2 D4, A2 B6 and A2 E6; in UTF-8 text they are their Unicode characters.
constexpr EntityReplacement kReplacements[] = {
    { "& ", "&amp; " },
    { "\"", "&quot;" },
    { "\u2020", "&dagger;" },
    { "\u2021", "&Dagger;" },
    { "\u2030", "&permil;" },
    { "\u20AC", "&euro;" },
};

} // namespace

void EscapeHtmlSpecialChars(std::string& text)
{
    // "a & b" becomes "a &amp; b", while "a&b" and an ampersand at the very end stay, having no
    // blank after them.
    for (const EntityReplacement& replacement : kReplacements) {
        ReplaceAll(text, replacement.from, replacement.to);
    }
}

namespace {

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// True when the text at `at` (an "&") opens "&name;", "&#digits;" or
// "&#xhex;".
bool OpensCharacterReference(std::string_view text, size_t at)
{
    size_t i = at + 1;
    // The accepted characters depend on the prefix: letters and digits for a name, digits after
    // "#", hex digits after "#x".
    bool (*accepts)(char) = IsAsciiLetterOrDigit;
    if (i < text.size() && text[i] == '#') {
        ++i;
        accepts = [](char c) { return c >= '0' && c <= '9'; };
        if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
            ++i;
            accepts = [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
            };
        }
    }
    const size_t start = i;
    while (i < text.size() && accepts(text[i])) {
        ++i;
    }
    // At least one accepted character is required, so "&;" and "&#;" do not count. Names are not
    // checked against a list: "&foo;" counts as a reference.
    return i > start && i < text.size() && text[i] == ';';
}

} // namespace

std::string EscapeHtmlAttribute(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
        case '"':
            escaped += "&quot;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            // Only the ampersand is written here; the rest of a reference is copied by the
            // following rounds. "&copy; & more" becomes "&copy; &amp; more".
            escaped += OpensCharacterReference(text, at) ? "&" : "&amp;";
            break;
        default:
            escaped += text[at];
        }
    }
    return escaped;
}

std::string EscapeHtmlText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            // Unlike in EscapeHtmlAttribute, existing references are escaped too: "&copy;" becomes
            // "&amp;copy;" and is displayed literally.
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string EscapeScriptStringInAttribute(std::string_view text)
{
    std::string script;
    script.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            // Handled in the same pass as the quote, so the backslashes added for other characters
            // are not doubled.
            script += "\\\\";
            break;
        case '\'':
            script += "\\'";
            break;
        case '\n':
            // A raw line break is not allowed inside a quoted script string.
            script += "\\n";
            break;
        case '\r':
            script += "\\r";
            break;
        default:
            script += c;
        }
    }
    // The browser decodes the attribute before the script is parsed, so the script escapes go in
    // first. "it's" becomes "it\'s" and then "it\&#39;s"; in the reverse order the reference would
    // decode to a bare quote and end the string.
    return EscapeHtmlText(script);
}
