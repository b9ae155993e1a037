// The main window's project commands: the menu's command ids, and the tool
// windows following what the commands did to the project.
#include "shell/dialog_main.h"

#include "controls/tool_windows.h"
#include "shell/about_dialog.h"
#include "shell/main_window_ids.h"
#include "shell/recent_file_list.h"
#include "shell/tova_ui_menu.h"
#include "shell/window_placement.h"

#include <wx/panel.h>

// Connects the project commands with the main window: RunCommand turns menu ids into calls on
// CProjectCommands, and the command host carries the effects of a command back to the tool
// windows. The host holds nothing but a reference to the main window, so it can be made afresh for
// a single call, but must not outlive that window. The tool windows may not exist yet when a hook
// is called, so the hooks that use them check first.
class CMainWindowCommandHost : public IProjectCommandHost
{
public:
    explicit CMainWindowCommandHost(CDialogMain& main)
        : m_main(main)
    {
    }

    void RefreshPreview() override
    {
        if (m_main.m_pPageView)
            m_main.m_pPageView->RefreshPreview();
    }

    void AfterProjectOpened() override
    {
        // The Page View stands for all the tool windows here: the others are used below without a
        // check of their own.
        if (!m_main.m_pPageView)
            return; // the tool windows come with the first showing
        m_main.m_pThemeWindow->SaveCurrentDesign();
        // The Color window is loaded only while its panel is the current one.
        if (m_main.m_currentPanel == EPanel::Color) {
            m_main.m_pColorWindow->LoadFromCurrentPage();
            m_main.ArmColorPanelTimer();
        }
        m_main.m_pLayoutTool->ResetForNewProject();
        m_main.m_pElementTool->SetCurrentBox(nullptr);
    }

    void AfterNewProject() override
    {
        if (!m_main.m_pPageView)
            return;
        m_main.m_pLayoutTool->ResetForNewProject();
        m_main.m_pElementTool->SetCurrentBox(nullptr);
        m_main.ShowThemePanel();
        m_main.m_pThemeWindow->ApplyEmptyDesign();
    }

    void AfterProjectOptions() override
    {
        if (m_main.m_pLayoutTool)
            m_main.m_pLayoutTool->ApplyTargetSize();
    }

    void RefreshAfterDesignChange() override
    {
        RefreshPreview();
        if (!m_main.m_pPageView)
            return;
        m_main.m_pLayoutTool->ResetForNewProject();
        m_main.m_pElementTool->SetCurrentBox(nullptr);
        // The selection is asked for after the Layout Tool's reset, so that the Element Tool gets
        // the box selected now and not one from before. With another panel current it stays
        // without a box.
        if (m_main.m_currentPanel == EPanel::Element)
            m_main.m_pElementTool->SetCurrentBox(m_main.m_pLayoutTool->GetSelectedBox());
        if (m_main.m_currentPanel == EPanel::Color)
            m_main.ArmColorPanelTimer();
    }

    void UpdateTitle() override { m_main.UpdateTitle(); }

    void RepaintPageStrip() override
    {
        if (wxWindow* strip = m_main.m_pClient->FindWindow(kIdPageStrip))
            strip->Refresh(false);
    }

    // Null until there is a Layout Tool, so a caller must check before locking. The mutex belongs
    // to that tool and must not be used after it is gone.
    std::recursive_mutex* GetTreeLock() override
    {
        return m_main.m_pLayoutTool ? &m_main.m_pLayoutTool->GetTreeLock() : nullptr;
    }

private:
    CDialogMain& m_main;
};

void CDialogMain::RefreshAfterDesignChange()
{
    CMainWindowCommandHost(*this).RefreshAfterDesignChange();
}

std::unique_ptr<IProjectCommandHost> CDialogMain::MakeCommandHost()
{
    return std::make_unique<CMainWindowCommandHost>(*this);
}

// True means that the id is one of these commands, even if nothing was done, as when a theme is to
// be saved without a Theme window. False makes OnMenuCommand pass the event on.
bool CDialogMain::RunCommand(int id)
{
    CProjectCommands& commands = *m_pCommands;
    switch (id) {
    case kCmdNew:
        commands.NewProject();
        return true;
    case kCmdOpen:
        commands.OpenProject();
        return true;
    case kCmdSaveAs:
        commands.SaveProjectAs();
        return true;
    case kCmdProjectOptions:
        commands.EditProjectOptions();
        return true;
    case kCmdSaveAsTheme:
        if (m_pThemeWindow) {
            // The edit waiting in the Element Tool goes into the theme
            // too, and a colour preview does not.
            m_pCurrentBox->CommitPendingEdits();
            m_pThemeWindow->SaveAsTheme();
        }
        return true;
    case kCmdGlobalOptions:
        ShowGlobalOptions();
        return true;
    case kCmdAbout: {
        CAboutDlg about(this);
        about.ShowModal();
        return true;
    }
    case kCmdExit:
        // Closing waits for the event loop, so the menu's handler has returned before the window
        // starts to go.
        CallAfter([this] { Close(); });
        return true;
    default:
        break;
    }
    // Both ends belong to the range; the first id becomes index 0.
    if (id >= kCmdRecentFirst && id <= kCmdRecentLast) {
        commands.OpenRecentFile(id - kCmdRecentFirst);
        return true;
    }
    if (id >= kCmdAutoSavedFirst && id <= kCmdAutoSavedLast) {
        commands.OpenAutoSavedFile(id - kCmdAutoSavedFirst);
        return true;
    }
    return false;
}

void CDialogMain::OnMenuCommand(wxCommandEvent& event)
{
    if (!RunCommand(event.GetId()))
        event.Skip();
}

// The Menu panel drops just below the Menu button, kept on the screen.
void CDialogMain::ShowMenuPanel()
{
    wxWindow* button = m_pClient->FindWindow(kIdMenuButton);
    if (!m_pMenuPanel || !button)
        return;
    const wxRect buttonRect = button->GetScreenRect();
    // The clamping needs the panel's full size to keep its right and bottom edges on a display
    // too, though only the corner is used afterwards.
    const wxRect panel(wxPoint(buttonRect.GetLeft() - 11, buttonRect.GetBottom()), m_pMenuPanel->GetSize());
    m_pMenuPanel->ShowAt(ClampRectToDisplays(panel, GetDisplayAreas()).GetTopLeft());
}
