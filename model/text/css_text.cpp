/*
 * Builds style sheet text in layers: numbers are formatted first, lengths and colours are made
 * from them, and whole declarations from those. Digits come from to_chars, so the locale has no
 * influence. The functions keep no state between calls; apart from the indent helper, which
 * extends the caller's string, they return their result. Several take an index as stored in the
 * settings of an element and look it up in a constant table, checking its range before the access.
 */
#include "model/text/css_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// A float from a file may be anything; the whole number of a size saturates
// instead of overflowing, and NaN counts as 0.
int32_t TruncateToInt32(float value)
{
    // Converting NaN or an out-of-range float to an integer is undefined, so these cases are
    // settled before the cast.
    if (std::isnan(value)) {
        return 0;
    }
    // 2147483648 is exact as a float while the int32 maximum is not, hence the comparison with the
    // power of two.
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return int32_t(value);
}

std::string FormatOneDecimal(float value)
{
    std::array<char, 64> buffer;
    // Same digits as printf("%.1f") of the value, without the locale.
    auto [end, error]
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
    // The buffer holds even the largest float written in full, so this is only a fallback.
    if (error != std::errc()) {
        return FormatInt(TruncateToInt32(value));
    }
    return std::string(buffer.data(), end);
}

const char* UnitText(int32_t unit)
{
    static constexpr std::array<const char*, 5> kUnits = { "", "px", "%", "pt", "em" };
    return unit >= 1 && unit <= 4 ? kUnits[size_t(unit)] : "";
}

// Font size and line height differ only in the units whose number keeps its
// decimal: em alone for a font size, em and the bare "value" for line height.
std::string MakeCssSize(
    const char* property, float size, int32_t unit, int32_t firstDecimalUnit, int32_t lastDecimalUnit)
{
    if (unit <= 0) {
        return std::string();
    }
    std::string text = std::string(" ") + property + ":";
    // Zero needs no unit in CSS, so it is written bare whichever unit is set.
    if (size == 0.0f) {
        return text + "0;";
    }
    // Other units drop the fraction: 12.7 with unit 3 gives "12pt", while 1.5 with unit 4 gives
    // "1.5em".
    if (unit >= firstDecimalUnit && unit <= lastDecimalUnit) {
        text += FormatFloat(size);
    } else {
        text += FormatInt(TruncateToInt32(size));
    }
    return text + UnitText(unit) + ";";
}

} // namespace

std::string FormatInt(int32_t value, bool trailingBlank)
{
    std::array<char, 16> buffer;
    // The longest result, "-2147483648", has 11 characters, so the conversion cannot run out of
    // room and its error code is not examined.
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    if (trailingBlank) {
        text += ' ';
    }
    return text;
}

std::string FormatFloat(float value)
{
    // Any fraction, on either side of zero, keeps its decimal: -1.5 is
    // "-1.5", not "-1".
    if (std::isfinite(value) && value != std::trunc(value)) {
        return FormatOneDecimal(value);
    }
    // Infinities arrive here as well and give the int32 limits; NaN gives "0".
    return FormatInt(TruncateToInt32(value));
}

std::string FormatCssColor(COLORREF colour, bool trailingBlank)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    // A COLORREF keeps red in its lowest byte, so printing the number itself would swap red and
    // blue. RGB(255, 128, 0) becomes "#FF8000".
    for (uint8_t part : { GetRValue(colour), GetGValue(colour), GetBValue(colour) }) {
        text += kDigits[part >> 4];
        text += kDigits[part & 0x0F];
    }
    if (trailingBlank) {
        text += ' ';
    }
    return text;
}

std::string FormatCssPixels(int32_t value, bool trailingBlank)
{
    if (value == 0) {
        return FormatInt(0, trailingBlank);
    }
    return FormatInt(value) + (trailingBlank ? "px " : "px");
}

std::string FormatCssPercent(int32_t value)
{
    return FormatInt(value) + "%";
}

