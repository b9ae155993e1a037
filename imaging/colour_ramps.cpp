/*
 * Builds colour ramps in two steps: a fixed table of 256 colours first, then SampleRamp picks
 * count entries spread evenly from its first to its last. Both builders share that sampler, so the
 * table size and the factor 255 belong together.
 */
#include "imaging/colour_ramps.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using RampTable = std::array<COLORREF, 256>;

// Entry i of a ramp of count entries is table entry 255 * i / (count - 1).
void SampleRamp(const RampTable& table, std::vector<COLORREF>& ramp, int count)
{
    ramp.resize(count > 0 ? size_t(count) : 0);
    // A divisor of 1 keeps a single entry from dividing by zero; it takes table entry 0. With
    // count 3 the entries are 0, 127 and 255.
    const int64_t last = count < 2 ? 1 : count - 1;
    for (size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = table[size_t(255 * int64_t(i) / last)];
    }
}

uint8_t Blend(int start, int end, int k)
{
    return uint8_t((start * (255 - k) + end * k) / 255);
}

} // namespace

void BuildColourRamp(COLORREF endColour, std::vector<COLORREF>& ramp, int count, COLORREF startColour)
{
    RampTable table;
    for (int k = 0; k < 256; ++k) {
        table[size_t(k)] = RGB(Blend(GetRValue(startColour), GetRValue(endColour), k),
            Blend(GetGValue(startColour), GetGValue(endColour), k),
            Blend(GetBValue(startColour), GetBValue(endColour), k));
    }
    SampleRamp(table, ramp, count);
}

void BuildGlossyBlueRamp(std::vector<COLORREF>& ramp, int count)
{
    RampTable table;
    for (int k = 0; k < 128; ++k) {
        table[size_t(k)] = RGB(uint8_t(255 - k), uint8_t((65025 - 127 * k) / 255), 255);
        table[size_t(128 + k)] = RGB(uint8_t(k), uint8_t((32640 + 127 * k) / 255), 255);
    }
    SampleRamp(table, ramp, count);
}
