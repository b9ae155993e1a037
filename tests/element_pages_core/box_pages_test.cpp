// The small boxes' Box and Box contents pages: the theme presets, the title
// style and its coupled fields, the underline width, the text type change
// with its question, the first-use samples and the contents list.
#include "element_pages/core/box_contents_page.h"
#include "element_pages/core/box_page.h"
#include "element_pages/core/box_styles.h"
#include "model/box/slots/small_box_slots.h"
#include "tests/element_pages_core/element_pages_test_support.h"
#include "tests/element_pages_core/list_page_support.h"
#include "tests/generator/element_writer_fixture.h"

#include <regex>

namespace {

using namespace elementtest;

// A light first colour (darkened by a shade) and a dark second one
// (lightened), neither grey.
constexpr COLORREF kFirst = RGB(200, 150, 60);
// Dark, so a shade adds to each channel, where kFirst, being light, has it taken away.
constexpr COLORREF kSecond = RGB(20, 90, 140);
// 40 less in each channel of kFirst: 200, 150, 60 become 160, 110, 20.
constexpr COLORREF kFirstShade40 = RGB(160, 110, 20);
// 50 less in each channel of kFirst, used for the border line.
constexpr COLORREF kFirstShade50 = RGB(150, 100, 10);
// 40 more in each channel of kSecond: 20, 90, 140 become 60, 130, 180.
constexpr COLORREF kSecondShade40 = RGB(60, 130, 180);
// What the presets leave alone.
constexpr COLORREF kKeptTitleBack = RGB(1, 2, 3);
constexpr COLORREF kKeptBorder = RGB(4, 5, 6);

// The RECTs here hold one number for each side, not a position, so a border of 3 all round is { 3,
// 3, 3, 3 }.
constexpr RECT Sides(int32_t value)
{
    return { value, value, value, value };
}

// One small box and its page, built but not yet loaded. A test sets the record through Data() and
// then calls Load. Checks on Data() see what is stored, checks on m_surface what is shown.
class BoxPage : public CElementPageFixture
{
protected:
    BoxPage()
        : m_box(KindBox(ElementType::SmallShade))
        , m_page(Make<CBoxPage>())
    {
    }

    CElementData& Data() { return m_box.m_element; }

    CLayoutBox& m_box;
    std::unique_ptr<CBoxPage> m_page;
};

// What one preset must leave behind. With the gradient flag the background runs from the second
// theme colour to black, without it the background is that colour plain. With the border flag the
// sides are 1 wide in the darker shade, without it they are 0 wide and keep their colours.
struct CPresetCase
{
    int m_nPreset;
    COLORREF m_clrTitleText;
    COLORREF m_clrTitleBack;
    bool m_bGradient;
    bool m_bBorderLine;
    int32_t m_nTitleStyle;
};

TEST_F(BoxPage, EachThemePresetSetsItsColoursBackgroundBorderAndTitleStyle)
{
    // Presets 2, 5, 7 and 8 pair a title text of the shaded second colour with a title background
    // of the shaded first. Preset 3 keeps the plain first colour as text on that background, and
    // the others leave the title background alone.
    const CPresetCase cases[] = {
        { 0, kFirst, kKeptTitleBack, false, true, 1 },
        { 1, kFirst, kKeptTitleBack, false, true, 2 },
        { 2, kSecondShade40, kFirstShade40, false, true, 3 },
        { 3, kFirst, kFirstShade40, false, false, 4 },
        { 4, kFirst, kKeptTitleBack, false, false, 2 },
        { 5, kSecondShade40, kFirstShade40, true, false, 3 },
        { 6, kFirst, kKeptTitleBack, false, true, 5 },
        { 7, kSecondShade40, kFirstShade40, true, false, 6 },
        { 8, kSecondShade40, kFirstShade40, false, true, 7 },
    };
    for (const CPresetCase& c : cases) {
        SCOPED_TRACE(c.m_nPreset);
        // Every pass starts over, so no preset can lean on what the one before it wrote.
        m_box.m_element.Reset();
        m_box.m_background.SetDefaults();
        m_box.m_border.SetDefaults();
        // Borders, corners and colours get values that no preset sets. A 0 or a shade found later
        // was written by the preset, and a kept colour was not touched.
        m_box.m_border.m_aclrColor.fill(kKeptBorder);
        m_box.m_border.m_rcWidth = Sides(3);
        m_box.m_border.m_rcCornerSize = Sides(7);
        m_box.m_border.m_rcInnerWidth = Sides(2);
        m_box.m_border.m_rcOuterWidth = Sides(2);
        Data()[SmallBoxSlots::ThemeColor1] = kFirst;
        Data()[SmallBoxSlots::ThemeColor2] = kSecond;
        Data()[SmallBoxSlots::TitleBack1] = kKeptTitleBack;
        // Left and right differ, 11 and 13, because the title style is expected to copy the right
        // space to the left.
        Data()[SmallBoxSlots::TitleSpaces] = { 11, 12, 13, 14 };
        Data()[SmallBoxSlots::TitleLink] = 2;
        m_page->Load(&m_box);
        // The first Load may change the box and report it, so the counts start after it.
        ResetCounts();

        Choose(m_surface, *m_page, kBoxTheme, c.m_nPreset);
        EXPECT_EQ(Data()[SmallBoxSlots::ThemePreset], c.m_nPreset);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleColor], c.m_clrTitleText);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleBack1], c.m_clrTitleBack);
        // The part and symbol colours take the first theme colour without any shade, in all nine
        // presets.
        EXPECT_EQ(Data()[SmallBoxSlots::PartColor], kFirst);
        EXPECT_EQ(Data()[SmallBoxSlots::SymbolColor], kFirst);
        const CBackgroundStyle& back = m_box.m_background;
        if (c.m_bGradient) {
            EXPECT_EQ(back.m_nKind, 2);
            EXPECT_EQ(back.m_nGradientType, 1);
            EXPECT_EQ(back.m_clrGradient1, kSecond);
            EXPECT_EQ(back.m_clrGradient2, 0x000000u);
        } else {
            EXPECT_EQ(back.m_nKind, 1);
            EXPECT_EQ(back.m_clrColor, kSecond);
        }
        const CBorderStyle& border = m_box.m_border;
        EXPECT_EQ(border.m_rcWidth, Sides(c.m_bBorderLine ? 1 : 0));
        // Without a line the colour must still be the one set before, even though the width has
        // gone to 0.
        EXPECT_EQ(border.m_aclrColor[0], c.m_bBorderLine ? kFirstShade50 : kKeptBorder);
        EXPECT_EQ(border.m_aclrColor[3], c.m_bBorderLine ? kFirstShade50 : kKeptBorder);
        EXPECT_EQ(border.m_rcCornerSize, Sides(0));
        EXPECT_EQ(border.m_rcInnerWidth, Sides(0));
        EXPECT_EQ(border.m_rcOuterWidth, Sides(0));
        // The preset's title style with what it brings, shown on the page.
        EXPECT_EQ(Data()[SmallBoxSlots::TitleStyle], c.m_nTitleStyle);
        // From here on the results are the same as when the title style is picked by hand: unit 1,
        // no link, the weight and underline of the style, and a left space equal to the right one.
        EXPECT_EQ(Data()[SmallBoxSlots::TitleSizeUnit], 1);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleWeight], c.m_nTitleStyle == 1 ? 1 : 2);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleLink], 0);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleSpaces].left, 13);
        EXPECT_EQ(Data()[SmallBoxSlots::LinkLook].bottom, c.m_nTitleStyle == 4 ? 2 : 0);
        EXPECT_EQ(m_surface.GetSelection(kBoxTitleStyle), c.m_nTitleStyle);
        // The preset writes the record directly, so the page has to refill its controls. These
        // checks fail if it does not.
        EXPECT_EQ(m_surface.GetColor(kBoxTitleColor).m_clrColor, c.m_clrTitleText);
        EXPECT_EQ(m_surface.GetText(kBoxTitleSpaceSide), "13");
        // How many times the page reports is left open, it must just do so at least once.
        EXPECT_GT(m_nModified, 0);
        EXPECT_GT(m_nRepaints, 0);
    }
}

