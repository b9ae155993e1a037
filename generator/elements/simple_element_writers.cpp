// The writers of the logo, advert, quick link, tag and comment line. The
// empty bar has none: it is its box's div alone.
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "model/box/box_font.h"
#include "model/box/element_defaults.h"
#include "model/box/element_files.h"
#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/box/slots/advert_slots.h"
#include "model/box/slots/comment_line_slots.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/quick_link_slots.h"
#include "model/box/slots/tag_slots.h"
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

// The hover effect of the quick link and comment line: 0 bold, 1 underline,
// 2 text colour, any other value background colour.
std::string HoverEffect(int32_t effect, COLORREF colour)
{
    // Unlike the mixed box's function of this name, this one has an answer for any value, so its
    // callers write their hover rule without a test. They also add the semicolon.
    switch (effect) {
    case HoverKind::kBold:
        return "font-weight:bold";
    case HoverKind::kUnderline:
        return "text-decoration:underline";
    case HoverKind::kTextColour:
        return "color:" + Colour(colour);
    default:
        return "background:" + Colour(colour);
    }
}

// The horizontal placing of the tag and comment line: 0 left with the side
// space, 1 centred, 2 right with the side space.
std::string TextAlignPlacing(int32_t align, int32_t side)
{
    // The result completes a text-align that the caller has already begun, and ends without a
    // semicolon because the caller goes on with one. A left alignment with a side space of 12
    // yields the value left followed by a left offset of 12 pixels.
    switch (align) {
    case BlockAlign::kLeft:
        return "left; left:" + Px(side);
    case BlockAlign::kCentre:
        return "center";
    case BlockAlign::kRight:
        return "right; right:" + Px(side);
    default:
        return {};
    }
}

bool IsBlankText(const std::string& text)
{
    // An empty text counts as blank too, since the search finds nothing in it.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The word must be given in capitals: only the characters of the text are converted, and only the
// letters a to z.
bool EqualsIgnoringCase(const std::string& text, const char* word)
{
    size_t i = 0;
    for (; word[i] != '\0'; ++i) {
        // The text may be shorter than the word, so its end is tested before the character is
        // read.
        if (i >= text.size()) {
            return false;
        }
        char c = text[i];
        if (c >= 'a' && c <= 'z') {
            c = char(c - 'a' + 'A');
        }
        if (c != word[i]) {
            return false;
        }
    }
    // The loop has only shown that the text begins with the word; a text with characters left over
    // is no match.
    return i == text.size();
}

std::string Href(const std::string& link)
{
    // The tag is left open so that callers can add a class or the new window attribute; they have
    // to write the closing bracket themselves.
    return "<a href=\"" + EscapeHtmlAttribute(link) + "\"";
}

} // namespace

void CElementCodeGenerator::WriteLogoStyle()
{
    const CElementData& data = Data();
    const int32_t align = data[LogoSlots::Align];
    const RECT& space = data[LogoSlots::Space];
    std::string rule = Selector() + " img{position:relative;";
    // A centred logo gets no float here. WriteLogoMarkup centres it with a division round it,
    // which a float would defeat.
    if (align == kAlignLeft) {
        rule += " float:left;";
    } else if (align == kAlignRight) {
        rule += " float:right;";
    }
    // The stored left space is measured from the side the logo stands at, so kAlignRight turns it
    // into a right offset. Zero or a negative space writes no offset at all.
    if (space.left > 0 && align < kAlignRight) {
        rule += " left:" + Px(space.left) + ";";
    } else if (space.left > 0 && align == kAlignRight) {
        rule += " right:" + Px(space.left) + ";";
    }
    if (space.top > 0) {
        rule += " top:" + Px(space.top) + ";";
    }
    m_strStyle += rule + " border:0;}\r\n";
}

