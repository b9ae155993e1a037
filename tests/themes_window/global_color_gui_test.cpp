// The Color window under a real display: presets latch, the values follow
// the sliders, and its picture.
#include "controls/hover_button.h"
#include "model/box/colour_shift.h"
#include "model/project/current_box.h"
#include "model/project/project.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompter.h"
#include "themes/dialog_global_color.h"

#include <gtest/gtest.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace {

class GlobalColorGui : public testing::Test
{
protected:
    GlobalColorGui()
    {
        m_project.m_pCurrentPage->m_background.m_clrGradient1 = RGB(200, 30, 40);
        CColorWindowServices services;
        services.pProject = &m_project;
        services.pCurrentBox = &m_currentBox;
        services.pPrompter = &m_prompter;
        services.fnRefreshPreview = [this] { ++m_nRefreshes; };
        services.fnGrabPageView = [] {
            // A picture of stripes in three colours.
            std::vector<COLORREF> grab(size_t(kColourGrabWidth) * kColourGrabHeight);
            for (size_t i = 0; i < grab.size(); ++i)
                grab[i] = (i / kColourGrabHeight) % 60 < 20 ? RGB(220, 40, 40)
                    : (i / kColourGrabHeight) % 60 < 40     ? RGB(40, 160, 60)
                                                            : RGB(250, 250, 250);
            return grab;
        };
        m_pWindow = new CDialogGlobalColor(nullptr, std::move(services));
        m_pWindow->LoadFromCurrentPage();
        m_pWindow->Show();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(200));
    }
    ~GlobalColorGui() override
    {
        m_pWindow->Destroy();
        FlushEvents();
    }

    tessellon_test::CScratchFolder m_scratch;
    CProject m_project;
    CCurrentBox m_currentBox { m_project };
    CScriptedPrompter m_prompter;
    CDialogGlobalColor* m_pWindow = nullptr;
    int m_nRefreshes = 0;
};

} // namespace

TEST_F(GlobalColorGui, PresetsLatchAndValuesFollow)
{
    EXPECT_TRUE(m_pWindow->PresetButton(0)->IsPressed());
    m_pWindow->RunCommand(CDialogGlobalColor::kIdFirstPreset + 5);
    EXPECT_EQ(m_pWindow->Edit(0)->GetValue(), "180");
    EXPECT_EQ(m_pWindow->Slider(0)->GetValue(), 180);
    EXPECT_TRUE(m_pWindow->PresetButton(5)->IsPressed());
    EXPECT_FALSE(m_pWindow->PresetButton(0)->IsPressed());
    EXPECT_EQ(m_project.m_pCurrentPage->m_background.m_clrGradient1, ShiftColourHsi(RGB(200, 30, 40), 180, 0, 0));
    EXPECT_EQ(m_nRefreshes, 0); // presets show their effect in the window only
    m_pWindow->Edit(0)->SetValue("060");
    FlushEvents();
    EXPECT_EQ(m_pWindow->Slider(0)->GetValue(), 60);
    for (int n = 0; n < 6; ++n)
        EXPECT_FALSE(m_pWindow->PresetButton(n)->IsPressed()) << n;
    m_pWindow->Refresh();
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(100));
    SaveWindowScreenshot(m_pWindow, "color_window");

    // Leaving with a pending value puts the loaded colours back.
    m_pWindow->RunCommand(CDialogGlobalColor::kIdPreview);
    EXPECT_EQ(m_nRefreshes, 1);
    m_pWindow->RevertUnapplied();
    EXPECT_EQ(m_project.m_pCurrentPage->m_background.m_clrGradient1, RGB(200, 30, 40));
    EXPECT_EQ(m_pWindow->Edit(0)->GetValue(), "0");
}
