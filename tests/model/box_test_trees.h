// Helpers for the box tree tests: small hand-built trees, seeded random trees
// that add up, a text form for comparing trees, and the consistency check
// every tree edit must pass.
#pragma once

#include "model/box/layout_box.h"
#include "model/box/layout_edit_options.h"

#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace boxtest {

inline CLayoutBox Leaf(
    const std::string& name, int32_t width, int32_t height, RECT space = {}, int32_t type = 1)
{
    CLayoutBox box;
    box.m_nType = type;
    box.m_strName = name;
    box.m_nWidth = width;
    box.m_nHeight = height;
    box.m_rcSpace = space;
    return box;
}

inline CLayoutBox Group(const std::string& name, bool vertical, int32_t width, int32_t height,
    std::initializer_list<CLayoutBox> children, RECT space = {})
{
    CLayoutBox box = Leaf(name, width, height, space, 0);
    box.m_bVertical = vertical;
    box.m_vecChildren.assign(children.begin(), children.end());
    return box;
}

// One line per box: name, kind, direction, size and spaces, indented.
inline void Describe(const CLayoutBox& box, std::string& text, int depth = 0)
{
    text += std::string(size_t(depth) * 2, ' ') + box.m_strName + " t" + std::to_string(box.m_nType)
        + (box.m_bVertical ? " V " : " H ") + std::to_string(box.m_nWidth) + "x"
        + std::to_string(box.m_nHeight) + " [" + std::to_string(box.m_rcSpace.left) + ","
        + std::to_string(box.m_rcSpace.top) + "," + std::to_string(box.m_rcSpace.right) + ","
        + std::to_string(box.m_rcSpace.bottom) + "]\n";
    for (const CLayoutBox& child : box.m_vecChildren) {
        Describe(child, text, depth + 1);
    }
}

inline std::string Describe(const CLayoutBox& box)
{
    std::string text;
    Describe(box, text);
    return text;
}

// Empty when the tree is consistent, else what is wrong. Children fill a box
// along its stacking direction and span it across; the root may be taller
// than its children (a page grows to its minimum height). Names are unique,
// sizes positive, and with checkParents every parent link is right.
inline std::string CheckTree(const CLayoutBox& root, bool checkParents)
{
    std::string problem;
    CNameSet names;
    size_t count = 0;
    std::function<void(const CLayoutBox&, const CLayoutBox*)> walk
        = [&](const CLayoutBox& box, const CLayoutBox* parent) {
              ++count;
              names.insert(box.m_strName);
              if (!problem.empty()) {
                  return;
              }
              if (checkParents && box.m_pParent != parent) {
                  problem = box.m_strName + ": parent link is stale";
                  return;
              }
              if (box.m_nWidth < 1 || box.m_nHeight < 1) {
                  problem = box.m_strName + ": size " + std::to_string(box.m_nWidth) + "x"
                      + std::to_string(box.m_nHeight);
                  return;
              }
              if (!box.m_vecChildren.empty()) {
                  const bool isRoot = parent == nullptr;
                  int64_t along = 0;
                  for (const CLayoutBox& child : box.m_vecChildren) {
                      along += box.m_bVertical ? child.GetOuterHeight() : child.GetOuterWidth();
                      const int32_t across = box.m_bVertical ? child.GetOuterWidth() : child.GetOuterHeight();
                      const int32_t inner = box.m_bVertical ? box.m_nWidth : box.m_nHeight;
                      const bool ok = box.m_bVertical || !isRoot ? across == inner : across <= inner;
                      if (!ok) {
                          problem = box.m_strName + ": child " + child.m_strName + " is "
                              + std::to_string(across) + " across, box is " + std::to_string(inner);
                          return;
                      }
                  }
                  const int32_t inner = box.m_bVertical ? box.m_nHeight : box.m_nWidth;
                  const bool ok = isRoot && box.m_bVertical ? along <= inner : along == inner;
                  if (!ok) {
                      problem = box.m_strName + ": children add up to " + std::to_string(along)
                          + " along, box is " + std::to_string(inner);
                      return;
                  }
              }
              for (const CLayoutBox& child : box.m_vecChildren) {
                  walk(child, &box);
              }
          };
    walk(root, nullptr);
    if (problem.empty() && names.size() != count) {
        problem = "names are not unique";
    }
    return problem;
}