void CElementCodeGenerator::WriteLogoMarkup()
{
    // The reference is writable because InitLogoLink takes the element's data to change it.
    CElementData& data = Data();
    const bool textPicture = !LogoShowsUserPicture(data);
    // Only the source in use is looked at: a logo drawn from text needs a text, and one from a
    // file needs a file name. Whatever the other field still holds makes no difference.
    if (textPicture ? data[LogoSlots::Text].empty() : data[LogoSlots::Image].empty()) {
        return;
    }
    // This has to run before Linked, Link and NewWindow are read below, as it may set them.
    InitLogoLink(data);
    std::string reference;
    if (textPicture) {
        CLogoTextPicture picture;
        picture.m_strText = data[LogoSlots::Text];
        picture.m_strFace = data[LogoSlots::Face];
        picture.m_nPointSize = data[LogoSlots::FontSize];
        picture.m_bBold = data[LogoSlots::Bold];
        // The fill colours go in the order left, top, right, bottom.
        picture.m_aclrFill = { data[LogoSlots::ColorLeft], data[LogoSlots::ColorTop],
            data[LogoSlots::ColorRight], data[LogoSlots::ColorBottom] };
        reference = Settings().ImageBuilders().WriteLogoTextImage(MakeImageContext(), picture);
    } else {
        reference = CopyUserPicture(data[LogoSlots::Image]);
    }
    if (reference.empty()) {
        return; // no picture to show, and no empty src
    }
    const bool centred = data[LogoSlots::Align] == kAlignCenter;
    const bool linked = data[LogoSlots::Linked];
    // The picture is inline content, so text-align on a surrounding division is enough to centre
    // it.
    if (centred) {
        m_strMarkup += Indent(1) + "<div style=\"text-align:center\">\r\n";
    }
    m_strMarkup += Indent(1);
    if (linked) {
        m_strMarkup
            += Href(data[LogoSlots::Link]) + (data[LogoSlots::NewWindow] ? NewWindowAttribute() : "") + ">";
    }
    m_strMarkup += "<img src=\"" + reference + "\" alt=\"\"" + EmptyTagEnd();
    m_strMarkup += linked ? "</a>\r\n" : "\r\n";
    if (centred) {
        m_strMarkup += Indent(1) + "</div>\r\n";
    }
}

void CElementCodeGenerator::WriteAdvertMarkup()
{
    const CElementData& data = Data();
    const bool textPicture = !AdvertShowsUserPicture(data);
    // As with the logo, only the source in use decides whether there is anything to write.
    if (textPicture ? data[AdvertSlots::Text].empty() : data[AdvertSlots::Image].empty()) {
        return;
    }
    std::string reference;
    if (textPicture) {
        CAdvertTextPicture picture;
        // The picture is drawn at the size of the box, so a resized box needs its advert generated
        // again.
        picture.m_nWidth = m_pBox->m_nWidth;
        picture.m_nHeight = m_pBox->m_nHeight;
        picture.m_strText = data[AdvertSlots::Text];
        picture.m_strFace = data[AdvertSlots::Face];
        picture.m_nFontSize = data[AdvertSlots::FontSize];
        picture.m_bBold = data[AdvertSlots::Bold];
        picture.m_nAlignment = data[AdvertSlots::TextPosition];
        picture.m_nSpaceX = data[AdvertSlots::Space].left;
        picture.m_nSpaceY = data[AdvertSlots::Space].top;
        picture.m_clrText = data[AdvertSlots::TextColor];
        picture.m_nQuality = data[AdvertSlots::Quality];
        picture.m_nTextDrawing = data[AdvertSlots::TextDrawing];
        picture.m_nEffect = data[AdvertSlots::Effect];
        picture.m_clrEffect = data[AdvertSlots::EffectColor];
        picture.m_nLineSpacing = data[AdvertSlots::LineSpace];
        picture.m_nColourArrangement = data[AdvertSlots::ColorArrangement];
        picture.m_aclrBackground = { data[AdvertSlots::BackColor1], data[AdvertSlots::BackColor2],
            data[AdvertSlots::BackColor3], data[AdvertSlots::BackColor4] };
        reference = Settings().ImageBuilders().WriteAdvertTextImage(MakeImageContext(), picture);
    } else {
        reference = CopyUserPicture(data[AdvertSlots::Image]);
    }
    // Nothing has been appended up to here, so leaving now cannot strand an open tag.
    if (reference.empty()) {
        return;
    }
    // A link of blanks only is no link; a real one is written as typed.
    const bool linked = !IsBlankText(data[AdvertSlots::Link]);
    m_strMarkup += Indent(1);
    if (linked) {
        m_strMarkup += Href(data[AdvertSlots::Link])
            + (data[AdvertSlots::NewWindow] ? NewWindowAttribute() : "") + ">";
    }
    // The look goes into the tag's own style attribute. With Stretch the picture fills the box
    // whatever its own size; without it the picture keeps that size.
    m_strMarkup += "<img src=\"" + reference + "\" style=\""
        + (data[AdvertSlots::Stretch] ? "border:0;width:100%;height:100%;" : "border:0;") + "\" alt=\"\""
        + EmptyTagEnd() + (linked ? "</a>" : "") + "\r\n";
}

