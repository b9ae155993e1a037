// The big mixed box: a picture with a title and a text beside or above it,
// in one of fourteen arrangements, optionally inside a spacer division, with
// any of the three parts linked to one target.
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "model/box/box_font.h"
#include "model/box/element_defaults.h"
#include "model/box/element_files.h"
#include "model/box/layout_box.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

#include <array>

namespace {

// The style pass and the markup pass both switch over these values, so a new part needs a case in
// WriteMixedBoxStyle and one in WriteMixedBoxMarkup.
enum class MixedPart
{
    Picture,
    Title,
    Text,
};

// The parts of an arrangement in writing order; none for an unknown one.
struct CPartOrder
{
    size_t m_nCount = 0;
    // Entries from m_nCount on are zero, which reads as Picture, so a loop must stop at m_nCount
    // and not at the array's size. With a count of 2 the third entry is such a filler.
    std::array<MixedPart, 3> m_aParts {};
};

// Style and markup both take their order from here, so a part that the arrangement leaves out gets
// neither a rule nor a division, even when the element still stores its content.
CPartOrder PartsOfLayout(int32_t layout)
{
    using namespace BigMixedBoxSlots;
    using P = MixedPart;
    // The test relies on these two names being the lowest and the highest arrangement number.
    // Outside them the count is 0 and both loops write nothing.
    if (layout < kImageLeftText || layout > kImageRightTitleMiddleTextBelow) {
        return {};
    }
    if (ShapeHasNoTitle(layout)) {
        return { 2, { P::Picture, P::Text } };
    }
    if (ShapeHasNoText(layout)) {
        return { 2, { P::Picture, P::Title } };
    }
    const bool titleOnTop = layout == kTitleTopImageLeftText || layout == kTitleTopTextLeftImageRight
        || layout == kTitleTopImageLeftTextBelow || layout == kTitleTopImageRightTextBelow;
    if (titleOnTop) {
        return { 3, { P::Title, P::Picture, P::Text } };
    }
    // The picture comes first here even where it is shown at the right: a floated box only makes
    // room beside content that is written after it.
    return { 3, { P::Picture, P::Title, P::Text } };
}

// Which parts the link parts value links.
bool TitleLinked(int32_t linkParts)
{
    using namespace BigMixedBoxSlots;
    // The value names a whole combination and is compared as such, not tested bit by bit; an
    // unlisted value links nothing. Style and markup both ask this, so the link rules are written
    // exactly when the link is.
    return linkParts == kTitleLink || linkParts == kTitleImageLink || linkParts == kTitleTextLink
        || linkParts == kAllLinked;
}

// Only the markup asks this; the picture's style is the same whether or not it is linked.
bool PictureLinked(int32_t linkParts)
{
    using namespace BigMixedBoxSlots;
    return linkParts == kImageLink || linkParts == kTitleImageLink || linkParts == kImageTextLink
        || linkParts == kAllLinked;
}

bool TextLinked(int32_t linkParts)
{
    using namespace BigMixedBoxSlots;
    return linkParts == kTextLink || linkParts == kImageTextLink || linkParts == kTitleTextLink
        || linkParts == kAllLinked;
}

std::string HoverEffect(int32_t effect, COLORREF colour)
{
    // The declaration has no semicolon, as PartLinkRules closes the rule right after it. A value
    // without a case gives an empty string, and so a hover rule with nothing in it.
    switch (effect) {
    case BigMixedBoxSlots::kHoverBold:
        return "font-weight:bold";
    case BigMixedBoxSlots::kHoverUnderline:
        return "text-decoration:underline";
    case BigMixedBoxSlots::kHoverColour:
        return "color:" + FormatCssColor(colour);
    default:
        return {};
    }
}

// The offset and padding of the title or text: beside a picture at the left
// the part moves from the left, otherwise from the right.
std::string OffsetAndPadding(int32_t layout, const RECT& space)
{
    // The side used as the offset gets 0 in the padding, so that its space is not applied twice.
    // With a space of left 10, top 5, right 8 and bottom 3, a layout below kTextLeftImageRight
    // moves 10 from the left and is padded 0, 5, 8, 3; the others move 8 from the right and are
    // padded 10, 5, 0, 3.
    if (layout < BigMixedBoxSlots::kTextLeftImageRight) {
        return " left:" + FormatCssPixels(space.left) + "; "
            + MakeCssPadding(0, space.top, space.right, space.bottom);
    }
    return " right:" + FormatCssPixels(space.right) + "; "
        + MakeCssPadding(space.left, space.top, 0, space.bottom);
}

bool HasSpacer(const RECT& spacer)
{
    // Style and markup must both use this test, or the .spc rule and its division would not appear
    // together.
    return spacer.left > 0 || spacer.top > 0 || spacer.right > 0;
}

// The links of a linked part in the part's colour, and their hover effect.
std::string PartLinkRules(const std::string& part, const CElementData& data, COLORREF colour)
{
    // Browsers give links a colour of their own instead of that of the text around them, so the
    // part's colour is repeated on its links.
    std::string rules = part + " a {text-decoration:none; " + MakeCssColor(colour) + "}\r\n";
    const int32_t effect = data[BigMixedBoxSlots::HoverEffect];
    if (effect > BigMixedBoxSlots::kNoHoverChange) {
        rules += part + " a:hover {" + HoverEffect(effect, data[BigMixedBoxSlots::HoverColor]) + "}\r\n";
    }
    return rules;
}

} // namespace

