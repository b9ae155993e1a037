// Shortening a text with "..".
#include "model/text/fit_text.h"

std::string FitTextWithDots(const std::string& text, int maxWidth, const TextWidthMeasure& measure)
{
    if (measure(text) <= maxWidth)
        return text;
    for (size_t n = text.size(); n-- > 0;) {
        // A cut before a continuation byte would split a character.
        if (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            continue;
        std::string candidate = text.substr(0, n) + "..";
        if (measure(candidate) <= maxWidth)
            return candidate;
    }
    return "..";
}
