/*
 * Checks the builders of CSS values and declarations by comparing their text exactly, blanks and
 * semicolons included. The Format functions return a bare value, with a blank after it on request.
 * The MakeCss functions mostly return a declaration with a blank before and a semicolon after it,
 * so that results can be appended to one another; a property that is not set gives an empty string
 * and adds nothing. Each test hands its rows to ExpectAll, which compares them one by one.
 */
#include "model/text/css_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The actual text is computed while the list is being built, so all calls of a test have run
// before its first comparison.
struct TextCase
{
    const char* name;
    std::string actual;
    const char* expected;
};

void ExpectAll(std::initializer_list<TextCase> cases)
{
    for (const TextCase& c : cases) {
        // EXPECT and not ASSERT, so one wrong row does not hide those after it; the name tells
        // which row failed.
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
}

TEST(CssValues, Numbers)
{
    // FormatFloat writes one decimal unless the value itself is whole. That is decided before
    // rounding: 12.96 has a fraction and gives "13.0", while 12 gives "12". 0.25 lies exactly
    // between two results and goes to the even digit, "0.2". Values too large for an int32_t stop
    // at its maximum, and NaN gives "0".
    ExpectAll({
        { "int", FormatInt(-42), "-42" },
        { "int blank", FormatInt(7, true), "7 " },
        { "int min", FormatInt(std::numeric_limits<int32_t>::min()), "-2147483648" },
        { "float fraction", FormatFloat(12.5f), "12.5" },
        { "float whole", FormatFloat(12.0f), "12" },
        { "float zero", FormatFloat(0.0f), "0" },
        { "float small", FormatFloat(0.25f), "0.2" },
        { "float rounds up", FormatFloat(12.96f), "13.0" },
        { "float negative whole", FormatFloat(-3.0f), "-3" },
        // Used to drop the fraction of every negative value ("-1").
        { "float negative fraction", FormatFloat(-1.5f), "-1.5" },
        { "float negative below one", FormatFloat(-0.5f), "-0.5" },
        { "float huge", FormatFloat(1e30f), "2147483647" },
        { "float nan", FormatFloat(std::numeric_limits<float>::quiet_NaN()), "0" },
        { "percent", FormatCssPercent(50), "50%" },
    });
}

TEST(CssValues, ColoursAndPixels)
{
    // A COLORREF keeps red in its lowest byte and CSS writes red first, so 0xAB0A0B0C loses AB and
    // comes out as 0C, 0B, 0A. Zero pixels have no unit, but the requested blank still follows.
    ExpectAll({
        { "red", FormatCssColor(RGB(0xFF, 0, 0)), "#FF0000" },
        { "mixed", FormatCssColor(RGB(0x40, 0x80, 0xC0)), "#4080C0" },
        { "top byte ignored", FormatCssColor(0xAB0A0B0C), "#0C0B0A" },
        { "colour blank", FormatCssColor(RGB(0x12, 0xAB, 0xEF), true), "#12ABEF " },
        { "pixels", FormatCssPixels(12), "12px" },
        { "pixels blank", FormatCssPixels(-3, true), "-3px " },
        { "pixels zero", FormatCssPixels(0), "0" },
        { "pixels zero blank", FormatCssPixels(0, true), "0 " },
    });
}

// Arguments in RECT order (left, top, right, bottom), results in CSS order.
TEST(CssValues, BoxValuesShorthand)
{
    // The shortest form that keeps all four sides is expected. Left 5, top 10, right 5, bottom 20
    // gives "10px 5px 20px", because CSS takes a missing left from the right. When left and right
    // differ, all four are written even if top equals bottom, as left 1 and right 3 show.
    ExpectAll({
        { "all zero", FormatCssBoxValues(0, 0, 0, 0), "0" },
        { "all equal", FormatCssBoxValues(3, 3, 3, 3), "3px" },
        { "pairs", FormatCssBoxValues(5, 10, 5, 10), "10px 5px" },
        { "pairs with zero", FormatCssBoxValues(5, 0, 5, 0), "0 5px" },
        { "sides equal", FormatCssBoxValues(5, 10, 5, 20), "10px 5px 20px" },
        { "all differ", FormatCssBoxValues(4, 1, 2, 3), "1px 2px 3px 4px" },
        { "top equals bottom only", FormatCssBoxValues(1, 2, 3, 2), "2px 3px 2px 1px" },
        { "margin from rect", MakeCssMarginFromRect(RECT { 1, 2, 3, 4 }), " margin:2px 3px 4px 1px;" },
        { "padding from rect", MakeCssPaddingFromRect(RECT { 0, 6, 0, 6 }), " padding:6px 0;" },
        { "padding no semicolon", MakeCssPadding(1, 1, 1, 1, false), " padding:1px" },
    });
}

// Pins the codes that select units, weights, alignments and border styles, along with what comes
// back outside their ranges. Those results differ: a weight gives a lone semicolon, an alignment
// an empty value, and a border style "none" without the requested blank.
TEST(CssDeclarations, FontAndText)
{
    // Unit 1 is px, 3 is pt, 4 is em, and 0 or less means not set. Pixels and points are cut to
    // whole numbers, em keeps one decimal. Unit 5 has no suffix and differs by property: 1.5 gives
    // a font size of 1 but a line height of 1.5. Weight codes 5 to 13 stand for 100 to 900. The
    // repeat words bring their own semicolon, which ends the background declaration; without a
    // picture the word is dropped and the declaration still ends with one.
    ExpectAll({
        { "size px truncates", MakeCssFontSize(10.5f, 1), " font-size:10px;" },
        { "size em keeps decimal", MakeCssFontSize(1.5f, 4), " font-size:1.5em;" },
        { "size em whole", MakeCssFontSize(2.0f, 4), " font-size:2em;" },
        { "size zero has no unit", MakeCssFontSize(0.0f, 2), " font-size:0;" },
        { "size unit not set", MakeCssFontSize(12.0f, 0), "" },
        { "size unit negative", MakeCssFontSize(12.0f, -1), "" },
        { "size unit 5 bare whole", MakeCssFontSize(1.5f, 5), " font-size:1;" },
        { "size negative em", MakeCssFontSize(-0.5f, 4), " font-size:-0.5em;" },
        { "line height value", MakeCssLineHeight(1.5f, 5), " line-height:1.5;" },
        { "line height px", MakeCssLineHeight(18.0f, 1), " line-height:18px;" },
        { "line height pt truncates", MakeCssLineHeight(12.7f, 3), " line-height:12pt;" },
        { "line height not set", MakeCssLineHeight(18.0f, 0), "" },
        { "weight 100", MakeCssFontWeight(5), " font-weight:100;" },
        { "weight 900", MakeCssFontWeight(13), " font-weight:900;" },
        { "weight bold", MakeCssFontWeight(2), " font-weight:bold;" },
        { "weight not set", MakeCssFontWeight(0), "" },
        { "weight out of range", MakeCssFontWeight(14), ";" },
        { "align leading blank", MakeCssTextAlign(3, true), " text-align:center;" },
        { "align no blank", MakeCssTextAlign(3, false), "text-align:center;" },
        { "align not set", MakeCssTextAlign(0, true), "" },
        { "align out of range", MakeCssTextAlign(7, true), " text-align:;" },
        { "letter spacing zero", MakeCssLetterSpacing(0), "" },
        { "letter spacing negative", MakeCssLetterSpacing(-1), " letter-spacing:-1px;" },
        { "family", MakeCssFontFamily("arial,helvetica,sans-serif", true),
            " font-family:arial,helvetica,sans-serif;" },
        { "family no semicolon", MakeCssFontFamily("Verdana", false), " font-family:Verdana" },
        { "family empty", MakeCssFontFamily("", true), "" },
        { "colour", MakeCssColor(RGB(0x11, 0x22, 0x33)), " color:#112233;" },
        { "background", MakeCssBackgroundColor(RGB(0xFF, 0xEE, 0x00)), " background:#FFEE00;" },
        { "border solid", GetCssBorderStyleName(1, true), "solid " },
        { "border ridge", GetCssBorderStyleName(9), "ridge" },
        { "border out of range", GetCssBorderStyleName(12, true), "none" },
        { "border negative", GetCssBorderStyleName(-1, true), "none" },
        { "picture over colour", MakeCssBackground("#112233", "a%20b.gif", GetCssRepeatWord(1)),
            " background:#112233 url(\"a%20b.gif\") repeat-x;" },
        { "picture alone", MakeCssBackground("", "a.gif", GetCssRepeatWord(3)),
            " background:url(\"a.gif\") repeat;" },
        { "no picture keeps the colour", MakeCssBackground("#112233", "", "repeat;"),
            " background:#112233;" },
        { "nothing", MakeCssBackground("", "", "repeat;"), "" },
        { "repeat none", GetCssRepeatWord(0), "no-repeat;" },
        { "repeat y", GetCssRepeatWord(2), "repeat-y;" },
        { "repeat out of range keeps the semicolon", GetCssRepeatWord(4), ";" },
        { "repeat negative", GetCssRepeatWord(-1), ";" },
    });
}

// Each level adds two blanks, so level 2 appends four to the text already there.
TEST(CssDeclarations, Indent)
{
    std::string text = "x";
    AppendIndent(text, 2);
    AppendIndent(text, 0);
    // A negative level must add nothing; used as an unsigned length it would become enormous.
    AppendIndent(text, -3);
    EXPECT_EQ(text, "x    ");
}

} // namespace
