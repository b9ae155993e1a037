// The one UTF-8 decoder of the model: every routine that reads text as code
// points goes through it, so all of them agree on what is valid.
#pragma once

#include <cstddef>
#include <string_view>

// The code point that starts at text[at] and its length in bytes. A byte
// that does not start a complete, well-formed sequence (a stray
// continuation byte, a lead byte C0, C1 or F5 to FF, an overlong form, a
// surrogate, a code point above U+10FFFF, a sequence cut short) gives
// U+FFFD with length 1, so the caller moves on by one byte.
char32_t DecodeUtf8At(std::string_view text, size_t at, size_t& length);

// The code point as UTF-8 bytes (U+FFFD for a surrogate or a value above
// U+10FFFF).
void AppendUtf8(std::string& out, char32_t code);
