// The editing commands: typing, deleting, formats at the caret and over a
// selection, alignment, sizes, images, links and clearing formats.
#include "html_editor/core/html_editor_core.h"

#include "html_editor/core/entity_coder.h"
#include "model/text/html_escape.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

const CHtmlToken kBoldOpen("<strong>", HTK_BOLD);
const CHtmlToken kBoldClose("</strong>", HTK_BOLD_END);
const CHtmlToken kItalicOpen("<em>", HTK_ITALIC);
const CHtmlToken kItalicClose("</em>", HTK_ITALIC_END);
// Underline is a styled span, so its closing markup is the same "</span>" that colours and sizes
// use. Only the kind tells these closings apart.
const CHtmlToken kUnderlineOpen("<span style=\"text-decoration:underline\">", HTK_SPAN_UNDERLINE);
const CHtmlToken kUnderlineClose("</span>", HTK_SPAN_UNDERLINE_END);
const CHtmlToken kDivisionClose("</div>", HTK_DIV_ALIGN_END);

// Red comes first, as CSS wants it, although a COLORREF keeps red in its lowest byte: RGB(255,
// 128, 0) gives "FF8000". Six digits and the terminator fit the buffer.
std::string HexColour(COLORREF colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

CHtmlToken ColourOpen(COLORREF colour)
{
    return { "<span style=\"color:#" + HexColour(colour) + "\">", HTK_SPAN_COLOR, {}, colour };
}

CHtmlToken BackgroundOpen(COLORREF colour)
{
    return { "<span style=\"background-color:#" + HexColour(colour) + "\">", HTK_SPAN_BGCOLOR, {}, colour };
}

CHtmlToken SizeOpen(int32_t size)
{
    return { "<span style=\"font-size:" + std::to_string(size) + "px\">", HTK_SPAN_SIZE, {}, 0, size };
}

// The kind indexes the table unchecked, so it has to be one of the three alignment kinds, and
// these have to be numbered in a row as left, center, right.
CHtmlToken DivisionOpen(int32_t kind)
{
    static const char* const kAligns[] = { "left", "center", "right" };
    return { std::string("<div style=\"text-align:") + kAligns[kind - HTK_DIV_LEFT] + "\">", kind };
}

// The ten kinds 120 to 129 are the styled spans. CloseSpanAt keeps one counter for each of them,
// so a wider range here needs a larger array there.
bool IsStyledSpanOpening(int32_t kind)
{
    return kind >= 120 && kind <= 129;
}
bool IsStyledSpanClosing(int32_t kind)
{
    return kind >= 1120 && kind <= 1129;
}

// Format boundaries at which a new span is closed and opened again, so that
// it nests properly: the spans and the inline formats.
bool IsSplitOpening(int32_t kind)
{
    return IsStyledSpanOpening(kind) || kind == HTK_SPAN || kind == HTK_BOLD || kind == HTK_ITALIC
        || kind == HTK_U || kind == HTK_TT || kind == HTK_BIG || kind == HTK_SMALL || kind == HTK_LINK;
}

// A closing kind is its opening kind plus 1000, so 1120 is tested as 120. Anything below 1000,
// such as the -1 that KindAt gives outside the tokens, is no closing.
bool IsSplitClosing(int32_t kind)
{
    return kind >= 1000 && IsSplitOpening(kind - 1000);
}

// Any span closing ends any span opening, since they share one markup: 121 goes with 1125. The
// other formats need exactly their own closing, 1000 above the opening.
bool ClosesSplit(int32_t opening, int32_t closing)
{
    const bool spanOpening = IsStyledSpanOpening(opening) || opening == HTK_SPAN;
    const bool spanClosing = IsStyledSpanClosing(closing) || closing == HTK_SPAN_END;
    return spanOpening ? spanClosing : closing == opening + 1000;
}

// The closing kind an opening pairs with when empty pairs are tidied; 0 for
// kinds that are never paired.
int32_t PairedClosingKind(int32_t kind)
{
    if (kind == HTK_BOLD || kind == HTK_ITALIC || kind == HTK_U || kind == HTK_SPAN || kind == HTK_DIV
        || (kind >= 300 && kind <= 899) || IsStyledSpanOpening(kind)) {
        return kind + 1000;
    }
    // The three alignments share one closing kind, so the rule of adding 1000 doesn't hold for
    // them.
    if (kind >= HTK_DIV_LEFT && kind <= HTK_DIV_RIGHT) {
        return HTK_DIV_ALIGN_END;
    }
    return 0;
}

} // namespace

