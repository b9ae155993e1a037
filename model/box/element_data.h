// The per-kind settings of a box: anonymous slots whose meaning each element
// kind's writer and property page give them.
#pragma once

#include "model/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CElementData
{
public:
    CElementData() = default;

    // Clears every slot except colours 4 to 11, which the element pages use as
    // remembered choices across a change of kind.
    void Reset();

    std::array<bool, 8> m_abFlag {};
    std::array<int32_t, 17> m_anValue {};
    std::array<float, 4> m_afValue {};
    std::array<COLORREF, 12> m_aclrColor {};
    std::array<RECT, 6> m_arcRect {};
    std::array<std::string, 6> m_astrText;
    // Contents rows of the list-like kinds; their grouping is the kind's own.
    std::vector<std::string> m_vecRows;
    // Table cells of a Big Text Box II, each behind a 20-character prefix.
    std::vector<std::string> m_vecRows2;
    std::vector<int32_t> m_vecNumbers;
};

// A Big Text Box II table has at most this many columns.
inline constexpr size_t kMaxTableColumns = 40;

// The Big Text Box II table's column count as every reader uses it: the
// stored number held to 0..kMaxTableColumns (below 1 is no column).
size_t TableColumnCount(const CElementData& data);
