/*
 * Converts colours and integers to fixed-format text and back. The writers print into small stack
 * buffers sized for their longest output. The readers scan by hand in the same order: blanks, one
 * sign, then digits up to the first character that does not fit. They report no errors, so a
 * caller cannot tell a stored 0 from unreadable text.
 */
#include "model/text/colour_text.h"

#include <cstdio>
#include <limits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A part of at most three characters read as a decimal integer from its start.
int ParseDecimalPart(const std::string& part)
{
    std::size_t i = 0;
    while (i < part.size() && IsBlank(part[i])) {
        ++i;
    }
    bool negative = false;
    if (i < part.size() && (part[i] == '+' || part[i] == '-')) {
        negative = part[i] == '-';
        ++i;
    }
    int value = 0;
    while (i < part.size() && part[i] >= '0' && part[i] <= '9') {
        value = value * 10 + (part[i] - '0');
        ++i;
    }
    return negative ? -value : value;
}

std::string Part(const std::string& text, std::size_t start)
{
    // The check comes first because substr throws when the start lies beyond the end; a missing
    // part becomes empty text, which reads as 0.
    return start < text.size() ? text.substr(start, 3) : std::string();
}

} // namespace

std::string FormatColorAsDigits(COLORREF colour)
{
    char buffer[16];
    std::snprintf(
        buffer, sizeof(buffer), "%03d%03d%03d", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return buffer;
}

COLORREF ParseColorDigits(std::string text)
{
    // Blue is counted from the end, so in a text shorter than nine characters the parts overlap:
    // "12345" gives red 123, green 45 and blue 345, which keeps 89 as its low byte.
    std::string last = text.size() > 3 ? text.substr(text.size() - 3) : text;
    // Through unsigned, a negative part wraps: -1 becomes 255.
    auto lowByte = [](int value) { return uint8_t(unsigned(value) & 0xFF); };
    return RGB(lowByte(ParseDecimalPart(Part(text, 0))), lowByte(ParseDecimalPart(Part(text, 3))),
        lowByte(ParseDecimalPart(last)));
}

std::string FormatHex6(int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%06x", unsigned(value));
    return buffer;
}

int32_t ParseHexNumber(std::string text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // "0x" counts only when a digit follows; otherwise the "0" is the number.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')
        && HexDigitValue(text[i + 2]) >= 0) {
        i += 2;
    }
    int64_t value = 0;
    // The value is collected without its sign, and the negative side reaches one further:
    // 0x80000000 against 0x7fffffff.
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min())
                                   : int64_t(std::numeric_limits<int32_t>::max());
    for (; i < text.size() && HexDigitValue(text[i]) >= 0; ++i) {
        value = value * 16 + HexDigitValue(text[i]);
        // Limited after each digit, so the next multiplication by 16 stays within int64 however
        // long the text is.
        if (value > limit) {
            value = limit;
        }
    }
    return int32_t(negative ? -value : value);
}
