// The big list box (titles, descriptions and runs of bulleted items in one
// column) and the big two panel (titles, a left panel, separators and a
// right panel of titled blocks). Both read their rows as pairs of a kind
// word and a text.
#include "generator/elements/element_code_generator.h"

#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/box/slots/big_list_box_slots.h"
#include "model/box/slots/big_two_panel_slots.h"
#include "model/text/css_text.h"
#include "model/text/list_style_names.h"

namespace {

// Takes 64 bits so that callers can subtract margins and padding from a width without overflow;
// SaturateSize then fits the result to a size.
std::string Px(int64_t value)
{
    return FormatCssPixels(SaturateSize(value));
}

} // namespace

void CElementCodeGenerator::WriteBigListBoxStyle()
{
    using namespace BigListBoxSlots;
    const CElementData& data = Data();
    const std::string name = Selector();
    const RECT& padding = data[Padding];
    // The width shared by the blocks, without the side padding that each text block adds again.
    // With a box of 300 and padding of 10 on both sides this is 280; a title with side spaces of 5
    // gets 270, and 270 + 10 margin + 20 padding makes 300 again.
    const int64_t width = int64_t(m_pBox->m_nWidth) - padding.left - padding.right;
    const RECT& title = data[TitleSpace];
    const RECT& description = data[DescriptionMargin];
    const RECT& list = data[ListMargin];
    const RECT& items = data[LineSpace];
    // The same test decides in WriteBigListBoxMarkup whether the spacer div is written, so the two
    // have to change together. The font size of 0 keeps the blank inside that div from making it
    // taller than its set height.
    if (data[TopSpace].top > 0) {
        m_strStyle += name + " .spacetp { position:relative; width:" + Px(width)
            + "; height:" + Px(data[TopSpace].top) + "; margin:0; padding:0; font-size:0;}\r\n";
    }
    // Paired in the same way with the tspttl div that the markup puts before each title.
    if (title.top > 0) {
        m_strStyle += name + " .tspttl { position:relative; width:" + Px(width) + "; height:" + Px(title.top)
            + "; margin:0; padding:0}\r\n";
    }
    // The title's top distance is the spacer before it, so its top margin is 0.
    m_strStyle += name + " .ttl { position:relative; width:" + Px(width - title.right - title.left) + ";"
        + (data[TitleHasBackground] ? MakeCssBackgroundColor(data[TitleBackground]) : "")
        + MakeCssFontFamily(data[TitleFont]) + MakeCssFontSize(data[TitleSize], data[TitleUnit])
        + MakeCssFontWeight(data[TitleWeight]) + MakeCssTextAlign(data[TitleAlign])
        + MakeCssColor(data[TitleColor]) + MakeCssMargin(title.left, 0, title.right, title.bottom)
        + MakeCssPaddingFromRect(padding) + "}\r\n";
    m_strStyle += name
        + " .dscp { position:relative; width:" + Px(width - description.right - description.left) + ";"
        + (data[DescriptionHasBackground] ? MakeCssBackgroundColor(data[DescriptionBackground]) : "")
        + MakeCssFontFamily(data[DescriptionFont])
        + MakeCssFontSize(data[DescriptionSize], data[DescriptionUnit])
        + MakeCssFontWeight(data[DescriptionWeight]) + MakeCssTextAlign(data[DescriptionAlign])
        + MakeCssColor(data[DescriptionColor]) + MakeCssMarginFromRect(description)
        + MakeCssPaddingFromRect(padding) + "}\r\n";
    m_strStyle += name + " .lst { position:relative; width:" + Px(width - list.right - list.left) + ";"
        + (data[ListHasBackground] ? MakeCssBackgroundColor(data[ListBackground]) : "")
        + MakeCssFontFamily(data[ListFont]) + MakeCssFontSize(data[ListSize], data[ListUnit])
        + MakeCssFontWeight(data[ListWeight]) + MakeCssTextAlign(data[ListAlign])
        + MakeCssColor(data[ListColor]) + MakeCssMarginFromRect(list) + MakeCssPaddingFromRect(padding)
        + "}\r\n";
    // A list with a background keeps some of it above and below its items.
    const int32_t listTop = data[ListHasBackground] ? data[ListInnerTop] : 0;
    // Without a background both inner spaces are 0, whatever values are stored.
    const int32_t listBottom = data[ListHasBackground] ? data[ListInnerBottom] : 0;
    // The left item space belongs to the ul, not the li, because bullets are drawn outside the li,
    // in the space to its left. With the margin of 0, this padding also replaces the indent that
    // browsers give lists. The other three item spaces go to each li below.
    m_strStyle += name + " ul { margin:0; " + MakeCssPadding(items.left, listTop, 0, listBottom) + "}\r\n";
    m_strStyle += name + " li { list-style-type:" + GetCssListStyleTypeName(data[LineStyle]) + "; margin:0; "
        + MakeCssPadding(0, items.top, items.right, items.bottom) + "}\r\n";
}

