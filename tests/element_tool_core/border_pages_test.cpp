// The Border, Border (II) and Custom pages over the fake surface: the side
// rules in both scopes, the all-sides controls, the presets, and the
// controls that follow the chosen styles and corner kinds.
#include "element_tool/core/border2_page.h"
#include "element_tool/core/border_page.h"
#include "element_tool/core/custom_page.h"
#include "tests/element_tool_core/element_test_support.h"

namespace elementtest {
namespace {

// Drives three property pages through typed text, choices and clicks on a surface without windows,
// then reads both the box tree and the controls back. Each fixture calls Init once, and a test
// calls Load before it edits: a box pointer puts the page on that box, a null pointer on no single
// box. For the two border pages null means All Layout, where an edit goes to the boxes below the
// root and leaves the root as it was; the custom page has nothing to edit then. Where a stray
// write matters, byte snapshots of the tree are compared.
class BorderPageTest : public CPageFixture
{
protected:
    BorderPageTest()
    {
        // The width starts at 4 so that the outcomes can be told apart: a refused edit leaves 4,
        // while an edit stored as zero leaves 0.
        Box("header").m_border.m_rcWidth = { 4, 4, 4, 4 };
        m_page.Init();
    }

    std::vector<std::string> m_vecBrowsed { "/home/u/corner.png" };
    // The callback reads m_vecBrowsed at each click, not at construction, so a test can change the
    // answer later. The last path is returned without being removed, and an emptied list yields an
    // empty path.
    CBorderPage m_page { m_surface, m_context, [this] {
                            std::string path = m_vecBrowsed.empty() ? "" : m_vecBrowsed.back();
                            return path;
                        } };
};

// A side width typed into edit 1067 (left), in box mode or All Layout.
struct CWidthCase
{
    const char* m_pszName;
    bool m_bAllLayout;
    const char* m_pszInput;
    int32_t m_nHeaderLeft;
    // Zero in every row: an All Layout edit skips the root too.
    int32_t m_nRootLeft;
    const char* m_pszShown;
    bool m_bModified;
};

// The two scopes treat bad input in opposite ways. With a box, 2000000 is refused and the stored 4
// comes back, while an empty edit stores 0. Under All Layout, 2000000 writes 0 to the boxes, while
// an empty edit leaves the header at 4.
const CWidthCase kWidthCases[] = {
    { "BoxInRange", false, "7", 7, 0, "7", true },
    { "BoxOutOfRangeGetsStoredValueBack", false, "2000000", 4, 0, "4", false },
    { "BoxNegativeGetsStoredValueBack", false, "-1", 4, 0, "4", false },
    { "BoxEmptyStoresZero", false, "", 0, 0, "", true },
    { "AllInRangeSkipsRoot", true, "7", 7, 0, "7", true },
    { "AllOutOfRangeAppliesZero", true, "2000000", 0, 0, "0", true },
    { "AllEmptyChangesNothing", true, "", 4, 0, "", false },
};

class BorderWidth : public BorderPageTest, public ::testing::WithParamInterface<CWidthCase>
{
};

TEST_P(BorderWidth, FollowsItsRule)
{
    const CWidthCase& edit = GetParam();
    m_page.Load(edit.m_bAllLayout ? nullptr : &Box("header"));
    Type(m_surface, m_page, kBorderWidthLeft, edit.m_pszInput);
    EXPECT_EQ(Box("header").m_border.m_rcWidth.left, edit.m_nHeaderLeft);
    EXPECT_EQ(Root().m_border.m_rcWidth.left, edit.m_nRootLeft);
    EXPECT_EQ(m_surface.GetText(kBorderWidthLeft), edit.m_pszShown);
    // Checks whether the project was marked as modified, not how many times.
    EXPECT_EQ(m_nModified > 0, edit.m_bModified);
    // No row expects a repaint, not even those that store a new width.
    EXPECT_EQ(m_nRepaints, 0);
}

// The row's name becomes part of the test's name, so it must be unique and made only of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Table, BorderWidth, ::testing::ValuesIn(kWidthCases),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST_F(BorderPageTest, AllWidthsEditSpreadsAndFollowsTheSides)
{
    m_page.Load(&Box("news"));
    EXPECT_EQ(m_surface.GetText(kBorderAllWidth), "0");
    Type(m_surface, m_page, kBorderAllWidth, "12");
    EXPECT_EQ(Box("news").m_border.m_rcWidth, (RECT { 12, 12, 12, 12 }));
    EXPECT_EQ(m_surface.GetText(kBorderWidthBottom), "12");
    // The sides are now 12, 5, 12, 12. With no shared value left, the all-sides edit has to go
    // empty instead of keeping its old 12.
    Type(m_surface, m_page, kBorderWidthTop, "5");
    EXPECT_EQ(m_surface.GetText(kBorderAllWidth), "");
}

TEST_F(BorderPageTest, AllCornersSizeOutOfRange)
{
    // The corners differ on purpose: the refused all-corners edit falls back to 6, the first
    // corner's size, and must not spread that 6 over the three corners that hold 1.
    Box("header").m_border.m_rcCornerSize = { 6, 1, 1, 1 };
    m_page.Load(&Box("header"));
    Type(m_surface, m_page, kBorderAllCornerSize, "2000000");
    EXPECT_EQ(m_surface.GetText(kBorderAllCornerSize), "6");
    EXPECT_EQ(Box("header").m_border.m_rcCornerSize, (RECT { 6, 1, 1, 1 }));

    // All Layout: emptied, nothing applied.
    m_page.Load(nullptr);
    const std::string before = Snapshot(Root());
    Type(m_surface, m_page, kBorderAllCornerSize, "-3");
    EXPECT_EQ(m_surface.GetText(kBorderAllCornerSize), "");
    EXPECT_EQ(Snapshot(Root()), before);
    // The counter was not reset between the scopes, so this covers the refused edit of the header
    // as well.
    EXPECT_EQ(m_nModified, 0);
}

// The warning does not block the choice: style 3 is stored on all four sides of the header. The
// prompter's list grows over the whole test, so a size that is still 1 after the second half
// proves that All Layout asked nothing.
TEST_F(BorderPageTest, NeonForAllSidesWarnsOnlyForOneBox)
{
    m_page.Load(&Box("header"));
    Choose(m_surface, m_page, kBorderAllStyle, 3);
    ASSERT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(m_prompter.Asked()[0].text, "Light and Neon type does not support corner, inner and outer border.");
    EXPECT_EQ(Box("header").m_border.m_rcStyle, (RECT { 3, 3, 3, 3 }));
    EXPECT_EQ(m_surface.GetSelection(kBorderStyleTop), 3);

    m_page.Load(nullptr);
    Choose(m_surface, m_page, kBorderAllStyle, 4);
    EXPECT_EQ(m_prompter.Asked().size(), 1u);
    EXPECT_EQ(Box("menu").m_border.m_rcStyle, (RECT { 4, 4, 4, 4 }));
    EXPECT_EQ(Root().m_border.m_rcStyle, (RECT {}));
}

TEST_F(BorderPageTest, ShadingShowsTheSecondWidthAndColour)
{
    m_page.Load(&Box("header"));
    EXPECT_FALSE(m_surface.IsShown(kBorderShadeWidthLeft));
    // The second width is already filled in while hidden, so it has a value to show as soon as
    // shading is chosen.
    EXPECT_EQ(m_surface.GetText(kBorderShadeWidthLeft), "40");
    Choose(m_surface, m_page, kBorderStyleLeft, FrameLine::kShading);
    EXPECT_TRUE(m_surface.IsShown(kBorderShadeWidthLeft));
    EXPECT_TRUE(m_surface.IsShown(kBorderShadeColorLeft));
    // Visibility follows each side's own style, so shading on the left must not bring up the top
    // side's controls.
    EXPECT_FALSE(m_surface.IsShown(kBorderShadeWidthTop));
    Choose(m_surface, m_page, kBorderStyleLeft, 0);
    EXPECT_FALSE(m_surface.IsShown(kBorderShadeWidthLeft));
}

// The image controls and the size edit exclude each other: kind 6 enables the image edit and its
// browse button, kind 2 the size. At the kind the header starts with, the size is disabled.
TEST_F(BorderPageTest, CornerKindEnablesImageOrSize)
{
    m_page.Load(&Box("header"));
    EXPECT_FALSE(m_surface.IsEnabled(kBorderCornerSizeTopLeft));
    Choose(m_surface, m_page, kBorderCornerKindTopLeft, 6);
    EXPECT_TRUE(m_surface.IsEnabled(kBorderCornerImageTopLeft));
    EXPECT_TRUE(m_surface.IsEnabled(kBorderBrowseTopLeft));
    EXPECT_FALSE(m_surface.IsEnabled(kBorderCornerSizeTopLeft));
    Choose(m_surface, m_page, kBorderCornerKindTopLeft, 2);
    EXPECT_FALSE(m_surface.IsEnabled(kBorderCornerImageTopLeft));
    EXPECT_TRUE(m_surface.IsEnabled(kBorderCornerSizeTopLeft));
}

TEST_F(BorderPageTest, AllCornersImageGoesIntoTheFourCorners)
{
    m_page.Load(&Box("header"));
    m_page.OnClick(kBorderBrowseAll);
    // A reference to the box's own images, so the last check sees what the second click did to the
    // tree.
    const CBorderCornerImages& images = Box("header").m_border.m_cornerImages;
    EXPECT_EQ(images.m_strTopLeft, "/home/u/corner.png");
    EXPECT_EQ(images.m_strBottomRight, "/home/u/corner.png");
    EXPECT_EQ(m_surface.GetText(kBorderCornerImageTopRight), "/home/u/corner.png");
    // From here the callback returns an empty path, as when no file is picked. The stored path
    // must survive that.
    m_vecBrowsed.clear();
    m_page.OnClick(kBorderBrowseTopLeft);
    EXPECT_EQ(images.m_strTopLeft, "/home/u/corner.png");
}

// The expected box is a copy of the header in which only the preset's own fields are changed.
// Style, inner style, inner colours and the corner image get distinct values beforehand and are
// not touched in the copy, so a preset that reset one of them would make the snapshots differ.
TEST_F(BorderPageTest, PresetGivesExactlyItsRowAndKeepsTheRest)
{
    CBorderStyle& border = Box("header").m_border;
    border.m_rcStyle = { 1, 1, 1, 1 };
    border.m_rcInnerStyle = { 3, 3, 3, 3 };
    border.m_aclrInner.fill(RGB(1, 2, 3));
    border.m_cornerImages.m_strTopLeft = "keep.png";
    CLayoutBox expectedBox = Box("header");
    CBorderStyle& expected = expectedBox.m_border;
    expected.m_rcWidth = { 1, 1, 1, 1 };
    expected.m_aclrColor.fill(RGB(169, 169, 169));
    expected.m_rcCornerType = { 0, 0, 0, 2 };
    expected.m_rcCornerSize = { 0, 0, 0, 2 };
    expected.m_rcInnerWidth = {};
    expected.m_rcOuterWidth = { 0, 0, 3, 3 };
    expected.m_rcOuterStyle = { 0, 0, 2, 2 };
    expected.m_aclrOuter.fill(RGB(211, 211, 211));
    expected.m_nPriority = 2301;

    m_page.Load(&Box("header"));
    // Ties index 10 to its name first, since the expected values below belong to that row only.
    ASSERT_EQ(m_surface.Items(kBorderPreset)[10], "Box Shadow on White");
    Choose(m_surface, m_page, kBorderPreset, 10);
    EXPECT_EQ(Snapshot(Box("header")), Snapshot(expectedBox));
    // The list falls back to item 0 after applying, so it acts as a command and does not show
    // which preset a box has.
    EXPECT_EQ(m_surface.GetSelection(kBorderPreset), 0);
    EXPECT_EQ(m_surface.GetText(kBorderPriority), "2301");
    EXPECT_EQ(m_surface.GetText(kBorderWidthTop), "1");
    // One choice counts as one modification, however many fields the preset writes.
    EXPECT_EQ(m_nModified, 1);

    m_page.Load(nullptr);
    EXPECT_FALSE(m_surface.IsEnabled(kBorderPreset));
    EXPECT_FALSE(m_surface.IsEnabled(kBorderPriority));
    const std::string before = Snapshot(Root());
    Choose(m_surface, m_page, kBorderPreset, 3);
    EXPECT_EQ(Snapshot(Root()), before);
}

// With the header's 4 from the fixture, all five boxes below the root now share the width. The
// root was not given it, yet the edits show 4, so the root is left out of the comparison. One
// different colour in news clears the left and all-sides colours but not the top one, and one
// image in menu clears the stale text.
TEST_F(BorderPageTest, AllLayoutShowsSharedValuesAndEmptiesTheRest)
{
    for (CLayoutBox* box : { &Box("content"), &Box("menu"), &Box("news"), &Box("footer") }) {
        box->m_border.m_rcWidth = { 4, 4, 4, 4 };
    }
    Box("news").m_border.m_aclrColor[0] = RGB(9, 8, 7);
    Box("menu").m_border.m_cornerImages.m_strTopLeft = "a.png";
    m_surface.SetText(kBorderCornerImageTopLeft, "stale");
    m_page.Load(nullptr);
    EXPECT_EQ(m_surface.GetText(kBorderWidthLeft), "4");
    EXPECT_EQ(m_surface.GetText(kBorderAllWidth), "4");
    EXPECT_EQ(m_surface.GetColor(kBorderColorLeft).m_state, CColorChoice::State::None);
    EXPECT_EQ(m_surface.GetColor(kBorderColorTop).m_state, CColorChoice::State::Colour);
    EXPECT_EQ(m_surface.GetColor(kBorderAllColor).m_state, CColorChoice::State::None);
    EXPECT_EQ(m_surface.GetText(kBorderCornerImageTopLeft), "");
}

// --- Border (II) -------------------------------------------------------------

class Border2PageTest : public CPageFixture
{
protected:
    Border2PageTest()
    {
        Box("header").m_border.m_rcInnerWidth = { 2, 2, 2, 2 };
        m_page.Init();
    }

