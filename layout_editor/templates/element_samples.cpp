/*
 * Builds a ready-made layout box for a TemplateElement, with sample contents and the colours and
 * fonts of a CTemplateStyle. MakeElementSample looks the element up in the constexpr table
 * kSamples, sets the box's kind, name and size, and hands it to the row's fill function, which
 * writes the background, the font and the element's own slots. The size has to stand first,
 * because several fill functions centre their line by the box's height. The table is indexed by
 * the enum's value, and two static_asserts hold its rows in step with the enums.
 */
#include "layout_editor/templates/element_samples.h"

#include "element_pages/core/big_shade_table.h"
#include "element_pages/core/box_styles.h"
#include "element_pages/core/html_contents_pages.h"
#include "element_pages/core/menu_rows.h"
#include "model/box/background_style.h"
#include "model/box/box_font.h"
#include "model/box/element_defaults.h"
#include "model/box/element_kinds.h"
#include "model/box/slots/advert_slots.h"
#include "model/box/slots/big_list_box_slots.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/big_text_box_slots.h"
#include "model/box/slots/big_two_panel_slots.h"
#include "model/box/slots/colorful_text_slots.h"
#include "model/box/slots/combo_options_slots.h"
#include "model/box/slots/comment_line_slots.h"
#include "model/box/slots/custom_list_slots.h"
#include "model/box/slots/free_style_slots.h"
#include "model/box/slots/icon_list_slots.h"
#include "model/box/slots/image_link_slots.h"
#include "model/box/slots/image_slots.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/menu_slots.h"
#include "model/box/slots/position_slots.h"
#include "model/box/slots/quick_link_slots.h"
#include "model/box/slots/rich_hover_slots.h"
#include "model/box/slots/search_bar_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "model/box/slots/tag_slots.h"
#include "model/text/colour_shades.h"
#include "model/text/colour_text.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The element slots' units and weights as their lists number them.
constexpr int32_t kPixels = 1;
// For the numbered weight slots of the big boxes. The Bold slots of the logo and the advert are
// yes/no slots and take true instead, so the two must not be mixed.
constexpr int32_t kBold = 2;
// A Search Bar numbers its units from 0 for pixels.
constexpr int32_t kSearchBarPixels = 0;

// A plain background takes both the kind and the colour. The gradient fields are left as they are,
// since the kind set here does not call for them.
void Fill(CLayoutBox& box, COLORREF colour)
{
    box.m_background.m_nKind = kBackColour;
    box.m_background.m_clrColor = colour;
}

// The style's gradient type doubles as its switch: a negative number means a plain header, while 0
// and up is a gradient type and is passed on as it is. The logo and the search bar both take their
// background from here, so they match when they share a header band.
void HeaderBackground(CLayoutBox& box, const CTemplateStyle& style)
{
    if (style.m_nHeaderGradient < 0) {
        Fill(box, style.m_clrHeader);
        return;
    }
    CBackgroundStyle& back = box.m_background;
    back.m_nKind = kBackGradient;
    back.m_nGradientType = style.m_nHeaderGradient;
    back.m_clrGradient1 = style.m_clrHeader;
    back.m_clrGradient2 = style.m_clrHeader2;
}

// The box's own font family: the style's, for the texts whose element sets
// none of its own.
void FontFamily(CLayoutBox& box, const CTemplateStyle& style)
{
    // Size, unit and colour stay untouched here, so a caller that needs them sets them itself, as
    // the quick links do for the size, or goes through Font.
    box.m_font.m_strFamily = style.m_pszFont;
}

// The box's own font: the style's family at the size, in the colour.
void Font(CLayoutBox& box, const CTemplateStyle& style, float size, COLORREF colour)
{
    FontFamily(box, style);
    box.m_font.m_fSize = size;
    box.m_font.m_nSizeUnit = kPixels;
    // The colour goes with a flag that says it was chosen; both are written together so that the
    // flag never stands without its colour.
    box.m_font.m_bColorSet = true;
    box.m_font.m_clrColor = colour;
}

// The top space that centres a line of the height in the box.
int32_t Centred(const CLayoutBox& box, int32_t height)
{
    // Half of what the line leaves of the height, rounded down: a line of 14 in a box 26 high gets
    // (26 - 14) / 2 = 6. A box lower than its line gets 0 rather than a negative space. The height
    // is read from the box, so it must be set before any fill function runs.
    return std::max(0, (box.m_nHeight - height) / 2);
}

void FillLogo(CLayoutBox& box, const CTemplateStyle& style)
{
    // The site name is lettering drawn as a picture, so it takes the style's logo face and not the
    // text font the other elements use.
    HeaderBackground(box, style);
    CElementData& data = box.m_element;
    data[LogoSlots::TextImage] = true; // "Text Image"
    data[LogoSlots::Text] = "Your Site";
    data[LogoSlots::Face] = style.m_pszLogoFace;
    data[LogoSlots::FontSize] = 22;
    data[LogoSlots::Bold] = true;
    // The lettering has a colour for each of its four sides; giving all four the same one makes it
    // a single plain colour.
    for (const CColorSlot slot :
        { LogoSlots::ColorLeft, LogoSlots::ColorTop, LogoSlots::ColorRight, LogoSlots::ColorBottom }) {
        data[slot] = style.m_clrLogo;
    }
    data[LogoSlots::Align] = 1; // "Left"
    data[LogoSlots::Space].left = 16;
    // The line is reckoned as 34 high, more than the font size of 22: a logo 80 high gets a top
    // space of (80 - 34) / 2 = 23.
    data[LogoSlots::Space].top = Centred(box, 34);
    InitLogoLink(data);
}

