/*
 * Turns a flat token sequence into screen lines and a list of boxes and texts to draw. LayoutPass
 * measures the tokens and cuts lines, WrapPass splits the wide ones, the lines are then numbered,
 * and DrawPass gives the tokens their coordinates and fills the item list. This order is needed:
 * wrapping works on measured widths, and drawing needs the final lines with their heights and
 * numbers. The measuring and drawing passes walk from the first token and keep open formats on
 * stacks, so a nested format falls back to the outer one when it closes. A full layout is a
 * relayout that keeps nothing.
 */
#include "html_editor/core/html_layout.h"

#include <algorithm>

// Converts at 0.75 point per pixel, in tenths of a point, to a multiple of 5, that is to half
// points. Even sizes come out exactly: 14 gives 107, remainder 7, so 105. Odd sizes lie midway
// between two half points and go to the whole point: 11 gives 85, remainder 5, so 80, and 13 gives
// 100.
int32_t HtmlFontPointTenths(int32_t pixels)
{
    const int32_t t = int32_t(pixels * 7.5 + 2.5);
    const int32_t remainder = t % 10;
    return t - remainder + (remainder > 5 ? 5 : 0);
}

// Assigning a fresh object first empties the stacks as well, so no open format is carried over
// from an earlier use.
void CHtmlFontState::Init(int32_t defaultSize)
{
    *this = CHtmlFontState();
    m_nSize = defaultSize;
    m_nDefaultSize = defaultSize;
}

namespace {

// Only the depth of the stack counts, as the number of formats of this kind still open; the value
// 1 has no meaning of its own.
void Push(std::deque<int32_t>& stack, bool& flag)
{
    stack.push_back(1);
    flag = true;
}

// The flag goes off only with the last open format, so the inner end of two nested bolds leaves
// bold on. An end without an opening finds the stack empty and leaves the flag off.
void Pop(std::deque<int32_t>& stack, bool& flag)
{
    if (!stack.empty()) {
        stack.pop_back();
    }
    if (stack.empty()) {
        flag = false;
    }
}

// Kinds shown by a label such as "[IMG]" instead of their markup. All passes measure and place
// them like text.
bool IsPlaceholder(int32_t kind)
{
    return kind == HTK_IMAGE || kind == HTK_SCRIPT || kind == HTK_COMMENT || kind == HTK_ENTITY;
}

} // namespace

void CHtmlFontState::ApplyToken(int32_t kind, const CHtmlToken& token)
{
    switch (kind) {
    case HTK_BOLD:
        Push(m_bold, m_bBold);
        break;
    case HTK_ITALIC:
        Push(m_italic, m_bItalic);
        break;
    // Links and underline spans share one stack, so closing an underline span inside a link leaves
    // the link underlined.
    case HTK_SPAN_UNDERLINE:
    case HTK_LINK:
        Push(m_underline, m_bUnderline);
        break;
    case HTK_SPAN_SIZE:
        m_sizes.push_back(token.m_nValue);
        m_nSize = token.m_nValue;
        break;
    case HTK_BOLD_END:
        Pop(m_bold, m_bBold);
        break;
    case HTK_ITALIC_END:
        Pop(m_italic, m_bItalic);
        break;
    case HTK_SPAN_UNDERLINE_END:
    case HTK_LINK_END:
        Pop(m_underline, m_bUnderline);
        break;
    // Returns to the size of the enclosing span: with 20 and then 30 open, the first end gives 20
    // and the second the default size.
    case HTK_SPAN_SIZE_END:
        if (!m_sizes.empty()) {
            m_sizes.pop_back();
        }
        m_nSize = m_sizes.empty() ? m_nDefaultSize : m_sizes.back();
        break;
    default:
        break;
    }
}

CHtmlFont CHtmlFontState::Font() const
{
    return { m_nSize > 0 ? m_nSize : m_nDefaultSize, m_bBold, m_bItalic, m_bUnderline };
}

