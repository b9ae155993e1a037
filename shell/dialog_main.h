// The main window: the Menu, Save, panel and Generate Website buttons above
// the page strip. It owns the active project, the options and the five tool
// windows, runs the start-up sequence when it is first shown, decides which
// tool window the panel buttons show, snaps the tool windows into line and
// drags them along when it moves.
#pragma once

#include "controls/minimum_client_size.h"
#include "imaging/pictures/pattern_cache.h"
#include "model/options/layout_draw_style.h"
#include "model/options/option_services.h"
#include "model/project/current_box.h"
#include "model/project/project.h"
#include "shell/project_commands.h"
#include "shell/window_snapping.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CGlobalOption;
class CHoverButton;
class CPreviewPageWriter;
class CRecentFileList;
class CTovaUIMenu;
class CUpdateCheckWorker;
class CWindowFrame;
struct CUpdateCheckOutcome;
struct CUpdateCheckServices;
class IColorWindow;
class IElementTool;
class IPageView;
class IQuestionPrompter;
class ISettingsStore;
class IStartUpProgress;
class IThemeWindow;
class IToolWindow;
class IToolWindowFactory;
class ILayoutTool;
class wxPanel;
class wxTopLevelWindow;

// What the main window uses from outside. Null members get the program's
// own: the message boxes, the tool windows, the splash bar.
struct CMainWindowServices
{
    // Keeps the options and the window placements between runs; required.
    ISettingsStore* pSettings = nullptr;
    IQuestionPrompter* pPrompter = nullptr;
    IToolWindowFactory* pToolWindows = nullptr;
    IStartUpProgress* pStartUpProgress = nullptr;
    const IProgramFinder* pProgramFinder = nullptr;
    // The file dialogs and the New and project option dialogs.
    IProjectDialogs* pProjectDialogs = nullptr;
    // The local time that names the auto-saved copies.
    std::function<std::tm()> fnLocalTime = nullptr;
    // Opens a web page (the update download page); null: the desktop's browser.
    std::function<bool(const std::string& url)> fnOpenUrl = nullptr;
};

enum class EPanel
{
    Theme,
    Color,
    Layout,
    Element,
};

// The timer ids of the main window.
enum EMainWindowTimer : int
{
    kTimerAutoSave = 1,
    kTimerOpenCommandLine = 2,
    kTimerShowColorPanel = 3,
};

class CDialogMain : public wxFrame, public IMainWindowLink, private ICurrentBoxHolder
{
public:
    CDialogMain(CMainWindowServices services, std::string strCommandLine);
    ~CDialogMain() override;

    // The first showing runs the start-up sequence.
    bool Show(bool show = true) override;

    void ShowThemePanel() { ShowPanel(EPanel::Theme); }
    void ShowColorPanel() { ShowPanel(EPanel::Color); }
    void ShowLayoutPanel() { ShowPanel(EPanel::Layout); }
    void ShowElementPanel() { ShowPanel(EPanel::Element); }
    void ShowPanel(EPanel panel);
    EPanel GetCurrentPanel() const { return m_currentPanel; }

    void RestoreWindowPlacements();
    void StoreWindowPlacements();
    void LayoutPageStrip();

    // Lines the window's top (or left) edge up with the reference window's
    // when they are within a few pixels and neither is on its way back from
    // minimised.
    void SnapTopEdge(wxTopLevelWindow* reference, wxTopLevelWindow* window);
    void SnapLeftEdge(wxTopLevelWindow* reference, wxTopLevelWindow* window);

    // Opens the project file, replacing the active project only when it
    // reads; false when it does not (the reader has said why).
    bool OpenProjectFile(const std::string& path);
    void OpenCommandLineFile();
    // The open timer's work: the file named on the command line opens once
    // the main loop has nothing else waiting (OpenCommandLineFile).
    void OpenCommandLineFileWhenIdle();
    // Runs a command of the menu (EMainCommandId); false for an id that is
    // none of them.
    bool RunCommand(int id);
    CProjectCommands& GetCommands() { return *m_pCommands; }
    CRecentFileList& GetRecentFileList() { return *m_pRecentFiles; }
    // Made at the first showing; the Menu button drops it.
    CTovaUIMenu* GetMenuPanel() const { return m_pMenuPanel; }
    void ShowMenuPanel();
    CPreviewPageWriter* GetPreviewWriter() const { return m_pPreviewWriter.get(); }
    // Generate Website: the Generate dialog, modally, for the active project.
    void OpenGenerateDialog();

    // IMainWindowLink
    bool IsProjectModified() const override;
    void SetProjectModified() override;
    void UpdateTitle() override;

    CProject& GetProject() { return *m_pProject; }
    // The current page's current box, which the tool windows share.
    CCurrentBox& GetCurrentBox() { return *m_pCurrentBox; }
    CGlobalOption& GetOptions() { return *m_pOption; }
    const CLayoutDrawStyle& GetDrawStyle() const { return m_drawStyle; }
    CLayoutDrawStyle& GetDrawStyle() { return m_drawStyle; }
    IQuestionPrompter& GetPrompter() const { return *m_services.pPrompter; }
    // The splash's steps; only while the start-up sequence runs.
    IStartUpProgress& GetStartUpProgress() const { return *m_services.pStartUpProgress; }
    ISettingsStore* GetSettings() const { return m_services.pSettings; }
    // The tool windows follow a design applied to the current page.
    void RefreshAfterDesignChange();
    IPageView* GetPageView() const { return m_pPageView; }
    IThemeWindow* GetThemeWindow() const { return m_pThemeWindow; }
    IColorWindow* GetColorWindow() const { return m_pColorWindow; }
    ILayoutTool* GetLayoutTool() const { return m_pLayoutTool; }
    IElementTool* GetElementTool() const { return m_pElementTool; }
    CHoverButton* GetPanelButton(EPanel panel) const;
    bool IsAutoSaveTimerRunning() const { return m_autoSaveTimer.IsRunning(); }
    int GetAutoSaveTimerPeriod() const { return m_autoSaveTimer.GetInterval(); }
    bool IsColorPanelTimerPending() const { return m_colorPanelTimer.IsRunning(); }

