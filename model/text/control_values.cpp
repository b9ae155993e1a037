// How the dialogs read numbers out of their edit fields.
#include "model/text/control_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char LowerAscii(char c)
{
    // Bytes outside A to Z pass unchanged, so the parts of a UTF-8 character must match exactly.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

int32_t ParseControlInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // One above the int32 maximum, so that the magnitude of -2147483648 still fits; the final
    // clamp brings a positive 2147483648 down to 2147483647.
    constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), kLimit);
    if (negative)
        value = -value;
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

float ParseControlFloat(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    // from_chars skips no white space and takes no "+", so both are consumed here and the sign is
    // applied at the end.
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Only decimal numbers: from_chars would also read "inf" and "nan",
    // which no edit field means.
    if (i >= text.size() || !((text[i] >= '0' && text[i] <= '9') || text[i] == '.'))
        return 0.0f;
    double value = 0.0;
    const auto result
        = std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large gives the largest float, too small gives 0.
        const bool huge = [&] {
            for (const char* p = text.data() + i; p < result.ptr; ++p) {
                if (*p == 'e' || *p == 'E')
                    return p + 1 < result.ptr && p[1] != '-';
            }
            return true;
        }();
        value = huge ? std::numeric_limits<float>::max() : 0.0;
    } else if (result.ec != std::errc()) {
        // Reached when no number could be formed, as for a lone ".".
        return 0.0f;
    }
    // A double can hold numbers that a float cannot, and converting one of those is undefined;
    // 1e39 becomes the largest float here.
    value = std::clamp(
        value, -double(std::numeric_limits<float>::max()), double(std::numeric_limits<float>::max()));
    return float(negative ? -value : value);
}

int32_t ClampControlInt(int32_t value)
{
    return std::clamp(value, kControlIntMin, kControlIntMax);
}

int FindItemStartingWith(const std::vector<std::string>& items, std::string_view text)
{
    // Every item begins with the empty text, so without this check an empty field would select an
    // entry.
    if (text.empty())
        return -1;
    const size_t count = items.size();
    for (size_t step = 0; step < count; ++step) {
        // Three items are tried in the order 1, 2, 0, and a single item as 0. An empty list never
        // enters the loop, so there is no division by zero.
        const size_t index = (step + 1) % count;
        const std::string& item = items[index];
        // The length is compared first because std::equal reads as many characters from the item
        // as the text has.
        if (item.size() >= text.size()
            && std::equal(text.begin(), text.end(), item.begin(),
                [](char a, char b) { return LowerAscii(a) == LowerAscii(b); }))
            return int(index);
    }
    return -1;
}
