// Keys, typed characters, the clipboard and input-method composition.
#include "html_editor/core/html_editor_core.h"

#include "html_editor/core/entity_coder.h"

#include <algorithm>

namespace {

// The stops that Ctrl+Left, Ctrl+Right and Ctrl+Delete look for. A text token counts only when its
// display is exactly one space; tabs typed as four spaces are therefore four stops.
bool IsWordStop(const CHtmlToken& token)
{
    return IsLineEndKind(token.m_nKind) || (token.m_nKind == HTK_TEXT && token.m_strDisplay == " ");
}

// The closing markup of a format, for copying a selection that starts or
// ends inside it; empty for kinds that are not closed that way.
std::string ClosingMarkup(int32_t kind)
{
    switch (kind) {
    case HTK_BOLD:
        return "</strong>";
    case HTK_ITALIC:
        return "</em>";
    case HTK_U:
        return "</u>";
    case HTK_TT:
        return "</tt>";
    case HTK_BIG:
        return "</big>";
    case HTK_SMALL:
        return "</small>";
    case HTK_DIV_LEFT:
    case HTK_DIV_CENTER:
    case HTK_DIV_RIGHT:
    case HTK_DIV:
        return "</div>";
    case HTK_LINK:
        return "</a>";
    default:
        // Kinds 120 to 140 close as spans. The empty result for the rest also tells
        // TrackOpenFormats that a token opens nothing that needs closing.
        return kind >= 120 && kind <= 140 ? "</span>" : std::string();
    }
}

// The three aligned divs share one closing kind; each other opening kind is closed by the kind
// 1000 above it, so 120 pairs with 1120.
int32_t ClosingKindOf(int32_t kind)
{
    return kind >= HTK_DIV_LEFT && kind <= HTK_DIV_RIGHT ? int32_t(HTK_DIV_ALIGN_END) : kind + 1000;
}

// Follows the formats open over a stretch of tokens.
void TrackOpenFormats(std::vector<const CHtmlToken*>& open, const CHtmlToken& token)
{
    if (!ClosingMarkup(token.m_nKind).empty()) {
        open.push_back(&token);
        return;
    }
    // Searches from the innermost open format outwards, so that nested formats of one kind close
    // in the right order. A closing token without an open partner changes nothing.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (ClosingKindOf((*it)->m_nKind) == token.m_nKind) {
            // A reverse iterator's base lies one element after the one it refers to; stepping on
            // first makes base point at the matched element itself.
            open.erase(std::next(it).base());
            return;
        }
    }
}

} // namespace

// --- Key map ---

bool CHtmlEditorCore::HandleKeyDown(HtmlEditorKey key, bool shift, bool ctrl)
{
    // The source view handles its own keys, so the token commands below must not run for it.
    if (m_bSourceMode) {
        return false;
    }
    switch (key) {
    case HtmlEditorKey::Tab:
        for (int i = 0; i < 4; ++i) {
            TypeSpace();
        }
        return true;
    case HtmlEditorKey::Enter:
        InsertLineBreak();
        return true;
    case HtmlEditorKey::Left:
    case HtmlEditorKey::Right:
    case HtmlEditorKey::Up:
    case HtmlEditorKey::Down:
    case HtmlEditorKey::Home:
    case HtmlEditorKey::End:
        // With Shift a movement key extends the selection. Without it the key leaves this switch
        // for the one below, which moves the caret and drops the selection.
        if (shift) {
            ExtendSelection(key, ctrl);
            return true;
        }
        break;
    case HtmlEditorKey::Delete:
        DeleteForwardKey(ctrl);
        // Only queues the scroll to the caret; a later Paint serves it once the tokens are laid
        // out again.
        m_caretRequests.push_back(true);
        return true;
    case HtmlEditorKey::Other:
        return false;
    }
    switch (key) {
    case HtmlEditorKey::Left:
        MoveLeft(ctrl, true);
        break;
    case HtmlEditorKey::Right:
        MoveRight(ctrl, true);
        break;
    case HtmlEditorKey::Up:
        MoveUp();
        break;
    case HtmlEditorKey::Down:
        MoveDown();
        break;
    case HtmlEditorKey::Home:
        m_nCaret = ctrl ? 0 : LineStartOf(m_nCaret);
        DropSelection();
        PlaceCaret(true);
        break;
    case HtmlEditorKey::End:
        m_nCaret = ctrl ? Count() : LineEndOf(m_nCaret);
        DropSelection();
        PlaceCaret(true);
        break;
    default:
        break;
    }
    return true;
}

