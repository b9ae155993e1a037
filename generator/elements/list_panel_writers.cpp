// The big list box (titles, descriptions and runs of bulleted items in one
// column) and the big two panel (titles, a left panel, separators and a
// right panel of titled blocks). Both read their rows as pairs of a kind
// word and a text.
#include "generator/elements/element_code_generator.h"

#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/text/css_text.h"
#include "model/text/list_style_names.h"

namespace {

std::string Px(int64_t value)
{
    return FormatCssPixels(SaturateSize(value));
}

} // namespace

void CElementCodeGenerator::WriteBigListBoxStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    const RECT& padding = data.m_arcRect[5];
    const int64_t width = int64_t(m_pBox->m_nWidth) - padding.left - padding.right;
    const RECT& title = data.m_arcRect[1];
    const RECT& description = data.m_arcRect[2];
    const RECT& list = data.m_arcRect[3];
    const RECT& items = data.m_arcRect[4];
    if (data.m_arcRect[0].top > 0) {
        m_strStyle += name + " .spacetp { position:relative; width:" + Px(width)
            + "; height:" + Px(data.m_arcRect[0].top) + "; margin:0; padding:0; font-size:0;}\r\n";
    }
    if (title.top > 0) {
        m_strStyle += name + " .tspttl { position:relative; width:" + Px(width) + "; height:" + Px(title.top)
            + "; margin:0; padding:0}\r\n";
    }
    // The title's top distance is the spacer before it, so its top margin is 0.
    m_strStyle += name + " .ttl { position:relative; width:" + Px(width - title.right - title.left) + ";"
        + (data.m_abFlag[0] ? MakeCssBackgroundColor(data.m_aclrColor[4]) : "")
        + MakeCssFontFamily(data.m_astrText[0]) + MakeCssFontSize(data.m_afValue[0], data.m_anValue[0])
        + MakeCssFontWeight(data.m_anValue[1]) + MakeCssTextAlign(data.m_anValue[2])
        + MakeCssColor(data.m_aclrColor[0]) + MakeCssMargin(title.left, 0, title.right, title.bottom)
        + MakeCssPaddingFromRect(padding) + "}\r\n";
    m_strStyle += name
        + " .dscp { position:relative; width:" + Px(width - description.right - description.left) + ";"
        + (data.m_abFlag[1] ? MakeCssBackgroundColor(data.m_aclrColor[5]) : "")
        + MakeCssFontFamily(data.m_astrText[1]) + MakeCssFontSize(data.m_afValue[1], data.m_anValue[3])
        + MakeCssFontWeight(data.m_anValue[4]) + MakeCssTextAlign(data.m_anValue[5])
        + MakeCssColor(data.m_aclrColor[1]) + MakeCssMarginFromRect(description)
        + MakeCssPaddingFromRect(padding) + "}\r\n";
    m_strStyle += name + " .lst { position:relative; width:" + Px(width - list.right - list.left) + ";"
        + (data.m_abFlag[2] ? MakeCssBackgroundColor(data.m_aclrColor[6]) : "")
        + MakeCssFontFamily(data.m_astrText[2]) + MakeCssFontSize(data.m_afValue[2], data.m_anValue[6])
        + MakeCssFontWeight(data.m_anValue[7]) + MakeCssTextAlign(data.m_anValue[8])
        + MakeCssColor(data.m_aclrColor[2]) + MakeCssMarginFromRect(list) + MakeCssPaddingFromRect(padding)
        + "}\r\n";
    // A list with a background keeps some of it above and below its items.
    const int32_t listTop = data.m_abFlag[2] ? data.m_anValue[10] : 0;
    const int32_t listBottom = data.m_abFlag[2] ? data.m_anValue[11] : 0;
    m_strStyle += name + " ul { margin:0; " + MakeCssPadding(items.left, listTop, 0, listBottom) + "}\r\n";
    m_strStyle += name + " li { list-style-type:" + GetCssListStyleTypeName(data.m_anValue[9])
        + "; margin:0; " + MakeCssPadding(0, items.top, items.right, items.bottom) + "}\r\n";
}

void CElementCodeGenerator::OpenBigListBoxList()
{
    m_strMarkup += Indent(1) + "<div class=\"lst\">\r\n" + Indent(2) + "<ul>\r\n";
}

void CElementCodeGenerator::CloseBigListBoxList()
{
    m_strMarkup += Indent(2) + "</ul>\r\n" + Indent(1) + "</div>\r\n";
}

void CElementCodeGenerator::WriteBigListBoxMarkup()
{
    const CElementData& data = Data();
    if (data.m_arcRect[0].top > 0) {
        m_strMarkup += Indent(1) + "<div class=\"spacetp\">&nbsp;</div>\r\n";
    }
    const std::vector<std::string>& rows = data.m_vecRows;
    bool listOpen = false;
    for (size_t i = 0; i + 1 < rows.size(); i += 2) {
        const std::string& word = rows[i];
        const std::string text = WithCopiedUserImages(rows[i + 1]);
        if (word == "Title" || word == "Description") {
            if (listOpen) {
                CloseBigListBoxList();
                listOpen = false;
            }
            if (word == "Title") {
                if (data.m_arcRect[1].top > 0) {
                    m_strMarkup += Indent(1) + "<div class=\"tspttl\"></div>\r\n";
                }
                m_strMarkup += Indent(1) + "<div class=\"ttl\">" + text + "</div>\r\n";
            } else {
                m_strMarkup += Indent(1) + "<div class=\"dscp\">" + text + "</div>\r\n";
            }
            continue;
        }
        if (!listOpen) {
            OpenBigListBoxList();
            listOpen = true;
        }
        m_strMarkup += Indent(3) + "<li>" + text + "</li>\r\n";
    }
    if (listOpen) {
        CloseBigListBoxList();
    }
}

