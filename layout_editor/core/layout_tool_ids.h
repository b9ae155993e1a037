// Control and command ids of the Layout Tool window, kept at the numbers its
// menus and controls have always had.
#pragma once

namespace layout_tool_id {

enum : int
{
    kTemplateList = 101,

    // Buttons.
    kInsertTop = 1002,
    kInsertBottom = 1003,
    kInsertLeft = 1004,
    kInsertRight = 1005,
    kMoveUp = 1006,
    kMoveDown = 1007,
    kMoveLeft = 1008,
    kMoveRight = 1009,
    kDelete = 1010,
    kWrap = 1012,
    kPeel = 1013,
    kCopyToList = 1014,
    kDeleteTopRow = 1015,
    kAddSpaces = 1021,
    kClearAll = 1022,
    kShowName = 1023,
    kShowSize = 1024,
    kRestore = 1026,
    kShowDepth = 1027,
    kOption = 1028,
    kRestoreMenu = 1029,
    kImport = 1030,
    kExport = 1031,
    kRemoveSpaces = 1032,
    kRepeat = 1033,
    kRepeatMenu = 1034,
    kWorkSpaceIn = 1035,
    kHelp = 1036,
    kWorkSpaceOut = 1037,
    kRotate = 1017,
    kToolRow = 1092,

    // Commands of the box context menu.
    kChangeType = 32786,
    kDeleteMenu = 32787,
    kCopyToListMenu = 32788,
    kWrapMenu = 32789,
    kPeelMenu = 32790,
    kResize = 32792,
    kCopyStyle = 32793,
    kPasteFullStyle = 32794,
    kPasteCommonStyle = 32795,
    kSelectUpperGroup = 32796,
    kUpperGroupMenu = 32797,
    kSplitColumns = 32821,
    kMergeWithNext = 32824,
    kMergeWithPrevious = 32825,
    kSplitRows = 32826,
    kEraseSpaces = 32908,
    kSpaceLeft = 32909,
    kSpaceRight = 32910,
    kSpaceTop = 32911,
    kSpaceBottom = 32912,
    kCustomSpace = 32913,
    kEqualWidth = 32920,
    kEqualHeight = 32921,
    kPasteFullCommon = 32922,
    kPasteBackground = 32923,
    kPasteBackgroundBorder = 32924,
    kPasteFont = 32925,
    kPasteBorder = 32927,
    kLockUnlock = 32928,
    kCloneBefore = 32936,
    kCloneAfter = 32937,

    // The template list's context menu.
    kDeleteTemplate = 32782,
    kRenameTemplate = 32783,
    kExportMenu = 32818,

    // Restore and repeat menus: one id per entry.
    kRestoreEntryFirst = 32860,
    kRestoreEntryLast = 32879,
    kRepeatEntryFirst = 32880,
    kRepeatEntryLast = 32899,
    kClearAllRestore = 32943,
};

} // namespace layout_tool_id
