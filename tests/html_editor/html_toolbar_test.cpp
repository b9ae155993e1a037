// The toolbar band without a window: the click ranges of both layouts at
// their edges and in the gaps, and which parts of the toolbar picture the
// band shows for each state.
#include "tests/html_editor/editor_fixture.h"

#include "html_editor/core/html_toolbar.h"

#include <gtest/gtest.h>

namespace {

using html_editor_test::CEditorFixture;
using B = HtmlToolbarButton;

// One click: the layout, the view, the column in the band and the button expected there. B::None
// stands for a column that answers to nothing, be it a gap or a button the current view does not
// offer.
struct CClickCase
{
    const char* name;
    bool wide;
    bool sourceMode;
    int32_t x;
    HtmlToolbarButton button;
};

class ToolbarClickTest : public testing::TestWithParam<CClickCase>
{
};

TEST_P(ToolbarClickTest, FindsTheButton)
{
    const CClickCase& row = GetParam();
    // Layout and view are set on the editor itself, so the row tests the hit test together with
    // the state it reads. The same column can mean different buttons: 130 is Bold in the standard
    // design view and nothing in its source view.
    CEditorFixture fixture("a");
    fixture.editor.SetWideToolbar(row.wide);
    if (row.sourceMode) {
        fixture.editor.ShowSourceView();
    }
    EXPECT_EQ(fixture.editor.ToolbarButtonAt(row.x), row.button);
}

// Both ends of every range are inside; the pixels between two ranges hit
// nothing.
const CClickCase kClickCases[] = {
    { "StandardSourceFirst", false, false, 0, B::SourceView },
    { "StandardSourceLast", false, false, 25, B::SourceView },
    { "StandardGapAfterSource", false, false, 26, B::None },
    { "StandardGapBeforeSize", false, false, 71, B::None },
    { "StandardSizeFirst", false, false, 72, B::FontSize },
    { "StandardSizeLast", false, false, 121, B::FontSize },
    { "StandardGapBeforeBold", false, false, 125, B::None },
    { "StandardBoldFirst", false, false, 126, B::Bold },
    { "StandardBoldLast", false, false, 146, B::Bold },
    { "StandardGapBetweenBoldAndItalic", false, false, 147, B::None },
    { "StandardItalic", false, false, 168, B::Italic },
    { "StandardUnderline", false, false, 170, B::Underline },
    { "StandardColourLast", false, false, 214, B::TextColour },
    { "StandardColourChoiceFirst", false, false, 215, B::TextColourChoice },
    { "StandardColourChoiceLast", false, false, 224, B::TextColourChoice },
    { "StandardGapBeforeBackground", false, false, 225, B::None },
    { "StandardBackground", false, false, 226, B::BackgroundColour },
    { "StandardBackgroundChoice", false, false, 256, B::BackgroundColourChoice },
    { "StandardAlignLeft", false, false, 259, B::AlignLeft },
    { "StandardGapBetweenAligns", false, false, 280, B::None },
    { "StandardAlignCentre", false, false, 301, B::AlignCenter },
    { "StandardAlignRight", false, false, 323, B::AlignRight },
    { "StandardMoreLast", false, false, 344, B::More },
    { "StandardPastMore", false, false, 345, B::None },
    { "StandardDesignViewNotInDesign", false, false, 60, B::None },
    { "StandardUpdateNotInDesign", false, false, 346, B::None },
    { "StandardSourceDesignFirst", false, true, 42, B::DesignView },
    { "StandardSourceDesignLast", false, true, 81, B::DesignView },
    { "StandardSourceBeforeDesign", false, true, 41, B::None },
    { "StandardSourceBoldDoesNothing", false, true, 130, B::None },
    { "StandardSourceUpdateFirst", false, true, 300, B::Update },
    { "StandardSourceUpdateLast", false, true, 347, B::Update },
    { "StandardSourcePastUpdate", false, true, 348, B::None },
    { "WideSourceLast", true, false, 43, B::SourceView },
    { "WideGapAfterSource", true, false, 44, B::None },
    { "WideSizeFirst", true, false, 95, B::FontSize },
    { "WideSizeLast", true, false, 146, B::FontSize },
    { "WideGapBeforeBold", true, false, 152, B::None },
    { "WideBoldFirst", true, false, 153, B::Bold },
    { "WideBoldLast", true, false, 181, B::Bold },
    { "WideItalic", true, false, 185, B::Italic },
    { "WideUnderlineLast", true, false, 242, B::Underline },
    { "WideColour", true, false, 277, B::TextColour },
    { "WideGapInColour", true, false, 278, B::None },
    { "WideColourChoice", true, false, 294, B::TextColourChoice },
    { "WideBackground", true, false, 296, B::BackgroundColour },
    { "WideBackgroundChoice", true, false, 340, B::BackgroundColourChoice },
    { "WideAlignLeft", true, false, 368, B::AlignLeft },
    { "WideAlignCentre", true, false, 371, B::AlignCenter },
    { "WideAlignRight", true, false, 415, B::AlignRight },
    { "WideMoreFirst", true, false, 419, B::More },
    { "WideMoreLast", true, false, 440, B::More },
    { "WidePastMore", true, false, 441, B::None },
    { "WideSourceDesignFirst", true, true, 44, B::DesignView },
    { "WideSourceDesignLast", true, true, 86, B::DesignView },
    { "WideSourceUpdate", true, true, 320, B::Update },
};

// These rows run under the suite name Ranges/ToolbarClickTest. The name of each row is used as the
// test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Ranges, ToolbarClickTest, testing::ValuesIn(kClickCases),
    [](const testing::TestParamInfo<CClickCase>& info) { return std::string(info.param.name); });

