#include "model/text/colour_text.h"

#include <cstdio>

namespace {

uint8_t ParseColourPart(const std::string& text, size_t start)
{
    const std::string part = start < text.size() ? text.substr(start, 3) : std::string();
    size_t i = 0;
    while (i < part.size() && part[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < part.size() && (part[i] == '+' || part[i] == '-')) {
        negative = part[i] == '-';
        ++i;
    }
    int value = 0;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) {
        value = value * 10 + (part[i] - '0');
    }
    return uint8_t(negative ? -value : value);
}

} // namespace

std::string FormatColorAsDigits(COLORREF colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d%03d%03d", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

COLORREF ParseColorDigits(std::string text)
{
    const size_t last = text.size() > 3 ? text.size() - 3 : 0;
    return RGB(ParseColourPart(text, 0), ParseColourPart(text, 3), ParseColourPart(text, last));
}
