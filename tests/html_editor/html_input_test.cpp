// Keys, typed characters, the clipboard, composition and scrolling. With
// the fixed-width fake a 12-pixel character is 6 wide and 16 high, and the
// first line starts at y 29.
#include "tests/html_editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

using html_editor_test::CEditorFixture;

// A row starts with the caret at one token index and ends with the state expected after its keys.
// A tag counts as one token, so in the fragment of LeftStopsBeforeTheFormatsOfACharacter the x is
// token 0, the opening tag 1 and the a 2, and caret 3 is the end. The selection end is exclusive,
// and -1 for both ends means that nothing is selected.
struct CKeyCase
{
    const char* name;
    const char* html;
    int32_t caret;
    std::vector<std::pair<HtmlEditorKey, int>> keys; // key and modifiers: 1 Shift, 2 Ctrl
    int32_t resultCaret;
    int32_t resultSelStart;
    int32_t resultSelEnd;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CKeyCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const CKeyCase& row, std::ostream* out)
{
    *out << row.name;
}

class KeyTest : public testing::TestWithParam<CKeyCase>
{
};

TEST_P(KeyTest, Moves)
{
    const CKeyCase& row = GetParam();
    CEditorFixture fixture(row.html);
    fixture.editor.SetCaret(row.caret);
    for (const auto& [key, modifiers] : row.keys) {
        // The masks turn the modifier bits into the two bool arguments, Shift first and then Ctrl.
        // Every key must report that it was handled, even one that moves nothing, such as Left at
        // the start.
        EXPECT_TRUE(fixture.editor.HandleKeyDown(key, modifiers & 1, modifiers & 2));
    }
    EXPECT_EQ(fixture.editor.Caret(), row.resultCaret);
    EXPECT_EQ(fixture.editor.SelStart(), row.resultSelStart);
    EXPECT_EQ(fixture.editor.SelEnd(), row.resultSelEnd);
}

// The table combines these bits, and they must agree with the masks 1 and 2 in KeyTest.
constexpr int kShift = 1;
constexpr int kCtrl = 2;
using K = HtmlEditorKey;

