// The source window's core: numbering, colour classes of a fixture page as
// a table of lines, glyph positions with tabs, and the scroll bars, wheel,
// clicks and paging keys.
#include "shell/source_view/code_view.h"

#include <gtest/gtest.h>

namespace {

// One text with the width of its line numbers and the whole text the view must hold after
// numbering, line breaks included.
struct SNumberCase
{
    const char* name;
    std::string text;
    int digits;
    std::string numbered;
};

class CLineNumberTest : public testing::TestWithParam<SNumberCase>
{
};

TEST_P(CLineNumberTest, PadsToTheLastLineNumber)
{
    const SNumberCase& c = GetParam();
    CCodeView view;
    view.SetText(c.text);
    EXPECT_EQ(view.GetLineNumberDigits(), c.digits);
    EXPECT_EQ(view.GetText(), c.numbered);
}

// Each line ends in a break, so the view counts one more, empty line after the last: Lines(8)
// gives nine lines.
std::string Lines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "x\n";
    }
    return text;
}

// Builds what the view should make of Lines(count): the numbered lines, then the empty last line
// with its number and a lone carriage return. Numbered(2, "%d  ") is "1  x\n2  x\n3  \r".
std::string Numbered(int count, const char* format)
{
    std::string text;
    char buffer[32];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(buffer, sizeof buffer, format, i);
        text += buffer;
        text += "x\n";
    }
    std::snprintf(buffer, sizeof buffer, format, count + 1);
    return text + buffer + "\r";
}

