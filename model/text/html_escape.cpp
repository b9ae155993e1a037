#include "model/text/html_escape.h"

#include <string_view>

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::string::size_type pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

struct EntityReplacement
{
    std::string_view from;
    std::string_view to;
};

// Older files stored these signs as the Korean code page's byte pairs A2 D3,
// A2 D4, A2 B6 and A2 E6; in UTF-8 text they are their Unicode characters.
constexpr EntityReplacement kReplacements[] = {
    { "& ", "&amp; " },
    { "\"", "&quot;" },
    { "\u2020", "&dagger;" },
    { "\u2021", "&Dagger;" },
    { "\u2030", "&permil;" },
    { "\u20AC", "&euro;" },
};

} // namespace

void EscapeHtmlSpecialChars(std::string& text)
{
    for (const EntityReplacement& replacement : kReplacements) {
        ReplaceAll(text, replacement.from, replacement.to);
    }
}