// Up and Down look for the same x on the neighbouring line. In DownToTheTokenBelow caret 1 is at x
// 6; the second line starts with token 4, and x 6 there is the place before token 5. If the other
// line is too short, its end is taken: caret 6 in UpFromBeyondAShorterLineGoesToItsEnd is at x 24,
// but the line above is one character wide, so the caret goes to 1, before the break. With Shift,
// the end that does not move stays as the anchor, and a selection shrunk to nothing becomes -1,
// -1.
const CKeyCase kKeyCases[] = {
    { "RightStopsAfterALeadingFormat", "<strong>a</strong>", 0, { { K::Right, 0 } }, 1, -1, -1 },
    { "RightAgainPassesTheCharacter", "<strong>a</strong>", 0, { { K::Right, 0 }, { K::Right, 0 } }, 2, -1,
        -1 },
    { "RightPassesAClosingAndTheNextCharacter", "ab</strong>cd", 2, { { K::Right, 0 } }, 4, -1, -1 },
    { "LeftStopsBeforeTheFormatsOfACharacter", "x<strong>a", 3, { { K::Left, 0 } }, 1, -1, -1 },
    { "LeftAtTheStart", "ab", 0, { { K::Left, 0 } }, 0, -1, -1 },
    { "CtrlLeftInsideAWord", "ab cde", 5, { { K::Left, kCtrl } }, 3, -1, -1 },
    { "CtrlLeftStopsAfterALineBreak", "ab<br>cd", 4, { { K::Left, kCtrl } }, 3, -1, -1 },
    { "CtrlRightStopsAfterTheBlank", "ab cd ef", 1, { { K::Right, kCtrl } }, 3, -1, -1 },
    { "ShiftRightThreeTimesSelectsThree", "abcde", 0,
        { { K::Right, kShift }, { K::Right, kShift }, { K::Right, kShift } }, 3, 0, 3 },
    { "ShiftLeftThenShrinksFromTheEnd", "abcde", 0,
        { { K::Right, kShift }, { K::Right, kShift }, { K::Right, kShift }, { K::Left, kShift } }, 2, 0, 2 },
    { "ShiftLeftKeepsTheEnd", "abcde", 4, { { K::Left, kShift }, { K::Left, kShift } }, 2, 2, 4 },
    { "SelectionBackToItsAnchorIsDropped", "abc", 1, { { K::Right, kShift }, { K::Left, kShift } }, 1, -1,
        -1 },
    { "PlainMoveDropsTheSelection", "abc", 1, { { K::Right, kShift }, { K::Right, 0 } }, 3, -1, -1 },
    { "DownToTheTokenBelow", "abc<br>de", 1, { { K::Down, 0 } }, 5, -1, -1 },
    { "UpToTheTokenAbove", "abc<br>de", 5, { { K::Up, 0 } }, 1, -1, -1 },
    { "UpOnTheFirstLine", "abc<br>de", 1, { { K::Up, 0 } }, 1, -1, -1 },
    { "DownOnTheLastLine", "abc<br>de", 5, { { K::Down, 0 } }, 5, -1, -1 },
    // Up from beyond the end of a shorter line went after its break, to the
    // start of the caret's own line.
    { "UpFromBeyondAShorterLineGoesToItsEnd", "a<br>bcdef", 6, { { K::Up, 0 } }, 1, -1, -1 },
    // Down past the end of a shorter line went to that line's start.
    { "DownBeyondAShorterLineGoesToItsEnd", "abcdef<br>a", 5, { { K::Down, 0 } }, 8, -1, -1 },
    { "DownToTheEmptyLastLine", "ab<br>", 1, { { K::Down, 0 } }, 3, -1, -1 },
    { "ShiftDownSelects", "abc<br>de", 1, { { K::Down, kShift } }, 5, 1, 5 },
    { "Home", "ab<br>cd", 4, { { K::Home, 0 } }, 3, -1, -1 },
    { "EndBeforeTheBreak", "ab<br>cd", 1, { { K::End, 0 } }, 2, -1, -1 },
    { "EndOfTheLastLine", "ab<br>cd", 3, { { K::End, 0 } }, 5, -1, -1 },
    { "HomeOnTheEmptyLastLineStays", "ab<br>", 3, { { K::Home, 0 } }, 3, -1, -1 },
    { "CtrlHomeAndCtrlEnd", "ab<br>cd", 2, { { K::Home, kCtrl }, { K::End, kCtrl } }, 5, -1, -1 },
    { "ShiftEndSelectsToTheLineEnd", "ab<br>cd", 0, { { K::End, kShift } }, 2, 0, 2 },
    { "ShiftCtrlHomeSelectsToTheStart", "ab<br>cd", 4, { { K::Home, kShift | kCtrl } }, 0, 0, 4 },
};

// The row name becomes the last part of the test name, as in Table/KeyTest.Moves/Home, so names
// must be unique within a table and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, KeyTest, testing::ValuesIn(kKeyCases),
    [](const testing::TestParamInfo<CKeyCase>& info) { return std::string(info.param.name); });

TEST(KeyFlagsTest, MovingFollowsTheFormatsPassed)
{
    // The five tokens are x 0, the opening tag 1, a 2, the closing tag 3 and y 4.
    CEditorFixture fixture("x<strong>a</strong>y");
    fixture.editor.SetCaret(1);
    fixture.editor.HandleKeyDown(K::Right, false, false);
    EXPECT_TRUE(fixture.editor.IsBold());
    fixture.editor.HandleKeyDown(K::Right, false, false);
    // The end of the fragment lies past the closing tag and the y, so the bold flag picked up by
    // the first move must be off again.
    EXPECT_EQ(fixture.editor.Caret(), 5);
    EXPECT_FALSE(fixture.editor.IsBold());
    fixture.editor.SetCaret(3);
    // SetCaret is followed by an explicit update of the flags, so that the move back starts with
    // bold on. If the flag were off already, the last check would prove nothing, hence the ASSERT.
    fixture.editor.UpdateFormatFlags(2);
    ASSERT_TRUE(fixture.editor.IsBold());
    fixture.editor.HandleKeyDown(K::Left, false, false);
    // Left from 3 passes the a and the opening tag before it in one step, so the caret leaves the
    // bold run at its front.
    EXPECT_EQ(fixture.editor.Caret(), 1);
    EXPECT_FALSE(fixture.editor.IsBold());
}

