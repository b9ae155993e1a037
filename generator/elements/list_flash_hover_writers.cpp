// The writers of the custom list (lines marked with a symbol picture), the
// Flash frame (an embedded movie or the user's embed code) and the rich
// hover (one block link whose background moves into view under the
// pointer), with the gradient background they and the small boxes share.
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "imaging/list_symbols.h"
#include "imaging/output/user_image_copier.h"
#include "model/box/background_style.h"
#include "model/box/element_defaults.h"
#include "model/box/element_files.h"
#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/box/slots/custom_list_slots.h"
#include "model/box/slots/position_slots.h"
#include "model/box/slots/rich_hover_slots.h"
#include "model/files/program_folders.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

namespace {

std::string Px(int32_t value)
{
    return FormatCssPixels(value);
}

// Gives the declarations inside the a:hover rule without a closing semicolon, which
// WriteCustomListStyle adds. The first colour is the text colour, except for kBackColour, where it
// is the background; the second is read only by the two kinds that set both. An unlisted effect
// gives an empty text, and the rule then holds a lone semicolon, which CSS accepts.
std::string CustomListHover(int32_t effect, COLORREF first, COLORREF second)
{
    switch (effect) {
    case HoverKind::kBold:
        return "font-weight:bold";
    case HoverKind::kUnderline:
        return "text-decoration:underline";
    case HoverKind::kTextColour:
        return "color:" + FormatCssColor(first);
    case HoverKind::kBackColour:
        return "background:" + FormatCssColor(first);
    case CustomListSlots::kHoverTextBackColour:
        return "color:" + FormatCssColor(first) + "; background:" + FormatCssColor(second);
    case CustomListSlots::kHoverUnderlineColours:
        return "text-decoration:underline; color:" + FormatCssColor(first)
            + "; background:" + FormatCssColor(second);
    default:
        return {};
    }
}

} // namespace

// The result is either empty or a whole declaration with its leading blank and closing semicolon,
// so a caller can put it between other declarations without testing it.
std::string CElementCodeGenerator::WriteGradientBackground(
    int32_t width, int32_t height, int32_t style, COLORREF from, COLORREF to)
{
    // Indexed by style minus kCentreHighlight, so the entries must stay in the order of the
    // BoxGradient numbers: style 2 takes entry 0 and style 8 takes entry 6. A new style between
    // them needs its entry at the same place.
    static constexpr CGradientStrip kStrips[] = {
        CGradientStrip::CentreHighlight, // 2
        CGradientStrip::TopFade, CGradientStrip::UpperHighlight, CGradientStrip::LowerHighlight,
        CGradientStrip::BottomFade, CGradientStrip::TwoTone,
        CGradientStrip::StepGradient, // 8
    };
    CImageBuilders& builders = Settings().ImageBuilders();
    const CImageOutputContext context = MakeImageContext();
    std::string reference;
    // The horizontal gradient changes across the box and is built from the width; the other styles
    // change down the box and are built from the height. A style that fits no branch leaves the
    // reference empty.
    if (style == BoxGradient::kHorizontal) {
        reference = builders.WriteHorizontalGradientImage(width, context, from, to);
    } else if (style == BoxGradient::kVertical) {
        reference = builders.WriteVerticalGradientImage(height, context, from, to);
    } else if (style >= BoxGradient::kCentreHighlight && style <= BoxGradient::kStep) {
        reference = builders.WriteGradientStripImage(
            context, kStrips[style - BoxGradient::kCentreHighlight], height, from, to);
    }
    if (reference.empty()) {
        return {}; // no url("") that would fetch the page itself
    }
    return " background:url(\"" + reference
        + (style == BoxGradient::kHorizontal ? "\") repeat-y;" : "\") repeat-x;");
}

