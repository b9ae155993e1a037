/*
 * Gives colours their palette indices through two hash maps, one for the entries themselves and
 * one that remembers the nearest entry of colours that came too late. Both maps probe linearly
 * from a multiplicative hash and stay at most half full, so a search always meets an empty slot.
 */
#include "imaging/gif_palette.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint32_t kEmpty = 0xFFFFFFFF;

inline size_t SlotOf(uint32_t colour, size_t mask)
{
    return size_t((colour * 2654435761u) >> 7) & mask;
}

} // namespace

CColourIndexMap::CColourIndexMap()
    : m_slots(512, kEmpty)
{
}

int CColourIndexMap::Find(uint32_t colour) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = SlotOf(colour, mask);; slot = (slot + 1) & mask) {
        const uint32_t entry = m_slots[slot];
        if (entry == kEmpty) {
            return -1;
        }
        if ((entry & 0xFFFFFF) == colour) {
            return int(entry >> 24);
        }
    }
}

// Does not look for an existing entry, so callers insert only after Find has failed.
void CColourIndexMap::Insert(uint32_t colour, uint8_t index)
{
    // 512 slots take 256 colours; the 257th doubles them. The palette's own map therefore never
    // grows, only the surplus one.
    if ((m_count + 1) * 2 > m_slots.size()) {
        Grow();
    }
    const size_t mask = m_slots.size() - 1;
    size_t slot = SlotOf(colour, mask);
    while (m_slots[slot] != kEmpty) {
        slot = (slot + 1) & mask;
    }
    m_slots[slot] = (uint32_t(index) << 24) | (colour & 0xFFFFFF);
    ++m_count;
}

void CColourIndexMap::Grow()
{
    std::vector<uint32_t> old(m_slots.size() * 2, kEmpty);
    // A slot depends on the table size, so the entries are inserted anew, which also counts them
    // again from 0.
    old.swap(m_slots);
    m_count = 0;
    for (uint32_t entry : old) {
        if (entry != kEmpty) {
            Insert(entry & 0xFFFFFF, uint8_t(entry >> 24));
        }
    }
}

void CGifPalette::AddKey(COLORREF key)
{
    if (!m_colours.empty()) {
        return;
    }
    m_hasKey = true;
    MapColour(key);
}

int CGifPalette::Find(COLORREF colour) const
{
    return m_map.Find(colour & 0xFFFFFF);
}

uint8_t CGifPalette::MapNewColour(COLORREF colour)
{
    if (m_colours.size() < kMaxColours) {
        const uint8_t index = uint8_t(m_colours.size());
        m_colours.push_back(colour);
        m_map.Insert(colour, index);
        return index;
    }
    // The palette is full and fixed from here on, so a remembered nearest entry stays right.
    const int cached = m_surplus.Find(colour);
    if (cached >= 0) {
        return uint8_t(cached);
    }
    const uint8_t index = NearestEntry(colour);
    m_surplus.Insert(colour, index);
    return index;
}

uint8_t CGifPalette::NearestEntry(COLORREF colour) const
{
    int best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    // Skipping entry 0 keeps a surplus colour from turning transparent.
    for (size_t i = m_hasKey ? 1 : 0; i < m_colours.size(); ++i) {
        const int dr = int(GetRValue(colour)) - GetRValue(m_colours[i]);
        const int dg = int(GetGValue(colour)) - GetGValue(m_colours[i]);
        const int db = int(GetBValue(colour)) - GetBValue(m_colours[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = int(i);
        }
    }
    return uint8_t(best);
}

int GetGifColourBits(int colourCount)
{
    int bits = 1;
    // 5 colours need 3 bits (a table of 8); 0 or 1 colour still gets 1 bit.
    while (bits < 8 && (1 << bits) < colourCount) {
        ++bits;
    }
    return bits;
}
