// The texts of generated pages as headless Chromium paints them (read by
// tests/generator/oracle/painted_text.py), and the contrast rule of WCAG 2
// (level AA) that the shipped designs' texts keep against what is painted
// behind them.
#pragma once

#include "model/types.h"

#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace shippedtest {

// One run of text: the page it stands on (its index in the list read),
// whether it is a link's text under the pointer, the element that holds it,
// its size in CSS pixels, weight, font family and colour, its first words,
// and every colour painted behind its letters.
struct CPaintedText
{
    size_t m_nPage = 0;
    bool m_bHovered = false;
    std::string m_strTag;
    double m_fSize = 0;
    int m_nWeight = 0;
    std::string m_strFamily;
    COLORREF m_clrText = 0;
    // A text colour with an alpha below 1 is blended into what it stands on.
    bool m_bTranslucent = false;
    std::string m_strWords;
    std::vector<COLORREF> m_vecUnder;
};

// The relative luminance of an sRGB colour.
inline double RelativeLuminance(COLORREF colour)
{
    auto linear = [](uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour))
        + 0.0722 * linear(GetBValue(colour));
}

// From 1 (the same luminance) to 21 (black and white), either way round.
inline double ContrastRatio(COLORREF first, COLORREF second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// 3:1 for large text (bold of 14 points, 18.67 CSS pixels, or more), 4.5:1
// for the rest.
inline double RequiredContrast(double sizeInPixels, int weight)
{
    return weight >= 700 && sizeInPixels * 0.75 >= 14.0 ? 3.0 : 4.5;
}

inline std::string DescribeColour(COLORREF colour)
{
    char text[8];
    std::snprintf(
        text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

// Every text of the pages, in one run of the browser.
inline std::vector<CPaintedText> ReadPaintedTexts(const std::vector<std::string>& pages)
{
    std::vector<std::string> argv { "/usr/bin/python3", TESSELLON_PAINTED_TEXT_SCRIPT };
    argv.insert(argv.end(), pages.begin(), pages.end());
    const tessellon_test::CProgramRun run = tessellon_test::RunProgram(argv);
    EXPECT_EQ(run.exitCode, 0) << "Chromium could not read the pages";
    auto colour = [](const std::string& numbers, bool* translucent) {
        unsigned red = 0, green = 0, blue = 0;
        char alpha[16] = "";
        const int read = std::sscanf(numbers.c_str(), "%u,%u,%u,%15s", &red, &green, &blue, alpha);
        if (translucent) {
            *translucent = read == 4;
        }
        return RGB(uint8_t(red), uint8_t(green), uint8_t(blue));
    };
    std::vector<CPaintedText> texts;
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (word == "text") {
            CPaintedText& text = texts.emplace_back();
            std::istringstream fields(rest);
            std::string state;
            std::string numbers;
            fields >> text.m_nPage >> state >> text.m_strTag >> text.m_fSize >> text.m_nWeight >> numbers;
            text.m_bHovered = state == "hover";
            text.m_clrText = colour(numbers, &text.m_bTranslucent);
        } else if (texts.empty()) {
            break;
        } else if (word == "family") {
            texts.back().m_strFamily = rest;
        } else if (word == "words") {
            texts.back().m_strWords = rest;
        } else if (word == "under") {
            std::istringstream fields(rest);
            std::string numbers;
            while (fields >> numbers) {
                texts.back().m_vecUnder.push_back(colour(numbers, nullptr));
            }
        }
    }
    return texts;
}

// The page's label, the element and the words, for a failure's message.
inline std::string DescribeText(const CPaintedText& text, const std::vector<std::string>& labels)
{
    return (text.m_nPage < labels.size() ? labels[text.m_nPage] : "?") + ", <" + text.m_strTag + "> \""
        + text.m_strWords + "\"" + (text.m_bHovered ? " under the pointer" : "");
}

// Expects every text read (its page named by its label) to keep the
// contrast the rule asks for against every colour painted behind it.
inline void ExpectReadableTexts(
    const std::vector<CPaintedText>& texts, const std::vector<std::string>& labels)
{
    EXPECT_FALSE(texts.empty()) << "Chromium found no text";
    for (const CPaintedText& text : texts) {
        const std::string where = DescribeText(text, labels);
        EXPECT_FALSE(text.m_bTranslucent) << where << " is translucent";
        if (text.m_vecUnder.empty()) {
            ADD_FAILURE() << where << ": nothing painted behind it";
            continue;
        }
        const auto worst
            = std::min_element(text.m_vecUnder.begin(), text.m_vecUnder.end(), [&](COLORREF a, COLORREF b) {
                  return ContrastRatio(text.m_clrText, a) < ContrastRatio(text.m_clrText, b);
              });
        const double ratio = ContrastRatio(text.m_clrText, *worst);
        EXPECT_GE(ratio, RequiredContrast(text.m_fSize, text.m_nWeight))
            << where << ": " << DescribeColour(text.m_clrText) << " on " << DescribeColour(*worst) << ", "
            << text.m_fSize << " px, weight " << text.m_nWeight;
    }
}

} // namespace shippedtest
