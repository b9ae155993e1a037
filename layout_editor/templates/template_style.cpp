/*
 * Holds the default template style as a single constant, built on the first call and kept to the
 * program's end, so callers may hold on to the reference.
 */
#include "layout_editor/templates/template_style.h"

const CTemplateStyle& GetDefaultTemplateStyle()
{
    // The initialisers must follow the order of the struct's members. One left out would be zero,
    // which for the fonts means a null pointer.
    static const CTemplateStyle kStyle {
        .m_clrHeader = RGB(0xDD, 0xE8, 0xF6),
        .m_clrHeader2 = RGB(0xDD, 0xE8, 0xF6),
        .m_nHeaderGradient = -1,
        .m_clrLogo = RGB(0x1F, 0x3A, 0x68),
        .m_clrMenu = RGB(0x2F, 0x5D, 0x9A),
        .m_clrMenuText = RGB(0xFF, 0xFF, 0xFF),
        .m_clrMenuHover = RGB(0x1F, 0x3A, 0x68),
        .m_clrSide = RGB(0xEE, 0xF2, 0xF8),
        .m_clrBody = RGB(0xFF, 0xFF, 0xFF),
        .m_clrText = RGB(0x33, 0x33, 0x33),
        .m_clrTitle = RGB(0x1F, 0x3A, 0x68),
        .m_clrLink = RGB(0x2F, 0x5D, 0x9A),
        .m_clrAccent = RGB(0x2F, 0x5D, 0x9A),
        .m_clrFooter = RGB(0xD9, 0xDE, 0xE6),
        .m_clrFooterText = RGB(0x44, 0x44, 0x44),
        .m_pszFont = "Verdana, Arial, sans-serif",
        .m_pszLogoFace = "Arial",
        .m_nSearchButton = 0,
    };
    return kStyle;
}
