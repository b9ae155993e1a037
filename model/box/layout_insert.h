// Dropping a box onto a page's box tree: which zone of the target the drop
// point lies in, and inserting a copy of the box beside the target or around
// it in a new group, with room taken from its neighbours.
#pragma once

#include "model/box/layout_box.h"
#include "model/types.h"

#include <cstdint>
#include <string>

// The working record of one edit of a page's tree. Made by
// CLayoutBox::MakeInsertContext on the page's root box.
class CLayoutInsertContext
{
public:
    // When the name set is empty it is first filled from the root's tree.
    std::string MakeUniqueName(const std::string& name);
    // Empties the name set and fills it again from the root's tree.
    void ResetNames();
    // Gives box and, in pre-order, every descendant a unique name made from
    // its own.
    void AssignUniqueNames(CLayoutBox& box);

    CLayoutBox* m_pRoot = nullptr;
    // The page's automatic spaces ("spaced layout") and their value.
    bool m_bAutoSpace = false;
    // Fit the whole page again after an insertion.
    bool m_bRefit = false;
    int32_t m_nSpace = 10;
    int32_t m_nPageWidth = 0;
    int32_t m_nPageMinHeight = 0;
    CNameSet m_names;
    // Set by an insertion that was refused for a reason the user should be
    // told (the tree would be nested too deeply).
    std::string m_strMessage;
};

// Drop zones inside a target box.
enum DropZone : int
{
    kDropCentre = 0,
    kDropUpperBand = 1,
    kDropLowerBand = 2,
    kDropLeftBand = 3,
    kDropRightBand = 4,
    kDropInnerUpper = 5,
    kDropInnerLower = 6,
    kDropInnerLeft = 7,
    kDropInnerRight = 8,
};

// The zone of target (view coordinates) that holds the point (x, y).
int HitTestDropZone(const RECT& target, int32_t x, int32_t y);

// Every insertion copies newBox into the tree (the caller keeps its object)
// and returns the copy at its place in the tree, or null when nothing was
// inserted or the copy had to be taken out again for lack of room; an
// insertion that would nest the tree deeper than a file may hold is refused
// before anything changes, with the context's m_strMessage set. The tree
// is relinked afterwards; pointers into it taken before are stale.

// Zones 1 to 8; zones 5 to 8 make a new group only where the stacking
// directions demand it. Any other zone returns target unchanged.
CLayoutBox* InsertBoxAtDropZoneMinimizingGroups(
    CLayoutInsertContext& context, CLayoutBox* target, const CLayoutBox& newBox, int zone);
// Zones 0 to 3 beside the target (above, below, left, right), 4 to 7 around
// it. Any other zone returns target unchanged.
CLayoutBox* InsertBoxAtDropZone(
    CLayoutInsertContext& context, CLayoutBox* target, const CLayoutBox& newBox, int zone);

// before: above (vertical) or left of (horizontal) the target.
CLayoutBox* InsertBoxBeside(
    CLayoutInsertContext& context, CLayoutBox* target, const CLayoutBox& newBox, bool before, bool vertical);
CLayoutBox* InsertBoxAroundTarget(
    CLayoutInsertContext& context, CLayoutBox* target, const CLayoutBox& newBox, bool before, bool vertical);
