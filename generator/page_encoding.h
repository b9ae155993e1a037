// Page texts in the character set their page declares. The model's text is
// UTF-8; a page in another character set is converted to the encoding a
// browser reads that label as, and each character the set lacks becomes a
// reference: a numeric character reference in markup, a CSS escape inside
// a style element.
#pragma once

#include <string>

// The label a page declaring `charset` is written with: the label itself
// (without surrounding blanks) when browsers read it as an encoding that
// keeps ASCII, else "utf-8": an empty label, one browsers do not know
// ("ibm852", "x-euc"), and one they read as UTF-16, as the replacement
// decoder (HZ, ISO-2022-KR, ISO-2022-CN) or as x-user-defined.
std::string PageOutputCharset(const std::string& charset);

// True for every label browsers read as UTF-8 ("utf-8", "UTF8",
// "unicode-1-1-utf-8", ...), in any letter case.
bool IsUtf8Charset(const std::string& charset);

// The UTF-8 text in the encoding browsers read the label as ("iso-8859-1"
// as windows-1252, "shift_jis" as windows-31j, ...). A label that
// PageOutputCharset replaces by UTF-8 leaves the text as it is. A character
// the encoding lacks becomes "&#N;", or "\XXXX " between "<style...>" and
// "</style>", where character references are not decoded. Bytes that are
// not valid UTF-8 become U+FFFD.
std::string EncodePageText(const std::string& utf8, const std::string& charset);