// --- Movement ---

void CHtmlEditorCore::TrackFormatPassed(int32_t kind, bool forward)
{
    switch (kind) {
    case HTK_BOLD:
        m_bBold = forward;
        break;
    case HTK_BOLD_END:
        m_bBold = !forward;
        break;
    case HTK_ITALIC:
        m_bItalic = forward;
        break;
    case HTK_ITALIC_END:
        m_bItalic = !forward;
        break;
    case HTK_SPAN_UNDERLINE:
        m_bUnderline = forward;
        break;
    case HTK_SPAN_UNDERLINE_END:
        m_bUnderline = !forward;
        break;
    default:
        break;
    }
}

// Moves one step or one word to the left and returns whether the caret moved. A caret beyond the
// tokens counts as standing at their end.
bool CHtmlEditorCore::MoveLeft(bool ctrl, bool dropSelection)
{
    const int32_t n = Count();
    const int32_t old = std::min(m_nCaret, n);
    int32_t c = old;
    if (c > 0) {
        --c;
    }
    if (ctrl) {
        // The first step is taken unchecked, so a caret just after a blank passes it and goes on
        // to the start of the word before. In "ab cd" the caret goes from 5 to 3, then from 3 to
        // 0.
        while (c > 0 && c < n && !IsWordStop(m_tokens[size_t(c - 1)])) {
            --c;
        }
    } else {
        // Rests before the formats that precede a character.
        while (c > 1 && m_tokens[size_t(c - 1)].IsFormat()) {
            --c;
        }
    }
    if (c != old) {
        // Runs from right to left, so that where several tokens of one format were passed, the
        // leftmost sets the final flag. The upper bound keeps the index valid when the caret stood
        // at the end.
        for (int32_t i = std::min(old, n - 1); i >= c; --i) {
            TrackFormatPassed(KindAt(i), false);
        }
    }
    m_nCaret = c;
    PlaceCaret(true);
    if (dropSelection) {
        DropSelection();
    }
    return c != old;
}

// The counterpart of MoveLeft, again returning whether the caret moved.
bool CHtmlEditorCore::MoveRight(bool ctrl, bool dropSelection)
{
    const int32_t n = Count();
    const int32_t old = std::min(m_nCaret, n);
    int32_t c = old;
    if (c < n) {
        ++c;
    }
    if (c >= 2) {
        // Ctrl stops after the next blank or line end; otherwise the caret
        // goes on past the formats it passed.
        while (c < n && (ctrl ? !IsWordStop(m_tokens[size_t(c - 1)]) : m_tokens[size_t(c - 1)].IsFormat())) {
            // In "ab cd", Ctrl from 1 stops at 3, behind the blank. Without Ctrl, a caret in front
            // of an opening bold token and a letter passes both, so one key press always takes it
            // past a character rather than just past a hidden format.
            ++c;
        }
    }
    for (int32_t i = old; i < c; ++i) {
        TrackFormatPassed(KindAt(i), true);
    }
    m_nCaret = c;
    PlaceCaret(true);
    if (dropSelection) {
        DropSelection();
    }
    return c != old;
}

// Returns the index behind the last token to delete, or the token count when nothing stops the
// search. In "ab cd" from 0 the result is 3, blank included; for "ab" before a line break it is 2.
// Formats that are not shown are stepped over without starting a word.
int32_t CHtmlEditorCore::WordEndAfter(int32_t from) const
{
    const int32_t n = Count();
    int32_t end = std::clamp(from, 0, n);
    bool inWord = false;
    while (end < n) {
        const CHtmlToken& token = m_tokens[size_t(end)];
        // The word ends with its line; the line's end stays.
        if (inWord && IsLineEndKind(token.m_nKind)) {
            break;
        }
        ++end;
        if (token.IsShown()) {
            // The blank after the word goes with it, as Ctrl+Right passes
            // it; a blank or line break right at the start goes alone.
            if (IsWordStop(token)) {
                break;
            }
            inWord = true;
        }
    }
    return end;
}

void CHtmlEditorCore::MoveUp()
{
    MoveVertically(true);
    DropSelection();
}

void CHtmlEditorCore::MoveDown()
{
    MoveVertically(false);
    DropSelection();
}

