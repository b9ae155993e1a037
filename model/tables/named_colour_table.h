// The fixed table of 151 named colours: the default colour list, and the
// colour combo boxes' list while the user has none. It ends with the entries
// "custom" and "more" that the combo boxes show last.
#pragma once

#include "model/tables/colour_entry.h"

#include <array>

inline constexpr std::size_t kNamedColorCount = 151;

// A compile-time constant: there is nothing to build at start-up.
extern const std::array<CColorEntry, kNamedColorCount> g_namedColorTable;
