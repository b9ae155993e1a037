// The six small boxes (bold, shade, image, comment, image link, image
// comment): a panel of a title bar with an optional "more" link, an
// underline strip, a body in one of twelve styles and, for one title style, a
// lower bar. The six kinds differ only in the data their pages store.
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "imaging/frame_edges.h"
#include "imaging/list_symbols.h"
#include "model/box/box_font.h"
#include "model/box/box_user_files.h"
#include "model/box/element_defaults.h"
#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/box/slots/small_box_slots.h"
#include "model/files/program_folders.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

#include <array>

namespace {

// It takes 64 bits so that callers can add and subtract box sizes freely; the value is limited
// once, at the end.
std::string Px(int64_t value)
{
    return FormatCssPixels(SaturateSize(value));
}

std::string Colour(COLORREF colour)
{
    return FormatCssColor(colour);
}

// The stock body pictures by number, with their sizes.
struct CStockPicture
{
    const char* m_pFile;
    int32_t m_nWidth;
    int32_t m_nHeight;
};
// A picture's position in this table is the number an element stores, and WriteBoxSampleBody also
// picks by position. Reordering or inserting in the middle would change the picture of existing
// elements; add new ones at the end.
constexpr std::array<CStockPicture, 11> kStockPictures = { {
    { "16x16.jpg", 16, 16 },
    { "32x32.jpg", 32, 32 },
    { "50x50.jpg", 50, 50 },
    { "64x64.jpg", 64, 64 },
    { "110x72.jpg", 110, 72 },
    { "120x80.jpg", 120, 80 },
    { "160x90.jpg", 160, 90 },
    { "160x100.jpg", 160, 100 },
    { "200x160.jpg", 200, 160 },
    { "320x240.jpg", 320, 240 },
    { "400x300.jpg", 400, 300 },
} };

// The small boxes list the symbols up to the arrow pointing down.
constexpr int32_t kLastBoxSymbol = 18;

// The shape and direction of a small box's symbol number; false for a
// number outside 0 to kLastBoxSymbol.
bool FindBoxSymbol(int32_t number, int32_t& shape, int32_t& direction)
{
    // The limit is tested first, so for a number above it shape and direction are left as they
    // were.
    return number <= kLastBoxSymbol && FindListedSymbol(number, shape, direction);
}

// It has no line break, so that each sample can put its own ending or a picture around it.
const char* const kSimpleText = "<a href=\"#\">This is a simple text.</a>";

} // namespace

std::string CElementCodeGenerator::CopyResourceImage(const std::string& fileName) const
{
    return CopyStockPicture(GetResourceFolder(), fileName);
}

std::string CElementCodeGenerator::CopyStockBodyPicture(int32_t number, int32_t& width, int32_t& height) const
{
    // The number comes from stored data, so it is checked before it is used as an index. In this
    // case width and height are left untouched.
    if (number < 0 || number >= int32_t(kStockPictures.size())) {
        return {};
    }
    const CStockPicture& picture = kStockPictures[size_t(number)];
    // The size is set before the copy is tried, so it says nothing about success. Callers must go
    // by the returned reference, which is empty on failure.
    width = picture.m_nWidth;
    height = picture.m_nHeight;
    return CopyResourceImage(picture.m_pFile);
}

// With close false the tag ends inside the src attribute, its quote still open, so that
// WriteBoxBody can add a class. The caller then has to write the quote and the end of the tag.
std::string CElementCodeGenerator::MakeSymbolImageTag(
    int32_t number, COLORREF colour, int32_t size, bool close)
{
    CSymbolPicture symbol;
    // No size or an unknown symbol gives no tag. The lookup fills the symbol's family and variant
    // as it goes, so it must come before the picture is written.
    if (size <= 0 || !FindBoxSymbol(number, symbol.m_nFamily, symbol.m_nVariant)) {
        return {};
    }
    symbol.m_nSize = size;
    symbol.m_clrFirst = colour;
    symbol.m_clrSecond = colour;
    const std::string reference = Settings().ImageBuilders().WriteSymbolImage(MakeImageContext(), symbol);
    if (reference.empty()) {
        return {};
    }
    return "<img src=\"" + reference + (close ? (m_bXhtml ? "\" alt=\"\" />" : "\" alt=\"\">") : "");
}

std::string CElementCodeGenerator::MakeBulletImageTag(int32_t mode, COLORREF colour)
{
    // Without a picture file the result is an empty string instead of a tag with no address.
    // Callers test for that before adding a space next to it.
    const std::string reference
        = Settings().ImageBuilders().WriteListBulletImage(MakeImageContext(), mode, colour);
    return reference.empty() ? std::string() : "<img src=\"" + reference + "\" alt=\"\"" + EmptyTagEnd();
}

std::string CElementCodeGenerator::MakeArrowImageTag(COLORREF colour)
{
    // The same rule as for the bullet holds: no file, no tag.
    const std::string reference = Settings().ImageBuilders().WriteMoreArrowImage(MakeImageContext(), colour);
    return reference.empty() ? std::string() : "<img src=\"" + reference + "\" alt=\"\"" + EmptyTagEnd();
}

