#include "model/box/layout_box.h"

#include "model/box/element_kinds.h"
#include "model/formats/element_record_positions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every default fits a double exactly, so one column type serves bools,
// numbers, colours and the font size.
struct DefaultRow
{
    template <typename Actual, typename Expected>
    DefaultRow(const char* f, Actual a, Expected e)
        : field(f)
        , actual(double(a))
        , expected(double(e))
    {
    }
    const char* field;
    double actual;
    double expected;
};

TEST(LayoutBox, DefaultsOfEveryRecord)
{
    const CLayoutBox box;
    const CBackgroundStyle& bg = box.m_background;
    const CBoxFont& font = box.m_font;
    const CBorderStyle& border = box.m_border;
    const DefaultRow rows[] = {
        { "m_nType", box.m_nType, 0 },
        { "m_nWidth", box.m_nWidth, 0 },
        { "m_nHeight", box.m_nHeight, 0 },
        { "m_bWidthPercent", box.m_bWidthPercent, false },
        { "m_bHeightPercent", box.m_bHeightPercent, false },
        { "m_bVertical", box.m_bVertical, true },
        { "m_bFlexibleHeight", box.m_bFlexibleHeight, false },
        { "m_bLocked", box.m_bLocked, false },
        { "m_bWidthAdjustable", box.m_bWidthAdjustable, true },
        { "m_bHeightAdjustable", box.m_bHeightAdjustable, true },
        { "m_nBottomSpace", box.m_nBottomSpace, 20 },
        { "bg.m_nKind", bg.m_nKind, 0 },
        { "bg.m_clrColor", bg.m_clrColor, 0xFFFFFF },
        { "bg.m_nGradientType", bg.m_nGradientType, 0 },
        { "bg.m_clrGradient1", bg.m_clrGradient1, 0xFFFFFF },
        { "bg.m_clrGradient2", bg.m_clrGradient2, 0x000000 },
        { "bg.m_clrGradient3", bg.m_clrGradient3, 0x808080 },
        { "bg.m_nPattern", bg.m_nPattern, 0 },
        { "bg.m_nDecoration", bg.m_nDecoration, 0 },
        { "bg.m_clrDecorationBack", bg.m_clrDecorationBack, 0xFFFFFF },
        { "bg.m_clrDecoration1", bg.m_clrDecoration1, 0xC0C0C0 },
        { "bg.m_clrDecoration2", bg.m_clrDecoration2, 0x808080 },
        { "bg.m_nDecorationParam1", bg.m_nDecorationParam1, 0 },
        { "bg.m_nDecorationParam2", bg.m_nDecorationParam2, 0 },
        { "bg.m_clrExtra1", bg.m_clrExtra1, 0xFFFFFF },
        { "bg.m_clrExtra2", bg.m_clrExtra2, 0x000000 },
        { "bg.m_nRepeat", bg.m_nRepeat, 3 },
        { "bg.m_bUnderColor", bg.m_bUnderColor, false },
        { "bg.m_clrUnderColor", bg.m_clrUnderColor, 0xFFFFFF },
        { "bg.m_nPosition", bg.m_nPosition, 0 },
        { "font.m_nWeight", font.m_nWeight, 0 },
        { "font.m_fSize", font.m_fSize, 10.0 },
        { "font.m_nSizeUnit", font.m_nSizeUnit, 1 },
        { "font.m_nAlign", font.m_nAlign, 0 },
        { "font.m_fLineHeight", font.m_fLineHeight, 0.0 },
        { "font.m_nLineHeightUnit", font.m_nLineHeightUnit, 0 },
        { "font.m_nLetterSpacing", font.m_nLetterSpacing, 0 },
        { "font.m_bColorSet", font.m_bColorSet, false },
        { "font.m_clrColor", font.m_clrColor, 0 },
        { "border.m_nPriority", border.m_nPriority, 123 },
    };
    for (const DefaultRow& row : rows) {
        EXPECT_EQ(row.actual, row.expected) << row.field;
    }

    const RECT zero {};
    EXPECT_EQ(box.m_rcSpace, zero);
    EXPECT_EQ(border.m_rcShade, (RECT { 40, 40, 40, 40 }));
    for (const RECT* rect : { &border.m_rcWidth, &border.m_rcStyle, &border.m_rcCornerType,
             &border.m_rcCornerSize, &border.m_rcInnerStyle, &border.m_rcInnerWidth, &border.m_rcOuterStyle,
             &border.m_rcOuterWidth }) {
        EXPECT_EQ(*rect, zero);
    }
    for (const auto* colours :
        { &border.m_aclrColor, &border.m_aclrShade, &border.m_aclrInner, &border.m_aclrOuter }) {
        EXPECT_TRUE(std::all_of(colours->begin(), colours->end(), [](COLORREF c) { return c == 0; }));
    }

    const CElementData& element = box.m_element;
    EXPECT_TRUE(std::none_of(CElementRecordPositions::Flags(element).begin(), CElementRecordPositions::Flags(element).end(), [](bool f) { return f; }));
    EXPECT_TRUE(
        std::all_of(CElementRecordPositions::Values(element).begin(), CElementRecordPositions::Values(element).end(), [](int32_t v) { return v == 0; }));
    EXPECT_TRUE(
        std::all_of(CElementRecordPositions::Floats(element).begin(), CElementRecordPositions::Floats(element).end(), [](float v) { return v == 0.0f; }));
    EXPECT_TRUE(std::all_of(
        CElementRecordPositions::Colors(element).begin(), CElementRecordPositions::Colors(element).end(), [](COLORREF c) { return c == 0; }));
    EXPECT_TRUE(std::all_of(
        CElementRecordPositions::Rects(element).begin(), CElementRecordPositions::Rects(element).end(), [&](const RECT& r) { return r == zero; }));

    EXPECT_EQ(box.m_pParent, nullptr);
    EXPECT_TRUE(box.m_vecChildren.empty());
    for (const std::string* text :
        { &box.m_strName, &box.m_strTitle, &box.m_strCustomCss, &box.m_strCustomTagAfterDivStart,
            &box.m_strCustomDivStyle, &box.m_strCustomTagBeforeDivEnd, &bg.m_strImage, &font.m_strFamily,
            &border.m_cornerImages.m_strTopLeft, &border.m_cornerImages.m_strTopRight,
            &border.m_cornerImages.m_strBottomLeft, &border.m_cornerImages.m_strBottomRight }) {
        EXPECT_TRUE(text->empty());
    }
}

