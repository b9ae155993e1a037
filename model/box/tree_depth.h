// How deeply a box tree may be nested. One limit for everything that makes or
// stores a tree: the file readers refuse deeper trees, the writers refuse to
// write one, and the tree edits refuse to build one, so a layout that saves
// also opens again.
#pragma once

class CLayoutBox;

// Levels of a tree, its root counted as level 1. No layout the editor builds
// comes near this, and it keeps the readers' recursion bounded on hostile
// files.
inline constexpr int kMaxLayoutTreeDepth = 128;

// What a reader or writer says about a deeper tree.
inline constexpr const char* kTreeTooDeepError = "The box tree is nested too deeply.";
// What an edit that would nest the tree deeper says.
inline constexpr const char* kEditTooDeepMessage
    = "The layout cannot be nested any deeper: a page holds at most 128 levels of boxes.";

// Levels of the subtree under box, box included: 1 for a box without
// children.
int CountTreeLevels(const CLayoutBox& box);

// The level of box in its tree by its parent links: 1 for a root.
int GetTreeLevel(const CLayoutBox& box);

// Whether a subtree of `levels` levels may have its top box at `level`.
constexpr bool FitsTreeDepth(int level, int levels)
{
    return level >= 1 && levels >= 1 && level <= kMaxLayoutTreeDepth
        && levels <= kMaxLayoutTreeDepth - level + 1;
}
