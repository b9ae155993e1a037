/*
 * Translates between named entities, code points and UTF-8 bytes. Both entity directions scan one
 * constant table from the top and copy the matching row into a pair of strings; an empty pair
 * means no match. The UTF-8 functions do not use the table: the encoder replaces what it cannot
 * represent, while the decoder rejects malformed input by returning 0.
 */
#include "html_editor/core/entity_coder.h"

#include <array>

namespace {

// The views point at string literals, which live as long as the program, so rows can be constexpr
// and own nothing.
struct CEntityRow
{
    std::string_view entity;
    std::string_view character;
    uint32_t codePoint; // 0 for the rows that are decoded only
};

// Entities and the characters they stand for. The mathematical and
// typographic rows came from the Korean code page's double-byte signs; they
// are keyed by their Unicode code points.
constexpr std::array<CEntityRow, 41> kEntities { {
    { "&quot;", "\"", 0x22 },
    { "&amp;", "&", 0x26 },
    { "&lt;", "<", 0x3C },
    { "&gt;", ">", 0x3E },
    { "&nbsp;", " ", 0 },
    { "&copy;", "(C)", 0 },
    { "&reg;", "(R)", 0 },
    { "&sim;", "\u223C", 0x223C },
    { "&lsquo;", "\u2018", 0x2018 },
    { "&rsquo;", "\u2019", 0x2019 },
    { "&ldquo;", "\u201C", 0x201C },
    { "&rdquo;", "\u201D", 0x201D },
    { "&ne;", "\u2260", 0x2260 },
    { "&le;", "\u2264", 0x2264 },
    { "&ge;", "\u2265", 0x2265 },
    { "&infin;", "\u221E", 0x221E },
    { "&there4;", "\u2234", 0x2234 },
    { "&ang;", "\u2220", 0x2220 },
    { "&perp;", "\u22A5", 0x22A5 },
    { "&part;", "\u2202", 0x2202 },
    { "&nabla;", "\u2207", 0x2207 },
    { "&equiv;", "\u2261", 0x2261 },
    { "&radic;", "\u221A", 0x221A },
    { "&prop;", "\u221D", 0x221D },
    { "&int;", "\u222B", 0x222B },
    { "&isin;", "\u2208", 0x2208 },
    { "&ni;", "\u220B", 0x220B },
    { "&sube;", "\u2286", 0x2286 },
    { "&supe;", "\u2287", 0x2287 },
    { "&sub;", "\u2282", 0x2282 },
    { "&sup;", "\u2283", 0x2283 },
    { "&cup;", "\u222A", 0x222A },
    { "&cap;", "\u2229", 0x2229 },
    { "&and;", "\u2227", 0x2227 },
    { "&or;", "\u2228", 0x2228 },
    { "&forall;", "\u2200", 0x2200 },
    { "&exist;", "\u2203", 0x2203 },
    { "&iexcl;", "\u00A1", 0x00A1 },
    { "&iquest;", "\u00BF", 0x00BF },
    { "&sum;", "\u2211", 0x2211 },
    { "&prod;", "\u220F", 0x220F },
} };

// Works on ASCII alone and ignores the locale, so bytes of multi-byte UTF-8 characters pass
// through unchanged.
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

// Copies the views into strings, so the result owns its text.
CEntityPair PairOf(const CEntityRow& row)
{
    return { std::string(row.entity), std::string(row.character) };
}

} // namespace

CEntityPair EncodeEntity(uint32_t codePoint)
{
    // Without this test, 0 would match the first row marked as decoded only and come back as
    // "&nbsp;".
    if (codePoint == 0) {
        return {};
    }
    for (const CEntityRow& row : kEntities) {
        if (row.codePoint == codePoint) {
            return PairOf(row);
        }
    }
    return {};
}

CEntityPair DecodeEntity(std::string_view text)
{
    // Shorter text is left whole, as substr clamps the count.
    text = text.substr(0, 8);
    // The shortest names in the table, such as "&lt;", take 4 bytes and the longest, such as
    // "&there4;", take 8. A longer row would need both limits raised.
    for (size_t length = 4; length <= 8; ++length) {
        if (text.size() < length || text[length - 1] != ';') {
            continue;
        }
        const std::string_view name = text.substr(0, length);
        for (const CEntityRow& row : kEntities) {
            if (EqualsIgnoringAsciiCase(row.entity, name)) {
                // The pair carries the table's spelling, so "&LT;" returns "&lt;". Its length
                // still equals that of the matched text.
                return PairOf(row);
            }
        }
    }
    return {};
}

std::string EncodeUtf8(uint32_t codePoint)
{
    // Surrogates and values above U+10FFFF have no UTF-8 form.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = 0xFFFD;
    }
    std::string bytes;
    if (codePoint < 0x80) {
        bytes += char(codePoint);
    } else if (codePoint < 0x800) {
        bytes += char(0xC0 | (codePoint >> 6));
        bytes += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // Splits 16 bits as 4, 6 and 6: U+2264 becomes E2 89 A4.
        bytes += char(0xE0 | (codePoint >> 12));
        bytes += char(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += char(0x80 | (codePoint & 0x3F));
    } else {
        bytes += char(0xF0 | (codePoint >> 18));
        bytes += char(0x80 | ((codePoint >> 12) & 0x3F));
        bytes += char(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += char(0x80 | (codePoint & 0x3F));
    }
    return bytes;
}

// On failure codePoint is left untouched, so test the length first. A zero byte is valid and
// returns length 1.
size_t DecodeUtf8(std::string_view text, uint32_t& codePoint)
{
    if (text.empty()) {
        return 0;
    }
    // char may be signed; the cast keeps bytes from 0x80 up from comparing as negative.
    const auto byte = [&](size_t i) { return uint8_t(text[i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    size_t length = 0;
    uint32_t value = 0;
    uint32_t minimum = 0;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Catches what the lead byte lets through: E0 80 80 is overlong, ED A0 80 gives the surrogate
    // U+D800, and F4 90 80 80 gives 0x110000.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}
