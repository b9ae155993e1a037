/*
 * Carries unspent rotation between calls: with delta 120, three turns of 50 return 0, 0, 1,
 * leaving 30.
 */
#include "html_editor/core/wheel_accumulator.h"

int32_t CWheelAccumulator::Add(int32_t rotation, int32_t delta)
{
    if (delta <= 0) {
        delta = 120;
    }
    if ((rotation > 0 && m_nSum < 0) || (rotation < 0 && m_nSum > 0)) {
        m_nSum = 0;
    }
    m_nSum += rotation;
    const int32_t pages = m_nSum / delta;
    m_nSum -= pages * delta;
    return pages;
}
