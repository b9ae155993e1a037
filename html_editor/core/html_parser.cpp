/*
 * Splits an HTML fragment into a flat sequence of tokens and joins their markup into HTML again.
 * Parse walks the text once: each character becomes a text token, while '&' and '<' go to
 * ParseEntity and ParseTag, which append a token and return how many bytes they used. A 0 from
 * ParseTag means that no tag starts there and the '<' is plain text. Closing tags such as
 * "</span>" do not tell which opening they belong to, so the openings push the kind of their end
 * on stacks and the closings take it from there. Those stacks tie the tag methods together and are
 * emptied at the start of each parse.
 */
#include "html_editor/core/html_parser.h"

#include "html_editor/core/entity_coder.h"

#include <string_view>

namespace {

// The part of the text that opening patterns are compared with. It must hold the longest of them,
// the underline span with 40 characters. Searches for a tag's end run over the whole text instead.
constexpr size_t kWindowLength = 50;
// An unrecognised entity is sought this far from its '&', the ';' included.
constexpr size_t kEntitySearchLength = 12;

// Works on ASCII letters only, independent of the locale, and leaves the bytes of UTF-8 sequences
// as they are.
char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c)
{
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// True when the text begins with the upper-case prefix, ignoring ASCII case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view upperPrefix)
{
    if (text.size() < upperPrefix.size()) {
        return false;
    }
    for (size_t i = 0; i < upperPrefix.size(); ++i) {
        if (AsciiUpper(text[i]) != upperPrefix[i]) {
            return false;
        }
    }
    return true;
}

// Expects a hexadecimal digit, which the caller checks first; 'b' and 'B' both give 11.
int HexValue(char c)
{
    if (IsAsciiDigit(c)) {
        return c - '0';
    }
    return AsciiUpper(c) - 'A' + 10;
}

// A pair of hexadecimal digits read as far as they are digits: "1z" is 1,
// "z1" is 0.
uint8_t ReadHexPair(std::string_view pair)
{
    int value = 0;
    for (size_t i = 0; i < 2 && i < pair.size() && IsHexDigit(pair[i]); ++i) {
        value = value * 16 + HexValue(pair[i]);
    }
    return uint8_t(value);
}

// Stops at the first character that is no digit, and gives 0 when there is none at the start.
// Overflow is not checked; the callers pass one or two characters.
int ReadDecimal(std::string_view digits)
{
    int value = 0;
    for (size_t i = 0; i < digits.size() && IsAsciiDigit(digits[i]); ++i) {
        value = value * 10 + (digits[i] - '0');
    }
    return value;
}

// "ff8000" gives red 255, green 128, blue 0. The callers make sure that six characters are there,
// as substr throws when it starts past the end.
COLORREF ReadHexColour(std::string_view sixDigits)
{
    return RGB(ReadHexPair(sixDigits.substr(0, 2)), ReadHexPair(sixDigits.substr(2, 2)),
        ReadHexPair(sixDigits.substr(4, 2)));
}

// "&name;", "&#digits;" or "&#xhex;" at the start of the text, within the
// search length; its length, or 0.
size_t CharacterReferenceLength(std::string_view text)
{
    text = text.substr(0, kEntitySearchLength);
    size_t i = 1;
    // Decides which characters may follow: letters and digits for a name, decimal digits after
    // "#", hexadecimal digits after "#x".
    bool (*accepts)(char) = [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); };
    if (i < text.size() && text[i] == '#') {
        ++i;
        accepts = IsAsciiDigit;
        if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
            ++i;
            accepts = IsHexDigit;
        }
    } else if (i >= text.size() || !IsAsciiLetter(text[i])) {
        return 0;
    }
    // At least one accepted character must come before the ';'. "&#x41;" starts at 3, stops at the
    // ';' at 5 and gives 6, while "&#;" gives 0.
    const size_t start = i;
    while (i < text.size() && accepts(text[i])) {
        ++i;
    }
    return i > start && i < text.size() && text[i] == ';' ? i + 1 : 0;
}