TEST_F(BoxPage, ShadesOfWhiteTitleShadeAndANewFirstColourReapplyThePreset)
{
    // "Title Shade" over white: a white to black gradient, a title of 215.
    Data()[SmallBoxSlots::ThemeColor2] = 0xFFFFFF;
    m_page->Load(&m_box);
    Choose(m_surface, *m_page, kBoxTheme, 5);
    EXPECT_EQ(m_box.m_background.m_clrGradient1, 0xFFFFFFu);
    // White is light, so the shade of 40 is taken away: 255 - 40 = 215.
    EXPECT_EQ(Data()[SmallBoxSlots::TitleColor], RGB(215, 215, 215));

    // The user's title colour, then a new first colour: the preset again.
    Pick(m_surface, *m_page, kBoxTitleColor, { CColorChoice::State::Colour, RGB(9, 99, 199) });
    EXPECT_EQ(Data()[SmallBoxSlots::TitleColor], RGB(9, 99, 199));
    Pick(m_surface, *m_page, kBoxThemeColor1, { CColorChoice::State::Colour, RGB(10, 20, 200) });
    EXPECT_EQ(Data()[SmallBoxSlots::ThemeColor1], RGB(10, 20, 200));
    // The title colour picked by the user is overwritten by the preset. It is 215 again because
    // the second theme colour is still white.
    EXPECT_EQ(Data()[SmallBoxSlots::TitleColor], RGB(215, 215, 215));
    // The new first colour is dark, so 40 is added: 10, 20, 200 become 50, 60, 240.
    EXPECT_EQ(Data()[SmallBoxSlots::TitleBack1], RGB(50, 60, 240));
    // A picker showing nothing stores black and applies the preset too.
    Pick(m_surface, *m_page, kBoxThemeColor2, {});
    EXPECT_EQ(Data()[SmallBoxSlots::ThemeColor2], 0u);
    EXPECT_EQ(m_box.m_background.m_clrGradient1, 0u);
    // Black is lightened by the same 40.
    EXPECT_EQ(Data()[SmallBoxSlots::TitleColor], RGB(40, 40, 40));

    // A stored preset outside the list changes nothing.
    Data()[SmallBoxSlots::ThemePreset] = 9;
    // Presets run from 0 to 8. The colour picked next equals the one already stored, so any
    // difference in the box could come from nothing but a preset being applied.
    const std::string before = Snapshot(m_box);
    Pick(m_surface, *m_page, kBoxThemeColor1, { CColorChoice::State::Colour, RGB(10, 20, 200) });
    EXPECT_EQ(Snapshot(m_box), before);
}

// A title style with the weight and the underline width it must bring.
struct CTitleStyleCase
{
    int32_t m_nStyle;
    int32_t m_nWeight;
    int32_t m_nUnderline;
};