void CElementCodeGenerator::OpenBigListBoxList()
{
    // Opens two elements, the styled div and the ul in it, which CloseBigListBoxList closes in
    // reverse order. Neither method records the state; WriteBigListBoxMarkup does that in
    // listOpen.
    m_strMarkup += Indent(1) + "<div class=\"lst\">\r\n" + Indent(2) + "<ul>\r\n";
}

void CElementCodeGenerator::CloseBigListBoxList()
{
    m_strMarkup += Indent(2) + "</ul>\r\n" + Indent(1) + "</div>\r\n";
}

void CElementCodeGenerator::WriteBigListBoxMarkup()
{
    const CElementData& data = Data();
    if (data[BigListBoxSlots::TopSpace].top > 0) {
        m_strMarkup += Indent(1) + "<div class=\"spacetp\">&nbsp;</div>\r\n";
    }
    const std::vector<std::string>& rows = data.m_vecRows;
    bool listOpen = false;
    // Takes the strings in pairs of kind word and text; a last word without a text is left out, so
    // 5 strings give two pairs.
    for (size_t i = 0; i + 1 < rows.size(); i += 2) {
        const std::string& word = rows[i];
        const std::string text = WithCopiedUserImages(rows[i + 1]);
        // A title or description ends the current run of items, because its div must not stand
        // inside the ul. Any other word counts as a list item.
        if (word == "Title" || word == "Description") {
            if (listOpen) {
                CloseBigListBoxList();
                listOpen = false;
            }
            if (word == "Title") {
                if (data[BigListBoxSlots::TitleSpace].top > 0) {
                    m_strMarkup += Indent(1) + "<div class=\"tspttl\"></div>\r\n";
                }
                m_strMarkup += Indent(1) + "<div class=\"ttl\">" + text + "</div>\r\n";
            } else {
                m_strMarkup += Indent(1) + "<div class=\"dscp\">" + text + "</div>\r\n";
            }
            continue;
        }
        // The list is opened only when an item arrives, so no empty ul is written. The kinds
        // Title, item, item, Description, item give two lists: the description closes the first,
        // and the test after the loop closes the second.
        if (!listOpen) {
            OpenBigListBoxList();
            listOpen = true;
        }
        m_strMarkup += Indent(3) + "<li>" + text + "</li>\r\n";
    }
    if (listOpen) {
        CloseBigListBoxList();
    }
}