    CBorder2Page m_page { m_surface, m_context };
};

// The reverse of the Border page's rule for a single box: here 2000000 is stored as 0, and an
// empty edit leaves the stored 2 alone.
TEST_F(Border2PageTest, OutOfRangeBecomesZeroAndEmptyChangesNothing)
{
    m_page.Load(&Box("header"));
    Type(m_surface, m_page, kInnerWidthLeft, "2000000");
    EXPECT_EQ(m_surface.GetText(kInnerWidthLeft), "0");
    EXPECT_EQ(Box("header").m_border.m_rcInnerWidth.left, 0);
    Type(m_surface, m_page, kInnerWidthTop, "");
    EXPECT_EQ(Box("header").m_border.m_rcInnerWidth.top, 2);
}

TEST_F(Border2PageTest, AllOuterWidthsAndStyles)
{
    m_page.Load(&Box("header"));
    Type(m_surface, m_page, kOuterAllWidth, "3");
    EXPECT_EQ(Box("header").m_border.m_rcOuterWidth, (RECT { 3, 3, 3, 3 }));
    EXPECT_EQ(m_surface.GetText(kOuterWidthTop), "3");
    Type(m_surface, m_page, kOuterWidthTop, "4");
    EXPECT_EQ(m_surface.GetText(kOuterAllWidth), "");

    m_page.Load(nullptr);
    Choose(m_surface, m_page, kOuterAllStyle, 1);
    EXPECT_EQ(Box("news").m_border.m_rcOuterStyle, (RECT { 1, 1, 1, 1 }));
    EXPECT_EQ(Root().m_border.m_rcOuterStyle, (RECT {}));
    EXPECT_EQ(m_surface.GetSelection(kOuterStyleBottom), 1);
    EXPECT_EQ(m_prompter.Asked().size(), 0u);
}

TEST_F(Border2PageTest, ShowsWhatTheBorderPresetWrote)
{
    // The preset is written straight into the model before Load, so the page has to find the
    // shared width, style and colour by itself.
    ApplyBorderPreset(GetBorderPresets()[1], Box("header").m_border);
    m_page.Load(&Box("header"));
    EXPECT_EQ(m_surface.GetText(kOuterAllWidth), "5");
    EXPECT_EQ(m_surface.GetSelection(kOuterAllStyle), 2);
    EXPECT_EQ(m_surface.GetColor(kOuterAllColor), (CColorChoice { CColorChoice::State::Colour, RGB(0, 100, 0) }));
}

// --- Custom --------------------------------------------------------------------

class CustomPageTest : public CPageFixture
{
protected:
    CustomPageTest() { m_page.Init(); }
    CCustomPage m_page { m_surface, m_context };
};

TEST_F(CustomPageTest, LongTextIsCutAtTheLimitWithoutSplittingACharacter)
{
    m_page.Load(&Box("header"));
    std::string text;
    // Each pass adds one character of two UTF-8 bytes. The limit counts characters: with a limit
    // of 10, 13 characters or 26 bytes would be cut to 20 bytes. A cut by bytes would keep half
    // the text and could end inside a character.
    for (size_t i = 0; i < kLongTextLimit + 3; ++i) {
        text += "\xC3\xA9";
    }
    Type(m_surface, m_page, kCustomCss, text);
    EXPECT_EQ(Box("header").m_strCustomCss.size(), kLongTextLimit * 2);
    EXPECT_EQ(m_surface.GetText(kCustomCss).size(), kLongTextLimit * 2);
    Type(m_surface, m_page, kCustomDivStyle, "color:red;");
    EXPECT_EQ(Box("header").m_strCustomDivStyle, "color:red;");
}

// This page has no All Layout editing. With no box the old text is cleared, the header's own text
// is not shown in its place, and typing leaves the tree as it was.
TEST_F(CustomPageTest, NoBoxEmptiesAndStoresNothing)
{
    Box("header").m_strCustomCss = "x";
    m_surface.SetText(kCustomCss, "old");
    m_page.Load(nullptr);
    EXPECT_EQ(m_surface.GetText(kCustomCss), "");
    EXPECT_FALSE(m_surface.IsEnabled(kCustomCss));
    const std::string before = Snapshot(Root());
    Type(m_surface, m_page, kCustomCss, "y");
    EXPECT_EQ(Snapshot(Root()), before);
}

} // namespace
} // namespace elementtest