namespace {

// The width of the frame on each side: border, inner border and outer border.
struct CFrameWidths
{
    // There is no bottom width because the title and underline rules place things by the other
    // three sides only.
    int64_t m_nLeft;
    int64_t m_nTop;
    int64_t m_nRight;
};

CFrameWidths FrameWidths(const CBorderStyle& border)
{
    // Converting the first number is enough to make the whole sum 64 bits wide. Borders of 1, 2
    // and 3 on a side give 6.
    return { int64_t(border.m_rcWidth.left) + border.m_rcInnerWidth.left + border.m_rcOuterWidth.left,
        int64_t(border.m_rcWidth.top) + border.m_rcInnerWidth.top + border.m_rcOuterWidth.top,
        int64_t(border.m_rcWidth.right) + border.m_rcInnerWidth.right + border.m_rcOuterWidth.right };
}

// The underline's width as written: 1 becomes 2.
int32_t UnderlineWidth(const CElementData& data)
{
    // The underline's width is kept in the bottom of LinkLook. The strip and the body height both
    // take it from here, so that the height subtracted is the one really written. Zero stays zero
    // and means no strip.
    const int32_t width = data[SmallBoxSlots::LinkLook].bottom;
    return width == 1 ? 2 : width;
}

// Alignment, weight, size, the given background and font of the title bar
// and the lower bar.
std::string BarLook(const CElementData& data, const std::string& background)
{
    // The background is handed in ready made, since producing a gradient may write a file; the one
    // text then serves the title bar and the lower bar alike.
    std::string look = MakeCssTextAlign(data[SmallBoxSlots::TitleAlign])
        + MakeCssFontWeight(data[SmallBoxSlots::TitleWeight])
        + MakeCssFontSize(data[SmallBoxSlots::TitleSize], data[SmallBoxSlots::TitleSizeUnit]) + background;
    // Without a font name nothing is written, and the bar inherits the font of its surroundings.
    if (!data[SmallBoxSlots::Font].empty()) {
        look += " font-family:" + data[SmallBoxSlots::Font] + ";";
    }
    return look;
}

// The title bar; the inner shade title lies inside the frame.
std::string TitleBarRule(const std::string& name, const CLayoutBox& box, const std::string& barLook)
{
    const CElementData& data = box.m_element;
    std::string bar = name + " .ttl { position:relative; ";
    // The other title styles lie over the full box width. This one is moved in by the left and top
    // frame and narrowed by both sides: a box of 200 with a frame of 3 at each side gets a bar of
    // 194.
    if (data[SmallBoxSlots::TitleStyle] == SmallBoxSlots::kInnerShadeTitle) {
        const CFrameWidths frame = FrameWidths(box.m_border);
        if (frame.m_nLeft > 0) {
            bar += "left:" + Px(frame.m_nLeft) + "; ";
        }
        if (frame.m_nTop > 0) {
            bar += "top:" + Px(frame.m_nTop) + "; ";
        }
        // Without a side frame no width is needed, as a block fills the width it is given.
        if (frame.m_nLeft + frame.m_nRight > 0) {
            bar += "width:" + Px(box.m_nWidth - frame.m_nRight - frame.m_nLeft) + "; ";
        }
    }
    return bar + "height:" + Px(data[SmallBoxSlots::TitleHeight]) + ";" + barLook + "}\r\n";
}

// The title text's place in the bar, and its colour.
std::string TitleTextRules(const std::string& name, const CElementData& data)
{
    const int32_t align = data[SmallBoxSlots::TitleAlign];
    const RECT& spaces = data[SmallBoxSlots::TitleSpaces];
    std::string rules;
    // A centred title is placed by text-align from the bar, so it needs only its top space and the
    // side space is not used.
    if (align == kAlignCenter) {
        rules = name + " .ttl p{list-style-type:none; margin:0; padding:0; padding-top:" + Px(spaces.top);
    } else {
        rules = name + " .ttl p{position:relative; margin:0; padding:0";
        // An alignment that is not set is placed like a left one.
        if (align == kAlignNotSet || align == kAlignLeft) {
            rules += "; left:" + Px(spaces.left);
        } else if (align == kAlignRight) {
            // The stored left space is the distance from the side the title stands at, so it
            // becomes the right offset here.
            rules += "; right:" + Px(spaces.left);
        }
        rules += "; top:" + Px(spaces.top);
    }
    rules += ";}\r\n";
    // WriteBoxTitle wraps the title in a link in any case, so its colour has to be set on the
    // link.
    return rules + name + " .ttl a{text-decoration:none; color:" + Colour(data[SmallBoxSlots::TitleColor])
        + ";}\r\n";
}

// The title link at its side of the bar; nothing without one.
std::string TitleLinkRules(const std::string& name, const CElementData& data)
{
    const int32_t link = data[SmallBoxSlots::TitleLink];
    if (link == SmallBoxSlots::kNoLink) {
        return {};
    }
    // TitleSpaces serves two things: left and top place the title text, while right and bottom are
    // the link's distance from its side and from the top.
    const RECT& spaces = data[SmallBoxSlots::TitleSpaces];
    // The comparison needs the left kinds to be numbered from kLeftTypeI up and the right kinds
    // below it. The absolute position is measured from the title bar, which is positioned and
    // contains this division. In LinkLook the right is the weight and the top the size unit.
    return name + " .lnk {position:absolute; " + (link >= SmallBoxSlots::kLeftTypeI ? "left:" : "right:")
        + Px(spaces.right) + "; top:" + Px(spaces.bottom) + ";"
        + MakeCssFontWeight(data[SmallBoxSlots::LinkLook].right)
        + MakeCssFontSize(data[SmallBoxSlots::LinkSize], data[SmallBoxSlots::LinkLook].top) + "}\r\n" + name
        + " .lnk a{text-decoration:none; color:" + Colour(data[SmallBoxSlots::LinkColor]) + ";}\r\n" + name
        + " .lnk img{vertical-align:middle; border:0;}\r\n";
}

// The underline strip across the frame; nothing without one.
std::string UnderlineRule(const std::string& name, const CLayoutBox& box)
{
    const CElementData& data = box.m_element;
    if (data[SmallBoxSlots::LinkLook].bottom <= 0) {
        return {};
    }
    const CFrameWidths frame = FrameWidths(box.m_border);
    // The strip is an empty division. Some older browsers make one at least as high as a line of
    // text, which a font size of 0 prevents. Its width is that of the box less the frame at both
    // sides.
    std::string strip = name + " .udl {position:relative; height:" + Px(UnderlineWidth(data))
        + "; font-size:0; background:" + Colour(data[SmallBoxSlots::UnderlineColor])
        + "; width:" + Px(box.m_nWidth - frame.m_nRight - frame.m_nLeft);
    const int32_t align = data[SmallBoxSlots::TitleAlign];
    if (align == kAlignNotSet || align == kAlignLeft) {
        strip += "; left:" + Px(frame.m_nLeft);
    } else if (align == kAlignRight) {
        strip += "; right:" + Px(frame.m_nLeft);
    }
    return strip + ";}\r\n";
}

// The title part: its bar, text, link, underline and the lower bar.
std::string TitleRules(const std::string& name, const CLayoutBox& box, const std::string& barLook)
{
    const CElementData& data = box.m_element;
    const int32_t title = data[SmallBoxSlots::TitleStyle];
    // A box without a title gets none of these rules, and WriteBoxTitle likewise writes none of
    // the divisions they apply to.
    if (title == SmallBoxSlots::kNoTitle) {
        return {};
    }
    std::string rules = TitleBarRule(name, box, barLook) + TitleTextRules(name, data)
        + TitleLinkRules(name, data) + UnderlineRule(name, box);
    // The lower bar repeats the height and look of the title bar. It stays empty, so without its
    // own height it would not be seen.
    if (title == SmallBoxSlots::kUpDownShadeTitle) {
        rules += name + " .uder { position:relative; height:" + Px(data[SmallBoxSlots::TitleHeight]) + ";"
            + barLook + "}\r\n";
    }
    return rules;
}

// The text part as a whole: its colour, the height a fixed box leaves it,
// font, padding, and its links.
std::string BodyRules(const std::string& name, const CLayoutBox& box)
{
    const CElementData& data = box.m_element;
    const RECT& padding = data[SmallBoxSlots::TextSpace];
    std::string rule = name + " .bod { position:relative; color:" + Colour(data[SmallBoxSlots::PartColor])
        + "; background:transparent";
    // CSS height leaves out the padding, so that is subtracted along with the bars and the strip.
    // A box of 200 with padding 5 and 5, a title of 25 and a stored underline of 1 leaves 200 - 10
    // - 25 - 2 = 163; with the second bar of the up and down style it leaves 138.
    if (!box.m_bFlexibleHeight) {
        rule += "; height:"
            + Px(int64_t(box.m_nHeight) - padding.top - padding.bottom
                - int64_t(data[SmallBoxSlots::TitleHeight])
                    * (data[SmallBoxSlots::TitleStyle] == SmallBoxSlots::kUpDownShadeTitle ? 2 : 1)
                - UnderlineWidth(data));
    }
    rule += data[SmallBoxSlots::Font].empty() ? std::string(";")
                                              : "; font-family:" + data[SmallBoxSlots::Font] + ";";
    rule += MakeCssFontWeight(data[SmallBoxSlots::PartLook].right)
        + MakeCssFontSize(data[SmallBoxSlots::PartSize], data[SmallBoxSlots::PartLook].top) + " margin:0;"
        + MakeCssPaddingFromRect(padding) + "}\r\n";
    // Links need the body colour set again, because they do not inherit it in browsers by default.
    return rule + name
        + (data[SmallBoxSlots::TextType] == SmallBoxSlots::kSimpleUnderline
                ? " .bod a {text-decoration:underline; "
                : " .bod a {text-decoration:none; ")
        + "color:" + Colour(data[SmallBoxSlots::PartColor]) + ";}\r\n";
}

// Size, weight and colour of the text paragraphs.
std::string ParagraphLook(const CElementData& data)
{
    // The simple lines and the second left and right image types share this look, so a change here
    // reaches all of them.
    return MakeCssFontSize(data[SmallBoxSlots::TextSize], data[SmallBoxSlots::TextSizeUnit])
        + MakeCssFontWeight(data[SmallBoxSlots::TextWeight]) + MakeCssColor(data[SmallBoxSlots::TextColor]);
}

// The paragraphs of the simple lines, the list symbol, and the pictures of
// the first three types.
std::string TextRules(const std::string& name, const CElementData& data)
{
    const int32_t type = data[SmallBoxSlots::TextType];
    std::string rules;
    // In these two types WriteBoxBody writes a row without a link as a paragraph. Without margins
    // it sits as close to its neighbours as a linked row.
    if (type == SmallBoxSlots::kSimpleLine || type == SmallBoxSlots::kSimpleUnderline) {
        rules += name + " .bod p {" + ParagraphLook(data) + "margin:0; padding:0}\r\n";
    }
    // The rectangle holds four settings of the symbol: left is its number, top its size, right the
    // gap to the text and bottom the padding above it.
    const RECT& symbol = data[SmallBoxSlots::ListSymbol];
    // The sample body never uses the .sym class, so the rule is written for real contents only. In
    // the first right image type the symbol follows the text, so the gap goes to its left instead
    // of its right.
    if (data[SmallBoxSlots::HasContents] && SmallBoxTextHasListSymbol(type)) {
        rules += name + " .bod .sym {position:relative; border:0; margin:0;"
            + MakeCssPadding(type == SmallBoxSlots::kRightImageTypeI ? symbol.right : 0, symbol.bottom,
                type == SmallBoxSlots::kRightImageTypeI ? 0 : symbol.right, 0)
            + " vertical-align:text-top;}\r\n";
    }
    // This is a range test, so it depends on the types from kSimpleLine to kSimpleULCustomType
    // being numbered next to each other.
    if (type >= SmallBoxSlots::kSimpleLine && type <= SmallBoxSlots::kSimpleULCustomType) {
        rules += name + " .bod img { vertical-align:middle; border:0;}\r\n";
    }
    return rules;
}

// The picture, heading and text of the image types (6 to 11).
std::string PictureRules(const std::string& name, const CElementData& data)
{
    const RECT& space = data[SmallBoxSlots::PartSpaces];
    switch (data[SmallBoxSlots::TextType]) {
    case SmallBoxSlots::kLeftImageTypeI:
        return name + " .bod img {float:left; border:0; padding-right:5px;}\r\n" + name
            + " .bod p {float:left; font-size:100%; margin:0; " + MakeCssPaddingFromRect(space) + "}\r\n";
    // The left space becomes padding of the picture, with 5 pixels added: 10 is written as 15.
    // Heading and paragraph therefore have no left padding. The top space goes to the heading and
    // the bottom space to the paragraph, so neither is applied twice.
    case SmallBoxSlots::kLeftImageTypeII:
        return name + " .bod img {float:left; border:0; padding-right:" + Px(int64_t(space.left) + 5)
            + ";}\r\n" + name + " .bod h6 {float:none; margin:0; font-weight:bold; font-size:110%; "
            + MakeCssPadding(0, space.top, space.right, 0) + "}\r\n" + name + " .bod p {float:none;"
            + ParagraphLook(data) + "margin:0; " + MakeCssPadding(0, 0, space.right, space.bottom) + "}\r\n";
    // The rule for pictures inside the paragraph is for the symbol or arrow before the lines. It
    // is more specific than the general one and gives them a smaller padding than the big picture.
    case SmallBoxSlots::kLeftImageTypeIII:
        return name + " .bod img {float:left; border:0; padding-right:" + Px(int64_t(space.left) + 5)
            + ";}\r\n" + name + " .bod p {margin:0; font-size:130%; " + MakeCssPaddingFromRect(space)
            + "}\r\n" + name + " .bod p img {vertical-align:middle; border:0; padding:5px 5px 0 0;}\r\n";
    case SmallBoxSlots::kTopImage: {
        std::string rules = name + " .bod img { border:0;}\r\n";
        // The heading's rule is written on the same condition as the heading in WriteBoxBody: the
        // first row exists and is not empty.
        if (!data.m_vecRows.empty() && !data.m_vecRows[0].empty()) {
            rules += name + " .bod h6 {float:none; margin:0; font-weight:bold; font-size:110%; "
                + MakeCssPaddingFromRect(space) + "}\r\n";
        }
        return rules + name + " .bod p { font-size:100%; margin:0; " + MakeCssPaddingFromRect(space)
            + "}\r\n";
    }
    // The small pictures inside the paragraph match the first rule as well, so float:none is
    // needed to keep them in the line of text.
    case SmallBoxSlots::kRightImageTypeI:
        return name + " .bod img { float:right; border:0; padding-right:10px;}\r\n" + name
            + " .bod p { float:right; font-size:130%; margin:0; " + MakeCssPaddingFromRect(space) + "}\r\n"
            + name + " .bod p img { float:none; vertical-align:middle; border:0; padding:3px 0 0 0;}\r\n";
    // As in the left type, the space next to the picture is its own padding, here on its left and
    // again with 5 pixels added.
    case SmallBoxSlots::kRightImageTypeII:
        return name + " .bod img {float:right; border:0; padding-left:" + Px(int64_t(space.right) + 5)
            + ";}\r\n" + name
            + " .bod h6 {float:none; text-align:right; margin:0; font-weight:bold; font-size:110%; "
            + MakeCssPadding(0, space.top, space.left, 0) + "}\r\n" + name
            + " .bod p {float:none; text-align:right;" + ParagraphLook(data) + "margin:0; "
            + MakeCssPadding(0, 0, space.left, space.bottom) + "}\r\n";
    // The types without a big picture are fully covered by TextRules.
    default:
        return {};
    }
}

} // namespace