// Both menus have the same items, font size and hover effect; the flag chooses the colours and the
// spaces. Whatever is set after the branches holds for both.
void FillMenu(CLayoutBox& box, const CTemplateStyle& style, bool across)
{
    CElementData& data = box.m_element;
    // A flat list with three strings to an item: its text, its address and a mark. An item added
    // or taken out must bring or take all three, or the strings of the items after it shift into
    // the wrong places.
    data.m_vecRows
        = { "Home", "index.html", "X", "About us", "#", "X", "Services", "#", "X", "Contact", "#", "X" };
    data[MenuSlots::Horizontal] = across;
    data[MenuSlots::FontSize] = 13;
    data[MenuSlots::Hover] = 3; // "Background Color Change"
    if (across) {
        Fill(box, style.m_clrMenu);
        Font(box, style, 13, style.m_clrMenuText);
        data[MenuSlots::TextColor] = style.m_clrMenuText;
        data[MenuSlots::HoverColor] = style.m_clrMenuHover;
        // The spaces to the left and right of an item are fixed and only the top one follows the
        // height: a bar 32 high gives (32 - 16) / 2 = 8.
        data[MenuSlots::EachSpace] = RECT { 16, Centred(box, 16), 16, 0 };
    } else {
        // The items keep the links' colour under the pointer: they light up
        // in the body's colour, on which links are read anyway.
        Fill(box, style.m_clrSide);
        Font(box, style, 13, style.m_clrLink);
        data[MenuSlots::TextColor] = style.m_clrLink;
        data[MenuSlots::HoverColor] = style.m_clrBody;
        // A menu down the side has fixed spaces above and below each item, so its line distance
        // stays the same whatever height the box is given; a taller box just leaves more room
        // under the last item.
        data[MenuSlots::EachSpace] = RECT { 16, 6, 8, 6 };
        data[MenuSlots::SpaceTop] = 10;
    }
    // The first item's text stands where the others' do.
    data[MenuSlots::FirstTextSide] = data[MenuSlots::EachSpace].left;
    data[MenuSlots::FirstTextTop] = data[MenuSlots::EachSpace].top;
    // Both calls come after the rows and slots are filled, so they work on the finished menu; the
    // first item's spaces above are copied from EachSpace and need it set before them.
    InitMenuFirstUse(data);
    PutMenuFirstContents(data);
}

// The table's fill functions take only a box and a style, so the direction is fixed here and not
// passed by the caller.
void FillMenuAcross(CLayoutBox& box, const CTemplateStyle& style)
{
    FillMenu(box, style, true);
}

// The counterpart for the side menu; it needs a table row of its own because both directions share
// the element kind Menu.
void FillMenuDown(CLayoutBox& box, const CTemplateStyle& style)
{
    FillMenu(box, style, false);
}

void FillAdvert(CLayoutBox& box, const CTemplateStyle& style)
{
    // The picture covers the box; its colour shows in the thumbnail.
    Fill(box, style.m_clrAccent);
    CElementData& data = box.m_element;
    data[AdvertSlots::TextImage] = true; // "Text Image"
    data[AdvertSlots::Link] = "#";
    data[AdvertSlots::Text] = "Your advert here";
    data[AdvertSlots::Face] = style.m_pszLogoFace;
    data[AdvertSlots::FontSize] = 18;
    data[AdvertSlots::Bold] = true;
    data[AdvertSlots::TextPosition] = AdvertSlots::kCentreMiddle;
    data[AdvertSlots::TextColor] = style.m_clrMenuText;
    // The four back colours go in pairs, two of the accent and two of the menu's colour, so the
    // lettering in the menu's text colour stands on the colours it is used with elsewhere.
    data[AdvertSlots::BackColor1] = style.m_clrAccent;
    data[AdvertSlots::BackColor2] = style.m_clrAccent;
    data[AdvertSlots::BackColor3] = style.m_clrMenu;
    data[AdvertSlots::BackColor4] = style.m_clrMenu;
}

void FillQuickLinks(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    FontFamily(box, style);
    CElementData& data = box.m_element;
    // Two strings to a link, its text and its address; the list must keep an even length.
    data.m_vecRows = { "Home", "index.html", "Site map", "#", "Contact", "#" };
    data[QuickLinkSlots::Style] = 1; // "| Seperator"
    data[QuickLinkSlots::Horizontal] = true; // across
    data[QuickLinkSlots::FirstTextLeft] = 8;
    // The line is reckoned as 14 high for a font of 12, here and in the tags and the comment line:
    // a bar 26 high gives a top space of 6.
    data[QuickLinkSlots::FirstTextTop] = Centred(box, 14);
    data[QuickLinkSlots::FontSize] = 12;
    data[QuickLinkSlots::TextColor] = style.m_clrLink;
    data[QuickLinkSlots::Hover] = 1; // "Text Underline"
    // The box's own font has the text's size, as the Quick Link page keeps it.
    box.m_font.m_fSize = float(data[QuickLinkSlots::FontSize]);
    box.m_font.m_nSizeUnit = kPixels;
}