void CElementCodeGenerator::WriteBigTwoPanelStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    m_strStyle += name + " .ttl { position:relative; "
        + (data.m_abFlag[1] ? MakeCssBackgroundColor(data.m_aclrColor[6]) : "")
        + MakeCssFontFamily(data.m_astrText[0]) + MakeCssFontSize(data.m_afValue[0], data.m_anValue[0])
        + MakeCssFontWeight(data.m_anValue[1]) + MakeCssTextAlign(data.m_anValue[2])
        + MakeCssColor(data.m_aclrColor[0]) + MakeCssMarginFromRect(data.m_arcRect[0])
        + (data.m_abFlag[1] ? MakeCssPaddingFromRect(data.m_arcRect[5]) : std::string(" padding:0"))
        + "}\r\n";
    m_strStyle += name + " .leftw { position:relative; width:" + Px(data.m_anValue[6]) + ";"
        + MakeCssFontFamily(data.m_astrText[1]) + MakeCssFontSize(data.m_afValue[1], data.m_anValue[3])
        + MakeCssFontWeight(data.m_anValue[4]) + MakeCssTextAlign(data.m_anValue[5])
        + MakeCssColor(data.m_aclrColor[1]) + MakeCssMarginFromRect(data.m_arcRect[1]) + " padding:0}\r\n";
    m_strStyle += name + " .rightw { position:relative;" + MakeCssFontFamily(data.m_astrText[2])
        + MakeCssMargin(0, data.m_anValue[15], 0, 0) + " padding:0}\r\n";
    m_strStyle += name + " .rightt { position:relative;"
        + MakeCssFontSize(data.m_afValue[2], data.m_anValue[7]) + MakeCssFontWeight(data.m_anValue[8])
        + MakeCssColor(data.m_aclrColor[2]) + MakeCssMarginFromRect(data.m_arcRect[2]) + " padding:0}\r\n";
    m_strStyle += name + " .rightb { position:relative;"
        + MakeCssFontSize(data.m_afValue[3], data.m_anValue[9]) + MakeCssFontWeight(data.m_anValue[10])
        + MakeCssColor(data.m_aclrColor[3]) + MakeCssMarginFromRect(data.m_arcRect[3]) + " padding:0}\r\n";
    std::string separator = name + " .sep {font-size:0;";
    if (data.m_abFlag[0]) {
        // A plain space: its top margin alone, never a line.
        separator += MakeCssMargin(0, data.m_anValue[12], 0, 0);
    } else {
        separator += MakeCssMarginFromRect(data.m_arcRect[4]);
        if (data.m_anValue[13] > 0) {
            separator += " border-bottom:" + FormatCssPixels(data.m_anValue[13], true)
                + GetCssBorderStyleName(data.m_anValue[14], true) + FormatCssColor(data.m_aclrColor[4]) + ";";
        }
    }
    m_strStyle += separator + "}\r\n";
}

void CElementCodeGenerator::OpenBigTwoPanelRight()
{
    m_strMarkup += Indent(2) + "<div class=\"rightw\">\r\n";
}

void CElementCodeGenerator::CloseBigTwoPanelRight()
{
    m_strMarkup += Indent(2) + "</div>\r\n";
}

void CElementCodeGenerator::WriteBigTwoPanelMarkup()
{
    const std::vector<std::string>& rows = Data().m_vecRows;
    bool rightOpen = false;
    for (size_t i = 0; i + 1 < rows.size(); i += 2) {
        const std::string& word = rows[i];
        const std::string& text = rows[i + 1];
        if (word == "Title" || word == "Left" || word == "Separator") {
            if (rightOpen) {
                CloseBigTwoPanelRight();
                rightOpen = false;
            }
            if (word == "Separator") {
                // Written as stored: a separator's text is not the user's HTML.
                m_strMarkup += Indent(1) + "<div class=\"sep\">" + text + "</div>\r\n";
            } else {
                m_strMarkup += Indent(1) + (word == "Title" ? "<div class=\"ttl\">" : "<div class=\"leftw\">")
                    + WithCopiedUserImages(text) + "</div>\r\n";
            }
            continue;
        }
        if (!rightOpen) {
            OpenBigTwoPanelRight();
            rightOpen = true;
        }
        m_strMarkup += Indent(3)
            + (word == "Right Title" ? "<div class=\"rightt\">" : "<div class=\"rightb\">")
            + WithCopiedUserImages(text) + "</div>\r\n";
    }
    if (rightOpen) {
        CloseBigTwoPanelRight();
    }
}
