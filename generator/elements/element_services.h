// Services that the element writers of several kinds share: the pictures a
// user's own HTML shows from the local disk, and the attribute that makes a
// link open in a new window.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Appends a record to found for every img src of text that names a local
// picture: an absolute path or a file: URL of this computer naming an
// existing regular file. Sources inside comments, relative paths and web
// addresses are left alone. Returns the number of records appended.
int FindUserHtmlImages(const std::string& text, std::vector<CUserImageSource>& found);

// The attribute text, with its leading blank, that a link asking for a new
// window carries after its href: by "New Window Type" 0 window.open
// handlers, 1 target="_blank", any other value the user's "New Window Code".
std::string MakeNewWindowAttribute(int32_t newWindowType, const std::string& newWindowCode);

// The text with its character references decoded: "&amp;", "&lt;", "&gt;",
// "&quot;", "&apos;" and numeric ones ("&#38;", "&#x26;"). Anything else,
// and a reference without its ";" or to no valid character, stays.
std::string DecodeCharacterReferences(const std::string& text);

// The text with every two blanks written as " &nbsp;" and every "\r\n" as
// "<br>", so that a browser keeps the user's blanks and line breaks.
std::string KeepBlanksAndLineBreaks(std::string text);
