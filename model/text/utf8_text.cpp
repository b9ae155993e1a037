// The strict UTF-8 decoder.
#include "model/text/utf8_text.h"

#include <string>

char32_t DecodeUtf8At(std::string_view text, size_t at, size_t& length)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Set up front, so ASCII and each U+FFFD return report one byte; only a fully checked sequence
    // replaces it.
    length = 1;
    // Read without a bounds check: at must be below text.size().
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return lead;
    }
    size_t count = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 4;
    } else {
        return 0xFFFD; // continuation byte, C0, C1, F5 to FF
    }
    if (text.size() - at < count) {
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte. For E2 82 AC, count is 3 and the mask 0x0F, so code
    // goes from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0xFF >> (count + 1));
    for (size_t i = 1; i < count; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by sequence length: the smallest code point that needs so many bytes. E0 80 80
    // yields 0, below 0x800, and is refused as overlong.
    static constexpr char32_t kSmallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (code < kSmallest[count] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0xFFFD;
    }
    length = count;
    return code;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = 0xFFFD;
    }
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}