TEST(KeyMapTest, OtherKeysAndTheSourceViewAreLeftToOthers)
{
    CEditorFixture fixture("ab");
    EXPECT_FALSE(fixture.editor.HandleKeyDown(K::Other, false, false));
    fixture.editor.ShowSourceView();
    // In the table above Left returns true even where it cannot move, so the false here comes from
    // the source view. OnChar returns no result, so the unchanged text has to show that it was
    // refused.
    EXPECT_FALSE(fixture.editor.HandleKeyDown(K::Left, false, false));
    fixture.editor.OnChar('x');
    EXPECT_EQ(fixture.editor.GetHtml(), "ab");
}

// Each of the two keys adds one request of its own, and one Paint takes a single request off the
// queue, not all of them.
TEST(KeyMapTest, DeleteAndEnterQueueAScrollToTheCaret)
{
    CEditorFixture fixture("ab");
    fixture.editor.HandleKeyDown(K::Delete, false, false);
    fixture.editor.HandleKeyDown(K::Enter, false, false);
    EXPECT_EQ(fixture.editor.PendingCaretRequests(), 2u);
    fixture.editor.Paint();
    EXPECT_EQ(fixture.editor.PendingCaretRequests(), 1u);
}

// --- Characters ---

TEST(CharTest, ControlCharactersTypeNothing)
{
    CEditorFixture fixture("ab");
    fixture.editor.SetCaret(1);
    // NUL, escape and the rest up to 31, DEL and the C1 controls were typed
    // into the text.
    for (const uint32_t code : { 0u, 2u, 9u, 13u, 27u, 28u, 31u, 127u, 0x80u, 0x85u, 0x9Fu }) {
        fixture.editor.OnChar(code);
    }
    EXPECT_EQ(fixture.Html(), "ab");
    // Typing still works after the ignored codes, and at the same caret: both characters land
    // between a and b in the order typed. The first is written as its two UTF-8 bytes, the second
    // as a named entity.
    fixture.editor.OnChar(0xE9);
    fixture.editor.OnChar(0x201D);
    EXPECT_EQ(fixture.Html(), "a\xC3\xA9&rdquo;b");
}

TEST(CharTest, IgnoredCharactersKeepTheSelection)
{
    CEditorFixture fixture("abc");
    fixture.editor.SetSelection(0, 2);
    // Code 27 is dropped before it can touch the selection. Code 2 types nothing either, but it
    // does clear the selection, so the two must be sent in this order.
    fixture.editor.OnChar(27);
    EXPECT_TRUE(fixture.editor.HasSelection());
    fixture.editor.OnChar(2);
    EXPECT_FALSE(fixture.editor.HasSelection());
}

TEST(CharTest, CtrlASelectsAll)
{
    CEditorFixture fixture("a<br>b");
    fixture.editor.OnChar(1);
    EXPECT_EQ(fixture.editor.SelStart(), 0);
    // The break is a token too, so three tokens give the exclusive end 3, and the caret goes to
    // that end.
    EXPECT_EQ(fixture.editor.SelEnd(), 3);
    EXPECT_EQ(fixture.editor.Caret(), 3);
}

// --- Clipboard ---