void CElementCodeGenerator::WriteMixedBoxStyle()
{
    const CElementData& data = Data();
    if (HasSpacer(data[BigMixedBoxSlots::Spacer])) {
        m_strStyle
            += Selector() + " .spc{" + MakeCssPaddingFromRect(data[BigMixedBoxSlots::Spacer]) + "}\r\n";
    }
    const CPartOrder order = PartsOfLayout(data[BigMixedBoxSlots::Shape]);
    for (size_t i = 0; i < order.m_nCount; ++i) {
        switch (order.m_aParts[i]) {
        case MixedPart::Picture:
            WriteMixedBoxImageStyle();
            break;
        case MixedPart::Title:
            WriteMixedBoxTitleStyle();
            break;
        case MixedPart::Text:
            WriteMixedBoxTextStyle();
            break;
        }
    }
}

void CElementCodeGenerator::WriteMixedBoxImageStyle()
{
    const CElementData& data = Data();
    const int32_t layout = data[BigMixedBoxSlots::Shape];
    using namespace BigMixedBoxSlots;
    // The chain works by the order of the layout numbers, so the comparisons must stay in rising
    // order and a new layout must be numbered into the right group. The first two groups float the
    // picture; the last two leave it in the flow and place it inside its division by text-align.
    const char* place = layout < kTextLeftImageRight ? "float:left; "
        : layout < kImageLeftTextBelow               ? "float:right; "
        : layout < kImageRightTextBelow              ? "float:none; text-align:left;"
                                                     : "float:none; text-align:right;";
    const std::string name = Selector();
    m_strStyle += name + " .imag {position:relative; " + place + "margin:0;"
        + MakeCssPaddingFromRect(data[BigMixedBoxSlots::ImageSpace]) + "}\r\n";
    // Older browsers draw a border round a picture inside a link, which this takes away.
    m_strStyle += name + " .imag img {border:0;}\r\n";
}

void CElementCodeGenerator::WriteMixedBoxTitleStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    const RECT& space = data[BigMixedBoxSlots::TitleSpace];
    const int32_t align = data[BigMixedBoxSlots::TitleAlign];
    // The rule stays open while the padding is added, and is closed where it is appended to
    // m_strStyle.
    std::string rule = name + " .ttl {position:relative;"
        + MakeCssFontFamily(data[BigMixedBoxSlots::TitleFont])
        + MakeCssFontSize(data[BigMixedBoxSlots::TitleSize], data[BigMixedBoxSlots::TitleSizeUnit])
        + MakeCssFontWeight(data[BigMixedBoxSlots::TitleWeight]) + MakeCssTextAlign(align)
        + MakeCssColor(data[BigMixedBoxSlots::TitleColor]);
    // A centred title keeps only its top and bottom padding.
    rule += align == kAlignCenter ? MakeCssPadding(0, space.top, 0, space.bottom)
                                  : OffsetAndPadding(data[BigMixedBoxSlots::Shape], space);
    m_strStyle += rule + "}\r\n";
    if (TitleLinked(data[BigMixedBoxSlots::LinkedParts])) {
        m_strStyle += PartLinkRules(name + " .ttl", data, data[BigMixedBoxSlots::TitleColor]);
    }
}

void CElementCodeGenerator::WriteMixedBoxTextStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    const int32_t layout = data[BigMixedBoxSlots::Shape];
    const int32_t align = data[BigMixedBoxSlots::TextAlign];
    std::string rule = name + " .txt {position:relative;"
        + MakeCssFontFamily(data[BigMixedBoxSlots::TextFont])
        + MakeCssFontSize(data[BigMixedBoxSlots::TextSize], data[BigMixedBoxSlots::TextSizeUnit])
        + MakeCssFontWeight(data[BigMixedBoxSlots::TextWeight]);
    using namespace BigMixedBoxSlots;
    // A stored alignment wins. Without one only a picture at the right brings a text-align;
    // otherwise none is written and the text inherits its alignment.
    if (align != kAlignNotSet) {
        rule += MakeCssTextAlign(align);
    } else if (ShapePictureOnRight(layout)) {
        // Beside or under a picture at the right, the text keeps to the right.
        rule += " text-align:right;";
    }
    rule += MakeCssColor(data[BigMixedBoxSlots::TextColor])
        + OffsetAndPadding(layout, data[BigMixedBoxSlots::TextSpace]);
    m_strStyle += rule + "}\r\n";
    if (TextLinked(data[BigMixedBoxSlots::LinkedParts])) {
        m_strStyle += PartLinkRules(name + " .txt", data, data[BigMixedBoxSlots::TextColor]);
    }
}