// --- Formats ---

void CHtmlEditorCore::Format(
    bool& state, const CHtmlToken& opening, const CHtmlToken& closing, bool span, bool mayRemove)
{
    // In the source view GetHtml returns the source text, so a change to the tokens would not show
    // up there.
    if (m_bSourceMode) {
        return;
    }
    if (HasSelection()) {
        // Only the span path over a selection knows mayRemove, and it gets no state: the flag
        // passed in keeps its value there. The other three paths set it.
        if (span) {
            ApplySpanToSelection(opening, closing, mayRemove);
        } else {
            ToggleFormatOnSelection(state, opening, closing);
        }
    } else if (span) {
        ApplySpanAtCaret(state, opening, closing);
    } else {
        ToggleFormatAtCaret(state, opening, closing);
    }
}

void CHtmlEditorCore::OnBold()
{
    Format(m_bBold, kBoldOpen, kBoldClose, false, false);
}
void CHtmlEditorCore::OnItalic()
{
    Format(m_bItalic, kItalicOpen, kItalicClose, false, false);
}
void CHtmlEditorCore::OnUnderline()
{
    // Underline is the one format that passes mayRemove, so that underlining a part of an
    // underlined run takes the line away from that part.
    Format(m_bUnderline, kUnderlineOpen, kUnderlineClose, true, true);
}

void CHtmlEditorCore::ApplyTextColor(COLORREF colour)
{
    Format(m_bColorOn, ColourOpen(colour), CHtmlToken("</span>", HTK_SPAN_COLOR_END), true, false);
}

void CHtmlEditorCore::ApplyBgColor(COLORREF colour)
{
    Format(m_bBgColorOn, BackgroundOpen(colour), CHtmlToken("</span>", HTK_SPAN_BGCOLOR_END), true, false);
}

void CHtmlEditorCore::ChooseTextColor()
{
    COLORREF colour = 0;
    // The pen colour changes only when a colour was chosen. ClickToolbar later applies it again
    // without asking. The caret is placed either way.
    if (m_services.ChooseColour(colour)) {
        m_crPenColor = colour;
        ApplyTextColor(colour);
    }
    PlaceCaret(false);
}

void CHtmlEditorCore::ChooseBgColor()
{
    COLORREF colour = 0;
    if (m_services.ChooseColour(colour)) {
        m_crPenBgColor = colour;
        ApplyBgColor(colour);
    }
    PlaceCaret(false);
}

void CHtmlEditorCore::OnSetFontSize(int32_t size)
{
    // Size 0 stands for the default size. The resolved number is also what ToolbarState reports.
    m_nShownFontSize = size == 0 ? m_nDefaultFontSize : size;
    // A size span always carries its number, the default size too.
    bool state = false;
    // The local state starts as false on each call, so at a bare caret a size is never toggled off
    // the way bold is.
    Format(state, SizeOpen(m_nShownFontSize), CHtmlToken("</span>", HTK_SPAN_SIZE_END), true, false);
}