TEST(ClipboardTest, CopyGivesTextWithNewLinesAndTheMarkupClosed)
{
    // The tokens are x 0, the opening tag 1, a 2, b 3, the image 4, the closing tag 5, c 6, the
    // break 7 and d 8. The selection from 3 to 9 starts inside the bold run.
    CEditorFixture fixture("x<strong>ab<img src=\"p\"></strong>c<br>d");
    fixture.editor.SetSelection(3, 9);
    fixture.editor.OnChar(3);
    // In the plain text the break becomes a line feed and the image leaves nothing. The markup
    // gets the opening tag that lies before the selection put in front, as its closing tag is part
    // of the copied range.
    EXPECT_EQ(fixture.services.clipboardText, std::optional<std::string>("bc\nd"));
    EXPECT_EQ(fixture.services.clipboardHtml, "<strong>b<img src=\"p\"></strong>c<br>d");
    EXPECT_TRUE(fixture.editor.HasSelection());
    EXPECT_EQ(fixture.Html(), "x<strong>ab<img src=\"p\"></strong>c<br>d");
}

TEST(ClipboardTest, CopyClosesFormatsStillOpenAtTheEnd)
{
    CEditorFixture fixture("<span style=\"color:#FF0000\">a<em>bc</em></span>");
    // Tokens 1 to 3 are a, the opening em tag and b. The colour span was opened before the range
    // and both formats close after it, so the copy adds the span in front and closes em and then
    // span, innermost first.
    fixture.editor.SetSelection(1, 4);
    const CHtmlClipboardData data = fixture.editor.CopyData();
    EXPECT_EQ(data.text, "ab");
    EXPECT_EQ(data.html, "<span style=\"color:#FF0000\">a<em>b</em></span>");
}

TEST(ClipboardTest, CopyWithoutASelectionLeavesTheClipboard)
{
    CEditorFixture fixture("ab");
    fixture.services.clipboardText = "kept";
    fixture.editor.OnChar(3);
    EXPECT_EQ(fixture.services.clipboardText, std::optional<std::string>("kept"));
}

// The clipboard text is pasted between two brackets, and the result is the whole fragment, so a
// paste at the wrong place shows as well as wrong text.
struct CPasteCase
{
    const char* name;
    const char* clipboard;
    const char* result;
};

void PrintTo(const CPasteCase& row, std::ostream* out)
{
    *out << row.name;
}

class PasteTest : public testing::TestWithParam<CPasteCase>
{
};

TEST_P(PasteTest, Pastes)
{
    CEditorFixture fixture("[]");
    fixture.editor.SetCaret(1);
    fixture.services.clipboardText = GetParam().clipboard;
    // Code 22 is the character that Ctrl+V sends.
    fixture.editor.OnChar(22);
    EXPECT_EQ(fixture.Html(), GetParam().result);
}

// Pasted text is never read as markup: the characters that HTML reserves are written as entities.
// CR followed by LF counts as one line end, so the LF, CR, LF of TwoLineEnds gives two breaks, not
// three.
const CPasteCase kPasteCases[] = {
    { "PlainText", "ab", "[ab]" },
    { "TagsStayText", "<b>", "[&lt;b&gt;]" },
    { "EntitiesAreEncoded", "a&b \xE2\x80\x9D", "[a&amp;b &rdquo;]" },
    // CR LF gave a break and a stray LF character, LF alone gave none.
    { "CrLfIsOneBreak", "a\r\nb", "[a<br>b]" },
    { "LfIsABreak", "a\nb", "[a<br>b]" },
    { "CrIsABreak", "a\rb", "[a<br>b]" },
    { "TwoLineEnds", "a\n\r\nb", "[a<br><br>b]" },
    { "InvalidBytesStay", "a\xFF", "[a\xFF]" },
};

INSTANTIATE_TEST_SUITE_P(Table, PasteTest, testing::ValuesIn(kPasteCases),
    [](const testing::TestParamInfo<CPasteCase>& info) { return std::string(info.param.name); });

TEST(ClipboardTest, PasteReplacesTheSelection)
{
    CEditorFixture fixture("abc");
    fixture.editor.SetSelection(0, 2);
    // The caret is put at the end of the selection, and moving it this way leaves the selection in
    // place; otherwise the paste would give abxc.
    fixture.editor.SetCaret(2);
    fixture.services.clipboardText = "x";
    fixture.editor.OnChar(22);
    EXPECT_EQ(fixture.Html(), "xc");
    EXPECT_FALSE(fixture.editor.HasSelection());
}