void CElementCodeGenerator::WriteMixedBoxMarkup()
{
    const CElementData& data = Data();
    // One flag decides the opening tag, the deeper indent of the parts and the closing tag, so
    // that the division stays balanced.
    const bool spacer = HasSpacer(data[BigMixedBoxSlots::Spacer]);
    if (spacer) {
        m_strMarkup += Indent(1) + "<div class=\"spc\">\r\n";
    }
    const CPartOrder order = PartsOfLayout(data[BigMixedBoxSlots::Shape]);
    for (size_t i = 0; i < order.m_nCount; ++i) {
        switch (order.m_aParts[i]) {
        case MixedPart::Picture:
            WriteMixedBoxImage(spacer);
            break;
        case MixedPart::Title:
            WriteMixedBoxTitle(spacer);
            break;
        case MixedPart::Text:
            WriteMixedBoxText(spacer);
            break;
        }
    }
    if (spacer) {
        m_strMarkup += Indent(1) + "</div>\r\n";
    }
}

void CElementCodeGenerator::WriteMixedBoxImage(bool inSpacer)
{
    const CElementData& data = Data();
    // Building the tag also copies or draws the picture file. The division is written even when
    // the tag comes back empty, so the .imag padding still takes its room.
    const std::string image = WriteMixedBoxImageTag();
    m_strMarkup += Indent(inSpacer ? 2 : 1) + "<div class=\"imag\">";
    // Without a picture the link would be empty: neither is written.
    if (!image.empty()) {
        m_strMarkup += PictureLinked(data[BigMixedBoxSlots::LinkedParts])
            ? "<a href=\"" + EscapeHtmlAttribute(data[BigMixedBoxSlots::Link]) + "\">" + image + "</a>"
            : image;
    }
    m_strMarkup += "</div>\r\n";
}

void CElementCodeGenerator::WriteMixedBoxTitle(bool inSpacer)
{
    const CElementData& data = Data();
    // This is a copy because EscapeHtmlSpecialChars changes its argument in place. Escaping goes
    // before KeepBlanksAndLineBreaks, so that nothing the latter adds gets escaped.
    std::string title = data[BigMixedBoxSlots::Title];
    EscapeHtmlSpecialChars(title);
    title = KeepBlanksAndLineBreaks(std::move(title));
    m_strMarkup += Indent(inSpacer ? 2 : 1) + "<div class=\"ttl\">"
        + (TitleLinked(data[BigMixedBoxSlots::LinkedParts])
                ? "<a href=\"" + EscapeHtmlAttribute(data[BigMixedBoxSlots::Link]) + "\">" + title + "</a>"
                : title)
        + "</div>\r\n";
}

void CElementCodeGenerator::WriteMixedBoxText(bool inSpacer)
{
    const CElementData& data = Data();
    // Unlike the title, the text is not escaped here: it is written as markup, after
    // WithCopiedUserImages has gone through it.
    const std::string text = WithCopiedUserImages(data[BigMixedBoxSlots::Text]);
    m_strMarkup += Indent(inSpacer ? 2 : 1) + "<div class=\"txt\">"
        + (TextLinked(data[BigMixedBoxSlots::LinkedParts])
                ? "<a href=\"" + EscapeHtmlAttribute(data[BigMixedBoxSlots::Link]) + "\">" + text + "</a>"
                : text)
        + "</div>\r\n";
}

std::string CElementCodeGenerator::WriteMixedBoxImageTag()
{
    const CElementData& data = Data();
    // This ends up inside the src attribute and may carry more than the address: for a stock
    // picture it closes src itself and adds the size, leaving the height's quote open.
    std::string source;
    if (MixedBoxShowsUserPicture(data)) {
        source = CopyUserPicture(data[BigMixedBoxSlots::ImageFile]);
    } else if (data[BigMixedBoxSlots::StockPicture] == BigMixedBoxSlots::kPlaceholderPicture) {
        const CMixedBoxPlaceholder size = MixedBoxPlaceholderSize(data);
        source = Settings().ImageBuilders().WritePlaceholderImage(MakeImageContext(), size.m_nWidth, size.m_nHeight);
    } else {
        int32_t width = 0;
        int32_t height = 0;
        const std::string reference
            = CopyStockBodyPicture(data[BigMixedBoxSlots::StockPicture], width, height);
        // With no reference the source must stay empty. The size attributes alone would make it
        // look like a picture and get past the empty test below.
        if (!reference.empty()) {
            source = reference + "\" width=\"" + FormatInt(width) + "\" height=\"" + FormatInt(height);
        }
    }
    // No picture, and no empty src that would fetch the page itself.
    if (source.empty()) {
        return {};
    }
    // The leading quote closes whichever attribute the source left open: src for a user picture or
    // placeholder, height for a stock picture.
    return "<img src=\"" + source + (m_bXhtml ? "\" alt=\"\"/>" : "\" alt=\"\">");
}
