// The search bar: a small form that sends the visitor's words to an outside
// site-search service.
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "model/box/element_defaults.h"
#include "model/box/layout_box.h"
#include "model/files/program_folders.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

#include <limits>

namespace {

// The search bar stores its size units one lower than the other kinds.
std::string FontSize(int32_t storedUnit, float size)
{
    const int32_t unit = storedUnit < std::numeric_limits<int32_t>::max() ? storedUnit + 1 : storedUnit;
    return MakeCssFontSize(size, unit);
}

} // namespace

void CElementCodeGenerator::WriteSearchBarStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector() + " .search";
    const int32_t order = data.m_anValue[0];
    const bool boxFirst = order % 2 == 0;
    const RECT& bar = data.m_arcRect[0];
    const RECT& textBox = data.m_arcRect[1];
    const RECT& button = data.m_arcRect[2];
    m_strStyle += name + " { position:relative;" + (order < 2 ? " float:left; left:" : " float:right; right:")
        + FormatCssPixels(bar.left) + "; top:" + FormatCssPixels(bar.top) + "; z-index:101;}\r\n";
    m_strStyle += name + " p { float:left; margin:0}\r\n";
    m_strStyle += name + " input { float:left; " + FontSize(data.m_anValue[3], data.m_afValue[0]) + "}\r\n";
    m_strStyle += name + " .sbox { width:" + FormatCssPixels(textBox.right)
        + "; height:" + FormatCssPixels(textBox.bottom) + (boxFirst ? "; margin-left:" : "; margin-right:")
        + FormatCssPixels(textBox.left) + "; margin-top:" + FormatCssPixels(textBox.top) + "; color:"
        + FormatCssColor(data.m_aclrColor[0]) + "; border:solid 1px " + FormatCssColor(data.m_aclrColor[1])
        + "; background:" + FormatCssColor(data.m_aclrColor[2]) + ";}\r\n";
    m_strStyle += name + " .sbtn { " + (boxFirst ? "margin-left:" : "margin-right:")
        + FormatCssPixels(button.left) + "; margin-top:" + FormatCssPixels(button.top) + "; border:0;}\r\n";
    if (data.m_abFlag[0] && !data.m_astrText[1].empty()) {
        m_strStyle += name + " label { float:left; " + FontSize(data.m_anValue[6], data.m_afValue[1])
            + " margin-right:" + FormatCssPixels(bar.right) + "; margin-top:" + FormatCssPixels(bar.bottom)
            + ";}\r\n";
    }
}

void CElementCodeGenerator::WriteSearchBarMarkup()
{
    const CElementData& data = Data();
    const std::string closing = m_bXhtml ? " />\r\n" : ">\r\n";
    const std::string textBox
        = "<input type=\"text\" name=\"q\" maxlength=\"255\" value=\"\" class=\"sbox\"" + closing;
    std::string button;
    const int32_t kind = data.m_anValue[4];
    if (kind == 0) {
        button = "<input type=\"submit\" name=\"sa\" value=\"" + EscapeHtmlAttribute(data.m_astrText[0])
            + "\" class=\"sbtn\"" + closing;
    } else {
        std::string reference;
        if (kind == 1) {
            // The stock pictures in the Icons folder's "search": an older
            // box's number, else the file name.
            const int32_t stock = data.m_anValue[8];
            const std::string file = stock >= 0 && stock <= 9 ? StockSearchButton(stock) : data.m_astrText[3];
            reference = CopyStockPicture(GetIconsFolder() + "/search", file);
        } else {
            reference = CopyUserPicture(data.m_astrText[2]);
        }
        // Without its picture the button is left out; Enter still sends the form.
        if (!reference.empty()) {
            button = "<input type=\"image\" src=\"" + reference + "\" name=\"submit\" alt=\"\" class=\"sbtn\""
                + closing;
        }
    }
    const std::string& first = data.m_anValue[0] % 2 == 0 ? textBox : button;
    const std::string& second = data.m_anValue[0] % 2 == 0 ? button : textBox;
    std::string inner;
    if (data.m_abFlag[0] && !data.m_astrText[1].empty()) {
        inner += "\r\n" + Indent(1) + "<label>" + data.m_astrText[1] + "</label>";
    }
    inner += "\r\n";
    for (const std::string* input : { &first, &second }) {
        if (!input->empty()) {
            inner += Indent(1) + *input;
        }
    }
    m_strMarkup += Indent(1) + "<form class=\"search\" method=\"get\" action=\""
        + EscapeHtmlAttribute(Settings().m_strSiteSearchAddress) + "\"><p>" + inner + Indent(1)
        + "</p></form>\r\n";
}