TEST(ClipboardTest, PasteWithAnEmptyClipboardInsertsNothing)
{
    CEditorFixture fixture("ab");
    // The test puts no text on the fake clipboard, so the paste has nothing to insert and must
    // leave the two characters as they are.
    fixture.editor.OnChar(22);
    EXPECT_EQ(fixture.Html(), "ab");
}

TEST(ClipboardTest, CutCopiesAndDeletes)
{
    CEditorFixture fixture("abc");
    fixture.editor.SetSelection(1, 3);
    fixture.editor.SetCaret(3);
    fixture.editor.OnChar(24);
    EXPECT_EQ(fixture.services.clipboardText, std::optional<std::string>("bc"));
    EXPECT_EQ(fixture.Html(), "a");
    // The caret stood at 3, which is past the end once two of the three tokens are gone, so it
    // moves to the start of the cut range.
    EXPECT_EQ(fixture.editor.Caret(), 1);
}

// --- Composition ---

TEST(CompositionTest, PreeditIsOneTokenThatACommitReplaces)
{
    CEditorFixture fixture("ab");
    fixture.editor.SetCaret(1);
    // Each change hands over the whole composed text so far, which replaces the token of the
    // change before. Two changes therefore leave three tokens in all: a, the composition and b.
    fixture.editor.OnPreeditChanged("\xE3\x84\xB1");
    fixture.editor.OnPreeditChanged("\xEA\xB0\x80");
    ASSERT_EQ(fixture.editor.Tokens().size(), 3u);
    EXPECT_EQ(fixture.editor.Tokens()[1].m_nValue, kCompositionMarker);
    EXPECT_EQ(fixture.editor.Tokens()[1].m_strDisplay, "\xEA\xB0\x80");
    EXPECT_EQ(fixture.editor.Caret(), 2);
    // U+AC00 is the character the second preedit showed. The commit takes the place of the
    // composition token, and the value 0 shows that the marker is gone and the token is ordinary
    // text.
    fixture.editor.OnChar(0xAC00);
    ASSERT_EQ(fixture.editor.Tokens().size(), 3u);
    EXPECT_EQ(fixture.editor.Tokens()[1].m_nValue, 0);
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape before it.
    EXPECT_EQ(fixture.Html(),
        "a\xEA\xB0\x80"
        "b");
}

TEST(CompositionTest, CommittedCharactersAreEncodedAsTyped)
{
    CEditorFixture fixture;
    fixture.editor.OnPreeditChanged("<");
    EXPECT_EQ(fixture.Html(), "&lt;");
    // The first character replaces the preedit. The composition is then over, so the second one is
    // added after it, which makes two tokens.
    fixture.editor.OnChar('<');
    fixture.editor.OnChar('&');
    EXPECT_EQ(fixture.Html(), "&lt;&amp;");
    EXPECT_EQ(fixture.editor.Tokens().size(), 2u);
}

TEST(CompositionTest, AnEndedPreeditLeavesNothing)
{
    CEditorFixture fixture("ab");
    fixture.editor.SetCaret(1);
    fixture.editor.OnPreeditChanged("k");
    // An empty preedit ends the composition without a commit: its token is removed and the caret
    // steps back from 2 to 1.
    fixture.editor.OnPreeditChanged("");
    EXPECT_EQ(fixture.Html(), "ab");
    EXPECT_EQ(fixture.editor.Caret(), 1);
}

// A composition ended inside a selection left the selection past the last
// token.
TEST(CompositionTest, ComposingDropsTheSelection)
{
    CEditorFixture fixture("ab");
    fixture.editor.SetCaret(2);
    fixture.editor.OnPreeditChanged("k");
    // With the composition there are three tokens, so 3 is a valid end here and stops being one
    // when the k is removed.
    fixture.editor.SetSelection(0, 3);
    fixture.editor.OnPreeditChanged("");
    EXPECT_FALSE(fixture.editor.HasSelection());
    EXPECT_EQ(fixture.Html(), "ab");
}

