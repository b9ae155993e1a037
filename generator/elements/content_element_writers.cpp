// The writers of the script, colourful text, free style, icon list and image
// kinds. Script and free-style boxes hold the user's own markup, which is
// written as it is (free style with its local pictures copied).
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "imaging/image_file_queries.h"
#include "imaging/output/user_image_copier.h"
#include "model/box/box_font.h"
#include "model/box/box_user_files.h"
#include "model/box/element_defaults.h"
#include "model/box/element_files.h"
#include "model/box/icon_lists.h"
#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/box/slots/colorful_text_slots.h"
#include "model/box/slots/free_style_slots.h"
#include "model/box/slots/icon_list_slots.h"
#include "model/box/slots/image_slots.h"
#include "model/box/slots/position_slots.h"
#include "model/files/program_folders.h"
#include "model/text/colour_text.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string Px(int32_t value)
{
    return FormatCssPixels(value);
}

// The leading decimal number of a text, as a C program reads one: blanks,
// a sign, digits with an optional fraction; 0 when there is none.
double LeadingNumber(const std::string& text)
{
    // Blanks and the sign are taken off by hand because std::from_chars skips no white space and
    // accepts no plus sign. "-12.5em" gives 12.5 from the digits and then -12.5; "1e3" stops at
    // the letter and gives 1.
    size_t at = text.find_first_not_of(" \t\r\n\f\v");
    if (at == std::string::npos) {
        return 0;
    }
    bool negative = false;
    // One sign is taken. With a second one the digit scan below finds nothing, from_chars gets an
    // empty range and the result is 0.
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    double value = 0;
    const char* begin = text.data() + at;
    const char* end = text.data() + text.size();
    // Digits and a fraction only: no exponent, "inf" or "nan" from a row.
    const char* stop = begin;
    while (stop < end && *stop >= '0' && *stop <= '9') {
        ++stop;
    }
    if (stop < end && *stop == '.') {
        ++stop;
        while (stop < end && *stop >= '0' && *stop <= '9') {
            ++stop;
        }
    }
    // Covers a range without digits, such as a lone point, and a number too large for a double;
    // both count as 0. from_chars takes the point as the decimal sign whatever the locale, so the
    // result is the same on every system.
    if (std::from_chars(begin, stop, value, std::chars_format::fixed).ec != std::errc()) {
        return 0;
    }
    return negative ? -value : value;
}

// The style of one colourful text piece: its size by unit (1 px, 2 %, 3 pt
// with the whole number, 4 em with six decimals), then its colour without
// a closing ";".
std::string PieceStyle(
    const std::string& sizeText, const std::string& unitText, const std::string& colourText)
{
    // The size is kept in two forms: the whole number for pixels, percent and points, and the full
    // value for em, where a fraction such as 1.5 matters.
    const double size = LeadingNumber(sizeText);
    const int32_t whole = SizeFromFloat(size);
    std::string style;
    // The unit is stored as text too and goes through the same reader, so an empty or unreadable
    // unit counts as 0.
    switch (SizeFromFloat(LeadingNumber(unitText))) {
    case kUnitPx:
        style = "font-size:" + FormatInt(whole) + "px;";
        break;
    case kUnitPercent:
        style = "font-size:" + FormatInt(whole) + "%;";
        break;
    case kUnitPt:
        style = "font-size:" + FormatInt(whole) + "pt;";
        break;
    case kUnitEm: {
        // The longest finite double has 309 digits before the point; with a sign, the point and
        // six decimals that makes 317 characters, so 400 are enough. A size of 1.5 is written as
        // 1.500000em.
        std::array<char, 400> buffer;
        const auto result
            = std::to_chars(buffer.data(), buffer.data() + buffer.size(), size, std::chars_format::fixed, 6);
        if (result.ec == std::errc()) {
            style = "font-size:" + std::string(buffer.data(), result.ptr) + "em;";
        }
        break;
    }
    // An unknown unit leaves out the size, but the colour below is still added.
    default:
        break;
    }
    if (!colourText.empty()) {
        style += "color:" + FormatCssColor(ParseColorDigits(colourText));
    }
    return style;
}