// Works on the tags next to the caret. Turning on steps into an opening that already stands there,
// or inserts an empty pair with the caret between: caret 3 puts the opening at 3, the closing at 4
// and the caret at 4. Turning off removes such an empty pair, steps past a closing, or splits the
// run.
void CHtmlEditorCore::ToggleFormatAtCaret(bool& state, const CHtmlToken& opening, const CHtmlToken& closing)
{
    const int32_t a = opening.m_nKind;
    const int32_t b = closing.m_nKind;
    const int32_t c = m_nCaret;
    if (!state) {
        if (KindAt(c) == a) {
            m_nCaret = c + 1;
        } else {
            InsertAt(c, opening);
            InsertAt(c + 1, closing);
            m_nCaret = c + 1;
        }
        state = true;
    } else {
        if (KindAt(c - 1) == a && KindAt(c) == b) {
            // The later token goes first; erasing c - 1 before it would move the closing to
            // another index.
            EraseAt(c);
            EraseAt(c - 1);
            m_nCaret = c - 1;
        } else if (KindAt(c) == b) {
            m_nCaret = c + 1;
        } else {
            // Splits the run: typing goes between its two parts.
            InsertAt(c, closing);
            InsertAt(c + 1, opening);
            // "ab|cd" in one bold run becomes a run "ab" and a run "cd" with the caret between
            // them. If nothing gets typed there, RemoveEmptyPairs can join the two again.
            m_nCaret = c + 1;
        }
        state = false;
    }
    PlaceCaret(false);
}

// Turning off is the same as for bold. Turning on differs in one case: an empty pair around the
// caret is replaced.
void CHtmlEditorCore::ApplySpanAtCaret(bool& state, const CHtmlToken& opening, const CHtmlToken& closing)
{
    if (state) {
        ToggleFormatAtCaret(state, opening, closing);
        return;
    }
    const int32_t a = opening.m_nKind;
    const int32_t b = closing.m_nKind;
    int32_t c = m_nCaret;
    if (KindAt(c) == a) {
        m_nCaret = c + 1;
    } else {
        // Choosing one size and then another before typing would otherwise nest a new pair in the
        // empty one. Both old tags go, the caret index drops by one, and the new pair takes their
        // place.
        if (KindAt(c - 1) == a && KindAt(c) == b) {
            EraseAt(c);
            EraseAt(c - 1);
            --c;
        }
        InsertAt(c, opening);
        InsertAt(c + 1, closing);
        m_nCaret = c + 1;
    }
    state = true;
    PlaceCaret(false);
}

// Tells what the last tag of the format in the range is, scanning from the end: 1 for an opening,
// 0 for a closing, -1 for none. Both ends are inclusive and clamped to the tokens, so an empty
// range gives -1.
int32_t CHtmlEditorCore::FindFormatState(int32_t from, int32_t to, int32_t open, int32_t close) const
{
    for (int32_t i = std::min(from, Count() - 1); i >= std::max(to, 0); --i) {
        const int32_t kind = KindAt(i);
        if (kind == open) {
            return 1;
        }
        if (kind == close) {
            return 0;
        }
    }
    return -1;
}

// Erases from the back, so that the indices still to be visited hold. The index `above` itself is
// left alone. Callers need the returned count to move their selection end.
int32_t CHtmlEditorCore::RemoveFormatTags(int32_t from, int32_t above, int32_t open, int32_t close)
{
    int32_t removed = 0;
    for (int32_t i = std::min(from, Count() - 1); i > above && i >= 0; --i) {
        const int32_t kind = KindAt(i);
        if (kind == open || kind == close) {
            EraseAt(i);
            ++removed;
        }
    }
    return removed;
}

