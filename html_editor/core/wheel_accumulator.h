// Turns mouse-wheel rotation into whole scroll pages: a mouse sends one
// full step per notch, a touchpad many small ones, which add up to a page
// only once they make a full step together.
#pragma once

#include <cstdint>

class CWheelAccumulator
{
public:
    // Adds a rotation (positive away from the user) of a device whose full
    // step is delta; returns the pages to scroll, positive upwards. A turn
    // the other way starts the sum again.
    int32_t Add(int32_t rotation, int32_t delta);

private:
    int32_t m_nSum = 0;
};
