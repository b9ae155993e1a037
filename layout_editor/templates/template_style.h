// The colours and fonts the built-in templates are made in: one set for
// the templates of the Layout Tool's list, and one per shipped theme.
#pragma once

#include "model/types.h"

#include <cstdint>

struct CTemplateStyle
{
    // The band across the top: its colour, or a gradient from it to the
    // second colour when m_nHeaderGradient is a gradient shape (0 to 11;
    // -1 for a plain colour), and the logo's text.
    COLORREF m_clrHeader;
    COLORREF m_clrHeader2;
    int32_t m_nHeaderGradient;
    COLORREF m_clrLogo;
    // The menu bar: its colour, its items and an item under the pointer.
    COLORREF m_clrMenu;
    COLORREF m_clrMenuText;
    COLORREF m_clrMenuHover;
    // The side column and the boxes standing in it.
    COLORREF m_clrSide;
    // The body: its colour, its text, its titles and its links.
    COLORREF m_clrBody;
    COLORREF m_clrText;
    COLORREF m_clrTitle;
    COLORREF m_clrLink;
    // A strong colour of the design: small boxes' title bars, symbols.
    COLORREF m_clrAccent;
    COLORREF m_clrFooter;
    COLORREF m_clrFooterText;
    // The font family of the texts as the style sheet names it, and the
    // face the logo's picture is drawn in.
    const char* m_pszFont;
    const char* m_pszLogoFace;
    // The search bar's button: the number of a stock picture (0 to 9).
    int32_t m_nSearchButton;
};

// The style of the templates in the Layout Tool's list.
const CTemplateStyle& GetDefaultTemplateStyle();
