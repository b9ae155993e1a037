// One piece of a Colorful Text element as its item editor ("Edit Contents")
// shows it, and how the piece's nine rows map to it: rows 0 (size), 1
// (unit), 2 (bold mark "O"), 6 (colour digits), 7 (text) and 8 (link);
// rows 3 to 5 belong to others and are left alone.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kColorfulRowsPerItem = 9;

struct CColorfulItem
{
    std::string m_strText;
    std::string m_strLink;
    float m_fSize = 0.0f;
    int32_t m_nUnit = 0;
    bool m_bBold = false;
    COLORREF m_clrColor = 0;
    // The editor's answer: the user picked the colour (black included),
    // rather than leaving the picker as it opened.
    bool m_bColorChosen = false;

    friend bool operator==(const CColorfulItem&, const CColorfulItem&) = default;
};

// False when the rows do not hold all nine rows of the item.
bool HasColorfulItem(const std::vector<std::string>& rows, int index);
// The item's members from its rows; the item must exist.
CColorfulItem ReadColorfulItem(const std::vector<std::string>& rows, int index);
void WriteColorfulItem(std::vector<std::string>& rows, int index, const CColorfulItem& item);

// The size as stored and shown: one decimal when it has a fraction; a size
// that is no finite number is 0.
std::string FormatColorfulSize(float size);
float ParseColorfulSize(const std::string& text);