// What happens depends on the tags before and inside the selection, not on the state passed in,
// which is only set for the toolbar. The format's tags inside go first; then new ones at the
// selection's borders restore the balance with the tags outside.
void CHtmlEditorCore::ToggleFormatOnSelection(
    bool& state, const CHtmlToken& opening, const CHtmlToken& closing)
{
    const int32_t a = opening.m_nKind;
    const int32_t b = closing.m_nKind;
    const int32_t s = std::clamp(std::min(m_nSelStart, m_nSelEnd), 0, Count());
    int32_t e = std::clamp(std::max(m_nSelStart, m_nSelEnd), 0, Count());
    // Decided before the edits, because afterwards the caret index can no longer be compared with
    // the old start.
    const bool caretAtStart = m_nCaret == s;
    // The state before the selection, and the last tag inside it.
    const int32_t before = FindFormatState(s - 1, 0, a, b);
    const int32_t inside = FindFormatState(e - 1, s, a, b);
    // Both states have to be read before this call, which erases the tags they were read from.
    const int32_t removed = RemoveFormatTags(e - 1, s - 1, a, b);
    if (before == 1 && inside == 0) {
        // Starts inside the format, which ends within: extend it to the end.
        e -= removed;
        // With <strong> a b </strong> c and the selection 2 to 5, one tag is removed and e drops
        // to 4. The closing goes in at 4, giving <strong> a b c </strong>.
        InsertAt(e, closing);
        state = true;
    } else if (before == 1) {
        // Wholly inside the format: the selection becomes plain.
        e += 1 - removed;
        // With <strong> a b c </strong> and b selected, s is 2 and e becomes 4, which already
        // counts the closing inserted here. The opening then lands right behind b, and c stays
        // bold.
        InsertAt(s, closing);
        InsertAt(e, opening);
        state = false;
    } else if (inside == 1) {
        // A format starts inside and goes on after it: start it earlier.
        e += 1 - removed;
        // No closing is added, because the one behind the selection now ends the longer run. With
        // a b <strong> c d </strong> and the selection 1 to 4, the opening moves from 2 to 1.
        InsertAt(s, opening);
        state = true;
    } else {
        // The 1 counts the opening that goes in at s, so that the closing lands behind the last
        // selected token and outside the new selection.
        e += 1 - removed;
        InsertAt(s, opening);
        InsertAt(e, closing);
        state = true;
    }
    m_nSelStart = s;
    m_nSelEnd = std::min(e, Count());
    if (!caretAtStart) {
        m_nCaret = m_nSelEnd;
    }
}

// Puts an underline tag, opening or closing, at `at` without crossing other styled spans: those
// still open there are closed before it and opened again after it. With k such spans it inserts 2k
// + 1 tokens and returns k, from which the caller works out its new indices.
int32_t CHtmlEditorCore::CloseSpanAt(int32_t from, int32_t at, int32_t stopKind, const CHtmlToken& underline)
{
    // The styled spans opened since the underline span began and still open
    // at `at`, the one opened last first.
    std::vector<CHtmlToken> open;
    int32_t unclosed[10] = {};
    for (int32_t i = std::min(at, Count()) - 1; i >= from && i >= 0; --i) {
        const int32_t kind = KindAt(i);
        if (kind == stopKind) {
            break;
        }
        if (IsStyledSpanClosing(kind)) {
            // Going backwards, a closing is met before its opening. Counting it lets the opening
            // of a span that has already ended be passed over, so that only spans still open are
            // collected.
            ++unclosed[kind - 1120];
        } else if (IsStyledSpanOpening(kind)) {
            if (unclosed[kind - 120] > 0) {
                --unclosed[kind - 120];
            } else {
                open.push_back(m_tokens[size_t(i)]);
            }
        }
    }
    int32_t index = at;
    // The list holds the innermost span first, which is the order in which nested spans have to
    // close.
    for (const CHtmlToken& span : open) {
        InsertAt(index++, CHtmlToken("</span>", span.m_nKind + 1000));
    }
    InsertAt(index++, underline);
    for (const CHtmlToken& span : open) {
        InsertAt(index++, span);
    }
    return int32_t(open.size());
}

