// Two small rules of the Element Tool's controls: the border sides' order
// of precedence as a decimal code and as list items, and the pastel colour
// of a property tab by its caption.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <string>
#include <vector>

// The four digits of code, most significant first, as "left", "top",
// "right" and "bottom" (0..3); other digits are left out. 123 is left, top,
// right, bottom.
std::vector<std::string> SideOrderItems(int32_t code);
// The code of the items in order; an unknown item counts as "left".
int32_t SideOrderCode(const std::vector<std::string>& items);
// Moves the item at from to the place before the item now at to (to may
// be the size, for the end).
void MoveSideOrderItem(std::vector<std::string>& items, size_t from, size_t to);

// A tab's background by its exact caption (long or short form); white for
// any other caption.
COLORREF TabColourForCaption(const std::string& caption);

// Where the tabs of the given caption widths go in a strip that wraps into
// rows: left to right, a new row when the next tab would pass the width
// (a tab wider than the strip gets a row of its own).
std::vector<RECT> LayOutTabRows(const std::vector<int32_t>& widths, int32_t stripWidth, int32_t rowHeight);