std::string FormatCssBoxValues(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The shortest form is tried first. CSS fills in omitted sides from the opposite ones, so
    // equal left and right allow three values: left 5, top 10, right 5, bottom 20 gives "10px 5px
    // 20px". Equal top and bottom alone save nothing, since left is written last.
    if (left == top && top == right && right == bottom) {
        return FormatCssPixels(top);
    }
    if (top == bottom && left == right) {
        return FormatCssPixels(top) + " " + FormatCssPixels(left);
    }
    if (left == right) {
        return FormatCssPixels(top) + " " + FormatCssPixels(left) + " " + FormatCssPixels(bottom);
    }
    return FormatCssPixels(top) + " " + FormatCssPixels(right) + " " + FormatCssPixels(bottom) + " "
        + FormatCssPixels(left);
}

std::string GetCssBorderStyleName(int32_t style, bool trailingBlank)
{
    // The position in this table is the style number, so moving an entry changes what existing
    // numbers produce.
    static constexpr std::array<const char*, 10> kStyles = {
        "none",
        "solid",
        "hidden",
        "dashed",
        "dotted",
        "double",
        "groove",
        "inset",
        "outset",
        "ridge",
    };
    if (style < 0 || style >= int32_t(kStyles.size())) {
        return "none";
    }
    std::string text = kStyles[size_t(style)];
    if (trailingBlank) {
        text += ' ';
    }
    return text;
}

std::string MakeCssFontFamily(const std::string& family, bool withSemicolon)
{
    if (family.empty()) {
        return std::string();
    }
    // The family goes in as given; quotes around a name and commas between names must already be
    // in it.
    return " font-family:" + family + (withSemicolon ? ";" : "");
}

std::string MakeCssTextAlign(int32_t align, bool leadingBlank)
{
    static constexpr std::array<const char*, 5> kAligns = { "", "left", "right", "center", "justify" };
    if (align == 0) {
        return std::string();
    }
    // An index outside the list still writes the property, with no keyword.
    const char* keyword = align > 0 && align < int32_t(kAligns.size()) ? kAligns[size_t(align)] : "";
    return std::string(leadingBlank ? " " : "") + "text-align:" + keyword + ";";
}

std::string MakeCssFontWeight(int32_t weight)
{
    static constexpr std::array<const char*, 5> kNamedWeights = { "", "normal", "bold", "bolder", "lighter" };
    // Weights 1 to 4 are keywords and 5 to 13 stand for 100 to 900, so 7 gives (7 - 4) * 100 =
    // 300.
    if (weight == 0) {
        return std::string();
    }
    if (weight >= 1 && weight <= 4) {
        return std::string(" font-weight:") + kNamedWeights[size_t(weight)] + ";";
    }
    if (weight >= 5 && weight <= 13) {
        return " font-weight:" + FormatInt((weight - 4) * 100) + ";";
    }
    // Any other weight leaves an empty declaration, which CSS ignores.
    return ";";
}

std::string MakeCssLetterSpacing(int32_t pixels)
{
    // Only zero counts as not set; a negative spacing is written, -1 as "-1px".
    if (pixels == 0) {
        return std::string();
    }
    return " letter-spacing:" + FormatCssPixels(pixels) + ";";
}

std::string MakeCssFontSize(float size, int32_t unit)
{
    // First and last decimal unit are both 4, so em alone keeps a fraction.
    return MakeCssSize("font-size", size, unit, 4, 4);
}

std::string MakeCssLineHeight(float value, int32_t unit)
{
    // The open upper end lets each unit from 4 on keep its decimal; those above 4 have no unit
    // text, so 1.5 with unit 5 gives " line-height:1.5;".
    return MakeCssSize("line-height", value, unit, 4, std::numeric_limits<int32_t>::max());
}