namespace {

// The innermost open aligned division decides; without one the default holds.
int32_t LineAlign(const std::deque<int32_t>& aligns, int32_t defaultAlign)
{
    return aligns.empty() ? defaultAlign : aligns.back();
}

// Measures the tokens and cuts lines at the line-ending kinds; the tokens
// before `kept` keep the extents they were measured with.
std::vector<CHtmlLine> LayoutPass(
    std::vector<CHtmlToken>& tokens, const CHtmlLayoutSettings& settings, ITextMeasurer& measurer, int32_t kept)
{
    std::vector<CHtmlLine> lines;
    CHtmlFontState font;
    font.Init(settings.defaultFontSize);
    int32_t height = settings.minLineHeight;
    // The descent is the largest text descent since the pass began: it is
    // never reset at a line end.
    int32_t descent = measurer.Descent(font.Font());
    int32_t width = 0;
    int32_t lineStart = 0;
    std::deque<int32_t> aligns;
    const int32_t count = int32_t(tokens.size());
    for (int32_t i = 0; i < count; ++i) {
        CHtmlToken& token = tokens[size_t(i)];
        const int32_t kind = token.m_nKind;
        if (kind == HTK_TEXT || IsPlaceholder(kind)) {
            // Kept tokens are not measured again, but their stored extents still count towards the
            // line's size, so their lines come out as before.
            if (i >= kept) {
                const CTextExtent extent = measurer.Measure(font.Font(), token.m_strDisplay);
                token.m_nWidth = extent.width;
                token.m_nHeight = extent.height;
                token.m_nDescent = kind == HTK_TEXT ? measurer.Descent(font.Font()) : 0;
            }
            height = std::max(height, token.m_nHeight);
            descent = std::max(descent, token.m_nDescent);
            width += token.m_nWidth;
        } else if (IsLineEndKind(kind)) {
            // The line end takes the height of its whole line, before any wrapping. FitToTokens
            // and the end of DrawPass read it from there.
            token.m_nHeight = height;
            token.m_nWidth = 0;
            token.m_nDescent = 0;
            // The line includes its line-end token. Its alignment is read before the division's
            // end is popped below, so the last line of an aligned division still follows that
            // division.
            lines.push_back(
                { height, descent, width, LineAlign(aligns, settings.defaultAlign), 0, lineStart, i });
            lineStart = i + 1;
            height = settings.minLineHeight;
            width = 0;
            if (kind == HTK_DIV_ALIGN_END && !aligns.empty()) {
                aligns.pop_back();
            }
        } else {
            if (kind == HTK_DIV_LEFT || kind == HTK_DIV_CENTER || kind == HTK_DIV_RIGHT) {
                // Gives the values of m_nAlign, 0, 1 and 2, which requires the three kinds to be
                // numbered consecutively as left, centre, right.
                aligns.push_back(kind - HTK_DIV_LEFT);
            }
            font.ApplyToken(kind, token);
            token.m_nWidth = token.m_nHeight = token.m_nDescent = 0;
        }
    }
    // Tokens after the last line end form a line of their own. When the sequence ends with a line
    // end, or is empty, there is nothing left to add.
    if (lineStart < count) {
        lines.push_back({ height, measurer.Descent(font.Font()), width,
            LineAlign(aligns, settings.defaultAlign), 0, lineStart, count - 1 });
    }
    return lines;
}

// A break point is a text token that shows exactly one space; a tab or a line end does not count.
bool IsBlank(const CHtmlToken& token)
{
    return token.m_nKind == HTK_TEXT && token.m_strDisplay == " ";
}

// Takes the size from the line's own tokens, without the minimum line height. A line-end token
// carries the height of the unwrapped line, so the last piece of a wrapped line is at least that
// high.
void FitToTokens(CHtmlLine& line, const std::vector<CHtmlToken>& tokens)
{
    line.m_nHeight = 0;
    line.m_nDescent = 0;
    for (int32_t i = line.m_nFirst; i <= line.m_nLast; ++i) {
        line.m_nHeight = std::max(line.m_nHeight, tokens[size_t(i)].m_nHeight);
        line.m_nDescent = std::max(line.m_nDescent, tokens[size_t(i)].m_nDescent);
    }
}

// Breaks lines at least as wide as the content width at blanks: after the
// last blank but the line's first token up to which the line is narrower
// than the content width, or, when there is none, after the line's first
// blank; the rest is broken again in turn. A token's width is never
// negative, so the width up to a token only grows along the line, and one
// walk over each piece finds its break.
void WrapPass(std::vector<CHtmlLine>& lines, const std::vector<CHtmlToken>& tokens, int32_t contentWidth)
{
    std::vector<CHtmlLine> wrapped;
    wrapped.reserve(lines.size());
    for (CHtmlLine line : lines) {
        // A rest's height and descent are worked out once it is final.
        bool fitted = true;
        // With a content width of 50 and "aa bb cc" at 10 a character, the line is 80 wide. The
        // walk notes the blank at width 30 and stops at 50, giving a piece of 30 and a rest of 50.
        // That rest is not narrower than 50, so it is cut again into 30 and 20.
        while (line.m_nWidth >= contentWidth) {
            int32_t breakAfter = -1;
            int32_t breakWidth = 0;
            int32_t w = 0;
            int32_t i = line.m_nFirst;
            for (; i <= line.m_nLast; ++i) {
                w += tokens[size_t(i)].m_nWidth;
                if (w >= contentWidth) {
                    break;
                }
                if (i > line.m_nFirst && IsBlank(tokens[size_t(i)])) {
                    breakAfter = i;
                    breakWidth = w;
                }
            }
            if (breakAfter < 0) {
                // The first blank of the line: its first token, or one at or
                // after where the walk stopped (any between would have been
                // taken above).
                if (IsBlank(tokens[size_t(line.m_nFirst)])) {
                    breakAfter = line.m_nFirst;
                    breakWidth = tokens[size_t(line.m_nFirst)].m_nWidth;
                } else {
                    // Here w already includes token i, so the next width is added only after the
                    // test. The last token is left out, since a break after it would leave an
                    // empty rest.
                    for (; i < line.m_nLast; ++i) {
                        if (IsBlank(tokens[size_t(i)])) {
                            breakAfter = i;
                            breakWidth = w;
                            break;
                        }
                        w += tokens[size_t(i) + 1].m_nWidth;
                    }
                }
            }
            // Without a usable blank the line stays wider than the content. Every other turn moves
            // at least one token out of the line, so the loop ends.
            if (breakAfter < 0 || breakAfter >= line.m_nLast) {
                break;
            }
            // The copy keeps the alignment; line numbers are given after the pass, once all pieces
            // exist.
            CHtmlLine piece = line;
            piece.m_nLast = breakAfter;
            piece.m_nWidth = breakWidth;
            FitToTokens(piece, tokens);
            wrapped.push_back(piece);
            line.m_nFirst = breakAfter + 1;
            line.m_nWidth -= breakWidth;
            fitted = false;
        }
        if (!fitted) {
            FitToTokens(line, tokens);
        }
        wrapped.push_back(line);
    }
    lines.swap(wrapped);
}

// What a format token changes for the tokens after it: the colours, the
// background and the font.
void TakeUpDrawState(int32_t kind, const CHtmlToken& token, const CHtmlLayoutSettings& settings,
    CHtmlFontState& font, COLORREF& textColour, std::deque<COLORREF>& colours, std::deque<COLORREF>& backgrounds,
    bool& backgroundOn, COLORREF& background)
{
    switch (kind) {
    case HTK_SPAN_COLOR:
        colours.push_back(token.m_nColor);
        textColour = token.m_nColor;
        break;
    // Links and colour spans share the colour stack, so either end uncovers the colour outside it,
    // and the default text colour comes back once the stack is empty.
    case HTK_SPAN_COLOR_END:
    case HTK_LINK_END:
        if (!colours.empty()) {
            colours.pop_back();
        }
        textColour = colours.empty() ? settings.textColour : colours.back();
        break;
    case HTK_SPAN_BGCOLOR:
        backgrounds.push_back(token.m_nColor);
        backgroundOn = true;
        background = token.m_nColor;
        break;
    case HTK_SPAN_BGCOLOR_END:
        if (!backgrounds.empty()) {
            backgrounds.pop_back();
        }
        backgroundOn = !backgrounds.empty();
        background = backgroundOn ? backgrounds.back() : 0;
        break;
    case HTK_LINK:
        colours.push_back(kPlaceholderColour);
        textColour = kPlaceholderColour;
        break;
    default:
        break;
    }
    font.ApplyToken(kind, token);
}

// Places the tokens line by line and lists what is drawn. The lines before
// the token `kept` are placed and listed already (result.items holds their
// items): they are only walked for the state they leave.
void DrawPass(std::vector<CHtmlToken>& tokens, const CHtmlLayoutSettings& settings, CHtmlLayoutResult& result,
    int32_t kept)
{
    CHtmlFontState font;
    font.Init(settings.defaultFontSize);
    COLORREF textColour = settings.textColour;
    std::deque<COLORREF> colours;
    std::deque<COLORREF> backgrounds;
    bool backgroundOn = false;
    COLORREF background = 0;
    bool selected = false;
    int32_t y = settings.toolbarHeight + 2;
    result.contentHeight = 0;
    for (const CHtmlLine& line : result.lines) {
        int32_t x = 0;
        if (line.m_nAlign == 1) {
            // With a content width of 300, a line of 100 starts at 100 when centred and at 200
            // when right-aligned. A centred line that does not fit starts at 0.
            x = line.m_nWidth < settings.contentWidth ? (settings.contentWidth - line.m_nWidth) / 2 : 0;
        } else if (line.m_nAlign == 2) {
            x = settings.contentWidth - line.m_nWidth;
        }
        // `kept` lies directly after a line end or at 0, and no line reaches across a line end, so
        // the first token tells for the whole line.
        const bool placed = line.m_nFirst < kept;
        for (int32_t i = line.m_nFirst; i <= line.m_nLast; ++i) {
            CHtmlToken& token = tokens[size_t(i)];
            // Checked before placed lines are skipped, because a selection may start in them and
            // reach into the lines drawn now. selEnd is the first token no longer selected.
            if (i == settings.selStart) {
                selected = true;
            } else if (i == settings.selEnd) {
                selected = false;
            }
            const int32_t kind = token.m_nKind;
            if (placed) {
                if (kind != HTK_TEXT && !IsPlaceholder(kind) && kind != HTK_BREAK) {
                    TakeUpDrawState(kind, token, settings, font, textColour, colours, backgrounds, backgroundOn,
                        background);
                }
                continue;
            }
            token.m_nLine = line.m_nIndex;
            if (kind == HTK_TEXT || IsPlaceholder(kind)) {
                int32_t top = y + line.m_nHeight - token.m_nHeight;
                if (token.m_nHeight + line.m_nDescent < line.m_nHeight) {
                    top -= line.m_nDescent;
                }
                token.m_nX = x;
                token.m_nY = top;
                // The box is listed before its text, so that drawing in list order puts the text
                // on top. The selection colour replaces a background colour.
                if (selected || backgroundOn) {
                    result.items.push_back({ CHtmlDisplayItem::Type::Fill, x, top, token.m_nWidth,
                        token.m_nHeight, selected ? kSelectionColour : background, {}, {}, i });
                }
                result.items.push_back({ CHtmlDisplayItem::Type::Text, x, top, token.m_nWidth,
                    token.m_nHeight, kind == HTK_TEXT ? textColour : kPlaceholderColour, font.Font(),
                    token.m_strDisplay, i });
                x += token.m_nWidth;
                continue;
            }
            if (kind == HTK_BREAK) {
                token.m_nX = x;
                token.m_nY = y;
                continue;
            }
            TakeUpDrawState(
                kind, token, settings, font, textColour, colours, backgrounds, backgroundOn, background);
            // Such tokens take no width, so x stays. Format tokens have height 0 and sit at the
            // bottom of the line.
            token.m_nX = x;
            token.m_nY = y + line.m_nHeight - token.m_nHeight;
        }
        y += line.m_nHeight;
        result.contentHeight = std::max(result.contentHeight, y);
    }
    // A break at the very end opens an empty line that has no entry in the lines, so its height is
    // added here.
    if (!tokens.empty() && tokens.back().m_nKind == HTK_BREAK) {
        result.contentHeight += tokens.back().m_nHeight;
    }
}

} // namespace

