// Lays a token sequence out in screen lines: measures the tokens in their
// fonts, cuts lines at the line-ending kinds, wraps wide lines at blanks and
// places every token, producing the list of what the window draws.
#pragma once

#include "html_editor/core/html_token.h"
#include "html_editor/core/text_measurer.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// One screen line: its size and the tokens it shows (inclusive).
struct CHtmlLine
{
    int32_t m_nHeight = 0;
    int32_t m_nDescent = 0;
    int32_t m_nWidth = 0;
    int32_t m_nAlign = 0; // 0 left, 1 centre, 2 right
    int32_t m_nIndex = 0;
    int32_t m_nFirst = 0;
    int32_t m_nLast = 0;
};

// The font in effect while a pass walks the tokens: bold, italic, underline
// and size follow the format tokens met so far.
class CHtmlFontState
{
public:
    void Init(int32_t defaultSize);
    // Follows one format token; kinds below 100 and above 2000 are ignored.
    void ApplyToken(int32_t kind, const CHtmlToken& token);
    // The font now in effect; a size of 0 draws at the default size.
    CHtmlFont Font() const;

private:
    int32_t m_nSize = 12;
    int32_t m_nDefaultSize = 12;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    std::deque<int32_t> m_bold;
    std::deque<int32_t> m_italic;
    std::deque<int32_t> m_underline;
    std::deque<int32_t> m_sizes;
};

// One thing to draw, in content coordinates: a filled box or a text. The
// window subtracts its scroll offsets and clips both to the text area below
// the toolbar line.
struct CHtmlDisplayItem
{
    enum class Type
    {
        Fill,
        Text,
    };
    Type type = Type::Text;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    COLORREF colour = 0;
    CHtmlFont font; // of a text
    std::string text;
    int32_t token = 0; // the token it shows
};

inline constexpr COLORREF kSelectionColour = 0xFFFF00; // cyan
inline constexpr COLORREF kPlaceholderColour = 0xFF0000; // blue, also links

struct CHtmlLayoutSettings
{
    int32_t defaultFontSize = 12;
    int32_t defaultAlign = 0;
    int32_t contentWidth = 0;
    int32_t minLineHeight = 15;
    int32_t toolbarHeight = 27;
    COLORREF textColour = 0;
    int32_t selStart = -1;
    int32_t selEnd = -1;

    friend bool operator==(const CHtmlLayoutSettings&, const CHtmlLayoutSettings&) = default;
};

struct CHtmlLayoutResult
{
    std::vector<CHtmlLine> lines;
    int32_t contentHeight = 0;
    int32_t widestLine = 0;
    std::vector<CHtmlDisplayItem> items;
};

// Runs the layout, wrap and draw passes; sets every token's place, size,
// descent and line.
CHtmlLayoutResult LayoutHtmlTokens(
    std::vector<CHtmlToken>& tokens, const CHtmlLayoutSettings& settings, ITextMeasurer& measurer);

// The same result, after an edit, from the layout before it: the tokens
// before firstChanged are as they were when `previous` was made with the same
// settings. The lines before the one that holds firstChanged are the same
// again (no line depends on what follows it), so their tokens are not
// measured or placed again and their display items are kept; the passes
// only walk over them to take up the fonts, colours and alignment in effect
// where the changed line starts.
CHtmlLayoutResult RelayoutHtmlTokens(std::vector<CHtmlToken>& tokens, const CHtmlLayoutSettings& settings,
    ITextMeasurer& measurer, CHtmlLayoutResult previous, int32_t firstChanged);
