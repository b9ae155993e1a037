// The fonts the fragment editor draws with, and the interface through which
// its layout measures text: the window measures with its device context,
// tests with a fixed-width fake.
#pragma once

#include <cstdint>
#include <string_view>

// An "Arial" font of the editor: weight 700 when bold, else 400.
struct CHtmlFont
{
    int32_t pixelSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const CHtmlFont&, const CHtmlFont&) = default;
};

// The height in tenths of a point that a pixel size is made with: pixels x
// 7.5 + 2.5, rounded down to tens, plus 5 when more than 5 was cut off
// (12 px is 90, 14 px 105, 15 px 110, 18 px 135).
int32_t HtmlFontPointTenths(int32_t pixels);

struct CTextExtent
{
    int32_t width = 0;
    int32_t height = 0;
};

class ITextMeasurer
{
public:
    virtual ~ITextMeasurer() = default;
    // The extent of a UTF-8 text drawn in the font.
    virtual CTextExtent Measure(const CHtmlFont& font, std::string_view text) = 0;
    // The font's descent below the base line, in pixels.
    virtual int32_t Descent(const CHtmlFont& font) = 0;
};
