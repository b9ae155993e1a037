// The Flash Frame and Java Script elements' settings in the element record:
// a block aligned left, centred or right with spaces, holding a Flash movie
// or the user's own code.
#pragma once

#include "model/box/element_slots.h"

// The placing both kinds share.
namespace PositionSlots {

// BlockAlign: 0 left, 1 centred, 2 right.
inline constexpr CValueSlot Align { 0 };
// The left space serves the left alignment, the right one the right; the
// top always. The bottom is not used.
inline constexpr CRectSlot Space { 0 };

} // namespace PositionSlots

namespace FlashFrameSlots {

using PositionSlots::Align;
using PositionSlots::Space;
// 0 a Flash movie, 1 (or any other number) the user's code.
inline constexpr CValueSlot Source { 1 };
inline constexpr int32_t kMovieSource = 0;
inline constexpr int32_t kCodeSource = 1;
// The movie's place: 0 its web address, 1 (or any other number) a local
// file.
inline constexpr CValueSlot Place { 2 };
inline constexpr int32_t kWebAddress = 0;
inline constexpr int32_t kLocalFile = 1;
inline constexpr CTextSlot Address { 0 };
inline constexpr CTextSlot File { 1 };
inline constexpr CValueSlot Width { 4 };
inline constexpr CValueSlot Height { 5 };
// Written into the page as it stands.
inline constexpr CTextSlot Code { 2 };

} // namespace FlashFrameSlots

namespace JavaScriptSlots {

using PositionSlots::Align;
using PositionSlots::Space;
// Written into the page as it stands.
inline constexpr CTextSlot Code { 0 };

} // namespace JavaScriptSlots
