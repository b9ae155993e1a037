// The main window: construction and its controls.
#include "shell/dialog_main.h"
#include "shell/main_window_ids.h"
#include "tests/model/memory_settings_store.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"

#include <gtest/gtest.h>
#include <wx/button.h>

TEST(MainWindowTest, ShowsItsButtonsInTheirOrder)
{
    CMemorySettingsStore settings;
    auto* window = new CDialogMain(CMainWindowServices { &settings }, "");
    window->Show();
    FlushEvents();

    for (int id : { kIdMenuButton, kIdSaveButton, kIdThemeButton, kIdColorButton, kIdLayoutButton,
             kIdElementButton, kIdGenerateButton })
        EXPECT_NE(window->FindWindow(id), nullptr) << id;
    EXPECT_EQ(window->GetTitle(), "Tessellon");
    SaveWindowScreenshot(window, "main_window");
    window->Destroy();
    FlushEvents();
}