// The empty last line counts for the width: nine lines of text make ten, hence two digits. Padding
// stops at five places even when six digits are reported, so with 123457 lines the first reads
// "00001  x" while the last keeps its six digits unpadded.
INSTANTIATE_TEST_SUITE_P(Texts, CLineNumberTest,
    testing::Values(SNumberCase { "Empty", "", 1, "1  \r" },
        SNumberCase { "NoFinalBreak", "a\r\nb", 1, "1  a\r\n2  b\r" },
        SNumberCase { "EightLinesOneDigit", Lines(8), 1, Numbered(8, "%d  ") },
        SNumberCase { "NineLinesTwoDigits", Lines(9), 2, Numbered(9, "%02d  ") },
        SNumberCase { "ManyLinesPadToFive", Lines(123456), 6, Numbered(123456, "%05d  ") }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodeView, FinalLineIsNeverPainted)
{
    CCodeView view;
    // Rows are 10 pixels high and each glyph is 8 wide, whatever its bytes, so expected positions
    // can be worked out by hand. At 400 pixels there is room for 40 rows, so the window's height
    // is not what limits the count below.
    view.SetMetrics(10, 8, [](std::string_view) { return 8; });
    view.SetClientSize(400, 400);
    view.SetText("one\ntwo\n");
    ASSERT_EQ(view.GetLines().size(), 3u);
    EXPECT_EQ(view.PaintedRows(), 2);
    EXPECT_EQ(view.LastCaretLine(), 1);
}

// The fixture page, and under each line the class of each of its bytes
// (the line number and two blanks first, the line feed last).
const char* const kFixture = "<html>\n"
                             "<style type=\"text/css\">\n"
                             "body { color:red; }\n"
                             "</style>\n"
                             "<a href='x.html'>Link</a>\n"
                             "<!-- note -->\n"
                             "</html>\n";

// The line index counts from 0, while the number printed in the text counts from 1. The classes
// hold one digit for each byte of the text.
struct SClassCase
{
    const char* name;
    int line;
    std::string text;
    std::string classes;
};

class CColourClassTest : public testing::TestWithParam<SClassCase>
{
};

TEST_P(CColourClassTest, ClassesEveryByteOfTheLine)
{
    const SClassCase& c = GetParam();
    CCodeView view;
    view.SetText(kFixture);
    // The range of the line, both ends included, indexes the numbered text. The classes use the
    // same index, so text and classes can be read side by side.
    const SCodeLine line = view.GetLines().at(size_t(c.line));
    const std::vector<uint8_t>& classes = view.GetClasses();
    std::string text;
    std::string shown;
    for (int i = line.first; i <= line.last; ++i) {
        text += view.GetText()[size_t(i)];
        // One character per class keeps the strings aligned; this works as long as the classes
        // stay below 10.
        shown += char('0' + classes[size_t(i)]);
    }
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(shown, c.classes);
}

// Read the digits against the text above them: 5 is the line number, 1 a tag or attribute name, a
// slash in a closing tag or a style brace, 2 a quoted value with its quotes, 3 style text outside
// the braces, 4 a comment and 0 the rest. In "1  <html>" the brackets are 0 and html is 1111.
// Inside the style block the two blanks after the number are 3 as well, until the closing tag ends
// it.
INSTANTIATE_TEST_SUITE_P(Fixture, CColourClassTest,
    testing::Values(SClassCase { "Tag", 0, "1  <html>\n", "5000111100" },
        // The style block starts after its opening tag, line feed included.
        SClassCase { "StyleTag", 1, "2  <style type=\"text/css\">\n", "500011111011110222222222203" },
        SClassCase { "SelectorAndBraces", 2, "3  body { color:red; }\n", "53333333100000000000013" },
        SClassCase { "StyleClose", 3, "4  </style>\n", "533011111100" },
        SClassCase { "LinkWithQuotedValue", 4, "5  <a href='x.html'>Link</a>\n",
            "50001011110222222220000001100" },
        SClassCase { "Comment", 5, "6  <!-- note -->\n", "50044444444444440" },
        SClassCase { "CloseTag", 6, "7  </html>\n", "50001111100" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodeView, StyleTagWithoutTypeStartsTheBlockAfterIt)
{
    CCodeView view;
    view.SetText("<style>p{}</style>");
    // The classes cover the numbered text, so positions shift by the three bytes of "1  ": p is at
    // 7 in the text given and at 10 here.
    const std::vector<uint8_t>& classes = view.GetClasses();
    // "1  <style>p{}</style>": p is the selector, the braces class 1.
    EXPECT_EQ(classes[10], kCodeStyle);
    EXPECT_EQ(classes[11], kCodeTag);
    EXPECT_EQ(classes[12], kCodeTag);
}

struct STabCase
{
    const char* name;
    int tabSize;
    int xAfterTab;
};

class CTabTest : public testing::TestWithParam<STabCase>
{
};

// Stops lie at multiples of the tab size times 8 pixels, counted from the start of the line with
// its number. The tab begins at 24, so size 4 leads to 32 and size 2 also to 32. Size 3 has a stop
// at 24 itself and must go on to 48, as a tab always advances.
TEST_P(CTabTest, TabAdvancesToTheNextStop)
{
    CCodeView view;
    view.SetMetrics(10, 8, [](std::string_view) { return 8; });
    view.SetTabSize(GetParam().tabSize);
    view.SetText("\tX");
    const auto glyphs = view.LayoutLine(0);
    // "1  " at 0, 8, 16; the tab at 24; then X.
    ASSERT_GE(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[3].x, 24);
    EXPECT_EQ(glyphs[4].x, GetParam().xAfterTab);
    // Sizes of zero and below must be replaced by a usable one, since the next stop is found from
    // the size.
    EXPECT_GE(view.GetTabSize(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CTabTest,
    testing::Values(STabCase { "Four", 4, 32 }, STabCase { "Two", 2, 32 }, STabCase { "Three", 3, 48 },
        STabCase { "ZeroTabSizeDoesNotDivideByZero", 0, 32 }, STabCase { "NegativeTabSize", -3, 32 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodeView, MultiByteCharactersAreOneGlyph)
{
    CCodeView view;
    // Wider characters get 16 pixels, so a glyph split into its bytes would show in the positions:
    // a at 24, é at 32, z at 48.
    view.SetMetrics(10, 8, [](std::string_view glyph) { return glyph.size() > 1 ? 16 : 8; });
    view.SetText("a\xC3\xA9z");
    const auto glyphs = view.LayoutLine(0);
    ASSERT_EQ(glyphs.size(), 7u); // 3 prefix, a, é, z, CR
    EXPECT_EQ(glyphs[4].bytes, 2);
    EXPECT_EQ(glyphs[5].x, 48);
    view.SetClientSize(400, 100);
    // Columns count bytes, not glyphs. End stands at 7, on the carriage return; the first Left
    // goes to z at 6, the second skips both bytes of é to 4.
    view.HandleKey(ECodeKey::End, false);
    view.HandleKey(ECodeKey::Left, false); // onto z
    view.HandleKey(ECodeKey::Left, false); // onto é, not into it
    EXPECT_EQ(view.GetCaretColumn(), 4);
}

// A view of 100 lines with 10 rows on screen.
class CPagingTest : public testing::Test
{
protected:
    // Lines(100) makes 101 lines, of which the empty last one is not painted. The numbers take
    // three digits, so each line reads like "001  x".
    CPagingTest()
    {
        view.SetMetrics(10, 8, [](std::string_view) { return 8; });
        view.SetClientSize(200, 100);
        view.SetText(Lines(100));
    }
    CCodeView view;
};

TEST_F(CPagingTest, RangesFollowTheText)
{
    EXPECT_EQ(view.VisibleRows(), 10);
    // 100 painted lines less the 10 rows on screen; the unpainted last line does not add to the
    // range.
    EXPECT_EQ(view.TopMax(), 90);
    EXPECT_EQ(view.LastCaretLine(), 99);
    EXPECT_EQ(view.HorizontalMax(), 0);
}

TEST_F(CPagingTest, PageKeysMoveTopAndCaretTogether)
{
    EXPECT_TRUE(view.HandleKey(ECodeKey::PageDown, false));
    // A page is 8 lines where 10 rows are visible, so two rows of the old page stay in view.
    EXPECT_EQ(view.GetTopLine(), 8);
    EXPECT_EQ(view.GetCaretLine(), 8);
    EXPECT_TRUE(view.HandleKey(ECodeKey::PageUp, false));
    EXPECT_EQ(view.GetTopLine(), 0);
    EXPECT_EQ(view.GetCaretLine(), 0);
    // At the top a page up only brings the caret to the first line.
    view.HandleKey(ECodeKey::Down, false);
    view.HandleKey(ECodeKey::PageUp, false);
    EXPECT_EQ(view.GetCaretLine(), 0);

    // The second argument widens End and Home from the line to the whole text.
    EXPECT_TRUE(view.HandleKey(ECodeKey::End, true));
    EXPECT_EQ(view.GetTopLine(), 90);
    EXPECT_EQ(view.GetCaretLine(), 99);
    view.HandleKey(ECodeKey::Up, false);
    view.HandleKey(ECodeKey::PageDown, false);
    EXPECT_EQ(view.GetTopLine(), 90);
    EXPECT_EQ(view.GetCaretLine(), 99);

    EXPECT_TRUE(view.HandleKey(ECodeKey::Home, true));
    EXPECT_EQ(view.GetTopLine(), 0);
    EXPECT_EQ(view.GetCaretLine(), 0);
}

TEST_F(CPagingTest, ArrowsScrollToKeepTheCaretShown)
{
    for (int i = 0; i < 10; ++i) {
        view.HandleKey(ECodeKey::Down, false);
    }
    EXPECT_EQ(view.GetCaretLine(), 10);
    EXPECT_EQ(view.GetTopLine(), 1);
    EXPECT_TRUE(view.IsCaretOnScreen());
    view.ScrollVertical(ECodeScroll::Thumb, 50);
    EXPECT_FALSE(view.IsCaretOnScreen());
    view.HandleKey(ECodeKey::Up, false);
    EXPECT_EQ(view.GetCaretLine(), 9);
    EXPECT_EQ(view.GetTopLine(), 9);
    // Right past a line's end goes on to the next line; Left back.
    view.HandleKey(ECodeKey::End, false);
    view.HandleKey(ECodeKey::Right, false);
    EXPECT_EQ(view.GetCaretLine(), 10);
    EXPECT_EQ(view.GetCaretColumn(), 0);
    view.HandleKey(ECodeKey::Left, false);
    EXPECT_EQ(view.GetCaretLine(), 9);
    EXPECT_EQ(view.GetCaretColumn(), 6); // the end of "010  x"
}

TEST_F(CPagingTest, ScrollBarAndWheel)
{
    // One wheel notch is 120 and scrolls three lines; a negative turn goes down the text.
    EXPECT_TRUE(view.Wheel(-120));
    EXPECT_EQ(view.GetTopLine(), 3);
    EXPECT_TRUE(view.Wheel(120));
    EXPECT_EQ(view.GetTopLine(), 0);
    EXPECT_FALSE(view.ScrollVertical(ECodeScroll::LineBack));
    // A position past the end is held to the greatest top line, 90.
    view.ScrollVertical(ECodeScroll::Thumb, 500);
    EXPECT_EQ(view.GetTopLine(), 90);
    view.ScrollVertical(ECodeScroll::LineForward);
    EXPECT_EQ(view.GetTopLine(), 90);
    view.ScrollVertical(ECodeScroll::Start);
    EXPECT_EQ(view.GetTopLine(), 0);
}

TEST(CodeView, WhenAllLinesFitOnlyTheCaretMoves)
{
    CCodeView view;
    view.SetMetrics(10, 8, [](std::string_view) { return 8; });
    view.SetClientSize(200, 100);
    view.SetText("ab\ncd\n");
    for (ECodeKey key : { ECodeKey::PageUp, ECodeKey::PageDown, ECodeKey::Up, ECodeKey::Down }) {
        EXPECT_FALSE(view.HandleKey(key, false));
    }
    EXPECT_EQ(view.GetCaretLine(), 0);
    EXPECT_TRUE(view.HandleKey(ECodeKey::End, false));
    EXPECT_EQ(view.GetCaretColumn(), 5);
    EXPECT_TRUE(view.HandleKey(ECodeKey::Left, false));
    EXPECT_EQ(view.GetCaretColumn(), 4);
    EXPECT_TRUE(view.HandleKey(ECodeKey::Home, false));
    EXPECT_EQ(view.GetCaretColumn(), 0);
    EXPECT_TRUE(view.HandleKey(ECodeKey::Right, false));
    EXPECT_EQ(view.GetCaretColumn(), 1);
}

// A click picks the row by its height of 10 and then the glyph whose left edge is nearest: 34 is 2
// from y at 32 and 6 from z at 40, so column 4, while 39 goes to column 5.
TEST(CodeView, ClickGoesToTheNearestGlyph)
{
    CCodeView view;
    view.SetMetrics(10, 8, [](std::string_view) { return 8; });
    view.SetClientSize(200, 100);
    view.SetText("abcdef\nxyz\n");
    // Line 1 "2  xyz": glyphs at 0, 8, 16, 24 (x), 32 (y), 40 (z).
    EXPECT_TRUE(view.HitTest(34, 15));
    EXPECT_EQ(view.GetCaretLine(), 1);
    EXPECT_EQ(view.GetCaretColumn(), 4);
    EXPECT_EQ(view.CaretX(), 32);
    EXPECT_EQ(view.CaretY(), 10);
    EXPECT_TRUE(view.HitTest(39, 15));
    EXPECT_EQ(view.GetCaretColumn(), 5);
    // Beyond the text: the line's end.
    EXPECT_TRUE(view.HitTest(190, 5));
    EXPECT_EQ(view.GetCaretLine(), 0);
    EXPECT_EQ(view.GetCaretColumn(), 9);
    // Below the last line the caret stays.
    EXPECT_FALSE(view.HitTest(10, 25));
    EXPECT_FALSE(view.HitTest(10, 95));
    EXPECT_EQ(view.GetCaretLine(), 0);
    EXPECT_EQ(view.GetCaretColumn(), 9);
}

// The line break adds no width: 3 bytes of number and blanks plus 50 letters give 434 pixels, and
// a window of 100 leaves 334 to scroll.
TEST(CodeView, LongLinesScrollSideways)
{
    CCodeView view;
    view.SetMetrics(10, 8, [](std::string_view) { return 8; });
    view.SetClientSize(100, 100);
    view.SetText(std::string(50, 'w') + "\n");
    // 53 glyphs of 8 pixels, plus 10.
    EXPECT_EQ(view.GetMaxLineWidth(), 53 * 8 + 10);
    EXPECT_EQ(view.HorizontalMax(), 53 * 8 + 10 - 100);
    view.HandleKey(ECodeKey::End, false);
    EXPECT_GT(view.GetHorizontalPos(), 0);
    EXPECT_GE(view.CaretX(), 0);
    EXPECT_LT(view.CaretX(), 100);
    view.HandleKey(ECodeKey::Home, false);
    EXPECT_EQ(view.GetHorizontalPos(), 0);
    view.ScrollHorizontal(ECodeScroll::End);
    EXPECT_EQ(view.GetHorizontalPos(), view.HorizontalMax());
    // A page sideways is 48 pixels, less than the window's width, so part of the old view stays:
    // 334 goes to 286.
    view.ScrollHorizontal(ECodeScroll::PageBack);
    EXPECT_EQ(view.GetHorizontalPos(), view.HorizontalMax() - 48);
}

} // namespace
