// The palette of a GIF: colours in order of first appearance, at most 256,
// with no colour reduction; and the colour-bit count that sizes its table.
#pragma once

#include "model/types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A 24-bit colour key to palette index map (open addressing, grows as needed).
class CColourIndexMap
{
public:
    CColourIndexMap();
    // The index stored for the colour, or -1.
    int Find(uint32_t colour) const;
    void Insert(uint32_t colour, uint8_t index);

private:
    void Grow();

    // Colour keys use 24 bits; the top byte holds the index, all ones is empty.
    std::vector<uint32_t> m_slots;
    size_t m_count = 0;
};

class CGifPalette
{
public:
    static constexpr int kMaxColours = 256;

    // Enters the transparent key as entry 0 of an empty palette; colours
    // beyond the 256th are then never drawn with it.
    void AddKey(COLORREF key);

    // The index of the colour, entering it when new and room is left. A colour
    // beyond the 256th gets the nearest entry (by RGB distance, first on a tie)
    // that is not the transparent key.
    uint8_t MapColour(COLORREF colour)
    {
        colour &= 0xFFFFFF;
        if (colour == m_lastColour) {
            return m_lastIndex;
        }
        const int known = m_map.Find(colour);
        const uint8_t index = known >= 0 ? uint8_t(known) : MapNewColour(colour);
        m_lastColour = colour;
        m_lastIndex = index;
        return index;
    }

    // The entry holding the colour, or -1.
    int Find(COLORREF colour) const;

    int GetColourCount() const { return int(m_colours.size()); }
    const std::vector<COLORREF>& GetColours() const { return m_colours; }

private:
    uint8_t MapNewColour(COLORREF colour);
    uint8_t NearestEntry(COLORREF colour) const;

    CColourIndexMap m_map;
    CColourIndexMap m_surplus;
    std::vector<COLORREF> m_colours;
    bool m_hasKey = false;
    COLORREF m_lastColour = 0xFFFFFFFF;
    uint8_t m_lastIndex = 0;
};

// Bits per pixel (1 to 8) of a table that holds colourCount colours.
int GetGifColourBits(int colourCount);
