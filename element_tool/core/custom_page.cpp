// The Custom page's table: four multi-line texts of the box, none of them
// in the All Layout scope.
#include "element_tool/core/custom_page.h"

namespace {

// Each row ties one edit to a string of the box through an accessor that returns a reference, so
// CPropertyPage can both read and write it; the page adds no behaviour beyond these rows and the
// help buttons.
const CBindingRow kRows[] = {
    { kCustomDivStyle, RowKind::LongText,
        BoxText([](CLayoutBox& b) -> std::string& { return b.m_strCustomDivStyle; }) },
    { kCustomCss, RowKind::LongText, BoxText([](CLayoutBox& b) -> std::string& { return b.m_strCustomCss; }) },
    { kCustomTagAfterDivStart, RowKind::LongText,
        BoxText([](CLayoutBox& b) -> std::string& { return b.m_strCustomTagAfterDivStart; }) },
    { kCustomTagBeforeDivEnd, RowKind::LongText,
        BoxText([](CLayoutBox& b) -> std::string& { return b.m_strCustomTagBeforeDivEnd; }) },
};

const CHelpButton kHelp[] = {
    { kCustomDivStyleHelp, "CustomCSS.bmp" },
    { kCustomCssHelp, "CustomStyle.bmp" },
    { kCustomTagAfterHelp, "CustomDivStart.bmp" },
    { kCustomTagBeforeHelp, "CustomDivEnd.bmp" },
};

} // namespace

// Both tables have static storage duration, so they stay valid for as long as a page uses them.
CCustomPage::CCustomPage(IControlSurface& surface, CPageContext& context)
    : CPropertyPage(surface, context, kRows, kHelp)
{
}