// A shorter fragment left the caret past the last token, where every step
// of a composition added a token of its own.
TEST(CompositionTest, Regression_AShorterFragmentKeepsTheCaretWithinIt)
{
    CEditorFixture fixture("abcdef");
    fixture.editor.SetCaret(6);
    fixture.editor.SetHtml("");
    EXPECT_EQ(fixture.editor.Caret(), 0);
    fixture.editor.OnChar('a');
    fixture.editor.OnPreeditChanged("x");
    fixture.editor.OnPreeditChanged("xy");
    // Sending the same text again must replace the token too. The two letters of the preedit are
    // one token, so the caret is at 2 after the a and the composition.
    fixture.editor.OnPreeditChanged("xy");
    EXPECT_EQ(fixture.Html(), "axy");
    EXPECT_EQ(fixture.editor.Caret(), 2);
    fixture.editor.OnPreeditChanged("");
    EXPECT_EQ(fixture.Html(), "a");
}

TEST(CompositionTest, ANewFragmentDropsTheSelectionAndTheComposition)
{
    CEditorFixture fixture("abcdef");
    fixture.editor.SetCaret(3);
    fixture.editor.OnPreeditChanged("k");
    fixture.editor.SetSelection(1, 4);
    fixture.editor.SetHtml("uvwxyz");
    EXPECT_FALSE(fixture.editor.HasSelection());
    // The composition moved the caret from 3 to 4. The new fragment has six tokens, so 4 is still
    // within it and is kept. The q then goes in before the y; a composition still open would have
    // replaced a token of the new text.
    EXPECT_EQ(fixture.editor.Caret(), 4);
    fixture.editor.OnChar('q');
    EXPECT_EQ(fixture.Html(), "uvwxqyz") << "typing deletes nothing of the new fragment";
}

// --- Scrolling ---

std::string ManyLines(int count)
{
    std::string html;
    for (int i = 0; i < count; ++i) {
        html += "a<br>";
    }
    return html;
}

TEST(ScrollTest, RangesFollowTheContent)
{
    CEditorFixture fixture(ManyLines(30));
    // 30 lines of 16 from y 29, plus the empty last line.
    EXPECT_EQ(fixture.editor.ContentHeight(), 29 + 30 * 16 + 16);
    // The content is 525 high. The 300 of the window less 18 for the bottom bar leaves 282 to show
    // it in, which gives a range of 243.
    EXPECT_EQ(fixture.editor.VScrollMax(), 525 - 300 + 18);
    EXPECT_EQ(fixture.editor.HScrollMax(), 0);
}

TEST(ScrollTest, AWheelNotchMovesThirtySixAndStopsAtTheRange)
{
    CEditorFixture fixture(ManyLines(30));
    fixture.editor.OnMouseWheel(-120);
    EXPECT_EQ(fixture.editor.ScrollY(), 36);
    for (int i = 0; i < 10; ++i) {
        fixture.editor.OnMouseWheel(-120);
    }
    // Eleven notches would come to 396, so the offset stops at 243. From there one notch up gives
    // 207, and a line step of 12 gives 195.
    EXPECT_EQ(fixture.editor.ScrollY(), 243);
    fixture.editor.OnMouseWheel(120);
    EXPECT_EQ(fixture.editor.ScrollY(), 207);
    fixture.editor.OnVScroll(ScrollCode::LineUp, 0);
    EXPECT_EQ(fixture.editor.ScrollY(), 195);
    fixture.editor.OnVScroll(ScrollCode::Top, 0);
    EXPECT_EQ(fixture.editor.ScrollY(), 0);
}

TEST(ScrollTest, ScrollByDropsSmallOffsetsAndStopsAtTheRange)
{
    CEditorFixture fixture(ManyLines(30));
    EXPECT_FALSE(fixture.editor.ScrollBy(0, -5));
    // The offset is read after the call, as the left side of && is evaluated first. A move of 3 is
    // dropped though there is room below, while the next one of 10 is taken.
    EXPECT_TRUE(fixture.editor.ScrollBy(0, 3) == false && fixture.editor.ScrollY() == 0);
    EXPECT_TRUE(fixture.editor.ScrollBy(0, 10));
    EXPECT_EQ(fixture.editor.ScrollY(), 10);
    EXPECT_TRUE(fixture.editor.ScrollBy(0, 1000));
    EXPECT_EQ(fixture.editor.ScrollY(), 243);
    // No horizontal range: a horizontal move changes nothing, and the
    // vertical part is not looked at.
    EXPECT_FALSE(fixture.editor.ScrollBy(10, -100));
    EXPECT_EQ(fixture.editor.ScrollY(), 243);
}

