// Colours and numbers as the texts the settings and colour lists store:
// nine decimal digits (three each for red, green, blue) and hexadecimal.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <string>

// "%03d%03d%03d" of red, green and blue: red 1, green 2, blue 3 is "001002003".
std::string FormatColorAsDigits(COLORREF colour);

// Red from the first three characters, green from the three from the fourth
// on, blue from the last three; each part read as a decimal number from its
// start (blanks and a sign allowed; nothing readable gives 0), low eight bits
// kept. Never fails.
COLORREF ParseColorDigits(std::string text);

// "%06x": lower-case, at least six digits; a negative number gives eight.
std::string FormatHex6(int32_t value);

// The text read as a hexadecimal number from its start: leading blanks, an
// optional sign and "0x" are allowed and reading stops at the first other
// character; 0 when there is no digit. A number beyond the int32 range gives
// the nearest limit.
int32_t ParseHexNumber(std::string text);