void FillSearchBar(CLayoutBox& box, const CTemplateStyle& style)
{
    HeaderBackground(box, style);
    CElementData& data = box.m_element;
    data[SearchBarSlots::Order] = 2; // "Right align, Box-Button order"
    data[SearchBarSlots::FormSpace].left = 12;
    // The line is reckoned as 20 high, so that the input box of 18 fits in it: a bar 40 high gives
    // (40 - 20) / 2 = 10.
    data[SearchBarSlots::FormSpace].top = Centred(box, 20);
    data[SearchBarSlots::InputBox] = RECT { 0, 0, 150, 18 };
    data[SearchBarSlots::BoxFontSize] = 12;
    data[SearchBarSlots::BoxFontUnit] = kSearchBarPixels;
    data[SearchBarSlots::BoxTextColor] = style.m_clrText;
    data[SearchBarSlots::BoxBorderColor] = style.m_clrAccent;
    // The input box stays white in every style, with the style's text colour on it, so a style's
    // text colour has to be readable on white too.
    data[SearchBarSlots::BoxBackColor] = RGB(0xFF, 0xFF, 0xFF);
    data[SearchBarSlots::ButtonSpace].left = 4;
    data[SearchBarSlots::ButtonKind] = 1; // a stock picture
    data[SearchBarSlots::StockButtonNumber] = style.m_nSearchButton;
    // The conversion is handed nothing but the slots, so the button's kind and stock number must
    // be in them before this call.
    ConvertSearchBarStockButton(data);
}

void FillTags(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    Font(box, style, 12, style.m_clrText);
    CElementData& data = box.m_element;
    // Pairs of text and address, as in the quick links. The separator is a slot of its own and
    // does not belong in the texts.
    data.m_vecRows = { "Design", "#", "Layout", "#", "Colours", "#", "Pictures", "#", "Web sites", "#" };
    data[TagSlots::Separator] = " | ";
    // The link colour is written together with its flag, while the box's own font above gives the
    // colour of the text that is no link.
    data[TagSlots::LinkColorSet] = true;
    data[TagSlots::LinkColor] = style.m_clrLink;
    data[TagSlots::HoverUnderline] = true;
    data[TagSlots::Space] = RECT { 8, Centred(box, 14), 0, 0 };
}

void FillCommentLine(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrFooter);
    Font(box, style, 12, style.m_clrFooterText);
    CElementData& data = box.m_element;
    data[CommentLineSlots::Text] = "Copyright (c) Your Name. All rights reserved.";
    data[CommentLineSlots::Align] = 1; // "center"
    // Only the top space is set, as the alignment slot already centres the line from side to side.
    // A footer 34 high gives (34 - 14) / 2 = 10.
    data[CommentLineSlots::Space].top = Centred(box, 14);
}

void FillEmptyBar(CLayoutBox& box, const CTemplateStyle& style)
{
    // The bar has no contents: its colour and the size given by the caller are all there is to it.
    Fill(box, style.m_clrAccent);
}

// A small box as its two pages leave it after its first showing, with the
// theme preset and the text type the user then chose.
template <int32_t Preset, int32_t TextType> void FillSmallBox(CLayoutBox& box, const CTemplateStyle& style)
{
    CElementData& data = box.m_element;
    // The defaults and first contents go in before anything else, because later assignments to the
    // same slots win: the style's values must come after them or they could be overwritten.
    box.InitBoxFirstUseDefaults();
    box.PutBoxFirstContents();
    // The preset works from these two theme colours, so they must be the style's before it is
    // applied; set afterwards, they would leave the title in colours made from the old ones.
    data[SmallBoxSlots::ThemeColor1] = style.m_clrAccent;
    data[SmallBoxSlots::ThemeColor2] = style.m_clrSide;
    ApplyBoxThemePreset(box, Preset);
    // The shade presets write the title in the side colour shaded by 40 on
    // the accent shaded by 40, which few could read: the templates write it
    // in the menu's text colour on the accent shaded by half as much.
    if (data[SmallBoxSlots::TitleColor] == ShadeColor(style.m_clrSide, 40)) {
        // The test goes by the colour the preset left and not by the preset's number, so it covers
        // whichever preset writes the title that way and leaves the titles of the others alone. It
        // has to run right after the preset, while that colour still stands.
        data[SmallBoxSlots::TitleColor] = style.m_clrMenuText;
        data[SmallBoxSlots::TitleBack1] = ShadeColor(style.m_clrAccent, 20);
    }
    // Type 0 keeps the text part that the first contents brought, as the bold box does with
    // FillSmallBox<1, 0>. For another type, such as the shade box's 2, the type is changed first
    // and the text part then reset to suit it.
    if constexpr (TextType != 0) {
        ChangeBoxTextType(data, TextType);
        ResetBoxTextPart(box);
    }
    // The font, sizes and spaces come last so that they hold for every preset and text type,
    // whatever the calls above put in these slots. This keeps the six small boxes alike in the
    // templates.
    data[SmallBoxSlots::Font] = style.m_pszFont;
    data[SmallBoxSlots::TitleHeight] = 26;
    data[SmallBoxSlots::TitleSize] = 14;
    data[SmallBoxSlots::TitleSpaces].left = 8;
    data[SmallBoxSlots::TitleSpaces].top = 5;
    data[SmallBoxSlots::TextSpace] = RECT { 8, 8, 8, 8 };
    data[SmallBoxSlots::PartSize] = 12;
    data[SmallBoxSlots::PartLook].top = kPixels;
}

