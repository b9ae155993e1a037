// What the layout combo of the Element Tool holds and draws, without the
// window: per item a name, a depth and the tree-line flags (one per level
// 0 .. depth: the level's vertical line runs on through this item), the
// text's indent and the coloured tree lines of an item.
#pragma once

#include "model/types.h"

#include <array>
#include <string>
#include <vector>

// The pens of the tree lines; level n uses pen n mod 6.
inline constexpr std::array<COLORREF, 6> kLayoutComboLinePens = { RGB(255, 127, 0), RGB(0, 127, 0),
    RGB(0, 127, 255), RGB(255, 127, 0), RGB(0, 127, 0), RGB(0, 127, 255) };

struct SLayoutComboItem
{
    std::string name;
    int depth = 0;
    std::vector<bool> lineFlags;
};

class CLayoutComboItems
{
public:
    void Add(const std::string& name, int depth, const std::vector<bool>& lineFlags);
    // An index beyond the last item is ignored.
    void SetName(size_t index, const std::string& name);
    void Delete(size_t index);
    void Clear() { m_items.clear(); }
    size_t GetCount() const { return m_items.size(); }
    const SLayoutComboItem& Get(size_t index) const { return m_items.at(index); }

private:
    std::vector<SLayoutComboItem> m_items;
};

// One line, drawn from the first point to the second (which is left out).
struct SLayoutComboLine
{
    int pen;
    int x1;
    int y1;
    int x2;
    int y2;

    friend bool operator==(const SLayoutComboLine&, const SLayoutComboLine&) = default;
};

struct SLayoutComboItemDrawing
{
    int textX = 0;
    std::vector<SLayoutComboLine> lines;
};

// The text's x and the tree lines of an item in rectangle r. The lines'
// x positions count from 0 (where the list's items start), not from r.left.
SLayoutComboItemDrawing LayoutComboItemDrawing(const RECT& r, int depth, const std::vector<bool>& lineFlags);
