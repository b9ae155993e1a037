// The menu: a row or column of links in one of four styles (block, "|"
// separator, custom separator, block box), with a hover effect and pop-up
// sub-menus that the page's menu script shows and hides.
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "model/box/background_style.h"
#include "model/box/box_font.h"
#include "model/box/element_defaults.h"
#include "model/box/layout_box.h"
#include "model/box/menu_groups.h"
#include "model/box/size_arithmetic.h"
#include "model/box/slots/menu_slots.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

#include <algorithm>
#include <functional>

namespace {

// Measures are summed in 64 bits by the callers and narrowed only here and in Box, through
// SaturateSize, so the arithmetic before this point cannot overflow on large box sizes.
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
    // The named local is needed because AppendSingleQuote takes a non-const reference and cannot
    // bind to the temporary that Colour returns.
    std::string text = Colour(colour);
    return "'" + AppendSingleQuote(text);
}

// Averages channel by channel. The bytes are promoted to int before the addition, so 255 + 255
// does not wrap, and the halving rounds down: 255 and 0 give 127.
COLORREF AverageColour(COLORREF first, COLORREF second)
{
    return RGB((GetRValue(first) + GetRValue(second)) / 2, (GetGValue(first) + GetGValue(second)) / 2,
        (GetBValue(first) + GetBValue(second)) / 2);
}

// The colour a box's background shows behind its sub-menus.
COLORREF BackgroundColour(const CBackgroundStyle& background)
{
    switch (background.m_nKind) {
    case kBackGradient:
        if (background.m_nGradientType == BoxGradient::kHorizontal) {
            return AverageColour(background.m_clrGradient1, background.m_clrGradient2);
        }
        return background.m_nGradientType == BoxGradient::kVertical
                || background.m_nGradientType == BoxGradient::kBottomFade
            ? background.m_clrGradient2
            : background.m_clrGradient1;
    case kBackDecoration:
        return background.m_clrDecorationBack;
    default:
        return background.m_clrColor;
    }
}

// What the menu's rules share: its selector, size, direction and style.
struct CMenuShape
{
    std::string m_strName;
    int64_t m_nWidth = 0;
    int64_t m_nHeight = 0;
    bool m_bHorizontal = false;
    int32_t m_nStyle = 0;
    // True for every style value above kCustomSeparator. WriteMenuMarkup makes the same test for
    // itself, and the two must agree, because the class "first" goes on the list item for a block
    // box and on the link otherwise.
    bool m_bBlockBox = false;
    int32_t m_nAlign = 0;
    int32_t m_nHover = 0;
    RECT m_each {};
    RECT m_block {};
    // An item's height, and the bottom space of its padding.
    int64_t m_nItemHeight = 0;
    int64_t m_nBottom = 0;
};

CMenuShape MenuShape(const CElementData& data, const CLayoutBox& box, std::string name)
{
    CMenuShape shape;
    shape.m_strName = std::move(name);
    shape.m_nWidth = box.m_nWidth;
    shape.m_nHeight = box.m_nHeight;
    shape.m_bHorizontal = data[MenuSlots::Horizontal];
    shape.m_nStyle = data[MenuSlots::Style];
    shape.m_bBlockBox = shape.m_nStyle > MenuSlots::kCustomSeparator;
    shape.m_nAlign = data[MenuSlots::Align];
    shape.m_nHover = data[MenuSlots::Hover];
    shape.m_each = data[MenuSlots::EachSpace];
    shape.m_block = data[MenuSlots::BlockSpace];
    const RECT& each = shape.m_each;
    // A horizontal item takes its height from the box: height 40, top space 8 and list top 2 give
    // 30. A vertical item is built up from its parts: 5 + 14 + 5 gives 24. The cast makes the
    // vertical sum 64-bit, as the horizontal one already is through m_nHeight.
    shape.m_nItemHeight = shape.m_bHorizontal ? shape.m_nHeight - each.top - data[MenuSlots::SpaceTop]
                                              : int64_t(each.top) + data[MenuSlots::FontSize] + each.bottom;
    // Only vertical items get bottom padding, since a horizontal item's height comes from the box
    // and leaves each.bottom out.
    shape.m_nBottom = shape.m_bHorizontal ? 0 : each.bottom;
    return shape;
}