void FillTextBox(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    CElementData& data = box.m_element;
    // The rows are shared sample rows; the loop below gives the style to the three kinds of entry
    // they can be shown as.
    data.m_vecRows = BigBoxSampleRows();
    data[BigTextBoxSlots::Frame] = RECT { 16, 12, 16, 0 };
    const float sizes[3] = { 20, 15, 13 };
    const COLORREF colours[3] = { style.m_clrTitle, style.m_clrTitle, style.m_clrText };
    // Parts 0 and 1 are bold in the title colour, at 20 and 15 pixels with 8 above; part 2 is the
    // running text, 13 pixels in the text colour, of normal weight and with 4 above, so that it
    // sits closer to the heading it belongs to. The order of sizes and colours must follow that of
    // Entries.
    for (size_t part = 0; part < 3; ++part) {
        const BigTextBoxSlots::CEntrySlots& entry = BigTextBoxSlots::Entries[part];
        data[entry.m_font] = style.m_pszFont;
        data[entry.m_size] = sizes[part];
        data[entry.m_unit] = kPixels;
        data[entry.m_weight] = part < 2 ? kBold : 0;
        data[entry.m_colour] = colours[part];
        data[entry.m_place].top = part == 2 ? 4 : 8;
    }
    // Six pixels more than the 13 of the running text, which sets its lines a little apart.
    data[BigTextBoxSlots::ContentsLineHeight] = 19;
}

void FillMixedBox(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    CElementData& data = box.m_element;
    // Shape and stock picture belong to the box's measure: the picture of 80 with a space of 12
    // above and below takes 104 of the sample's height of 120. A larger picture needs a higher
    // sample.
    data[BigMixedBoxSlots::Shape] = 3; // picture at the left, then title and text
    data[BigMixedBoxSlots::StockPicture] = 5; // the stock picture of 120 x 80
    data[BigMixedBoxSlots::Title] = "Picture and text";
    data[BigMixedBoxSlots::Text]
        = "A picture beside a title and a few lines of text. Change all three on the "
          "Contents tab.";
    data[BigMixedBoxSlots::TitleFont] = style.m_pszFont;
    data[BigMixedBoxSlots::TextFont] = style.m_pszFont;
    data[BigMixedBoxSlots::TitleSize] = 16;
    data[BigMixedBoxSlots::TitleSizeUnit] = kPixels;
    data[BigMixedBoxSlots::TitleWeight] = kBold;
    data[BigMixedBoxSlots::TextSize] = 13;
    data[BigMixedBoxSlots::TextSizeUnit] = kPixels;
    data[BigMixedBoxSlots::TitleColor] = style.m_clrTitle;
    data[BigMixedBoxSlots::TextColor] = style.m_clrText;
    data[BigMixedBoxSlots::ImageSpace] = RECT { 12, 12, 12, 12 };
    data[BigMixedBoxSlots::TitleSpace] = RECT { 0, 12, 12, 4 };
    data[BigMixedBoxSlots::TextSpace] = RECT { 0, 0, 12, 0 };
    // Called once the stock picture's number is set, since the slots are all it gets to find the
    // size by.
    InitMixedBoxPictureSize(data);
}

void FillListAndTableBox(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    CElementData& data = box.m_element;
    // Puts the sample list and table in first; the fonts, colours and paddings that follow then
    // replace whatever the samples brought in those slots.
    PutBigShadeSamples(data);
    data[BigTextBox2Slots::ListFont] = style.m_pszFont;
    data[BigTextBox2Slots::TableFont] = style.m_pszFont;
    // The list's title and the table's title row stand on the accent in the
    // menu's text colour; the cells in the text colour.
    data[BigTextBox2Slots::TitleBack] = style.m_clrAccent;
    data[BigTextBox2Slots::TitleColor] = style.m_clrMenuText;
    data[BigTextBox2Slots::TableColor] = style.m_clrMenuText;
    data[BigTextBox2Slots::BorderColor] = style.m_clrAccent;
    data[BigTextBox2Slots::CellColor] = style.m_clrText;
    data[BigTextBox2Slots::TitleSize] = 15;
    data[BigTextBox2Slots::TitleSizeUnit] = kPixels;
    data[BigTextBox2Slots::ListSize] = 13;
    data[BigTextBox2Slots::ListSizeUnit] = kPixels;
    data[BigTextBox2Slots::TableSize] = 12;
    data[BigTextBox2Slots::TableSizeUnit] = kPixels;
    data[BigTextBox2Slots::ListStyle] = 1; // "disc"
    data[BigTextBox2Slots::BorderStyle] = 1; // "solid"
    data[BigTextBox2Slots::TitlePadding] = RECT { 8, 4, 8, 4 };
    data[BigTextBox2Slots::LinePadding] = RECT { 0, 2, 0, 2 };
    data[BigTextBox2Slots::Frame] = RECT { 12, 12, 12, 1 };
    data[BigTextBox2Slots::CellPadding] = RECT { 4, 2, 4, 2 };
}

