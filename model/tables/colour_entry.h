// One named colour of a colour list, and the user's colour list itself
// (read from "color.xml" at start-up; the colour combo boxes show it).
#pragma once

#include "model/types.h"

#include <cstddef>
#include <string_view>
#include <vector>

// A colour and a name in a fixed, zero-terminated 48-byte field.
struct CColorEntry
{
    static constexpr std::size_t kNameSize = 48;

    COLORREF m_clrColor = 0;
    char m_szName[kNameSize] = {};

    constexpr CColorEntry() = default;
    constexpr CColorEntry(std::string_view name, COLORREF colour)
        : m_clrColor(colour)
    {
        SetName(name);
    }

    constexpr std::string_view GetName() const
    {
        std::size_t length = 0;
        while (length < kNameSize && m_szName[length] != '\0') {
            ++length;
        }
        return std::string_view(m_szName, length);
    }

    // Keeps at most 47 bytes of the name, cut before a UTF-8 character that
    // would not fit whole (names from a colour-list file may be any length).
    constexpr void SetName(std::string_view name)
    {
        std::size_t length = name.size();
        if (length > kNameSize - 1) {
            length = kNameSize - 1;
            while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
                --length;
            }
        }
        for (std::size_t i = 0; i < kNameSize; ++i) {
            m_szName[i] = i < length ? name[i] : '\0';
        }
    }
};

static_assert(sizeof(CColorEntry) == 52);

// The user's colours, in file order; empty until the application fills it.
// Constant-initialised, so it exists before any other start-up code runs.
extern std::vector<CColorEntry> g_colorList;
