// The combo options (a drop-down list of links with an optional label,
// placed absolutely in its box) and the simple image link (a picture with an
// optional caption, optionally wrapped in one link).
#include "generator/elements/element_code_generator.h"

#include "model/box/box_font.h"
#include "model/box/element_files.h"
#include "model/box/layout_box.h"
#include "model/box/slots/combo_options_slots.h"
#include "model/box/slots/image_link_slots.h"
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

// Writes the rules for the box that WriteComboOptionsMarkup fills: one for the opt div, one for
// its select and, when a label will be shown, one for the label. The class and tag names here must
// match the ones that method and its two helpers write.
void CElementCodeGenerator::WriteComboOptionsStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    const int32_t placement = data[ComboOptionsSlots::Arrangement];
    // Arrangement values below kListRight anchor the div by its left edge, the others by its
    // right. The same stored Place.left serves both, so with 20 in it a right-hand arrangement
    // stands 20 pixels in from the right edge.
    m_strStyle += name + " .opt { position:absolute; top:" + Px(data[ComboOptionsSlots::Place].top)
        + (placement < ComboOptionsSlots::kListRight ? "; left:" : "; right:")
        + Px(data[ComboOptionsSlots::Place].left) + "; z-index:101;}\r\n";
    m_strStyle += name + " .opt select { float:left; width:" + Px(data[ComboOptionsSlots::Width])
        + "; height:" + Px(data[ComboOptionsSlots::Height]) + "; "
        + MakeCssFontSize(data[ComboOptionsSlots::FontSize], data[ComboOptionsSlots::FontUnit])
        + " color:" + Colour(data[ComboOptionsSlots::TextColor])
        + "; background:" + Colour(data[ComboOptionsSlots::BackColor]) + ";}\r\n";
    // The two arrangements of a list alone have no label, and WriteComboOptionsLabel writes
    // nothing for an empty text, so in these cases there is nothing for a label rule to style.
    if (placement != ComboOptionsSlots::kListLeft && placement != ComboOptionsSlots::kListRight
        && !data[ComboOptionsSlots::Label].empty()) {
        // LabelSpace.left is the gap between label and list, whichever comes first. A label before
        // the list takes it as a right margin, a label after the list as a left margin. Label and
        // select both float left, so their order in the markup is their order on the page.
        m_strStyle += name + " .opt label { float:left; "
            + MakeCssFontSize(data[ComboOptionsSlots::LabelFontSize], data[ComboOptionsSlots::LabelFontUnit])
            + " color:" + Colour(data[ComboOptionsSlots::LabelColor])
            + (placement == ComboOptionsSlots::kLabelListLeft
                        || placement == ComboOptionsSlots::kLabelListRight
                    ? "; margin-right:"
                    : "; margin-left:")
            + Px(data[ComboOptionsSlots::LabelSpace].left)
            + "; margin-top:" + Px(data[ComboOptionsSlots::LabelSpace].top) + ";}\r\n";
    }
}

// The arrangement decides the order of label and list here, while the left or right anchoring
// comes from the style rule alone. That is why each left arrangement shares its branch with its
// right twin. A value outside the six leaves the div empty.
void CElementCodeGenerator::WriteComboOptionsMarkup()
{
    m_strMarkup += Indent(2) + "<div class=\"opt\">\r\n";
    switch (Data()[ComboOptionsSlots::Arrangement]) {
    case ComboOptionsSlots::kListLeft:
    case ComboOptionsSlots::kListRight:
        WriteComboOptionsSelect();
        break;
    case ComboOptionsSlots::kLabelListLeft:
    case ComboOptionsSlots::kLabelListRight:
        WriteComboOptionsLabel();
        WriteComboOptionsSelect();
        break;
    case ComboOptionsSlots::kListLabelLeft:
    case ComboOptionsSlots::kListLabelRight:
        WriteComboOptionsSelect();
        WriteComboOptionsLabel();
        break;
    default:
        break;
    }
    m_strMarkup += Indent(2) + "</div>\r\n";
}

// Writes nothing for an empty text, in step with the test in WriteComboOptionsStyle that drops the
// label rule.
void CElementCodeGenerator::WriteComboOptionsLabel()
{
    const std::string& label = Data()[ComboOptionsSlots::Label];
    if (!label.empty()) {
        m_strMarkup += Indent(3) + "<label>" + label + "</label>\r\n";
    }
}

