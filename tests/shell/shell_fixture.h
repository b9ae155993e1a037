// A main window over scratch folders, a settings store in memory, scripted
// answers and recording stand-ins for the splash and the tool-window factory.
#pragma once

#include "controls/hover_button.h"
#include "shell/dialog_main.h"
#include "tests/shell/placeholder_tool_windows.h"
#include "shell/start_up_progress.h"
#include "tests/model/memory_settings_store.h"
#include "tests/support/gui/event_loop.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_project_dialogs.h"
#include "tests/support/scripted_prompter.h"
#include "themes/dialog_global_color.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

class CRecordingStartUpProgress : public IStartUpProgress
{
public:
    void Begin(const std::string& title) override { m_steps.push_back("begin " + title); }
    void SetStep(const std::string& text, int percent) override
    {
        m_steps.push_back(text + " " + std::to_string(percent));
    }
    void SetPercent(int percent) override { m_steps.push_back(std::to_string(percent)); }
    void End() override { m_steps.push_back("end"); }
    std::vector<std::string> m_steps;
};

// Placeholders, noting the order in which they were made.
class CRecordingToolWindowFactory : public CPlaceholderToolWindowFactory
{
public:
    IPageView* CreatePageView(wxWindow* owner, const SPageViewContext& context) override
    {
        m_made.push_back("Page View");
        m_pageViewContext = context;
        return CPlaceholderToolWindowFactory::CreatePageView(owner, context);
    }
    IThemeWindow* CreateThemeWindow(wxWindow* owner) override
    {
        m_made.push_back("Theme");
        return CPlaceholderToolWindowFactory::CreateThemeWindow(owner);
    }
    IColorWindow* CreateColorWindow(wxWindow* owner) override
    {
        m_made.push_back("Color");
        return CPlaceholderToolWindowFactory::CreateColorWindow(owner);
    }
    ILayoutTool* CreateLayoutTool(wxWindow* owner) override
    {
        m_made.push_back("Layout Tool");
        return CPlaceholderToolWindowFactory::CreateLayoutTool(owner);
    }
    IElementTool* CreateElementTool(wxWindow* owner) override
    {
        m_made.push_back("Element Tool");
        return CPlaceholderToolWindowFactory::CreateElementTool(owner);
    }
    std::vector<std::string> m_made;
    SPageViewContext m_pageViewContext;
};

class CShellTest : public testing::Test
{
protected:
    ~CShellTest() override { CloseMainWindow(); }

    // The stand-ins this fixture holds.
    CMainWindowServices Services()
    {
        CMainWindowServices services;
        services.pSettings = &m_settings;
        services.pPrompter = &m_prompter;
        services.pToolWindows = m_pToolWindows ? m_pToolWindows : &m_factory;
        services.pStartUpProgress = &m_progress;
        services.pProjectDialogs = &m_dialogs;
        return services;
    }

    CDialogMain* OpenMainWindow(const std::string& commandLine = "")
    {
        m_pMain = new CDialogMain(Services(), commandLine);
        m_pMain->Move(60, 40);
        m_pMain->Show();
        FlushEvents();
        return m_pMain;
    }

    void CloseMainWindow()
    {
        if (!m_pMain)
            return;
        m_pMain->Close(true);
        m_pMain->Destroy();
        m_pMain = nullptr;
        FlushEvents();
    }

    // A panel button of the main window pressed as the user presses it.
    static void PressPanelButton(CDialogMain* main, EPanel panel)
    {
        CHoverButton* button = main->GetPanelButton(panel);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        FlushEvents();
    }

    // The Color panel with the hue typed and Preview pressed, as the user
    // previews a colour shift; the real Color window, null with a stand-in.
    static CDialogGlobalColor* PreviewHue(CDialogMain* main, const wxString& hue)
    {
        PressPanelButton(main, EPanel::Color);
        auto* color = dynamic_cast<CDialogGlobalColor*>(main->GetColorWindow()->GetWindow());
        if (!color)
            return nullptr;
        color->Edit(0)->SetValue(hue);
        wxWindow* preview = color->FindWindow(CDialogGlobalColor::kIdPreview);
        wxCommandEvent click(wxEVT_BUTTON, CDialogGlobalColor::kIdPreview);
        click.SetEventObject(preview);
        preview->ProcessWindowEvent(click);
        FlushEvents();
        return color;
    }

    // The tool window as the placeholder it is in these tests.
    static CPlaceholderToolWindow* Placeholder(IToolWindow* tool)
    {
        return dynamic_cast<CPlaceholderToolWindow*>(tool->GetWindow());
    }

    tessellon_test::CScratchFolder m_scratch;
    CMemorySettingsStore m_settings;
    CScriptedPrompter m_prompter;
    CRecordingToolWindowFactory m_factory;
    CRecordingStartUpProgress m_progress;
    CScriptedProjectDialogs m_dialogs;
    // Another factory than the recording placeholders, when set.
    IToolWindowFactory* m_pToolWindows = nullptr;
    CDialogMain* m_pMain = nullptr;
};