    // Option (Global)...: the global option window for the active project.
    void ShowGlobalOptions();
    // Its reset button: the Page View shown again, restored when minimised,
    // at its home place and size.
    void ResetPageViewPlacement();
    void KeepElementToolOnItsDisplay();
    // The start-up update check runs from the start-up sequence until its
    // outcome has been handled on this thread.
    bool IsUpdateCheckPending() const { return m_bUpdateCheckPending; }
    CUpdateCheckServices MakeUpdateCheckServices();

private:
    friend class CMainWindowCommandHost;

    void CreateControls();
    std::unique_ptr<IProjectCommandHost> MakeCommandHost();
    void RunStartUpSequence();
    void ArmAutoSaveTimer();
    void ArmColorPanelTimer();
    void OnButton(wxCommandEvent& event);
    void OnMessage(wxCommandEvent& event);
    // The tool windows follow the main window where the user moves it.
    void OnMainWindowMoved(const wxPoint& topLeft);
    void OnSize(wxSizeEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void SnapToMainAndPageView(wxTopLevelWindow* window);
    void OnPageViewRestored(wxIconizeEvent& event);
    void PlacePageViewAtHome(wxTopLevelWindow* pageView);
    // The places of a first start, for all but the windows already placed.
    void PlaceWindowsAtFirstStart(const std::set<const wxTopLevelWindow*>& placed);
    // Shows the windows of the start, once, when they have their places.
    void ShowWindowsAtTheirPlaces();
    // The row of buttons at the top, in client coordinates.
    wxRect ButtonRowRect() const;
    // The frame of the main window or of one of its tool windows; all of
    // them are there once the start-up sequence has made the tool windows.
    CWindowFrame& FrameOf(const wxTopLevelWindow* window) const;
    bool HasFrames() const { return m_frames.size() == 1 + ToolWindows().size(); }
    bool FramesAtRest(wxTopLevelWindow* reference, wxTopLevelWindow* window) const;
    wxTopLevelWindow* PageViewWindow() const;
    // The five tool windows, the Page View first.
    std::array<IToolWindow*, 5> ToolWindows() const;
    void StartUpdateCheckIfDue();
    void StopUpdateCheck();
    void OnStartUpUpdateChecked(const CUpdateCheckOutcome& outcome);
    // ICurrentBoxHolder: the Element Tool follows the current box.
    void AfterTreeChange() override;

    CMainWindowServices m_services;
    std::unique_ptr<IQuestionPrompter> m_pOwnPrompter;
    std::unique_ptr<IToolWindowFactory> m_pOwnToolWindows;
    std::unique_ptr<IStartUpProgress> m_pOwnStartUpProgress;
    std::unique_ptr<IProgramFinder> m_pOwnProgramFinder;
    std::unique_ptr<IProjectDialogs> m_pOwnProjectDialogs;

    std::unique_ptr<CProject> m_pProject;
    std::unique_ptr<CCurrentBox> m_pCurrentBox;
    CLayoutDrawStyle m_drawStyle;
    CPatternImageLoader m_patternLoader;
    std::unique_ptr<CGlobalOption> m_pOption;
    std::unique_ptr<CRecentFileList> m_pRecentFiles;
    std::unique_ptr<IProjectCommandHost> m_pCommandHost;
    std::unique_ptr<CProjectCommands> m_pCommands;
    // Made at the first showing, with the Page View.
    std::unique_ptr<CPreviewPageWriter> m_pPreviewWriter;

    IPageView* m_pPageView = nullptr;
    IThemeWindow* m_pThemeWindow = nullptr;
    IColorWindow* m_pColorWindow = nullptr;
    ILayoutTool* m_pLayoutTool = nullptr;
    IElementTool* m_pElementTool = nullptr;
    CTovaUIMenu* m_pMenuPanel = nullptr;

    wxPanel* m_pClient = nullptr;
    std::array<CHoverButton*, 4> m_panelButtons {}; // Theme, Color, Layout, Element
    EPanel m_currentPanel = EPanel::Layout;

    // The main window's frame, then the tool windows' (ToolWindows order).
    std::vector<std::unique_ptr<CWindowFrame>> m_frames;
    CMainWindowMoveTracker m_moveTracker;
    bool m_bFirstShowPending = true;
    bool m_bCommandLineHandled = false;
    std::string m_strCommandLine;

    wxTimer m_autoSaveTimer;
    wxTimer m_openTimer;
    // The main loop's idle source that opens the command line's file (0:
    // none waiting).
    unsigned int m_nOpenWhenIdle = 0;
    wxTimer m_colorPanelTimer;
    // The start's showing of the windows, until it is done; the limit of
    // the wait for the window manager's borders before it.
    std::function<void()> m_showWindows;
    wxTimer m_firstShowLimit;

    std::unique_ptr<CUpdateCheckWorker> m_pUpdateCheck;
    CMinimumClientSize m_minClientSize;
    bool m_bUpdateCheckPending = false;
};