void FillDropDownLinks(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    FontFamily(box, style);
    CElementData& data = box.m_element;
    // Three strings to an entry: its text, its address and a mark, which only the first entry has
    // here. The empty strings are needed to keep the threes in step.
    data.m_vecRows = { "Home", "index.html", "O", "About us", "#", "", "Contact", "#", "" };
    data[ComboOptionsSlots::Arrangement] = 1; // the label before the list
    data[ComboOptionsSlots::Label] = "Go to";
    // The list is 20 high, the same figure its top space is reckoned with, so a change of Height
    // below needs the same change here. A box 34 high gives (34 - 20) / 2 = 7.
    data[ComboOptionsSlots::Place] = RECT { 10, Centred(box, 20), 0, 0 };
    data[ComboOptionsSlots::Width] = 160;
    data[ComboOptionsSlots::Height] = 20;
    data[ComboOptionsSlots::FontSize] = 12;
    data[ComboOptionsSlots::FontUnit] = kPixels;
    data[ComboOptionsSlots::LabelFontSize] = 12;
    data[ComboOptionsSlots::LabelFontUnit] = kPixels;
    data[ComboOptionsSlots::LabelColor] = style.m_clrText;
    data[ComboOptionsSlots::TextColor] = style.m_clrText;
    data[ComboOptionsSlots::BackColor] = RGB(0xFF, 0xFF, 0xFF);
    data[ComboOptionsSlots::LabelSpace] = RECT { 6, 3, 0, 0 };
    data[ComboOptionsSlots::OpenAs] = 1; // into the page's own window
}

void FillImageLink(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    FontFamily(box, style);
    CElementData& data = box.m_element;
    data[ImageLinkSlots::StockSize] = 7; // the stock picture of 160 x 100
    data[ImageLinkSlots::Linked] = true;
    data[ImageLinkSlots::Link] = "#";
    data[ImageLinkSlots::HasCaption] = true;
    data[ImageLinkSlots::Caption] = "Picture caption";
    data[ImageLinkSlots::CaptionPosition] = 3; // the picture, then its caption
    data[ImageLinkSlots::Align] = 3; // centred
    // Counted down the sample's height of 150: 10 above the picture, 100 for the picture and 4
    // above the caption make 114, which leaves 36 for the caption's line.
    data[ImageLinkSlots::Place].top = 10;
    data[ImageLinkSlots::CaptionSpace] = RECT { 0, 4, 0, 0 };
    data[ImageLinkSlots::CaptionFontSize] = 12;
    data[ImageLinkSlots::CaptionColor] = style.m_clrLink;
}

void FillListBox(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    CElementData& data = box.m_element;
    // Pairs of a part's kind and its text. The kind words are data that tell the parts apart, not
    // text to be shown or translated, and a list line repeats its word for each item.
    data.m_vecRows = { "Title", "What we offer", "Description",
        "A title, a line that tells what the list is about, and the list.", "List", "The first item", "List",
        "The second item", "List", "The third item" };
    data[BigListBoxSlots::TitleFont] = style.m_pszFont;
    data[BigListBoxSlots::TitleSize] = 16;
    data[BigListBoxSlots::TitleUnit] = kPixels;
    data[BigListBoxSlots::TitleWeight] = kBold;
    data[BigListBoxSlots::TitleColor] = style.m_clrTitle;
    data[BigListBoxSlots::DescriptionFont] = style.m_pszFont;
    data[BigListBoxSlots::DescriptionSize] = 13;
    data[BigListBoxSlots::DescriptionUnit] = kPixels;
    data[BigListBoxSlots::DescriptionColor] = style.m_clrText;
    data[BigListBoxSlots::ListFont] = style.m_pszFont;
    data[BigListBoxSlots::ListSize] = 13;
    data[BigListBoxSlots::ListUnit] = kPixels;
    data[BigListBoxSlots::ListColor] = style.m_clrText;
    data[BigListBoxSlots::LineStyle] = 1; // "disc"
    data[BigListBoxSlots::Padding] = RECT { 12, 6, 12, 0 };
    // The left space of 24 sets the list's lines in from the title and the description, which
    // leaves room for the disc before each.
    data[BigListBoxSlots::LineSpace] = RECT { 24, 2, 0, 2 };
}

