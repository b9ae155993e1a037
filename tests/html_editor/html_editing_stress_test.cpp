// The editing script of the fuzz target over seeded random bytes, so that
// every run of the suite walks a hundred long random edits: caret and
// selection stay within the tokens after each step, and the written HTML
// reads back into the same text.
#include "tests/support/html_editing_script.h"

#include "html_editor/core/html_editor_core.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The script's bytes for a seed: about ten a step.
std::vector<uint8_t> SeededBytes(uint32_t seed, int steps)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size_t(steps) * 10);
    for (uint8_t& byte : bytes) {
        byte = uint8_t(random());
    }
    return bytes;
}

TEST(HtmlEditingStress, RandomStepsKeepCaretSelectionAndHtmlSound)
{
    constexpr int kRuns = 100;
    constexpr int kSteps = 600;
    for (uint32_t seed = 1; seed <= kRuns; ++seed) {
        const std::vector<uint8_t> bytes = SeededBytes(seed, kSteps);
        const std::string broken = html_editing_script::RunEditingScript(bytes.data(), bytes.size(), kSteps);
        ASSERT_EQ(broken, "") << "seed " << seed;
    }
}

// After every random step the layout kept from before the step (the lines
// before the changed one) and a layout made afresh are the same, line for
// line and item for item, and so are the tokens' places.
TEST(HtmlEditingStress, LayingOutFromTheChangedLineGivesWhatAWholeLayoutGives)
{
    const auto describe = [](const CHtmlLayoutResult& layout, const std::vector<CHtmlToken>& tokens) {
        std::string text = std::to_string(layout.contentHeight) + " " + std::to_string(layout.widestLine) + "\n";
        for (const CHtmlLine& line : layout.lines) {
            text += "line " + std::to_string(line.m_nFirst) + "-" + std::to_string(line.m_nLast) + " "
                + std::to_string(line.m_nWidth) + "x" + std::to_string(line.m_nHeight) + " "
                + std::to_string(line.m_nDescent) + " " + std::to_string(line.m_nAlign) + "\n";
        }
        for (const CHtmlDisplayItem& item : layout.items) {
            text += "item " + std::to_string(int(item.type)) + " " + std::to_string(item.token) + " "
                + std::to_string(item.x) + "," + std::to_string(item.y) + " " + std::to_string(item.width) + "x"
                + std::to_string(item.height) + " " + std::to_string(item.colour) + " "
                + std::to_string(item.font.pixelSize) + (item.font.bold ? "b" : "") + (item.font.italic ? "i" : "")
                + (item.font.underline ? "u" : "") + " " + item.text + "\n";
        }
        for (const CHtmlToken& token : tokens) {
            text += std::to_string(token.m_nX) + "," + std::to_string(token.m_nY) + " "
                + std::to_string(token.m_nWidth) + " " + std::to_string(token.m_nLine) + ";";
        }
        return text;
    };
    constexpr int kRuns = 30;
    constexpr int kSteps = 300;
    for (uint32_t seed = 1; seed <= kRuns; ++seed) {
        const std::vector<uint8_t> bytes = SeededBytes(seed, kSteps);
        html_editing_script::CByteSource source(bytes.data(), bytes.size());
        html_editing_script::CScriptEditor script;
        CHtmlEditorCore& editor = script.editor;
        editor.SetHtml("Some <b>bold</b> words and <span style=\"font-size:18px\">larger ones</span><br>"
                       "a second line that is long enough to wrap at two hundred pixels wide<br>third");
        editor.Paint();
        for (int step = 0; step < kSteps && !source.Empty(); ++step) {
            html_editing_script::Step(editor, script.services, source);
            if (editor.IsSourceMode()) {
                continue;
            }
            const std::string kept = describe(editor.Paint(), editor.Tokens());
            // A size change lays everything out again.
            editor.SetClientSize(260, 140);
            const std::string whole = describe(editor.Paint(), editor.Tokens());
            ASSERT_EQ(kept, whole) << "seed " << seed << ", step " << step;
        }
    }
}

} // namespace