void CElementCodeGenerator::WriteQuickLinkStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    const bool horizontal = data[QuickLinkSlots::Horizontal];
    const RECT& space = data[QuickLinkSlots::EachSpace];
    const std::string hover = HoverEffect(data[QuickLinkSlots::Hover], data[QuickLinkSlots::HoverColor]);
    // The markup makes the same choice: a block list is written as a list and has no .qlk
    // division, so this branch returns before those rules.
    if (data[QuickLinkSlots::Style] == QuickLinkSlots::kBlockList) {
        // CSS adds the padding to the height. In a horizontal list a box of 40 with a top space of
        // 10 gives a height of 30, and with the bottom padding of 0 the link fills the box
        // exactly. A vertical link adds up its own: top 4, font 12 and bottom 4 give 20. The sums
        // are made in 64 bits and then limited, so extreme values do not wrap.
        const int32_t height = horizontal
            ? SaturateSize(int64_t(m_pBox->m_nHeight) - space.top)
            : SaturateSize(int64_t(space.top) + data[QuickLinkSlots::FontSize] + space.bottom);
        const int32_t bottom = horizontal ? 0 : space.bottom;
        m_strStyle += name + " ul{margin:0; padding:0;}\r\n";
        m_strStyle += name + " li{overflow:inherit; list-style-type:none; margin:0; padding:0"
            + (horizontal ? "; float:left" : "") + "; } \r\n";
        m_strStyle += name + " a{text-decoration:none; display:block; height:" + Px(height)
            + "; padding:" + FormatCssBoxValues(space.left, space.top, space.right, bottom) + "; color:"
            + Colour(data[QuickLinkSlots::TextColor]) + (horizontal ? "; float:left" : "") + ";}\r\n";
        // The class makes this selector more specific than the plain link rule, so it replaces
        // that rule's left and top padding for the first link.
        m_strStyle += name + " a.first{padding-left:" + Px(data[QuickLinkSlots::FirstTextLeft])
            + "; padding-top:" + Px(data[QuickLinkSlots::FirstTextTop]) + "; } \r\n";
        m_strStyle += name + " a:hover{" + hover + ";}\r\n";
        return;
    }
    m_strStyle += name + " .qlk { position:relative; left:" + Px(data[QuickLinkSlots::FirstTextLeft])
        + "; top:" + Px(data[QuickLinkSlots::FirstTextTop])
        + "; font-size:" + Px(data[QuickLinkSlots::FontSize]) + ";}\r\n";
    m_strStyle
        += name + " .qlk a{text-decoration:none; color:" + Colour(data[QuickLinkSlots::TextColor]) + ";}\r\n";
    m_strStyle += name + " .qlk a:hover{" + hover + ";}\r\n";
}