void CElementCodeGenerator::WriteBoxStyle()
{
    // The defaults are filled into the box's element, so this must come before any of its values
    // is read.
    m_pBox->InitBoxFirstUseDefaults();
    const CElementData& data = Data();
    const std::string name = Selector();
    std::string background = " background:transparent;";
    if (SmallBoxSlots::TitleStyleHasBackground(data[SmallBoxSlots::TitleStyle])) {
        // Any shape other than the single colour is a gradient, whose kind is numbered one lower:
        // a stored 3 asks for 2. The subtraction is done in 64 bits so that the smallest integer
        // cannot overflow.
        background = data[SmallBoxSlots::TitleBackShape] == SmallBoxSlots::kOneColourBack
            ? " background:" + Colour(data[SmallBoxSlots::TitleBack1]) + ";"
            : WriteGradientBackground(m_pBox->m_nWidth, data[SmallBoxSlots::TitleHeight],
                SaturateSize(int64_t(data[SmallBoxSlots::TitleBackShape]) - 1),
                data[SmallBoxSlots::TitleBack1], data[SmallBoxSlots::TitleBack2]);
    }
    // The gradient, if there is one, has been made above, so both bars refer to the same result.
    m_strStyle += TitleRules(name, *m_pBox, BarLook(data, background));
    m_strStyle += BodyRules(name, *m_pBox);
    m_strStyle += TextRules(name, data);
    m_strStyle += PictureRules(name, data);
}

