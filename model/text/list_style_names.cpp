/*
 * Turns a stored list style number into its CSS keyword by indexing a fixed table, with "none" for
 * numbers outside it.
 */
#include "model/text/list_style_names.h"

#include <array>
#include <string_view>

namespace {

// Index = style number - 1; the numbers are stored in project files.
constexpr std::array<std::string_view, 20> kListStyleTypeNames = {
    "disc",
    "circle",
    "square",
    "decimal",
    "decimal-leading-zero",
    "lower-roman",
    "upper-roman",
    "lower-alpha",
    "upper-alpha",
    "lower-greek",
    "lower-latin",
    "upper-latin",
    "hebrew",
    "armenian",
    "georgian",
    "cjk-ideographic",
    "hiragana",
    "katakana",
    "hiragana-iroha",
    "katakana-iroha",
};

} // namespace

std::string GetCssListStyleTypeName(int32_t listStyle)
{
    // Tested before the subtraction, so the index stays within 0 to 19: style 20 reads entry 19,
    // "katakana-iroha".
    if (listStyle < 1 || listStyle > int32_t(kListStyleTypeNames.size())) {
        return "none";
    }
    return std::string(kListStyleTypeNames[std::size_t(listStyle - 1)]);
}
