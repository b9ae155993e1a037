// One token of an HTML fragment as the editor keeps it: a character, a tag
// or a placeholder, with the markup it writes and the text it shows, and the
// place the layout gave it on screen.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <string>

// Token kinds. Below 100 a token takes room on screen; from 100 on it is an
// invisible format. A closing kind is its opening kind plus 1000, except that
// the three aligned divisions share one closing kind.
enum HtmlTokenKind : int32_t
{
    HTK_TEXT = 0,
    HTK_BREAK = 1,
    HTK_IMAGE = 3,
    HTK_SCRIPT = 4,
    HTK_COMMENT = 5,
    HTK_ENTITY = 80,
    HTK_BOLD = 100,
    HTK_ITALIC = 101,
    HTK_U = 104,
    HTK_TT = 107,
    HTK_BIG = 110,
    HTK_SMALL = 111,
    HTK_SPAN_UNDERLINE = 120,
    HTK_SPAN_COLOR = 121,
    HTK_SPAN_BGCOLOR = 122,
    HTK_SPAN_SIZE = 123,
    HTK_SPAN = 140,
    HTK_DIV_LEFT = 150,
    HTK_DIV_CENTER = 151,
    HTK_DIV_RIGHT = 152,
    HTK_DIV = 190,
    HTK_LINK = 300,
    HTK_P = 400,
    HTK_H1 = 401,
    HTK_H6 = 406,
    HTK_LI = 410,
    HTK_UL = 411,
    HTK_OL = 412,
    HTK_TABLE = 500,
    HTK_TR = 501,
    HTK_TH = 502,
    HTK_TD = 503,
    HTK_TAG = 900,
    HTK_BOLD_END = 1100,
    HTK_ITALIC_END = 1101,
    HTK_U_END = 1104,
    HTK_TT_END = 1107,
    HTK_BIG_END = 1110,
    HTK_SMALL_END = 1111,
    HTK_SPAN_UNDERLINE_END = 1120,
    HTK_SPAN_COLOR_END = 1121,
    HTK_SPAN_BGCOLOR_END = 1122,
    HTK_SPAN_SIZE_END = 1123,
    HTK_SPAN_END = 1140,
    HTK_DIV_ALIGN_END = 1150,
    HTK_DIV_END = 1190,
    HTK_LINK_END = 1300,
    HTK_P_END = 1400,
    HTK_H1_END = 1401,
    HTK_H6_END = 1406,
    HTK_LI_END = 1410,
    HTK_UL_END = 1411,
    HTK_OL_END = 1412,
    HTK_TABLE_END = 1500,
    HTK_TR_END = 1501,
    HTK_TH_END = 1502,
    HTK_TD_END = 1503,
    HTK_TAG_END = 1900,
};

// The value of a token that holds text still being composed by the input
// method.
inline constexpr int32_t kCompositionMarker = 999;

struct CHtmlToken
{
    std::string m_strMarkup; // the HTML it writes
    int32_t m_nKind = HTK_TEXT;
    COLORREF m_nColor = 0; // colour of a colour or background-colour span
    int32_t m_nValue = 0; // size of a size span; kCompositionMarker while composing
    std::string m_strDisplay; // what it shows: its characters or a placeholder
    // Set by the layout, in content coordinates.
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nDescent = 0;
    int32_t m_nLine = 0;

    CHtmlToken() = default;
    CHtmlToken(
        std::string markup, int32_t kind, std::string display = {}, COLORREF colour = 0, int32_t value = 0)
        : m_strMarkup(std::move(markup))
        , m_nKind(kind)
        , m_nColor(colour)
        , m_nValue(value)
        , m_strDisplay(std::move(display))
    {
    }

    bool IsShown() const { return m_nKind < 100; }
    bool IsFormat() const { return m_nKind >= 100; }
    bool IsComposition() const { return m_nKind == HTK_TEXT && m_nValue == kCompositionMarker; }
};

// True for the kinds that end a screen line.
constexpr bool IsLineEndKind(int32_t kind)
{
    return kind == HTK_BREAK || kind == HTK_DIV_ALIGN_END || kind == HTK_DIV_END || kind == HTK_P_END
        || kind == HTK_LI_END || kind == HTK_TR_END;
}