CElementData FilledElementData()
{
    CElementData data;
    CElementRecordPositions::Flags(data).fill(true);
    CElementRecordPositions::Values(data).fill(7);
    CElementRecordPositions::Floats(data).fill(1.5f);
    for (size_t i = 0; i < CElementRecordPositions::Colors(data).size(); ++i) {
        CElementRecordPositions::Colors(data)[i] = RGB(uint8_t(10 + i), 20, 30);
    }
    CElementRecordPositions::Rects(data).fill(RECT { 1, 2, 3, 4 });
    CElementRecordPositions::Texts(data).fill("text");
    data.m_vecRows = { "a", "b" };
    data.m_vecRows2 = { "30000000000000000000cell" };
    data.m_vecNumbers = { 5 };
    return data;
}

TEST(ElementData, ResetClearsAllButTheLaterColourSlots)
{
    CElementData data = FilledElementData();
    const CElementData before = data;
    data.Reset();

    const CElementData fresh;
    EXPECT_EQ(CElementRecordPositions::Flags(data), CElementRecordPositions::Flags(fresh));
    EXPECT_EQ(CElementRecordPositions::Values(data), CElementRecordPositions::Values(fresh));
    EXPECT_EQ(CElementRecordPositions::Floats(data), CElementRecordPositions::Floats(fresh));
    EXPECT_EQ(CElementRecordPositions::Rects(data), CElementRecordPositions::Rects(fresh));
    EXPECT_EQ(CElementRecordPositions::Texts(data), CElementRecordPositions::Texts(fresh));
    EXPECT_TRUE(data.m_vecRows.empty());
    EXPECT_TRUE(data.m_vecRows2.empty());
    EXPECT_TRUE(data.m_vecNumbers.empty());
    for (size_t i = 0; i < CElementRecordPositions::Colors(data).size(); ++i) {
        EXPECT_EQ(CElementRecordPositions::Colors(data)[i], i < 4 ? 0 : CElementRecordPositions::Colors(before)[i]) << "colour slot " << i;
    }
}

