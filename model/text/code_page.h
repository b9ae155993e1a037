// Text encodings. Text in memory is UTF-8, which is also the system code page
// here, so "ANSI" and UTF-8 are one encoding. Text that is not valid UTF-8 was
// written by the older Windows program in its legacy code page (a setting,
// windows-1252 by default) and is converted from it; no byte is ever lost.
#pragma once

#include <string>
#include <string_view>

inline constexpr const char* kDefaultLegacyCodePage = "windows-1252";

// True for well-formed UTF-8: no overlong forms, surrogates or code points
// above U+10FFFF, no sequence cut short.
bool IsValidUtf8(std::string_view text);

// Valid UTF-8 comes back unchanged; any other text is converted from the
// legacy code page as a whole. A byte that code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90 and 0x9D of windows-1252) becomes the code point of the
// same number, so the result is always valid UTF-8 and keeps every byte.
std::string ConvertAnsiToUtf8(std::string text);

// The code page that older files are read in, by its iconv name. Returns
// false, keeping the previous one, when iconv does not know the name.
bool SetLegacyCodePage(const std::string& name);
std::string GetLegacyCodePage();
