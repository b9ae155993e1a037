// The splash bar's drawing rules.
#include "shell/light_progress_ramps.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Samples n entries of the 256-entry table.
CColourRamp Sample(const std::array<SRampColour, 256>& table, int n)
{
    CColourRamp ramp;
    // A single sample is entry 0, without a division by zero; n of 0 or less gives an empty ramp.
    const int span = n < 2 ? 1 : n - 1;
    for (int j = 0; j < n; ++j)
        ramp.push_back(table[static_cast<size_t>(j * 255 / span)]);
    return ramp;
}

uint8_t Mix(int a, int b, int i)
{
    // The weights add up to 255: i = 0 gives a and i = 255 gives b.
    return static_cast<uint8_t>((a * (255 - i) + b * i) / 255);
}

uint8_t AddCapped(uint8_t value, int step)
{
    return static_cast<uint8_t>(std::min(255, value + step));
}

} // namespace

CColourRamp MakeTwoToneRamp(SRampColour first, int n, SRampColour top)
{
    std::array<SRampColour, 256> table;
    // Each half stops about midway, which leaves a sharp edge between entries 127 and 128. With
    // greens 255 (top) and 128 (first) it falls from 255 to 191, jumps to 128 and climbs back to
    // 191. In 21 rows the edge lies between rows 10 and 11.
    for (int i = 0; i < 128; ++i) {
        table[static_cast<size_t>(i)]
            = { Mix(top.r, first.r, i), Mix(top.g, first.g, i), Mix(top.b, first.b, i) };
        table[static_cast<size_t>(128 + i)]
            = { Mix(first.r, top.r, i), Mix(first.g, top.g, i), Mix(first.b, top.b, i) };
    }
    return Sample(table, n);
}

CColourRamp MakeHeaderRamp(int n)
{
    std::array<SRampColour, 256> table;
    for (int i = 0; i < 256; ++i)
        table[static_cast<size_t>(i)] = { Mix(173, 0, i), Mix(255, 128, i), Mix(45, 0, i) };
    return Sample(table, n);
}

CLightProgressRamps::CLightProgressRamps()
{
    m_ramps[kHeader] = MakeHeaderRamp(kHeaderHeight);
    m_ramps[kTrack] = MakeTwoToneRamp({ 100, 100, 100 }, kBarHeight, { 200, 200, 200 });
    SRampColour first { 0, 128, 0 };
    SRampColour top { 173, 255, 45 };
    for (int k = 0; k < kPhases; ++k) {
        m_ramps[static_cast<size_t>(1 + k)] = MakeTwoToneRamp(first, kBarHeight, top);
        // Phase ramp 0 goes to slots 1 and 40, ramp 19 to 20 and 21, clear of the track and the
        // header.
        m_ramps[static_cast<size_t>(40 - k)] = m_ramps[static_cast<size_t>(1 + k)];
        // The cap matters for top.r, which would pass 255 at k = 17 and wrap round to a dark red.
        first.r = AddCapped(first.r, 4);
        first.g = AddCapped(first.g, 5);
        top.r = AddCapped(top.r, 5);
        top.b = AddCapped(top.b, 10);
    }
}

int AnimationRampOfColumn(int column)
{
    // Column 20 gives ramp 0 and column 39 ramp 19; column 0 would give 20, one too many, hence
    // the limit.
    return std::min(std::abs(column - 20), 19);
}

SBarGeometry LightProgressBarGeometry(int clientWidth, int percent)
{
    SBarGeometry bar;
    bar.left = clientWidth / 8;
    bar.width = std::max(clientWidth - 2 * bar.left, 0);
    // A client width of 318 gives left 39 and width 240, so 50 percent fills 120.
    bar.filled = std::clamp(percent, 0, 100) * bar.width / 100;
    return bar;
}

std::string CutAtCharacterBoundary(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // text[end] is the first byte left out. Cutting "aé" (61 C3 A9) to 2 bytes finds A9 there,
    // steps back to C3 and keeps "a".
    size_t end = maxBytes;
    // Back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}