void CElementCodeGenerator::WriteComboOptionsSelect()
{
    // The choice of OpenAs changes just the script in the opening tag. Both scripts test the value
    // first, so picking an entry with an empty link, such as a heading row, leads nowhere.
    const CElementData& data = Data();
    m_strMarkup += Indent(3)
        + (data[ComboOptionsSlots::OpenAs] == ComboOptionsSlots::kOpenNewWindow
                ? "<select name=\"url\" onChange=\"if(this.value != '') "
                  "window.open(this.value, '_blank', '');\">\r\n"
                : "<select name=\"url\" onChange=\"if(this.value != '') parent.location = "
                  "this.value;\">\r\n");
    // Triples of text, link and marker; a trailing part triple is left out.
    const std::vector<std::string>& rows = data.m_vecRows;
    // The bound adds to i instead of subtracting from size(), which is unsigned and would wrap
    // round on an empty list. With 7 strings the loop writes the triples at 0 and 3 and stops at
    // 6, since 8 is not below 7.
    for (size_t i = 0; i + 2 < rows.size(); i += 3) {
        // The marker must be exactly the capital letter O for the entry to start out selected;
        // another text leaves it plain.
        m_strMarkup += Indent(4) + "<option value=\"" + EscapeHtmlAttribute(rows[i + 1]) + "\""
            + (rows[i + 2] == "O" ? " selected" : "") + ">" + rows[i] + "</option>\r\n";
    }
    m_strMarkup += Indent(3) + "</select>\r\n";
}

// Writes the rules for the alink div of WriteImageLinkMarkup and for the p, a and img inside it.
// The caption position, the link flag and the border each change several rules, so they are read
// once at the top.
void CElementCodeGenerator::WriteImageLinkStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector() + " .alink";
    const RECT& place = data[ImageLinkSlots::Place];
    const int32_t align = data[ImageLinkSlots::Align];
    const int32_t caption = data[ImageLinkSlots::CaptionPosition];
    const bool linked = data[ImageLinkSlots::Linked];
    std::string rule = name + " { position:relative; ";
    // Left and right alignment add their own offset in the switch below, so the plain left offset
    // is written here just for the unset and centred cases. Writing it for right alignment too
    // would give the box a left and a right offset at once.
    if (align == kAlignNotSet || align == kAlignCenter) {
        rule += "left:" + Px(place.left) + "; ";
    }
    switch (align) {
    case kAlignLeft:
        rule += "float:left; text-align:left; left:" + Px(place.left);
        break;
    case kAlignRight:
        // Place.left is the distance from whichever side the box is aligned to, so here it becomes
        // the right offset.
        rule += "float:right; text-align:right; right:" + Px(place.left);
        break;
    case kAlignCenter:
        rule += "text-align: center";
        break;
    default:
        break;
    }
    // The pieces above end without a semicolon, and this line supplies it. With no alignment set,
    // two semicolons follow each other, which CSS reads as an empty declaration.
    m_strStyle += rule + "; top:" + Px(place.top) + "; }\r\n";

    // The caption and link rules go with a caption text only.
    if (!data[ImageLinkSlots::Caption].empty()) {
        if (data[ImageLinkSlots::HasCaption]) {
            // For a linked picture the colour is left to the rule on a. The caption paragraph
            // stands inside the link, and a colour set on the paragraph itself would win over the
            // one inherited from the link, so a hover colour would not show on the text.
            m_strStyle += name + " p { position:relative;"
                + (caption < ImageLinkSlots::kCaptionAbove ? " float:left;" : "") + " margin:0;"
                + MakeCssPaddingFromRect(data[ImageLinkSlots::CaptionSpace])
                + " font-size:" + Px(data[ImageLinkSlots::CaptionFontSize]) + ";"
                + MakeCssFontWeight(data[ImageLinkSlots::CaptionWeight])
                + (linked ? "" : MakeCssColor(data[ImageLinkSlots::CaptionColor])) + "}\r\n";
        }
        if (linked) {
            m_strStyle += name + " a { text-decoration:none; margin:0; padding:0;"
                + MakeCssColor(data[ImageLinkSlots::CaptionColor]) + "}\r\n";
            std::string hover;
            switch (data[ImageLinkSlots::CaptionHover]) {
            case HoverKind::kBold:
                hover = "font-weight:bold";
                break;
            case HoverKind::kUnderline:
                hover = "text-decoration:underline";
                break;
            case HoverKind::kTextColour:
                hover = "color:" + Colour(data[ImageLinkSlots::HoverColor]);
                break;
            // Hover kinds other than the three above are shown as a background in HoverColor.
            default:
                hover = "background:" + Colour(data[ImageLinkSlots::HoverColor]);
                break;
            }
            m_strStyle += name + " a:hover{" + hover + ";}\r\n";
        }
    }
    const int32_t border = data[ImageLinkSlots::Border];
    // Picture and caption float together when the position value is below kCaptionAbove, which
    // sets them side by side; otherwise they stack. A border of zero or less is written out as
    // border:0, since older browsers draw a frame of their own round a linked picture.
    m_strStyle += name + " img { position:relative;"
        + (caption < ImageLinkSlots::kCaptionAbove ? " float:left;" : "")
        + (border > 0 ? " border:" + FormatCssPixels(border, true)
                    + GetCssBorderStyleName(data[ImageLinkSlots::BorderStyle], true)
                    + Colour(data[ImageLinkSlots::BorderColor]) + ";"
                      : std::string(" border:0;"))
        + "}\r\n";
}