// Puts the span around the selection and keeps the nesting valid by interrupting it at each format
// boundary whose partner lies outside. Afterwards the selection covers the new tags as well.
void CHtmlEditorCore::ApplySpanToSelection(
    const CHtmlToken& opening, const CHtmlToken& closing, bool mayRemove)
{
    const int32_t a = opening.m_nKind;
    const int32_t b = closing.m_nKind;
    int32_t s = std::clamp(std::min(m_nSelStart, m_nSelEnd), 0, Count());
    int32_t e = std::clamp(std::max(m_nSelStart, m_nSelEnd), 0, Count());
    const bool caretAtStart = m_nCaret == s;

    // 1. Pairs of this span inside the selection go.
    std::vector<int32_t> opened;
    std::set<int32_t> marked;
    // Only pairs that lie wholly inside are marked. A tag whose partner is outside stays, since
    // erasing it alone would leave that partner unmatched.
    for (int32_t i = s; i < e; ++i) {
        const int32_t kind = KindAt(i);
        if (kind == a) {
            opened.push_back(i);
        } else if (kind == b && !opened.empty()) {
            marked.insert(opened.back());
            marked.insert(i);
            opened.pop_back();
        }
    }
    // The set is sorted, so walking it in reverse erases from the back and the remaining indices
    // stay valid.
    for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
        EraseAt(*it);
    }
    const int32_t erased = int32_t(marked.size());
    e -= erased;

    // 2. Underline over a part of one underline span interrupts it.
    if (mayRemove && FindFormatState(s - 1, 0, a, b) == 1 && FindFormatState(e - 1, s, a, b) == -1) {
        // With one underlined run a b c and b selected at 2 to 3, k is 0. The closing goes in at
        // 2, s becomes 3 and e becomes 4, and the opening goes in at 4. Only a and c stay
        // underlined.
        const int32_t k = CloseSpanAt(0, s, a, closing);
        if (caretAtStart) {
            m_nCaret = s + k;
        }
        e += 2 * k + 1;
        s += k + 1;
        // The scan starts at the new s, so it takes in the spans just opened again there as well
        // as those opened inside the selection.
        CloseSpanAt(s, e, a, opening);
        m_nSelStart = s;
        m_nSelEnd = e;
        if (!caretAtStart) {
            m_nCaret = e;
        }
        return;
    }

    // 3. Format boundaries inside whose partner lies outside.
    std::vector<int32_t> boundaries;
    for (int32_t i = s; i < e; ++i) {
        const int32_t kind = KindAt(i);
        if (IsSplitOpening(kind)) {
            boundaries.push_back(i);
        } else if (IsSplitClosing(kind)) {
            // A closing cancels only the boundary recorded last, as nesting demands. What is left
            // at the end are the tags without a partner in the selection.
            if (!boundaries.empty() && IsSplitOpening(KindAt(boundaries.back()))
                && ClosesSplit(KindAt(boundaries.back()), kind)) {
                boundaries.pop_back();
            } else {
                boundaries.push_back(i);
            }
        }
    }
    const int32_t f = int32_t(boundaries.size());
    // 4. Close the new span before each boundary and open it again after.
    InsertAt(e, closing);
    // Walks backwards so that each insertion leaves the earlier boundary indices valid. For a
    // <strong> b under a colour the result is the colour around a, then <strong>, then the colour
    // around b.
    for (auto it = boundaries.rbegin(); it != boundaries.rend(); ++it) {
        InsertAt(*it + 1, opening);
        InsertAt(*it, closing);
    }
    // 5.
    InsertAt(s, opening);
    // 6.
    e += 2 * f + 2;
    if (!caretAtStart) {
        // The caret moves by as much as the selection's end: two tokens for each boundary and two
        // for the outer pair, less the tags erased in step 1.
        m_nCaret = std::clamp(m_nCaret + 2 * f + 2 - erased, 0, Count());
    }
    m_nSelStart = s;
    m_nSelEnd = e;
}