// What a fixed tag does beyond making its token.
enum class FixedAction
{
    Plain,
    DivisionEnd,
    SpanEnd,
    Comment,
    Script,
    BoldOpen,
    // The ends of bold and italic come in two actions each, because "</b>" and "</i>" may have to
    // stay as written, depending on what they close, while "</strong>" and "</em>" do not.
    BoldEndB,
    BoldEndStrong,
    ItalicOpen,
    ItalicEndI,
    ItalicEndEm,
};

// One tag matched by its literal text. Most entries include the '>', so the same tag with
// attributes does not match and is left to ParseOtherTag.
struct CFixedTag
{
    std::string_view text; // upper case
    int32_t kind;
    // What is written back in place of the source text, so "<B>" comes out as "<strong>". It is
    // empty for comments and scripts, whose source text is copied.
    std::string_view markup;
    FixedAction action = FixedAction::Plain;
};

// The fixed tags, grouped by length; a shorter group is tried first.
constexpr CFixedTag kFixedTags[] = {
    { "<B>", HTK_BOLD, "<strong>", FixedAction::BoldOpen },
    { "<P>", HTK_P, "<p>" },
    { "<I>", HTK_ITALIC, "<em>", FixedAction::ItalicOpen },
    { "<U>", HTK_U, "<u>" },
    { "<BR>", HTK_BREAK, "<br>" },
    { "</A>", HTK_LINK_END, "</a>" },
    { "</B>", HTK_BOLD_END, "</strong>", FixedAction::BoldEndB },
    { "</P>", HTK_P_END, "</p>" },
    { "</I>", HTK_ITALIC_END, "</em>", FixedAction::ItalicEndI },
    { "</U>", HTK_U_END, "</u>" },
    { "<EM>", HTK_ITALIC, "<em>", FixedAction::ItalicOpen },
    { "<TT>", HTK_TT, "<tt>" },
    { "<H1>", HTK_H1, "<h1>" },
    { "<H2>", HTK_H1 + 1, "<h2>" },
    { "<H3>", HTK_H1 + 2, "<h3>" },
    { "<H4>", HTK_H1 + 3, "<h4>" },
    { "<H5>", HTK_H1 + 4, "<h5>" },
    { "<H6>", HTK_H6, "<h6>" },
    { "<LI>", HTK_LI, "<li>" },
    { "<UL>", HTK_UL, "<ul>" },
    { "<OL>", HTK_OL, "<ol>" },
    { "<TR>", HTK_TR, "<tr>" },
    { "<TH>", HTK_TH, "<th>" },
    { "<TD>", HTK_TD, "<td>" },
    { "<!--", HTK_COMMENT, "", FixedAction::Comment },
    { "</EM>", HTK_ITALIC_END, "</em>", FixedAction::ItalicEndEm },
    { "<BR/>", HTK_BREAK, "<br/>" },
    { "</TT>", HTK_TT_END, "</tt>" },
    { "</H1>", HTK_H1_END, "</h1>" },
    { "</H2>", HTK_H1_END + 1, "</h2>" },
    { "</H3>", HTK_H1_END + 2, "</h3>" },
    { "</H4>", HTK_H1_END + 3, "</h4>" },
    { "</H5>", HTK_H1_END + 4, "</h5>" },
    { "</H6>", HTK_H6_END, "</h6>" },
    { "</LI>", HTK_LI_END, "</li>" },
    { "</UL>", HTK_UL_END, "</ul>" },
    { "</OL>", HTK_OL_END, "</ol>" },
    { "</TR>", HTK_TR_END, "</tr>" },
    { "</TH>", HTK_TH_END, "</th>" },
    { "</TD>", HTK_TD_END, "</td>" },
    { "<BIG>", HTK_BIG, "<big>" },
    { "<BR />", HTK_BREAK, "<br />" },
    { "</DIV>", HTK_DIV_END, "</div>", FixedAction::DivisionEnd },
    { "</BIG>", HTK_BIG_END, "</big>" },
    { "</SPAN>", HTK_SPAN_END, "</span>", FixedAction::SpanEnd },
    { "<SMALL>", HTK_SMALL, "<small>" },
    { "<TABLE>", HTK_TABLE, "<table>" },
    { "<SCRIPT", HTK_SCRIPT, "", FixedAction::Script },
    { "<STRONG>", HTK_BOLD, "<strong>", FixedAction::BoldOpen },
    { "</SMALL>", HTK_SMALL_END, "</small>" },
    { "</TABLE>", HTK_TABLE_END, "</table>" },
    { "</STRONG>", HTK_BOLD_END, "</strong>", FixedAction::BoldEndStrong },
};