// The list: its place by the alignment, and the items' font size.
std::string MenuListRule(const CMenuShape& shape, const CElementData& data)
{
    const int32_t side = data[MenuSlots::SpaceSide];
    const int32_t top = data[MenuSlots::SpaceTop];
    std::string list;
    if (shape.m_nAlign == kAlignNotSet) {
        list = "margin:0; padding:" + Box(top, 0, 0, side);
    } else if (shape.m_nAlign == kAlignLeft) {
        list = std::string(shape.m_bHorizontal ? "float:left;" : "text-align:left;")
            + " margin:0; padding:" + Box(top, 0, 0, side);
    } else {
        list = std::string(shape.m_bHorizontal ? "float:right;" : "text-align:right;")
            + " margin:0; padding:" + Box(top, side, 0, 0);
    }
    return shape.m_strName + " ul{" + list + "; font-size:" + Px(data[MenuSlots::FontSize]) + ";}\r\n";
}

// The items: side by side or stacked, padded by the style.
std::string MenuItemRule(const CMenuShape& shape)
{
    const RECT& each = shape.m_each;
    const RECT& block = shape.m_block;
    std::string item = shape.m_strName + " li{" + (shape.m_bHorizontal ? "float:left; " : "")
        + "overflow:inherit; list-style-type:none; margin:0";
    // The spacing must sit on the item or on the link, not on both. Block links carry their own
    // padding, so the item has none here. Separator links have no padding, so there the item
    // carries it.
    if (shape.m_nStyle == MenuSlots::kBlock) {
        item += "; padding:0";
    } else if (shape.m_bBlockBox) {
        // block.top serves as both the top and the bottom space. block.left is the gap between
        // blocks and lies on the side away from the aligned edge: on the left for a right-aligned
        // menu, on the right otherwise.
        item += "; padding:"
            + (shape.m_nAlign == kAlignRight ? Box(block.top, 0, block.top, block.left)
                                             : Box(block.top, block.left, block.top, 0));
    } else {
        item += "; padding:" + Box(each.top, each.right, shape.m_nBottom, each.left);
    }
    return item + ";} \r\n";
}

// A block box's first item, moved by the first text's offsets.
std::string MenuFirstBlockRule(const CMenuShape& shape, const CElementData& data)
{
    const RECT& each = shape.m_each;
    const RECT& block = shape.m_block;
    const int32_t firstSide = data[MenuSlots::FirstTextSide];
    const int64_t top = std::max<int64_t>(0, int64_t(block.top) - each.top + data[MenuSlots::FirstTextTop]);
    const int64_t right = std::max<int64_t>(0, int64_t(firstSide) - each.right);
    const int64_t left = std::max<int64_t>(0, int64_t(firstSide) - each.left);
    return shape.m_strName + " li.first{margin:0; padding:"
        + (shape.m_nAlign == kAlignRight ? Box(top, right, block.top, block.left)
                                         : Box(top, block.left, block.top, left))
        + ";} \r\n";
}

// The links: height, underline, padding, colour, the background given and
// a block box's border.
std::string MenuLinkRule(const CMenuShape& shape, const CElementData& data, const std::string& background)
{
    const RECT& each = shape.m_each;
    // A block box gives up its top and bottom block space and the two 1px border lines as well:
    // item height 30, block.top 3 and bottom space 2 give 30 - 6 - 2 - 2 = 20. Without blocks the
    // same item gives 28.
    const int64_t linkHeight = shape.m_bBlockBox
        ? shape.m_nItemHeight - 2 * int64_t(shape.m_block.top) - 2 - data[MenuSlots::SpaceBottom]
        : shape.m_nItemHeight - data[MenuSlots::SpaceBottom];
    return shape.m_strName + " a{" + (shape.m_bHorizontal ? "float:left; " : "") + "height:" + Px(linkHeight)
        + (data[MenuSlots::Underline] ? "; text-decoration:underline; " : "; text-decoration:none; ")
        + (shape.m_nStyle == MenuSlots::kBarSeparator || shape.m_nStyle == MenuSlots::kCustomSeparator
                ? std::string("margin:0; padding:0; ")
                : "margin:0; padding:" + Box(each.top, each.right, shape.m_nBottom, each.left)
                    + "; display:block; ")
        + "color:" + Colour(data[MenuSlots::TextColor]) + ";" + background
        + (shape.m_bBlockBox ? " border:1px solid " + Colour(data[MenuSlots::BlockBorderColor]) + ";" : "")
        + "}\r\n";
}

