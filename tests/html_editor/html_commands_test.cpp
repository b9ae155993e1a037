// The editing commands: a fragment with a caret or selection, a command,
// and the text, caret, selection and format states after it. In the rows
// with formats, html5lib's formats per character must equal the row's and
// those the layout draws.
#include "tests/html_editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using html_editor_test::CEditorFixture;
using html_editor_test::JsonString;

// One row of the command table. Positions are token indexes before and after the commands: a
// character, a tag, a <br> and an encoded entity each count as one, so the typed text "<&>"
// followed by a quote leaves the caret at 4, however long its HTML is.
struct CCommandCase
{
    const char* name;
    // A std::string, like the result, so that rows can be joined from the span constants below.
    std::string html;
    int32_t caret;
    int32_t selStart; // -1: no selection
    // The first token after the selection, which is not part of it: in "<strong>abc</strong>d",
    // [2, 3) is b alone.
    int32_t selEnd;
    // Run in order on one editor, each starting from what the one before left; only the state
    // after the last is compared.
    std::vector<std::string> commands;
    std::string result;
    int32_t resultCaret;
    int32_t resultSelStart;
    // Tags written by a command can fall inside the new selection. Bold on all of "abc" gives [0,
    // 4), which takes in the opening tag but stops before the closing one. Size or colour on a
    // selection also takes in the closing tag: size on the a of "ab" gives [0, 3).
    int32_t resultSelEnd;
    const char* flags; // the states that are on: b, i, u, c (colour), g (background)
    // Each character with its formats, "a[b] b[c=#FF0000,u]"; empty when
    // the row does not check them.
    const char* formats = "";
};

// Runs one command of a row: a name, and after a colon its argument.
void RunCommand(CEditorFixture& fixture, const std::string& command)
{
    CHtmlEditorCore& editor = fixture.editor;
    // Only the first colon divides, so an argument may hold more of them. Without a colon the name
    // is the whole command and the argument is empty.
    const size_t colon = command.find(':');
    const std::string name = command.substr(0, colon);
    const std::string argument = colon == std::string::npos ? "" : command.substr(colon + 1);
    if (name == "bold") {
        editor.OnBold();
    } else if (name == "italic") {
        editor.OnItalic();
    } else if (name == "underline") {
        editor.OnUnderline();
    } else if (name == "colour") {
        // Uses the pen as it stands, which is red in a new editor; the rows therefore expect
        // #FF0000.
        editor.ApplyTextColor(editor.PenColour());
    } else if (name == "background") {
        editor.ApplyBgColor(editor.PenBgColour());
    } else if (name == "size") {
        // std::stoi throws when the argument is not a number, so a size row must always give one.
        editor.OnSetFontSize(std::stoi(argument));
    } else if (name == "left") {
        editor.AlignLeft();
    } else if (name == "centre") {
        editor.AlignCenter();
    } else if (name == "right") {
        editor.AlignRight();
    } else if (name == "backspace") {
        // Backspace reaches the editor as character 8, whereas Delete, Tab and Enter go in as
        // keys.
        editor.OnChar(8);
    } else if (name == "delete" || name == "ctrl-delete") {
        editor.HandleKeyDown(HtmlEditorKey::Delete, false, name == "ctrl-delete");
    } else if (name == "type") {
        for (const char c : argument) {
            // The cast keeps a byte above 127 from arriving as a negative number where char is
            // signed.
            editor.OnChar(uint8_t(c));
        }
    } else if (name == "tab") {
        editor.HandleKeyDown(HtmlEditorKey::Tab, false, false);
    } else if (name == "enter") {
        editor.HandleKeyDown(HtmlEditorKey::Enter, false, false);
    } else if (name == "clear") {
        // The answer has to be queued before the command, which asks its question while it runs.
        // Any argument other than "yes" counts as No.
        fixture.services.prompter.Push(argument == "yes" ? PromptAnswer::Yes : PromptAnswer::No);
        editor.OnClearFormat();
    } else if (name == "image") {
        fixture.services.imageAnswers.push_back(argument);
        editor.OnAddImage();
    } else if (name == "link") {
        // Divides at the first bar, so the text may hold more bars but the address may not. With
        // "p.html|" the text is empty. With no bar at all, bar + 1 wraps round to 0 and the whole
        // argument serves as both address and text.
        const size_t bar = argument.find('|');
        fixture.services.linkAnswers.push_back({ argument.substr(0, bar), argument.substr(bar + 1) });
        editor.OnAddLink();
    } else {
        // FAIL returns from this function only, which is why it must return void; the row's
        // remaining commands still run.
        FAIL() << "unknown command " << command;
    }
}

