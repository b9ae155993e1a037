// Colours as the nine-digit texts the settings store keeps.
#pragma once

#include "model/types.h"

#include <string>

// "%03d%03d%03d" of red, green and blue: red 1, green 2, blue 3 is "001002003".
std::string FormatColorAsDigits(COLORREF colour);

// Red from the first three characters, green from the three from the fourth
// on, blue from the last three; each part read as a decimal number from its
// start (blanks and a sign allowed; nothing readable gives 0), low eight bits
// kept. Never fails.
COLORREF ParseColorDigits(std::string text);
