// Control ids of the main window, keeping their original numbers.
#pragma once

#include <wx/defs.h>

enum EMainWindowId : int
{
    kIdThemeButton = 1001,
    kIdColorButton = 1002,
    kIdElementButton = 1009,
    kIdSaveButton = 1107,
    kIdGenerateButton = 1185,
    kIdMenuButton = 1186,
    kIdLayoutButton = 1187,
    kIdPanelFrame = 1429,
    kIdPageStrip = 151,
};

// Our ids stay below wx's own range.
static_assert(static_cast<int>(kIdPanelFrame) < static_cast<int>(wxID_LOWEST));

// The project commands, as the menu panel posts them (the numbers of the
// original menu).
enum EMainCommandId : int
{
    kCmdNew = 32771,
    kCmdOpen = 32772,
    kCmdSaveAs = 32773,
    kCmdGlobalOptions = 32774,
    kCmdExit = 32775,
    kCmdSaveAsTheme = 32776,
    kCmdAbout = 32778,
    kCmdProjectOptions = 32900,
    kCmdAutoSavedFirst = 32803,
    kCmdAutoSavedLast = 32817,
    kCmdRecentFirst = 57616,
    kCmdRecentLast = 57630,
};

// The commands lie above wx's own range.
static_assert(static_cast<int>(kCmdNew) > static_cast<int>(wxID_HIGHEST));