void CElementCodeGenerator::WriteCustomListStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector() + " .lst";
    // Used in the rule of the list and again in that of its links, because a browser's default
    // style gives links a colour of their own instead of the container's. When no colour is set,
    // both rules go without the declaration.
    const std::string colour = data[CustomListSlots::LinkColorSet]
        ? MakeCssColor(data[CustomListSlots::LinkColor])
        : std::string();
    m_strStyle += name + " { position:relative; " + MakeCssFontFamily(data[CustomListSlots::Font])
        + MakeCssFontSize(data[CustomListSlots::FontSize], data[CustomListSlots::FontUnit])
        + MakeCssFontWeight(data[CustomListSlots::FontWeight])
        + MakeCssTextAlign(data[CustomListSlots::TextAlign]) + colour + " margin:0;"
        + MakeCssPaddingFromRect(data[CustomListSlots::Space]) + "}\r\n";
    // An alignment other than these three writes no vertical-align, which leaves the symbol on the
    // text's baseline.
    const int32_t symbolAlign = data[CustomListSlots::SymbolAlign];
    const char* align = symbolAlign == CustomListSlots::kSymbolAtTextTop ? " vertical-align:text-top;"
        : symbolAlign == CustomListSlots::kSymbolAtMiddle                ? " vertical-align:middle;"
        : symbolAlign == CustomListSlots::kSymbolAtTextBottom            ? " vertical-align:text-bottom;"
                                                                         : "";
    m_strStyle += name + " .sym { position:relative; border:0; margin:0;"
        + MakeCssPaddingFromRect(data[CustomListSlots::SymbolSpace]) + align + "}\r\n";
    m_strStyle += name + " p { position:relative; margin:0; padding:0;}\r\n";
    m_strStyle += name + " a { position:relative;"
        + (data[CustomListSlots::Underline] ? " text-decoration:underline;" : " text-decoration:none;")
        + colour + " margin:0; padding:0;}\r\n";
    m_strStyle += name + " a:hover{"
        + CustomListHover(data[CustomListSlots::Hover], data[CustomListSlots::HoverColor1],
            data[CustomListSlots::HoverColor2])
        + ";}\r\n";
}

void CElementCodeGenerator::WriteCustomListMarkup()
{
    CElementData& data = Data();
    // Stays empty when no picture was copied or drawn; sym is then empty too, and the rows are
    // written without an img.
    std::string reference;
    if (CustomListShowsUserPicture(data)) {
        reference = CopyUserPicture(data[CustomListSlots::PicturePath]);
    } else {
        // Has to come before FrameWidth and FrameHeight are read below, so that the symbol is
        // drawn with the spaces this call leaves in the data.
        KeepCustomListFrameSpacesPositive(data);
        CSymbolPicture symbol;
        // A number outside the table has no picture (and no empty src).
        if (FindListedSymbol(data[CustomListSlots::Shape], symbol.m_nFamily, symbol.m_nVariant)) {
            symbol.m_nSize = data[CustomListSlots::SymbolSize];
            symbol.m_clrFirst = data[CustomListSlots::SymbolColor1];
            symbol.m_clrSecond = data[CustomListSlots::SymbolColor2];
            symbol.m_nFrameKind = data[CustomListSlots::Frame];
            symbol.m_clrFrame = data[CustomListSlots::FrameColor];
            symbol.m_nSpaceX = data[CustomListSlots::FrameWidth];
            symbol.m_nSpaceY = data[CustomListSlots::FrameHeight];
            reference = Settings().ImageBuilders().WriteSymbolImage(MakeImageContext(), symbol);
        }
    }
    // Ends in ">" in every document type.
    const std::string sym
        = reference.empty() ? std::string() : "<img src=\"" + reference + "\" alt=\"\" class=\"sym\">";
    const bool symbolFirst = data[CustomListSlots::Order] == CustomListSlots::kSymbolFirst;
    const std::vector<std::string>& rows = data.m_vecRows;
    m_strMarkup += Indent(0) + "<div class=\"lst\">\r\n";
    // Each row takes three strings: the text, the link and a third that is not used here. An
    // incomplete row at the end is left out: with 7 strings the loop runs for 0 and 3 and stops at
    // 6. Adding to i, instead of subtracting from the unsigned size, keeps the test right for an
    // empty list.
    for (size_t i = 0; i + 2 < rows.size(); i += 3) {
        const std::string& link = rows[i + 1];
        if (!link.empty()) {
            // A copy, because the escaping changes its argument in place and rows refers to the
            // stored data.
            std::string text = rows[i];
            EscapeHtmlSpecialChars(text);
            // The symbol lies inside the link, so it can be clicked as well. A link is inline and
            // needs the br to end its line; the p of a row without a link breaks by itself.
            m_strMarkup += Indent(1) + "<a href=\"" + EscapeHtmlAttribute(link) + "\">"
                + (symbolFirst ? sym : "") + text + (symbolFirst ? "" : sym) + "</a><br>\r\n";
        } else {
            m_strMarkup += Indent(1) + "<p>" + (symbolFirst ? sym + rows[i] : rows[i] + sym) + "</p>\r\n";
        }
    }
    m_strMarkup += Indent(0) + "</div>\r\n";
}