// Moves to the neighbouring line at about the same x. It changes neither the selection nor the
// format flags itself, which lets ExtendSelection use it while MoveUp and MoveDown drop the
// selection afterwards.
void CHtmlEditorCore::MoveVertically(bool up)
{
    // The lines and x positions read below come from the layout, so it has to be current first.
    EnsureLayout();
    const int32_t n = Count();
    if (n == 0) {
        return;
    }
    const int32_t caret = std::min(m_nCaret, n);
    int32_t line = 0;
    int32_t x = 0;
    const CHtmlToken& last = m_tokens.back();
    if (caret < n) {
        line = m_tokens[size_t(caret)].m_nLine;
        x = m_tokens[size_t(caret)].m_nX;
    } else if (last.m_nKind == HTK_BREAK) {
        // After a closing break the caret stands on an empty line that has no token of its own, so
        // its number is derived and x stays 0.
        line = last.m_nLine + 1;
    } else {
        line = last.m_nLine;
        x = last.m_nX + last.m_nWidth;
    }
    if (up) {
        bool lineAbove = false;
        for (int32_t i = 0; i < caret && !lineAbove; ++i) {
            // A token before the caret on another line proves that there is a line above; on the
            // first line the caret stays where it is.
            lineAbove = m_tokens[size_t(i)].m_nLine != line;
        }
        if (!lineAbove) {
            return;
        }
        int32_t firstAbove = -1;
        for (int32_t i = caret - 1; i >= 0; --i) {
            const CHtmlToken& token = m_tokens[size_t(i)];
            if (token.m_nLine == line - 1) {
                // The scan runs backwards, so the last index stored is the first token of the line
                // above.
                firstAbove = i;
            }
            if (token.IsShown() && token.m_nLine == line - 1 && token.m_nX <= x) {
                // A line break holds the end of its line: the caret stays
                // before it.
                const bool before = token.m_nKind == HTK_BREAK || x <= token.m_nX + token.m_nWidth / 2;
                // The nearer edge wins: for a token at x 40 with width 10, a caret at 43 goes
                // before it and one at 47 behind it.
                m_nCaret = before ? i : i + 1;
                PlaceCaret(true);
                return;
            }
            if (token.m_nLine < line - 1) {
                break;
            }
        }
        // Nothing of the line above starts left of x (a centred line): go
        // to its start.
        m_nCaret = firstAbove >= 0 ? firstAbove : 0;
        PlaceCaret(true);
        return;
    }
    // A closing break opens an empty line below that holds no token, so the loop alone would not
    // find it.
    bool lineBelow = last.m_nKind == HTK_BREAK && caret < n;
    for (int32_t i = caret + 1; i < n && !lineBelow; ++i) {
        lineBelow = m_tokens[size_t(i)].m_nLine != line;
    }
    if (!lineBelow) {
        return;
    }
    int32_t i = caret;
    while (i < n && m_tokens[size_t(i)].m_nLine == line) {
        ++i;
    }
    if (i >= n) {
        m_nCaret = n; // the empty line after a closing break
        PlaceCaret(true);
        return;
    }
    const int32_t next = m_tokens[size_t(i)].m_nLine;
    const int32_t first = i;
    // Stops at the first token starting at or right of x, so going down picks the next edge to the
    // right: with tokens at 0, 10 and 20, an x of 12 lands before the one at 20.
    while (i < n && m_tokens[size_t(i)].m_nLine == next && m_tokens[size_t(i)].m_nX < x) {
        ++i;
    }
    // Past the end of a shorter line the caret goes to that line's end.
    m_nCaret = i < n && m_tokens[size_t(i)].m_nLine == next ? i : LineEndOf(first);
    PlaceCaret(true);
}

int32_t CHtmlEditorCore::LineStartOf(int32_t caret)
{
    EnsureLayout();
    const int32_t n = Count();
    if (n == 0) {
        return 0;
    }
    if (caret >= n && m_tokens.back().m_nKind == HTK_BREAK) {
        return n; // already at the start of the empty last line
    }
    // A caret at the very end has no token of its own and takes the line of the last one.
    int32_t i = std::min(caret, n - 1);
    const int32_t line = m_tokens[size_t(i)].m_nLine;
    while (i > 0 && m_tokens[size_t(i - 1)].m_nLine == line) {
        --i;
    }
    return i;
}

