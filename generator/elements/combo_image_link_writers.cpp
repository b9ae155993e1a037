// The combo options (a drop-down list of links with an optional label,
// placed absolutely in its box) and the simple image link (a picture with an
// optional caption, optionally wrapped in one link).
#include "generator/elements/element_code_generator.h"

#include "model/box/layout_box.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

namespace {

std::string Px(int32_t value)
{
    return FormatCssPixels(value);
}

std::string Colour(COLORREF colour)
{
    return FormatCssColor(colour);
}

} // namespace

void CElementCodeGenerator::WriteComboOptionsStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    const int32_t placement = data.m_anValue[0];
    m_strStyle += name + " .opt { position:absolute; top:" + Px(data.m_arcRect[0].top)
        + (placement < 3 ? "; left:" : "; right:") + Px(data.m_arcRect[0].left) + "; z-index:101;}\r\n";
    m_strStyle += name + " .opt select { float:left; width:" + Px(data.m_anValue[4])
        + "; height:" + Px(data.m_anValue[5]) + "; " + MakeCssFontSize(data.m_afValue[1], data.m_anValue[6])
        + " color:" + Colour(data.m_aclrColor[1]) + "; background:" + Colour(data.m_aclrColor[2]) + ";}\r\n";
    if (placement != 0 && placement != 3 && !data.m_astrText[0].empty()) {
        m_strStyle += name + " .opt label { float:left; "
            + MakeCssFontSize(data.m_afValue[0], data.m_anValue[1]) + " color:" + Colour(data.m_aclrColor[0])
            + (placement == 1 || placement == 4 ? "; margin-right:" : "; margin-left:")
            + Px(data.m_arcRect[1].left) + "; margin-top:" + Px(data.m_arcRect[1].top) + ";}\r\n";
    }
}

void CElementCodeGenerator::WriteComboOptionsMarkup()
{
    m_strMarkup += Indent(2) + "<div class=\"opt\">\r\n";
    switch (Data().m_anValue[0]) {
    case 0:
    case 3:
        WriteComboOptionsSelect();
        break;
    case 1:
    case 4:
        WriteComboOptionsLabel();
        WriteComboOptionsSelect();
        break;
    case 2:
    case 5:
        WriteComboOptionsSelect();
        WriteComboOptionsLabel();
        break;
    default:
        break;
    }
    m_strMarkup += Indent(2) + "</div>\r\n";
}

void CElementCodeGenerator::WriteComboOptionsLabel()
{
    const std::string& label = Data().m_astrText[0];
    if (!label.empty()) {
        m_strMarkup += Indent(3) + "<label>" + label + "</label>\r\n";
    }
}

void CElementCodeGenerator::WriteComboOptionsSelect()
{
    const CElementData& data = Data();
    m_strMarkup += Indent(3)
        + (data.m_anValue[7] == 0 ? "<select name=\"url\" onChange=\"if(this.value != '') "
                                    "window.open(this.value, '_blank', '');\">\r\n"
                                  : "<select name=\"url\" onChange=\"if(this.value != '') parent.location = "
                                    "this.value;\">\r\n");
    // Triples of text, link and marker; a trailing part triple is left out.
    const std::vector<std::string>& rows = data.m_vecRows;
    for (size_t i = 0; i + 2 < rows.size(); i += 3) {
        m_strMarkup += Indent(4) + "<option value=\"" + EscapeHtmlAttribute(rows[i + 1]) + "\""
            + (rows[i + 2] == "O" ? " selected" : "") + ">" + rows[i] + "</option>\r\n";
    }
    m_strMarkup += Indent(3) + "</select>\r\n";
}

