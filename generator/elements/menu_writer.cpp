// The menu: a row or column of links in one of four styles (block, "|"
// separator, custom separator, block box), with a hover effect and pop-up
// sub-menus that the page's menu script shows and hides.
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "model/box/element_defaults.h"
#include "model/box/layout_box.h"
#include "model/box/menu_groups.h"
#include "model/box/size_arithmetic.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

#include <algorithm>

namespace {

std::string Px(int64_t value)
{
    return FormatCssPixels(SaturateSize(value));
}

std::string Colour(COLORREF colour)
{
    return FormatCssColor(colour);
}

// The CSS shorthand of lengths given in CSS order: top, right, bottom, left.
std::string Box(int64_t top, int64_t right, int64_t bottom, int64_t left)
{
    return FormatCssBoxValues(
        SaturateSize(left), SaturateSize(top), SaturateSize(right), SaturateSize(bottom));
}

// A colour as a single-quoted script literal.
std::string Quoted(COLORREF colour)
{
    std::string text = Colour(colour);
    return "'" + AppendSingleQuote(text);
}

COLORREF AverageColour(COLORREF first, COLORREF second)
{
    return RGB((GetRValue(first) + GetRValue(second)) / 2, (GetGValue(first) + GetGValue(second)) / 2,
        (GetBValue(first) + GetBValue(second)) / 2);
}

// The colour a box's background shows behind its sub-menus.
COLORREF BackgroundColour(const CBackgroundStyle& background)
{
    switch (background.m_nKind) {
    case 2:
        if (background.m_nGradientType == 0) {
            return AverageColour(background.m_clrGradient1, background.m_clrGradient2);
        }
        return background.m_nGradientType == 1 || background.m_nGradientType == 6 ? background.m_clrGradient2
                                                                                  : background.m_clrGradient1;
    case 4:
        return background.m_clrDecorationBack;
    default:
        return background.m_clrColor;
    }
}

// The six texts that the menu script gets for a sub-menu's hover state.
struct CMenuHoverTexts
{
    std::string m_str[6] = { "0", "0", "0", "0", "0", "0" };
};

} // namespace

std::string AppendSingleQuote(std::string& text)
{
    text += "'";
    return text;
}

std::string CElementCodeGenerator::WriteMenuHoverPicture(
    int32_t style, int32_t length, COLORREF first, COLORREF second)
{
    CImageBuilders& builders = Settings().ImageBuilders();
    const CImageOutputContext context = MakeImageContext();
    if (Data().m_abFlag[0]) { // horizontal: a strip down the item's height
        switch (style) {
        case 5:
            return builders.WriteVerticalGradientImage(length, context, first, second);
        case 6:
            return builders.WriteGradientStripImage(
                context, CGradientStrip::CentreHighlight, length, first, second);
        case 7:
            return builders.WriteGradientStripImage(context, CGradientStrip::TopFade, length, first, second);
        case 8:
            return builders.WriteGradientStripImage(
                context, CGradientStrip::UpperHighlight, length, first, second);
        case 9:
            return builders.WriteGradientStripImage(
                context, CGradientStrip::LowerHighlight, length, first, second);
        case 10:
            return builders.WriteGradientStripImage(
                context, CGradientStrip::BottomFade, length, first, second);
        case 11:
            return builders.WriteGradientStripImage(context, CGradientStrip::TwoTone, length, first, second);
        case 12:
            return builders.WriteGradientStripImage(
                context, CGradientStrip::StepGradient, length, first, second);
        case 13:
        case 14:
            return builders.WriteBorderLineImage(
                context, CBorderLineStrip::Top, length, style == 13 ? 3 : 4, first, second);
        case 15:
            return builders.WriteBorderLineImage(context, CBorderLineStrip::Bottom, length, 3, first, second);
        default:
            return builders.WriteBorderLineImage(context, CBorderLineStrip::Bottom, length, 4, first, second);
        }
    }
    switch (style) { // vertical: a strip across the item's width
    case 5:
        return builders.WriteHorizontalGradientImage(length, context, first, second);
    case 6:
        return builders.WriteGradientStripImage(context, CGradientStrip::EdgeFade, length, first, second);
    case 7:
    case 8:
        return builders.WriteBorderLineImage(
            context, CBorderLineStrip::Left, length, style == 7 ? 3 : 4, first, second);
    case 9:
        return builders.WriteBorderLineImage(context, CBorderLineStrip::Right, length, 3, first, second);
    default:
        return builders.WriteBorderLineImage(context, CBorderLineStrip::Right, length, 4, first, second);
    }
}