// The name of the tag at `at` (after '<'), in upper case.
std::string TagName(std::string_view text)
{
    std::string name;
    for (size_t i = 1; i < text.size() && (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i])); ++i) {
        name += AsciiUpper(text[i]);
    }
    return name;
}

} // namespace

void CHtmlParser::Append(
    std::string markup, int32_t kind, std::string display, COLORREF colour, int32_t value)
{
    m_pTokens->emplace_back(std::move(markup), kind, std::move(display), colour, value);
}

// The fallback serves a closing tag that has no opening, which then gets the plain end kind.
int32_t CHtmlParser::PopOr(std::deque<int32_t>& stack, int32_t fallback)
{
    if (stack.empty()) {
        return fallback;
    }
    const int32_t kind = stack.back();
    stack.pop_back();
    return kind;
}

void CHtmlParser::Parse()
{
    // Tokens and stacks start empty, so parsing again neither adds to the old tokens nor matches
    // closings with openings of an earlier text.
    m_pTokens->clear();
    m_divisionEnds.clear();
    m_spanEnds.clear();
    m_boldEnds.clear();
    m_italicEnds.clear();
    const std::string& text = *m_pText;
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        uint32_t codePoint = 0;
        const size_t sequence = DecodeUtf8(std::string_view(text).substr(at), codePoint);
        // A character of several bytes stays together in one token, so that it is measured and
        // drawn as a whole.
        if (sequence > 1) {
            Append(text.substr(at, sequence), HTK_TEXT, text.substr(at, sequence));
            at += sequence;
        } else if (c == '&') {
            at += ParseEntity(at);
        } else if (c == '<') {
            const size_t used = ParseTag(at);
            if (used > 0) {
                at += used;
            } else {
                // A '<' that starts no tag is shown as it is but written back escaped. Only this
                // one byte is used up, so the text after it is parsed normally.
                Append("&lt;", HTK_TEXT, "<");
                ++at;
            }
        } else {
            // Any other byte, a line end or one that starts no valid
            // sequence, is a character of its own and writes back as it is.
            Append(std::string(1, c), HTK_TEXT, std::string(1, c));
            ++at;
        }
    }
}

// Tries three readings in turn. An entity that DecodeEntity knows becomes its character and keeps
// the entity as markup. One that only has the form of a reference becomes a placeholder with its
// source text. Otherwise the '&' is a character of its own, written back as "&amp;".
size_t CHtmlParser::ParseEntity(size_t at)
{
    const std::string_view rest = std::string_view(*m_pText).substr(at);
    const CEntityPair pair = DecodeEntity(rest);
    if (!pair.IsEmpty()) {
        Append(pair.entity, HTK_TEXT, pair.character);
        return pair.entity.size();
    }
    if (const size_t length = CharacterReferenceLength(rest)) {
        Append(std::string(rest.substr(0, length)), HTK_ENTITY, "[T]");
        return length;
    }
    Append("&amp;", HTK_TEXT, "&");
    return 1;
}

// Gives the position just after the next '>', counted from the start of the text, so callers
// subtract the tag's start to get a length. It gives 0 when another '<' or the end of the text
// comes first; no real result can be 0.
size_t CHtmlParser::FindTagEnd(size_t tagStart, size_t from) const
{
    const std::string& text = *m_pText;
    for (size_t i = tagStart + from; i < text.size(); ++i) {
        if (text[i] == '>') {
            return i + 1;
        }
        if (text[i] == '<') {
            return 0;
        }
    }
    return 0;
}