// Gives the caret position for the end of the line. A caret belongs to the line of the token after
// it, so on a line that is followed by another the result is the index of its last token, such as
// the break; one further would already be the next line.
int32_t CHtmlEditorCore::LineEndOf(int32_t caret)
{
    EnsureLayout();
    const int32_t n = Count();
    if (caret >= n) {
        return n;
    }
    const int32_t line = m_tokens[size_t(caret)].m_nLine;
    int32_t j = caret;
    while (j + 1 < n && m_tokens[size_t(j + 1)].m_nLine == line) {
        ++j;
    }
    // Only the last line without a closing line end lets the caret rest behind its final token.
    if (j == n - 1 && !IsLineEndKind(m_tokens[size_t(j)].m_nKind)) {
        return n;
    }
    return j;
}

void CHtmlEditorCore::ExtendSelection(HtmlEditorKey key, bool ctrl)
{
    if (!HasSelection()) {
        // The first key decides which end stays put; later Shift keys keep that anchor as long as
        // the selection lasts.
        const bool endStays
            = key == HtmlEditorKey::Left || key == HtmlEditorKey::Up || key == HtmlEditorKey::Home;
        m_nSelectAnchor = endStays ? 1 : 2;
        m_nSelStart = m_nSelEnd = m_nCaret;
    }
    switch (key) {
    case HtmlEditorKey::Left:
        // The selection must survive the move, since its moving end is set from the caret further
        // down.
        MoveLeft(ctrl, false);
        break;
    case HtmlEditorKey::Right:
        MoveRight(ctrl, false);
        break;
    case HtmlEditorKey::Up:
        MoveVertically(true);
        break;
    case HtmlEditorKey::Down:
        MoveVertically(false);
        break;
    case HtmlEditorKey::Home:
        m_nCaret = ctrl ? 0 : LineStartOf(m_nCaret);
        break;
    case HtmlEditorKey::End:
        m_nCaret = ctrl ? Count() : LineEndOf(m_nCaret);
        break;
    default:
        break;
    }
    if (m_nSelectAnchor == 2) {
        m_nSelEnd = m_nCaret;
    } else {
        m_nSelStart = m_nCaret;
    }
    // When the moving end meets or crosses the fixed one, the selection is dropped instead of
    // turned round. With 3 to 5 selected and the start fixed, a jump to 0 leaves just a caret at
    // 0, and the next Shift key starts a new selection there.
    if (m_nSelStart >= m_nSelEnd) {
        DropSelection();
    }
    PlaceCaret(true);
    Invalidate();
}

// --- Characters ---

void CHtmlEditorCore::OnChar(uint32_t ch)
{
    if (m_bSourceMode) {
        return;
    }
    // NUL, escape and the other control codes that type nothing.
    if (ch == 0 || (ch >= 27 && ch <= 31) || ch == 127 || (ch >= 0x80 && ch <= 0x9F) || ch > 0x10FFFF
        || (ch >= 0xD800 && ch <= 0xDFFF)) {
        // Surrogates and values above 0x10FFFF are no characters and could not be written as
        // UTF-8. Returning here also leaves the selection as it was.
        return;
    }
    switch (ch) {
    case 1: // Ctrl+A
        if (!m_tokens.empty()) {
            m_nSelStart = 0;
            m_nSelEnd = Count();
            m_nCaret = Count();
        }
        m_caretRequests.push_back(true);
        Invalidate();
        return;
    case 3: // Ctrl+C
        Copy();
        return;
    case 22: // Ctrl+V
        // Paste inserts at the caret without looking at the selection, so the deletion has to come
        // first.
        if (HasSelection()) {
            DeleteForward();
        }
        Paste();
        m_caretRequests.push_back(true);
        DropSelection();
        return;
    case 24: // Ctrl+X
        if (HasSelection()) {
            // Copying reads the selected tokens and so must come before they are deleted.
            Copy();
            DeleteForward();
        }
        break;
    case 8: // Backspace
        DeleteBack();
        break;
    default:
        // Control codes below 27 without a case above type nothing, but they still drop the
        // selection below.
        if (ch >= 32) {
            // A committed character takes the place of the composition.
            if (m_nCaret > 0 && m_nCaret <= Count() && m_tokens[size_t(m_nCaret - 1)].IsComposition()) {
                EraseAt(m_nCaret - 1);
                --m_nCaret;
            }
            if (ch == 32) {
                TypeSpace();
            } else {
                TypeChar(ch);
            }
        }
        break;
    }
    DropSelection();
    // Every change of a token above told its place.
    InvalidateView();
}