void CElementCodeGenerator::WriteQuickLinkMarkup()
{
    const CElementData& data = Data();
    // The rows are pairs: the text at an even index and its link right after it.
    const std::vector<std::string>& rows = data.m_vecRows;
    if (data[QuickLinkSlots::Style] == QuickLinkSlots::kBlockList) {
        m_strMarkup += Indent(1) + "<ul>";
        // Written as i + 1 < size, the test also holds for an empty list, where size - 1 would
        // wrap round to a huge number. A last row without a partner is not used as a link.
        for (size_t i = 0; i + 1 < rows.size(); i += 2) {
            m_strMarkup += "<li>" + Href(rows[i + 1]) + (i == 0 ? " class=\"first\"" : "") + ">" + rows[i]
                + "</a></li>";
        }
        m_strMarkup += "</ul>\r\n";
        return;
    }
    const std::string separator = data[QuickLinkSlots::Style] == QuickLinkSlots::kCustomSeparator
        ? data[QuickLinkSlots::Separator]
        : std::string(" |");
    m_strMarkup += Indent(1) + "<div class=\"qlk\">\r\n" + Indent(2);
    for (size_t i = 0; i + 1 < rows.size(); i += 2) {
        m_strMarkup += "  " + Href(rows[i + 1]) + ">" + rows[i] + "</a>";
        // With four rows, i = 0 is followed by a separator, and at i = 2 the sum reaches 4 and the
        // line ends, so nothing trails the last link.
        if (i + 2 >= rows.size()) {
            m_strMarkup += "\r\n";
        } else {
            // The separator is used in a horizontal row only; a vertical one puts each link on its
            // own line.
            m_strMarkup += data[QuickLinkSlots::Horizontal] ? separator : std::string("<br>");
        }
    }
    m_strMarkup += Indent(1) + "</div>\r\n";
}

void CElementCodeGenerator::WriteTagStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    const RECT& space = data[TagSlots::Space];
    m_strStyle += name
        + " .tagi { position:relative; text-align:" + TextAlignPlacing(data[TagSlots::Align], space.left)
        + "; top:" + Px(space.top) + "; clear:both;}\r\n";
    // Both selectors are scoped to the box, so that the visited links of the
    // rest of the page keep their own style.
    m_strStyle += name + " .tagi a:link, " + name
        + " .tagi a:visited { text-decoration:" + (data[TagSlots::Underline] ? "underline; " : "none; ")
        + (data[TagSlots::LinkColorSet] ? "color:" + Colour(data[TagSlots::LinkColor]) + ";" : "")
        + (data[TagSlots::LinkBackSet] ? "background:" + Colour(data[TagSlots::LinkBackColor]) + ";" : "")
        + "}\r\n";
    // This rule must follow the one for a:link and a:visited. All three selectors weigh the same,
    // so the later one wins, and in the other order the hover look would not show.
    m_strStyle += name
        + " .tagi a:hover { text-decoration:" + (data[TagSlots::HoverUnderline] ? "underline;" : "none;")
        + (data[TagSlots::HoverColorSet] ? "color:" + Colour(data[TagSlots::HoverColor]) + ";" : "")
        + (data[TagSlots::HoverBackSet] ? "background:" + Colour(data[TagSlots::HoverBackColor]) + ";" : "")
        + "}\r\n";
}