// Writes a hover or block picture by style and length in two colours and
// returns its reference; empty for none.
using MenuPictureWriter
    = std::function<std::string(int32_t style, int32_t length, COLORREF first, COLORREF second)>;

// The background part of the link rule: a block box's colour, or a hover
// or block picture held out of view until the item is hovered.
std::string MenuLinkBackground(
    const CMenuShape& shape, const CElementData& data, const MenuPictureWriter& picture)
{
    const bool blockBox = shape.m_bBlockBox;
    const bool horizontal = shape.m_bHorizontal;
    const int32_t boxBackground = data[MenuSlots::BlockBack];
    std::string background;
    if (blockBox && boxBackground == MenuSlots::kSolidBlock
        && shape.m_nHover < MenuSlots::kFirstPictureHover) {
        background = " background:" + Colour(data[MenuSlots::BlockBackColor]) + ";";
    }
    const bool boxPicture = blockBox && boxBackground >= MenuSlots::kFirstPictureBlock;
    // Block pictures are mapped onto the hover picture styles by their distance from the first
    // one, so the third block picture uses the third hover picture. One picture writer therefore
    // serves both, and the two lists of constants must keep the same order.
    const int64_t pictureStyle = boxPicture
        ? int64_t(boxBackground) - MenuSlots::kFirstPictureBlock + MenuSlots::kFirstPictureHover
        : shape.m_nHover;
    if (pictureStyle < MenuSlots::kFirstPictureHover) {
        return background;
    }
    // The strip is as long as the link's visible background, without block space and border: a
    // height of 40 with block.top 3 gives 40 - 6 - 2 = 32, and a width of 120 gives 118. Menus
    // without block boxes use the full size.
    const int64_t length = horizontal
        ? (blockBox ? shape.m_nHeight - 2 * int64_t(shape.m_block.top) - 2 : shape.m_nHeight)
        : (blockBox ? shape.m_nWidth - 2 : shape.m_nWidth);
    const std::string reference = picture(SaturateSize(pictureStyle), SaturateSize(length),
        boxPicture ? data[MenuSlots::BlockBackColor] : data[MenuSlots::HoverColor2],
        boxPicture ? data[MenuSlots::BlockBackColor2] : data[MenuSlots::HoverColor3]);
    const bool colourUnder = blockBox && boxBackground == MenuSlots::kSolidBlock;
    if (!reference.empty()) {
        // The solid colour is written into the same shorthand as the picture, because a separate
        // background shorthand would reset whichever came first. The strip repeats only along the
        // menu's direction, which is what lets a shift in the other direction hide it.
        background = " background:"
            + (colourUnder ? Colour(data[MenuSlots::BlockBackColor]) + " url(\"" : std::string("url(\""))
            + reference + (horizontal ? "\") repeat-x;" : "\") repeat-y;");
        // A hover picture is pushed out by the full box height or width, and the a:hover rule
        // brings it back with position 0 0. A block picture is left in place, as it is always
        // visible. The position must follow the shorthand, which would otherwise reset it.
        if (!boxPicture) {
            background += horizontal ? " background-position:0 " + Px(shape.m_nHeight) + ";"
                                     : " background-position:" + Px(shape.m_nWidth) + " 0;";
        }
    } else if (colourUnder) {
        background = " background:" + Colour(data[MenuSlots::BlockBackColor]) + ";";
    }
    return background;
}

