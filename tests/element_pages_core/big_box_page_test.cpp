// The Big Mixed Box pages: a shape sets the alignments and the enabling,
// the contents page's custom size, image source, link and hover rules, and
// the HTML editor opened at the text's width; the Custom List page's clamps,
// colours and rules.
#include "element_pages/core/big_box_pages.h"
#include "element_pages/core/custom_list_page.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/custom_list_slots.h"
#include "model/text/css_text.h"
#include "tests/element_pages_core/element_pages_test_support.h"

namespace {

using namespace elementtest;

// Checks that a box's stored slots and the page's controls stay in step. Each fixture pairs a box
// of one kind with its page and leaves the loading to the test, so slots can be filled in first.
// The tests write slots directly, load the box, act on controls through the Choose, Tick, Pick and
// Type helpers, and read back both the slot and the control. A slot written behind the page's back
// needs another Load before the controls can be expected to show it.
class BigMixedBoxPage : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::BigMixedBox);
    std::unique_ptr<CBigMixedBoxPage> m_page = Make<CBigMixedBoxPage>();
};

TEST_F(BigMixedBoxPage, ShapesSetAlignmentsAndEnabling)
{
    // The title alignment by shape: 0 for shapes 0 to 3, 2 for 4 to 7, 0 for 8 to 10 and 2 for 11
    // to 13. Shape 9 gives 0, shape 11 gives 2.
    const int32_t expectedAlign[] = { 0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 0, 2, 2, 2 };
    m_page->Load(&m_box);
    for (int shape = 0; shape < 14; ++shape) {
        SCOPED_TRACE(shape);
        // No shape leads to a 3 here, so reading 0 below proves that choosing the shape reset the
        // text alignment.
        m_box.m_element[BigMixedBoxSlots::TextAlign] = 3;
        Choose(m_surface, *m_page, kMixedShape, shape);
        EXPECT_EQ(m_box.m_element[BigMixedBoxSlots::Shape], shape);
        EXPECT_EQ(m_box.m_element[BigMixedBoxSlots::TitleAlign], expectedAlign[shape]);
        EXPECT_EQ(m_surface.GetSelection(kMixedTitleAlign), expectedAlign[shape]);
        EXPECT_EQ(m_box.m_element[BigMixedBoxSlots::TextAlign], 0);
        // The first shape of each alignment run, 0, 4, 8 and 11, has no title. Shapes 1 and 5 have
        // no text, and the others have both.
        const bool title = !(shape == 0 || shape == 4 || shape == 8 || shape == 11);
        const bool text = !(shape == 1 || shape == 5);
        EXPECT_EQ(m_surface.IsEnabled(kMixedTitleFont), title);
        EXPECT_EQ(m_surface.IsEnabled(kMixedTitleBottom), title);
        EXPECT_EQ(m_surface.IsEnabled(kMixedTextFont), text);
        EXPECT_EQ(m_surface.IsEnabled(kMixedTextBottom), text);
        // The text alignment stays enabled even for shapes 1 and 5, where the text's other
        // controls are off.
        EXPECT_TRUE(m_surface.IsEnabled(kMixedTextAlign));
    }
    // A load shows the stored alignments; only a new shape resets them.
    m_box.m_element[BigMixedBoxSlots::TitleAlign] = 4;
    // The loop left shape 13 chosen, which would give 2 and 0. The 4 and 1 must survive the load,
    // or opening the page would undo the user's choice.
    m_box.m_element[BigMixedBoxSlots::TextAlign] = 1;
    m_page->Load(&m_box);
    EXPECT_EQ(m_surface.GetSelection(kMixedTitleAlign), 4);
    EXPECT_EQ(m_box.m_element[BigMixedBoxSlots::TitleAlign], 4);
}

class BigMixedBoxContents : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::BigMixedBox);
    std::unique_ptr<CBigMixedBoxContentsPage> m_page = Make<CBigMixedBoxContentsPage>();
};

