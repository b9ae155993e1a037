// Test stand-ins for what the fragment editor's window provides: a
// fixed-width text measurer, and services with scripted dialogs, a
// clipboard string and a clock the test moves.
#pragma once

#include "html_editor/core/entity_coder.h"
#include "html_editor/core/html_editor_services.h"
#include "html_editor/core/text_measurer.h"
#include "tests/support/scripted_prompter.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>

// Every character is half the font size wide (one more when bold); a font
// is its size plus 4 high and has a quarter of its size below the base line.
class CFixedWidthMeasurer : public ITextMeasurer
{
public:
    CTextExtent Measure(const CHtmlFont& font, std::string_view text) override
    {
        int32_t characters = 0;
        while (!text.empty()) {
            uint32_t codePoint = 0;
            const size_t length = DecodeUtf8(text, codePoint);
            text.remove_prefix(length == 0 ? 1 : length);
            ++characters;
        }
        return { characters * (font.pixelSize / 2 + (font.bold ? 1 : 0)), font.pixelSize + 4 };
    }
    int32_t Descent(const CHtmlFont& font) override { return font.pixelSize / 4; }
};

class CScriptedEditorServices : public IHtmlEditorServices
{
public:
    // Answers of the dialogs, in order; an empty script cancels.
    std::deque<std::string> imageAnswers;
    std::deque<std::pair<std::string, std::string>> linkAnswers;
    std::deque<std::string> contentsAnswers;
    std::deque<COLORREF> colourAnswers;
    std::vector<std::string> contentsAsked;
    CScriptedPrompter prompter;
    std::optional<std::string> clipboardText;
    std::string clipboardHtml;
    int64_t now = 100000;

    bool AskImageAddress(std::string& address) override { return Take(imageAnswers, address); }
    bool AskLink(std::string& address, std::string& text) override
    {
        std::pair<std::string, std::string> answer;
        if (!Take(linkAnswers, answer)) {
            return false;
        }
        address = answer.first;
        text = answer.second;
        return true;
    }
    bool EditContents(std::string& markup) override
    {
        contentsAsked.push_back(markup);
        return Take(contentsAnswers, markup);
    }
    bool ChooseColour(COLORREF& colour) override { return Take(colourAnswers, colour); }
    IQuestionPrompter& Prompter() override { return prompter; }
    void PutOnClipboard(const std::string& text, const std::string& html) override
    {
        clipboardText = text;
        clipboardHtml = html;
    }
    std::optional<std::string> ClipboardText() override { return clipboardText; }
    int64_t NowMilliseconds() override { return now; }

private:
    template <typename T> static bool Take(std::deque<T>& answers, T& value)
    {
        if (answers.empty()) {
            return false;
        }
        value = answers.front();
        answers.pop_front();
        return true;
    }
};