// The link hover rule of the colourful text and the free style: 1 bold, 2
// underline, 3 colour, 4 underline and colour.
std::string LinkHover(int32_t effect, COLORREF colour, const char* boldText, const char* underlineText)
{
    // The bold and underline texts come from the caller, as the colourful text passes them without
    // a closing semicolon and the free style with one. An effect that is not listed gives an empty
    // text, and the caller then writes a hover rule with nothing in it.
    switch (effect) {
    case TextHoverKind::kBold:
        return boldText;
    case TextHoverKind::kUnderline:
        return underlineText;
    case TextHoverKind::kColour:
        return "color:" + FormatCssColor(colour);
    case TextHoverKind::kUnderlineColour:
        return "text-decoration:underline;color:" + FormatCssColor(colour);
    default:
        return {};
    }
}

// The float and padding of the icon list's and image's rules by alignment:
// 0 left, 5 right, 10 (icon list only) centred without float.
std::string FloatAndPadding(int32_t align, int32_t left, int32_t top, int32_t right, bool centredAllowed)
{
    // Padding goes on the side the element floats to, and on top: the left case ignores the right
    // value and the right case ignores the left one. WriteIconListStyle relies on this when it
    // passes its gap for both sides.
    switch (align) {
    case IconListSlots::kAcrossFromLeft:
        return "float:left; margin:0;" + MakeCssPadding(left, top, 0, 0);
    case IconListSlots::kAcrossFromRight:
        return "float:right; margin:0;" + MakeCssPadding(0, top, right, 0);
    case IconListSlots::kDown:
        // The image kind shares these alignment values but passes false here, so for it this value
        // adds no float and no padding.
        return centredAllowed ? "float:none; margin:0;" + MakeCssPadding(left, top, right, 0) : std::string();
    default:
        return {};
    }
}

// A width or height attribute of the image: 0 the picture's own size (when
// it is known), 1 full, 2 custom in pixels (unit 0) or percent.
std::string ImageSizeAttribute(
    const char* attribute, int32_t mode, int32_t natural, bool known, int32_t custom, int32_t customUnit)
{
    switch (mode) {
    case ImageSlots::kOwnSize:
        // An unknown size leaves the attribute out, so the browser falls back on the picture's own
        // measure instead of a width or height of 0.
        return known ? std::string(" ") + attribute + "=\"" + Px(natural) + "\"" : std::string();
    case ImageSlots::kBoxSize:
        return std::string(" ") + attribute + "=\"100%\"";
    case ImageSlots::kCustomSize:
        return std::string(" ") + attribute + "=\""
            + (customUnit == ImageSlots::kPixels ? Px(custom) : FormatCssPercent(custom)) + "\"";
    default:
        return {};
    }
}

} // namespace

// The class passed here must stay the same as that of the div in WriteJavaScriptMarkup, or the
// alignment and offsets miss the script.
void CElementCodeGenerator::WriteJavaScriptStyle()
{
    WriteAlignedBlockRule("frms");
}

void CElementCodeGenerator::WriteJavaScriptMarkup()
{
    // With no code the div is still written, just empty, so the rule from WriteJavaScriptStyle
    // keeps its target.
    const std::string& code = Data()[JavaScriptSlots::Code];
    m_strMarkup += Indent(1) + "<div class=\"frms\">\r\n";
    if (!code.empty()) {
        m_strMarkup += Indent(2) + code + "\r\n";
    }
    m_strMarkup += Indent(1) + "</div>\r\n";
}

// These rules are the defaults for the whole paragraph. A piece with its own size or colour gets
// an inline style from PieceStyle in WriteColorfulTextMarkup, which takes precedence over the
// rules written here.
void CElementCodeGenerator::WriteColorfulTextStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    using namespace ColorfulTextSlots;
    m_strStyle += name + " p{" + MakeCssFontFamily(data[Font]) + MakeCssFontSize(data[Size], data[Unit])
        + MakeCssFontWeight(data[Weight]) + MakeCssTextAlign(data[Align]) + MakeCssColor(data[TextColor])
        + " margin:0;" + MakeCssPaddingFromRect(data[Space]) + "}\r\n";
    // Underline and bold apply to the links alone; the text around them takes its weight from the
    // p rule. Underline is written in both cases, since leaving it out would give the browser's
    // own underline.
    m_strStyle += name + (data[Underline] ? " a {text-decoration:underline;" : " a {text-decoration:none;")
        + (data[Bold] ? " font-weight:bold;" : "") + MakeCssColor(data[LinkColor]) + "}\r\n";
    // Values up to kNoChange write no hover rule, so links keep their normal look under the
    // pointer.
    if (data[Hover] > TextHoverKind::kNoChange) {
        m_strStyle += name + " a:hover {"
            + LinkHover(data[Hover], data[HoverColor], "font-weight:bold", "text-decoration:underline")
            + "}\r\n";
    }
}