// Letters come out in the fixed order b, i, u, c, g, and a row must write its flags in that order
// to match.
std::string Flags(const CHtmlEditorCore& editor)
{
    std::string flags;
    flags += editor.IsBold() ? "b" : "";
    flags += editor.IsItalic() ? "i" : "";
    flags += editor.IsUnderline() ? "u" : "";
    flags += editor.IsColorOn() ? "c" : "";
    flags += editor.IsBgColorOn() ? "g" : "";
    return flags;
}

void PrintTo(const CCommandCase& row, std::ostream* out)
{
    *out << row.name;
}

class CommandTest : public testing::TestWithParam<CCommandCase>
{
};

// Shared by the table test and the oracle test, so that both run a row from the same state. The
// flags matter because the format commands toggle: in "BoldInsideARunSplitsIt" the caret stands
// inside a bold run, so "bold" has to begin as on in order to turn it off.
void Prepare(CEditorFixture& fixture, const CCommandCase& row)
{
    fixture.editor.SetCaret(row.caret);
    // As a click there would: the format states follow the tokens.
    fixture.editor.UpdateFormatFlags(row.caret);
    fixture.editor.SetSelection(row.selStart, row.selEnd);
}

TEST_P(CommandTest, Runs)
{
    const CCommandCase& row = GetParam();
    CEditorFixture fixture(row.html);
    Prepare(fixture, row);
    for (const std::string& command : row.commands) {
        RunCommand(fixture, command);
    }
    // The HTML is compared as exact text, so the order and nesting of the written tags count, not
    // just how the result would look.
    EXPECT_EQ(fixture.Html(), row.result);
    EXPECT_EQ(fixture.editor.Caret(), row.resultCaret);
    EXPECT_EQ(fixture.editor.SelStart(), row.resultSelStart);
    EXPECT_EQ(fixture.editor.SelEnd(), row.resultSelEnd);
    EXPECT_EQ(Flags(fixture.editor), row.flags);
}

// These must stay above the table: objects in one file are initialised in the order they are
// written, and the rows copy these strings while the table is being built.
const std::string kU = "<span style=\"text-decoration:underline\">";
const std::string kRed = "<span style=\"color:#FF0000\">";
const std::string kBlue = "<span style=\"color:#0000FF\">";
const std::string kSize14 = "<span style=\"font-size:14px\">";