TEST(BackgroundAndBorder, SetDefaultsRestoresEveryField)
{
    CBackgroundStyle bg;
    bg.m_nKind = 10;
    bg.m_clrColor = RGB(1, 2, 3);
    bg.m_strImage = "<RESOURCE>\\pattern1.jpg";
    bg.m_nRepeat = 0;
    bg.m_nPosition = 5;
    bg.SetDefaults();
    const CBackgroundStyle freshBg;
    EXPECT_EQ(bg.m_nKind, freshBg.m_nKind);
    EXPECT_EQ(bg.m_clrColor, freshBg.m_clrColor);
    EXPECT_EQ(bg.m_strImage, "");
    EXPECT_EQ(bg.m_nRepeat, 3);
    EXPECT_EQ(bg.m_nPosition, 0);

    CBorderStyle border;
    border.m_rcShade = RECT { 1, 2, 3, 4 };
    border.m_nPriority = 312;
    border.m_aclrOuter[2] = RGB(9, 8, 7);
    border.m_cornerImages.Assign({ "tl.gif", "tr.gif", "bl.gif", "br.gif" });
    EXPECT_EQ(border.m_cornerImages.m_strBottomLeft, "bl.gif");
    border.SetDefaults();
    EXPECT_EQ(border.m_rcShade, (RECT { 40, 40, 40, 40 }));
    EXPECT_EQ(border.m_nPriority, 123);
    EXPECT_EQ(border.m_aclrOuter[2], 0u);
    EXPECT_EQ(border.m_cornerImages.m_strTopLeft, "");
    EXPECT_EQ(border.m_cornerImages.m_strBottomRight, "");
}

// sitemain -> {header, body -> {text}}, linked.
class LayoutTree : public testing::Test
{
protected:
    void SetUp() override
    {
        root.m_strName = "sitemain";
        CLayoutBox header;
        header.m_strName = "header";
        CLayoutBox body;
        body.m_strName = "body";
        body.m_bVertical = false;
        CLayoutBox text;
        text.m_strName = "text";
        text.m_nType = int32_t(ElementType::BigTextBox);
        text.m_element.m_vecRows = { "Title", "Paragraph" };
        text.m_border.m_cornerImages.m_strTopLeft = "corner.gif";
        body.m_vecChildren.push_back(text);
        root.m_vecChildren = { header, body };
        root.LinkParents(nullptr);
    }

    CLayoutBox& Grandchild(CLayoutBox& tree) { return tree.m_vecChildren.at(1).m_vecChildren.at(0); }

    CLayoutBox root;
};

TEST_F(LayoutTree, CopyIsIndependentOfItsSource)
{
    CLayoutBox copy(root);
    CLayoutBox assigned;
    assigned = root;
    for (CLayoutBox* tree : { &copy, &assigned }) {
        CLayoutBox& grandchild = Grandchild(*tree);
        grandchild.m_strName = "changed";
        grandchild.m_element.m_vecRows.push_back("More");
        grandchild.m_border.m_cornerImages.m_strTopLeft = "other.gif";
        grandchild.m_vecChildren.emplace_back();
    }
    const CLayoutBox& original = Grandchild(root);
    EXPECT_EQ(original.m_strName, "text");
    EXPECT_EQ(original.m_element.m_vecRows, (std::vector<std::string> { "Title", "Paragraph" }));
    EXPECT_EQ(original.m_border.m_cornerImages.m_strTopLeft, "corner.gif");
    EXPECT_TRUE(original.m_vecChildren.empty());
}

TEST_F(LayoutTree, AssignmentReplacesTheWholeSubtree)
{
    CLayoutBox target;
    target.m_vecChildren.resize(5);
    target = root;
    ASSERT_EQ(target.m_vecChildren.size(), 2u);
    EXPECT_EQ(target.m_vecChildren[0].m_strName, "header");
    EXPECT_EQ(Grandchild(target).m_element.m_vecRows.size(), 2u);

    target = target;
    EXPECT_EQ(target.m_vecChildren.size(), 2u);
    EXPECT_EQ(Grandchild(target).m_strName, "text");
}