void CElementCodeGenerator::WriteFlashFrameStyle()
{
    // The class must be the one that WriteFlashFrameMarkup gives its div, or the alignment and
    // spaces have no effect.
    WriteAlignedBlockRule("fsh");
}

void CElementCodeGenerator::WriteFlashFrameMarkup()
{
    const CElementData& data = Data();
    m_strMarkup += Indent(1) + "<div class=\"fsh\">\r\n";
    // Either a movie, for which the object is built here, or the user's own code, which goes out
    // as stored because it is markup already. Empty code leaves an empty div.
    if (data[FlashFrameSlots::Source] == FlashFrameSlots::kMovieSource) {
        const std::string width = FormatInt(data[FlashFrameSlots::Width]);
        const std::string height = FormatInt(data[FlashFrameSlots::Height]);
        // An address is used where it is and only escaped for the attribute; a movie file of the
        // user's is copied to the output first, and the reference of the copy is used.
        const std::string movie = !FlashFrameShowsUserMovie(data)
            ? EscapeHtmlAttribute(data[FlashFrameSlots::Address])
            : CopyImageToOutput(
                MakeNativePath(data[FlashFrameSlots::File]), MakeImageContext(), CopiedFileKind::FlashMovie);
        // A movie that is not there gives no object (an empty src would
        // fetch the page itself).
        if (movie.empty()) {
            // The div opened above has to be closed before leaving early, or the markup that
            // follows would end up inside it.
            m_strMarkup += Indent(1) + "</div>\r\n";
            return;
        }
        const std::string indent = Indent(2);
        m_strMarkup += indent + "<object width=\"" + width + "\" height=\"" + height + "\">\r\n";
        m_strMarkup += indent + "<param name=\"movie\" value=\"" + movie + "\" />\r\n";
        m_strMarkup += indent + "<param name=\"wmode\" value=\"transparent\" />\r\n";
        // The embed repeats the movie, size and wmode of the object around it for browsers that
        // play the movie through embed, so a change to one has to be made in the other.
        m_strMarkup += indent + "<embed src=\"" + movie + "\" width=\"" + width + "\" height=\"" + height
            + "\" wmode=\"transparent\" type=\"application/x-shockwave-flash\" pluginspage=\""
            + EscapeHtmlAttribute(Settings().m_strFlashPlayerPage) + "\" />\r\n";
        m_strMarkup += indent + "</object>\r\n";
    } else if (!data[FlashFrameSlots::Code].empty()) {
        m_strMarkup += data[FlashFrameSlots::Code] + "\r\n";
    }
    m_strMarkup += Indent(1) + "</div>\r\n";
}