void FillTwoPanels(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    CElementData& data = box.m_element;
    // Pairs of a part's kind and its text, as in the list box. The separator has no text, but its
    // empty string must stay, or each later kind would be read as a text.
    data.m_vecRows = { "Title", "About us", "Left", "Who we are", "Right Title", "Our story",
        "Right Contents", "How it began, and where it goes.", "Separator", "", "Right Title", "Our aim",
        "Right Contents", "What we want to do for you." };
    data[BigTwoPanelSlots::LeftWidth] = 160;
    data[BigTwoPanelSlots::TitleSize] = 18;
    data[BigTwoPanelSlots::TitleUnit] = kPixels;
    data[BigTwoPanelSlots::TitleWeight] = kBold;
    data[BigTwoPanelSlots::TitleColor] = style.m_clrTitle;
    data[BigTwoPanelSlots::LeftSize] = 13;
    data[BigTwoPanelSlots::LeftUnit] = kPixels;
    data[BigTwoPanelSlots::LeftColor] = style.m_clrText;
    data[BigTwoPanelSlots::RightTitleSize] = 14;
    data[BigTwoPanelSlots::RightTitleUnit] = kPixels;
    data[BigTwoPanelSlots::RightTitleWeight] = kBold;
    data[BigTwoPanelSlots::RightTitleColor] = style.m_clrTitle;
    data[BigTwoPanelSlots::RightTextSize] = 13;
    data[BigTwoPanelSlots::RightTextUnit] = kPixels;
    data[BigTwoPanelSlots::RightTextColor] = style.m_clrText;
    data[BigTwoPanelSlots::TitleFont] = style.m_pszFont;
    data[BigTwoPanelSlots::LeftFont] = style.m_pszFont;
    data[BigTwoPanelSlots::RightFont] = style.m_pszFont;
    // The panels follow each other down the box, their texts in line.
    data[BigTwoPanelSlots::TitleMargin] = RECT { 12, 10, 12, 10 };
    // The title, the left panel, both right parts and the line all have 12 at the left, which is
    // what keeps them in line; a change to one of them needs the same change in the others.
    data[BigTwoPanelSlots::LeftMargin] = RECT { 12, 0, 12, 8 };
    data[BigTwoPanelSlots::RightTitleMargin] = RECT { 12, 0, 12, 2 };
    data[BigTwoPanelSlots::RightTextMargin] = RECT { 12, 0, 12, 0 };
    data[BigTwoPanelSlots::LineMargin] = RECT { 12, 8, 12, 8 };
    data[BigTwoPanelSlots::LineWidth] = 1;
    data[BigTwoPanelSlots::LineStyle] = 1; // "solid"
    data[BigTwoPanelSlots::LineColor] = style.m_clrAccent;
}

void FillCustomList(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    CElementData& data = box.m_element;
    // Three strings to a line: its text, its address and a third that is empty here but must be
    // kept for the count.
    data.m_vecRows = { "The first line", "#", "", "The second line", "#", "", "The third line", "#", "" };
    data[CustomListSlots::Shape] = 4; // the second shape family's first symbol
    data[CustomListSlots::SymbolSize] = 8;
    // Both symbol colours are the accent, so a symbol drawn in two colours comes out plain.
    data[CustomListSlots::SymbolColor1] = style.m_clrAccent;
    data[CustomListSlots::SymbolColor2] = style.m_clrAccent;
    data[CustomListSlots::SymbolAlign] = 2; // "middle"
    data[CustomListSlots::Space] = RECT { 10, 8, 10, 8 };
    data[CustomListSlots::SymbolSpace] = RECT { 0, 0, 6, 0 };
    data[CustomListSlots::Font] = style.m_pszFont;
    data[CustomListSlots::FontSize] = 13;
    data[CustomListSlots::FontUnit] = kPixels;
    data[CustomListSlots::LinkColorSet] = true;
    data[CustomListSlots::LinkColor] = style.m_clrLink;
    data[CustomListSlots::Hover] = 1; // "text-decoration:underline"
    // Runs last, when the spaces around the lines and the symbols already stand in the slots.
    InitCustomListFrameSpaces(data);
}

void FillFlashFrame(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    Font(box, style, 13, style.m_clrText);
    CElementData& data = box.m_element;
    data[FlashFrameSlots::Align] = 1; // "center"
    data[FlashFrameSlots::Space].top = 20;
    // The source and the code go together: with the user's own code chosen, the paragraph below is
    // what the box holds until the user replaces it.
    data[FlashFrameSlots::Source] = 1; // the user's own code
    data[FlashFrameSlots::Code] = "<p>Paste the code that shows your movie or video here.</p>";
}

void FillHoverLink(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    Font(box, style, 13, style.m_clrText);
    // The text starts at the left so that the side space below counts from the box's left edge.
    box.m_font.m_nAlign = kAlignLeft;
    CElementData& data = box.m_element;
    data[RichHoverSlots::LinkText] = "Point at this link";
    data[RichHoverSlots::Address] = "#";
    data[RichHoverSlots::SideSpace] = 10;
    // Reckoned with a line of 16 for a font of 13, as in the menu across: a box 30 high gives (30
    // - 16) / 2 = 7.
    data[RichHoverSlots::TopSpace] = Centred(box, 16);
    data[RichHoverSlots::ColorSet] = true;
    data[RichHoverSlots::Color] = style.m_clrLink;
    data[RichHoverSlots::HoverColorSet] = true;
    // Under the pointer the link turns to the menu's text colour because its background turns to
    // the accent at the same time; the two are read as a pair, so neither should be changed alone.
    data[RichHoverSlots::HoverColor] = style.m_clrMenuText;
    data[RichHoverSlots::HoverBackground] = 1; // a plain colour under the pointer
    data[RichHoverSlots::Background1] = style.m_clrAccent;
}

