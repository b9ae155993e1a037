// Where the group box draws its parts, and its caption gradient: plain
// rules that the window follows and tests check without a display.
#pragma once

#include "model/types.h"

#include <vector>

// Box styles: the rounded frame with a caption tab, or (any other value)
// the window look with a caption bar over a filled client area.
inline constexpr int kGroupBoxRounded = 0;
inline constexpr int kGroupBoxWindow = 1;

// Caption alignment: 1 centre, 2 right, anything else left.
inline constexpr int kGroupAlignLeft = 0;
inline constexpr int kGroupAlignCentre = 1;
inline constexpr int kGroupAlignRight = 2;

struct SGroupBoxLayout
{
    // The client area shrunk by one pixel on every side.
    RECT inner;
    // Where the caption is drawn, vertically centred.
    RECT text;
    // Rounded look: the frame below the caption's middle, and the caption
    // tab (the text widened by 2 on each side), which clips the caption.
    RECT frame;
    RECT tab;
    // Window look: the caption bar, and the client area below it.
    RECT captionBar;
    RECT client;
};

// The parts of a box whose client area is width x height with a caption
// measuring captionWidth x captionHeight (0 x 0 without caption).
SGroupBoxLayout LayoutGroupBox(
    int width, int height, int captionWidth, int captionHeight, int style, int alignment);

// The 30 colours of the caption gradient from left to right: step k (1 to
// 30) raises each channel by 2k, a channel of 254 or more becoming 255.
std::vector<COLORREF> MakeCaptionGradient(COLORREF base);
// The gradient colour of column i of a width-wide fill.
int CaptionGradientIndex(int column, int width);