// The special forms are tried before the general ones, since ParseOtherTag would accept nearly all
// of them as a tag without a meaning. A form that does not fit falls through to the next, and 0 is
// returned when none does.
size_t CHtmlParser::ParseTag(size_t at)
{
    const std::string& text = *m_pText;
    const std::string_view window = std::string_view(text).substr(at, kWindowLength);

    if (window.size() >= 4 && StartsWithIgnoringCase(window, "<DIV")) {
        if (const size_t used = ParseDivision(at, window)) {
            return used;
        }
    }
    if (window.size() >= 5 && StartsWithIgnoringCase(window, "<SPAN")) {
        if (const size_t used = ParseSpan(at, window)) {
            return used;
        }
    }
    if (StartsWithIgnoringCase(window, "<IMG")) {
        if (const size_t end = FindTagEnd(at, 4)) {
            Append(text.substr(at, end - at), HTK_IMAGE, "[IMG]");
            return end - at;
        }
    }
    // A link is "<a" followed by a blank, tab, line end or '>': "<abbr>" is
    // another tag.
    if (window.size() > 2 && StartsWithIgnoringCase(window, "<A")
        && (window[2] == ' ' || window[2] == '\t' || window[2] == '\r' || window[2] == '\n'
            || window[2] == '>')) {
        if (const size_t end = FindTagEnd(at, 2)) {
            Append(text.substr(at, end - at), HTK_LINK);
            return end - at;
        }
    }
    bool stopHere = false;
    // For a comment that is never closed stopHere is set, and its '<' becomes plain text.
    if (const size_t used = ParseFixedTag(at, window, stopHere)) {
        return used;
    }
    if (stopHere) {
        return 0;
    }
    return ParseOtherTag(at);
}

// Each branch that appends an opening also pushes one end kind. For a centred division with a
// plain one inside, the first "</div>" takes HTK_DIV_END and the second HTK_DIV_ALIGN_END, on
// which the layout ends the alignment.
size_t CHtmlParser::ParseDivision(size_t at, std::string_view window)
{
    struct CAlignedDivision
    {
        std::string_view text;
        int32_t kind;
        std::string_view markup;
    };
    static constexpr CAlignedDivision kAligned[] = {
        { "<DIV STYLE=\"TEXT-ALIGN:LEFT\">", HTK_DIV_LEFT, "<div style=\"text-align:left\">" },
        { "<DIV STYLE=\"TEXT-ALIGN:CENTER\">", HTK_DIV_CENTER, "<div style=\"text-align:center\">" },
        { "<DIV STYLE=\"TEXT-ALIGN:RIGHT\">", HTK_DIV_RIGHT, "<div style=\"text-align:right\">" },
    };
    if (StartsWithIgnoringCase(window, "<DIV>")) {
        Append("<div>", HTK_DIV);
        m_divisionEnds.push_back(HTK_DIV_END);
        return 5;
    }
    // Only these exact spellings, apart from case, set an alignment. They must be tried before the
    // general search below, which would take them as plain divisions.
    for (const CAlignedDivision& aligned : kAligned) {
        if (StartsWithIgnoringCase(window, aligned.text)) {
            Append(std::string(aligned.markup), aligned.kind);
            m_divisionEnds.push_back(HTK_DIV_ALIGN_END);
            return aligned.text.size();
        }
    }
    // A division with other attributes keeps its source text but counts as a plain one.
    if (const size_t end = FindTagEnd(at, 4)) {
        Append(m_pText->substr(at, end - at), HTK_DIV);
        m_divisionEnds.push_back(HTK_DIV_END);
        return end - at;
    }
    return 0;
}