void CElementCodeGenerator::WriteMenuStyle()
{
    CElementData& data = Data();
    InitMenuZIndex(data);
    const std::string name = Selector();
    const int64_t width = m_pBox->m_nWidth;
    const int64_t height = m_pBox->m_nHeight;
    const bool horizontal = data.m_abFlag[0];
    const int32_t style = data.m_anValue[1];
    const bool blockBox = style > 2;
    const int32_t align = data.m_anValue[11];
    const int32_t hover = data.m_anValue[5];
    const RECT& each = data.m_arcRect[0];
    const RECT& block = data.m_arcRect[3];
    const int64_t itemHeight = horizontal ? height - each.top - data.m_anValue[7]
                                          : int64_t(each.top) + data.m_anValue[4] + each.bottom;
    const int64_t bottom = horizontal ? 0 : each.bottom;

    std::string list;
    if (align == 0) {
        list = "margin:0; padding:" + Box(data.m_anValue[7], 0, 0, data.m_anValue[6]);
    } else if (align == 1) {
        list = std::string(horizontal ? "float:left;" : "text-align:left;")
            + " margin:0; padding:" + Box(data.m_anValue[7], 0, 0, data.m_anValue[6]);
    } else {
        list = std::string(horizontal ? "float:right;" : "text-align:right;")
            + " margin:0; padding:" + Box(data.m_anValue[7], data.m_anValue[6], 0, 0);
    }
    m_strStyle += name + " ul{" + list + "; font-size:" + Px(data.m_anValue[4]) + ";}\r\n";

    std::string item = name + " li{" + (horizontal ? "float:left; " : "")
        + "overflow:inherit; list-style-type:none; margin:0";
    if (style == 0) {
        item += "; padding:0";
    } else if (blockBox) {
        item += "; padding:"
            + (align == 2 ? Box(block.top, 0, block.top, block.left)
                          : Box(block.top, block.left, block.top, 0));
    } else {
        item += "; padding:" + Box(each.top, each.right, bottom, each.left);
    }
    m_strStyle += item + ";} \r\n";

    if (blockBox) {
        const int64_t top = std::max<int64_t>(0, int64_t(block.top) - each.top + data.m_anValue[3]);
        const int64_t right = std::max<int64_t>(0, int64_t(data.m_anValue[2]) - each.right);
        const int64_t left = std::max<int64_t>(0, int64_t(data.m_anValue[2]) - each.left);
        m_strStyle += name + " li.first{margin:0; padding:"
            + (align == 2 ? Box(top, right, block.top, block.left) : Box(top, block.left, block.top, left))
            + ";} \r\n";
    }

    const int64_t linkHeight = blockBox ? itemHeight - 2 * int64_t(block.top) - 2 - data.m_anValue[13]
                                        : itemHeight - data.m_anValue[13];
    std::string background;
    const int32_t boxBackground = data.m_anValue[16];
    if (blockBox && boxBackground == 1 && hover < 5) {
        background = " background:" + Colour(data.m_aclrColor[0]) + ";";
    }
    const bool boxPicture = blockBox && boxBackground >= 2;
    const int64_t pictureStyle = boxPicture ? int64_t(boxBackground) + 3 : hover;
    if (pictureStyle >= 5) {
        const int64_t length = horizontal ? (blockBox ? height - 2 * int64_t(block.top) - 2 : height)
                                          : (blockBox ? width - 2 : width);
        const std::string reference = WriteMenuHoverPicture(SaturateSize(pictureStyle), SaturateSize(length),
            boxPicture ? data.m_aclrColor[0] : data.m_aclrColor[7],
            boxPicture ? data.m_aclrColor[11] : data.m_aclrColor[5]);
        const bool colourUnder = blockBox && boxBackground == 1;
        if (!reference.empty()) {
            background = " background:"
                + (colourUnder ? Colour(data.m_aclrColor[0]) + " url(\"" : std::string("url(\"")) + reference
                + (horizontal ? "\") repeat-x;" : "\") repeat-y;");
            if (!boxPicture) {
                background += horizontal ? " background-position:0 " + Px(height) + ";"
                                         : " background-position:" + Px(width) + " 0;";
            }
        } else if (colourUnder) {
            background = " background:" + Colour(data.m_aclrColor[0]) + ";";
        }
    }
    m_strStyle += name + " a{" + (horizontal ? "float:left; " : "") + "height:" + Px(linkHeight)
        + (data.m_abFlag[5] ? "; text-decoration:underline; " : "; text-decoration:none; ")
        + (style == 1 || style == 2
                ? std::string("margin:0; padding:0; ")
                : "margin:0; padding:" + Box(each.top, each.right, bottom, each.left) + "; display:block; ")
        + "color:" + Colour(data.m_aclrColor[1]) + ";" + background
        + (blockBox ? " border:1px solid " + Colour(data.m_aclrColor[9]) + ";" : "") + "}\r\n";

    if (!blockBox) {
        const int64_t firstLeft = data.m_anValue[2];
        const int64_t firstTop = data.m_anValue[3];
        std::string padding;
        if (style == 0) {
            padding = align == 2 ? Box(firstTop, firstLeft, 0, each.left)
                                 : Box(firstTop, each.right, bottom, firstLeft);
        } else {
            padding = align == 2 ? Box(firstTop - each.top, firstLeft - each.right, 0, 0)
                                 : Box(firstTop - each.top, 0, 0, firstLeft - each.left);
        }
        m_strStyle += name + " a.first{margin:0; padding:" + padding + ";} \r\n";
    }

    std::string hoverRule;
    switch (hover) {
    case 0:
        hoverRule = "font-weight:bold";
        break;
    case 1:
        hoverRule = "text-decoration:underline";
        break;
    case 2:
        hoverRule = "color:" + Colour(data.m_aclrColor[2]);
        break;
    case 3:
        hoverRule = "background:" + Colour(data.m_aclrColor[2]);
        break;
    case 4:
        hoverRule = "color:" + Colour(data.m_aclrColor[2]) + "; background:" + Colour(data.m_aclrColor[7]);
        break;
    default:
        if (hover == 17 && blockBox) {
            hoverRule = "color:" + Colour(data.m_aclrColor[2]) + "; border:1px solid "
                + Colour(data.m_aclrColor[7]);
        } else if (hover >= 5) {
            hoverRule = "color:" + Colour(data.m_aclrColor[2]) + "; background-position:0 0";
        }
        break;
    }
    m_strStyle += name + " a:hover{" + hoverRule + ";}\r\n";

    const std::vector<std::string>& rows = data.m_vecRows;
    bool anySubMenu = false;
    for (size_t i = 0; i + 2 < rows.size(); i += 3) {
        anySubMenu = anySubMenu || rows[i + 2] == "O";
    }
    if (!anySubMenu) {
        return;
    }
    const bool own = data.m_abFlag[3];
    const bool ownSpaces = own && data.m_abFlag[4];
    const int32_t fontSize = own ? data.m_anValue[8] : data.m_anValue[4];
    const COLORREF textColour = own ? data.m_aclrColor[4] : data.m_aclrColor[1];
    const int32_t weight = own ? data.m_anValue[9] : m_pBox->m_font.m_nWeight;
    const COLORREF subBackground = own ? data.m_aclrColor[3] : BackgroundColour(m_pBox->m_background);
    const int32_t subHover = own ? data.m_anValue[10] : hover;
    const COLORREF hoverColour = own ? data.m_aclrColor[6] : data.m_aclrColor[2];
    const int32_t border = own ? data.m_anValue[12] : 0;
    const int32_t listWidth = ownSpaces ? data.m_anValue[15] : 140;
    const RECT itemSpaces = ownSpaces ? data.m_arcRect[1] : RECT { 10, 5, 0, 0 };
    const RECT listSpaces = ownSpaces ? data.m_arcRect[2] : RECT {};
    const std::string sub = name + " .SubMenu";
    m_strStyle += sub + " {position:absolute; display:none; z-index:"
        + FormatInt(SaturateSize(int64_t(data.m_anValue[14]) + 11)) + "; font-size:" + Px(fontSize) + ";"
        + MakeCssFontWeight(weight) + "}\r\n";
    m_strStyle += sub + " ul{float:left; width:" + Px(listWidth) + "; margin:0; "
        + MakeCssPaddingFromRect(listSpaces) + " background:" + Colour(subBackground)
        + "; font-size:" + Px(fontSize)
        + (border > 0 ? "; border:" + Px(border) + " solid " + Colour(data.m_aclrColor[10])
                      : std::string("; border:0"))
        + ";}\r\n";
    m_strStyle += sub + " li{list-style-type:none; margin:0; padding:0; float:none;}\r\n";
    m_strStyle += sub + " a{float:none; "
        + (data.m_abFlag[6] ? "text-decoration:underline; " : "text-decoration:none; ")
        + " display:block; height:20px; margin:0;" + MakeCssPaddingFromRect(itemSpaces)
        + " color:" + Colour(textColour) + "; background:" + Colour(subBackground) + "; border:0;}\r\n";
    std::string subHoverRule;
    switch (subHover) {
    case 0:
        subHoverRule = "font-weight:bold";
        break;
    case 1:
        subHoverRule = "text-decoration:underline";
        break;
    case 2:
        subHoverRule = "color:" + Colour(hoverColour);
        break;
    case 3:
        subHoverRule = "background:" + Colour(hoverColour);
        break;
    default:
        subHoverRule = "color:" + Colour(hoverColour) + "; background:" + Colour(data.m_aclrColor[8]);
        break;
    }
    m_strStyle += sub + " a:hover{" + subHoverRule + ";}\r\n";
}

