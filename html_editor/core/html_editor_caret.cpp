// Where the caret shows, which token a point hits, and the mouse rules.
#include "html_editor/core/html_editor_core.h"

#include <algorithm>

namespace {

// A drag starts selecting once more than this has passed since the last move made without the left
// button alone.
constexpr int64_t kDragDelayMilliseconds = 300;

// The kinds whose markup a double click opens for editing.
bool IsPlaceholderKind(int32_t kind)
{
    return kind == HTK_IMAGE || kind == HTK_SCRIPT || kind == HTK_COMMENT || kind == HTK_ENTITY;
}

} // namespace

// Finds the caret's point in document coordinates, scrolls if asked, then stores it in client
// coordinates. The caret index itself is not changed, so callers set m_nCaret first.
void CHtmlEditorCore::PlaceCaret(bool scrollIntoView)
{
    if (m_bSourceMode) {
        return;
    }
    // Token positions are read below, so the layout must be current.
    EnsureLayout();
    const int32_t n = Count();
    const int32_t c = std::clamp(m_nCaret, 0, n);
    // Kept when there is neither a shown token nor a line end to take a position from.
    CHtmlPoint point { 0, 28 };
    const CHtmlToken* from = nullptr; // the shown token the point was taken from
    const auto firstShownFrom = [this, n](int32_t index) -> const CHtmlToken* {
        for (int32_t i = std::max(index, 0); i < n; ++i) {
            if (m_tokens[size_t(i)].IsShown()) {
                return &m_tokens[size_t(i)];
            }
        }
        return nullptr;
    };
    if (c < n && m_tokens[size_t(c)].IsShown()) {
        from = &m_tokens[size_t(c)];
        point = { from->m_nX, from->m_nY };
    } else {
        // Formats show no room: the caret stands where the shown token
        // before them ends, or at the start of the line after a line end.
        int32_t j = c - 1;
        // Skips hidden tokens leftwards but stops at a line end, so the caret does not jump back
        // to the line above.
        while (j >= 0 && !m_tokens[size_t(j)].IsShown() && !IsLineEndKind(m_tokens[size_t(j)].m_nKind)) {
            --j;
        }
        if (j < 0) {
            from = firstShownFrom(c);
            if (from) {
                point = { from->m_nX, from->m_nY };
            }
        } else if (IsLineEndKind(m_tokens[size_t(j)].m_nKind)) {
            from = firstShownFrom(j + 1);
            const CHtmlToken& end = m_tokens[size_t(j)];
            // With nothing shown after the line end, the caret goes to the left edge just below
            // it.
            point = from ? CHtmlPoint { from->m_nX, from->m_nY } : CHtmlPoint { 0, end.m_nY + end.m_nHeight };
        } else {
            from = &m_tokens[size_t(j)];
            point = { from->m_nX + from->m_nWidth, from->m_nY };
        }
    }
    // Centres the caret on a taller token: one 10 units taller than the caret moves it down by 5.
    if (from && from->m_nHeight > kCaretHeight) {
        point.y += (from->m_nHeight - kCaretHeight) / 2;
    }

    CHtmlPoint client { point.x - m_nScrollX, point.y - m_nScrollY };
    if (scrollIntoView) {
        const int32_t left = 0;
        const int32_t top = kToolbarHeight + 1;
        const int32_t right = m_nClientWidth - kScrollBarSize;
        const int32_t bottom = m_nClientHeight - kScrollBarSize;
        bool changed = false;
        if (client.x < left) {
            const int32_t before = m_nScrollX;
            int32_t value = point.x - left;
            // Snaps small offsets back to the left edge, so 3 becomes 0, and keeps larger ones
            // within the scroll range.
            value = value < 4 ? 0 : std::min(value, m_nHScrollMax);
            m_nScrollX = value;
            changed = m_nScrollX != before;
        } else if (client.x + 8 > right) {
            changed = ScrollBy(client.x + 8 - right, 0);
        }
        if (!changed) {
            if (client.y < top) {
                changed = ScrollBy(0, client.y - top);
            } else if (client.y + 15 > bottom) {
                changed = ScrollBy(0, client.y + 15 - bottom);
            }
        }
        if (changed) {
            // The offsets have moved, so the client point is worked out again from the unchanged
            // document point.
            client = { point.x - m_nScrollX, point.y - m_nScrollY };
        }
    }
    m_ptCaret = client;
    const bool visible = point.y >= m_nScrollY && point.y <= m_nScrollY + m_nClientHeight - kToolbarHeight - 1
        && point.x >= m_nScrollX && point.x <= m_nScrollX + m_nClientWidth;
    // The position is stored even while the caret is out of view or not created; only its showing
    // depends on both.
    m_bCaretShown = m_bCaretCreated && visible;
}