// Recognises spans with exactly one known style, written without blanks, and pushes the end kind
// that undoes that style. Other spans keep their text and get the plain end kind, so their
// "</span>" does not close a style around them.
size_t CHtmlParser::ParseSpan(size_t at, std::string_view window)
{
    static constexpr std::string_view kUnderline = "<SPAN STYLE=\"TEXT-DECORATION:UNDERLINE\">";
    static constexpr std::string_view kSize = "<SPAN STYLE=\"FONT-SIZE:";
    static constexpr std::string_view kColour = "<SPAN STYLE=\"COLOR:#";
    static constexpr std::string_view kBackground = "<SPAN STYLE=\"BACKGROUND-COLOR:#";

    if (StartsWithIgnoringCase(window, "<SPAN>")) {
        Append("<span>", HTK_SPAN);
        m_spanEnds.push_back(HTK_SPAN_END);
        return 6;
    }
    if (StartsWithIgnoringCase(window, kUnderline)) {
        Append("<span style=\"text-decoration:underline\">", HTK_SPAN_UNDERLINE);
        m_spanEnds.push_back(HTK_SPAN_UNDERLINE_END);
        return kUnderline.size();
    }
    // A size of one or two characters; the window must reach past the
    // one-digit form.
    if (window.size() > 28 && StartsWithIgnoringCase(window, kSize)) {
        const size_t digits = kSize.size();
        size_t length = 0;
        int size = 0;
        // Looks for the `px">` after one character, then after two: "font-size:9px" uses 28
        // characters in all and "font-size:12px" 29. A character that is no digit reads as size 0,
        // which the layout draws at the default size.
        if (StartsWithIgnoringCase(window.substr(digits + 1), "PX\">")) {
            length = 28;
            size = ReadDecimal(window.substr(digits, 1));
        } else if (StartsWithIgnoringCase(window.substr(digits + 2), "PX\">")) {
            length = 29;
            size = ReadDecimal(window.substr(digits, 2));
        }
        if (length > 0) {
            Append(std::string(window.substr(0, length)), HTK_SPAN_SIZE, {}, 0, size);
            m_spanEnds.push_back(HTK_SPAN_SIZE_END);
            return length;
        }
    }
    // The pattern has 20 characters, the colour 6 and the closing quote with '>' 2, which makes
    // 28. The size test comes first, so the reads after it stay inside the window.
    if (window.size() >= 28 && StartsWithIgnoringCase(window, kColour)
        && window.substr(kColour.size() + 6, 2) == "\">") {
        Append(std::string(window.substr(0, 28)), HTK_SPAN_COLOR, {},
            ReadHexColour(window.substr(kColour.size(), 6)));
        m_spanEnds.push_back(HTK_SPAN_COLOR_END);
        return 28;
    }
    // The same form with a pattern of 31 characters, so 39 in all.
    if (window.size() >= 39 && StartsWithIgnoringCase(window, kBackground)
        && window.substr(kBackground.size() + 6, 2) == "\">") {
        Append(std::string(window.substr(0, 39)), HTK_SPAN_BGCOLOR, {},
            ReadHexColour(window.substr(kBackground.size(), 6)));
        m_spanEnds.push_back(HTK_SPAN_BGCOLOR_END);
        return 39;
    }
    if (const size_t end = FindTagEnd(at, 5)) {
        Append(m_pText->substr(at, end - at), HTK_SPAN);
        m_spanEnds.push_back(HTK_SPAN_END);
        return end - at;
    }
    return 0;
}

