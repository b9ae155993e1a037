/*
 * Checks how data in old formats is brought to the current one: background records with a single
 * type number, and plain text that has to become HTML. The background tests run
 * ConvertOldBackgroundStyle over a table of old types, then ApplyOldPageBackground, which copies
 * the record with no such mapping. The text tests set a box's type number, call
 * ConvertOldTextToHtml and compare both the rows and the text slots, because the type decides
 * which of them is converted.
 */
#include "model/box/layout_box.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/formats/background_record.h"
#include "model/formats/element_record_positions.h"

#include <gtest/gtest.h>

namespace {

// One old type with the kind, gradient type and decoration expected after conversion. A 99, 77 or
// 66 in the table is the starting value and means the field must be left alone.
struct OldBackgroundCase
{
    int32_t oldType;
    int32_t kind;
    int32_t gradientType;
    int32_t decoration;
    bool underColor;
};

// GoogleTest finds this by argument-dependent lookup and prints the type number in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const OldBackgroundCase& c, std::ostream* os)
{
    *os << "type " << c.oldType;
}

class OldBackground : public testing::TestWithParam<OldBackgroundCase>
{
};

// Starts from a background whose fields all differ from what a conversion
// may set, so that fields the old type leaves alone show as kept.
TEST_P(OldBackground, ConvertsByType)
{
    const OldBackgroundCase& c = GetParam();
    CBackgroundStyle bg;
    bg.m_nKind = 99;
    bg.m_nGradientType = 77;
    bg.m_nDecoration = 66;
    bg.m_bUnderColor = c.underColor;
    bg.m_nRepeat = 2;
    bg.m_clrGradient3 = RGB(9, 8, 7);
    COldBackgroundRecord old;
    old.m_nType = c.oldType;
    old.m_clrColor1 = RGB(1, 2, 3);
    old.m_clrColor2 = RGB(4, 5, 6);
    old.m_strImage = "<RESOURCE>\\tile.gif";
    old.m_nRepeat = 0;
    ConvertOldBackgroundStyle(bg, old);

    EXPECT_EQ(bg.m_nKind, c.kind);
    EXPECT_EQ(bg.m_nGradientType, c.gradientType);
    EXPECT_EQ(bg.m_nDecoration, c.decoration);
    EXPECT_EQ(bg.m_bUnderColor, c.underColor);
    // One old colour feeds four fields whatever the type, even for the unknown types 12 and -1,
    // whose kind stays 99.
    for (COLORREF colour : { bg.m_clrColor, bg.m_clrGradient1, bg.m_clrDecorationBack, bg.m_clrUnderColor }) {
        EXPECT_EQ(colour, RGB(1, 2, 3));
    }
    EXPECT_EQ(bg.m_clrGradient2, RGB(4, 5, 6));
    EXPECT_EQ(bg.m_clrDecoration1, RGB(4, 5, 6));
    EXPECT_EQ(bg.m_clrGradient3, RGB(9, 8, 7));
    EXPECT_EQ(bg.m_strImage, "<RESOURCE>\\tile.gif");
    // The old record says 0, so a 2 here shows that the conversion does not take over the repeat
    // value.
    EXPECT_EQ(bg.m_nRepeat, 2);
}

// The under-colour column of types other than 4 and 5 repeats the starting
// value: those types leave it alone.
const OldBackgroundCase kOldBackgroundCases[] = {
    { 0, 0, 77, 66, false },
    { 1, 1, 77, 66, true },
    { 2, 2, 1, 66, false },
    { 3, 2, 0, 66, true },
    { 4, 10, 77, 66, false },
    { 5, 10, 77, 66, true },
    { 6, 2, 2, 66, false },
    { 7, 2, 4, 66, true },
    { 8, 2, 5, 66, false },
    { 9, 2, 3, 66, true },
    { 10, 4, 77, 7, false },
    { 11, 4, 77, 8, true },
    { 12, 99, 77, 66, false },
    { -1, 99, 77, 66, true },
};

INSTANTIATE_TEST_SUITE_P(Types, OldBackground, testing::ValuesIn(kOldBackgroundCases),
    [](const testing::TestParamInfo<OldBackgroundCase>& info) {
        // Test names may hold only letters, digits and underscores, so -1 cannot appear as it is.
        // A second negative type in the table would get the same name, and names must be unique.
        return info.param.oldType < 0 ? std::string("Negative") : "Type" + std::to_string(info.param.oldType);
    });

TEST(OldBackground, PageTakesTheOldRecordDirectly)
{
    CBackgroundStyle bg;
    COldBackgroundRecord old { 5, RGB(1, 2, 3), RGB(4, 5, 6), "bg.jpg", 1 };
    ApplyOldPageBackground(bg, old);
    // Type 5 stays 5 here, whereas the conversion above turns it into kind 10.
    EXPECT_EQ(bg.m_nKind, 5);
    EXPECT_EQ(bg.m_clrGradient1, RGB(1, 2, 3));
    EXPECT_EQ(bg.m_clrGradient2, RGB(4, 5, 6));
    EXPECT_EQ(bg.m_strImage, "bg.jpg");
    EXPECT_EQ(bg.m_nRepeat, 1);
    // The first colour goes to the gradient only; the plain colour keeps its default.
    EXPECT_EQ(bg.m_clrColor, CBackgroundStyle().m_clrColor);
    EXPECT_FALSE(bg.m_bUnderColor);
}

TEST(ConvertOldTextToHtml, RowKindsGetHtmlRows)
{
    for (int32_t kind : { 15, 20, 21 }) {
        CLayoutBox box;
        box.m_nType = kind;
        // Each pair of spaces becomes a space and a non-breaking one: three spaces give " &nbsp; "
        // and four give " &nbsp; &nbsp;". The last row shows that ampersands and quotes in rows
        // are not escaped.
        box.m_element.m_vecRows = { "a   b\r\nc", "    \r\n\r\n", "x & \"y\"" };
        CElementRecordPositions::Texts(box.m_element)[4] = "a  b";
        box.ConvertOldTextToHtml();
        EXPECT_EQ(box.m_element.m_vecRows,
            (std::vector<std::string> { "a &nbsp; b<br>c", " &nbsp; &nbsp;<br><br>", "x & \"y\"" }))
            << kind;
        EXPECT_EQ(CElementRecordPositions::Texts(box.m_element)[4], "a  b");
    }
}

// For type 16 the roles are swapped: the text slot is converted and the rows stay untouched. An
// "&nbsp;" already in the text must survive, not turn into "&amp;nbsp;".
TEST(ConvertOldTextToHtml, MixedBoxTextIsEscapedFirst)
{
    CLayoutBox box;
    box.m_nType = 16;
    box.m_element[BigMixedBoxSlots::Text] = "say \"hi\" & run  now\r\nok &nbsp;";
    box.m_element.m_vecRows = { "a  b" };
    box.ConvertOldTextToHtml();
    EXPECT_EQ(box.m_element[BigMixedBoxSlots::Text], "say &quot;hi&quot; &amp; run &nbsp;now<br>ok &nbsp;");
    EXPECT_EQ(box.m_element.m_vecRows, std::vector<std::string> { "a  b" });
}

TEST(ConvertOldTextToHtml, OtherKindsStayAsTheyAre)
{
    for (int32_t kind : { 0, 2, 14, 17, 22, 27, 29, 40 }) {
        CLayoutBox box;
        box.m_nType = kind;
        box.m_element.m_vecRows = { "a  b\r\n" };
        // Double spaces, quotes and a line break are all things a conversion would alter, so any
        // wrongly handled type shows up.
        CElementRecordPositions::Texts(box.m_element)[4] = "\"  \"";
        box.ConvertOldTextToHtml();
        EXPECT_EQ(box.m_element.m_vecRows, std::vector<std::string> { "a  b\r\n" }) << kind;
        EXPECT_EQ(CElementRecordPositions::Texts(box.m_element)[4], "\"  \"") << kind;
    }
}

} // namespace