void FillScript(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    Font(box, style, 13, style.m_clrText);
    CElementData& data = box.m_element;
    data[JavaScriptSlots::Space] = RECT { 10, 10, 0, 0 };
    // The code is kept as one string with line ends of its own, and the closing tag is part of it,
    // since the slot holds the whole script element and not just its body.
    data[JavaScriptSlots::Code] = "<script type=\"text/javascript\">\r\n"
                                  "document.write('Today is ' + new Date().toDateString() + '.');\r\n"
                                  "</script>";
}

void FillColorfulText(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    CElementData& data = box.m_element;
    struct Piece
    {
        const char* size;
        bool bold;
        COLORREF colour;
        const char* text;
        const char* link;
    };
    // The pieces run on as one line of text, so the spaces between them are in the texts: the
    // first two end in a space. Only the last has an address and so becomes a link.
    const Piece pieces[] = {
        { "20", true, style.m_clrAccent, "Colorful ", "" },
        { "14", false, style.m_clrTitle, "text of many sizes and colours, ", "" },
        { "14", true, style.m_clrLink, "with a link", "#" },
    };
    const std::string unit = std::to_string(kPixels);
    for (const Piece& piece : pieces) {
        // Nine strings to a piece, in a fixed order: size, unit, bold mark, three left empty,
        // colour in digits, text and address. Three pieces make 27 strings, and the empty ones
        // must stay, or the colour and the text would slip forward.
        data.m_vecRows.insert(data.m_vecRows.end(),
            { piece.size, unit, piece.bold ? "1" : "", "", "", "", FormatColorAsDigits(piece.colour),
                piece.text, piece.link });
    }
    // These are the values for the element as a whole; size and colour are also given piece by
    // piece in the rows above.
    data[ColorfulTextSlots::Font] = style.m_pszFont;
    data[ColorfulTextSlots::Size] = 14;
    data[ColorfulTextSlots::Unit] = kPixels;
    data[ColorfulTextSlots::TextColor] = style.m_clrText;
    data[ColorfulTextSlots::Space] = RECT { 10, 10, 10, 10 };
    data[ColorfulTextSlots::LinkColor] = style.m_clrLink;
    data[ColorfulTextSlots::Underline] = true;
}

void FillFreeStyle(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    Font(box, style, 13, style.m_clrText);
    CElementData& data = box.m_element;
    data[FreeStyleSlots::Html]
        = "<b>Free style</b> holds what you write in its own editor: text in <i>any</i> "
          "size and colour, pictures and <a href=\"#\">links</a>.";
    data[FreeStyleSlots::Space] = RECT { 10, 10, 10, 10 };
    // Called after the text is in its slot, so that it works on the finished contents.
    InitFreeStyleUnderline(data);
}

void FillIconList(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    CElementData& data = box.m_element;
    // Three lists run side by side here: the picture names, the addresses and the numbers. Entry i
    // of each belongs to the same icon, so an icon is added to the names and the addresses
    // together, while the numbers take their count from the names.
    data.m_vecRows = { "home.gif", "mail.gif", "info.gif", "page.gif", "star.gif" };
    data.m_vecRows2 = { "index.html", "#", "#", "#", "#" };
    data.m_vecNumbers.assign(data.m_vecRows.size(), 0); // stock icons
    data[IconListSlots::EachSpace] = 8;
    data[IconListSlots::Space] = RECT { 10, Centred(box, 16), 0, 0 };
}

void FillImage(CLayoutBox& box, const CTemplateStyle& style)
{
    Fill(box, style.m_clrBody);
    // The doubled backslash is one in the path itself. The picture measures 320 x 240, the same as
    // the sample's size in the table, so it fills the box exactly.
    box.m_element[ImageSlots::Path] = "<RESOURCE>\\320x240.jpg";
}

using Kind = ElementType;
using T = TemplateElement;

