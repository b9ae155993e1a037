// The Theme window under a real display: clicks on the grid apply themes,
// right clicks open the menu of the place, and every tab and dialog is
// saved as a picture.
#include "controls/file_dialogs.h"
#include "controls/progress_dialog.h"
#include "tests/support/gui/event_loop.h"
#include "model/formats/file_exists.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/gui/screenshot.h"
#include "tests/themes/theme_server_fixture.h"
#include "tests/themes/theme_window_fixture.h"
#include "themes/dialog_theme.h"
#include "themes/core/md5_checksum.h"
#include "themes/core/theme_download_job.h"
#include "themes/core/theme_requests.h"
#include "themes/core/theme_server_settings.h"
#include "themes/theme_dialogs.h"
#include "themes/theme_download_dialog.h"
#include "themes/theme_request_dialogs.h"
#include "themes/theme_view.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <deque>
#include <functional>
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
    EXPECT_TRUE(enabled(kCmdThemeUploadContext));
}

TEST_F(ThemeWindowGui, ExportAndInformationDialogs)
{
    CThemeExportValues values;
    values.strOutputFile = m_scratch.Path("out.t3");
    values.description = { "Blue Lagoon", "An author", "Some notes", GetThemeFolder() + "/blue.tm2", {} };
    tessellon_test::WriteFile(GetThemeFolder() + "/blue.bmp", "");
    {
        auto* dialog = new CDialogThemeExport(
            nullptr, values, [](const std::string&) { return std::optional<std::string>(); });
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

namespace {

// The Export dialog itself, driven as the user drives it, over the
// scripted Save dialog; a showing without a driver left is cancelled.
class CRealExportDialogHost : public CScriptedThemeHost
{
public:
    std::optional<CThemeExportValues> EditExport(const CThemeExportValues& values) override
    {
        m_exportShown.push_back(values);
        CDialogThemeExport dialog(
            nullptr, values, [this](const std::string& suggested) { return ChooseExportFile(suggested); });
        std::function<void(CDialogThemeExport&)> drive;
        if (!m_drivers.empty()) {
            drive = m_drivers.front();
            m_drivers.pop_front();
        }
        wxTheApp->CallAfter([&dialog, drive] {
            if (!drive) {
                dialog.EndModal(wxID_CANCEL);
                return;
            }
            drive(dialog);
            wxWindow* button = dialog.FindWindow(wxID_OK);
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(button);
            button->ProcessWindowEvent(click);
        });
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return dialog.GetValues();
    }
    std::deque<std::function<void(CDialogThemeExport&)>> m_drivers;
};

// How the name of an existing theme reaches the export.
struct SExportPath
{
    const char* name;
    // The Save dialog's answers, in order; then what the user does in the
    // Export dialog before pressing Export.
    std::deque<std::optional<std::string>> (*savePaths)(const std::string& existing, const std::string& other);
    void (*inDialog)(CDialogThemeExport& dialog, const std::string& existing);
};

const SExportPath kExportPaths[] = {
    { "SaveDialog",
        [](const std::string& existing, const std::string&) {
            return std::deque<std::optional<std::string>> { existing.substr(0, existing.size() - 3) };
        },
        [](CDialogThemeExport&, const std::string&) {} },
    { "FilenameBox",
        [](const std::string&, const std::string& other) { return std::deque<std::optional<std::string>> { other }; },
        [](CDialogThemeExport& dialog, const std::string& existing) {
            static_cast<wxTextCtrl*>(dialog.FindWindow(CDialogThemeExport::kIdOutputFile))->SetValue(existing);
        } },
    { "BrowseButton",
        [](const std::string& existing, const std::string& other) {
            return std::deque<std::optional<std::string>> { other, existing };
        },
        [](CDialogThemeExport& dialog, const std::string&) {
            wxWindow* browse = dialog.FindWindow(CDialogThemeExport::kIdBrowseOutput);
            wxCommandEvent click(wxEVT_BUTTON, browse->GetId());
            click.SetEventObject(browse);
            browse->ProcessWindowEvent(click);
        } },
};

class ThemeExportPathGui : public ThemeWindowGui, public testing::WithParamInterface<SExportPath>
{
};

} // namespace

// The fault: a name typed into the Export dialog's own Filename box was
// written over an existing theme with no question, while the Save dialog
// and "..." asked; "..." opened at the working folder. The export asks once,
// where it writes, whichever way the name came.
TEST_P(ThemeExportPathGui, Regression_EveryPathAsksBeforeReplacingATheme)
{
    const std::string existing = m_scratch.Path("winter.t3");
    const std::string other = m_scratch.Path("themes/other.t3");
    fs::create_directories(m_scratch.Path("themes"));
    tessellon_test::WriteFile(existing, "the user's winter theme");
    CRealExportDialogHost host;
    Window().SetDialogHost(&host);
    Window().View().SetMenuChooser([](int) { return int(kCmdThemeExport); });
    const std::vector<CThemeEntry>& all = Window().Controller().Browser().GetList(kThemeAll);
    const CThemeEntry& blue = all[2];
    const auto exportBlue = [&] { Click(wxEVT_RIGHT_DOWN, blue.m_nX + 10, blue.m_nY + 10); };
    const std::string question = "winter.t3 already exists.\r\nDo you want to replace it?";

    // No: nothing written, the Export dialog opens again over the name, and
    // Cancel there ends the command.
    host.m_exportPaths = GetParam().savePaths(existing, other);
    host.m_drivers = { [&](CDialogThemeExport& dialog) { GetParam().inDialog(dialog, existing); } };
    m_prompter.Push(PromptAnswer::No);
    exportBlue();
    EXPECT_EQ(Told(), (std::vector<std::string> { question }));
    ASSERT_EQ(host.m_exportShown.size(), 2u);
    EXPECT_EQ(host.m_exportShown[1].strOutputFile, existing);
    EXPECT_EQ(tessellon_test::ReadFile(existing), "the user's winter theme");
    EXPECT_FALSE(FileExists(other));
    // "..." opens at the folder and name in the box.
    if (GetParam().name == std::string("BrowseButton"))
        EXPECT_EQ(host.m_exportSuggestions, (std::vector<std::string> { "", other }));
    else
        EXPECT_EQ(host.m_exportSuggestions, (std::vector<std::string> { "" }));

    // Yes: the theme takes its place.
    host.m_exportShown.clear();
    host.m_exportPaths = GetParam().savePaths(existing, other);
    host.m_drivers = { [&](CDialogThemeExport& dialog) { GetParam().inDialog(dialog, existing); } };
    m_prompter.Push(PromptAnswer::Yes);
    exportBlue();
    EXPECT_EQ(Told(), (std::vector<std::string> { question, question }));
    EXPECT_EQ(host.m_exportShown.size(), 1u);
    CThemeData back;
    std::vector<uint8_t> thumbnail;
    ASSERT_TRUE(back.ReadExchangeFile(existing, thumbnail));
    EXPECT_EQ(back.m_strName, "Blue Lagoon");
    Window().SetDialogHost(&m_host);
}

INSTANTIATE_TEST_SUITE_P(Paths, ThemeExportPathGui, testing::ValuesIn(kExportPaths),
    [](const testing::TestParamInfo<SExportPath>& info) { return std::string(info.param.name); });

namespace {

// Stands in for the thumbnail generator over the Page View: gives a file
// made beforehand, as the generator's OK would.
class CFakeThumbnailMaker : public IThemeThumbnailMaker
{
public:
    explicit CFakeThumbnailMaker(std::string file) : m_strFile(std::move(file)) {}
    std::string MakeThumbnail(wxWindow*) override
    {
        ++m_nCalls;
        return m_strFile;
    }
    std::string m_strFile;
    int m_nCalls = 0;
};

// Stands in for the Open file dialog: always cancelled.
class CCancelledFileChooser : public IOpenFileChooser
{
public:
    CCancelledFileChooser() { SetOpenFileChooser(this); }
    ~CCancelledFileChooser() override { SetOpenFileChooser(nullptr); }
    std::string ChooseOpenFile(const std::string&) override { return {}; }
};

} // namespace

// "Input theme information": a blank name is refused; collapsed, the
// window is lower and OK still returns the texts typed before; the
// thumbnail from the preview becomes the custom picture.
TEST_F(ThemeWindowGui, InputThemeInformationDialog)
{
    const std::string made = m_scratch.Path("TempThumbnail1.bmp");
    fs::copy_file(fs::path(GetThemeFolder()) / "default.bmp", made);
    CFakeThumbnailMaker maker(made);
    auto* dialog = new CDialogThemeInputName(nullptr, m_prompter, &maker);
    int expandedHeight = 0;
    int collapsedHeight = 0;
    wxTheApp->CallAfter([&] {
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        SaveWindowScreenshot(dialog, "theme_input_name_expanded");
        expandedHeight = dialog->GetSize().GetHeight();
        auto* name = static_cast<wxTextCtrl*>(dialog->FindWindow(CDialogThemeInputName::kIdName));
        auto* author = static_cast<wxTextCtrl*>(dialog->FindWindow(CDialogThemeInputName::kIdAuthorInfo));
        name->ChangeValue("   ");
        author->ChangeValue("An author");
        dialog->OnOk();
        EXPECT_EQ(Told(), (std::vector<std::string> { "Please enter a name." }));
        EXPECT_TRUE(dialog->IsModal());

        dialog->OnGetThumbnail();
        EXPECT_EQ(maker.m_nCalls, 1);
        EXPECT_TRUE(dialog->Thumbnail().IsCustom());
        dialog->SetExpanded(false);
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        SaveWindowScreenshot(dialog, "theme_input_name_collapsed");
        collapsedHeight = dialog->GetSize().GetHeight();
        EXPECT_FALSE(dialog->FindWindow(CDialogThemeInputName::kIdAuthorInfo)->IsShown());
        EXPECT_TRUE(dialog->FindWindow(CDialogThemeInputName::kIdMore)->IsShown());
        name->ChangeValue(" Mine ");
        dialog->OnOk();
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_LT(collapsedHeight, expandedHeight);
    EXPECT_EQ(dialog->GetValues().strName, " Mine ");
    EXPECT_EQ(dialog->GetValues().strAuthorInfo, "An author");
    EXPECT_EQ(dialog->GetValues().strThumbnailPath, made);
    EXPECT_EQ(dialog->GetMadeThumbnails(), (std::vector<std::string> { made }));
    dialog->Destroy();

    // Browse cancelled still chooses Custom; with no file, no thumbnail.
    CCancelledFileChooser chooser;
    auto* second = new CDialogThemeInputName(nullptr, m_prompter, nullptr);
    EXPECT_FALSE(second->FindWindow(CDialogThemeInputName::kIdGetThumbnail)->IsEnabled());
    second->OnBrowseThumbnail();
    EXPECT_TRUE(second->Thumbnail().IsCustom());
    EXPECT_EQ(second->Thumbnail().GetThumbnailPath(), "");
    second->Destroy();
    FlushEvents();
}

namespace {

using tessellon_test::CLoopbackHttpServer;
using tessellon_test::CLoopbackReply;

// The Theme window and its server windows against the loopback server.
class ThemeServerGui : public ThemeWindowGui
{
protected:
    ThemeServerGui()
    {
        theme_server_fixture::UseNoProxy(m_scratch.Env());
        m_settings.WriteString("", kThemeServerSetting, m_server.BaseUrl());
        m_settings.WriteString("", kThemeUploadServerSetting, m_server.BaseUrl());
    }
    ~ThemeServerGui() override { m_server.Stop(); }

    static wxTextCtrl* Edit(wxWindow* dialog, int id) { return static_cast<wxTextCtrl*>(dialog->FindWindow(id)); }

    CLoopbackHttpServer m_server;
};

} // namespace

// The Internet tab's Refresh opens "Themes on Internet": the list is read,
// the question asked, the new theme downloaded, installed and listed.
TEST_F(ThemeServerGui, RefreshDownloadsAndListsTheNewTheme)
{
    CThemeData theme;
    theme.m_strName = "From the server";
    const std::string source = m_scratch.Path("source.t3");
    ASSERT_TRUE(theme.WriteExchangeFile(source, ""));
    m_server.Serve("/theme/theme.txt", CLoopbackReply::Ok("00000002.t3\r\n"));
    m_server.Serve("/theme/00000002.t3", CLoopbackReply::Ok(tessellon_test::ReadFile(source)));
    m_prompter.Push(PromptAnswer::Yes);

    CThemeBrowser& browser = Window().Controller().Browser();
    const int width = Window().View().GetClientSize().GetWidth();
    Click(wxEVT_LEFT_DOWN, width - 10, 30); // the Internet tab
    ASSERT_EQ(browser.GetCategory(), kThemeInternet);
    ASSERT_EQ(browser.GetList(kThemeInternet).size(), 1u);
    bool listed = false;
    wxTheApp->CallAfter([&] {
        CDialogThemeDownload* dialog = Window().GetDownloadDialog();
        ASSERT_NE(dialog, nullptr);
        listed = RunEventLoopUntil(
            [&] { return browser.GetList(kThemeInternet).size() == 2u; }, std::chrono::seconds(30));
        RunEventLoopUntil([&] { return dialog->Bar(CDialogThemeDownload::kIdTotalProgress)->GetValue() == 100; },
            std::chrono::seconds(5));
        SaveWindowScreenshot(dialog, "theme_download_dialog");
        EXPECT_EQ(dialog->Text(CDialogThemeDownload::kIdCounter)->GetValue(), "Theme 1 / 1 (Complete)");
        dialog->FinishAndClose(wxID_OK);
    });
    Click(wxEVT_LEFT_DOWN, width - 50, 50); // Refresh
    EXPECT_TRUE(listed);
    EXPECT_EQ(Window().GetDownloadDialog(), nullptr);
    EXPECT_EQ(Told(), (std::vector<std::string> {
                          "There are total 1 uninstalled themes on the server.\r\nDownload and install?" }));
    EXPECT_EQ(m_messages.m_messages, (std::vector<std::string> { "A theme successfully installed." }));
    EXPECT_TRUE(FileExists(GetUserThemeFolder() + "/inter00000002.tm2"));
}

// The fault: Cancel waited on the window's thread for the download job,
// whose install loop looked at neither Cancel nor its time, and installed
// in time that grew with the square of the themes (10,000 themes: still
// blocked after 850 s). A thousand themes keep the size queries of the
// list short; the install time per theme of ten thousand is the job
// tests' (themes_tests).
TEST_F(ThemeServerGui, Regression_CancelWhileInstallingClosesAtOnceAndLeavesNoPartialInstall)
{
    constexpr int kThemes = 1000;
    // Every theme lies complete in the Download folder: the job asks the
    // sizes and goes straight to installing.
    theme_server_fixture::ServeCompleteDownloads(
        m_server, kThemes, theme_server_fixture::HundredBoxThemeBytes(m_scratch.Path("source.t3")));
    m_prompter.Push(PromptAnswer::Yes);

    const int width = Window().View().GetClientSize().GetWidth();
    Click(wxEVT_LEFT_DOWN, width - 10, 30); // the Internet tab
    bool installing = false;
    std::chrono::steady_clock::time_point pressed;
    std::chrono::steady_clock::time_point closed;
    wxTheApp->CallAfter([&] {
        CDialogThemeDownload* dialog = Window().GetDownloadDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == dialog) {
                closed = std::chrono::steady_clock::now();
            }
            event.Skip();
        });
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(300));
        SaveWindowScreenshot(dialog, "theme_download_dialog_listing");
        // Cancel as soon as the second theme is installed.
        installing = RunEventLoopUntil(
            [&] { return FileExists(GetUserThemeFolder() + "/00000002.t2i"); }, std::chrono::seconds(120));
        wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
        ASSERT_NE(cancel, nullptr);
        pressed = std::chrono::steady_clock::now();
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        click.SetEventObject(cancel);
        cancel->ProcessWindowEvent(click);
    });
    Click(wxEVT_LEFT_DOWN, width - 50, 50); // Refresh
    ASSERT_TRUE(installing);
    EXPECT_EQ(Window().GetDownloadDialog(), nullptr);
    EXPECT_LT(closed - pressed, std::chrono::seconds(1));

    // The job ends in the background, between two installs.
    CThemeDownloadJob* job = Window().GetEndingDownload();
    ASSERT_NE(job, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (job->IsBusy() && std::chrono::steady_clock::now() < deadline) {
        job->WaitForChange(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(job->IsBusy());
    std::set<std::string> themes;
    std::set<std::string> markers;
    for (const auto& entry : fs::directory_iterator(GetUserThemeFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("inter0") && name.ends_with(".tm2")) {
            themes.insert(name.substr(5, 8));
        } else if (name.ends_with(".t2i")) {
            markers.insert(name.substr(0, 8));
        } else if (name != "inter00000001.tm2" && name != "user000001.tm2") {
            ADD_FAILURE() << "left in the folder: " << name;
        }
    }
    // Each theme installed has its marker, and each marker its theme (the
    // fixture's own download, 00000001, was the first installed again).
    EXPECT_EQ(themes, markers);
    EXPECT_FALSE(markers.empty());
    EXPECT_LT(markers.size(), size_t(kThemes));
}

// The upload is sent on a worker: while the server says nothing, the window
// stays disabled and the main loop keeps running (and painting).
TEST_F(ThemeServerGui, StalledUploadKeepsTheWindowPainting)
{
    m_server.Serve("/theme/upload/myupload.cgi", CLoopbackReply::Silent());
    const CThemeDescription theme { "My very own theme", "", "", GetUserThemeFolder() + "/user000001.tm2", {} };
    auto* dialog = new CDialogThemeUpload(nullptr, m_prompter, m_server.BaseUrl(), theme);
    wxTheApp->CallAfter([&] {
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        SaveWindowScreenshot(dialog, "theme_upload_dialog");
        Edit(dialog, CDialogThemeUpload::kIdUploader)->ChangeValue("Uploader");
        Edit(dialog, CDialogThemeUpload::kIdPassword)->ChangeValue(" secret ");
        dialog->OnOk();
        EXPECT_TRUE(dialog->IsSending());
        EXPECT_FALSE(dialog->IsEnabled());
        EXPECT_TRUE(RunEventLoopUntil([&] { return !m_server.Requests().empty(); }, std::chrono::seconds(20)));
        int ticks = 0;
        wxTimer tick;
        tick.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
        tick.Start(20);
        // The loop keeps turning while the server stays silent (however
        // slowly a loaded machine turns it).
        EXPECT_TRUE(RunEventLoopUntil([&] { return ticks > 5; }, std::chrono::seconds(10)));
        EXPECT_TRUE(dialog->IsSending());
        EXPECT_TRUE(SaveWindowScreenshot(&dialog->Progress(), "theme_upload_progress").size() > 0);
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    const std::vector<tessellon_test::CRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body.find("secret"), std::string::npos);
    EXPECT_NE(requests[0].body.find(CMD5Checksum::GetMD5("secret")), std::string::npos);
    dialog->Destroy(); // stops the request
    FlushEvents();
}

// A refused deletion request keeps the window open; an accepted one closes
// it; the form names the installed file.
TEST_F(ThemeServerGui, DeletionRequestClosesOnlyWhenAccepted)
{
    auto answers = std::make_shared<std::atomic<int>>(0);
    m_server.Serve("/theme/upload/deletion.cgi", [answers](const tessellon_test::CRecordedRequest&) {
        return (*answers)++ == 0 ? CLoopbackReply::Status(500) : CLoopbackReply::Status(200);
    });
    auto* dialog = new CDialogThemeDelete(nullptr, m_prompter, m_server.BaseUrl(), "inter00000001.tm2");
    wxTheApp->CallAfter([&] {
        RunEventLoopUntil([] { return false; }, std::chrono::milliseconds(150));
        SaveWindowScreenshot(dialog, "theme_delete_dialog");
        dialog->OnOk(); // no password
        EXPECT_FALSE(dialog->IsSending());
        Edit(dialog, CDialogThemeDelete::kIdPassword)->ChangeValue("pw");
        dialog->OnOk();
        EXPECT_TRUE(RunEventLoopUntil([&] { return !dialog->IsSending(); }, std::chrono::seconds(20)));
        EXPECT_TRUE(dialog->IsModal());
        EXPECT_TRUE(dialog->IsEnabled());
        dialog->OnOk();
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_EQ(Told(), (std::vector<std::string> { "Please enter the valid password.",
                          "Fail to request the deletion, please request some time later.", "Successfully Requested." }));
    const std::vector<tessellon_test::CRecordedRequest> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[1].body.find("\r\ninter00000001.tm2\r\n"), std::string::npos);
    dialog->Destroy();
    FlushEvents();
}