// TEST uses the suite name only as a label, so this test takes no parameter and runs once, apart
// from the rows above.
TEST(ToolbarClickTest, ARepeatedClickRepeatsTheAction)
{
    CEditorFixture fixture("");
    // Column 130 lies in the standard Bold range, 126 to 146. On an empty document the first click
    // leaves two tokens; the second must take the format back, so that no markup remains.
    fixture.editor.ClickToolbar(130);
    EXPECT_EQ(html_editor_test::Kinds(fixture.editor.Tokens()), "100 1100");
    fixture.editor.ClickToolbar(130);
    EXPECT_EQ(fixture.Html(), "");
}

TEST(ToolbarPictureTest, StandardDesignViewShowsTheUpperRowAndThePressedFormats)
{
    CToolbarState state;
    state.bold = true;
    state.underline = true;
    state.shownFontSize = 14;
    state.penColour = 0x123456;
    state.penBgColour = 0x654321;
    // The plan is plain data: parts to copy, bars to fill and a text to place. Nothing is drawn,
    // so it can be compared field by field.
    const CToolbarPicture picture = PlanToolbar(state, kStandardToolbarBitmapWidth, kToolbarBitmapHeight);
    // A part holds the source x and y, the width and height, then the target x and y. The whole
    // upper row comes first because the pressed pieces are laid over it. They come from the lower
    // row, 16 columns further right than their target: 142 goes to 126. Their width matches the
    // click range, 126 + 21 - 1 = 146 for Bold.
    const std::vector<CToolbarPart> parts {
        { 0, 0, 348, 27, 0, 0 },
        { 88, 27, 50, 27, 72, 0 },
        { 142, 27, 21, 27, 126, 0 },
        { 186, 27, 21, 27, 170, 0 },
    };
    EXPECT_EQ(picture.parts, parts);
    EXPECT_EQ(picture.sizeText, "14px");
    EXPECT_EQ(picture.sizeTextCentreX, 88);
    // Each bar holds x, y, width, height and colour. The pen's bar comes first, the background's
    // second.
    const std::vector<CToolbarBar> bars { { 196, 18, 15, 3, 0x123456 }, { 229, 18, 15, 3, 0x654321 } };
    EXPECT_EQ(picture.bars, bars);
}

