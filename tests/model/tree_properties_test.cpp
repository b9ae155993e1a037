/*
 * Checks the routines that read and write one property over a whole box tree. The tests walk the
 * TreeProp tables, so an entry added to a table is tested without new code. The table checks fill
 * a three-level tree, change part of it and read it again: a reader answers with the shared value,
 * or with a marker (false for a flag or a colour) once the boxes disagree. The last two tests
 * cover what differs between single properties.
 */
#include "box_test_trees.h"

#include "model/box/tree_properties.h"

#include <gtest/gtest.h>

#include <limits>

using namespace boxtest;

namespace {

// sitemain: a (a1, a2), b.
CLayoutBox ThreeLevels()
{
    return Group("sitemain", true, 10, 10,
        { Group("a", true, 10, 5, { Leaf("a1", 10, 2), Leaf("a2", 10, 3) }), Leaf("b", 10, 5) });
}

// Returns a2, two levels below the root and under a. Changing it shows that the readers go below
// the direct children, while b stays untouched.
CLayoutBox& Grandchild(CLayoutBox& root)
{
    return root.m_vecChildren[0].m_vecChildren[1];
}

TEST(TreeProperties, FlagsOverTheTable)
{
    for (const CTreeFlag* property : TreeProp::kFlags) {
        SCOPED_TRACE(property->m_pszName);
        CLayoutBox root = ThreeLevels();
        SetTreeValue(root, *property, true);
        EXPECT_TRUE(property->m_field(root));
        EXPECT_TRUE(IsTreeFlagSet(root, *property));
        // The box's own flag is never looked at.
        property->m_field(root) = false;
        EXPECT_TRUE(IsTreeFlagSet(root, *property));
        property->m_field(Grandchild(root)) = false;
        EXPECT_FALSE(IsTreeFlagSet(root, *property));
        // A box without children has nothing below it that could be unset, so the flag reads as
        // set.
        EXPECT_TRUE(IsTreeFlagSet(Leaf("alone", 1, 1), *property));
    }
}

// The two values must differ from each other and from the markers in the table, or a mixed tree
// could not be told from a uniform one; text is the expected text form of value.
template <typename T> void CheckNumbers(const auto& table, T value, T other, const char* text)
{
    for (const CTreeNumber<T>* property : table) {
        SCOPED_TRACE(property->m_pszName);
        CLayoutBox root = ThreeLevels();
        SetTreeValue(root, *property, value);
        EXPECT_EQ(GetTreeNumber(root, *property), value);
        EXPECT_EQ(GetTreeNumberText(root, *property), text);

        // The children-only setter leaves the root alone: the whole-subtree
        // value is mixed, the text form (children only) is not.
        SetTreeValue(root, *property, other, true);
        EXPECT_EQ(property->m_field(root), value);
        EXPECT_EQ(GetTreeNumber(root, *property), property->m_mixed);
        EXPECT_EQ(GetTreeNumber(root.m_vecChildren[0], *property), other);
        EXPECT_NE(GetTreeNumberText(root, *property), "");

        // a2 goes back to value while a and a1 keep other, which makes both the subtree of a and
        // the part below the root mixed.
        property->m_field(Grandchild(root)) = value;
        EXPECT_EQ(GetTreeNumber(root.m_vecChildren[0], *property), property->m_mixed);
        EXPECT_EQ(GetTreeNumberText(root, *property), "");
        EXPECT_EQ(GetTreeNumberText(Leaf("alone", 1, 1), *property), "");
    }
}

TEST(TreeProperties, NumbersOverTheTable)
{
    CheckNumbers<int32_t>(TreeProp::kIntNumbers, 7, 9, "7");
    // 12.5 and 3 have exact float forms, so EXPECT_EQ can compare them without a tolerance.
    CheckNumbers<float>(TreeProp::kFloatNumbers, 12.5f, 3.0f, "12.5");
}

template <typename T> void CheckChoices(const auto& table, const T& value, const T& other)
{
    for (const CTreeChoice<T>* property : table) {
        SCOPED_TRACE(property->m_pszName);
        const T mixed(property->m_mixed);
        CLayoutBox root = ThreeLevels();
        SetTreeValue(root, *property, value);
        EXPECT_EQ(GetTreeChoice(root, *property, false), value);
        EXPECT_EQ(GetTreeChoice(root, *property, true), value);

        SetTreeValue(root, *property, other, true);
        EXPECT_EQ(property->m_field(root), value);
        EXPECT_EQ(GetTreeChoice(root, *property, true), other);
        EXPECT_EQ(GetTreeChoice(root, *property, false), mixed);

        property->m_field(Grandchild(root)) = value;
        EXPECT_EQ(GetTreeChoice(root, *property, true), mixed);
        EXPECT_EQ(GetTreeChoice(root.m_vecChildren[1], *property, false), other);

        // With no children to read, the children-only form falls back to the box's own value;
        // GetTreeNumberText gives an empty text for such a box instead.
        CLayoutBox alone = Leaf("alone", 1, 1);
        property->m_field(alone) = value;
        EXPECT_EQ(GetTreeChoice(alone, *property, true), value);
    }
}

TEST(TreeProperties, ChoicesOverTheTable)
{
    CheckChoices<int32_t>(TreeProp::kIntChoices, 4, 2);
    // T has to be named here: from the literals it would be deduced as a character array.
    CheckChoices<std::string>(TreeProp::kTextChoices, "x.png", "y.png");
}

TEST(TreeProperties, ColoursOverTheTable)
{
    const COLORREF value = RGB(10, 200, 30);
    const COLORREF other = RGB(1, 2, 250);
    for (const CTreeColor* property : TreeProp::kColors) {
        SCOPED_TRACE(property->m_pszName);
        CLayoutBox root = ThreeLevels();
        SetTreeColor(root, *property, true, value);
        COLORREF shared = 0;
        EXPECT_TRUE(GetTreeColor(root, *property, shared, false));
        EXPECT_EQ(shared, value);
        // A colour may have no flag beside it, so m_flag is tested before it is called; where
        // there is one, SetTreeColor must have set it down to a2.
        if (property->m_flag) {
            EXPECT_TRUE(property->m_flag(Grandchild(root)));
        }

        SetTreeValue(root, *property, other, true);
        EXPECT_EQ(property->m_field(root), value);
        EXPECT_TRUE(GetTreeColor(root, *property, shared, true));
        EXPECT_EQ(shared, other);
        EXPECT_FALSE(GetTreeColor(root, *property, shared, false));

        property->m_field(Grandchild(root)) = value;
        EXPECT_FALSE(GetTreeColor(root, *property, shared, true));
        CLayoutBox alone = Leaf("alone", 1, 1);
        property->m_field(alone) = other;
        EXPECT_TRUE(GetTreeColor(alone, *property, shared, true));
        EXPECT_EQ(shared, other);
    }
}

TEST(TreeProperties, MarkersOfTheIrregularMembers)
{
    CLayoutBox root = ThreeLevels();
    root.m_vecChildren[0].m_font.m_nLetterSpacing = 2;
    root.m_vecChildren[1].m_font.m_nLetterSpacing = 3;
    EXPECT_EQ(GetTreeChoice(root, TreeProp::LetterSpacing, true), -3999);

    SetTreeValue(root, TreeProp::FontSize, 10.0f);
    // 10.5 cut to a whole number would equal the 10 of the other boxes, so this fails if the sizes
    // are compared as integers.
    root.m_vecChildren[1].m_font.m_fSize = 10.5f;
    EXPECT_EQ(GetTreeNumber(root, TreeProp::FontSize), -1.0f);
    EXPECT_EQ(GetTreeNumberText(root, TreeProp::FontSize), "");
    SetTreeValue(root, TreeProp::FontSize, 12.0f);
    EXPECT_EQ(GetTreeNumberText(root, TreeProp::FontSize), "12");
    // NaN is unequal even to itself, so one such size makes the tree mixed.
    Grandchild(root).m_font.m_fSize = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(GetTreeNumber(root, TreeProp::FontSize), -1.0f);

    // A real value equal to the marker reads as mixed.
    SetTreeValue(root, TreeProp::SpaceLeft, -1);
    EXPECT_EQ(GetTreeNumberText(root, TreeProp::SpaceLeft), "");

    // With no family set the answer depends on the form: "not-set" from the children-only reading,
    // the empty text from the whole tree. Children that disagree give a third answer, "Not Match".
    EXPECT_EQ(GetTreeChoice(root, TreeProp::FontFamily, true), "not-set");
    EXPECT_EQ(GetTreeChoice(root, TreeProp::FontFamily, false), "");
    root.m_vecChildren[0].m_font.m_strFamily = "arial";
    root.m_vecChildren[1].m_font.m_strFamily = "verdana";
    EXPECT_EQ(GetTreeChoice(root, TreeProp::FontFamily, true), "Not Match");

    // The colour-set flag beside a colour is not compared.
    SetTreeColor(root, TreeProp::FontColor, true, RGB(200, 0, 9));
    root.m_vecChildren[1].m_font.m_bColorSet = false;
    COLORREF colour = 0;
    EXPECT_TRUE(GetTreeColor(root, TreeProp::FontColor, colour, true));
    EXPECT_EQ(colour, RGB(200, 0, 9));
}

TEST(TreeProperties, SettersTouchOnlyTheirField)
{
    CLayoutBox root = ThreeLevels();
    SetTreeValue(root, TreeProp::TextureColor2, RGB(9, 8, 7));
    // TextureColor2 writes m_clrDecoration1: the numbers in the two names do not match.
    EXPECT_EQ(Grandchild(root).m_background.m_clrDecoration1, RGB(9, 8, 7));
    EXPECT_EQ(Grandchild(root).m_background.m_clrDecorationBack, 0xFFFFFFu);
    SetTreeValue(root, TreeProp::CornerSizeBottomLeft, 6);
    // The RECT serves as four corner sizes, and the bottom left one sits in its third member,
    // right.
    EXPECT_EQ(Grandchild(root).m_border.m_rcCornerSize, (RECT { 0, 0, 6, 0 }));
    SetTreeValue(root, TreeProp::CornerImageTopRight, std::string("c.gif"));
    EXPECT_EQ(Grandchild(root).m_border.m_cornerImages.m_strTopRight, "c.gif");
    EXPECT_EQ(Grandchild(root).m_border.m_cornerImages.m_strTopLeft, "");
    SetTreeValue(root, TreeProp::OuterBorderColorBottom, RGB(1, 2, 3));
    EXPECT_EQ(Grandchild(root).m_border.m_aclrOuter[3], RGB(1, 2, 3));
    EXPECT_EQ(Grandchild(root).m_border.m_aclrOuter[0], 0u);
}

} // namespace