void CHtmlEditorCore::OnPreeditChanged(const std::string& text)
{
    if (m_bSourceMode) {
        return;
    }
    // The uncommitted text is one token directly before the caret, however long it is. Each update
    // replaces that token and leaves the caret behind it.
    const bool composing
        = m_nCaret > 0 && m_nCaret <= Count() && m_tokens[size_t(m_nCaret - 1)].IsComposition();
    // Composing types at the caret: a selection would no longer match the
    // tokens.
    DropSelection();
    if (text.empty()) {
        // An empty text ends the composition: its token goes, and the caret steps back over the
        // gap.
        if (composing) {
            EraseAt(m_nCaret - 1);
            --m_nCaret;
        }
        return;
    }
    // Written as typed text would be, so that the HTML stays sound while a
    // composition is open.
    std::string markup;
    for (const CHtmlToken& character : TextTokens(text)) {
        markup += character.m_strMarkup;
    }
    CHtmlToken token(markup, HTK_TEXT, text, 0, kCompositionMarker);
    if (composing) {
        ReplaceAt(m_nCaret - 1, std::move(token));
    } else {
        InsertAtCaret(std::move(token));
    }
}

// --- Clipboard ---

CHtmlClipboardData CHtmlEditorCore::CopyData() const
{
    CHtmlClipboardData data;
    if (!HasSelection()) {
        return data;
    }
    // Orders the ends and keeps them within the tokens, so the loops below cannot index outside.
    const int32_t s = std::clamp(std::min(m_nSelStart, m_nSelEnd), 0, Count());
    const int32_t e = std::clamp(std::max(m_nSelStart, m_nSelEnd), 0, Count());
    std::vector<const CHtmlToken*> open;
    // Formats opened before the selection can still be in force at its start, so the walk begins
    // at the first token.
    for (int32_t i = 0; i < s; ++i) {
        TrackOpenFormats(open, m_tokens[size_t(i)]);
    }
    for (const CHtmlToken* token : open) {
        data.html += token->m_strMarkup;
    }
    // With only the "b" of a bold "ab" selected, the text is "b" and the markup is the bold
    // opening, "b" and the closing added after the loop. Tokens other than text and breaks add to
    // the markup alone.
    for (int32_t i = s; i < e; ++i) {
        const CHtmlToken& token = m_tokens[size_t(i)];
        if (token.m_nKind == HTK_TEXT) {
            data.text += token.m_strDisplay;
        } else if (token.m_nKind == HTK_BREAK) {
            data.text += "\n";
        }
        data.html += token.m_strMarkup;
        TrackOpenFormats(open, token);
    }
    // Innermost first, so that the added closing tags nest properly.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        data.html += ClosingMarkup((*it)->m_nKind);
    }
    return data;
}

void CHtmlEditorCore::Copy()
{
    // Without a selection the clipboard keeps what it holds.
    if (HasSelection()) {
        const CHtmlClipboardData data = CopyData();
        m_services.PutOnClipboard(data.text, data.html);
    }
}

void CHtmlEditorCore::Paste()
{
    const std::optional<std::string> clipboard = m_services.ClipboardText();
    if (!clipboard) {
        return;
    }
    std::string_view text = *clipboard;
    while (!text.empty()) {
        // CR LF, LF and CR each end one line; pasted text is never read as
        // HTML.
        const size_t lineEnd = std::min(text.find_first_of("\r\n"), text.size());
        // Without a further line end the piece runs to the end of the text. An empty piece, as
        // between two line ends, inserts no text, just the break below.
        for (CHtmlToken& token : TextTokens(text.substr(0, lineEnd))) {
            InsertAtCaret(std::move(token));
        }
        text.remove_prefix(lineEnd);
        if (!text.empty()) {
            InsertAtCaret(CHtmlToken("<br>", HTK_BREAK));
            // "a", CR, LF, "b" gives one break, while LF followed by CR gives two. The size test
            // keeps a lone CR at the very end from reading past the text.
            text.remove_prefix(text.size() > 1 && text[0] == '\r' && text[1] == '\n' ? 2 : 1);
        }
    }
}