TEST_F(BigMixedBoxContents, CustomSizeStartsAtOneHundred)
{
    struct CCase
    {
        int32_t m_nWidth, m_nHeight, m_nWidthAfter, m_nHeightAfter;
    };
    // Width and height count only as a pair: if either is zero or less, both become 100. { 60, -2
    // } therefore loses its usable 60, while { 60, 70 } is kept.
    const CCase cases[] = { { 0, 0, 100, 100 }, { 0, 60, 100, 100 }, { 60, -2, 100, 100 }, { 60, 70, 60, 70 } };
    for (const CCase& c : cases) {
        m_box.m_element[BigMixedBoxSlots::CustomWidth] = c.m_nWidth;
        m_box.m_element[BigMixedBoxSlots::CustomHeight] = c.m_nHeight;
        m_page->Load(&m_box);
        // Load corrects the box itself, not just the text shown in the controls.
        EXPECT_EQ(m_box.m_element[BigMixedBoxSlots::CustomWidth], c.m_nWidthAfter);
        EXPECT_EQ(m_box.m_element[BigMixedBoxSlots::CustomHeight], c.m_nHeightAfter);
        EXPECT_EQ(m_surface.GetText(kMixedWidth), FormatInt(c.m_nWidthAfter));
    }
}

TEST_F(BigMixedBoxContents, NewBoxAndTheEnablingRules)
{
    m_page->Load(&m_box);
    EXPECT_TRUE(m_surface.IsChecked(kMixedTemplate));
    EXPECT_EQ(m_surface.GetSelection(kMixedTemplateSize), 0);
    // In a new box no size, file or link field can be used: the size needs the placeholder
    // picture, the path needs the user's own file, and the link and hover fields need a link kind.
    for (int id : { kMixedWidth, kMixedHeight, kMixedPath, kMixedLink, kMixedHover, kMixedHoverColor }) {
        EXPECT_FALSE(m_surface.IsEnabled(id)) << id;
    }
    Choose(m_surface, *m_page, kMixedTemplateSize, BigMixedBoxSlots::kPlaceholderPicture);
    EXPECT_TRUE(m_surface.IsEnabled(kMixedWidth));
    Tick(m_surface, *m_page, kMixedCustom, true);
    // Ticking the custom source stores 10. The size fields go off although the placeholder is
    // still the chosen stock picture, because the source is looked at first.
    EXPECT_EQ(m_box.m_element[BigMixedBoxSlots::ImageSource], 10);
    EXPECT_FALSE(m_surface.IsEnabled(kMixedWidth));
    EXPECT_TRUE(m_surface.IsEnabled(kMixedPath));
    EXPECT_FALSE(m_surface.IsEnabled(kMixedTemplateSize));

    Choose(m_surface, *m_page, kMixedLinkKind, 3);
    Choose(m_surface, *m_page, kMixedHover, 3);
    EXPECT_TRUE(m_surface.IsEnabled(kMixedHoverColor));
    // Link kind 0 turns off the hover controls as well, whatever effect is chosen.
    Choose(m_surface, *m_page, kMixedLinkKind, 0);
    for (int id : { kMixedLink, kMixedHover, kMixedHoverColor }) {
        EXPECT_FALSE(m_surface.IsEnabled(id)) << id;
    }
    // The effect is only disabled, not cleared, so it is still there when a link kind is chosen
    // again.
    EXPECT_EQ(m_box.m_element[BigMixedBoxSlots::HoverEffect], 3);

    // Shapes without text disable the text.
    m_box.m_element[BigMixedBoxSlots::Shape] = 5;
    // Shape 5 is one of the two shapes without text; the contents page learns of it through this
    // load.
    m_page->Load(&m_box);
    EXPECT_FALSE(m_surface.IsEnabled(kMixedText));
    EXPECT_FALSE(m_surface.IsEnabled(kMixedAdvancedEdit));
}

TEST_F(BigMixedBoxContents, AnySourceButZeroIsTheUsersFileThroughout)
{
    m_box.m_element[BigMixedBoxSlots::ImageSource] = 3;
    // With the template button checked, the placeholder would enable the width. Setting it here
    // shows that a source of 3 is not taken for the template.
    m_box.m_element[BigMixedBoxSlots::StockPicture] = BigMixedBoxSlots::kPlaceholderPicture;
    m_page->Load(&m_box);
    EXPECT_TRUE(m_surface.IsChecked(kMixedCustom));
    EXPECT_FALSE(m_surface.IsChecked(kMixedTemplate));
    // The enabling follows the checked button: the file, not the sizes.
    EXPECT_TRUE(m_surface.IsEnabled(kMixedPath));
    EXPECT_FALSE(m_surface.IsEnabled(kMixedTemplateSize));
    EXPECT_FALSE(m_surface.IsEnabled(kMixedWidth));
    // Loading leaves the 3 alone and does not turn it into the 10 that a tick would store.
    EXPECT_EQ(m_box.m_element[BigMixedBoxSlots::ImageSource], 3);
}

