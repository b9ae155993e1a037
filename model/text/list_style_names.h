// The CSS list-style-type keywords of the list element kinds' numbered styles.
#pragma once

#include <cstdint>
#include <string>

// The keyword for styles 1 to 20 ("disc" … "katakana-iroha"); "none" for 0 and
// any other number.
std::string GetCssListStyleTypeName(int32_t listStyle);
