// Shared helpers of the fragment editor's tests: an editor over the fake
// measurer and services, token descriptions, and the html5lib oracle.
#pragma once

#include "html_editor/core/html_editor_core.h"
#include "html_editor/core/html_parser.h"
#include "tests/support/html_editor_fakes.h"
#include "tests/support/run_program.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const CHtmlPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

namespace html_editor_test {

// The kinds of the tokens, separated by blanks: "100 0 1100".
inline std::string Kinds(const std::vector<CHtmlToken>& tokens)
{
    std::string text;
    for (const CHtmlToken& token : tokens) {
        text += (text.empty() ? "" : " ") + std::to_string(token.m_nKind);
    }
    return text;
}

inline std::vector<CHtmlToken> Parse(const std::string& html)
{
    std::vector<CHtmlToken> tokens;
    CHtmlParser(tokens, html).Parse();
    return tokens;
}

// An editor 400 x 300 pixels with content 300 wide, focused, holding html.
struct CEditorFixture
{
    CFixedWidthMeasurer measurer;
    CScriptedEditorServices services;
    CHtmlEditorCore editor { measurer, services };

    explicit CEditorFixture(const std::string& html = {}, int32_t contentWidth = 300)
    {
        editor.SetClientSize(400, 300);
        editor.SetContentWidth(contentWidth);
        editor.OnSetFocus();
        editor.SetHtml(html);
        editor.Paint();
    }

    std::string Html() const { return editor.GetHtml(); }
};

inline std::string JsonString(const std::string& text)
{
    std::string json = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += char(c);
        } else if (c < 0x20) {
            static const char* const kHex = "0123456789abcdef";
            json += "\\u00";
            json += kHex[c >> 4];
            json += kHex[c & 15];
        } else {
            json += char(c);
        }
    }
    return json + "\"";
}

// Runs the html5lib oracle over a JSON array of rows; returns its report
// and whether every row passed.
inline bool RunOracle(
    const std::string& mode, const std::string& name, const std::string& rowsJson, std::string& report)
{
    const std::filesystem::path folder
        = std::filesystem::path(TESSELLON_TEST_SCRATCH_DIR) / "html_editor_oracle";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".json");
    std::ofstream(file, std::ios::binary) << rowsJson;
    const tessellon_test::CProgramRun run = tessellon_test::RunProgram({ "/usr/bin/python3",
        TESSELLON_HTML_EDITOR_TEST_DIR "/oracle/fragment_oracle.py", mode, file.string() });
    report = run.output;
    return run.exitCode == 0;
}

} // namespace html_editor_test