void CElementCodeGenerator::WriteBigTwoPanelStyle()
{
    using namespace BigTwoPanelSlots;
    const CElementData& data = Data();
    const std::string name = Selector();
    // The stored title padding counts only together with a background; without one the padding is
    // 0 and the text starts at the margin.
    m_strStyle += name + " .ttl { position:relative; "
        + (data[TitleHasBackground] ? MakeCssBackgroundColor(data[TitleBackground]) : "")
        + MakeCssFontFamily(data[TitleFont]) + MakeCssFontSize(data[TitleSize], data[TitleUnit])
        + MakeCssFontWeight(data[TitleWeight]) + MakeCssTextAlign(data[TitleAlign])
        + MakeCssColor(data[TitleColor]) + MakeCssMarginFromRect(data[TitleMargin])
        + (data[TitleHasBackground] ? MakeCssPaddingFromRect(data[TitlePadding]) : std::string(" padding:0"))
        + "}\r\n";
    m_strStyle += name + " .leftw { position:relative; width:" + Px(data[LeftWidth]) + ";"
        + MakeCssFontFamily(data[LeftFont]) + MakeCssFontSize(data[LeftSize], data[LeftUnit])
        + MakeCssFontWeight(data[LeftWeight]) + MakeCssTextAlign(data[LeftAlign])
        + MakeCssColor(data[LeftColor]) + MakeCssMarginFromRect(data[LeftMargin]) + " padding:0}\r\n";
    // The font family is set on this wrapper and inherited by the rightt and rightb blocks in it,
    // whose rules set only size, weight, colour and spacing.
    m_strStyle += name + " .rightw { position:relative;" + MakeCssFontFamily(data[RightFont])
        + MakeCssMargin(0, data[RightTop], 0, 0) + " padding:0}\r\n";
    m_strStyle += name + " .rightt { position:relative;"
        + MakeCssFontSize(data[RightTitleSize], data[RightTitleUnit])
        + MakeCssFontWeight(data[RightTitleWeight]) + MakeCssColor(data[RightTitleColor])
        + MakeCssMarginFromRect(data[RightTitleMargin]) + " padding:0}\r\n";
    m_strStyle += name + " .rightb { position:relative;"
        + MakeCssFontSize(data[RightTextSize], data[RightTextUnit]) + MakeCssFontWeight(data[RightTextWeight])
        + MakeCssColor(data[RightTextColor]) + MakeCssMarginFromRect(data[RightTextMargin])
        + " padding:0}\r\n";
    // The font size of 0 keeps a text inside the separator from adding height, so its margins and
    // border alone set the space it takes.
    std::string separator = name + " .sep {font-size:0;";
    if (data[SpaceSeparator]) {
        // A plain space: its top margin alone, never a line.
        separator += MakeCssMargin(0, data[SpaceHeight], 0, 0);
    } else {
        separator += MakeCssMarginFromRect(data[LineMargin]);
        // With a line width of 0 or less the separator keeps its margins but draws no line.
        if (data[LineWidth] > 0) {
            separator += " border-bottom:" + FormatCssPixels(data[LineWidth], true)
                + GetCssBorderStyleName(data[LineStyle], true) + FormatCssColor(data[LineColor]) + ";";
        }
    }
    m_strStyle += separator + "}\r\n";
}

void CElementCodeGenerator::OpenBigTwoPanelRight()
{
    // The wrapper holds a whole run of right-hand blocks, not one block. The caller keeps track of
    // it in rightOpen and must close it with CloseBigTwoPanelRight.
    m_strMarkup += Indent(2) + "<div class=\"rightw\">\r\n";
}

void CElementCodeGenerator::CloseBigTwoPanelRight()
{
    m_strMarkup += Indent(2) + "</div>\r\n";
}

void CElementCodeGenerator::WriteBigTwoPanelMarkup()
{
    const std::vector<std::string>& rows = Data().m_vecRows;
    bool rightOpen = false;
    for (size_t i = 0; i + 1 < rows.size(); i += 2) {
        const std::string& word = rows[i];
        const std::string& text = rows[i + 1];
        // These three kinds stand outside the right-hand wrapper, so an open one is closed first.
        // The kinds Left, Right Title, a text, Separator give a leftw div, one rightw div with two
        // blocks, and then the sep div.
        if (word == "Title" || word == "Left" || word == "Separator") {
            if (rightOpen) {
                CloseBigTwoPanelRight();
                rightOpen = false;
            }
            if (word == "Separator") {
                // Written as stored: a separator's text is not the user's HTML.
                m_strMarkup += Indent(1) + "<div class=\"sep\">" + text + "</div>\r\n";
            } else {
                m_strMarkup += Indent(1) + (word == "Title" ? "<div class=\"ttl\">" : "<div class=\"leftw\">")
                    + WithCopiedUserImages(text) + "</div>\r\n";
            }
            continue;
        }
        if (!rightOpen) {
            OpenBigTwoPanelRight();
            rightOpen = true;
        }
        // Only the exact word Right Title makes a title here; each other word that gets this far
        // is written as a right-hand text.
        m_strMarkup += Indent(3)
            + (word == "Right Title" ? "<div class=\"rightt\">" : "<div class=\"rightb\">")
            + WithCopiedUserImages(text) + "</div>\r\n";
    }
    // Rows that end with a right-hand block leave the wrapper open, since no later kind came to
    // close it.
    if (rightOpen) {
        CloseBigTwoPanelRight();
    }
}
