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
#include <wx/webview.h>

namespace {

// Runs the Color window beside a real web view whose stripes have known colours, so both the
// numbers and the grabbed pixels can be checked exactly. The fixture loads the page first, then
// opens the window on the current page and waits for its grab to end, so each test starts with the
// pictures ready. One test drives presets, typed values, preview and revert against the project's
// gradient colour; the other reads the grab pixel by pixel. Refresh requests reach the tests only
// as a counter.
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
        // The Page View: a web view showing stripes in three colours.
        m_pPageView = new wxFrame(nullptr, wxID_ANY, "Preview", wxPoint(600, 40), wxSize(520, 300));
        m_pWebView = wxWebView::New(m_pPageView, wxID_ANY);
        bool loaded = false;
        m_pWebView->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent&) { loaded = true; });
        m_pPageView->Show();
        m_pWebView->SetPage("<html><body style='margin:0;overflow:hidden;height:100vh;background:"
                            "repeating-linear-gradient(to right,#dc2828 0px,#dc2828 20px,#28a03c 20px,"
                            "#28a03c 40px,#fafafa 40px,#fafafa 60px)'></body></html>",
            "about:blank");
        RunEventLoopUntil([&] { return loaded; }, std::chrono::seconds(30));
        // The condition is never true, so the loop runs for the full 300 ms and gives the loaded
        // page time to be painted before it is grabbed.
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
        services.fnPageViewWebView = [this] { return m_pWebView; };
        m_pWindow = new CDialogGlobalColor(nullptr, std::move(services));
        m_pWindow->LoadFromCurrentPage();
        m_pWindow->Show();
        // Loading starts a grab that ends later, through the event loop; the tests need it
        // finished.
        RunEventLoopUntil([this] { return !m_pWindow->IsGrabbing(); }, std::chrono::seconds(20));
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(200));
    }
    ~GlobalColorGui() override
    {
        // The Color window goes first, because its services hand out the web view that belongs to
        // the Page View frame. Flushing lets the deferred deletions run while the project and the
        // prompter still exist.
        m_pWindow->Destroy();
        m_pPageView->Destroy();
        FlushEvents();
    }

    tessellon_test::CScratchFolder m_scratch;
    CProject m_project;
    // Built from m_project, so it must stay declared after it.
    CCurrentBox m_currentBox { m_project };
    CScriptedPrompter m_prompter;
    CDialogGlobalColor* m_pWindow = nullptr;
    wxFrame* m_pPageView = nullptr;
    wxWebView* m_pWebView = nullptr;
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
    // The shift is computed from the loaded colour: hue 180, with the other two values at 0.
    EXPECT_EQ(m_project.m_pCurrentPage->m_background.m_clrGradient1, ShiftColourHsi(RGB(200, 30, 40), 180, 0, 0));
    EXPECT_EQ(m_nRefreshes, 0); // presets show their effect in the window only
    // SetValue raises the text event, as typing does. The leading zero must be read as decimal:
    // 60, not octal 48.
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

// The previews show WebKit's picture of the Page View: the 400 x 100 pixels
// from (1, 1), the stripes 20 pixels wide; a load starts white again and
// takes a fresh picture.
TEST_F(GlobalColorGui, PreviewsShowThePageViewsPicture)
{
    const std::vector<COLORREF>& grab = m_pWindow->Core().GetGrab();
    ASSERT_EQ(grab.size(), size_t(kColourGrabWidth) * kColourGrabHeight);
    // The grab is stored column by column: (19, 50) is element 19 * 100 + 50 = 1950. The lambda
    // reads through a reference, so it also sees the pixels of a later grab.
    const auto at = [&](int x, int y) { return grab[size_t(x) * kColourGrabHeight + size_t(y)]; };
    EXPECT_EQ(at(0, 0), RGB(0xdc, 0x28, 0x28));
    EXPECT_EQ(at(18, 50), RGB(0xdc, 0x28, 0x28));
    EXPECT_EQ(at(19, 50), RGB(0x28, 0xa0, 0x3c)); // logical pixel 20
    EXPECT_EQ(at(45, 99), RGB(0xfa, 0xfa, 0xfa));
    // Preset 0 leaves the colours as they are, so its picture starts with the same red.
    EXPECT_EQ(m_pWindow->Core().GetPresetPicture(0)[0], RGB(0xdc, 0x28, 0x28));

    m_pWindow->LoadFromCurrentPage();
    EXPECT_TRUE(m_pWindow->IsGrabbing());
    // Checked before the event loop runs again, while the new picture cannot have arrived yet.
    EXPECT_EQ(at(0, 0), RGB(255, 255, 255));
    ASSERT_TRUE(RunEventLoopUntil([this] { return !m_pWindow->IsGrabbing(); }, std::chrono::seconds(20)));
    EXPECT_EQ(at(0, 0), RGB(0xdc, 0x28, 0x28));
}
