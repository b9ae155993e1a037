// The Comment Line element's settings in the element record.
#pragma once

#include "model/box/element_slots.h"

namespace CommentLineSlots {
// How older boxes marked the text as one whole link; the page turns it
// into Type 1.
inline constexpr CFlagSlot OldWholeLink { 0 };
inline constexpr CFlagSlot Underline { 1 };
inline constexpr CFlagSlot NewWindow { 2 };

// BlockAlign: 0 left, 1 centre, 2 right.
inline constexpr CValueSlot Align { 0 };
// HoverKind: 0 bold, 1 underline, 2 text colour, 3 background colour.
inline constexpr CValueSlot Hover { 2 };
// 0 plain text, 1 the text as one link, 2 the user's markup with links.
inline constexpr CValueSlot Type { 3 };
inline constexpr int32_t kPlainText = 0;
inline constexpr int32_t kWholeLink = 1;
inline constexpr int32_t kLinksInText = 2;
// 0 the link as typed, 1 an e-mail address, 2 a web address.
inline constexpr CValueSlot LinkKind { 4 };
inline constexpr int32_t kLinkAsTyped = 0;
inline constexpr int32_t kEmailLink = 1;
inline constexpr int32_t kWebLink = 2;

// left: the space on the aligned side; top: the space above.
inline constexpr CRectSlot Space { 0 };

inline constexpr CColorSlot LinkColor { 4 };
inline constexpr CColorSlot HoverColor { 5 };

inline constexpr CTextSlot Text { 0 };
inline constexpr CTextSlot Link { 1 };
} // namespace CommentLineSlots