// Joins the pieces of text into one paragraph. Each piece takes nine consecutive rows: size, unit
// and bold flag at 0 to 2, colour, text and link at 6 to 8. Rows 3 to 5 are stepped over here but
// still count towards the nine.
void CElementCodeGenerator::WriteColorfulTextMarkup()
{
    const std::vector<std::string>& rows = Data().m_vecRows;
    constexpr size_t kPieceRows = 9;
    std::string text;
    // Takes complete groups only. With 20 rows it writes the pieces at 0 and 9 and stops at 18, as
    // 27 is more than 20.
    for (size_t i = 0; i + kPieceRows <= rows.size(); i += kPieceRows) {
        const std::string style = PieceStyle(rows[i], rows[i + 1], rows[i + 6]);
        // The flag is whether the row holds text at all, so even "0" makes the piece bold.
        const bool bold = !rows[i + 2].empty();
        const std::string& piece = rows[i + 7];
        const std::string& link = rows[i + 8];
        const std::string body = (bold ? "<strong>" : "") + piece + (bold ? "</strong>" : "");
        // A linked piece carries its style on the link itself. On a span around the link the
        // colour would be lost, because the general rule for links sets one directly. A piece with
        // neither link nor style goes in without a wrapper.
        if (!link.empty()) {
            text += "<a href=\"" + EscapeHtmlAttribute(link) + "\""
                + (style.empty() ? "" : " style=\"" + style + "\"") + ">" + body + "</a>";
        } else if (!style.empty()) {
            text += "<span style=\"" + style + "\">" + body + "</span>";
        } else {
            text += body;
        }
    }
    text = KeepBlanksAndLineBreaks(std::move(text));
    m_strMarkup += Indent(1) + "<p>\r\n" + Indent(2) + text;
    // The line break and indent before the closing tag are added just when there is text to set
    // off.
    if (!text.empty()) {
        m_strMarkup += "\r\n" + Indent(1);
    }
    m_strMarkup += "</p>\r\n";
}

void CElementCodeGenerator::WriteFreeStyleStyle()
{
    // Held non-const for InitFreeStyleUnderline, which must run before Underline is read for the
    // link rule below.
    CElementData& data = Data();
    InitFreeStyleUnderline(data);
    const std::string name = Selector();
    using namespace FreeStyleSlots;
    // The link colour is written just when one was set. Otherwise the links keep the colour that
    // other rules or the browser give them.
    m_strStyle += name + (data[Underline] ? " a {text-decoration:underline;" : " a {text-decoration:none;")
        + (data[Bold] ? " font-weight:bold;" : "") + (data[LinkColorSet] ? MakeCssColor(data[LinkColor]) : "")
        + "}\r\n";
    if (data[Hover] > TextHoverKind::kNoChange) {
        m_strStyle += name + " a:hover {"
            + LinkHover(data[Hover], data[HoverColor], "font-weight:bold;", "text-decoration:underline;")
            + "}\r\n";
    }
    m_strStyle
        += name + " .fstyl { position:relative; margin:0;" + MakeCssPaddingFromRect(data[Space]) + "}\r\n";
}

void CElementCodeGenerator::WriteFreeStyleMarkup()
{
    // A copy, not a reference: the picture paths are replaced in it for the output, and the box
    // keeps the paths the user entered.
    std::string html = Data()[FreeStyleSlots::Html];
    m_strMarkup += Indent(1) + "<div class=\"fstyl\">\r\n";
    if (!html.empty()) {
        std::vector<CUserImageSource> found;
        // The found entries hold positions in this exact text, so nothing may change html between
        // the search and the replacement on the next line.
        FindUserHtmlImages(html, found);
        CopyUserHtmlImages(html, found);
        m_strMarkup += Indent(2) + html + "\r\n";
    }
    m_strMarkup += Indent(1) + "</div>\r\n";
}