// The first link of the styles without blocks, moved by the first text's
// offsets.
std::string MenuFirstLinkRule(const CMenuShape& shape, const CElementData& data)
{
    const RECT& each = shape.m_each;
    const int64_t firstLeft = data[MenuSlots::FirstTextSide];
    const int64_t firstTop = data[MenuSlots::FirstTextTop];
    std::string padding;
    // Block links hold all their spacing themselves, so the first text's offsets are used whole.
    // Separator links sit in an item that is already padded, so only the difference is added: an
    // offset of 12 over a left space of 5 gives 7.
    if (shape.m_nStyle == MenuSlots::kBlock) {
        padding = shape.m_nAlign == kAlignRight ? Box(firstTop, firstLeft, 0, each.left)
                                                : Box(firstTop, each.right, shape.m_nBottom, firstLeft);
    } else {
        padding = shape.m_nAlign == kAlignRight ? Box(firstTop - each.top, firstLeft - each.right, 0, 0)
                                                : Box(firstTop - each.top, 0, 0, firstLeft - each.left);
    }
    return shape.m_strName + " a.first{margin:0; padding:" + padding + ";} \r\n";
}

// What a hovered item changes.
std::string MenuHoverDeclarations(const CMenuShape& shape, const CElementData& data)
{
    const COLORREF hoverColour = data[MenuSlots::HoverColor];
    switch (shape.m_nHover) {
    case MenuSlots::kHoverBold:
        return "font-weight:bold";
    case MenuSlots::kHoverUnderline:
        return "text-decoration:underline";
    case MenuSlots::kHoverTextColour:
        return "color:" + Colour(hoverColour);
    case MenuSlots::kHoverBackColour:
        return "background:" + Colour(hoverColour);
    case MenuSlots::kHoverTextBackColour:
        return "color:" + Colour(hoverColour) + "; background:" + Colour(data[MenuSlots::HoverColor2]);
    default:
        // The border hover needs a block box to draw on. In other styles it goes on to the picture
        // test below like any remaining value.
        if (shape.m_nHover == MenuSlots::kHoverBoxBorder && shape.m_bBlockBox) {
            return "color:" + Colour(hoverColour) + "; border:1px solid "
                + Colour(data[MenuSlots::HoverColor2]);
        }
        if (shape.m_nHover >= MenuSlots::kFirstPictureHover) {
            // Position 0 0 undoes the shift that MenuLinkBackground gave the picture, so no second
            // image has to load on hover.
            return "color:" + Colour(hoverColour) + "; background-position:0 0";
        }
        return {};
    }
}

// Whether a whole item is marked as opening a sub-menu.
bool HasSubMenuMark(const std::vector<std::string>& rows)
{
    // Rows come in threes: text, link and mark. A last group without its mark is passed over here,
    // while WriteMenuMarkup still counts it as an item once it has text and link.
    for (size_t i = 0; i + 2 < rows.size(); i += 3) {
        if (rows[i + 2] == "O") {
            return true;
        }
    }
    return false;
}