// Replacing a box by one of its own descendants (or the reverse) must not
// read from boxes the assignment has already destroyed.
TEST_F(LayoutTree, AssignmentBetweenAncestorAndDescendant)
{
    CLayoutBox tree = root;
    tree = tree.m_vecChildren[1];
    EXPECT_EQ(tree.m_strName, "body");
    ASSERT_EQ(tree.m_vecChildren.size(), 1u);
    EXPECT_EQ(tree.m_vecChildren[0].m_strName, "text");

    CLayoutBox moved = root;
    moved = std::move(moved.m_vecChildren[1]);
    EXPECT_EQ(moved.m_strName, "body");
    ASSERT_EQ(moved.m_vecChildren.size(), 1u);
    EXPECT_EQ(moved.m_vecChildren[0].m_element.m_vecRows.size(), 2u);

    CLayoutBox outer = root;
    outer.m_vecChildren[0] = outer;
    ASSERT_EQ(outer.m_vecChildren[0].m_vecChildren.size(), 2u);
    EXPECT_EQ(outer.m_vecChildren[0].m_strName, "sitemain");
    EXPECT_EQ(Grandchild(outer.m_vecChildren[0]).m_strName, "text");
}

TEST_F(LayoutTree, CopyKeepsParentLinksUntilRelinked)
{
    CLayoutBox copy = root;
    EXPECT_EQ(Grandchild(copy).m_pParent, &root.m_vecChildren[1]);

    copy.LinkParents(nullptr);
    EXPECT_EQ(copy.m_pParent, nullptr);
    for (CLayoutBox& child : copy.m_vecChildren) {
        EXPECT_EQ(child.m_pParent, &copy);
    }
    EXPECT_EQ(Grandchild(copy).m_pParent, &copy.m_vecChildren[1]);
    EXPECT_EQ(Grandchild(root).m_pParent, &root.m_vecChildren[1]);
}

TEST_F(LayoutTree, CopyPropertiesLeavesChildrenButTakesTheParentLink)
{
    CLayoutBox& source = root.m_vecChildren[1];
    CLayoutBox target;
    target.m_vecChildren.resize(3);
    target.CopyProperties(source);
    EXPECT_EQ(target.m_vecChildren.size(), 3u);
    EXPECT_EQ(target.m_strName, "body");
    EXPECT_FALSE(target.m_bVertical);
    EXPECT_EQ(target.m_pParent, &root);
}

TEST(LayoutBox, TypeShortNames)
{
    const std::pair<int32_t, const char*> cases[] = {
        { 0, "Multi" },
        { 1, "Logo" },
        { 7, "Line" },
        { 9, "Box" },
        { 14, "Box" },
        { 15, "Big" },
        { 16, "Mixed" },
        { 17, "Shade" },
        { 18, "" },
        { 19, "Link" },
        { 22, "CList" },
        { 25, "Java" },
        { 28, "Icons" },
        { 29, "" },
        { 30, "" },
        { -1, "" },
    };
    CLayoutBox box;
    for (const auto& [type, name] : cases) {
        box.m_nType = type;
        EXPECT_EQ(box.GetTypeShortName(), name) << "type " << type;
    }
}

// Each kind's row in the kind table: every kind in range finds the row of
// its own kind, and the layout list names every kind but the two it shows
// unnamed.
TEST(ElementKinds, EveryKindHasItsRow)
{
    CLayoutBox box;
    for (int32_t kind = 0; kind < kElementTypeCount; ++kind) {
        const CElementKindRow* row = FindElementKind(kind);
        ASSERT_NE(row, nullptr) << "kind " << kind;
        EXPECT_EQ(int32_t(row->m_kind), kind);
        box.m_nType = kind;
        const bool unnamed
            = ElementType(kind) == ElementType::ComboOptions || ElementType(kind) == ElementType::Image;
        EXPECT_EQ(box.GetTypeShortName().empty(), unnamed) << "kind " << kind;
    }
    EXPECT_EQ(FindElementKind(-1), nullptr);
    EXPECT_EQ(FindElementKind(kElementTypeCount), nullptr);
}

} // namespace
