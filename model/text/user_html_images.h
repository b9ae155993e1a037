// The pictures a user's own HTML shows from the local disk: found for the
// site, which copies them, and for layout and theme files, which carry them
// and point the text at the carried copies.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// One picture source found in a user's HTML text.
struct CUserImageSource
{
    // Indexes of the first and the last character of the src value as it
    // stands in the text.
    size_t m_nStart = 0;
    size_t m_nEnd = 0;
    // The local file it names (character references and, for a file: URL,
    // percent escapes decoded).
    std::string m_strPath;
};

// Called with the span of a src value (first and last character) and the
// local path it names.
using CLocalImageVisit = std::function<void(size_t start, size_t end, const std::string& path)>;

// Calls visit, in text order, for every img src of text that names a local
// path: an absolute path or a file: URL of this computer, whether or not the
// file exists. Sources inside comments, relative paths and web addresses are
// left alone.
void ForEachLocalImageSource(const std::string& text, const CLocalImageVisit& visit);

// Appends a record to found for every local img src of text (as
// ForEachLocalImageSource) naming an existing regular file. Returns the
// number of records appended.
int FindUserHtmlImages(const std::string& text, std::vector<CUserImageSource>& found);

// The path a local picture is to be shown from instead, or empty to keep it.
using CLocalImageTarget = std::function<std::string(const std::string& path)>;

// Rewrites every local img src of text whose path target answers with a new
// one: the value becomes that path, escaped and quoted.
void RepointLocalImageSources(std::string& text, const CLocalImageTarget& target);

// The text with its character references decoded: "&amp;", "&lt;", "&gt;",
// "&quot;", "&apos;" and numeric ones ("&#38;", "&#x26;"). Anything else,
// and a reference without its ";" or to no valid character, stays.
std::string DecodeCharacterReferences(const std::string& text);