// The sub-menus' rules: their own look when the menu gives them one, else
// the items' look on the box's background. The sub-menus are written as the
// menu's page gives them on its first look, so looking at the box does not
// change its site.
std::string SubMenuRules(const CMenuShape& shape, const CElementData& stored, const CLayoutBox& box)
{
    // InitMenuFirstUse fills in the copy only, so every slot below must be read from data, not
    // from stored.
    CElementData data = stored;
    InitMenuFirstUse(data);
    const bool own = data[MenuSlots::SubMenuCustom];
    // The sizes need both flags: a menu with its own sub-menu look but no given sizes keeps the
    // starting width and item spaces, and has no list padding.
    const bool ownSpaces = own && data[MenuSlots::SubMenuSizesGiven];
    const int32_t fontSize = own ? data[MenuSlots::SubMenuFontSize] : data[MenuSlots::FontSize];
    const COLORREF textColour = own ? data[MenuSlots::SubMenuTextColor] : data[MenuSlots::TextColor];
    const int32_t weight = own ? data[MenuSlots::SubMenuWeight] : box.m_font.m_nWeight;
    const COLORREF subBackground
        = own ? data[MenuSlots::SubMenuBackColor] : BackgroundColour(box.m_background);
    const int32_t subHover = own ? data[MenuSlots::SubMenuHover] : shape.m_nHover;
    const COLORREF hoverColour = own ? data[MenuSlots::SubMenuHoverColor] : data[MenuSlots::HoverColor];
    const int32_t border = own ? data[MenuSlots::SubMenuBorder] : 0;
    const int32_t listWidth = ownSpaces ? data[MenuSlots::SubMenuWidth] : kSubMenuStartWidth;
    const RECT itemSpaces = ownSpaces ? data[MenuSlots::SubMenuEachSpace] : kSubMenuStartEachSpace;
    const RECT listSpaces = ownSpaces ? data[MenuSlots::SubMenuSpace] : RECT {};
    const std::string sub = shape.m_strName + " .SubMenu";
    // Each sub-menu starts hidden and out of the flow, and the page's script shows it. The z-index
    // is added in 64 bits and then saturated, so a very large stored value cannot wrap to a
    // negative one.
    std::string rules = sub + " {position:absolute; display:none; z-index:"
        + FormatInt(SaturateSize(int64_t(data[MenuSlots::ZIndex]) + 11)) + "; font-size:" + Px(fontSize) + ";"
        + MakeCssFontWeight(weight) + "}\r\n";
    rules += sub + " ul{float:left; width:" + Px(listWidth) + "; margin:0; "
        + MakeCssPaddingFromRect(listSpaces) + " background:" + Colour(subBackground)
        + "; font-size:" + Px(fontSize)
        + (border > 0 ? "; border:" + Px(border) + " solid " + Colour(data[MenuSlots::SubMenuBorderColor])
                      : std::string("; border:0"))
        + ";}\r\n";
    // The menu's own li and a rules also match inside the sub-menus. The class in this selector
    // outweighs them, and float, padding and border are reset so that a horizontal or block box
    // menu does not lay its look on the sub-menu lists.
    rules += sub + " li{list-style-type:none; margin:0; padding:0; float:none;}\r\n";
    rules += sub + " a{float:none; "
        + (data[MenuSlots::SubMenuUnderline] ? "text-decoration:underline; " : "text-decoration:none; ")
        + " display:block; height:20px; margin:0;" + MakeCssPaddingFromRect(itemSpaces)
        + " color:" + Colour(textColour) + "; background:" + Colour(subBackground) + "; border:0;}\r\n";
    std::string subHoverRule;
    switch (subHover) {
    case MenuSlots::kHoverBold:
        subHoverRule = "font-weight:bold";
        break;
    case MenuSlots::kHoverUnderline:
        subHoverRule = "text-decoration:underline";
        break;
    case MenuSlots::kHoverTextColour:
        subHoverRule = "color:" + Colour(hoverColour);
        break;
    case MenuSlots::kHoverBackColour:
        subHoverRule = "background:" + Colour(hoverColour);
        break;
    // Picture hovers also end here: sub-menus get no pictures, so those styles become a change of
    // text and background colour.
    default:
        subHoverRule = "color:" + Colour(hoverColour)
            + "; background:" + Colour(data[MenuSlots::SubMenuHoverBackColor]);
        break;
    }
    return rules + sub + " a:hover{" + subHoverRule + ";}\r\n";
}

// The six texts that the menu script gets for a sub-menu's hover state.
struct CMenuHoverTexts
{
    std::string m_str[6] = { "0", "0", "0", "0", "0", "0" };
};

} // namespace

// Changes the caller's string and also returns a copy of it, so the argument must be a variable
// that may be altered.
std::string AppendSingleQuote(std::string& text)
{
    text += "'";
    return text;
}

