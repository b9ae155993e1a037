// The per-kind settings of a box: arrays of slots that each element kind
// names in its header under model/box/slots/. Outside the stored formats'
// reader and writer (CElementRecordPositions) a slot is reached only by its
// name.
#pragma once

#include "model/box/element_slots.h"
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

    // A named slot (see element_slots.h).
    bool& operator[](CFlagSlot slot) { return m_abFlag[slot.m_nIndex]; }
    bool operator[](CFlagSlot slot) const { return m_abFlag[slot.m_nIndex]; }
    int32_t& operator[](CValueSlot slot) { return m_anValue[slot.m_nIndex]; }
    int32_t operator[](CValueSlot slot) const { return m_anValue[slot.m_nIndex]; }
    float& operator[](CFloatSlot slot) { return m_afValue[slot.m_nIndex]; }
    float operator[](CFloatSlot slot) const { return m_afValue[slot.m_nIndex]; }
    COLORREF& operator[](CColorSlot slot) { return m_aclrColor[slot.m_nIndex]; }
    COLORREF operator[](CColorSlot slot) const { return m_aclrColor[slot.m_nIndex]; }
    RECT& operator[](CRectSlot slot) { return m_arcRect[slot.m_nIndex]; }
    const RECT& operator[](CRectSlot slot) const { return m_arcRect[slot.m_nIndex]; }
    std::string& operator[](CTextSlot slot) { return m_astrText[slot.m_nIndex]; }
    const std::string& operator[](CTextSlot slot) const { return m_astrText[slot.m_nIndex]; }

    // Each colour slot in turn, whatever the kind names it: a change of all
    // of a box's colours at once.
    template <typename Change> void ForEachColor(Change change)
    {
        for (COLORREF& colour : m_aclrColor) {
            change(colour);
        }
    }
    // Whether the flag, value, colour and rectangle slots and the contents
    // rows hold the same (the sizes and texts aside).
    bool SameChoicesAndRows(const CElementData& other) const;

    // Contents rows of the list-like kinds; their grouping is the kind's own.
    std::vector<std::string> m_vecRows;
    // Table cells of a Big Text Box II, each behind a 20-character prefix.
    std::vector<std::string> m_vecRows2;
    std::vector<int32_t> m_vecNumbers;

private:
    friend class CElementRecordPositions;

    std::array<bool, kElementFlagCount> m_abFlag {};
    std::array<int32_t, kElementValueCount> m_anValue {};
    std::array<float, kElementFloatCount> m_afValue {};
    std::array<COLORREF, kElementColorCount> m_aclrColor {};
    std::array<RECT, kElementRectCount> m_arcRect {};
    std::array<std::string, kElementTextCount> m_astrText;
};

// A Big Text Box II table has at most this many columns.
inline constexpr size_t kMaxTableColumns = 40;

// The Big Text Box II table's column count as every reader uses it: the
// stored number held to 0..kMaxTableColumns (below 1 is no column).
size_t TableColumnCount(const CElementData& data);
