// Bytes that drive the fragment editor as a user would: keys, characters,
// commands, clicks, drags, composition, the clipboard and new fragments
// from the host. After every step the caret and the selection lie within
// the tokens, and at the end the written HTML reads back into the same
// text. The fuzz target feeds it libFuzzer's bytes, the editor's tests
// seeded random ones.
#pragma once

#include "html_editor/core/html_editor_core.h"
#include "html_editor/core/html_parser.h"
#include "tests/support/html_editor_fakes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace html_editing_script {

// Hands out the input one byte at a time and keeps only a pointer to it, so the caller's buffer
// must outlive the reader. Running dry is no error: a step cut off in the middle finishes on
// zeros, so input of any length gives a full, repeatable run.
class CByteSource
{
public:
    CByteSource(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    bool Empty() const { return m_at >= m_size; }
    // The position stops at the end, so reads past it keep returning 0.
    uint8_t Next() { return m_at < m_size ? m_data[m_at++] : 0; }
    // The first byte sets the length, from 0 to most: with most 8, a byte of 20 gives 20 % 9 = 2
    // characters. The text comes out shorter when the input ends first.
    std::string Text(size_t most)
    {
        const size_t length = Next() % (most + 1);
        std::string text;
        for (size_t i = 0; i < length && !Empty(); ++i) {
            text += char(Next());
        }
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Picked by a byte modulo the array's size, so adding or removing an entry changes what already
// saved inputs replay.
inline const char* const kSeeds[] = {
    "",
    "abc def",
    "<b>bold</b> <i>it</i><br>next line",
    "<span style=\"color:#FF0000\">red <strong>x</strong></span> y<br><div "
    "style=\"text-align:right\">r</div>",
    "<a href=\"x\">link</a> <img src=\"p.png\"> <span style=\"text-decoration:underline\">under <span "
    "style=\"font-size:20px\">big</span> line</span>",
};

inline void Step(CHtmlEditorCore& editor, CScriptedEditorServices& services, CByteSource& bytes)
{
    // These three bytes are taken whatever the operation, before any of its own. The remainder
    // picks the case and the top bit varies it: 16 and 141 both reach case 16, but only 141 has
    // 0x80 set.
    const uint8_t op = bytes.Next();
    // Runs from -20 to 490 in steps of two, and y from -10 to 245, so points fall on every side of
    // the 260 x 140 client area as well as inside it.
    const int32_t x = bytes.Next() * 2 - 20;
    const int32_t y = bytes.Next() - 10;
    switch (op % 25) {
    case 0:
    case 1:
    case 2: {
        const uint8_t key = bytes.Next();
        // One byte gives both the key and the two flags: 0x35 is 53, so key 3 with both flags set.
        editor.HandleKeyDown(HtmlEditorKey(key % 10), key & 0x10, key & 0x20);
        break;
    }
    case 3:
    case 4:
        editor.OnChar(bytes.Next());
        break;
    case 5:
        // Reaches 0x2000 to 0x23FC in steps of 4, characters that the single byte of the case
        // above cannot give.
        editor.OnChar(0x2000 + bytes.Next() * 4);
        break;
    case 6:
        editor.OnBold();
        break;
    case 7:
        editor.OnItalic();
        break;
    case 8:
        editor.OnUnderline();
        break;
    case 9:
        editor.ApplyTextColor(RGB(bytes.Next(), 0x40, 0x80));
        break;
    case 10:
        editor.ApplyBgColor(RGB(0x10, bytes.Next(), 0x20));
        break;
    case 11:
        editor.OnSetFontSize(bytes.Next() % 40);
        break;
    case 12: {
        const uint8_t which = bytes.Next() % 3;
        which == 0 ? editor.AlignLeft() : which == 1 ? editor.AlignCenter() : editor.AlignRight();
        break;
    }
    case 13:
        // The answer is queued before the command, so it is already there if the editor asks
        // during the call.
        services.imageAnswers.push_back(bytes.Text(8));
        editor.OnAddImage();
        break;
    case 14:
        services.linkAnswers.push_back({ bytes.Text(6), bytes.Text(6) });
        editor.OnAddLink();
        break;
    case 15:
        services.prompter.Push(bytes.Next() % 2 ? PromptAnswer::Yes : PromptAnswer::No);
        editor.OnClearFormat();
        break;
    case 16:
        editor.OnLButtonDown(x, y, op & 0x80);
        break;
    case 17:
        // The clock moves on by 0 to 1020 before the move is delivered, and no step turns it back.
        services.now += bytes.Next() * 4;
        editor.OnMouseMove(x, y, op & 0x80);
        break;
    case 18:
        services.contentsAnswers.push_back("<img src=\"edited.png\">");
        editor.OnLButtonDblClk(x, y, op & 0x80);
        break;
    case 19:
        editor.OnPreeditChanged(bytes.Text(4));
        break;
    case 20:
        services.clipboardText = bytes.Text(12);
        editor.OnChar(22);
        break;
    case 21:
        editor.OnChar(op & 0x80 ? 3 : 24);
        break;
    case 22:
        if (op & 0x80) {
            editor.OnVScroll(ScrollCode(bytes.Next() % 9), y);
        } else {
            editor.OnHScroll(ScrollCode(bytes.Next() % 9), x);
        }
        break;
    case 23:
        if (op & 0x80) {
            editor.ClickToolbar(x);
            // A click may land in source mode; the design view is restored within the same step,
            // from the editor's own HTML, so the next step starts there.
            if (editor.IsSourceMode()) {
                editor.ShowDesignView(editor.GetHtml());
            }
        } else {
            editor.SetContentWidth(bytes.Next() * 2);
            editor.Paint();
        }
        break;
    case 24:
        // The host loads another fragment, often a shorter one.
        editor.SetHtml(op & 0x80 ? bytes.Text(16) : kSeeds[bytes.Next() % std::size(kSeeds)]);
        break;
    }
}

// The editor the script drives: 260 x 140 pixels, its content 200 wide,
// focused.
struct CScriptEditor
{
    CFixedWidthMeasurer measurer;
    CScriptedEditorServices services;
    // Must stay below the two members it is built from: members are constructed in the order of
    // declaration.
    CHtmlEditorCore editor { measurer, services };

    CScriptEditor()
    {
        editor.SetClientSize(260, 140);
        editor.SetContentWidth(200);
        editor.OnSetFocus();
    }
};

// Runs the steps the bytes give (at most 400 by default); empty when every
// check held, else what broke and at which step.
inline std::string RunEditingScript(const uint8_t* data, size_t size, int maxSteps = 400)
{
    CByteSource bytes(data, size);
    CScriptEditor script;
    CScriptedEditorServices& services = script.services;
    CHtmlEditorCore& editor = script.editor;
    // The first byte chooses the starting fragment. Empty input loads the first seed and runs no
    // step, but still goes through the final read-back.
    editor.SetHtml(kSeeds[bytes.Next() % std::size(kSeeds)]);
    for (int step = 0; step < maxSteps && !bytes.Empty(); ++step) {
        Step(editor, services, bytes);
        // Counted anew after each step, since a step may change the tokens. The caret may equal
        // the count: with 3 tokens, 0 to 3 are valid.
        const int32_t count = int32_t(editor.Tokens().size());
        const std::string at = " after step " + std::to_string(step);
        if (editor.Caret() < 0 || editor.Caret() > count) {
            return "caret " + std::to_string(editor.Caret()) + " outside " + std::to_string(count) + " tokens" + at;
        }
        if (editor.HasSelection()) {
            if (editor.SelStart() < 0 || editor.SelStart() > editor.SelEnd() || editor.SelEnd() > count) {
                return "selection " + std::to_string(editor.SelStart()) + ".." + std::to_string(editor.SelEnd())
                    + " outside " + std::to_string(count) + " tokens" + at;
            }
        } else if (editor.SelStart() != -1 || editor.SelEnd() != -1) {
            // Without a selection both ends must be -1; one end left behind is reported.
            return "half a selection" + at;
        }
        if (editor.ScrollX() < 0 || editor.ScrollY() < 0) {
            return "negative scroll offset" + at;
        }
    }
    editor.Paint();
    const std::string written = editor.GetHtml();
    std::vector<CHtmlToken> tokens;
    CHtmlParser(tokens, written).Parse();
    // Compares the written text, not the tokens: writing, parsing and writing again must give the
    // same string, while the seed itself may be spelled differently.
    if (CHtmlParser::WriteHtml(tokens) != written) {
        return "the written HTML does not read back: " + written;
    }
    return std::string();
}

} // namespace html_editing_script