void CElementCodeGenerator::WriteBoxMarkup()
{
    const int32_t title = Data()[SmallBoxSlots::TitleStyle];
    // For these two styles the title goes under the body. The order of the calls below is all that
    // moves it, since the bar's rules place it relative to its spot in the flow.
    const bool below = title == SmallBoxSlots::kUnderBoldTitle || title == SmallBoxSlots::kUnderShadeTitle;
    if (!below) {
        WriteBoxTitle();
    }
    // A box that has not been filled shows sample text, so that its layout can be seen.
    if (Data()[SmallBoxSlots::HasContents]) {
        WriteBoxBody();
    } else {
        WriteBoxSampleBody();
    }
    if (below) {
        WriteBoxTitle();
    } else if (title == SmallBoxSlots::kUpDownShadeTitle) {
        // The division stays empty; its height and background come from the .uder rule, which is
        // written for this title style alone.
        m_strMarkup += Indent(3) + "<div class=\"uder\"></div>\r\n";
    }
}

void CElementCodeGenerator::WriteBoxTitle()
{
    const CElementData& data = Data();
    const int32_t title = data[SmallBoxSlots::TitleStyle];
    if (title == SmallBoxSlots::kNoTitle) {
        return;
    }
    // It switches the texts and the link target between the stored ones and the sample words.
    const bool contents = data[SmallBoxSlots::HasContents];
    const bool underline = data[SmallBoxSlots::LinkLook].bottom > 0;
    const bool below = title == SmallBoxSlots::kUnderBoldTitle || title == SmallBoxSlots::kUnderShadeTitle;
    m_strMarkup += Indent(1);
    // The strip belongs between title and body. With the title below, it is therefore written
    // before the bar; otherwise it follows the bar at the end.
    if (below && underline) {
        m_strMarkup += "<div class=\"udl\"></div>\r\n" + Indent(1);
    }
    m_strMarkup += "<div class=\"ttl\"><p><a href=\"#\">"
        + (contents ? data[SmallBoxSlots::Title] : std::string("Title")) + "</a></p>\r\n";
    const int32_t link = data[SmallBoxSlots::TitleLink];
    if (link != SmallBoxSlots::kNoLink) {
        const COLORREF colour = data[SmallBoxSlots::LinkColor];
        m_strMarkup += Indent(1) + "<div class=\"lnk\">"
            + (contents ? "<a href=\"" + EscapeHtmlAttribute(data[SmallBoxSlots::LinkTarget]) + "\">"
                        : std::string("<a href=\"#\">"));
        if (link == SmallBoxSlots::kRightTypeII || link == SmallBoxSlots::kLeftTypeII) {
            const std::string arrow = MakeArrowImageTag(colour);
            // The space is written only along with an arrow, so the link text does not start with
            // a gap when there is no picture.
            m_strMarkup += arrow.empty() ? std::string() : arrow + "&nbsp;";
        } else if (link == SmallBoxSlots::kRightFSymbol || link == SmallBoxSlots::kLeftFSymbol) {
            m_strMarkup += MakeSymbolImageTag(data[SmallBoxSlots::LinkSymbol], colour,
                               data[SmallBoxSlots::LinkSymbolSize], true)
                + "&nbsp;";
        }
        m_strMarkup += contents ? data[SmallBoxSlots::LinkText] : std::string("more");
        // These kinds show their symbol after the text, so this has to follow the link text, while
        // the F kinds were handled before it.
        if (link == SmallBoxSlots::kRightRSymbol || link == SmallBoxSlots::kLeftRSymbol) {
            m_strMarkup += "&nbsp;"
                + MakeSymbolImageTag(
                    data[SmallBoxSlots::LinkSymbol], colour, data[SmallBoxSlots::LinkSymbolSize], true);
        }
        m_strMarkup += "</a></div>\r\n";
    }
    // The bar is closed only here, after the link, because the link's absolute position is
    // measured from it.
    m_strMarkup += Indent(1) + "</div>\r\n";
    if (!below && underline) {
        m_strMarkup += Indent(1) + "<div class=\"udl\"></div>\r\n";
    }
}

