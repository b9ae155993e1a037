// The main window's project commands: the menu's command ids, and the tool
// windows following what the commands did to the project.
#include "shell/dialog_main.h"

#include "shell/about_dialog.h"
#include "shell/main_window_ids.h"
#include "shell/recent_file_list.h"
#include "shell/tool_windows.h"

#include <wx/menu.h>
#include <wx/panel.h>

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
        if (!m_main.m_pPageView)
            return; // the tool windows come with the first showing
        m_main.m_pThemeWindow->SaveCurrentDesign();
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

    std::recursive_mutex* GetTreeLock() override
    {
        return m_main.m_pLayoutTool ? &m_main.m_pLayoutTool->GetTreeLock() : nullptr;
    }

private:
    CDialogMain& m_main;
};

std::unique_ptr<IProjectCommandHost> CDialogMain::MakeCommandHost()
{
    return std::make_unique<CMainWindowCommandHost>(*this);
}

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
    case kCmdGlobalOptions:
        ShowGlobalOptions();
        return true;
    case kCmdAbout: {
        CAboutDlg about(this);
        about.ShowModal();
        return true;
    }
    case kCmdExit:
        CallAfter([this] { Close(); });
        return true;
    default:
        break;
    }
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

// A plain drop-down of the commands under the Menu button, until the
// owner-drawn menu panel takes its place.
void CDialogMain::ShowCommandMenu()
{
    wxMenu menu;
    menu.Append(kCmdNew, "&New...");
    menu.Append(kCmdOpen, "&Open...");
    menu.Append(kCmdSaveAs, "Save &As...");
    menu.AppendSeparator();
    menu.Append(kCmdGlobalOptions, "Option (&Global)...");
    menu.Append(kCmdProjectOptions, "Option (Active Proje&ct)...");
    auto* recent = new wxMenu;
    const CRecentFileList& recentFiles = *m_pRecentFiles;
    for (int i = 0; i < recentFiles.GetSize() && kCmdRecentFirst + i <= kCmdRecentLast; ++i)
        recent->Append(kCmdRecentFirst + i, wxString::FromUTF8(recentFiles[i]));
    menu.AppendSubMenu(recent, "Recent")->Enable(recentFiles.GetSize() > 0);
    auto* autoSaved = new wxMenu;
    const std::vector<std::string>& names = m_pCommands->GetAutoSaveNames();
    for (size_t i = 0; i < names.size() && kCmdAutoSavedFirst + int(i) <= kCmdAutoSavedLast; ++i)
        autoSaved->Append(kCmdAutoSavedFirst + int(i), wxString::FromUTF8(names[i]));
    menu.AppendSubMenu(autoSaved, "Auto")->Enable(!names.empty());
    menu.AppendSeparator();
    menu.Append(kCmdAbout, "A&bout...");
    menu.Append(kCmdExit, "E&xit");
    if (wxWindow* button = m_pClient->FindWindow(kIdMenuButton))
        button->PopupMenu(&menu, 0, button->GetSize().y);
}