TEST_F(BigMixedBoxContents, AdvancedEditOpensAtTheTextWidth)
{
    // Only the left and right sides of both rectangles come off the width: 400 - 10 - 12 - 5 - 7 =
    // 366.
    m_box.m_nWidth = 400;
    m_box.m_element[BigMixedBoxSlots::TextSpace] = RECT { 10, 0, 12, 0 };
    m_box.m_element[BigMixedBoxSlots::Spacer] = RECT { 5, 0, 7, 0 };
    m_box.m_element[BigMixedBoxSlots::TextSizeUnit] = 1;
    // With unit 1 the size is passed to the editor as a whole number, cut and not rounded up: 14.5
    // gives 14.
    m_box.m_element[BigMixedBoxSlots::TextSize] = 14.5f;
    // For background kind 2 the editor gets the first gradient colour as its background.
    m_box.m_background.m_nKind = 2;
    m_box.m_background.m_clrGradient1 = RGB(240, 200, 10);
    m_box.m_element[BigMixedBoxSlots::Text] = "<b>old</b>";
    m_page->Load(&m_box);

    // An empty answer stands for a cancelled editor, after which the stored text must be
    // unchanged.
    m_optHtmlAnswer = std::nullopt;
    m_page->OnClick(kMixedAdvancedEdit);
    ASSERT_EQ(m_vecHtmlRequests.size(), 1u);
    // Adding a second request may move the vector's elements, so this reference is not used after
    // the next click.
    const CHtmlEditRequest& request = m_vecHtmlRequests[0];
    EXPECT_EQ(request.m_strHtml, "<b>old</b>");
    EXPECT_EQ(request.m_nContentWidth, 366);
    EXPECT_EQ(request.m_clrBackground, RGB(240, 200, 10));
    EXPECT_EQ(request.m_nDefaultFontSize, 14);
    EXPECT_EQ(m_box.m_element[BigMixedBoxSlots::Text], "<b>old</b>");

    // 20 - 34 would be -14, so the width stops at 1. There is no reload in between: the page reads
    // the box's width and unit at the click.
    m_box.m_nWidth = 20;
    m_box.m_element[BigMixedBoxSlots::TextSizeUnit] = 2;
    m_optHtmlAnswer = "<i>new</i>";
    m_page->OnClick(kMixedAdvancedEdit);
    ASSERT_EQ(m_vecHtmlRequests.size(), 2u);
    EXPECT_EQ(m_vecHtmlRequests[1].m_nContentWidth, 1);
    EXPECT_EQ(m_vecHtmlRequests[1].m_nDefaultFontSize, std::nullopt);
    EXPECT_EQ(m_box.m_element[BigMixedBoxSlots::Text], "<i>new</i>");
    EXPECT_EQ(m_surface.GetText(kMixedText), "<i>new</i>");
}

} // namespace

namespace {

using namespace elementtest;

class CustomListPage : public CElementPageFixture
{
protected:
    CLayoutBox& m_box = KindBox(ElementType::CustomList);
    std::unique_ptr<CCustomListPage> m_page = Make<CCustomListPage>();
};

TEST_F(CustomListPage, FirstUseFrameSizesAndClamps)
{
    m_page->Load(&m_box);
    // Loading a new box writes a frame size of 2 by 2 into it, where typed values may go down to
    // 1.
    EXPECT_EQ(m_box.m_element[CustomListSlots::FrameWidth], 2);
    EXPECT_EQ(m_box.m_element[CustomListSlots::FrameHeight], 2);
    EXPECT_EQ(m_surface.GetText(kListFrameWidth), "2");

    struct CCase
    {
        int m_nId;
        const char* m_pszTyped;
        const char* m_pszShown;
        CValueSlot m_slot;
        int32_t m_nStored;
    };
    using namespace CustomListSlots;
    // The symbol size is at least 1 and the frame sizes lie in 1 to 10000. Empty text counts as
    // too small and becomes 1. 99999999999 does not fit in 32 bits, yet must end at 10000 and not
    // wrap round.
    const CCase cases[] = {
        { kListSymbolSize, "0", "1", SymbolSize, 1 },
        { kListSymbolSize, "-5", "1", SymbolSize, 1 },
        { kListSymbolSize, "", "1", SymbolSize, 1 },
        { kListSymbolSize, "14", "14", SymbolSize, 14 },
        { kListFrameWidth, "20000", "10000", FrameWidth, 10000 },
        { kListFrameWidth, "0", "1", FrameWidth, 1 },
        { kListFrameHeight, "99999999999", "10000", FrameHeight, 10000 },
        { kListFrameHeight, "7", "7", FrameHeight, 7 },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.m_pszTyped));
        Type(m_surface, *m_page, c.m_nId, c.m_pszTyped);
        // The corrected value also replaces what was typed, so control and slot agree.
        EXPECT_EQ(m_surface.GetText(c.m_nId), c.m_pszShown);
        EXPECT_EQ(m_box.m_element[c.m_slot], c.m_nStored);
    }
}

