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

// Commands of the menu panel.
enum EMainWindowCommand : int
{
    kCmdOptionGlobal = 32774,
};

// Our ids stay below wx's own range.
static_assert(static_cast<int>(kIdPanelFrame) < static_cast<int>(wxID_LOWEST));