size_t CHtmlParser::ParseFixedTag(size_t at, std::string_view window, bool& stopHere)
{
    const std::string& text = *m_pText;
    // The lengths run from "<B>" with 3 to "</STRONG>" with 9; a longer entry in the table would
    // need a higher limit.
    for (size_t length = 3; length <= 9; ++length) {
        if (window.size() < length) {
            break;
        }
        for (const CFixedTag& tag : kFixedTags) {
            if (tag.text.size() != length || !StartsWithIgnoringCase(window, tag.text)) {
                continue;
            }
            const std::string verbatim = text.substr(at, length);
            switch (tag.action) {
            case FixedAction::Plain:
                Append(std::string(tag.markup), tag.kind);
                return length;
            case FixedAction::DivisionEnd:
                // The markup is the same for every division, but the kind depends on the opening
                // that is closed.
                Append("</div>", PopOr(m_divisionEnds, HTK_DIV_END));
                return length;
            case FixedAction::SpanEnd:
                Append("</span>", PopOr(m_spanEnds, HTK_SPAN_END));
                return length;
            case FixedAction::BoldOpen:
                m_boldEnds.push_back(HTK_BOLD_END);
                Append(std::string(tag.markup), tag.kind);
                return length;
            case FixedAction::ItalicOpen:
                m_italicEnds.push_back(HTK_ITALIC_END);
                Append(std::string(tag.markup), tag.kind);
                return length;
            case FixedAction::BoldEndB:
            case FixedAction::ItalicEndI: {
                // A plain "<b>" is written as "<strong>", so its "</b>" becomes "</strong>". An
                // opening with attributes, such as `<b class="x">`, was kept as written and left
                // HTK_TAG_END on the stack, so its "</b>" is kept too.
                auto& ends = tag.action == FixedAction::BoldEndB ? m_boldEnds : m_italicEnds;
                if (PopOr(ends, tag.kind) == HTK_TAG_END) {
                    Append(verbatim, HTK_TAG_END);
                } else {
                    Append(std::string(tag.markup), tag.kind);
                }
                return length;
            }
            case FixedAction::BoldEndStrong:
            case FixedAction::ItalicEndEm: {
                auto& ends = tag.action == FixedAction::BoldEndStrong ? m_boldEnds : m_italicEnds;
                // Pops only the mark of a plain opening. A mark left by "<b>" or "<i>" with
                // attributes stays for the "</b>" or "</i>" that belongs to it.
                if (!ends.empty() && ends.back() == tag.kind) {
                    ends.pop_back();
                }
                Append(std::string(tag.markup), tag.kind);
                return length;
            }
            case FixedAction::Comment: {
                // The search starts after the four characters of "<!--", so the dashes of the
                // opening cannot serve as the end, as they would in "<!-->".
                const size_t close = text.find("-->", at + 4);
                if (close == std::string::npos) {
                    stopHere = true;
                    return 0;
                }
                Append(text.substr(at, close + 3 - at), HTK_COMMENT, "[COMMENT]");
                return close + 3 - at;
            }
            case FixedAction::Script: {
                // The closing tag may be in any case, so each "</" is found first and then
                // compared. Everything up to the end of "</script>", 9 characters, goes into one
                // token, and tags inside the script are not parsed.
                for (size_t close = text.find("</", at); close != std::string::npos;
                     close = text.find("</", close + 2)) {
                    if (StartsWithIgnoringCase(std::string_view(text).substr(close), "</SCRIPT>")) {
                        Append(text.substr(at, close + 9 - at), HTK_SCRIPT, "[SCRIPT]");
                        return close + 9 - at;
                    }
                }
                // A script without its closing tag leaves stopHere unset, so ParseOtherTag can
                // still take the opening as an ordinary tag.
                return 0;
            }
            }
        }
    }
    return 0;
}

size_t CHtmlParser::ParseOtherTag(size_t at)
{
    const std::string& text = *m_pText;
    // The shortest tag, such as "<x>", has three characters; the test also keeps the read of the
    // next character inside the text.
    if (text.size() - at < 3) {
        return 0;
    }
    const char next = text[at + 1];
    int32_t kind = 0;
    if (IsAsciiLetter(next)) {
        kind = HTK_TAG;
    } else if (next == '/') {
        kind = HTK_TAG_END;
    } else {
        // Neither a letter nor '/' follows, as in "a <3", so the '<' is no tag.
        return 0;
    }
    const size_t end = FindTagEnd(at, 2);
    if (end == 0) {
        return 0;
    }
    Append(text.substr(at, end - at), kind);
    if (kind == HTK_TAG) {
        // A bold or italic tag with attributes stays as written; its closing
        // tag must keep its name too.
        const std::string name = TagName(std::string_view(text).substr(at));
        // The whole name is compared, so "<body>" leaves no mark. ParseFixedTag takes the mark
        // when it meets "</b>" or "</i>".
        if (name == "B") {
            m_boldEnds.push_back(HTK_TAG_END);
        } else if (name == "I") {
            m_italicEnds.push_back(HTK_TAG_END);
        }
    }
    return end - at;
}

std::string CHtmlParser::WriteHtml() const
{
    return WriteHtml(*m_pTokens);
}

// Joins the markup without adding anything between, since blanks and line ends are tokens
// themselves. The display text plays no part, so placeholder labels do not get into the HTML.
std::string CHtmlParser::WriteHtml(const std::vector<CHtmlToken>& tokens)
{
    std::string html;
    for (const CHtmlToken& token : tokens) {
        html += token.m_strMarkup;
    }
    return html;
}
