// The Theme tool window: the theme browser's view filling its client area,
// over the controller that applies designs and themes and answers the
// pop-up menus' commands. The window gives the controller its dialogs and
// the progress window, and tells the main window when it moves.
#pragma once

#include "controls/minimum_client_size.h"
#include "controls/tool_windows.h"
#include "themes/core/theme_window_controller.h"

#include <wx/frame.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDialogProgress;
class CDialogThemeDownload;
class CThemeDownloadJob;
class CViewTheme;
class IThemeThumbnailMaker;

struct CThemeWindowServices
{
    CProject* pProject = nullptr;
    CCurrentBox* pCurrentBox = nullptr;
    IQuestionPrompter* pPrompter = nullptr;
    ISettingsStore* pSettings = nullptr;
    // The other windows follow the design applied to the current page.
    std::function<void()> fnRefreshAfterDesignChange;
    // Save As Theme's thumbnail from the preview; none: its button is off.
    std::shared_ptr<IThemeThumbnailMaker> pThumbnailMaker;
};

class CDialogTheme : public wxFrame, public IThemeWindow, private IThemeWindowHost
{
public:
    CDialogTheme(wxWindow* parent, CThemeWindowServices services);
    ~CDialogTheme() override;

    // IThemeWindow
    wxTopLevelWindow* GetWindow() override { return this; }
    void RestoreCurrentDesign() override { m_pController->RestoreCurrentDesign(); }
    void ImportTheme(const std::string& path) override { m_pController->ImportTheme(path); }
    void SaveCurrentDesign() override { m_pController->SaveCurrentDesign(); }
    void ApplyEmptyDesign() override { m_pController->ApplyEmptyDesign(); }
    void SaveAsTheme() override;

    CThemeWindowController& Controller() { return *m_pController; }
    CViewTheme& View() { return *m_pView; }
    // After Save As Theme.
    void RefreshThemeList();

    // "Themes on Internet" while it is open (the Internet tab's Refresh).
    CDialogThemeDownload* GetDownloadDialog() const { return m_pDownload; }
    // Its job after the window closed, while it may still be ending.
    CThemeDownloadJob* GetEndingDownload() const { return m_pEndingDownload.get(); }

    // A test's stand-ins for the file and theme dialogs; null: the real ones.
    void SetDialogHost(IThemeWindowHost* host) { m_pDialogHost = host; }

private:
    // IThemeWindowHost
    void RefreshAfterDesignChange() override;
    void MarkProjectModified() override;
    CProgressBase* BeginThemeLoad() override;
    void RepaintView() override;
    std::optional<std::string> ChooseThemeToImport() override;
    std::optional<std::string> ChooseExportFile(const std::string& suggested) override;
    std::optional<CThemeExportValues> EditExport(const CThemeExportValues& values) override;
    bool ShowThemeInfo(const CThemeDescription& theme) override;
    void UploadTheme(const CThemeDescription& theme) override;
    void RequestThemeDeletion(const std::string& fileName) override;
    std::optional<CThemeDescription> InputThemeInformation() override;

    void OnMove(wxMoveEvent& event);
    // The Internet tab's Refresh: "Themes on Internet" over the theme server.
    void RunThemeDownload();
    std::string UploadServer() const;

    CThemeWindowServices m_services;
    std::unique_ptr<CThemeWindowController> m_pController;
    CViewTheme* m_pView = nullptr;
    CDialogProgress* m_pProgress = nullptr;
    CMinimumClientSize m_minClientSize;
    IThemeWindowHost* m_pDialogHost = nullptr;
    CDialogThemeDownload* m_pDownload = nullptr;
    // The job of the last "Themes on Internet", ending in the background
    // after its window closed; waited for here at the latest.
    std::unique_ptr<CThemeDownloadJob> m_pEndingDownload;
    // The thumbnails made for the theme being saved, removed once it is.
    std::vector<std::string> m_vecMadeThumbnails;
};
