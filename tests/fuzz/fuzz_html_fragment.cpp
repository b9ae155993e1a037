// Any fragment text parses; writing the tokens and parsing the result gives
// the same tokens and the same text; the layout places every token on one
// line at two widths; the caret and the hit test hold at every index.
#include "html_editor/core/html_editor_core.h"
#include "html_editor/core/html_layout.h"
#include "html_editor/core/html_parser.h"
#include "tests/support/html_editor_fakes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Aborting makes a failed check a crash the fuzzer reports, and unlike assert it still works when
// NDEBUG is defined.
void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Compares what parsing yields. Layout fields such as m_nLine and m_nX are left out, so a token's
// place does not count.
bool SameTokens(const std::vector<CHtmlToken>& a, const std::vector<CHtmlToken>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].m_strMarkup != b[i].m_strMarkup || a[i].m_nKind != b[i].m_nKind
            || a[i].m_nColor != b[i].m_nColor || a[i].m_nValue != b[i].m_nValue
            || a[i].m_strDisplay != b[i].m_strDisplay) {
            return false;
        }
    }
    return true;
}

// The tokens are taken by non-const reference because the line numbers checked below are read back
// from them after the layout.
void CheckLayout(std::vector<CHtmlToken>& tokens, int32_t width, int32_t align)
{
    CFixedWidthMeasurer measurer;
    CHtmlLayoutSettings settings;
    settings.contentWidth = width;
    settings.defaultAlign = align;
    settings.selStart = 0;
    settings.selEnd = int32_t(tokens.size() / 2);
    const CHtmlLayoutResult result = LayoutHtmlTokens(tokens, settings, measurer);
    // The lines cover the tokens in order, each token once.
    int32_t next = 0;
    for (size_t n = 0; n < result.lines.size(); ++n) {
        const CHtmlLine& line = result.lines[n];
        // With next at 3, a line must start at token 3 and hold at least one token, so a gap, an
        // overlap or an empty line fails.
        Check(line.m_nIndex == int32_t(n) && line.m_nFirst == next && line.m_nLast >= line.m_nFirst);
        for (int32_t i = line.m_nFirst; i <= line.m_nLast; ++i) {
            Check(tokens[size_t(i)].m_nLine == int32_t(n));
        }
        next = line.m_nLast + 1;
    }
    // No token may be left over after the last line; an empty token list must therefore give no
    // lines.
    Check(next == int32_t(tokens.size()));
    Check(result.contentHeight >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<CHtmlToken> tokens;
    CHtmlParser(tokens, text).Parse();
    const std::string written = CHtmlParser::WriteHtml(tokens);
    std::vector<CHtmlToken> again;
    CHtmlParser(again, written).Parse();
    Check(SameTokens(tokens, again));
    // Compared with the first written text, not the input, which need not be in the form the
    // writer gives.
    Check(CHtmlParser::WriteHtml(again) == written);

    CheckLayout(tokens, 200, 1);
    CheckLayout(tokens, 13, 2);

    CFixedWidthMeasurer measurer;
    CScriptedEditorServices services;
    CHtmlEditorCore editor(measurer, services);
    editor.SetClientSize(300, 120);
    editor.SetContentWidth(250);
    editor.OnSetFocus();
    editor.SetHtml(text);
    editor.Paint();
    const int32_t count = int32_t(editor.Tokens().size());
    // The caret has one more place than there are tokens: count stands behind the last one.
    for (int32_t caret = 0; caret <= count; ++caret) {
        editor.SetCaret(caret);
        editor.PlaceCaret(caret % 2 == 0);
        const CHtmlToken* token = caret < count ? &editor.Tokens()[size_t(caret)] : nullptr;
        if (token && token->IsShown() && token->m_nWidth > 0 && token->m_nHeight > 0) {
            // Token positions are in content coordinates and the hit test takes window ones, so
            // the scroll offset comes off.
            const int32_t x = token->m_nX + token->m_nWidth / 2 - editor.ScrollX();
            const int32_t y = token->m_nY + token->m_nHeight / 2 - editor.ScrollY();
            Check(editor.HitTest(x, y, true) == caret);
            const int32_t near = editor.HitTest(x, y, false);
            // With false, an earlier token may be the answer, but not a later one or -1.
            Check(near >= 0 && near <= caret);
        }
        // Spreads points over the 300 by 120 window: caret 45 gives (15, 105).
        const int32_t anywhere = editor.HitTest(caret * 7 % 300, caret * 13 % 120, false);
        Check(anywhere >= -1 && anywhere <= count);
    }
    return 0;
}
