// Structure edits of a page's box tree that are not methods of one box:
// unique names, copying a tree without one box, splitting and wrapping.
// Every edit leaves parent links stale; the caller relinks from the root.
#pragma once

#include "model/box/layout_box.h"

#include <string>
#include <vector>

class CLayoutInsertContext;

// Position of child (by address) in children, or -1.
int FindChildIndex(const std::vector<CLayoutBox>& children, const CLayoutBox* child);

// Whether box is tree or one of its descendants. Compared by address only,
// so a stale pointer may be asked about: it is never read.
bool TreeContainsBox(const CLayoutBox& tree, const CLayoutBox* box);

// name itself when it is free; otherwise the base (trailing digits stripped,
// keeping at least one character) with the first free number from 2, which
// is then added to names.
std::string MakeUniqueName(const std::string& name, CNameSet& names);

// destination becomes a copy of source without excluded (by address). The
// box that loses it keeps its size and hands the freed room to its other
// children.
void CopyTreeWithoutBox(CLayoutBox& destination, const CLayoutBox& source, const CLayoutBox* excluded);
// The same, with the groups left empty removed.
void MakeTreeWithoutBox(CLayoutBox& destination, const CLayoutBox& source, const CLayoutBox* excluded);

// Splits box into two halves stacked top to bottom (rows) or side by side
// (columns). Returns the message to show the user, empty when there is none;
// a split that would nest the tree too deeply is refused with a message.
std::string SplitBoxIntoRows(CLayoutInsertContext& context, CLayoutBox* box);
std::string SplitBoxIntoColumns(CLayoutInsertContext& context, CLayoutBox* box);

// Puts box into a new group that takes its place, size and spaces. Returns
// the box at its new place, or null when nothing was done; message (when
// given) then receives the text for the user where there is one (the tree
// would be nested too deeply).
CLayoutBox* WrapBoxInGroup(CLayoutBox* root, CLayoutBox* box, std::string* message = nullptr);