std::string MakeCssMargin(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // There is no "not set" value here: four zeros still write " margin:0;", which overrides a
    // margin inherited from another rule or the browser's defaults.
    return " margin:" + FormatCssBoxValues(left, top, right, bottom) + ";";
}

std::string MakeCssMarginFromRect(const RECT& rect)
{
    // The RECT serves as four separate widths, not as a position and size.
    return MakeCssMargin(rect.left, rect.top, rect.right, rect.bottom);
}

std::string MakeCssPadding(int32_t left, int32_t top, int32_t right, int32_t bottom, bool withSemicolon)
{
    // Without the semicolon the caller has to end the declaration itself before adding another.
    return " padding:" + FormatCssBoxValues(left, top, right, bottom) + (withSemicolon ? ";" : "");
}

std::string MakeCssPaddingFromRect(const RECT& rect)
{
    return MakeCssPadding(rect.left, rect.top, rect.right, rect.bottom, true);
}

std::string MakeCssBackgroundColor(COLORREF colour)
{
    // This is the shorthand property, so it also resets a background picture declared earlier for
    // the same element.
    return " background:" + FormatCssColor(colour) + ";";
}

std::string MakeCssColor(COLORREF colour)
{
    return " color:" + FormatCssColor(colour) + ";";
}

std::string MakeCssBackground(
    const std::string& colour, const std::string& reference, const std::string& repeat)
{
    if (reference.empty()) {
        return colour.empty() ? std::string() : " background:" + colour + ";";
    }
    // No ";" is added in this branch: the repeat text has to bring it, as the words of
    // GetCssRepeatWord do. "#FFFFFF", "a.png" and "repeat-x;" give " background:#FFFFFF
    // url("a.png") repeat-x;".
    return " background:" + colour + (colour.empty() ? "" : " ") + "url(\"" + reference + "\") " + repeat;
}

const char* GetCssRepeatWord(int32_t repeat)
{
    static constexpr std::array<const char*, 4> kWords
        = { "no-repeat;", "repeat-x;", "repeat-y;", "repeat;" };
    // Without its ";" the declaration would run into the next one.
    return repeat >= 0 && repeat < int32_t(kWords.size()) ? kWords[size_t(repeat)] : ";";
}

void AppendIndent(std::string& text, int32_t depth)
{
    // A negative depth converted to size_t would ask for an enormous number of blanks.
    if (depth > 0) {
        text.append(size_t(depth) * 2, ' ');
    }
}

std::string EscapeCssIdentifier(std::string_view text)
{
    static const char kHex[] = "0123456789abcdef";
    const auto hexEscape = [](std::string& out, unsigned char c) {
        out += '\\';
        if (c >= 16) {
            out += kHex[c >> 4];
        }
        out += kHex[c & 15];
        // The blank ends the escape and is swallowed by the CSS parser; without it a following
        // letter such as "a" would be read as another hex digit.
        out += ' ';
    };
    std::string escaped;
    escaped.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that the bytes of non-ASCII characters compare as 0x80 and above and are
        // copied through.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool digit = c >= '0' && c <= '9';
        // The order of the branches matters: digits in a leading position must be caught before
        // the branch that copies digits. For "-1a" the "-" is copied, "1" becomes "\31 " and "a"
        // follows, giving "-\31 a".
        if (c == 0) {
            escaped += "\xEF\xBF\xBD";
        } else if (c < 0x20 || c == 0x7F || (digit && (i == 0 || (i == 1 && text[0] == '-')))
            || std::string_view(" ;{}").find(char(c)) != std::string_view::npos) {
            hexEscape(escaped, c);
        } else if (c == '-' && i == 0 && text.size() == 1) {
            escaped += "\\-";
        } else if (c >= 0x80 || digit || c == '-' || c == '_' || (c >= 'a' && c <= 'z')
            || (c >= 'A' && c <= 'Z')) {
            escaped += char(c);
        } else {
            escaped += '\\';
            escaped += char(c);
        }
    }
    return escaped;
}