// Each row gives the template, the name for the list, the name of the box, the element kind, a
// width and height for the element on its own, and its fill function. The array has exactly Count
// places, so one row too many does not compile, and a row left out in the middle shifts the later
// ones and fails the order check.
constexpr std::array<CElementSample, size_t(TemplateElement::Count)> kSamples = { {
    { T::Logo, "Logo", "logo", Kind::Logo, 240, 80, FillLogo },
    { T::MenuAcross, "Menu (horizontal)", "menu", Kind::Menu, 760, 32, FillMenuAcross },
    { T::MenuDown, "Menu (vertical)", "sidemenu", Kind::Menu, 180, 160, FillMenuDown },
    { T::Advert, "Advert", "advert", Kind::Advert, 468, 60, FillAdvert },
    { T::QuickLinks, "Quick links", "quicklinks", Kind::QuickLink, 400, 26, FillQuickLinks },
    { T::SearchBar, "Search bar", "search", Kind::SearchBar, 260, 40, FillSearchBar },
    { T::Tags, "Tags", "tags", Kind::Tag, 400, 30, FillTags },
    { T::CommentLine, "Comment line", "comment", Kind::CommentLine, 760, 34, FillCommentLine },
    { T::EmptyBar, "Empty bar", "bar", Kind::EmptyBar, 760, 12, FillEmptyBar },
    // "Title Bold Box", "Simple Line"
    { T::BoldBox, "Bold box", "boldbox", Kind::SmallBold, 240, 160, FillSmallBox<1, 0> },
    // "Title Shade Box", "Simple UL Custom Type"
    { T::ShadeBox, "Shade box", "shadebox", Kind::SmallShade, 240, 160, FillSmallBox<2, 2> },
    // "Flat Box", "Top Image"
    { T::ImageBox, "Image box", "imagebox", Kind::SmallImage, 240, 260, FillSmallBox<0, 9> },
    // "Simple Under Line", "Simple Underline"
    { T::CommentBox, "Comment box", "commentbox", Kind::SmallComment, 240, 160, FillSmallBox<3, 1> },
    // "Under Bold Box", "Left Image Type I"
    { T::ImageLinkBox, "Image link box", "imagelinkbox", Kind::SmallImageLink, 280, 200, FillSmallBox<6, 6> },
    // "Inner Title Shade Shade", "Right Image Type II"
    { T::ImageCommentBox, "Image comment box", "imagecommentbox", Kind::SmallImageComment, 320, 200, FillSmallBox<8, 11> },
    { T::TextBox, "Text box", "body", Kind::BigTextBox, 760, 400, FillTextBox },
    { T::MixedBox, "Mixed box", "mixedbox", Kind::BigMixedBox, 500, 120, FillMixedBox },
    { T::ListAndTableBox, "List and table box", "tablebox", Kind::BigTextBox2, 560, 360, FillListAndTableBox },
    { T::DropDownLinks, "Drop-down links", "dropdown", Kind::ComboOptions, 260, 34, FillDropDownLinks },
    { T::ImageLink, "Image link", "imagelink", Kind::SimpleImageLink, 200, 150, FillImageLink },
    { T::ListBox, "List box", "listbox", Kind::BigListBox, 400, 180, FillListBox },
    { T::TwoPanels, "Two panels", "panels", Kind::BigTwoPanel, 560, 220, FillTwoPanels },
    { T::CustomList, "Custom list", "customlist", Kind::CustomList, 240, 110, FillCustomList },
    { T::FlashFrame, "Flash frame", "flash", Kind::FlashFrame, 400, 100, FillFlashFrame },
    { T::HoverLink, "Hover link", "hoverlink", Kind::RichHover, 200, 30, FillHoverLink },
    { T::Script, "Script", "script", Kind::JavaScript, 300, 40, FillScript },
    { T::ColorfulText, "Colorful text", "colorful", Kind::ColorfulText, 500, 60, FillColorfulText },
    { T::FreeStyle, "Free style", "freestyle", Kind::FreeStyle, 500, 80, FillFreeStyle },
    { T::IconList, "Icon list", "icons", Kind::IconList, 200, 30, FillIconList },
    { T::Image, "Image", "image", Kind::Image, 320, 240, FillImage },
} };
static_assert(
    HasEveryElementKindInOrder(kSamples), "a sample of every element kind, in the order of ElementType");

// Row i is the sample of template i, so each template gets its own sample
// even where two templates share a kind.
constexpr bool HasOneRowPerTemplateInOrder()
{
    // Swapping the first two rows, for example, would put MenuAcross, which is 1, at place 0, and
    // the build would stop here. The check by kind would not notice the two menu rows changing
    // places if they stood together, as both are of the kind Menu.
    for (size_t i = 0; i < kSamples.size(); ++i) {
        if (kSamples[i].m_template != TemplateElement(i)) {
            return false;
        }
    }
    return true;
}
static_assert(HasOneRowPerTemplateInOrder(), "one sample per template, in the order of TemplateElement");

} // namespace

std::span<const CElementSample> GetElementSamples()
{
    // The span points into the constant table, which lives as long as the program, so callers may
    // keep it and the references into it.
    return kSamples;
}

const CElementSample& GetElementSample(TemplateElement element)
{
    // The enum's value is the row's index, which holds only because of the order check on the
    // table. A value outside the table, such as Count itself, makes at() throw std::out_of_range
    // instead of reading past the end.
    return kSamples.at(size_t(element));
}

CLayoutBox MakeElementSample(
    TemplateElement element, const CTemplateStyle& style, const char* name, int32_t width, int32_t height)
{
    // Only the kind and the fill function are taken from the row. The name and the size are the
    // caller's, so an element can stand in a page band with a size other than the one in its row.
    const CElementSample& sample = GetElementSample(element);
    CLayoutBox box;
    box.m_nType = int32_t(sample.m_kind);
    box.m_strName = name;
    box.m_nWidth = width;
    // Must come before the fill function, which reads the height to centre its line: a menu across
    // asked for at 40 high gets a top space of (40 - 16) / 2 = 12. Font sizes and most other
    // measures are fixed and do not grow with the box.
    box.m_nHeight = height;
    sample.m_fnFill(box, style);
    return box;
}