std::string CElementCodeGenerator::WriteRichHoverBackground()
{
    const CElementData& data = Data();
    const int32_t style = data[RichHoverSlots::HoverBackground];
    // Below the first shape there is no picture to prepare; the single colour is written by
    // WriteRichHoverStyle in the hover rule alone.
    if (style < RichHoverSlots::kFirstShapeBack) {
        return {};
    }
    const int32_t width = m_pBox->m_nWidth;
    const int32_t height = m_pBox->m_nHeight;
    // Just outside the link until the pointer moves it into view: the first
    // shape to the right of it, the others below it.
    const bool first = style == RichHoverSlots::kFirstShapeBack;
    // Subtracting kFirstShapeBack turns the hover number into a BoxGradient style counted from 0.
    // In a box of 200 by 40 the first shape starts 200 to the right, the others 40 down. The strip
    // repeats only along the direction in which it is not moved; repeated both ways, it would show
    // before the pointer arrives.
    return WriteGradientBackground(width, height, style - RichHoverSlots::kFirstShapeBack,
               data[RichHoverSlots::Background1], data[RichHoverSlots::Background2])
        + " background-position:" + Px(first ? width : 0) + " " + Px(first ? 0 : height) + ";";
}

void CElementCodeGenerator::WriteRichHoverStyle()
{
    const CElementData& data = Data();
    const std::string name = Selector();
    const int32_t align = m_pBox->m_font.m_nAlign;
    // The side space goes to the side or sides that the box's text alignment asks for; a side that
    // is not asked for gets 0.
    const int32_t padLeft = RichHoverSlots::SideSpaceAtLeft(align) ? data[RichHoverSlots::SideSpace] : 0;
    const int32_t padRight = RichHoverSlots::SideSpaceAtRight(align) ? data[RichHoverSlots::SideSpace] : 0;
    const int32_t top = data[RichHoverSlots::TopSpace];
    // CSS adds padding to the width and height, so the spaces are taken off here and come back as
    // padding: a box of 200 with 10 at the left gives a width of 190 plus 10. The link thus fills
    // the box, which the shift in WriteRichHoverBackground relies on. The subtraction is done in
    // 64 bits so that it cannot overflow before SaturateSize.
    m_strStyle += name
        + " a { float:left; width:" + Px(SaturateSize(int64_t(m_pBox->m_nWidth) - padRight - padLeft))
        + "; height:" + Px(SaturateSize(int64_t(m_pBox->m_nHeight) - top)) + ";"
        + (data[RichHoverSlots::Underline] ? " text-decoration:underline; display:block;"
                                           : " text-decoration:none; display:block;")
        + WriteRichHoverBackground()
        + (data[RichHoverSlots::ColorSet] ? MakeCssColor(data[RichHoverSlots::Color]) : "") + " margin:0;"
        + MakeCssPadding(padLeft, top, padRight, 0, false) + ";}\r\n";
    std::string hover = name + " a:hover{"
        + (data[RichHoverSlots::HoverUnderline] ? " text-decoration:underline;" : " text-decoration:none;")
        + (data[RichHoverSlots::HoverColorSet]
                ? " color:" + FormatCssColor(data[RichHoverSlots::HoverColor]) + ";"
                : "");
    const int32_t background = data[RichHoverSlots::HoverBackground];
    if (background == RichHoverSlots::kOneColourBack) {
        hover += " background:" + FormatCssColor(data[RichHoverSlots::Background1]);
    } else if (background >= RichHoverSlots::kFirstShapeBack) {
        // Only the position changes. A background shorthand here would reset the picture set by
        // the normal rule, and since that rule already names the picture, the browser need not
        // fetch it when the pointer arrives.
        hover += " background-position:0 0;";
    }
    m_strStyle += hover + "}\r\n";
}

void CElementCodeGenerator::WriteRichHoverMarkup()
{
    const CElementData& data = Data();
    // Without a text there would be nothing to click, so no link is written at all.
    if (data[RichHoverSlots::LinkText].empty()) {
        return;
    }
    std::string text = data[RichHoverSlots::LinkText];
    // Escaping comes before KeepBlanksAndLineBreaks; the other way round, the br and nbsp that it
    // adds would be escaped too and show up as text.
    EscapeHtmlSpecialChars(text);
    text = KeepBlanksAndLineBreaks(std::move(text));
    // NewWindowAttribute brings its own leading blank, so none is written after the address.
    m_strMarkup += Indent(1) + "<a href=\"" + EscapeHtmlAttribute(data[RichHoverSlots::Address]) + "\""
        + (data[RichHoverSlots::NewWindow] ? NewWindowAttribute() : "") + ">" + text + "</a>\r\n";
}