// To trace a row, number the tokens. "BoldInsideARunSplitsIt" starts with the caret at 2, between
// a and b. Turning bold off closes the run after a and opens it again before b, and x is typed in
// between. The tokens are then the opening tag, a, the closing tag, x and a second opening tag, so
// the caret after x is 4. Going back, "BackspaceJoinsASplitRun" deletes that x, the closing and
// opening tags that now meet cancel out, and the caret is 2.
const CCommandCase kCommandCases[] = {
    { "BoldOnEmpty", "", 0, -1, -1, { "bold" }, "<strong></strong>", 1, -1, -1, "b" },
    { "BoldTwiceOnEmptyLeavesNothing", "", 0, -1, -1, { "bold", "bold" }, "", 0, -1, -1, "" },
    { "BoldThenTyping", "", 0, -1, -1, { "bold", "type:ab" }, "<strong>ab</strong>", 3, -1, -1, "b",
        "a[b] b[b]" },
    { "BoldInsideARunSplitsIt", "<strong>ab</strong>", 2, -1, -1, { "bold", "type:x" },
        "<strong>a</strong>x<strong>b</strong>", 4, -1, -1, "", "a[b] x[] b[b]" },
    { "BoldAtTheOpeningStepsIn", "<strong>a</strong>", 0, -1, -1, { "bold" }, "<strong>a</strong>", 1, -1, -1,
        "b" },
    { "BoldSelectionWhollyInsideARun", "<strong>abc</strong>d", 3, 2, 3, { "bold" },
        "<strong>a</strong>b<strong>c</strong>d", 4, 2, 4, "", "a[b] b[] c[b] d[]" },
    // The selection [1, 4) was read as (1, 4]: the closing tag at 4 was
    // taken for one inside it, giving "<strong>ab</strong>cd".
    { "BoldSelectionOfAWholeRunReadsTheRightEnds", "<strong>abc</strong>d", 4, 1, 4, { "bold" },
        "<strong></strong>abc<strong></strong>d", 5, 1, 5, "", "a[] b[] c[] d[]" },
    { "BoldSelectionStartingInsideARun", "<strong>ab</strong>cd", 5, 2, 5, { "bold" },
        "<strong>abc</strong>d", 4, 2, 4, "b", "a[b] b[b] c[b] d[]" },
    { "BoldSelectionReachingIntoARun", "a<strong>bc</strong>", 3, 0, 3, { "bold" }, "<strong>abc</strong>", 3,
        0, 3, "b", "a[b] b[b] c[b]" },
    { "BoldPlainSelection", "abc", 3, 0, 3, { "bold" }, "<strong>abc</strong>", 4, 0, 4, "b" },
    { "BoldSelectionWithTheCaretAtItsStart", "abc", 1, 1, 2, { "bold" }, "a<strong>b</strong>c", 1, 1, 3,
        "b" },
    { "ItalicPlainSelection", "abc", 2, 1, 2, { "italic" }, "a<em>b</em>c", 3, 1, 3, "i", "a[] b[i] c[]" },
    { "UnderlineAtTheCaret", "a", 1, -1, -1, { "underline", "type:b" }, "a" + kU + "b</span>", 3, -1, -1, "u",
        "a[] b[u]" },
    { "UnderlineOffInsideASpanSplitsIt", kU + "ab</span>", 2, -1, -1, { "underline", "type:x" },
        kU + "a</span>x" + kU + "b</span>", 4, -1, -1, "", "a[u] x[] b[u]" },
    { "UnderlineRemovedFromPartOfASpan", kU + "abc</span>", 3, 2, 3, { "underline" },
        kU + "a</span>b" + kU + "c</span>", 4, 3, 4, "u", "a[u] b[] c[u]" },
    { "UnderlineRemovedAroundAColourSpan", kU + "a" + kRed + "bc</span>d</span>", 4, 3, 4, { "underline" },
        kU + "a" + kRed + "</span></span>" + kRed + "b</span>" + kU + kRed + "c</span>d</span>", 7, 5, 7, "u",
        "a[u] b[c=#FF0000] c[c=#FF0000,u] d[u]" },
    { "UnderlinedSelectionTakesOverInnerPairs", "a" + kU + "b</span>c", 5, 0, 5, { "underline" },
        kU + "abc</span>", 5, 0, 5, "", "a[u] b[u] c[u]" },
    { "ColourOnASelection", "abc", 2, 1, 2, { "colour" }, "a" + kRed + "b</span>c", 4, 1, 4, "",
        "a[] b[c=#FF0000] c[]" },
    // The new span was split only at other spans; across "</strong>" it
    // left c uncoloured in browsers.
    { "ColourSplitsAtAStrongBoundary", "<strong>ab</strong>c", 5, 2, 5, { "colour" },
        "<strong>a" + kRed + "b</span></strong>" + kRed + "c</span>", 9, 2, 9, "",
        "a[b] b[b,c=#FF0000] c[c=#FF0000]" },
    { "ColourSplitsAtASpanOpeningInside", "a" + kSize14 + "bc</span>", 3, 0, 3, { "colour" },
        kRed + "a</span>" + kSize14 + kRed + "b</span>c</span>", 7, 0, 7, "",
        "a[c=#FF0000] b[c=#FF0000,s=14] c[s=14]" },
    { "ColourAtTheCaretTogglesOnAndOff", "", 0, -1, -1, { "colour", "type:a", "colour", "type:b" },
        kRed + "a</span>b", 4, -1, -1, "", "a[c=#FF0000] b[]" },
    { "BackgroundOnASelection", "ab", 2, 0, 2, { "background" },
        "<span style=\"background-color:#0080FF\">ab</span>", 4, 0, 4, "", "a[g=#0080FF] b[g=#0080FF]" },
    { "SizeBeforeASizeSpanOnlyStepsIn", kSize14 + "a</span>", 0, -1, -1, { "size:20" }, kSize14 + "a</span>",
        1, -1, -1, "" },
    { "DefaultSizeWritesTheDefault", "", 0, -1, -1, { "size:0", "type:a" },
        "<span style=\"font-size:12px\">a</span>", 2, -1, -1, "", "a[]" },
    { "SizeOnASelection", "ab", 2, 0, 1, { "size:18" }, "<span style=\"font-size:18px\">a</span>b", 4, 0, 3,
        "", "a[s=18] b[]" },
    { "SizeReplacesAnEmptySizeSpanAtTheCaret", "", 0, -1, -1, { "size:14", "size:18" },
        "<span style=\"font-size:18px\"></span>", 1, -1, -1, "" },
    { "CentreALineEndingWithABreak", "ab<br>cd", 1, -1, -1, { "centre" },
        "<div style=\"text-align:center\">ab</div>cd", 2, -1, -1, "" },
    { "CentreTheLastLine", "ab<br>cd", 4, -1, -1, { "centre" },
        "ab<br><div style=\"text-align:center\">cd</div>", 5, -1, -1, "" },
    { "AlignAgainReplacesTheOpening", "<div style=\"text-align:center\">ab</div>", 1, -1, -1, { "right" },
        "<div style=\"text-align:right\">ab</div>", 1, -1, -1, "" },
    { "AlignAnEmptyFragment", "", 0, -1, -1, { "left" }, "<div style=\"text-align:left\"></div>", 1, -1, -1,
        "" },
    { "BackspaceLeavesNoEmptyBold", "<strong>a</strong>", 2, -1, -1, { "backspace" }, "", 0, -1, -1, "" },
    { "BackspaceJoinsASplitRun", "<strong>a</strong>x<strong>b</strong>", 4, -1, -1, { "backspace" },
        "<strong>ab</strong>", 2, -1, -1, "b" },
    { "BackspaceKeepsFormatsOnTheWay", "a<strong>b</strong>", 2, -1, -1, { "backspace" },
        "<strong>b</strong>", 0, -1, -1, "b" },
    { "BackspaceAtTheStart", "ab", 0, -1, -1, { "backspace" }, "ab", 0, -1, -1, "" },
    // Joining two runs keeps each run's own colour and address; only a run
    // opened again exactly as before joins up.
    { "BackspaceKeepsEachRunsColour", kRed + "ab</span>" + kBlue + "cd</span>", 5, -1, -1, { "backspace" },
        kRed + "a</span>" + kBlue + "cd</span>", 2, -1, -1, "", "a[c=#FF0000] c[c=#0000FF] d[c=#0000FF]" },
    { "BackspaceKeepsEachLinksAddress", "<a href=\"x\">ab</a><a href=\"y\">cd</a>", 5, -1, -1,
        { "backspace" }, "<a href=\"x\">a</a><a href=\"y\">cd</a>", 2, -1, -1, "" },
    { "BackspaceJoinsASplitColourRun", kRed + "a</span>x" + kRed + "b</span>", 4, -1, -1, { "backspace" },
        kRed + "ab</span>", 2, -1, -1, "", "a[c=#FF0000] b[c=#FF0000]" },
    { "BackspaceJoinsNestedRunsInnermostFirst",
        "<strong>" + kRed + "a</span></strong>x<strong>" + kRed + "b</span></strong>", 6, -1, -1,
        { "backspace" }, "<strong>" + kRed + "ab</span></strong>", 3, -1, -1, "b",
        "a[b,c=#FF0000] b[b,c=#FF0000]" },
    { "DeleteForward", "ab", 0, -1, -1, { "delete" }, "b", 0, -1, -1, "" },
    { "DeleteAtTheEndDoesNothing", "ab", 2, -1, -1, { "delete" }, "ab", 2, -1, -1, "" },
    // Ctrl+Delete deletes to the end of the word with its blank, as Ctrl+Right
    // goes, and keeps the end of the line.
    { "CtrlDeleteDeletesTheWordAndItsBlank", "abc def", 0, -1, -1, { "ctrl-delete" }, "def", 0, -1, -1, "" },
    { "CtrlDeleteFromInsideAWord", "abc def", 1, -1, -1, { "ctrl-delete" }, "adef", 1, -1, -1, "" },
    { "CtrlDeleteKeepsTheLineEnd", "ab<br>cd", 0, -1, -1, { "ctrl-delete" }, "<br>cd", 0, -1, -1, "" },
    { "CtrlDeleteAtTheLineEndJoinsTheLines", "ab<br>cd", 2, -1, -1, { "ctrl-delete" }, "abcd", 2, -1, -1, "" },
    { "CtrlDeleteAtABlankDeletesIt", "ab  cd", 2, -1, -1, { "ctrl-delete" }, "ab cd", 2, -1, -1, "" },
    { "CtrlDeleteLeavesNoEmptyFormat", "a<strong>bc</strong> d", 1, -1, -1, { "ctrl-delete" }, "ad", 1, -1, -1,
        "b" },
    { "CtrlDeleteAtTheEndDoesNothing", "ab", 2, -1, -1, { "ctrl-delete" }, "ab", 2, -1, -1, "" },
    { "DeleteTheSelectionKeepsItsFormats", "a<strong>bc</strong>d", 3, 0, 3, { "delete" },
        "<strong>c</strong>d", 0, -1, -1, "b" },
    { "TypingEncodesEntities", "", 0, -1, -1, { "type:<&>\"" }, "&lt;&amp;&gt;&quot;", 4, -1, -1, "" },
    { "TypingReplacesTheSelection", "abc", 2, 0, 2, { "type:x" }, "xc", 1, -1, -1, "" },
    { "BlanksAlternateWithNoBreakSpaces", "", 0, -1, -1, { "tab" }, " &nbsp; &nbsp;", 4, -1, -1, "" },
    { "ABlankBeforeABlankIsNoBreak", "a b", 1, -1, -1, { "type: " }, "a&nbsp; b", 2, -1, -1, "" },
    { "EnterInsertsABreak", "ab", 1, -1, -1, { "enter" }, "a<br>b", 2, -1, -1, "" },
    { "ClearFormatKeepsLinksAndImages",
        "<strong>a</strong><a href=\"x\">l</a><img src=\"p\">" + kRed
            + "c</span><div style=\"text-align:center\">d</div>",
        5, -1, -1, { "clear:yes" }, "a<a href=\"x\">l</a><img src=\"p\">cd", 0, -1, -1, "" },
    { "ClearFormatAnsweredNo", "<strong>a</strong>", 1, -1, -1, { "clear:no" }, "<strong>a</strong>", 1, -1,
        -1, "b" },
    // Addresses went into the attribute as they were typed.
    { "ImageAddressIsEscaped", "", 0, -1, -1, { "image:a&b\".png" },
        "<img src=\"a&amp;b&quot;.png\" alt=\"\">", 1, -1, -1, "" },
    { "ImageAddressKeepsItsReferences", "", 0, -1, -1, { "image:a&amp;b.png" },
        "<img src=\"a&amp;b.png\" alt=\"\">", 1, -1, -1, "" },
    // Link text went in unencoded, so "<" opened a tag.
    { "LinkAddressAndTextAreEncoded", "", 0, -1, -1, { "link:x?a=1&b=2|a<b" },
        "<a href=\"x?a=1&amp;b=2\">a&lt;b</a>", 4, -1, -1, "",
        "a[c=#0000FF,u] <[c=#0000FF,u] b[c=#0000FF,u]" },
    { "LinkWithoutTextShowsTheAddress", "", 0, -1, -1, { "link:p.html|" }, "<a href=\"p.html\">p.html</a>", 7,
        -1, -1, "" },
};

