// Where the caret shows, what a click hits, and the mouse rules. With the
// fixed-width fake a 12-pixel character is 6 wide and 16 high, and the first
// line starts at y 29.
#include "tests/html_editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

using html_editor_test::CEditorFixture;

// One row of the caret table: a fragment, a caret position in it and the exact point where the
// caret must then show.
struct CCaretCase
{
    const char* name;
    const char* html;
    // Counts tokens, and a tag is one token just as a character is. In "a<strong>b</strong>", 1
    // stands before the opening tag, 2 before b, and 4 is the end of the text.
    int32_t caret;
    CHtmlPoint point; // client point, no scrolling
};

// GoogleTest finds this through the namespace of the row type, so it must stay beside it. Failure
// messages then show the row's name instead of its raw bytes.
void PrintTo(const CCaretCase& row, std::ostream* out)
{
    *out << row.name;
}

class CaretTest : public testing::TestWithParam<CCaretCase>
{
};

TEST_P(CaretTest, Places)
{
    const CCaretCase& row = GetParam();
    CEditorFixture fixture(row.html);
    fixture.editor.SetCaret(row.caret);
    // The point and the shown state are read only after this call, so it has to follow SetCaret.
    fixture.editor.PlaceCaret(false);
    EXPECT_EQ(fixture.editor.CaretPoint(), row.point);
    // No row sets the focus itself, so this also relies on a new fixture having it.
    EXPECT_TRUE(fixture.editor.IsCaretShown());
}

// The x values add up character widths: 6 for a plain one, 7 for a bold one and 10 at 20 pixels.
// "AtTheEndAfterAClosingFormat" is thus 6 + 7 = 13. A y of 45 is the second line, 29 + 16, and the
// 4 added beside tall text centres the caret on the higher line. Fragments without any character
// give y 28, not 29.
const CCaretCase kCaretCases[] = {
    { "EmptyFragment", "", 0, { 0, 28 } },
    { "BeforeACharacter", "abc", 1, { 6, 29 } },
    { "AtTheEnd", "abc", 3, { 18, 29 } },
    { "AfterAClosingBreak", "ab<br>", 3, { 0, 45 } },
    { "BeforeAFormatShowsAfterTheCharacter", "a<strong>b</strong>", 1, { 6, 29 } },
    { "AfterABreakBeforeFormats", "a<br><strong>b</strong>", 2, { 0, 45 } },
    // The caret went to the line's bottom, the point of a format token.
    { "AtTheEndAfterAClosingFormat", "a<strong>b</strong>", 4, { 13, 29 } },
    { "BeforeALeadingFormat", "<strong>b</strong>", 0, { 0, 29 } },
    { "OnlyFormats", "<strong></strong>", 1, { 0, 28 } },
    { "AfterADivisionEnd", "<div style=\"text-align:right\">a</div><strong>b</strong>", 3, { 0, 45 } },
    { "CentredOnTallText", "<span style=\"font-size:20px\">A</span>b", 1, { 0, 29 + 4 } },
    { "CentredAtTheEndOfTallText", "<span style=\"font-size:20px\">A</span>", 3, { 10, 29 + 4 } },
};

// The row's name becomes part of the test name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, CaretTest, testing::ValuesIn(kCaretCases),
    [](const testing::TestParamInfo<CCaretCase>& info) { return std::string(info.param.name); });

TEST(CaretVisibilityTest, HiddenWithoutFocusAndOutOfView)
{
    CEditorFixture fixture("abc");
    // The caret was never placed with focus here, so the first half checks that placing it without
    // focus leaves it hidden, and the second that regained focus brings it back.
    fixture.editor.OnKillFocus();
    fixture.editor.PlaceCaret(false);
    EXPECT_FALSE(fixture.editor.IsCaretShown());
    fixture.editor.OnSetFocus();
    fixture.editor.SetCaret(1);
    fixture.editor.PlaceCaret(false);
    EXPECT_TRUE(fixture.editor.IsCaretShown());
}

struct CHitCase
{
    const char* name;
    const char* html;
    CHtmlPoint click;
    // False gives the place where a caret would go, true the token actually under the point.
    bool exact;
    // A token index; the number of tokens stands for the end of the text, and -1 for no hit.
    int32_t hit;
};

void PrintTo(const CHitCase& row, std::ostream* out)
{
    *out << row.name;
}

class HitTestTest : public testing::TestWithParam<CHitCase>
{
};

