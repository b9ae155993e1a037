// Page texts in the character set their page declares. The model's text is
// UTF-8; a page in another character set is converted to it, and each
// character the set lacks becomes a numeric character reference.
#pragma once

#include <string>

// "utf-8" in any letter case.
bool IsUtf8Charset(const std::string& charset);

// The UTF-8 text in the given character set. A set that iconv does not know
// keeps the ASCII characters and writes every other one as a reference,
// which any ASCII-based set reads back. Bytes that are not valid UTF-8
// become U+FFFD.
std::string EncodePageText(const std::string& utf8, const std::string& charset);