INSTANTIATE_TEST_SUITE_P(Table, CommandTest, testing::ValuesIn(kCommandCases),
    [](const testing::TestParamInfo<CCommandCase>& info) { return std::string(info.param.name); });

// The formats the layout draws for each character: "b", "i", "u" and
// colours, backgrounds and sizes that differ from the defaults.
std::string LayoutFormats(std::vector<CHtmlToken> tokens)
{
    // The layout is made here with its own measurer and settings, so the formats come from the
    // tokens alone and not from the state of the editor's view.
    CFixedWidthMeasurer measurer;
    CHtmlLayoutSettings settings;
    settings.contentWidth = 300;
    // Works on the copy taken by value, so nothing the layout does to the tokens reaches the
    // editor.
    const CHtmlLayoutResult result = LayoutHtmlTokens(tokens, settings, measurer);
    std::string json = "[";
    for (size_t n = 0; n < result.items.size(); ++n) {
        const CHtmlDisplayItem& item = result.items[n];
        // Keeps only real characters: fills are looked up from their text item below, and text
        // drawn for another kind of token is not part of the fragment's own text.
        if (item.type != CHtmlDisplayItem::Type::Text || tokens[size_t(item.token)].m_nKind != HTK_TEXT) {
            continue;
        }
        std::vector<std::string> formats;
        const auto hex = [](COLORREF colour) {
            // Exactly enough for "#", six digits and the closing zero.
            char text[8];
            // COLORREF holds red in its lowest byte, so the parts are taken out one by one;
            // printing the number directly would give blue first.
            std::snprintf(
                text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
            return std::string(text);
        };
        if (item.font.bold) {
            formats.push_back("b");
        }
        if (item.font.italic) {
            formats.push_back("i");
        }
        if (item.font.underline) {
            formats.push_back("u");
        }
        // Compares what is drawn with the default, not which tags exist. A link thus shows
        // "c=#0000FF,u" without any span around it.
        if (item.colour != settings.textColour) {
            formats.push_back("c=" + hex(item.colour));
        }
        // A background is a separate fill placed directly before the text of the same token.
        // Comparing the token keeps a neighbour's fill from being counted, and the test for n
        // keeps the index from going below zero.
        if (n > 0 && result.items[n - 1].type == CHtmlDisplayItem::Type::Fill
            && result.items[n - 1].token == item.token) {
            formats.push_back("g=" + hex(result.items[n - 1].colour));
        }
        // A span that names the default size adds nothing, so "DefaultSizeWritesTheDefault"
        // expects "a[]".
        if (item.font.pixelSize != settings.defaultFontSize) {
            formats.push_back("s=" + std::to_string(item.font.pixelSize));
        }
        // The rows list their formats in this order. Unsorted, a link would give "u,c=#0000FF" and
        // never equal the row's "c=#0000FF,u".
        std::sort(formats.begin(), formats.end());
        std::string joined;
        for (const std::string& format : formats) {
            joined += (joined.empty() ? "" : ",") + format;
        }
        // One item can hold several characters; each gets an entry of its own with the formats of
        // the whole item.
        for (const char c : item.text) {
            // The size is 1 while only the opening bracket has been written, so the comma is left
            // out before the first entry.
            json += std::string(json.size() > 1 ? "," : "") + "[" + JsonString(std::string(1, c)) + ","
                + JsonString(joined) + "]";
        }
    }
    return json + "]";
}

// "a[b] b[]" as the oracle's list of [character, formats].
std::string ExpectedFormats(const std::string& description)
{
    std::istringstream items(description);
    std::string item;
    std::string json = "[";
    // Entries are divided at white space, so a row cannot describe a blank, and a character must
    // be a single byte.
    while (items >> item) {
        // Drops the character and its bracket at the front and the bracket at the end: "a[b]" has
        // 4 characters, so substr(2, 1) leaves "b", and "a[]" leaves an empty string.
        json += std::string(json.size() > 1 ? "," : "") + "[" + JsonString(item.substr(0, 1)) + ","
            + JsonString(item.substr(2, item.size() - 3)) + "]";
    }
    return json + "]";
}

TEST(CommandOracleTest, Html5libFormatsEqualTheRowsAndTheLayouts)
{
    // All rows are gathered into one JSON list, so the oracle is run once and not once for each
    // row.
    std::string rows = "[";
    for (const CCommandCase& row : kCommandCases) {
        // Rows without formats are skipped here; the table test still checks their HTML and
        // positions.
        if (std::string(row.formats).empty()) {
            continue;
        }
        CEditorFixture fixture(row.html);
        Prepare(fixture, row);
        for (const std::string& command : row.commands) {
            RunCommand(fixture, command);
        }
        // Each entry carries the written HTML for html5lib to read, the formats the row expects
        // and those the layout draws, so that a disagreement of any of the three shows up. The
        // name tells the rows apart in the report.
        rows += std::string(rows.size() > 1 ? "," : "") + "{\"name\":" + JsonString(row.name) + ",\"html\":"
            + JsonString(fixture.Html()) + ",\"default_size\":12,\"expected\":" + ExpectedFormats(row.formats)
            + ",\"layout\":" + LayoutFormats(fixture.editor.Tokens()) + "}";
    }
    rows += "]";
    std::string report;
    // The report is printed only on failure.
    EXPECT_TRUE(html_editor_test::RunOracle("formats", "commands", rows, report)) << report;
}

TEST(CommandDialogTest, CancelledDialogsChangeNothing)
{
    CEditorFixture fixture("ab");
    fixture.editor.SetCaret(1);
    // No answers are queued for any of the three dialogs, which stands for the user cancelling
    // them.
    fixture.editor.OnAddImage();
    fixture.editor.OnAddLink();
    fixture.editor.ChooseTextColor();
    EXPECT_EQ(fixture.Html(), "ab");
    // The pen keeps its initial red, so a cancelled choice does not affect later colouring either.
    EXPECT_EQ(fixture.editor.PenColour(), RGB(0xFF, 0, 0));
}

TEST(CommandDialogTest, AChosenColourIsKeptAndApplied)
{
    CEditorFixture fixture("ab");
    fixture.editor.SetSelection(0, 1);
    fixture.services.colourAnswers.push_back(RGB(0x12, 0x34, 0x56));
    fixture.editor.ChooseTextColor();
    EXPECT_EQ(fixture.editor.PenColour(), RGB(0x12, 0x34, 0x56));
    // The choice is applied to the selection [0, 1) at once as well as kept in the pen, so a is
    // coloured and b is not.
    EXPECT_EQ(fixture.Html(), "<span style=\"color:#123456\">a</span>b");
}

TEST(CommandDialogTest, ClearFormatAsksFirst)
{
    CEditorFixture fixture("<strong>a</strong>");
    // Queued first, because OnClearFormat asks before it returns.
    fixture.services.prompter.Push(PromptAnswer::Yes);
    fixture.editor.OnClearFormat();
    ASSERT_EQ(fixture.services.prompter.Asked().size(), 1u);
    EXPECT_EQ(fixture.services.prompter.Asked()[0].text,
        "Do you really want to delete all format?\n( bold, underline, color and ETC. )");
    EXPECT_EQ(fixture.services.prompter.Asked()[0].buttons, PromptButtons::YesNo);
}

TEST(ToolbarTest, ClickRangesFollowTheLayout)
{
    CEditorFixture fixture("a");
    EXPECT_EQ(fixture.editor.ToolbarButtonAt(130), HtmlToolbarButton::Bold);
    EXPECT_EQ(fixture.editor.ToolbarButtonAt(147), HtmlToolbarButton::None);
    EXPECT_EQ(fixture.editor.ToolbarButtonAt(60), HtmlToolbarButton::None);
    fixture.editor.SetWideToolbar(true);
    // The wide toolbar moves the buttons: Bold answers at 130 in the narrow one and at 153 here,
    // while 147 falls outside it in both.
    EXPECT_EQ(fixture.editor.ToolbarButtonAt(147), HtmlToolbarButton::None);
    EXPECT_EQ(fixture.editor.ToolbarButtonAt(153), HtmlToolbarButton::Bold);
    // ClickToolbar carries out the button's action as well as naming it, so the checks after this
    // run in the source view.
    EXPECT_EQ(fixture.editor.ClickToolbar(10), HtmlToolbarButton::SourceView);
    EXPECT_TRUE(fixture.editor.IsSourceMode());
    // In the source view only the design-view and update buttons answer.
    EXPECT_EQ(fixture.editor.ToolbarButtonAt(160), HtmlToolbarButton::None);
    // The same x found no button in the narrow design view above; what a position means depends on
    // both the view and the width.
    EXPECT_EQ(fixture.editor.ToolbarButtonAt(60), HtmlToolbarButton::DesignView);
    EXPECT_EQ(fixture.editor.ToolbarButtonAt(320), HtmlToolbarButton::Update);
}

} // namespace