TEST_F(BoxPage, TitleStylesSetUnitWeightSpaceLinkAndUnderline)
{
    // Style 1 alone has weight 1, and style 4 alone has an underline, 2 wide.
    const CTitleStyleCase cases[] = {
        { 1, 1, 0 }, { 2, 2, 0 }, { 3, 2, 0 }, { 4, 2, 2 }, { 5, 2, 0 }, { 6, 2, 0 }, { 7, 2, 0 }, { 8, 2, 0 },
    };
    for (const CTitleStyleCase& c : cases) {
        SCOPED_TRACE(c.m_nStyle);
        // Each value set here differs from what the styles bring, so a style that skipped one of
        // them would leave it visible.
        Data()[SmallBoxSlots::TitleStyle] = 0;
        Data()[SmallBoxSlots::TitleLink] = 6;
        Data()[SmallBoxSlots::TitleSizeUnit] = 3;
        Data()[SmallBoxSlots::TitleWeight] = 9;
        Data()[SmallBoxSlots::TitleSpaces] = { 4, 5, 8, 9 };
        Data()[SmallBoxSlots::LinkLook].bottom = 5;
        m_page->Load(&m_box);
        Choose(m_surface, *m_page, kBoxTitleStyle, c.m_nStyle);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleStyle], c.m_nStyle);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleSizeUnit], 1);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleWeight], c.m_nWeight);
        // The left space is taken from the right one: 4 and 8 become 8 and 8.
        EXPECT_EQ(Data()[SmallBoxSlots::TitleSpaces].left, 8);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleSpaces].right, 8);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleLink], 0);
        EXPECT_EQ(Data()[SmallBoxSlots::LinkLook].bottom, c.m_nUnderline);
        // Shown again: the controls hold the new values.
        EXPECT_EQ(m_surface.GetSelection(kBoxTitleWeight), c.m_nWeight);
        EXPECT_EQ(m_surface.GetSelection(kBoxLinkStyle), 0);
        EXPECT_EQ(m_surface.GetText(kBoxUnderline), std::to_string(c.m_nUnderline));
        EXPECT_TRUE(m_surface.IsEnabled(kBoxTitleColor));
        // The link colour depends on the link style, which has just been set to 0, while the title
        // colour needs just a title.
        EXPECT_FALSE(m_surface.IsEnabled(kBoxLinkColor));
    }
    // "No Title" is stored alone and disables the title controls.
    Choose(m_surface, *m_page, kBoxTitleStyle, 0);
    EXPECT_EQ(Data()[SmallBoxSlots::TitleStyle], 0);
    // Still the 2 of style 8, the last one in the loop: choosing 0 writes no weight of its own.
    EXPECT_EQ(Data()[SmallBoxSlots::TitleWeight], 2);
    EXPECT_FALSE(m_surface.IsEnabled(kBoxTitleColor));
    EXPECT_FALSE(m_surface.IsEnabled(kBoxLinkStyle));
    EXPECT_FALSE(m_surface.IsEnabled(kBoxTitleBack));
}

// One choice in one of the two lists, with the alignment and link style before it and those
// expected after it.
struct CCouplingCase
{
    int m_nControl;
    int32_t m_nAlign;
    int32_t m_nLink;
    int m_nChoice;
    int32_t m_nAlignAfter;
    int32_t m_nLinkAfter;
};

TEST_F(BoxPage, TitleAlignmentAndLinkSideFollowEachOther)
{
    // The link styles come in two halves, 1 to 4 and 5 to 8, four apart for the same look on the
    // other side. Alignment 2 turns 1 into 5 and 4 into 8, and alignment 1 turns 6 into 2.
    // Alignment 3 and "no link" change nothing. Chosen the other way round, link 3 turns alignment
    // 2 into 1 and link 7 turns 1 into 2.
    const CCouplingCase cases[] = {
        // A right title moves a right link to the left, a left one back.
        { kBoxTitleAlign, 0, 1, 2, 2, 5 },
        { kBoxTitleAlign, 0, 4, 2, 2, 8 },
        { kBoxTitleAlign, 0, 6, 1, 1, 2 },
        { kBoxTitleAlign, 0, 6, 3, 3, 6 },
        { kBoxTitleAlign, 0, 0, 2, 2, 0 },
        // A right link with a right title makes the title left, and so on.
        { kBoxLinkStyle, 2, 0, 3, 1, 3 },
        { kBoxLinkStyle, 1, 0, 7, 2, 7 },
        { kBoxLinkStyle, 3, 0, 1, 3, 1 },
        { kBoxLinkStyle, 1, 5, 0, 1, 0 },
    };
    // There has to be a title: with style 0 the link list is disabled and the checks on enabled
    // controls would not hold.
    Data()[SmallBoxSlots::TitleStyle] = 2;
    for (const CCouplingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_nControl << " " << c.m_nChoice);
        Data()[SmallBoxSlots::TitleAlign] = c.m_nAlign;
        Data()[SmallBoxSlots::TitleLink] = c.m_nLink;
        m_page->Load(&m_box);
        Choose(m_surface, *m_page, c.m_nControl, c.m_nChoice);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleAlign], c.m_nAlignAfter);
        EXPECT_EQ(Data()[SmallBoxSlots::TitleLink], c.m_nLinkAfter);
        // Just one list was used, but both must show the new state, since the choice may have
        // changed the other value.
        EXPECT_EQ(m_surface.GetSelection(kBoxTitleAlign), c.m_nAlignAfter);
        EXPECT_EQ(m_surface.GetSelection(kBoxLinkStyle), c.m_nLinkAfter);
        // The link rule: symbols only for the symbol styles.
        const bool symbol = c.m_nLinkAfter == 3 || c.m_nLinkAfter == 4 || c.m_nLinkAfter == 7 || c.m_nLinkAfter == 8;
        EXPECT_EQ(m_surface.IsEnabled(kBoxLinkSymbol), symbol);
        EXPECT_EQ(m_surface.IsEnabled(kBoxLinkColor), c.m_nLinkAfter != 0);
    }
}

// A width of 1 is never kept: the page stores 2, rewrites the edit and says why. Other widths, 0
// included, are taken without a message.
TEST_F(BoxPage, AnUnderlineOfOnePixelBecomesTwoWithAMessage)
{
    m_page->Load(&m_box);
    Type(m_surface, *m_page, kBoxUnderline, "1");
    EXPECT_EQ(Data()[SmallBoxSlots::LinkLook].bottom, 2);
    EXPECT_EQ(m_surface.GetText(kBoxUnderline), "2");
    // An ASSERT, because the next lines read the first message.
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text,
        "To maximize compatibility, please do not set the height to 1. \n(Use 0, 2, 3, 4, 5 and ETC.)");
    EXPECT_EQ(m_prompter.Asked()[0].buttons, PromptButtons::Ok);

    // A 3 comes first, so that the 0 is a real change. The count of messages must stay at the one
    // from above.
    Type(m_surface, *m_page, kBoxUnderline, "3");
    Type(m_surface, *m_page, kBoxUnderline, "0");
    EXPECT_EQ(Data()[SmallBoxSlots::LinkLook].bottom, 0);
    EXPECT_EQ(m_surface.GetText(kBoxUnderline), "0");
    EXPECT_EQ(m_prompter.Asked().size(), 1u);
}