void CElementCodeGenerator::WriteTagMarkup()
{
    const CElementData& data = Data();
    const std::vector<std::string>& rows = data.m_vecRows;
    std::string separator;
    // Browsers fold a run of blanks into one, so each blank of the separator becomes a
    // non-breaking space to keep the width as typed.
    for (const char c : data[TagSlots::Separator]) {
        separator += c == ' ' ? std::string("&nbsp;") : std::string(1, c);
    }
    m_strMarkup += Indent(1) + "<div class=\"tagi\">\r\n" + Indent(2);
    for (size_t k = 0; k + 1 < rows.size(); k += 2) {
        const std::string& text = rows[k];
        const std::string& link = rows[k + 1];
        // A row without a link is written as plain text, which is also how a line break tag gets
        // between the tags.
        if (!link.empty()) {
            m_strMarkup += "  " + Href(link) + ">" + text + "</a>";
        } else {
            m_strMarkup += (k == 0 ? "" : " ") + text;
        }
        if (k + 2 >= rows.size()) {
            // Neither the row before a line break nor the break itself is followed by a separator,
            // so that none ends or begins a line. The look ahead to rows[k + 2] is within bounds
            // because the branch above has taken the last row.
            m_strMarkup += "\r\n";
        } else if (data[TagSlots::LinkColorSet] && !EqualsIgnoringCase(text, "<BR>")
            && !EqualsIgnoringCase(rows[k + 2], "<BR>")) {
            m_strMarkup += separator;
        }
    }
    m_strMarkup += Indent(1) + "</div>\r\n";
}

void CElementCodeGenerator::WriteCommentLineStyle()
{
    const CElementData& data = Data();
    // WriteCommentLineMarkup leaves on the same test, so an empty comment has neither rules nor a
    // division.
    if (data[CommentLineSlots::Text].empty()) {
        return;
    }
    const std::string name = Selector();
    const RECT& space = data[CommentLineSlots::Space];
    const int32_t type = data[CommentLineSlots::Type];
    m_strStyle += name + " .comment { position:relative; text-align:"
        + TextAlignPlacing(data[CommentLineSlots::Align], space.left) + "; top:" + Px(space.top) + ";}\r\n";
    // Plain text needs no link rules. The old flag asks for them whatever the type says, just as
    // it makes the markup write a link.
    if (data[CommentLineSlots::OldWholeLink] || type > CommentLineSlots::kPlainText) {
        // Unless the links lie within the text, the link becomes a block, so that the area it
        // covers is clickable and not just the words. Its height is what the top offset leaves of
        // the box: 30 with an offset of 8 gives 22.
        m_strStyle += name
            + (data[CommentLineSlots::Underline] ? " a{text-decoration:underline;"
                                                 : " a{text-decoration:none;")
            + (type == CommentLineSlots::kLinksInText ? " margin:0; padding:0; height:"
                                                      : " margin:0; padding:0; display:block; height:")
            + Px(SaturateSize(int64_t(m_pBox->m_nHeight) - space.top))
            + "; color:" + Colour(data[CommentLineSlots::LinkColor]) + ";}\r\n";
        m_strStyle += name + " a:hover{"
            + HoverEffect(data[CommentLineSlots::Hover], data[CommentLineSlots::HoverColor]) + ";}\r\n";
    }
}

void CElementCodeGenerator::WriteCommentLineMarkup()
{
    const CElementData& data = Data();
    if (data[CommentLineSlots::Text].empty()) {
        return;
    }
    const int32_t type = data[CommentLineSlots::Type];
    // In "Link in the Text" the text is the user's own markup.
    std::string text = data[CommentLineSlots::Text];
    // Escaping the user's own markup would show its tags as text; the other types are plain words
    // and need it.
    if (type != CommentLineSlots::kLinksInText) {
        EscapeHtmlSpecialChars(text);
    }
    m_strMarkup += Indent(1) + "<div class=\"comment\">\r\n" + Indent(2);
    if (data[CommentLineSlots::OldWholeLink] || type == CommentLineSlots::kWholeLink) {
        const int32_t kind = data[CommentLineSlots::LinkKind];
        // Email and web links get their scheme put in front; for any other kind the stored link is
        // used as it is.
        const char* scheme = kind == CommentLineSlots::kEmailLink ? "mailto:"
            : kind == CommentLineSlots::kWebLink                  ? "http://"
                                                                  : "";
        m_strMarkup += "  " + Href(scheme + data[CommentLineSlots::Link])
            + (data[CommentLineSlots::NewWindow] ? NewWindowAttribute() : "") + ">" + text + "</a>";
    } else {
        m_strMarkup += text;
    }
    m_strMarkup += "\r\n" + Indent(1) + "</div>\r\n";
}
