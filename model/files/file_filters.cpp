// The filters of the open-file dialogs.
#include "model/files/file_filters.h"

#include <algorithm>
#include <vector>

const char kImageFileFilter[]
    = "All Supported Files (*.JPG;*.JPEG;*.JPE;*.JFIF;*.GIF;*.PNG)|*.JPG;*.JPEG;*.JPE;*.JFIF;*.GIF;*.PNG|"
      "JPEG (*.JPG;*.JPEG;*.JPE;*.JFIF;)|*.JPG;*.JPEG;*.JPE;*.JFIF|GIF (*.GIF)|*.gif|PNG Files "
      "(*.PNG)|*.PNG||";

const char kExecutableFileFilter[] = "Executable File|*|";

namespace {

// Empty fields are kept, so "a||b" split at '|' gives "a", "" and "b", and an empty text gives one
// empty part.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Only the letters A to Z change, whatever the locale, so the bytes of UTF-8 characters beyond
// ASCII stay as they are.
std::string ChangeAsciiCase(std::string text, bool upper)
{
    for (char& c : text) {
        if (upper && c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

std::string BothCasePatterns(const std::string& patterns)
{
    std::vector<std::string> out;
    for (const std::string& pattern : Split(patterns, ';')) {
        if (pattern.empty())
            continue;
        for (const std::string& variant :
            { pattern, ChangeAsciiCase(pattern, false), ChangeAsciiCase(pattern, true) }) {
            // Variants that come out equal are listed once: "*.GIF" gives "*.GIF;*.gif", and "*"
            // stays a single "*".
            if (std::find(out.begin(), out.end(), variant) == out.end())
                out.push_back(variant);
        }
    }
    std::string joined;
    for (const std::string& pattern : out)
        joined += (joined.empty() ? "" : ";") + pattern;
    return joined;
}

} // namespace

std::string MakeCaseBlindWildcard(const std::string& filter)
{
    std::string body = filter;
    // Closing bars must go before the split, or "||" would leave two empty fields that the loop
    // below takes for another pair.
    while (!body.empty() && body.back() == '|')
        body.pop_back();
    const std::vector<std::string> fields = Split(body, '|');
    std::string wildcard;
    // Fields are taken as caption and pattern; a last caption without a pattern is dropped.
    // "Executable File|*|" ends up as "Executable File|*".
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        if (!wildcard.empty())
            wildcard += '|';
        wildcard += fields[i] + '|' + BothCasePatterns(fields[i + 1]);
    }
    return wildcard;
}