CHtmlLayoutResult LayoutHtmlTokens(
    std::vector<CHtmlToken>& tokens, const CHtmlLayoutSettings& settings, ITextMeasurer& measurer)
{
    return RelayoutHtmlTokens(tokens, settings, measurer, {}, 0);
}

CHtmlLayoutResult RelayoutHtmlTokens(std::vector<CHtmlToken>& tokens, const CHtmlLayoutSettings& settings,
    ITextMeasurer& measurer, CHtmlLayoutResult previous, int32_t firstChanged)
{
    // The changed token's line starts after the line end before it.
    int32_t kept = std::clamp(firstChanged, 0, int32_t(tokens.size()));
    // With the tokens a, break, b, c and a change at 3, this steps back to 2, the first token
    // after the break.
    while (kept > 0 && !IsLineEndKind(tokens[size_t(kept - 1)].m_nKind)) {
        --kept;
    }
    CHtmlLayoutResult result;
    result.lines = LayoutPass(tokens, settings, measurer, kept);
    WrapPass(result.lines, tokens, settings.contentWidth);
    // Numbered only after wrapping, which adds lines, and before DrawPass, which copies the number
    // into the tokens.
    for (size_t n = 0; n < result.lines.size(); ++n) {
        result.lines[n].m_nIndex = int32_t(n);
        result.widestLine = std::max(result.widestLine, result.lines[n].m_nWidth);
    }
    // The items are in the order of their tokens.
    result.items = std::move(previous.items);
    // The search relies on items sorted by token. Everything from the changed line on is dropped,
    // and DrawPass appends it anew, which keeps the order.
    result.items.erase(std::partition_point(result.items.begin(), result.items.end(),
                           [kept](const CHtmlDisplayItem& item) { return item.token < kept; }),
        result.items.end());
    DrawPass(tokens, settings, result, kept);
    return result;
}