std::string CElementCodeGenerator::WriteBoxBodyImage()
{
    const CElementData& data = Data();
    // It stays empty when a copy fails or the box has no picture of its own, and the test below
    // then leaves out the tag.
    std::string source;
    if (data[SmallBoxSlots::ImageSource] == SmallBoxSlots::kStockImage) {
        int32_t width = 0;
        int32_t height = 0;
        const std::string reference = CopyStockBodyPicture(data[SmallBoxSlots::StockPicture], width, height);
        if (!reference.empty()) {
            // The source closes src itself and leaves the quote of the height open, which the end
            // of the tag then closes.
            source = reference + "\" width=\"" + FormatInt(width) + "\" height=\"" + FormatInt(height);
        }
    } else if (const std::string* picture = SmallBoxUserPicture(data)) {
        source = CopyUserPicture(*picture);
    }
    if (source.empty()) {
        return {}; // no picture, and no empty src
    }
    return "<img src=\"" + source + (m_bXhtml ? "\" alt=\"\" />\r\n" : "\" alt=\"\">\r\n");
}

void CElementCodeGenerator::WriteBoxBody()
{
    // An undecided image source means that the contents still need their defaults. They must be
    // set before the picture and the rows are read, since the rest of the method works from them.
    if (Data()[SmallBoxSlots::ImageSource] == SmallBoxSlots::kSourceUndecided) {
        m_pBox->InitBoxContentsDefaults();
    }
    const CElementData& data = Data();
    // The first row is the heading. From index 2 on the rows come in pairs of text and link, which
    // is why the loops below start at 2 and step by 2.
    const std::vector<std::string>& rows = data.m_vecRows;
    const int32_t body = data[SmallBoxSlots::TextType];
    const std::string altEnd = m_bXhtml ? "\" alt=\"\" />" : "\" alt=\"\">";
    // The link target is escaped for its attribute; the text goes in as markup.
    auto linkLine = [](const std::string& text, const std::string& link) {
        return "<a href=\"" + EscapeHtmlAttribute(link) + "\">" + text + "</a><br>\r\n";
    };
    // The body symbol before or after a line, as a classed img tag.
    auto symbolTag = [&]() {
        const RECT& symbol = data[SmallBoxSlots::ListSymbol];
        // The tag comes back with src still open, so that the next line can end the address and
        // add the class and the closing part.
        const std::string tag
            = MakeSymbolImageTag(symbol.left, data[SmallBoxSlots::SymbolColor], symbol.top, false);
        return tag.empty() ? tag : tag + "\" class=\"sym" + altEnd;
    };
    // It leaves the paragraph open. The cases that call it write their lines into it and must
    // close it.
    auto pictureAndParagraph = [&](bool heading) {
        const std::string picture = WriteBoxBodyImage();
        if (!picture.empty()) {
            m_strMarkup += Indent(3) + picture;
        }
        if (heading && !rows.empty() && !rows[0].empty()) {
            m_strMarkup += Indent(3) + "<h6>" + rows[0] + "</h6>\r\n";
        }
        m_strMarkup += Indent(3) + "<p>\r\n";
    };

    m_strMarkup += Indent(1) + "<div class=\"bod\">\r\n";
    switch (body) {
    case SmallBoxSlots::kSimpleLine:
    case SmallBoxSlots::kSimpleUnderline:
        for (size_t i = 2; i + 1 < rows.size(); i += 2) {
            // A paragraph starts its own line, so only the linked row needs the line break that
            // linkLine adds.
            m_strMarkup += Indent(3)
                + (rows[i + 1].empty() ? "<p>" + rows[i] + "</p>\r\n" : linkLine(rows[i], rows[i + 1]));
        }
        break;
    case SmallBoxSlots::kSimpleULCustomType:
    case SmallBoxSlots::kSimpleULRoundType: {
        // The prefix is made once before the loop, so the picture is written a single time and
        // shared by all rows.
        std::string prefix;
        if (body == SmallBoxSlots::kSimpleULRoundType) {
            const std::string bullet = MakeBulletImageTag(ListBullet::kRound, data[SmallBoxSlots::PartColor]);
            prefix = bullet.empty() ? bullet : bullet + "&nbsp;";
        } else if (data[SmallBoxSlots::ListSymbol].top > 0) {
            prefix = symbolTag();
        }
        for (size_t i = 2; i + 1 < rows.size(); i += 2) {
            m_strMarkup += Indent(3) + prefix + linkLine(rows[i], rows[i + 1]);
        }
        break;
    }
    case SmallBoxSlots::kList:
    case SmallBoxSlots::kFocusedList: {
        if (rows.size() > 2) {
            m_strMarkup += Indent(3);
        }
        bool firstOfLine = true;
        for (size_t i = 2; i + 1 < rows.size(); i += 2) {
            // In the two list types a pair with an empty link is a line break, and its text is not
            // shown.
            if (rows[i + 1].empty()) {
                m_strMarkup += "<br>\r\n";
                // After a break that is the last pair nothing follows, so no stray indent is
                // written.
                if (i + 2 < rows.size()) {
                    m_strMarkup += Indent(3);
                }
                firstOfLine = true;
                continue;
            }
            // In the focused list the first link of each line is strong. For the pairs A, B,
            // break, C these are A and C, as the break sets the flag again.
            const bool strong = body == SmallBoxSlots::kFocusedList && firstOfLine;
            m_strMarkup += "<a href=\"" + EscapeHtmlAttribute(rows[i + 1]) + "\">"
                + (strong ? "<strong>" : "") + rows[i] + (strong ? "</strong>" : "") + "</a>&nbsp;";
            firstOfLine = false;
        }
        break;
    }
    case SmallBoxSlots::kLeftImageTypeI:
    case SmallBoxSlots::kLeftImageTypeII:
    case SmallBoxSlots::kTopImage:
    case SmallBoxSlots::kRightImageTypeII:
        // The first left image type has no heading and the others do, provided that the first row
        // is filled.
        pictureAndParagraph(body != SmallBoxSlots::kLeftImageTypeI);
        for (size_t i = 2; i + 1 < rows.size(); i += 2) {
            m_strMarkup
                += Indent(4) + (rows[i + 1].empty() ? rows[i] + "<br>\r\n" : linkLine(rows[i], rows[i + 1]));
        }
        m_strMarkup += Indent(3) + "</p>\r\n";
        break;
    case SmallBoxSlots::kLeftImageTypeIII:
    case SmallBoxSlots::kRightImageTypeI: {
        // The symbol is built once here and repeated for each line; a size of 0 means that none is
        // wanted.
        const std::string symbol = data[SmallBoxSlots::ListSymbol].top > 0 ? symbolTag() : std::string();
        pictureAndParagraph(false);
        for (size_t i = 2; i + 1 < rows.size(); i += 2) {
            const std::string& text = rows[i];
            const std::string& target = rows[i + 1];
            if (body == SmallBoxSlots::kLeftImageTypeIII) {
                m_strMarkup
                    += Indent(4) + symbol + (target.empty() ? text + "<br>\r\n" : linkLine(text, target));
            } else {
                // In the right image type the symbol stands between the text and the line break.
                // linkLine would put the break first, so the link is put together here.
                m_strMarkup += Indent(4)
                    + (target.empty() ? text
                                      : "<a href=\"" + EscapeHtmlAttribute(target) + "\">" + text + "</a>")
                    + symbol + "<br>\r\n";
            }
        }
        m_strMarkup += Indent(3) + "</p>\r\n";
        break;
    }
    // An unknown text type leaves the body division empty, but it is still opened and closed.
    default:
        break;
    }
    m_strMarkup += Indent(1) + "</div>\r\n";
}