void CElementCodeGenerator::WriteMenuMarkup()
{
    const CElementData& data = Data();
    // The box name in the ids of the items, lists and frame, and in the
    // script arguments that name them.
    const std::string idName = EscapeHtmlText(m_pBox->m_strName);
    const std::string scriptName = EscapeScriptStringInAttribute(m_pBox->m_strName);
    const bool horizontal = data.m_abFlag[0];
    const int32_t style = data.m_anValue[1];
    const bool blockBox = style > 2;
    const int32_t hover = data.m_anValue[5];
    const int64_t width = m_pBox->m_nWidth;
    const int64_t height = m_pBox->m_nHeight;
    const std::vector<std::string>& rows = data.m_vecRows;
    const bool prepared = data.m_abFlag[1];

    CMenuHoverTexts texts;
    if (hover == 2 || hover >= 4) {
        texts.m_str[0] = Quoted(data.m_aclrColor[2]);
        texts.m_str[1] = Quoted(data.m_aclrColor[1]);
    }
    if (hover >= 5) {
        texts.m_str[4] = "'0 0'";
        texts.m_str[5] = horizontal ? "'0 " + Px(height) + "'" : "'" + Px(width) + " 0'";
    }
    const std::string frame = m_bPageHasSelectList ? ",'" + scriptName + "ifm1'" : std::string();
    const int64_t left = horizontal ? 0 : width - data.m_anValue[6];
    const int64_t top = horizontal ? height - data.m_anValue[7] - data.m_anValue[13]
            - (blockBox ? 2 * int64_t(data.m_arcRect[3].top) + 2 : 0)
                                   : 0;

    std::string separator;
    if (style == 1) {
        separator = " |";
    } else if (style == 2) {
        for (const char c : data.m_astrText[0]) {
            separator += c == ' ' ? std::string("&nbsp;") : std::string(1, c);
        }
    }

    // Which main items open a sub-menu, and the group of each main item.
    const std::vector<CMenuGroup> menuGroups = WalkMenuGroups(data.m_vecRows2);
    size_t itemCount = 0;
    for (size_t i = 0; i + 1 < rows.size(); i += 3) {
        ++itemCount;
    }
    const size_t firstItem = data.m_anValue[11] == 2 && itemCount > 0 ? itemCount - 1 : 0;
    std::vector<bool> hasSubMenu(itemCount, false);

    const size_t listStart = m_strMarkup.size();
    m_strMarkup += Indent(1) + "<ul>";
    int32_t subMenus = 0;
    for (size_t item = 0; item < itemCount; ++item) {
        const size_t i = item * 3;
        const std::string link = EscapeHtmlAttribute(rows[i + 1]);
        const bool first = item == firstItem;
        if (blockBox) {
            m_strMarkup += "<li" + std::string(first ? " class=\"first\"" : "") + "><a href=\"" + link;
        } else {
            m_strMarkup += "<li><a href=\"" + link + (first ? "\" class=\"first" : "");
        }
        hasSubMenu[item] = i + 2 < rows.size() && rows[i + 2] == "O"
            && (!prepared || (item < menuGroups.size() && menuGroups[item].m_nCount != 0));
        if (hasSubMenu[item]) {
            const std::string k = FormatInt(++subMenus);
            const std::string ids = "'" + scriptName + "main" + k + "','" + scriptName + "sub" + k + "'" + frame;
            const std::string hide = ids + "," + texts.m_str[1] + "," + texts.m_str[3] + "," + texts.m_str[5];
            m_strMarkup += "\" id=\"" + idName + "main" + k + "\" onMouseOver=\"setshw(this,'" + scriptName + "sub"
                + k + "'" + frame + "," + FormatInt(SaturateSize(left)) + "," + FormatInt(SaturateSize(top))
                + "," + texts.m_str[0] + ");\" onMouseOut=\"hidlay(" + hide + ");\" onClick=\"hidlay(" + hide
                + ");";
        }
        m_strMarkup += "\">" + rows[i] + "</a>";
        if (style == 1 || style == 2) {
            if (item + 1 == itemCount) {
                m_strMarkup += "\r\n" + Indent(1);
            } else {
                m_strMarkup += horizontal ? separator : std::string("<br>");
            }
        }
        m_strMarkup += "</li>";
    }
    m_strMarkup += "</ul>\r\n";
    if (subMenus == 0) {
        return;
    }
    if (m_bPageHasSelectList) {
        m_strMarkup.insert(listStart,
            Indent(1) + "<IFRAME id=\"" + idName
                + "ifm1\" style=\"position:absolute; width:0; height:0; border:0;\"></IFRAME>\r\n");
    }

    // The groups of the prepared sub-menus, walked in main-item order.
    const std::vector<std::string>& groups = data.m_vecRows2;
    int32_t k = 0;
    for (size_t item = 0; item < itemCount; ++item) {
        if (!hasSubMenu[item]) {
            continue;
        }
        const std::string number = FormatInt(++k);
        const std::string ids = "'" + scriptName + "main" + number + "','" + scriptName + "sub" + number + "'" + frame;
        const std::string show = ids + "," + texts.m_str[0] + "," + texts.m_str[2] + "," + texts.m_str[4];
        const std::string hide = ids + "," + texts.m_str[1] + "," + texts.m_str[3] + "," + texts.m_str[5];
        m_strMarkup += Indent(1) + "<div id=\"" + idName + "sub" + number
            + "\" class=\"SubMenu\" onMouseOver=\"shwlay(" + show + ");\" onMouseOut=\"hidlay(" + hide
            + ");\" onClick=\"hidlay(" + hide + ");\">\r\n";
        if (!prepared) {
            m_strMarkup += Indent(1) + "<ul>\r\n";
            for (int sample = 1; sample <= 4; ++sample) {
                m_strMarkup += Indent(2) + "<li><a href=\"#\">SubMenu " + number + "-" + FormatInt(sample)
                    + "</a></li>\r\n";
            }
        } else {
            const std::vector<int32_t>& widths = data.m_vecNumbers;
            const bool ownWidth = item < widths.size() && widths[item] > 0;
            m_strMarkup
                += Indent(1) + (ownWidth ? "<ul style=\"width:" + Px(widths[item]) + ";\">\r\n" : "<ul>\r\n");
            const CMenuGroup& group = menuGroups[item];
            for (size_t pair = 0; pair < group.m_nCount; ++pair) {
                const size_t text = group.m_nStart + 1 + pair * 2;
                m_strMarkup += Indent(2) + "<li><a href=\"" + EscapeHtmlAttribute(groups[text + 1]) + "\">"
                    + groups[text] + "</a></li>\r\n";
            }
        }
        m_strMarkup += Indent(1) + "</ul>\r\n" + Indent(1) + "</div>\r\n";
    }
}
