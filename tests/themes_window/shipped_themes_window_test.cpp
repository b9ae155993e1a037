// The Theme window over the data folder the build writes, as a new user
// meets it: the Default tab shows the shipped designs with their own
// thumbnails, a click applies one, and "Empty" stands once on the All tab.
#include "model/project/project.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/scratch_folder.h"
#include "themes/dialog_theme.h"
#include "themes/theme_view.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <set>

namespace {

// Opens the Theme window on the shipped data folder and drives it with synthetic mouse events,
// then checks the browser's lists, the painted pixels and the project. The window is created on
// first use, after the constructor has pointed the data folder variable at the shipped files.
// Clicks go straight to the view, and pictures are taken only after the event loop has had time to
// paint.
class ShippedThemesWindow : public testing::Test
{
protected:
    ShippedThemesWindow() { m_scratch.Env().Set("TESSELLON_DATA_DIR", TESSELLON_SHIPPED_DATA_DIR); }
    ~ShippedThemesWindow() override
    {
        // A test that never asked for the window has nothing to destroy.
        if (m_pWindow) {
            m_pWindow->Destroy();
            FlushEvents();
        }
    }

    CDialogTheme& Window()
    {
        if (!m_pWindow) {
            CThemeWindowServices services;
            services.pProject = &m_project;
            services.fnRefreshAfterDesignChange = [this] { ++m_nRefreshes; };
            m_pWindow = new CDialogTheme(nullptr, std::move(services));
            m_pWindow->SetClientSize(360, 480);
            m_pWindow->Show();
            RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(200));
        }
        return *m_pWindow;
    }

    void Click(int x, int y)
    {
        // The position is in the view's own client coordinates, the same ones the theme entries
        // use.
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetPosition(wxPoint(x, y));
        event.SetEventObject(&Window().View());
        Window().View().ProcessWindowEvent(event);
        FlushEvents();
    }

    void Show(const char* picture)
    {
        // Refresh only marks the view for repainting; the loop must run before the screenshot
        // shows the new state.
        Window().View().Refresh();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(100));
        SaveWindowScreenshot(&Window(), picture);
    }

    tessellon_test::CScratchFolder m_scratch;
    CProject m_project;
    CDialogTheme* m_pWindow = nullptr;
    int m_nRefreshes = 0;
};

TEST_F(ShippedThemesWindow, TheDefaultTabShowsTheShippedDesignsAndAClickAppliesOne)
{
    CThemeBrowser& browser = Window().Controller().Browser();
    int empties = 0;
    for (const CThemeEntry& entry : browser.GetList(kThemeAll)) {
        empties += entry.m_strName == "Empty" ? 1 : 0;
    }
    EXPECT_EQ(empties, 1);
    Show("theme_window_all_shipped");

    const int logo = Window().View().LogoWidth();
    const int tab = CThemeBrowser::TabWidth(Window().View().GetClientSize().GetWidth(), logo);
    // Two pixels into the second tab: the first begins right of the logo and is one tab width
    // wide.
    Click(logo + tab + 2, 30);
    ASSERT_EQ(browser.GetCategory(), kThemeDefault);
    const std::vector<CThemeEntry>& shipped = browser.GetList(kThemeDefault);
    ASSERT_GE(shipped.size(), 6u);
    Show("theme_window_default_shipped");

    // Each cell shows a picture of its own: no two thumbnails alike.
    const wxImage shown = CaptureWindow(&Window().View());
    ASSERT_TRUE(shown.IsOk());
    std::set<std::vector<uint8_t>> pictures;
    size_t drawn = 0;
    for (const CThemeEntry& entry : shipped) {
        // Also keeps the pixel reads inside the image. At a height of 480, a cell at y 408 is
        // still read and one at 409 is skipped.
        if (entry.m_nY + 72 > shown.GetHeight()) {
            continue; // below the window's client area
        }
        std::vector<uint8_t> pixels;
        for (int y = 8; y < 72; ++y) {
            for (int x = 8; x < 72; ++x) {
                pixels.push_back(shown.GetRed(entry.m_nX + x, entry.m_nY + y));
                pixels.push_back(shown.GetGreen(entry.m_nX + x, entry.m_nY + y));
                pixels.push_back(shown.GetBlue(entry.m_nX + x, entry.m_nY + y));
            }
        }
        // The set drops equal pictures, so its size matches the count only if all of them differ.
        pictures.insert(pixels);
        ++drawn;
    }
    // Without this minimum, the comparison below would also pass with no cell drawn at all.
    EXPECT_GE(drawn, 3u);
    EXPECT_EQ(pictures.size(), drawn);

    const CThemeEntry& first = shipped[0];
    Click(first.m_nX + 40, first.m_nY + 50);
    // Counted since the window opened, so switching the tab must not have asked for a refresh
    // either.
    EXPECT_EQ(m_nRefreshes, 1);
    const CLayoutBox& root = m_project.m_pCurrentPage->m_root;
    EXPECT_EQ(root.m_strName, "sitemain");
    EXPECT_FALSE(root.m_vecChildren.empty());
    Show("theme_window_default_shipped_applied");
}

} // namespace
