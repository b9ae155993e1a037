// Page texts in the character set their page declares. The model's text is
// UTF-8; a page in another character set is converted to it, and each
// character the set lacks becomes a numeric character reference.
#pragma once

#include <string>

// The set a page declaring `charset` is written in: the set itself, or
// "utf-8" for a set that does not write ASCII as ASCII (UTF-16, UTF-32,
// UTF-7, EBCDIC...), which the page's ASCII markup cannot be written in.
std::string PageOutputCharset(const std::string& charset);

// "utf-8" in any letter case.
bool IsUtf8Charset(const std::string& charset);

// The UTF-8 text in the given character set. A set that iconv does not know
// keeps the ASCII characters and writes every other one as a reference,
// which any ASCII-based set reads back. A set that PageOutputCharset
// replaces by UTF-8 leaves the text as it is. Bytes that are not valid
// UTF-8 become U+FFFD.
std::string EncodePageText(const std::string& utf8, const std::string& charset);