TEST_F(BoxPage, ATextTypeChangeSetsTheSymbolAndAsksToResetTheContents)
{
    Data()[SmallBoxSlots::PartColor] = RGB(30, 160, 90);
    m_page->Load(&m_box);
    // Rows 0 and 1 are the body title and the picture file. The entries follow as pairs of text
    // and link, so this box has one entry. The rows are stored after Load, out of reach of
    // whatever a first load does.
    const std::vector<std::string> rows { "", "", "Mine", "mine.html" };
    Data().m_vecRows = rows;

    // "Simple UL Custom Type", answered No: the rows stay.
    m_prompter.Push(PromptAnswer::No);
    Choose(m_surface, *m_page, kBoxTextType, 2);
    EXPECT_EQ(Data()[SmallBoxSlots::TextType], 2);
    // The rectangle is used as four fields: left is the index of the symbol and bottom its top
    // space, with the size and the side space between them.
    EXPECT_EQ(Data()[SmallBoxSlots::ListSymbol], (RECT { 12, 3, 3, 6 }));
    // The symbol takes the part colour. This and the symbol itself are set although the answer was
    // No, as the question covers the contents and text space alone.
    EXPECT_EQ(Data()[SmallBoxSlots::SymbolColor], RGB(30, 160, 90));
    EXPECT_EQ(m_surface.GetSelection(kBoxSymbol), 12);
    EXPECT_EQ(m_surface.GetText(kBoxSymbolSize), "3");
    EXPECT_EQ(m_surface.GetText(kBoxSymbolSpaceSide), "3");
    EXPECT_EQ(m_surface.GetText(kBoxSymbolSpaceTop), "6");
    EXPECT_EQ(m_surface.GetColor(kBoxSymbolColor).m_clrColor, RGB(30, 160, 90));
    EXPECT_TRUE(m_surface.IsEnabled(kBoxSymbol));
    EXPECT_FALSE(m_surface.IsEnabled(kBoxTextSize));
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Reset contents and text space by type?");
    EXPECT_EQ(m_prompter.Asked()[0].icon, PromptIcon::Question);
    EXPECT_EQ(m_prompter.Asked()[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(Data().m_vecRows, rows);

    // Yes: the sample of the type replaces the rows.
    m_prompter.Push(PromptAnswer::Yes);
    // The same type chosen once more still asks the question, which lets the user reset the
    // contents without changing the type.
    Choose(m_surface, *m_page, kBoxTextType, 2);
    // Two leading rows and four pairs of text and link: 2 + 4 * 2 = 10. Row 9 is the last link.
    ASSERT_EQ(Data().m_vecRows.size(), 10u);
    EXPECT_EQ(Data().m_vecRows[2], "This is a list text.");
    EXPECT_EQ(Data().m_vecRows[9], "#");

    // "Right Image Type I", Yes: the symbol and the part spaces of a first
    // use, shown in the edits.
    Data()[SmallBoxSlots::PartSpaces] = { 1, 1, 1, 1 };
    m_prompter.Push(PromptAnswer::Yes);
    Choose(m_surface, *m_page, kBoxTextType, 10);
    EXPECT_EQ(Data()[SmallBoxSlots::ListSymbol], (RECT { 1, 7, 3, 6 }));
    // After Yes the spaces of 1 on all sides give way to those of this type, which has 10 on the
    // right.
    EXPECT_EQ(Data()[SmallBoxSlots::PartSpaces], (RECT { 0, 0, 10, 0 }));
    EXPECT_TRUE(Data()[SmallBoxSlots::PartSpacesSet]);
    EXPECT_EQ(m_surface.GetText(kBoxPartRight), "10");
    EXPECT_EQ(m_surface.GetText(kBoxPartLeft), "0");
    // The number that the sample contents of type 10 bring along.
    EXPECT_EQ(Data()[SmallBoxSlots::StockPicture], 4);
    EXPECT_TRUE(m_surface.IsEnabled(kBoxPartLeft));
    EXPECT_FALSE(m_surface.IsEnabled(kBoxAlign));

    // A type without a symbol leaves it.
    m_prompter.Push(PromptAnswer::No);
    Choose(m_surface, *m_page, kBoxTextType, 9);
    // Type 9 has no symbol. The values of type 10 stay stored while the symbol list is disabled.
    EXPECT_EQ(Data()[SmallBoxSlots::ListSymbol], (RECT { 1, 7, 3, 6 }));
    EXPECT_TRUE(m_surface.IsEnabled(kBoxAlign));
    EXPECT_FALSE(m_surface.IsEnabled(kBoxSymbol));
}

// The writer needs some values that a new box does not have yet, and the page fills them in on the
// first Load. They depend on the record: the text type gives the part spaces and the symbol, the
// title background gives the underline colour.
TEST_F(BoxPage, FirstLoadRunsTheWritersFirstUseStepsOnce)
{
    Data()[SmallBoxSlots::TitleLink] = 3;
    Data()[SmallBoxSlots::TextType] = 10;
    Data()[SmallBoxSlots::TitleBack1] = RGB(70, 80, 190);
    m_page->Load(&m_box);
    // Link style 3 is turned into 5 on first use. A step like this must not run again, because 3
    // is also a style the user can choose later.
    EXPECT_EQ(Data()[SmallBoxSlots::TitleLink], 5);
    EXPECT_EQ(m_surface.GetSelection(kBoxLinkStyle), 5);
    EXPECT_EQ(Data()[SmallBoxSlots::LinkSymbolSize], 10);
    EXPECT_EQ(Data()[SmallBoxSlots::PartSpaces], (RECT { 0, 0, 10, 0 }));
    // Not the { 1, 7, 3, 6 } that a change to type 10 on the page stores: the first use has its
    // own values.
    EXPECT_EQ(Data()[SmallBoxSlots::ListSymbol], (RECT { 1, 5, 5, 6 }));
    EXPECT_EQ(Data()[SmallBoxSlots::UnderlineColor], RGB(70, 80, 190));
    EXPECT_GT(m_nModified, 0);
    ResetCounts();
    const std::string once = Snapshot(m_box);
    m_page->Load(&m_box);
    EXPECT_EQ(Snapshot(m_box), once);
    // Nothing may be reported on the second Load, or a box would count as modified just by being
    // shown.
    EXPECT_EQ(m_nModified, 0);
}

TEST_F(BoxPage, TheFontListEditorRefillsTheListAndClearsTheFont)
{
    std::optional<std::vector<std::string>> edited;
    int opened = 0;
    CElementPageServices services = Services();
    // The lambda captures by reference, so a value given to "edited" later on is what the next
    // click gets. Empty means that the editor was closed without a change.
    services.m_fnEditOptionFontNames = [&] {
        ++opened;
        return edited;
    };
    // The fixture's own page was made without this service, so the test builds another one on the
    // same surface and has to call Init itself.
    CBoxPage page(m_surface, m_context, services);
    page.Init();
    Data()[SmallBoxSlots::Font] = "Georgia";
    page.Load(&m_box);
    EXPECT_EQ(m_surface.GetSelection(kBoxFont), 4);

    // Closed without a change: the list and the font stay.
    page.OnClick(kBoxFontEdit);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Data()[SmallBoxSlots::Font], "Georgia");
    EXPECT_EQ(m_surface.Items(kBoxFont), OptionFontNames());

    ResetCounts();
    // "Georgia" is not in the new list, so the stored font cannot be kept. The list then shows its
    // first entry, "not-set".
    edited = std::vector<std::string> { "not-set", "Tahoma", "Verdana" };
    page.OnClick(kBoxFontEdit);
    EXPECT_EQ(Data()[SmallBoxSlots::Font], "");
    EXPECT_EQ(m_surface.Items(kBoxFont), *edited);
    EXPECT_EQ(m_surface.GetSelection(kBoxFont), 0);
    EXPECT_GT(m_nModified, 0);
    // Entry 2 is now "Verdana": the name is looked up in the new list, not in the one the page
    // started with.
    Choose(m_surface, page, kBoxFont, 2);
    EXPECT_EQ(Data()[SmallBoxSlots::Font], "Verdana");
}

// Joins the page fixture with that of the writer, so a box can be edited through a page and then
// written out by Write.
class BoxPageSite : public CElementPageFixture, public tessellon_test::ElementWriterFixture
{
protected:
    // Each written picture is numbered in writing order: the numbers go.
    static std::string WithoutImageNumbers(const std::string& text)
    {
        // Turns "images/title12" into "images/title". Two boxes written one after the other get
        // different numbers for the same picture, and the comparison would fail on those alone.
        static const std::regex numbered("(images/[a-z]+)[0-9]+");
        return std::regex_replace(text, numbered, "$1");
    }
};

// The first-use steps run from two places, the page's Load and the writer. Both must give the same
// box, or opening a page would alter how the site looks.
TEST_F(BoxPageSite, ABoxNeverShownIsWrittenAsOneShownOnThePage)
{
    for (int type : { 0, 2, 7, 8, 10 }) {
        SCOPED_TRACE(type);
        CLayoutBox shown = tessellon_test::Element(ElementType::SmallImage, "el", 300, 200);
        shown.m_element[SmallBoxSlots::TitleStyle] = 4;
        shown.m_element[SmallBoxSlots::TitleLink] = 4;
        shown.m_element[SmallBoxSlots::TextType] = type;
        shown.m_element[SmallBoxSlots::TitleBack1] = RGB(70, 80, 190);
        shown.m_element[SmallBoxSlots::PartColor] = RGB(190, 30, 60);
        // Copied before the page sees the box, so both start from the same record and just one has
        // been through Load.
        CLayoutBox never = shown;
        CBoxPage page(m_surface, m_context, Services());
        page.Init();
        page.Load(&shown);
        page.Detach();
        const tessellon_test::CWritten a = Write(shown);
        const tessellon_test::CWritten b = Write(never);
        EXPECT_EQ(WithoutImageNumbers(a.m_strStyle), WithoutImageNumbers(b.m_strStyle));
        EXPECT_EQ(WithoutImageNumbers(a.m_strMarkup), WithoutImageNumbers(b.m_strMarkup));
        // The records are compared after writing: the box never shown must have had its first-use
        // values stored by Write, as the other had by Load.
        EXPECT_EQ(Snapshot(shown), Snapshot(never));
    }
}

TEST_F(BoxPageSite, APresetAndAnAddedEntryReachTheWrittenPage)
{
    CLayoutBox box = tessellon_test::Element(ElementType::SmallBold, "el", 300, 200);
    box.m_element[SmallBoxSlots::ThemeColor1] = RGB(0x12, 0x9A, 0xCE);
    CBoxPage page(m_surface, m_context, Services());
    page.Init();
    page.Load(&box);
    Choose(m_surface, page, kBoxTheme, 1);
    // The two pages share one surface and one box, so the first lets go before the second loads.
    page.Detach();
    pagestest::CFakeListView list;
    pagestest::CScriptedDialogs dialogs;
    CBoxContentsPage contents(m_surface, m_context, list, dialogs.Services());
    contents.Init();
    // Load comes before the click: it gives the box its sample contents, and the new entry is
    // added to those.
    contents.Load(&box);
    m_surface.SetText(kBoxContentsNewText, "Quarterly figures");
    m_surface.SetText(kBoxContentsNewLink, "figures.html");
    // The click reads both edits, so setting their text beforehand is enough.
    contents.OnClick(kBoxContentsAdd);
    contents.Detach();
    const tessellon_test::CWritten written = Write(box);
    const std::string all = written.m_strStyle + written.m_strMarkup;
    EXPECT_NE(all.find("Quarterly figures"), std::string::npos) << all;
    EXPECT_NE(all.find("figures.html"), std::string::npos) << all;
    EXPECT_NE(all.find("bold"), std::string::npos) << all;
}

// The page with a fake list view and scripted dialogs from the base class. Init runs in the
// constructor, so the tests begin with Load.
class BoxContentsPage : public pagestest::CListPageFixture
{
protected:
    BoxContentsPage()
        : m_page(m_surface, m_context, m_list, m_dialogs.Services())
    {
        m_page.Init();
    }

    // The box named "news" is also the one KindBox hands out here, so Data() and a test's own
    // "box" refer to the same record.
    CElementData& Data() { return Box("news").m_element; }

    CBoxContentsPage m_page;
};

// The contents expected for one text type. m_nRows counts strings, not entries: two leading rows
// and then a pair for each entry, so 10 means 4 entries, 6 means 2 and 32 means 15.
struct CSampleCase
{
    int32_t m_nType;
    size_t m_nRows;
    std::string m_strBodyTitle;
    std::string m_strFirstText;
    std::string m_strFirstLink;
    int32_t m_nSource;
    int32_t m_nTemplateSize;
};

TEST_F(BoxContentsPage, FirstLoadGivesTheTitlesAndTheSampleOfTheTextType)
{
    const std::string simple = "This is a simple text.";
    const std::string list = "This is a list text.";
    const std::string solution = "Today, we have a unique solution for you. Please write with your questions, "
                                 "comments or simply with the answer.";
    // All twelve types, 0 to 11. The picture source ends at 1 for each of them, since the box has
    // no picture file of its own.
    const CSampleCase cases[] = {
        { 0, 10, "", simple, "#", 1, 3 },
        { 1, 10, "", simple, "#", 1, 3 },
        { 2, 10, "", list, "#", 1, 3 },
        { 3, 10, "", list, "#", 1, 3 },
        // The list types keep the source; the load's defaults then set it.
        { 4, 32, "", "Link1", "#", 1, 0 },
        { 5, 32, "", "Link1", "#", 1, 0 },
        { 6, 10, "", simple, "#", 1, 2 },
        { 7, 6, "Business Solution", solution, "", 1, 3 },
        { 8, 10, "", simple, "#", 1, 4 },
        { 9, 10, "", simple, "#", 1, 5 },
        { 10, 10, "", simple, "#", 1, 4 },
        { 11, 6, "Business Solution", solution, "", 1, 3 },
    };
    for (const CSampleCase& c : cases) {
        SCOPED_TRACE(c.m_nType);
        CLayoutBox& box = KindBox(int32_t(ElementType::SmallImageComment));
        // Clears HasContents too, which makes every pass a first load again.
        box.m_element.Reset();
        box.m_element[SmallBoxSlots::TextType] = c.m_nType;
        // Two old rows, which the sample has to replace and not extend.
        box.m_element.m_vecRows = { "old", "old" };
        ResetCounts();
        m_page.Load(&box);
        const CElementData& data = box.m_element;
        // Marks the contents as given. A box that already has this set keeps its rows on Load, and
        // other tests rely on that.
        EXPECT_TRUE(data[SmallBoxSlots::HasContents]);
        EXPECT_EQ(data[SmallBoxSlots::Title], "Title");
        EXPECT_EQ(data[SmallBoxSlots::LinkText], "more");
        EXPECT_EQ(data[SmallBoxSlots::LinkTarget], "#");
        ASSERT_EQ(data.m_vecRows.size(), c.m_nRows);
        EXPECT_EQ(data.m_vecRows[0], c.m_strBodyTitle);
        EXPECT_EQ(data.m_vecRows[1], "");
        EXPECT_EQ(data.m_vecRows[2], c.m_strFirstText);
        EXPECT_EQ(data.m_vecRows[3], c.m_strFirstLink);
        EXPECT_EQ(data[SmallBoxSlots::ImageSource], c.m_nSource);
        EXPECT_EQ(data[SmallBoxSlots::StockPicture], c.m_nTemplateSize);
        EXPECT_EQ(m_surface.GetText(kBoxContentsTitle), "Title");
        EXPECT_EQ(m_surface.GetText(kBoxContentsBodyTitle), c.m_strBodyTitle);
        // The two leading rows are not entries and do not show in the list: (10 - 2) / 2 = 4
        // lines.
        EXPECT_EQ(m_list.m_vecLines.size(), (c.m_nRows - 2) / 2);
        // Type 9 enables the body title too, although its sample leaves it empty.
        EXPECT_EQ(m_surface.IsEnabled(kBoxContentsBodyTitle), c.m_nType == 7 || c.m_nType == 9 || c.m_nType == 11);
        // The types from 6 on have a picture, so its controls are enabled for them.
        EXPECT_EQ(m_surface.IsEnabled(kBoxContentsTemplate), c.m_nType >= 6);
        EXPECT_EQ(m_surface.IsEnabled(kBoxContentsTemplateSize), c.m_nType >= 6);
        EXPECT_FALSE(m_surface.IsEnabled(kBoxContentsTitle)); // no title style
        EXPECT_GT(m_nModified, 0);
        if (c.m_nType == 4) {
            // Lines of four links, each ended by an entry without a link.
            ASSERT_EQ(m_list.m_vecLines.size(), 15u);
            // Four links and one break make five entries, three times over: the breaks stand at 4,
            // 9 and 14, and "Link12" at 13 is the last link.
            EXPECT_EQ(Column(0)[4], "<br>");
            EXPECT_EQ(Column(1)[4], "");
            EXPECT_EQ(Column(0)[14], "<br>");
            EXPECT_EQ(Column(0)[13], "Link12");
        }
    }
}

// Calls the reset directly, without a page, so the defaults that Load adds do not hide what the
// reset itself leaves alone.
TEST(BoxSampleContents, AnUnknownTextTypeKeepsItsRowsAndTheListTypesTheirPicture)
{
    CLayoutBox box;
    box.m_nType = int32_t(ElementType::SmallBold);
    box.m_element.m_vecRows = { "", "", "Own", "own.html" };
    box.m_element[SmallBoxSlots::ImageSource] = 2;
    box.m_element[SmallBoxSlots::StockPicture] = 9;
    // The numbers just outside the twelve known types. The contents are still marked as given, but
    // the box keeps its own entry and picture.
    for (int32_t type : { -1, 12 }) {
        box.m_element[SmallBoxSlots::TextType] = type;
        box.ResetBoxSampleContents();
        EXPECT_TRUE(box.m_element[SmallBoxSlots::HasContents]);
        EXPECT_EQ(box.m_element.m_vecRows.size(), 4u);
        EXPECT_EQ(box.m_element[SmallBoxSlots::StockPicture], 9);
    }
    box.m_element[SmallBoxSlots::TextType] = 5;
    box.ResetBoxSampleContents();
    EXPECT_EQ(box.m_element.m_vecRows.size(), 32u);
    // The page test above finds 1 for this type because Load fills in a source not yet set. The
    // reset by itself keeps the 2.
    EXPECT_EQ(box.m_element[SmallBoxSlots::ImageSource], 2);
    EXPECT_EQ(box.m_element[SmallBoxSlots::StockPicture], 9);
}

TEST_F(BoxContentsPage, AddOnABoxWithoutRowsKeepsTheTwoLeadingRowsFirst)
{
    CLayoutBox& box = KindBox(int32_t(ElementType::SmallBold));
    // With the contents marked as given Load adds no sample, so the box really stays without rows.
    box.m_element[SmallBoxSlots::HasContents] = true;
    box.m_element[SmallBoxSlots::ImageSource] = 1;
    // A title style other than 0 enables the title edit, which is checked below.
    box.m_element[SmallBoxSlots::TitleStyle] = 3;
    // A box shown before that had a body title leaves none behind.
    CLayoutBox other = box;
    other.m_element.m_vecRows = { "Earlier title", "" };
    // Loaded first, so that its body title is standing in the edit when the box without rows
    // follows.
    m_page.Load(&other);
    EXPECT_EQ(m_surface.GetText(kBoxContentsBodyTitle), "Earlier title");
    m_page.Load(&box);
    EXPECT_EQ(m_surface.GetText(kBoxContentsBodyTitle), "");
    EXPECT_TRUE(m_surface.IsEnabled(kBoxContentsTitle));
    // The body title edit writes nothing without rows.
    Type(m_surface, m_page, kBoxContentsBodyTitle, "Nowhere");
    // The body title lives in row 0, and the edit does not create that row.
    EXPECT_TRUE(Stored().empty());

    m_surface.SetText(kBoxContentsNewText, "First");
    m_surface.SetText(kBoxContentsNewLink, "first.html");
    m_page.OnClick(kBoxContentsAdd);
    // Add first puts in the two leading rows. Without them "First" would become row 0, the body
    // title, and its link would be taken for the picture file.
    EXPECT_EQ(Stored(), (std::vector<std::string> { "", "", "First", "first.html" }));
    EXPECT_EQ(m_surface.GetText(kBoxContentsNewText), "");
    EXPECT_EQ(m_surface.GetText(kBoxContentsNewLink), "");
    // Empty texts are taken too.
    m_page.OnClick(kBoxContentsAdd);
    // The edits were cleared by the first Add, so this click stores an entry of two empty texts: 2
    // + 2 * 2 = 6 strings.
    EXPECT_EQ(Stored().size(), 6u);
    EXPECT_EQ(m_list.m_vecLines.size(), 2u);
    Type(m_surface, m_page, kBoxContentsBodyTitle, "Our news");
    EXPECT_EQ(Stored()[0], "Our news");
}

TEST_F(BoxContentsPage, EntriesAreEditedMovedAndRemovedAfterTheQuestion)
{
    CLayoutBox& box = KindBox(int32_t(ElementType::SmallBold));
    m_page.Load(&box);
    ASSERT_EQ(m_list.m_vecLines.size(), 4u);
    // Entry i has its text in row 2 + 2 * i and its link in the row after it, so rows 4 and 8
    // belong to entries 1 and 3.
    Stored()[4] = "Second";
    Stored()[8] = "Fourth";
    // The rows were changed behind the page's back, and another Load brings them into the list.
    m_page.Load(&box);

    // Edit, cancelled and then answered.
    Select({ 1 });
    // No answer has been scripted yet, and the dialog then counts as cancelled.
    m_page.OnClick(kBoxContentsEdit);
    EXPECT_EQ(Stored()[4], "Second");
    m_dialogs.m_textAndLink.push_back(std::pair<std::string, std::string> { "Two", "two.html" });
    Select({ 1 });
    // Activating a line opens the same dialog as the Edit button.
    m_page.OnListActivate();
    EXPECT_EQ(Stored()[4], "Two");
    EXPECT_EQ(Stored()[5], "two.html");
    // The dialog was opened with the entry's old text, not with empty edits.
    EXPECT_EQ(m_dialogs.m_vecTextAndLink.back().first, "Second");

    // Up on the first entry moves nothing and keeps it selected.
    Select({ 0 });
    m_page.OnClick(kBoxContentsUp);
    EXPECT_EQ(m_list.m_vecSelection, std::vector<int> { 0 });
    Select({ 1 });
    // Text and link move together, and the selection follows the entry to its new place, so a
    // further click would move the same entry.
    m_page.OnClick(kBoxContentsUp);
    EXPECT_EQ(Stored()[2], "Two");
    EXPECT_EQ(Stored()[3], "two.html");
    EXPECT_EQ(m_list.m_vecSelection, std::vector<int> { 0 });

    // Remove entries 0 and 2: asked with the count; No keeps them.
    m_prompter.Push(PromptAnswer::No);
    // Both indexes refer to the list as it stands now: "Two", two sample texts and "Fourth".
    Select({ 0, 2 });
    m_page.OnClick(kBoxContentsRemove);
    EXPECT_EQ(Stored().size(), 10u);
    m_prompter.Push(PromptAnswer::Yes);
    Select({ 0, 2 });
    m_page.OnClick(kBoxContentsRemove);
    EXPECT_EQ(Questions(), (std::vector<std::string> { "Remove 2 conetents?", "Remove 2 conetents?" }));
    ASSERT_EQ(Stored().size(), 6u);
    // Entries 1 and 3 are left. Removing 0 must not shift what 2 refers to, or "Fourth" would go
    // in place of the sample text.
    EXPECT_EQ(Column(0), (std::vector<std::string> { "This is a simple text.", "Fourth" }));
}

TEST_F(BoxContentsPage, ThePictureSourceChoosesTemplateOrFileAndAnyOtherCountsAsFile)
{
    CLayoutBox& box = KindBox(int32_t(ElementType::SmallImage));
    // Keeps the rows set below from being replaced by the sample on Load.
    box.m_element[SmallBoxSlots::HasContents] = true;
    box.m_element[SmallBoxSlots::TextType] = 8;
    box.m_element.m_vecRows = { "", "photos/shop.jpg", "Shop", "#" };
    // Not yet set: the file of row 1 makes it the user's picture.
    m_page.Load(&box);
    // The source is not set and row 1 names a file, so Load chooses 2, the user's own picture, and
    // copies the name into ImageFile.
    EXPECT_EQ(Data()[SmallBoxSlots::ImageSource], 2);
    EXPECT_EQ(Data()[SmallBoxSlots::ImageFile], "photos/shop.jpg");
    // The template number is filled in as well, so it is ready if the user goes over to the
    // template.
    EXPECT_EQ(Data()[SmallBoxSlots::StockPicture], 4);
    EXPECT_TRUE(m_surface.IsChecked(kBoxContentsCustom));
    EXPECT_FALSE(m_surface.IsChecked(kBoxContentsTemplate));
    EXPECT_EQ(m_surface.GetText(kBoxContentsPath), "photos/shop.jpg");
    EXPECT_TRUE(m_surface.IsEnabled(kBoxContentsPath));
    EXPECT_FALSE(m_surface.IsEnabled(kBoxContentsTemplateSize));

    Tick(m_surface, m_page, kBoxContentsTemplate, true);
    EXPECT_EQ(Data()[SmallBoxSlots::ImageSource], 1);
    EXPECT_TRUE(m_surface.IsEnabled(kBoxContentsTemplateSize));
    EXPECT_FALSE(m_surface.IsEnabled(kBoxContentsBrowse));
    Choose(m_surface, m_page, kBoxContentsTemplateSize, 9);
    EXPECT_EQ(Data()[SmallBoxSlots::StockPicture], 9);

    // A source of another number: the file radio and its controls.
    Data()[SmallBoxSlots::ImageSource] = 7;
    m_page.Load(&box);
    EXPECT_TRUE(m_surface.IsChecked(kBoxContentsCustom));
    EXPECT_FALSE(m_surface.IsChecked(kBoxContentsTemplate));
    EXPECT_TRUE(m_surface.IsEnabled(kBoxContentsPath));
    EXPECT_FALSE(m_surface.IsEnabled(kBoxContentsTemplateSize));
    // A source of 7 is treated as a file but stays 7: Load shows an unknown number without
    // replacing it.
    EXPECT_EQ(Data()[SmallBoxSlots::ImageSource], 7);

    // The answer for the next browse dialog. It has to be queued before the click that opens it.
    m_dialogs.m_browse.push_back(std::string("/home/me/pictures/new.png"));
    m_page.OnClick(kBoxContentsBrowse);
    EXPECT_EQ(Data()[SmallBoxSlots::ImageFile], "/home/me/pictures/new.png");
    EXPECT_EQ(m_surface.GetText(kBoxContentsPath), "/home/me/pictures/new.png");

    // A text type without a picture disables the picture's controls.
    Data()[SmallBoxSlots::TextType] = 2;
    // Reloaded because the type was changed in the record directly, and the enabled state is
    // worked out on Load.
    m_page.Load(&box);
    for (int id : { kBoxContentsTemplate, kBoxContentsCustom, kBoxContentsPath, kBoxContentsBrowse,
             kBoxContentsTemplateSize }) {
        EXPECT_FALSE(m_surface.IsEnabled(id)) << id;
    }
}

TEST_F(BoxContentsPage, ABoxOfAnotherKindIsNeitherChangedNorWritten)
{
    CLayoutBox& box = KindBox(int32_t(ElementType::BigTextBox));
    // Taken before Load, so the test also covers the samples and defaults that Load would give to
    // a small box.
    const std::string before = Snapshot(box);
    m_page.Load(&box);
    // An edit, a button and a radio button each try to write. All three have to stop at the kind
    // of the box, as its slots belong to another layout of the same record.
    Type(m_surface, m_page, kBoxContentsTitle, "Intruder");
    m_page.OnClick(kBoxContentsAdd);
    Tick(m_surface, m_page, kBoxContentsCustom, true);
    EXPECT_EQ(Snapshot(box), before);
    EXPECT_EQ(m_nModified, 0);
}

} // namespace