// Takes client coordinates and returns a token index, Count() for a point past the last token, or
// -1 when there are no tokens or the point lies above them all. With exact set, a direct hit
// returns the token itself; a miss still falls back in the same way.
int32_t CHtmlEditorCore::HitTest(int32_t x, int32_t y, bool exact)
{
    EnsureLayout();
    const int32_t n = Count();
    if (n == 0) {
        return -1;
    }
    const int32_t cx = x + m_nScrollX;
    const int32_t cy = y + m_nScrollY;
    int32_t candidate = -1;
    for (int32_t i = 0; i < n; ++i) {
        const CHtmlToken& token = m_tokens[size_t(i)];
        if (cx >= token.m_nX && cx < token.m_nX + token.m_nWidth && cy >= token.m_nY
            && cy < token.m_nY + token.m_nHeight) {
            if (exact) {
                return i;
            }
            // Outside the tags that precede the character.
            int32_t j = i;
            // With a bold tag at 0 and its letter at 1, a click on the letter returns 0, so the
            // caret lands before the tag.
            while (j > 0 && m_tokens[size_t(j - 1)].IsFormat()) {
                --j;
            }
            return j;
        }
        // Remembers the last token that starts above the point, which gives a click in the blank
        // space beside a line somewhere to land.
        if (token.m_nY < cy) {
            candidate = i;
        }
    }
    const CHtmlToken& last = m_tokens.back();
    const bool below = cy >= last.m_nY + last.m_nHeight;
    const bool rightOf
        = cy >= last.m_nY && cy < last.m_nY + last.m_nHeight && cx >= last.m_nX + last.m_nWidth;
    if (below || rightOf) {
        return n;
    }
    return candidate;
}

// Walks back from the position, and the nearest opening or closing tag of each format decides its
// flag; a format with no tag on the way is off. At position 0 or less the flags stay as they are.
void CHtmlEditorCore::UpdateFormatFlags(int32_t position)
{
    if (position <= 0) {
        return;
    }
    m_bBold = m_bItalic = m_bUnderline = false;
    bool boldFound = false;
    bool italicFound = false;
    bool underlineFound = false;
    // A click past the end passes Count(), which is one beyond the last token.
    for (int32_t i = std::min(position, Count() - 1); i >= 0; --i) {
        const int32_t kind = KindAt(i);
        if (!boldFound && (kind == HTK_BOLD || kind == HTK_BOLD_END)) {
            boldFound = true;
            m_bBold = kind == HTK_BOLD;
        } else if (!italicFound && (kind == HTK_ITALIC || kind == HTK_ITALIC_END)) {
            italicFound = true;
            m_bItalic = kind == HTK_ITALIC;
        } else if (!underlineFound && (kind == HTK_SPAN_UNDERLINE || kind == HTK_SPAN_UNDERLINE_END)) {
            underlineFound = true;
            m_bUnderline = kind == HTK_SPAN_UNDERLINE;
        }
    }
}

// Treats the caret as the moving end of the selection, so it must run before m_nCaret changes.
// From caret 5, extending to 8 selects 5 to 8; with the caret now at 8, extending to 2 replaces
// the 8 and swaps the ends, giving 2 to 5.
void CHtmlEditorCore::ExtendSelectionTo(int32_t index)
{
    if (!HasSelection()) {
        m_nSelStart = std::min(m_nCaret, index);
        m_nSelEnd = std::max(m_nCaret, index);
    } else {
        if (m_nSelStart == m_nCaret) {
            m_nSelStart = index;
        } else {
            m_nSelEnd = index;
        }
        if (m_nSelEnd < m_nSelStart) {
            std::swap(m_nSelStart, m_nSelEnd);
        }
    }
}

void CHtmlEditorCore::OnLButtonDown(int32_t x, int32_t y, bool shift)
{
    if (m_bSourceMode) {
        return;
    }
    const int32_t hit = HitTest(x, y, false);
    if (hit == -1) {
        PlaceCaret(false);
        return;
    }
    if (hit != m_nCaret) {
        // Both branches come before the caret is moved, because ExtendSelectionTo reads its old
        // position.
        if (shift) {
            ExtendSelectionTo(hit);
        } else {
            UpdateFormatFlags(hit);
        }
        m_nCaret = hit;
        PlaceCaret(false);
    }
    if (!shift) {
        DropSelection();
    }
    Invalidate();
}

// The caret stays where the button went down and serves as the fixed end of the drag; only the
// selection follows the mouse.
void CHtmlEditorCore::OnMouseMove(int32_t x, int32_t y, bool leftButtonOnly)
{
    const int64_t now = m_services.NowMilliseconds();
    if (!leftButtonOnly) {
        m_nLastMoveTime = now;
        return;
    }
    // If the last plain move was at 1000, dragging is ignored up to 1300 and selects from 1301.
    // Drag moves do not reset the time.
    if (m_bSourceMode || now - m_nLastMoveTime <= kDragDelayMilliseconds) {
        return;
    }
    const int32_t hit = HitTest(x, y, false);
    if (hit == -1) {
        return;
    }
    if (hit == m_nCaret) {
        DropSelection(); // dragged back to where it began
    } else {
        // Ordering the ends lets a drag run to the left as well as to the right.
        m_nSelStart = std::min(m_nCaret, hit);
        m_nSelEnd = std::max(m_nCaret, hit);
    }
    Invalidate();
}

void CHtmlEditorCore::OnLButtonDblClk(int32_t x, int32_t y, bool shift)
{
    if (m_bSourceMode || shift || HasSelection()) {
        return;
    }
    // Exact, so the token under the pointer is opened and not a tag that precedes it.
    const int32_t hit = HitTest(x, y, true);
    if (hit == -1) {
        return;
    }
    // A click past the last token hits the end, where there is no token to
    // open.
    if (hit < Count() && IsPlaceholderKind(m_tokens[size_t(hit)].m_nKind)) {
        CHtmlToken& token = m_tokens[size_t(hit)];
        // The service edits a copy, so the token keeps its markup when EditContents returns false.
        std::string markup = token.m_strMarkup;
        if (m_services.EditContents(markup)) {
            token.m_strMarkup = markup;
            Invalidate();
        }
    }
    if (hit != m_nCaret) {
        m_nCaret = hit;
        PlaceCaret(false);
    }
    DropSelection();
    Invalidate();
}