// After ClearContent a new fragment sat scrolled away behind a disabled bar.
TEST(ScrollTest, ClearContentResetsTheOffsets)
{
    // The last line holds 100 characters and is 600 wide, so both directions have a range. The
    // checks before ClearContent make sure that both offsets are really away from 0.
    CEditorFixture fixture(ManyLines(30) + std::string(100, 'w'));
    fixture.editor.OnVScroll(ScrollCode::Bottom, 0);
    fixture.editor.OnHScroll(ScrollCode::Bottom, 0);
    ASSERT_GT(fixture.editor.ScrollY(), 0);
    ASSERT_EQ(fixture.editor.ScrollX(), 100 * 6 - 400 + 20);
    fixture.editor.ClearContent();
    fixture.editor.SetHtml("short");
    fixture.editor.Paint();
    EXPECT_EQ(fixture.editor.ScrollY(), 0);
    EXPECT_EQ(fixture.editor.ScrollX(), 0);
    EXPECT_EQ(fixture.editor.VScrollMax(), 0);
    EXPECT_EQ(fixture.editor.HScrollMax(), 0);
}

TEST(ScrollTest, AShrinkingRangeClampsTheOffset)
{
    CEditorFixture fixture(ManyLines(30));
    fixture.editor.OnVScroll(ScrollCode::Bottom, 0);
    fixture.editor.SetCaret(0);
    // Forty tokens are twenty of the thirty lines. Ten lines and the empty last one end at 29 +
    // 160 + 16 = 205, which fits the window, so no range is left and the offset must return to 0.
    fixture.editor.SetSelection(0, 40);
    fixture.editor.OnChar(8);
    fixture.editor.Paint();
    EXPECT_LE(fixture.editor.ScrollY(), fixture.editor.VScrollMax());
    EXPECT_EQ(fixture.editor.ScrollY(), 0);
}

TEST(ScrollTest, ContentWiderThanTheWindowScrollsSideways)
{
    CEditorFixture fixture("abc", 1000);
    EXPECT_EQ(fixture.editor.HScrollMax(), 1000 - 400 + 20);
    fixture.editor.OnHScroll(ScrollCode::PageDown, 0);
    fixture.editor.OnHScroll(ScrollCode::LineDown, 0);
    // The page step and the line step together come to 16. The thumb position of 5000 is then cut
    // to the range of 620.
    EXPECT_EQ(fixture.editor.ScrollX(), 16);
    fixture.editor.OnHScroll(ScrollCode::ThumbTrack, 5000);
    EXPECT_EQ(fixture.editor.ScrollX(), 620);
    // Setting the width resets the horizontal offset, even if the width is the same as before.
    fixture.editor.SetContentWidth(1000);
    EXPECT_EQ(fixture.editor.ScrollX(), 0);
}

TEST(ScrollTest, TheCaretIsScrolledIntoView)
{
    CEditorFixture fixture(ManyLines(30));
    fixture.editor.HandleKeyDown(K::End, false, true);
    // The caret's line (y 509 + 16 high) shows above the bottom bar.
    EXPECT_EQ(fixture.editor.ScrollY(), 509 + 15 - (300 - 18));
    // The caret point is in window coordinates: 509 less 242 puts it at 267, above the 282 where
    // the bottom bar begins.
    EXPECT_EQ(fixture.editor.CaretPoint().y, 509 - fixture.editor.ScrollY());
    fixture.editor.HandleKeyDown(K::Home, false, true);
    EXPECT_EQ(fixture.editor.ScrollY(), 0);
}

} // namespace