// Builds the inner line in one string, from the opening of the link through picture and caption to
// its close, and then wraps it in the alink div. Both parts lie inside the link, so a click on the
// caption follows it too.
void CElementCodeGenerator::WriteImageLinkMarkup()
{
    const CElementData& data = Data();
    const bool linked = data[ImageLinkSlots::Linked];
    std::string line = Indent(2);
    if (linked) {
        line += "<a href=\"" + EscapeHtmlAttribute(data[ImageLinkSlots::Link]) + "\""
            + (data[ImageLinkSlots::NewWindow] ? NewWindowAttribute() : "") + ">";
    }
    // May be empty when there is no picture to show; the caption and the link are still written
    // then.
    const std::string picture = WriteImageLinkPicture();
    // Needs both the switch and a text, so an enabled but empty caption leaves no empty paragraph
    // behind.
    if (data[ImageLinkSlots::HasCaption] && !data[ImageLinkSlots::Caption].empty()) {
        const std::string caption = "<p>" + KeepBlanksAndLineBreaks(data[ImageLinkSlots::Caption]) + "</p>";
        // Left and above put the caption first in the markup, right and below put it last. The
        // difference between beside and stacked comes from the floats in WriteImageLinkStyle.
        switch (data[ImageLinkSlots::CaptionPosition]) {
        case ImageLinkSlots::kCaptionLeft:
        case ImageLinkSlots::kCaptionAbove:
            line += caption + picture;
            break;
        case ImageLinkSlots::kCaptionRight:
        case ImageLinkSlots::kCaptionBelow:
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

// Returns the complete img tag, or an empty text when no picture could be provided. The size comes
// from one of three places: the custom size, the stock picture's own size, or, for a user picture
// without a custom size, no attributes at all, which leaves it to the browser.
std::string CElementCodeGenerator::WriteImageLinkPicture()
{
    const CElementData& data = Data();
    const bool customSize = data[ImageLinkSlots::CustomSize];
    std::string source;
    if (!ImageLinkShowsUserPicture(data)) {
        int32_t width = 0;
        int32_t height = 0;
        source = CopyStockBodyPicture(data[ImageLinkSlots::StockSize], width, height);
        // The attributes are added inside the src text: it closes the src quote and leaves the
        // last quote open, which the tag below then closes. A source a.png of 40 by 30 becomes
        // a.png" width="40" height="30 at this point. A custom size skips this, or the tag would
        // carry width and height twice.
        if (!source.empty() && !customSize) {
            source += "\" width=\"" + FormatInt(width) + "\" height=\"" + FormatInt(height);
        }
    } else {
        source = CopyUserPicture(data[ImageLinkSlots::Picture]);
    }
    // No picture, and no empty src that would fetch the page itself.
    if (source.empty()) {
        return {};
    }
    // Has to come after the test for an empty source, because the added text would make a missing
    // picture look like a present one. Place.right and Place.bottom hold a width and a height
    // here, not the edges of a rectangle.
    if (customSize) {
        source += "\" width=\"" + FormatInt(data[ImageLinkSlots::Place].right) + "\" height=\""
            + FormatInt(data[ImageLinkSlots::Place].bottom);
    }
    std::string tag = "<img src=\"" + source + "\" alt=\"\"";
    if (!data[ImageLinkSlots::HoverText].empty()) {
        tag += " title=\"" + EscapeHtmlAttribute(data[ImageLinkSlots::HoverText]) + "\"";
    }
    return tag + (m_bXhtml ? "/>" : ">");
}