// Cuts total into `parts` random shares of at least `least` each.
inline std::vector<int32_t> Cut(std::mt19937& random, int32_t total, size_t parts, int32_t least)
{
    std::vector<int32_t> shares(parts, least);
    int32_t rest = total - least * int32_t(parts);
    for (size_t i = 0; i + 1 < parts; ++i) {
        const int32_t share = std::uniform_int_distribution<int32_t>(0, rest / 2)(random);
        shares[i] += share;
        rest -= share;
    }
    shares.back() += rest;
    return shares;
}

// The colour adjustment's tree: "root" over a red "parent" group holding a
// red "child", and a plain "other" leaf. Link the parents where it is kept.
inline CLayoutBox RedColourAdjustmentTree()
{
    CLayoutBox child = Leaf("child", 100, 50);
    child.m_background.m_clrColor = RGB(255, 0, 0);
    CLayoutBox parent = Group("parent", true, 100, 50, { child });
    parent.m_background.m_clrColor = RGB(255, 0, 0);
    return Group("root", true, 100, 100, { parent, Leaf("other", 100, 50) });
}

// A consistent random tree: groups of two to four children, leaves of kinds
// 1 to 29, a few spaces and locks.
class CRandomTree
{
public:
    explicit CRandomTree(unsigned seed)
        : m_random(seed)
    {
    }

    CLayoutBox Make(int32_t width = 760, int32_t height = 600)
    {
        CLayoutBox root = Leaf("sitemain", width, height, {}, 0);
        Fill(root, 0);
        root.LinkParents(nullptr);
        return root;
    }

    // Any box of the tree, the root included when asked.
    CLayoutBox* Pick(CLayoutBox& root, bool includeRoot = false)
    {
        std::vector<CLayoutBox*> all;
        std::function<void(CLayoutBox&)> collect = [&](CLayoutBox& box) {
            if (&box != &root || includeRoot) {
                all.push_back(&box);
            }
            for (CLayoutBox& child : box.m_vecChildren) {
                collect(child);
            }
        };
        collect(root);
        return all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(m_random)];
    }

    int32_t Number(int32_t low, int32_t high)
    {
        return std::uniform_int_distribution<int32_t>(low, high)(m_random);
    }

    std::mt19937& Random() { return m_random; }

private:
    RECT Space()
    {
        auto one = [&] { return Number(0, 3) == 0 ? Number(1, 6) : 0; };
        return RECT { one(), one(), one(), one() };
    }

    void Fill(CLayoutBox& box, int depth)
    {
        const size_t count = size_t(Number(2, 4));
        const int32_t least = 30;
        const int32_t along = box.m_bVertical ? box.m_nHeight : box.m_nWidth;
        if (depth >= 3 || along < int32_t(count) * (least + 12) || (depth > 0 && Number(0, 2) == 0)) {
            if (depth > 0) {
                // Now and then an empty group, as a drag leaves behind.
                box.m_nType = Number(0, 9) == 0 ? 0 : Number(1, kElementTypeCount - 1);
                box.m_bLocked = Number(0, 9) == 0;
            }
            return;
        }
        const std::vector<int32_t> outers = Cut(m_random, along, count, least + 12);
        for (size_t i = 0; i < count; ++i) {
            CLayoutBox child;
            child.m_strName = "b" + std::to_string(m_nextName++);
            child.m_bVertical = Number(0, 1) == 0;
            child.m_rcSpace = Space();
            const RECT& s = child.m_rcSpace;
            if (box.m_bVertical) {
                child.m_nWidth = box.m_nWidth - s.left - s.right;
                child.m_nHeight = outers[i] - s.top - s.bottom;
            } else {
                child.m_nWidth = outers[i] - s.left - s.right;
                child.m_nHeight = box.m_nHeight - s.top - s.bottom;
            }
            Fill(child, depth + 1);
            box.m_vecChildren.push_back(std::move(child));
        }
    }

    std::mt19937 m_random;
    int m_nextName = 1;
};

// Sets the layout options for one test and puts the defaults back after it.
class CScopedLayoutOptions
{
public:
    CScopedLayoutOptions(int32_t reduceType, int32_t increaseType)
    {
        SetLayoutEditOptionsSource([=] { return CLayoutEditOptions { reduceType, increaseType }; });
    }
    ~CScopedLayoutOptions() { SetLayoutEditOptionsSource(nullptr); }
};

} // namespace boxtest