void CElementCodeGenerator::WriteImageLinkStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector() + " .alink";
    const RECT& place = data.m_arcRect[0];
    const int32_t align = data.m_anValue[2];
    const int32_t caption = data.m_anValue[5];
    const bool linked = data.m_abFlag[0];
    std::string rule = name + " { position:relative; ";
    if (align == 0 || align == 3) {
        rule += "left:" + Px(place.left) + "; ";
    }
    switch (align) {
    case 1:
        rule += "float:left; text-align:left; left:" + Px(place.left);
        break;
    case 2:
        rule += "float:right; text-align:right; right:" + Px(place.left);
        break;
    case 3:
        rule += "text-align: center";
        break;
    default:
        break;
    }
    m_strStyle += rule + "; top:" + Px(place.top) + "; }\r\n";

    // The caption and link rules go with a caption text only.
    if (!data.m_astrText[3].empty()) {
        if (data.m_abFlag[1]) {
            m_strStyle += name + " p { position:relative;" + (caption < 2 ? " float:left;" : "")
                + " margin:0;" + MakeCssPaddingFromRect(data.m_arcRect[1])
                + " font-size:" + Px(data.m_anValue[7]) + ";" + MakeCssFontWeight(data.m_anValue[8])
                + (linked ? "" : MakeCssColor(data.m_aclrColor[1])) + "}\r\n";
        }
        if (linked) {
            m_strStyle += name + " a { text-decoration:none; margin:0; padding:0;"
                + MakeCssColor(data.m_aclrColor[1]) + "}\r\n";
            std::string hover;
            switch (data.m_anValue[9]) {
            case 0:
                hover = "font-weight:bold";
                break;
            case 1:
                hover = "text-decoration:underline";
                break;
            case 2:
                hover = "color:" + Colour(data.m_aclrColor[2]);
                break;
            default:
                hover = "background:" + Colour(data.m_aclrColor[2]);
                break;
            }
            m_strStyle += name + " a:hover{" + hover + ";}\r\n";
        }
    }
    const int32_t border = data.m_anValue[3];
    m_strStyle += name + " img { position:relative;" + (caption < 2 ? " float:left;" : "")
        + (border > 0 ? " border:" + FormatCssPixels(border, true)
                    + GetCssBorderStyleName(data.m_anValue[4], true) + Colour(data.m_aclrColor[0]) + ";"
                      : std::string(" border:0;"))
        + "}\r\n";
}

void CElementCodeGenerator::WriteImageLinkMarkup()
{
    const CElementData& data = Data();
    const bool linked = data.m_abFlag[0];
    std::string line = Indent(2);
    if (linked) {
        line += "<a href=\"" + EscapeHtmlAttribute(data.m_astrText[1]) + "\""
            + (data.m_abFlag[2] ? NewWindowAttribute() : "") + ">";
    }
    const std::string picture = WriteImageLinkPicture();
    if (data.m_abFlag[1] && !data.m_astrText[3].empty()) {
        const std::string caption = "<p>" + KeepBlanksAndLineBreaks(data.m_astrText[3]) + "</p>";
        switch (data.m_anValue[5]) {
        case 0:
        case 2:
            line += caption + picture;
            break;
        case 1:
        case 3:
            line += picture + caption;
            break;
        default:
            break;
        }
    } else {
        line += picture;
    }
    if (linked) {
        line += "</a>";
    }
    m_strMarkup += Indent(1) + "<div class=\"alink\">\r\n" + line + "\r\n" + Indent(1) + "</div>\r\n";
}

std::string CElementCodeGenerator::WriteImageLinkPicture()
{
    const CElementData& data = Data();
    const bool customSize = data.m_abFlag[3];
    std::string source;
    if (data.m_anValue[0] == 0) {
        int32_t width = 0;
        int32_t height = 0;
        source = CopyStockBodyPicture(data.m_anValue[1], width, height);
        if (!source.empty() && !customSize) {
            source += "\" width=\"" + FormatInt(width) + "\" height=\"" + FormatInt(height);
        }
    } else {
        source = CopyUserPicture(data.m_astrText[0]);
    }
    // No picture, and no empty src that would fetch the page itself.
    if (source.empty()) {
        return {};
    }
    if (customSize) {
        source += "\" width=\"" + FormatInt(data.m_arcRect[0].right) + "\" height=\""
            + FormatInt(data.m_arcRect[0].bottom);
    }
    std::string tag = "<img src=\"" + source + "\" alt=\"\"";
    if (!data.m_astrText[2].empty()) {
        tag += " title=\"" + EscapeHtmlAttribute(data.m_astrText[2]) + "\"";
    }
    return tag + (m_bXhtml ? "/>" : ">");
}
