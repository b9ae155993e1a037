// The splash bar's drawing rules without its window: the colour ramps of
// the header, the track and the twenty animation phases, the bar's width
// and filling, the ramp each paint shows, and the step text kept within
// its buffer at a character boundary.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SRampColour
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const SRampColour&, const SRampColour&) = default;
};

using CColourRamp = std::vector<SRampColour>;

// n colours from the top colour to about the middle of the two, then from
// the first colour back towards the middle: a two-tone, glass-like band.
CColourRamp MakeTwoToneRamp(SRampColour first, int n, SRampColour top);
// n colours from RGB(173, 255, 45) to RGB(0, 128, 0).
CColourRamp MakeHeaderRamp(int n);

class CLightProgressRamps
{
public:
    static constexpr int kBarHeight = 21;
    static constexpr int kHeaderHeight = 25;
    static constexpr int kPhases = 20;
    static constexpr int kTrack = 0; // 1 to 20: animation ramps 0 to 19; 21 to 40 their mirror
    static constexpr int kHeader = 41;

    CLightProgressRamps();
    const CColourRamp& Ramp(int index) const { return m_ramps[static_cast<size_t>(index)]; }
    const CColourRamp& Animation(int ramp) const { return m_ramps[static_cast<size_t>(1 + ramp)]; }

private:
    std::array<CColourRamp, 42> m_ramps;
};

// The animation ramp of column c (0 to 39) of the animation strip.
int AnimationRampOfColumn(int column);
// The ramp a paint in the phase shows over the filled part (column 2 x phase).
inline int AnimationRampOfPhase(int phase)
{
    return AnimationRampOfColumn(2 * phase);
}

struct SBarGeometry
{
    int left = 0;
    int width = 0;
    int filled = 0;
    friend bool operator==(const SBarGeometry&, const SBarGeometry&) = default;
};
// The bar in a client area of the width: an eighth of it free on each side.
SBarGeometry LightProgressBarGeometry(int clientWidth, int percent);

// The text cut to at most maxBytes bytes without splitting a UTF-8 sequence.
std::string CutAtCharacterBoundary(const std::string& text, size_t maxBytes);
