// The Theme window under a real display: clicks on the grid apply themes,
// right clicks open the menu of the place, and every tab and dialog is
// saved as a picture.
#include "controls/progress_dialog.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/gui/screenshot.h"
#include "tests/themes/theme_window_fixture.h"
#include "themes/dialog_theme.h"
#include "themes/theme_dialogs.h"
#include "themes/theme_view.h"

#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <set>

using namespace theme_window_fixture;

namespace {

class ThemeWindowGui : public ThemeWindowTest
{
protected:
    ThemeWindowGui()
    {
        WriteTheme(GetThemeFolder(), "blue.tm2", "Blue Lagoon");
        WriteTheme(GetThemeFolder(), "green.tm2", "Green");
        WriteTheme(GetUserThemeFolder(), "user000001.tm2", "My very own theme with a long name");
        WriteTheme(GetUserThemeFolder(), "inter00000001.tm2", "Downloaded");
        // The program's stand-in thumbnails, as the build draws them.
        for (const char* name : { "default.bmp", "defaultut.bmp" }) {
            fs::copy_file(fs::path(TESSELLON_SHIPPED_DATA_DIR) / "theme" / name, fs::path(GetThemeFolder()) / name);
        }
    }
    ~ThemeWindowGui() override
    {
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
            services.pCurrentBox = &m_currentBox;
            services.pPrompter = &m_prompter;
            services.pSettings = &m_settings;
            services.fnRefreshAfterDesignChange = [this] { ++m_nRefreshes; };
            m_pWindow = new CDialogTheme(nullptr, std::move(services));
            m_pWindow->SetDialogHost(&m_host);
            m_pWindow->SetClientSize(360, 480);
            m_pWindow->Show();
            RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(200));
        }
        return *m_pWindow;
    }

    void Click(wxEventType type, int x, int y)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetEventObject(&Window().View());
        Window().View().ProcessWindowEvent(event);
        FlushEvents();
    }

    CDialogTheme* m_pWindow = nullptr;
    int m_nRefreshes = 0;
};

} // namespace

TEST_F(ThemeWindowGui, ClickAppliesAndEveryTabIsDrawn)
{
    CThemeBrowser& browser = Window().Controller().Browser();
    SaveWindowScreenshot(&Window(), "theme_window_all");
    {
        // Each cell shows its frame round the thumbnail: the shipped
        // stand-in, whose page sketch is not the frame's white well.
        const CThemeEntry& empty = browser.GetList(kThemeAll)[1];
        const wxImage shown = CaptureWindow(&Window().View());
        ASSERT_TRUE(shown.IsOk());
        std::set<uint32_t> colours;
        for (int x = 8; x < 72; ++x) {
            for (int y = 8; y < 72; ++y) {
                const int px = empty.m_nX + x, py = empty.m_nY + y;
                colours.insert(uint32_t(shown.GetRed(px, py)) << 16 | uint32_t(shown.GetGreen(px, py)) << 8
                    | shown.GetBlue(px, py));
            }
        }
        EXPECT_GT(colours.size(), 3u);
        const int frameX = empty.m_nX - 5 + 45; // the frame's top line, mid-cell
        EXPECT_NE(wxColour(shown.GetRed(frameX, empty.m_nY - 2), shown.GetGreen(frameX, empty.m_nY - 2),
                      shown.GetBlue(frameX, empty.m_nY - 2)),
            *wxWHITE);
    }
    // The third cell of the first row: the first shipped theme.
    const CThemeEntry& blue = browser.GetList(kThemeAll)[2];
    Click(wxEVT_LEFT_DOWN, blue.m_nX + 40, blue.m_nY + 50);
    EXPECT_EQ(Page().m_root.m_strName, "Blue Lagoon root");
    EXPECT_EQ(m_nRefreshes, 1);
    EXPECT_EQ(browser.GetSelected(), 2);
    Window().View().Refresh();
    RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(100));
    SaveWindowScreenshot(&Window(), "theme_window_all_applied");

    const int width = Window().View().GetClientSize().GetWidth();
    // The logo's picture is there: the tabs start right of it.
    const int logo = Window().View().LogoWidth();
    EXPECT_EQ(logo, 52);
    const int tab = CThemeBrowser::TabWidth(width, logo);
    const char* names[] = { "theme_window_all", "theme_window_default", "theme_window_user", "theme_window_internet" };
    for (int category = 1; category < 4; ++category) {
        Click(wxEVT_LEFT_DOWN, logo + tab * category + 2, 30);
        EXPECT_EQ(browser.GetCategory(), category);
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(100));
        SaveWindowScreenshot(&Window(), names[category]);
    }
}

TEST_F(ThemeWindowGui, RightClickOpensTheMenuOfThePlace)
{
    std::vector<int> menus;
    Window().View().SetMenuChooser([&](int menu) {
        menus.push_back(menu);
        return menu == kThemeMenuUser ? int(kCmdThemeApply) : int(wxID_NONE);
    });
    const std::vector<CThemeEntry>& all = Window().Controller().Browser().GetList(kThemeAll);
    Click(wxEVT_RIGHT_DOWN, all[0].m_nX + 10, all[0].m_nY + 10);
    Click(wxEVT_RIGHT_DOWN, all[4].m_nX + 10, all[4].m_nY + 10);
    EXPECT_EQ(menus, (std::vector<int> { kThemeMenuShipped, kThemeMenuUser }));
    // Apply This on the user theme.
    EXPECT_EQ(Page().m_root.m_strName, "My very own theme with a long name root");

    CCommandMenu menu;
    Window().View().MakeMenu(kThemeMenuUser, menu);
    EXPECT_EQ(menu.Root().GetMenuItemCount(), 7u);
    EXPECT_EQ(menu.Root().FindItemByPosition(1)->GetItemLabel(), "&Delete");
    auto enabled = [&](int command) {
        for (wxMenuItem* item : menu.Root().GetMenuItems()) {
            if (!item->IsSeparator() && menu.CommandOf(item->GetId()) == command)
                return item->IsEnabled();
        }
        ADD_FAILURE() << "no item for command " << command;
        return false;
    };
    EXPECT_TRUE(enabled(kCmdThemeDelete));
    EXPECT_FALSE(enabled(kCmdThemeUploadContext));
}

TEST_F(ThemeWindowGui, ExportAndInformationDialogs)
{
    CThemeExportValues values;
    values.strOutputFile = m_scratch.Path("out.t3");
    values.description = { "Blue Lagoon", "An author", "Some notes", GetThemeFolder() + "/blue.tm2", {} };
    tessellon_test::WriteFile(GetThemeFolder() + "/blue.bmp", "");
    {
        auto* dialog = new CDialogThemeExport(nullptr, values);
        dialog->Show();
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        SaveWindowScreenshot(dialog, "theme_export_dialog");
        // The theme's own picture beside it is no readable picture here:
        // without a file beside it, Default is chosen.
        EXPECT_EQ(dialog->GetValues().strOutputFile, values.strOutputFile);
        dialog->Destroy();
    }
    {
        auto* dialog = new CDialogThemeInfo(nullptr, values.description);
        wxTheApp->CallAfter([dialog] {
            RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
            SaveWindowScreenshot(dialog, "theme_info_dialog");
            wxCommandEvent press(wxEVT_BUTTON, CDialogThemeInfo::kIdExport);
            dialog->ProcessWindowEvent(press);
        });
        EXPECT_EQ(dialog->ShowModal(), wxID_OK);
        EXPECT_TRUE(dialog->m_bExport);
        dialog->Destroy();
    }
    FlushEvents();
}