TEST_P(HitTestTest, Hits)
{
    const CHitCase& row = GetParam();
    CEditorFixture fixture(row.html);
    EXPECT_EQ(fixture.editor.HitTest(row.click.x, row.click.y, row.exact), row.hit);
}

// In "a<strong>b</strong>" the bold b covers x 6 to 13, so a click at 8 is on token 2. The plain
// hit steps back over the opening tag and gives 1, the exact one gives 2. In "ab<br>cd" the break
// is token 2, which is the hit for a click to the right of the first line, while 5 is the end of
// the text.
const CHitCase kHitCases[] = {
    { "Empty", "", { 5, 35 }, false, -1 },
    { "OnACharacter", "abc", { 8, 35 }, false, 1 },
    { "OnACharacterAfterAFormatGoesBeforeIt", "a<strong>b</strong>", { 8, 35 }, false, 1 },
    { "ExactlyOnTheCharacter", "a<strong>b</strong>", { 8, 35 }, true, 2 },
    { "RightOfALineEndingWithABreak", "ab<br>cd", { 100, 35 }, false, 2 },
    { "BelowTheLastLine", "ab<br>cd", { 3, 200 }, false, 5 },
    { "RightOfTheLastToken", "ab<br>cd", { 100, 50 }, false, 5 },
    { "AboveTheText", "ab", { 3, 5 }, false, -1 },
};

INSTANTIATE_TEST_SUITE_P(Table, HitTestTest, testing::ValuesIn(kHitCases),
    [](const testing::TestParamInfo<CHitCase>& info) { return std::string(info.param.name); });

// --- Mouse ---

TEST(MouseTest, AClickMovesTheCaretReadsTheFormatsAndDropsTheSelection)
{
    CEditorFixture fixture("a<strong>bc</strong>");
    fixture.editor.SetSelection(0, 1);
    // The c begins at 6 + 7 = 13, so x 14 hits token 3, after a, the opening tag and b.
    fixture.editor.OnLButtonDown(14, 35, false);
    EXPECT_EQ(fixture.editor.Caret(), 3);
    EXPECT_TRUE(fixture.editor.IsBold());
    EXPECT_FALSE(fixture.editor.HasSelection());
    EXPECT_EQ(fixture.editor.CaretPoint(), (CHtmlPoint { 13, 29 }));
}

TEST(MouseTest, ShiftClickExtendsTheSelection)
{
    CEditorFixture fixture("abcdef");
    fixture.editor.SetCaret(2);
    // 26 lies in the character from 24 to 30, so the hit is 4, and the selection [2, 4) leaves its
    // end out.
    fixture.editor.OnLButtonDown(26, 35, true);
    EXPECT_EQ(fixture.editor.SelStart(), 2);
    EXPECT_EQ(fixture.editor.SelEnd(), 4);
    // The end that stood at the caret moves.
    fixture.editor.OnLButtonDown(2, 35, true);
    // The caret was at 4, so that end moves to the new hit 0 while 2 stays fixed. The two ends
    // then change places, because the start is kept the smaller.
    EXPECT_EQ(fixture.editor.SelStart(), 0);
    EXPECT_EQ(fixture.editor.SelEnd(), 2);
    EXPECT_EQ(fixture.editor.Caret(), 0);
}

TEST(MouseTest, ADragSelectsOnlyOnceTheDelayHasPassed)
{
    CEditorFixture fixture("abcdef");
    fixture.editor.OnLButtonDown(2, 35, false);
    fixture.editor.OnMouseMove(2, 35, false); // a plain move starts the delay
    // The fake clock drives the delay: 200 after the plain move is too early to select, and 301 in
    // total is enough.
    fixture.services.now += 200;
    fixture.editor.OnMouseMove(26, 35, true);
    EXPECT_FALSE(fixture.editor.HasSelection());
    fixture.services.now += 101;
    fixture.editor.OnMouseMove(26, 35, true);
    EXPECT_EQ(fixture.editor.SelStart(), 0);
    EXPECT_EQ(fixture.editor.SelEnd(), 4);
    EXPECT_EQ(fixture.editor.Caret(), 0); // the caret stays while dragging
    // Dragged back to where it began, nothing is selected.
    fixture.editor.OnMouseMove(2, 35, true);
    EXPECT_FALSE(fixture.editor.HasSelection());
}