// Aligns the stretch between two line ends, a line end being a break or the end of an alignment
// division. With a selection, the stretch reaches from the line of its start to the line of its
// end.
void CHtmlEditorCore::Align(int32_t kind)
{
    if (m_bSourceMode) {
        return;
    }
    const int32_t n = Count();
    const int32_t startPosition = HasSelection() ? std::min(m_nSelStart, m_nSelEnd) : m_nCaret;
    const int32_t endPosition = HasSelection() ? std::max(m_nSelStart, m_nSelEnd) : m_nCaret;
    // A caret behind the last token counts as standing on it. If that token is a break, the search
    // below begins before it and so finds the line which that break ends.
    const int32_t from = startPosition >= n ? n - 1 : startPosition;
    int32_t start = 0;
    for (int32_t i = from - 1; i >= 0; --i) {
        if (KindAt(i) == HTK_BREAK || KindAt(i) == HTK_DIV_ALIGN_END) {
            start = i + 1;
            break;
        }
    }
    int32_t boundary = -1;
    for (int32_t i = std::max(endPosition, 0); i < n; ++i) {
        if (KindAt(i) == HTK_BREAK || KindAt(i) == HTK_DIV_ALIGN_END) {
            boundary = i;
            break;
        }
    }
    const int32_t end = boundary >= 0 ? boundary + 1 : n + 1;
    const int32_t first = KindAt(start);
    // A line that already begins with a division only needs another opening; its closing serves
    // all three alignments.
    if (first >= HTK_DIV_LEFT && first <= HTK_DIV_RIGHT) {
        ReplaceAt(start, DivisionOpen(kind));
    } else if (end >= start) {
        InsertAt(start, DivisionOpen(kind));
        // The division opened at start has moved the line end to boundary + 1. For a <br> b with
        // the caret at 0, boundary is 1, and the break now at 2 becomes the division's closing.
        if (boundary < 0) {
            InsertAt(Count(), kDivisionClose);
        } else if (KindAt(boundary + 1) == HTK_BREAK) {
            // The division's end ends the line in the break's place.
            ReplaceAt(boundary + 1, kDivisionClose);
        } else {
            InsertAt(boundary + 1, kDivisionClose);
        }
        m_nCaret = std::min(m_nCaret + 1, Count());
    }
}

// --- Images, links, clearing ---

void CHtmlEditorCore::OnAddImage()
{
    if (m_bSourceMode) {
        return;
    }
    std::string address;
    if (!m_services.AskImageAddress(address)) {
        return;
    }
    // The address goes through EscapeHtmlAttribute because it lands inside a quoted attribute.
    InsertAtCaret(
        CHtmlToken("<img src=\"" + EscapeHtmlAttribute(address) + "\" alt=\"\">", HTK_IMAGE, "[IMG]"));
}

void CHtmlEditorCore::OnAddLink()
{
    if (m_bSourceMode) {
        return;
    }
    std::string address;
    std::string text;
    if (!m_services.AskLink(address, text)) {
        return;
    }
    // Without a text the link would have nothing to show, so it shows its address.
    if (text.empty()) {
        text = address;
    }
    InsertAtCaret(CHtmlToken("<a href=\"" + EscapeHtmlAttribute(address) + "\">", HTK_LINK));
    for (CHtmlToken& token : TextTokens(text)) {
        InsertAtCaret(std::move(token));
    }
    // InsertAt leaves the caret where it is, in front of the closing tag, so text typed next still
    // belongs to the link.
    InsertAt(m_nCaret, CHtmlToken("</a>", HTK_LINK_END));
    PlaceCaret(false);
}

void CHtmlEditorCore::OnClearFormat()
{
    if (m_bSourceMode) {
        return;
    }
    if (m_services.Prompter().Ask(
            "Do you really want to delete all format?\n( bold, underline, color and ETC. )",
            PromptIcon::Question, PromptButtons::YesNo)
        != PromptAnswer::Yes) {
        return;
    }
    for (int32_t i = Count() - 1; i >= 0; --i) {
        const int32_t kind = KindAt(i);
        // The second range is the first plus 1000, so the closing tag of a format goes together
        // with its opening.
        if ((kind >= 100 && kind <= 199) || (kind >= 1100 && kind <= 1199)) {
            EraseAt(i);
        }
    }
    m_nCaret = 0;
    DropSelection();
}

