// The box-tree record: one box and, recursively, its children, as project,
// theme, layout and layout-library files embed it. A record has no version of
// its own; the containing file's version says which fields it holds.
#pragma once

#include "model/box/tree_depth.h"

#include <cstddef>

class CBinaryReader;
class CBinaryWriter;
class CLayoutBox;

// Reads one record of a file of the given version into box. Fields an older
// version lacks keep the values box had; old fields are upgraded. Existing
// children are reused up to the stored count and the rest removed. Parent
// links are left for the caller to relink. Throws CBinaryIoError, also for a
// tree deeper than kMaxLayoutTreeDepth.
void ReadLayoutTree(CBinaryReader& reader, CLayoutBox& box, int version);

// Writes the record in its current form (every field). Throws CBinaryIoError,
// also for a tree nested deeper than the reader accepts.
void WriteLayoutTree(CBinaryWriter& writer, const CLayoutBox& box);

// The fewest bytes a record of the version can take (a childless box with
// empty texts and lists): the bound a child count is checked against.
std::size_t MinLayoutTreeRecordSize(int version);

// The fewest bytes of a background record of the version.
std::size_t MinBackgroundRecordSize(int version);

// Moves what files older than version 4000 kept in integer slots into the
// float slots, and for kind 17 older than 3000 parses the numbers those
// files kept as text. Does nothing for newer versions.
void UpgradeOldBoxFields(int version, CLayoutBox& box);
