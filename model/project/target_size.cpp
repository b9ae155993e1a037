/*
 * Clamps a typed page size to the shared bounds, each side on its own, and records which sides
 * were changed and which were too small.
 */
#include "model/project/target_size.h"

STargetSizeCheck CheckTargetSize(int32_t width, int32_t height)
{
    STargetSizeCheck check;
    check.width = width;
    check.height = height;
    // Exactly 100 passes unchanged; 99 becomes 100 and makes Accepted() false.
    if (width < kMinTargetSize) {
        check.width = kMinTargetSize;
        check.widthTooSmall = check.widthChanged = true;
    } else if (width > kMaxTargetSize) {
        check.width = kMaxTargetSize;
        check.widthChanged = true;
    }
    if (height < kMinTargetSize) {
        check.height = kMinTargetSize;
        check.heightTooSmall = check.heightChanged = true;
    } else if (height > kMaxTargetSize) {
        check.height = kMaxTargetSize;
        check.heightChanged = true;
    }
    return check;
}