// One text token per character, entities encoded; a byte that starts no
// valid UTF-8 sequence is a character of its own.
std::vector<CHtmlToken> TextTokens(std::string_view text)
{
    std::vector<CHtmlToken> tokens;
    while (!text.empty()) {
        uint32_t codePoint = 0;
        size_t length = DecodeUtf8(text, codePoint);
        // A length of 0 means that no character could be decoded. Taking one byte keeps the loop
        // going; removing a prefix of 0 would never end it.
        if (length == 0) {
            length = 1;
            tokens.emplace_back(std::string(text.substr(0, 1)), HTK_TEXT, std::string(text.substr(0, 1)));
        } else {
            const CEntityPair pair = EncodeEntity(codePoint);
            const std::string character(text.substr(0, length));
            // With an entity the markup and the shown character differ; without one the character
            // serves as both.
            tokens.push_back(pair.IsEmpty() ? CHtmlToken(character, HTK_TEXT, character)
                                            : CHtmlToken(pair.entity, HTK_TEXT, pair.character));
        }
        text.remove_prefix(length);
    }
    return tokens;
}

// --- Typing and deleting ---

void CHtmlEditorCore::TypeChar(uint32_t codePoint)
{
    // Deleting the selection first leaves the caret where it began, so the character takes its
    // place.
    if (HasSelection()) {
        DeleteForward();
    }
    const CEntityPair pair = EncodeEntity(codePoint);
    if (pair.IsEmpty()) {
        const std::string character = EncodeUtf8(codePoint);
        InsertAtCaret(CHtmlToken(character, HTK_TEXT, character));
    } else {
        InsertAtCaret(CHtmlToken(pair.entity, HTK_TEXT, pair.character));
    }
}

void CHtmlEditorCore::TypeSpace()
{
    // Looks at the markup, so an earlier "&nbsp;" doesn't count as a blank. Three spaces typed in
    // a row become " ", "&nbsp;" and " ".
    const auto isBlank = [this](int32_t index) {
        return KindAt(index) == HTK_TEXT && m_tokens[size_t(index)].m_strMarkup == " ";
    };
    // A blank next to a blank is written "&nbsp;", so that a browser keeps
    // both.
    if (isBlank(m_nCaret - 1) || isBlank(m_nCaret)) {
        InsertAtCaret(CHtmlToken("&nbsp;", HTK_TEXT, " "));
    } else {
        InsertAtCaret(CHtmlToken(" ", HTK_TEXT, " "));
    }
}

void CHtmlEditorCore::InsertLineBreak()
{
    InsertAtCaret(CHtmlToken("<br>", HTK_BREAK));
    DropSelection();
    // Paint takes one such request after its layout run and then calls PlaceCaret(true), when the
    // new line has its position.
    m_caretRequests.push_back(true);
}

// Removes shown tokens only and skips the tags, so a format never loses just one of its two tags
// here. RemoveEmptyPairs then clears away pairs that no longer hold anything.
void CHtmlEditorCore::DeleteBack()
{
    if (!HasSelection()) {
        for (int32_t i = std::min(m_nCaret, Count()) - 1; i >= 0; --i) {
            if (m_tokens[size_t(i)].IsShown()) {
                EraseAt(i);
                m_nCaret = i;
                break;
            }
        }
    } else {
        const int32_t s = std::clamp(std::min(m_nSelStart, m_nSelEnd), 0, Count());
        const int32_t e = std::clamp(std::max(m_nSelStart, m_nSelEnd), 0, Count());
        for (int32_t i = e - 1; i >= s; --i) {
            if (m_tokens[size_t(i)].IsShown()) {
                EraseAt(i);
            }
        }
        m_nCaret = s;
        DropSelection();
    }
    RemoveEmptyPairs(m_nCaret);
}