// Serves hover pictures and block pictures alike, with length already worked out by
// MenuLinkBackground. The direction is settled first because each has its own set of styles. A
// style not listed for the direction falls to the default, a bottom line for horizontal menus and
// a right line for vertical ones.
std::string CElementCodeGenerator::WriteMenuHoverPicture(
    int32_t style, int32_t length, COLORREF first, COLORREF second)
{
    CImageBuilders& builders = Settings().ImageBuilders();
    const CImageOutputContext context = MakeImageContext();
    if (Data()[MenuSlots::Horizontal]) { // horizontal: a strip down the item's height
        switch (style) {
        case MenuSlots::kHoverTopToBottom:
            return builders.WriteVerticalGradientImage(length, context, first, second);
        case MenuSlots::kHoverMiddle:
            return builders.WriteGradientStripImage(
                context, CGradientStrip::CentreHighlight, length, first, second);
        case MenuSlots::kHoverUppermost:
            return builders.WriteGradientStripImage(context, CGradientStrip::TopFade, length, first, second);
        case MenuSlots::kHoverUpper:
            return builders.WriteGradientStripImage(
                context, CGradientStrip::UpperHighlight, length, first, second);
        case MenuSlots::kHoverLower:
            return builders.WriteGradientStripImage(
                context, CGradientStrip::LowerHighlight, length, first, second);
        case MenuSlots::kHoverLowermost:
            return builders.WriteGradientStripImage(
                context, CGradientStrip::BottomFade, length, first, second);
        case MenuSlots::kHoverHalf:
            return builders.WriteGradientStripImage(context, CGradientStrip::TwoTone, length, first, second);
        case MenuSlots::kHoverFocusHalf:
            return builders.WriteGradientStripImage(
                context, CGradientStrip::StepGradient, length, first, second);
        case MenuSlots::kHoverTopLine3:
        case MenuSlots::kHoverTopLine4:
            return builders.WriteBorderLineImage(context, CBorderLineStrip::Top, length,
                style == MenuSlots::kHoverTopLine3 ? 3 : 4, first, second);
        case MenuSlots::kHoverBottomLine3:
            return builders.WriteBorderLineImage(context, CBorderLineStrip::Bottom, length, 3, first, second);
        default:
            return builders.WriteBorderLineImage(context, CBorderLineStrip::Bottom, length, 4, first, second);
        }
    }
    switch (style) { // vertical: a strip across the item's width
    case MenuSlots::kHoverLeftToRight:
        return builders.WriteHorizontalGradientImage(length, context, first, second);
    case MenuSlots::kHoverFocusCorner:
        return builders.WriteGradientStripImage(context, CGradientStrip::EdgeFade, length, first, second);
    case MenuSlots::kHoverLeftLine3:
    case MenuSlots::kHoverLeftLine4:
        return builders.WriteBorderLineImage(context, CBorderLineStrip::Left, length,
            style == MenuSlots::kHoverLeftLine3 ? 3 : 4, first, second);
    case MenuSlots::kHoverRightLine3:
        return builders.WriteBorderLineImage(context, CBorderLineStrip::Right, length, 3, first, second);
    default:
        return builders.WriteBorderLineImage(context, CBorderLineStrip::Right, length, 4, first, second);
    }
}

void CElementCodeGenerator::WriteMenuStyle()
{
    CElementData& data = Data();
    // This works on the element's own data, unlike the copy in SubMenuRules, and has to run before
    // the rules that read the z-index.
    InitMenuZIndex(data);
    const CMenuShape shape = MenuShape(data, *m_pBox, Selector());
    m_strStyle += MenuListRule(shape, data);
    m_strStyle += MenuItemRule(shape);
    // Exactly one of the two "first" rules is written, to match the tag that WriteMenuMarkup gives
    // the class: li for block boxes, a for the other styles.
    if (shape.m_bBlockBox) {
        m_strStyle += MenuFirstBlockRule(shape, data);
    }
    // The rule builders are free functions, so this lambda is their only way to the image writer
    // of the generator. It captures this and is used only during this call.
    const MenuPictureWriter picture = [this](int32_t style, int32_t length, COLORREF first, COLORREF second) {
        return WriteMenuHoverPicture(style, length, first, second);
    };
    m_strStyle += MenuLinkRule(shape, data, MenuLinkBackground(shape, data, picture));
    if (!shape.m_bBlockBox) {
        m_strStyle += MenuFirstLinkRule(shape, data);
    }
    m_strStyle += shape.m_strName + " a:hover{" + MenuHoverDeclarations(shape, data) + ";}\r\n";
    // These rules must come last. The menu's a:hover and the sub-menu's .SubMenu a weigh the same
    // in CSS, so the later one wins; placed earlier, a hovered sub-menu link would take the main
    // items' hover colours.
    if (HasSubMenuMark(data.m_vecRows)) {
        m_strStyle += SubMenuRules(shape, data, *m_pBox);
    }
}