TEST(ToolbarPictureTest, WideDesignViewShowsItsOwnParts)
{
    CToolbarState state;
    state.wide = true;
    state.italic = true;
    state.shownFontSize = 9;
    const CToolbarPicture picture = PlanToolbar(state, kWideToolbarBitmapWidth, kToolbarBitmapHeight);
    // In the wide picture the pressed pieces lie at the same column in both rows, so source x and
    // target x are equal.
    const std::vector<CToolbarPart> parts {
        { 0, 0, 442, 27, 0, 0 },
        { 96, 27, 52, 27, 96, 0 },
        { 184, 27, 29, 27, 184, 0 },
    };
    EXPECT_EQ(picture.parts, parts);
    EXPECT_EQ(picture.sizeTextCentreX, 112);
    // The bars are indexed next, so a wrong count must end the test here.
    ASSERT_EQ(picture.bars.size(), 2u);
    // The state sets no colours, so these are the defaults. Red is in the low byte: 0x0000FF is
    // pure red and 0xFF8000 is red 0, green 128, blue 255.
    EXPECT_EQ(picture.bars[0], (CToolbarBar { 253, 18, 20, 3, 0x0000FF }));
    EXPECT_EQ(picture.bars[1], (CToolbarBar { 300, 18, 20, 3, 0xFF8000 }));
}

TEST(ToolbarPictureTest, NoSizeShownDrawsNoSizePart)
{
    // A default state has no format pressed and no size to show, which leaves just the upper row.
    const CToolbarPicture picture = PlanToolbar({}, kStandardToolbarBitmapWidth, kToolbarBitmapHeight);
    EXPECT_EQ(picture.parts.size(), 1u);
    EXPECT_TRUE(picture.sizeText.empty());
}

// The update button's part reaches past the picture's right edge; it is
// cut there instead of reading beyond the picture.
TEST(ToolbarPictureTest, StandardSourceViewPartIsCutToThePicture)
{
    CToolbarState state;
    state.sourceMode = true;
    const CToolbarPicture picture = PlanToolbar(state, kStandardToolbarBitmapWidth, kToolbarBitmapHeight);
    // The source view takes its base from the lower row, at y 27. The second part goes to column
    // 300, where the click range of Update begins, and ends in the picture at 210 + 239 = 449.
    const std::vector<CToolbarPart> parts { { 0, 27, 84, 27, 0, 0 }, { 210, 27, 239, 27, 300, 0 } };
    EXPECT_EQ(picture.parts, parts);
    EXPECT_TRUE(picture.bars.empty());
    // Checks the rule itself against the bitmap's constants, apart from the literal numbers above.
    for (const CToolbarPart& part : picture.parts) {
        EXPECT_LE(part.srcX + part.width, kStandardToolbarBitmapWidth);
        EXPECT_LE(part.srcY + part.height, kToolbarBitmapHeight);
    }
}

TEST(ToolbarPictureTest, WideSourceViewShowsTheUpdateButtonItAnswersTo)
{
    CToolbarState state;
    state.wide = true;
    state.sourceMode = true;
    const CToolbarPicture picture = PlanToolbar(state, kWideToolbarBitmapWidth, kToolbarBitmapHeight);
    // Here the button needs no cut: columns 300 to 347, as wide as the range that answers to
    // Update. The first part reaches to column 89 and so covers the design button, whose last
    // column is 86.
    const std::vector<CToolbarPart> parts { { 0, 27, 90, 27, 0, 0 }, { 300, 27, 48, 27, 300, 0 } };
    EXPECT_EQ(picture.parts, parts);
}

TEST(ToolbarPictureTest, ASmallerPictureLosesWhatLiesOutsideIt)
{
    CToolbarState state;
    state.bold = true;
    const CToolbarPicture picture = PlanToolbar(state, 100, 27);
    // The upper row is cut from 348 to 100 columns. The pressed Bold piece would start at row 27
    // of a picture only 27 high, so it is left out altogether instead of staying as an empty part.
    const std::vector<CToolbarPart> parts { { 0, 0, 100, 27, 0, 0 } };
    EXPECT_EQ(picture.parts, parts);
}

} // namespace