TEST(MouseTest, DoubleClickOnAPlaceholderEditsItsMarkup)
{
    CEditorFixture fixture("a<img src=\"p.png\">b");
    // Answers are queued beforehand because the dialog asks for one during the double-click.
    fixture.services.contentsAnswers.push_back("<img src=\"q.png\">");
    fixture.editor.OnLButtonDblClk(10, 35, false);
    ASSERT_EQ(fixture.services.contentsAsked.size(), 1u);
    EXPECT_EQ(fixture.services.contentsAsked[0], "<img src=\"p.png\">");
    EXPECT_EQ(fixture.Html(), "a<img src=\"q.png\">b");
    // The new markup replaces the token in its place, so the placeholder is still token 1.
    EXPECT_EQ(fixture.editor.Tokens()[1].m_strDisplay, "[IMG]");
    EXPECT_EQ(fixture.editor.Caret(), 1);
}

TEST(MouseTest, DoubleClickWithASelectionOrShiftDoesNothing)
{
    CEditorFixture fixture("a<img src=\"p.png\">b");
    fixture.editor.SetSelection(0, 1);
    fixture.editor.OnLButtonDblClk(10, 35, false);
    // Clears the selection, so that in the next double-click only Shift can be what prevents the
    // dialog.
    fixture.editor.SetSelection(-1, -1);
    fixture.editor.OnLButtonDblClk(10, 35, true);
    EXPECT_TRUE(fixture.services.contentsAsked.empty());
}

// The end of the text was taken for a token: a double-click below the last
// line wrote past the tokens.
TEST(MouseTest, DoubleClickPastTheEndOpensNothing)
{
    CEditorFixture fixture("a<img src=\"p.png\">");
    fixture.services.contentsAnswers.push_back("<img src=\"q.png\">");
    fixture.editor.OnLButtonDblClk(5, 250, false);
    EXPECT_TRUE(fixture.services.contentsAsked.empty());
    // The click still moves the caret to the end, index 2, although no dialog opens.
    EXPECT_EQ(fixture.editor.Caret(), 2);
    EXPECT_EQ(fixture.Html(), "a<img src=\"p.png\">");
}

TEST(MouseTest, CancelledContentsDialogKeepsTheMarkup)
{
    // No answer is queued, which the fake dialog treats as cancelled.
    CEditorFixture fixture("<!-- c -->");
    fixture.editor.OnLButtonDblClk(5, 35, false);
    EXPECT_EQ(fixture.services.contentsAsked.size(), 1u);
    EXPECT_EQ(fixture.Html(), "<!-- c -->");
}

TEST(HostTest, SetHtmlKeepsTheCaretAndClearContentResetsIt)
{
    CEditorFixture fixture("abc");
    fixture.editor.SetCaret(2);
    fixture.editor.SetHtml("<b>x</b>yz");
    // The index is kept, not the neighbouring character: 2 stood before c and now stands before
    // the closing tag.
    EXPECT_EQ(fixture.editor.Caret(), 2);
    fixture.editor.OnBold();
    fixture.editor.ClearContent();
    EXPECT_EQ(fixture.editor.Caret(), 0);
    EXPECT_FALSE(fixture.editor.IsBold());
    EXPECT_EQ(fixture.editor.GetHtml(), "");
}

TEST(HostTest, SourceViewRoundTrip)
{
    CEditorFixture fixture("<B>a</B>");
    // Leaving the design view writes the tokens out again, so the tag appears in the editor's own
    // form.
    EXPECT_EQ(fixture.editor.ShowSourceView(), "<strong>a</strong>");
    // In the source view the text is held as given, so <i> comes back unchanged. Only the return
    // to the design view parses it, after which it is written as <em>.
    fixture.editor.SetHtml("<i>changed</i>");
    EXPECT_EQ(fixture.editor.GetHtml(), "<i>changed</i>");
    fixture.editor.ShowDesignView("<i>edited</i>");
    EXPECT_FALSE(fixture.editor.IsSourceMode());
    EXPECT_EQ(fixture.editor.GetHtml(), "<em>edited</em>");
}

TEST(HostTest, APositionIsRecomputedAfterEveryChange)
{
    CEditorFixture fixture("ab");
    fixture.editor.SetCaret(2);
    fixture.editor.OnChar('c');
    fixture.editor.PlaceCaret(false);
    EXPECT_EQ(fixture.editor.CaretPoint(), (CHtmlPoint { 18, 29 }));
    fixture.editor.SetDefaultFontSize(20);
    fixture.editor.PlaceCaret(false);
    // Three characters of width 10 give x 30, and y is 29 plus the 4 that centres the caret on the
    // taller line.
    EXPECT_EQ(fixture.editor.CaretPoint(), (CHtmlPoint { 30, 33 }));
}

} // namespace
