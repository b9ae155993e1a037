// How the dialogs read numbers out of their edit fields and find combo
// entries by the start of their text: the rules without the windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text read as the C library's atoi reads it: leading white space and a
// sign are accepted, reading stops at the first character that is no digit,
// and no digits give 0. A number beyond the int32 range gives the nearest
// limit.
int32_t ParseControlInt(std::string_view text);

// The text read as atof reads it, whatever the locale: leading white space,
// a sign, digits with a decimal point and an exponent; reading stops at the
// first character that does not fit, and nothing readable gives 0.
float ParseControlFloat(std::string_view text);

// The smallest and largest values of the size fields.
inline constexpr int32_t kControlIntMin = 1;
inline constexpr int32_t kControlIntMax = 10000;

// The value limited to 1..10000; 0 and negative numbers become 1.
int32_t ClampControlInt(int32_t value);

// The index of the first item that begins with the text, ignoring the case
// of ASCII letters; the search starts at the second item and wraps around
// to the first. -1 when no item matches, and always for an empty text.
int FindItemStartingWith(const std::vector<std::string>& items, std::string_view text);
