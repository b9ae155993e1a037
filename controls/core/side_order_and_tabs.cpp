/*
 * Converts the order of the border sides between a decimal code and a list of names, moves entries
 * within such a list, and gives property tabs their colours and places. Both conversions take a
 * name's position in kSides as its digit, so that table's order fixes the meaning of the codes.
 * The functions keep no state between calls.
 */
#include "controls/core/side_order_and_tabs.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<const char*, 4> kSides { "left", "top", "right", "bottom" };

} // namespace

std::vector<std::string> SideOrderItems(int32_t code)
{
    std::vector<std::string> items;
    int32_t rest = code;
    // Four digits are read whatever the size of the code, so the leading zero of 123 still yields
    // "left". The lowest digit comes first, which is why each name is inserted at the front.
    for (int digitIndex = 0; digitIndex < 4; ++digitIndex) {
        const int32_t digit = rest % 10;
        rest /= 10;
        if (digit >= 0 && digit < 4) {
            items.insert(items.begin(), kSides[size_t(digit)]);
        }
    }
    return items;
}

int32_t SideOrderCode(const std::vector<std::string>& items)
{
    int32_t value = 0;
    for (const std::string& item : items) {
        int32_t digit = 0;
        for (size_t side = 0; side < kSides.size(); ++side) {
            if (item == kSides[side]) {
                digit = int32_t(side);
            }
        }
        // Each round leaves a free last place for the next digit, and the final division removes
        // the unused one: digits 0, 1, 2, 3 give 0, 10, 120, 1230 and then 123.
        value = (value + digit) * 10;
    }
    return value / 10;
}

void MoveSideOrderItem(std::vector<std::string>& items, size_t from, size_t to)
{
    if (from >= items.size() || to > items.size() || from == to) {
        return;
    }
    std::string item = std::move(items[from]);
    items.erase(items.begin() + std::ptrdiff_t(from));
    // Erasing moved every later place down by one. Moving 0 to 2 in left, top, right inserts at 1
    // and gives top, left, right.
    if (to > from) {
        --to;
    }
    items.insert(items.begin() + std::ptrdiff_t(to), std::move(item));
}

COLORREF TabColourForCaption(const std::string& caption)
{
    static const std::pair<const char*, COLORREF> kColours[] = {
        { "Common", 0xFFEBFA },
        { "Co..", 0xFFEBFA },
        { "Background", 0xFFF5F0 },
        { "B.G.", 0xFFF5F0 },
        { "Border", 0xF0F0FF },
        { "Border (II)", 0xF0F0FF },
        { "Bo..", 0xF0F0FF },
        { "Bo..2", 0xF0F0FF },
        { "Custom", 0xF0FFF0 },
    };
    for (const auto& [name, colour] : kColours) {
        if (caption == name) {
            return colour;
        }
    }
    return 0xFFFFFF;
}

std::vector<RECT> LayOutTabRows(const std::vector<int32_t>& widths, int32_t stripWidth, int32_t rowHeight)
{
    std::vector<RECT> tabs;
    int32_t x = 0;
    int32_t y = 0;
    for (int32_t width : widths) {
        // The test for x > 0 keeps a tab wider than the strip from leaving an empty row before it.
        if (x > 0 && x + width > stripWidth) {
            x = 0;
            y += rowHeight;
        }
        tabs.push_back(RECT { x, y, x + width, y + rowHeight });
        x += width;
    }
    return tabs;
}