void CElementCodeGenerator::WriteBoxSampleBody()
{
    const CElementData& data = Data();
    const int32_t body = data[SmallBoxSlots::TextType];
    const COLORREF colour = data[SmallBoxSlots::PartColor];
    const std::string line = Indent(2);
    const std::string closing = m_bXhtml ? "alt=\"\" />" : "alt=\"\">";
    // A stock picture with its size, its src and the attributes up to alt.
    auto stock = [&](size_t number) {
        const CStockPicture& picture = kStockPictures[number];
        const std::string reference = CopyResourceImage(picture.m_pFile);
        return reference.empty() ? reference
                                 : "<img src=\"" + reference + "\" width=\"" + FormatInt(picture.m_nWidth)
                + "\" height=\"" + FormatInt(picture.m_nHeight) + "\" ";
    };

    m_strMarkup += Indent(1) + "<div class=\"bod\">\r\n";
    switch (body) {
    case SmallBoxSlots::kSimpleLine:
    case SmallBoxSlots::kSimpleUnderline:
        for (int i = 0; i < 4; ++i) {
            m_strMarkup += line + kSimpleText + "<br>\r\n";
        }
        break;
    case SmallBoxSlots::kSimpleULCustomType:
    case SmallBoxSlots::kSimpleULRoundType: {
        // The sample shows the custom type with a square bullet, whatever symbol the element
        // stores.
        const std::string bullet = MakeBulletImageTag(
            body == SmallBoxSlots::kSimpleULRoundType ? ListBullet::kRound : ListBullet::kSquare, colour);
        for (int i = 0; i < 4; ++i) {
            m_strMarkup += line + (bullet.empty() ? bullet : bullet + "&nbsp;")
                + "<a href=\"#\">This is a list text.</a><br>\r\n";
        }
        break;
    }
    case SmallBoxSlots::kList:
    case SmallBoxSlots::kFocusedList:
        for (int row = 0; row < 3; ++row) {
            m_strMarkup += line;
            for (int i = 1; i <= 4; ++i) {
                // The twelve links are numbered through: row 1 with i = 2 gives 6, and the last
                // one, row 2 with i = 4, gives 12.
                const std::string number = FormatInt(row * 4 + i);
                const bool strong = body == SmallBoxSlots::kFocusedList && i == 1;
                m_strMarkup += "<a href=\"#\">" + std::string(strong ? "<strong>" : "") + "Link" + number
                    + (strong ? "</strong>" : "") + (i < 4 ? "</a>&nbsp;" : "</a><br>\r\n");
            }
        }
        break;
    case SmallBoxSlots::kLeftImageTypeI: {
        const std::string picture = stock(2);
        // The paragraph is opened here beside the picture and closed with the fourth line, so
        // those lines belong together.
        m_strMarkup
            += line + (picture.empty() ? picture : picture + closing) + "<p>" + kSimpleText + "<br>\r\n";
        m_strMarkup += line + kSimpleText + "<br>\r\n";
        m_strMarkup += line + kSimpleText + "<br>\r\n";
        m_strMarkup += line + kSimpleText + "<br></p>\r\n";
        break;
    }
    case SmallBoxSlots::kLeftImageTypeII:
    case SmallBoxSlots::kRightImageTypeII: {
        const std::string picture = stock(3);
        // The whole line is left out without a picture, as the closing part alone would be shown
        // as text.
        if (!picture.empty()) {
            m_strMarkup += line + picture + closing + "\r\n";
        }
        m_strMarkup += line + "<h6>Business Solution</h6>\r\n";
        m_strMarkup += line
            + "<p>Today, we have a unique solution for you. Please write with your questions, comments or "
              "simply "
              "with the answer.<br><a href=\"#\">Read more...</a></p>\r\n";
        break;
    }
    case SmallBoxSlots::kLeftImageTypeIII: {
        const std::string picture = stock(4);
        const std::string arrow = MakeArrowImageTag(colour);
        const std::string prefix = arrow.empty() ? arrow : arrow + "&nbsp;";
        m_strMarkup += line + (picture.empty() ? picture : picture + closing + " ") + "<p>";
        for (int i = 0; i < 4; ++i) {
            // The fourth line also closes the paragraph opened above the loop, so the loop count
            // and the 3 in the test must change together.
            m_strMarkup += prefix + kSimpleText + (i < 3 ? "<br>" : "<br></p>");
        }
        break;
    }
    case SmallBoxSlots::kTopImage: {
        const std::string picture = stock(5);
        if (!picture.empty()) {
            m_strMarkup += line + picture + closing + "\r\n";
        }
        m_strMarkup += line + "<p>" + kSimpleText + "<br>" + kSimpleText + "<br>" + kSimpleText + "<br>"
            + kSimpleText + "<br></p>";
        break;
    }
    case SmallBoxSlots::kRightImageTypeI: {
        const std::string picture = stock(4);
        const std::string arrow = MakeArrowImageTag(colour);
        // The space comes before the arrow here, as the arrow follows the text. It goes inside the
        // link, which is why the loop spells out the sample text instead of using kSimpleText,
        // where the link is already closed.
        const std::string after = arrow.empty() ? arrow : "&nbsp;" + arrow;
        m_strMarkup += line + (picture.empty() ? picture : picture + closing + " ") + "<p>";
        for (int i = 0; i < 4; ++i) {
            m_strMarkup += line + "<a href=\"#\">This is a simple text." + after
                + (i < 3 ? "</a><br>\r\n" : "</a></p>\r\n");
        }
        break;
    }
    default:
        m_strMarkup += line;
        break;
    }
    m_strMarkup += Indent(1) + "</div>\r\n";
}