// Styles the first icon apart from the others, because the first stands off from the edge of the
// box by Space and each later one off from its neighbour by EachSpace. WriteIconListMarkup assigns
// the two classes.
void CElementCodeGenerator::WriteIconListStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    const RECT& space = data[IconListSlots::Space];
    const int32_t align = data[IconListSlots::Arrangement];
    const int32_t gap = data[IconListSlots::EachSpace];
    m_strStyle += name + " .first {position:relative; "
        + FloatAndPadding(align, space.left, space.top, space.right, true) + "}\r\n";
    m_strStyle += name + " .first img {border:0;}\r\n";
    // The gap stands before every further icon: on its left or right, or
    // above it in a centred column.
    const std::string each = align == IconListSlots::kDown
        ? FloatAndPadding(align, space.left, gap, space.right, true)
        : FloatAndPadding(align, gap, space.top, gap, true);
    // With a left space of 20 and a gap of 8 in a row from the left, the first icon has 20 pixels
    // of left padding and each later one 8. In a centred column the side spaces stay and the gap
    // takes the place of the top space.
    m_strStyle += name + " .each {position:relative; " + each + "}\r\n";
    m_strStyle += name + " .each img {border:0;}\r\n";
}

// Writes one linked picture per entry of m_vecRows. The links and source kinds are read at the
// same index, so the lists have to be brought to one length before the loop.
void CElementCodeGenerator::WriteIconListMarkup()
{
    const CElementData& data = Data();
    // Parallel lists, which a file may hold of different lengths: read
    // evened, as the page shows them.
    std::vector<std::string> links = data.m_vecRows2;
    // The links and source numbers are copied so that evening them out leaves the lists stored in
    // the box as they were.
    std::vector<int32_t> sources = data.m_vecNumbers;
    EvenIconLists(data.m_vecRows, links, sources);
    // A flag instead of a test for index 0: when the first entry has no picture and is skipped,
    // the next icon that is shown still gets the first class and its edge spacing.
    bool first = true;
    for (size_t i = 0; i < data.m_vecRows.size(); ++i) {
        const std::string& icon = data.m_vecRows[i];
        // User icons are stored as paths, stock icons as file names within the icons folder, so
        // each goes through its own copy method. Both return an empty text when there is nothing
        // to refer to.
        const std::string reference = IconListShowsUserIcon(sources[i])
            ? CopyUserPicture(icon)
            : CopyStockPicture(GetIconsFolder(), icon);
        if (reference.empty()) {
            continue; // no picture, no icon
        }
        m_strMarkup += Indent(0) + (first ? "<div class=\"first\">" : "<div class=\"each\">") + "<a href=\""
            + EscapeHtmlAttribute(links[i]) + "\"><img src=\"" + reference
            + (m_bXhtml ? "\" alt=\"Icon\" />" : "\" alt=\"Icon\">") + "</a></div>\r\n";
        first = false;
    }
}

// The last argument refuses the centred case, so the rule holds just the position for an alignment
// other than left or right.
void CElementCodeGenerator::WriteImageStyle()
{
    const CElementData& data = Data();
    const RECT& space = data[ImageSlots::Space];
    m_strStyle += Selector() + " .imgwo {position:relative; "
        + FloatAndPadding(data[ImageSlots::Align], space.left, space.top, space.right, false) + "}\r\n";
}

void CElementCodeGenerator::WriteImageMarkup()
{
    const CElementData& data = Data();
    // Without a user picture the whole tag is left out, although WriteImageStyle has still written
    // its rule.
    if (!ImageShowsUserPicture(data)) {
        return;
    }
    const std::string path = MakeNativePath(data[ImageSlots::Path]);
    // The size is measured on the user's own file, while the tag refers to the copy made on the
    // next line.
    const CImageSize size = GetImageFileSize(path);
    const std::string reference = CopyImageToOutput(path, MakeImageContext());
    if (reference.empty()) {
        return; // no picture to show, and no empty src
    }
    // Both sides must be positive: a size with one side missing counts as unknown, and then
    // neither attribute is written in own-size mode.
    const bool known = size.width > 0 && size.height > 0;
    // Width and height each have their own mode and unit, so a full width can stand beside an
    // own-size height. The class must match the one in WriteImageStyle.
    m_strMarkup += Indent(1) + "<img src=\"" + reference + "\""
        + ImageSizeAttribute("width", data[ImageSlots::WidthMode], size.width, known, data[ImageSlots::Width],
            data[ImageSlots::WidthUnit])
        + ImageSizeAttribute("height", data[ImageSlots::HeightMode], size.height, known,
            data[ImageSlots::Height], data[ImageSlots::HeightUnit])
        + " alt=\"\" class=\"imgwo\"" + (m_bXhtml ? "/>" : ">") + "\r\n";
}