// Looks only at the unbroken run of format tokens around the caret. It marks first and erases
// last, so that the indices hold while pairs are being looked for.
void CHtmlEditorCore::RemoveEmptyPairs(int32_t caret)
{
    const int32_t n = Count();
    if (caret < 0 || caret >= n || !m_tokens[size_t(caret)].IsFormat()) {
        return;
    }
    int32_t first = caret;
    while (first > 0 && m_tokens[size_t(first - 1)].IsFormat()) {
        --first;
    }
    int32_t last = caret;
    while (last + 1 < n && m_tokens[size_t(last + 1)].IsFormat()) {
        ++last;
    }
    if (last - first + 1 < 2) {
        return;
    }
    std::vector<bool> paired(size_t(last - first + 1), false);
    const auto pair = [&](int32_t a, int32_t b) { paired[size_t(a - first)] = paired[size_t(b - first)] = true; };
    // A format opened and closed again with nothing shown between is empty.
    std::vector<int32_t> open;
    for (int32_t i = first; i <= last; ++i) {
        const int32_t kind = KindAt(i);
        if (PairedClosingKind(kind) != 0) {
            open.push_back(i);
            continue;
        }
        // The search runs from the opening met last, so a closing takes the innermost opening it
        // fits.
        const auto opening = std::find_if(
            open.rbegin(), open.rend(), [&](int32_t j) { return PairedClosingKind(KindAt(j)) == kind; });
        if (opening != open.rend()) {
            pair(*opening, i);
            // The base of a reverse iterator points one element further on; stepping once with
            // std::next makes it name the opening that was found.
            open.erase(std::next(opening).base());
        }
    }
    // A format closed and opened again right away (a run split around the
    // caret) joins up, innermost first, but only when it opens again
    // exactly as it was opened: a run of another colour or a link to
    // another address keeps its own.
    std::vector<int32_t> rest;
    for (int32_t i = first; i <= last; ++i) {
        if (!paired[size_t(i - first)]) {
            rest.push_back(i);
        }
    }
    for (size_t k = 0; k + 1 < rest.size();) {
        const int32_t closing = rest[k];
        const int32_t opening = rest[k + 1];
        const int32_t opener
            = PairedClosingKind(KindAt(opening)) == KindAt(closing) ? OpeningOf(closing, first, paired) : -1;
        if (opener >= 0 && m_tokens[size_t(opener)].m_strMarkup == m_tokens[size_t(opening)].m_strMarkup) {
            pair(closing, opening);
            rest.erase(rest.begin() + std::ptrdiff_t(k), rest.begin() + std::ptrdiff_t(k + 2));
            // Steps back because a removed pair can bring its neighbours together. In
            // </em></strong><strong><em> the bold tags join first, and only then do the italic
            // ones meet.
            k = k > 0 ? k - 1 : 0;
        } else {
            ++k;
        }
    }
    for (int32_t i = last; i >= first; --i) {
        if (paired[size_t(i - first)]) {
            EraseAt(i);
            // Each token erased in front of the caret moves it down by one, so it stays between
            // the same neighbours.
            if (i < m_nCaret) {
                --m_nCaret;
            }
        }
    }
}

// Walks back from a closing to the opening it belongs to, counting further closings of the same
// kind as nested. The walk may leave the run, but `paired` covers only the run, so its marks are
// read from runFirst on. Gives -1 if there is no opening.
int32_t CHtmlEditorCore::OpeningOf(int32_t closing, int32_t runFirst, const std::vector<bool>& paired) const
{
    const int32_t kind = KindAt(closing);
    int32_t depth = 0;
    for (int32_t j = closing - 1; j >= 0; --j) {
        if (j >= runFirst && paired[size_t(j - runFirst)]) {
            continue;
        }
        if (KindAt(j) == kind) {
            ++depth;
        } else if (PairedClosingKind(KindAt(j)) == kind) {
            if (depth == 0) {
                return j;
            }
            --depth;
        }
    }
    return -1;
}

void CHtmlEditorCore::DeleteForward()
{
    DeleteForwardKey(false);
}

// Deleting forward is deleting back from a later point: the caret first moves right, or a
// selection is set up to the word's end, and DeleteBack does the rest. At the end of the text
// nothing happens.
void CHtmlEditorCore::DeleteForwardKey(bool ctrl)
{
    if (!HasSelection()) {
        if (ctrl) {
            // The stretch to the end of the word goes as a selection would.
            const int32_t end = WordEndAfter(m_nCaret);
            if (end <= m_nCaret) {
                return;
            }
            m_nSelStart = m_nCaret;
            m_nSelEnd = end;
        } else if (!MoveRight(false, false)) {
            return;
        }
    }
    DeleteBack();
}