TEST_F(CustomListPage, ColoursSourceAndRules)
{
    m_page->Load(&m_box);
    const COLORREF blue = RGB(20, 40, 230);
    // On a new box, picking the first colour sets the second one too. Picking the second, further
    // down, leaves the first as it was.
    Pick(m_surface, *m_page, kListColor1, { CColorChoice::State::Colour, blue });
    EXPECT_EQ(m_box.m_element[CustomListSlots::SymbolColor1], blue);
    EXPECT_EQ(m_box.m_element[CustomListSlots::SymbolColor2], blue);
    EXPECT_EQ(m_surface.GetColor(kListColor2).m_clrColor, blue);
    Pick(m_surface, *m_page, kListColor2, { CColorChoice::State::Colour, RGB(230, 20, 40) });
    EXPECT_EQ(m_box.m_element[CustomListSlots::SymbolColor1], blue);

    // "not-set" on the link colour clears its flag and keeps the colour.
    Pick(m_surface, *m_page, kListLinkColor, { CColorChoice::State::Colour, RGB(1, 200, 3) });
    EXPECT_TRUE(m_box.m_element[CustomListSlots::LinkColorSet]);
    // The colour that comes with "not-set" must be ignored; 0x010101 would show up in the slot if
    // it were stored.
    Pick(m_surface, *m_page, kListLinkColor, { CColorChoice::State::NotSet, 0x010101 });
    EXPECT_FALSE(m_box.m_element[CustomListSlots::LinkColorSet]);
    EXPECT_EQ(m_box.m_element[CustomListSlots::LinkColor], RGB(1, 200, 3));
    m_page->Load(&m_box);
    // After a reload the flag decides the state, although the slot still holds a colour.
    EXPECT_EQ(m_surface.GetColor(kListLinkColor).m_state, CColorChoice::State::NotSet);

    Tick(m_surface, *m_page, kListPicture, true);
    EXPECT_EQ(m_box.m_element[CustomListSlots::SymbolSource], 10);
    EXPECT_TRUE(m_surface.IsEnabled(kListPicturePath));
    EXPECT_FALSE(m_surface.IsEnabled(kListShape));
    // A tick stores 10, but a 3 found in a box is shown as a picture too.
    m_box.m_element[CustomListSlots::SymbolSource] = 3;
    m_page->Load(&m_box);
    EXPECT_TRUE(m_surface.IsChecked(kListPicture));

    // Per hover effect, whether the first and the second colour can be used: effects 0 and 1 take
    // none, 2 and 3 only the first, 4 and 5 both.
    const bool hover[][2] = { { false, false }, { false, false }, { true, false }, { true, false }, { true, true },
        { true, true } };
    for (int effect = 0; effect < 6; ++effect) {
        Choose(m_surface, *m_page, kListHover, effect);
        EXPECT_EQ(m_surface.IsEnabled(kListHoverColor1), hover[effect][0]) << effect;
        EXPECT_EQ(m_surface.IsEnabled(kListHoverColor2), hover[effect][1]) << effect;
    }
    // Choice 0 of the font unit leaves the size without a use; choice 0 of the frame does the same
    // to the frame width.
    Choose(m_surface, *m_page, kListFontUnit, 0);
    EXPECT_FALSE(m_surface.IsEnabled(kListFontSize));
    Choose(m_surface, *m_page, kListFrame, 0);
    EXPECT_FALSE(m_surface.IsEnabled(kListFrameWidth));
    Choose(m_surface, *m_page, kListFrame, 2);
    EXPECT_TRUE(m_surface.IsEnabled(kListFrameColor));
}

} // namespace