void CElementCodeGenerator::WriteMenuMarkup()
{
    const CElementData& data = Data();
    // The box name in the ids of the items, lists and frame, and in the
    // script arguments that name them.
    const std::string idName = EscapeHtmlText(m_pBox->m_strName);
    const std::string scriptName = EscapeScriptStringInAttribute(m_pBox->m_strName);
    const bool horizontal = data[MenuSlots::Horizontal];
    const int32_t style = data[MenuSlots::Style];
    const bool blockBox = style > MenuSlots::kCustomSeparator;
    const int32_t hover = data[MenuSlots::Hover];
    const int64_t width = m_pBox->m_nWidth;
    const int64_t height = m_pBox->m_nHeight;
    const std::vector<std::string>& rows = data.m_vecRows;
    const bool prepared = data[MenuSlots::SubMenusMade];

    CMenuHoverTexts texts;
    // Only hover styles that change the text colour fill the first pair, so for the others the
    // script gets 0 in place of a colour.
    if (hover == MenuSlots::kHoverTextColour || hover >= MenuSlots::kHoverTextBackColour) {
        texts.m_str[0] = Quoted(data[MenuSlots::HoverColor]);
        texts.m_str[1] = Quoted(data[MenuSlots::TextColor]);
    }
    if (hover >= MenuSlots::kFirstPictureHover) {
        texts.m_str[4] = "'0 0'";
        // This must equal the resting position in MenuLinkBackground: '0 40px' for a horizontal
        // menu 40 high. With another value the picture would not return to where the style sheet
        // put it.
        texts.m_str[5] = horizontal ? "'0 " + Px(height) + "'" : "'" + Px(width) + " 0'";
    }
    // The leading comma is part of the text, so on pages without a select list the script calls
    // simply have one argument fewer.
    const std::string frame = m_bPageHasSelectList ? ",'" + scriptName + "ifm1'" : std::string();
    // These two offsets go to setshw. A horizontal menu passes a drop: height 40, top space 4,
    // bottom space 2 and block.top 3 give 40 - 4 - 2 - 8 = 26. A vertical menu passes a shift to
    // the side and no drop.
    const int64_t left = horizontal ? 0 : width - data[MenuSlots::SpaceSide];
    const int64_t top = horizontal ? height - data[MenuSlots::SpaceTop] - data[MenuSlots::SpaceBottom]
            - (blockBox ? 2 * int64_t(data[MenuSlots::BlockSpace].top) + 2 : 0)
                                   : 0;

    std::string separator;
    if (style == MenuSlots::kBarSeparator) {
        separator = " |";
    } else if (style == MenuSlots::kCustomSeparator) {
        for (const char c : data[MenuSlots::Separator]) {
            // HTML folds runs of spaces into one, so each space becomes a non-breaking one to keep
            // the separator's width.
            separator += c == ' ' ? std::string("&nbsp;") : std::string(1, c);
        }
    }

    // Which main items open a sub-menu, and the group of each main item.
    const std::vector<CMenuGroup> menuGroups = WalkMenuGroups(data.m_vecRows2);
    size_t itemCount = 0;
    // An item counts once it has text and link, even if its mark is absent: five rows make two
    // items, four make one.
    for (size_t i = 0; i + 1 < rows.size(); i += 3) {
        ++itemCount;
    }
    // In a right-aligned horizontal menu the last item stands at the edge from which the first
    // text's offset is measured, so it takes the class. The test for an empty menu keeps itemCount
    // - 1 from wrapping to a huge index.
    const size_t firstItem = data[MenuSlots::Align] == kAlignRight && itemCount > 0 ? itemCount - 1 : 0;
    std::vector<bool> hasSubMenu(itemCount, false);

    // Whether the IFRAME is needed is known only after the items have been written, so the place
    // before the list is remembered for a later insert.
    const size_t listStart = m_strMarkup.size();
    m_strMarkup += Indent(1) + "<ul>";
    int32_t subMenus = 0;
    for (size_t item = 0; item < itemCount; ++item) {
        const size_t i = item * 3;
        const std::string link = EscapeHtmlAttribute(rows[i + 1]);
        const bool first = item == firstItem;
        // Both branches leave an attribute value open, href or class, and so does the script part
        // below with onClick. The closing quote comes once, with the end of the tag, so anything
        // added between must keep that pattern.
        if (blockBox) {
            m_strMarkup += "<li" + std::string(first ? " class=\"first\"" : "") + "><a href=\"" + link;
        } else {
            m_strMarkup += "<li><a href=\"" + link + (first ? "\" class=\"first" : "");
        }
        // Once the sub-menus are prepared, the mark alone is not enough: the item also needs a
        // group with at least one entry. Before that the mark suffices, as sample entries are
        // shown. The index test here is also what makes menuGroups[item] valid in the second loop.
        hasSubMenu[item] = i + 2 < rows.size() && rows[i + 2] == "O"
            && (!prepared || (item < menuGroups.size() && menuGroups[item].m_nCount != 0));
        if (hasSubMenu[item]) {
            // Sub-menus are numbered from 1 by their own count, not by item: if the first and
            // third items open one, they are 1 and 2. The second loop skips the same items and
            // counts again, which keeps each main id paired with its sub id.
            const std::string k = FormatInt(++subMenus);
            const std::string ids = "'" + scriptName + "main" + k + "','" + scriptName + "sub" + k + "'" + frame;
            const std::string hide = ids + "," + texts.m_str[1] + "," + texts.m_str[3] + "," + texts.m_str[5];
            m_strMarkup += "\" id=\"" + idName + "main" + k + "\" onMouseOver=\"setshw(this,'" + scriptName + "sub"
                + k + "'" + frame + "," + FormatInt(SaturateSize(left)) + "," + FormatInt(SaturateSize(top))
                + "," + texts.m_str[0] + ");\" onMouseOut=\"hidlay(" + hide + ");\" onClick=\"hidlay(" + hide
                + ");";
        }
        m_strMarkup += "\">" + rows[i] + "</a>";
        if (style == MenuSlots::kBarSeparator || style == MenuSlots::kCustomSeparator) {
            // The separator stands between items only, so the last one gets a line break in the
            // source instead. Stacked items use a br tag in place of the separator text.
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
            // Until sub-menus are prepared, four placeholder links show the look, named for
            // example SubMenu 2-1 to SubMenu 2-4.
            for (int sample = 1; sample <= 4; ++sample) {
                m_strMarkup += Indent(2) + "<li><a href=\"#\">SubMenu " + number + "-" + FormatInt(sample)
                    + "</a></li>\r\n";
            }
        } else {
            const std::vector<int32_t>& widths = data.m_vecNumbers;
            // Widths are indexed by main item, not by sub-menu number. A missing or zero entry
            // leaves the width from the style sheet in force; a positive one overrides it inline.
            const bool ownWidth = item < widths.size() && widths[item] > 0;
            m_strMarkup
                += Indent(1) + (ownWidth ? "<ul style=\"width:" + Px(widths[item]) + ";\">\r\n" : "<ul>\r\n");
            const CMenuGroup& group = menuGroups[item];
            for (size_t pair = 0; pair < group.m_nCount; ++pair) {
                // The group's first row is passed over and text and link pairs follow it: with a
                // start of 4, the third pair has its text at 4 + 1 + 4 = 9 and its link at 10.
                // Nothing is checked against the row count here, so m_nCount must cover whole
                // pairs only.
                const size_t text = group.m_nStart + 1 + pair * 2;
                m_strMarkup += Indent(2) + "<li><a href=\"" + EscapeHtmlAttribute(groups[text + 1]) + "\">"
                    + groups[text] + "</a></li>\r\n";
            }
        }
        m_strMarkup += Indent(1) + "</ul>\r\n" + Indent(1) + "</div>\r\n";
    }
}
