// The main window: construction, the start-up sequence and the panels.
#include "shell/dialog_main.h"

#include "controls/hover_button.h"
#include "controls/hover_button_table.h"
#include "controls/main_window_messages.h"
#include "controls/message_box_prompter.h"
#include "controls/tool_window_close.h"
#include "controls/tool_windows.h"
#include "generator/dialogs/dialog_generate.h"
#include "generator/generation_settings.h"
#include "generator/preview_page_writer.h"
#include "model/files/path_text.h"
#include "model/files/program_folders.h"
#include "model/files/version_text.h"
#include "model/options/global_option.h"
#include "model/tables/charset_table.h"
#include "platform/programs.h"
#include "shell/auto_save_interval.h"
#include "shell/light_progress_bar.h"
#include "shell/main_window_ids.h"
#include "shell/page_manager.h"
#include "shell/program_tool_windows.h"
#include "shell/project_dialogs.h"
#include "shell/recent_file_list.h"
#include "shell/start_up_progress.h"
#include "shell/tova_ui_menu.h"
#include "shell/update_check/update_check.h"
#include "shell/window_frame.h"
#include "shell/window_visibility.h"

#include <glib.h>
#include <wx/panel.h>
#include <wx/statbox.h>

namespace {

// A control of the main window, in dialog units, with its bitmap and tooltip.
struct SMainButton
{
    CHoverButtonEntry button;
    wxRect rect;
};

const wxSize kClientSizeDialogUnits(471, 72);
// The row of buttons at the top of the client area.
const wxRect kButtonRowRect(0, 0, 471, 27);
const wxRect kPanelFrameRect(104, 0, 262, 27);

// Menu and Save first, then the four panel buttons, then Generate Website:
// the order in which the start-up sequence gives them their bitmaps.
const SMainButton kMainButtons[] = {
    { { kIdMenuButton, "Menu", 166, "Menu" }, { 7, 5, 38, 21 } },
    { { kIdSaveButton, "Save", 172, "Save Active Project" }, { 54, 5, 38, 19 } },
    { { kIdThemeButton, "Theme", 168, "Theme Collection" }, { 109, 7, 59, 17 } },
    { { kIdColorButton, "Color", 330, "Adjust Global Color" }, { 173, 7, 59, 17 } },
    { { kIdLayoutButton, "Layout", 171, "Edit Layout" }, { 237, 7, 59, 17 } },
    { { kIdElementButton, "Element", 169, "Edit Element" }, { 301, 7, 59, 17 } },
    { { kIdGenerateButton, "Generate Website", 170, "Generate Current Layouts to Webiste" },
        { 377, 5, 84, 19 } },
};

// Which tool windows each panel shows; the Page View always stays, its
// "Auto" box enabled only with the Layout panel.
struct SPanelRule
{
    EPanel panel;
    int buttonId;
    bool theme;
    bool color;
    bool layout;
    bool element;
    bool autoBox;
};

const SPanelRule kPanelRules[] = {
    { EPanel::Theme, kIdThemeButton, true, false, false, false, false },
    { EPanel::Color, kIdColorButton, false, true, false, false, false },
    { EPanel::Layout, kIdLayoutButton, false, false, true, false, true },
    { EPanel::Element, kIdElementButton, false, false, false, true, false },
};

// The client area cannot be made smaller than this.
const wxSize kMinClientSize(705, 113);

void ShowToolWindow(IToolWindow* tool, bool show)
{
    if (tool && tool->GetWindow())
        ShowTopLevelWindow(tool->GetWindow(), show);
}

} // namespace

CDialogMain::CDialogMain(CMainWindowServices services, std::string strCommandLine)
    : wxFrame(nullptr, wxID_ANY, "Tessellon", wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER)
    , m_services(services)
    , m_strCommandLine(std::move(strCommandLine))
    , m_autoSaveTimer(this, kTimerAutoSave)
    , m_openTimer(this, kTimerOpenCommandLine)
    , m_colorPanelTimer(this, kTimerShowColorPanel)
{
    if (!m_services.pPrompter) {
        m_pOwnPrompter = std::make_unique<CMessageBoxPrompter>(this);
        m_services.pPrompter = m_pOwnPrompter.get();
    }
    if (!m_services.pToolWindows) {
        m_pOwnToolWindows = std::make_unique<CProgramToolWindowFactory>();
        m_services.pToolWindows = m_pOwnToolWindows.get();
    }
    if (!m_services.pStartUpProgress) {
        m_pOwnStartUpProgress = std::make_unique<CLightProgressStartUp>(this);
        m_services.pStartUpProgress = m_pOwnStartUpProgress.get();
    }
    if (!m_services.pProgramFinder) {
        m_pOwnProgramFinder = std::make_unique<CPathProgramFinder>();
        m_services.pProgramFinder = m_pOwnProgramFinder.get();
    }

    // The options first: the project takes its defaults from them.
    COptionServices optionServices;
    optionServices.pStore = m_services.pSettings;
    optionServices.pProgramFinder = m_services.pProgramFinder;
    optionServices.pPatternImages = &m_patternLoader;
    IQuestionPrompter* prompter = m_services.pPrompter;
    optionServices.fnShowMessage = [prompter](const std::string& text) { prompter->Tell(text); };
    m_pOption = std::make_unique<CGlobalOption>(&m_drawStyle, optionServices);
    g_pGlobalOption = m_pOption.get();
    m_pOption->m_pMiscLink = this;
    FillCharsetTable();
    m_pProject = std::make_unique<CProject>();
    m_pProject->ApplyGlobalDefaults();
    m_pCurrentBox = std::make_unique<CCurrentBox>(*m_pProject);
    m_pCurrentBox->AddHolder(*this);

    if (!m_services.pProjectDialogs) {
        m_pOwnProjectDialogs = std::make_unique<CProjectDialogs>(this, *m_pOption, *m_services.pPrompter);
        m_services.pProjectDialogs = m_pOwnProjectDialogs.get();
    }
    m_pRecentFiles = std::make_unique<CRecentFileList>(m_services.pSettings);
    m_pCommandHost = MakeCommandHost();
    CProjectCommands::SServices commandServices;
    commandServices.pProject = m_pProject.get();
    commandServices.pCurrentBox = m_pCurrentBox.get();
    commandServices.pOptions = m_pOption.get();
    commandServices.pPrompter = m_services.pPrompter;
    commandServices.pRecentFiles = m_pRecentFiles.get();
    commandServices.pDialogs = m_services.pProjectDialogs;
    commandServices.pHost = m_pCommandHost.get();
    commandServices.strAutoSaveFolder = GetAutoSaveFolder();
    commandServices.fnLocalTime = m_services.fnLocalTime;
    m_pCommands = std::make_unique<CProjectCommands>(std::move(commandServices));

    CreateControls();
    m_frames.push_back(std::make_unique<CWindowFrame>(this));
    m_frames.front()->SetMovedHandler([this](const wxPoint& topLeft) { OnMainWindowMoved(topLeft); });
    Bind(wxEVT_BUTTON, &CDialogMain::OnButton, this);
    Bind(EVT_MAIN_WINDOW_MESSAGE, &CDialogMain::OnMessage, this);
    Bind(wxEVT_SIZE, &CDialogMain::OnSize, this);
    Bind(wxEVT_TIMER, &CDialogMain::OnTimer, this);
    Bind(wxEVT_CLOSE_WINDOW, &CDialogMain::OnClose, this);
    Bind(wxEVT_MENU, &CDialogMain::OnMenuCommand, this);
    m_firstShowLimit.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowWindowsAtTheirPlaces(); });
}

CDialogMain::~CDialogMain()
{
    StopUpdateCheck();
    m_autoSaveTimer.Stop();
    // One more copy, whatever the answer to the save question was; then the
    // tool windows go while the project and the preview writer they point
    // to still exist.
    m_pCommands->AutoSave();
    DestroyChildren();
    m_openTimer.Stop();
    if (m_nOpenWhenIdle != 0)
        g_source_remove(m_nOpenWhenIdle);
    m_colorPanelTimer.Stop();
    // The options write themselves to the settings store as they go.
    if (g_pGlobalOption == m_pOption.get())
        g_pGlobalOption = nullptr;
    m_pOption.reset();
    if (m_services.pSettings)
        m_services.pSettings->Flush();
}

void CDialogMain::CreateControls()
{
    m_pClient = new wxPanel(this, wxID_ANY);
    m_pClient->SetBackgroundColour(*wxWHITE);
    auto toPixels = [this](const wxRect& r) {
        return wxRect(
            m_pClient->ConvertDialogToPixels(r.GetPosition()), m_pClient->ConvertDialogToPixels(r.GetSize()));
    };
    const wxRect frame = toPixels(kPanelFrameRect);
    new wxStaticBox(m_pClient, kIdPanelFrame, wxString(), frame.GetPosition(), frame.GetSize());
    for (const SMainButton& button : kMainButtons) {
        const wxRect r = toPixels(button.rect);
        auto* control = new CHoverButton(
            m_pClient, button.button.m_nId, button.button.m_pszCaption, r.GetPosition(), r.GetSize());
        for (const SPanelRule& rule : kPanelRules)
            if (rule.buttonId == button.button.m_nId)
                m_panelButtons[static_cast<size_t>(rule.panel)] = control;
    }
    // The page strip, laid out below the buttons at the first showing.
    new CPageManager(m_pClient, kIdPageStrip, *m_pProject, *m_pCommands, this,
        [this](const std::vector<SPageChoice>& pages, int anchorX, int anchorY) {
            return m_services.pToolWindows->ChoosePageToAdd(this, pages, anchorX, anchorY);
        });
    SetClientSize(m_pClient->ConvertDialogToPixels(kClientSizeDialogUnits));
    m_minClientSize.Attach(this);
    m_minClientSize.Set(kMinClientSize);
}

wxRect CDialogMain::ButtonRowRect() const
{
    return wxRect(m_pClient->ConvertDialogToPixels(kButtonRowRect.GetPosition()),
        m_pClient->ConvertDialogToPixels(kButtonRowRect.GetSize()));
}

CHoverButton* CDialogMain::GetPanelButton(EPanel panel) const
{
    return m_panelButtons[static_cast<size_t>(panel)];
}

bool CDialogMain::Show(bool show)
{
    // The first showing makes the tool windows and shows the main window
    // with them, each at its place.
    if (show && m_bFirstShowPending) {
        RunStartUpSequence();
        return true;
    }
    return wxFrame::Show(show);
}

void CDialogMain::RunStartUpSequence()
{
    m_bFirstShowPending = false;
    m_pMenuPanel = new CTovaUIMenu(this,
        SMenuPanelServices { m_services.pPrompter, m_pRecentFiles.get(), &m_pCommands->GetAutoSaveNames() });
    IStartUpProgress& progress = *m_services.pStartUpProgress;
    progress.Begin("Loading Tessellon v" + GetProgramVersionText() + "...");
    progress.SetStep("Loading Images.", 10);
    m_pCommands->RefreshAutoSaveList();

    auto giveBitmap = [this](const SMainButton& button) {
        DressHoverButton(
            *static_cast<CHoverButton*>(m_pClient->FindWindow(button.button.m_nId)), button.button);
    };
    giveBitmap(kMainButtons[0]);
    giveBitmap(kMainButtons[1]);
    for (CHoverButton* button : m_panelButtons)
        button->SetToggleMode(true);
    progress.SetStep("Loading Buttons.", 15);
    for (size_t i = 2; i < std::size(kMainButtons); ++i)
        giveBitmap(kMainButtons[i]);
    progress.SetStep("Loading Dialogs.", 20);

    progress.SetStep("Loading Preview Dialog.", 25);
    m_pPreviewWriter = std::make_unique<CPreviewPageWriter>(
        m_pProject.get(), GenerationSettingsFromOptions(m_pOption.get()));
    progress.SetStep("Loading Preview Dialog.", 30);
    m_pPageView = m_services.pToolWindows->CreatePageView(
        this, SPageViewContext { m_pProject.get(), m_pPreviewWriter.get(), m_services.pPrompter });
    progress.SetStep("Loading Preview Dialog.", 35);
    progress.SetStep("Loading Theme Dialog.", 40);
    m_pThemeWindow = m_services.pToolWindows->CreateThemeWindow(this);
    m_pColorWindow = m_services.pToolWindows->CreateColorWindow(this);
    progress.SetStep("Loading Layout Dialog.", 45);
    m_pLayoutTool = m_services.pToolWindows->CreateLayoutTool(this);
    progress.SetStep("Loading Element Dialog.", 50);
    m_pElementTool = m_services.pToolWindows->CreateElementTool(this);

    // A close request only hides a tool window: the main window goes on
    // using it until it goes itself.
    for (IToolWindow* tool : ToolWindows()) {
        KeepToolWindowWhileOwnerLives(tool->GetWindow());
        m_frames.push_back(std::make_unique<CWindowFrame>(tool->GetWindow()));
    }

    // The Element Tool grows to a page it makes, and a busy window manager
    // may give it that size only after it shows: it is kept on its display
    // whenever its size changes.
    m_pElementTool->GetWindow()->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] { KeepElementToolOnItsDisplay(); });
    });

    // The windows show once they have their places, the main window with
    // them, and with the Layout panel's windows only.
    progress.SetStep("Loading Dialog Position.", 95);
    RestoreWindowPlacements();
    UpdateTitle();
    progress.SetPercent(100);
    progress.End();

    StartUpdateCheckIfDue();
    ArmAutoSaveTimer();
    if (!m_bCommandLineHandled)
        m_openTimer.StartOnce(500);
}

void CDialogMain::ArmAutoSaveTimer()
{
    m_autoSaveTimer.Stop();
    if (m_pOption->m_bUseAutoSave && m_pOption->m_nAutoSaveInterval != 0)
        m_autoSaveTimer.Start(static_cast<int>(AutoSavePeriodMilliseconds(m_pOption->m_nAutoSaveInterval)));
}

void CDialogMain::ArmColorPanelTimer()
{
    if (!m_colorPanelTimer.IsRunning())
        m_colorPanelTimer.StartOnce(500);
}

void CDialogMain::ShowPanel(EPanel panel)
{
    if (!m_pPageView)
        return; // the tool windows come with the first showing
    if (m_showWindows) {
        // The windows wait for their places: the panel shows with them.
        m_currentPanel = panel;
        return;
    }
    const SPanelRule& rule = kPanelRules[static_cast<size_t>(panel)];
    for (const SPanelRule& other : kPanelRules)
        GetPanelButton(other.panel)->SetPressed(other.panel == panel);
    m_currentPanel = panel;

    // What waits in the Element Tool for Enter or the focus goes into the
    // page before another window copies or loads it, however the switch
    // came: a click takes the focus from the edit first, a switch the
    // program makes itself does not. A colour preview never applied goes
    // back before anything takes the page, the Color panel loading it
    // again included.
    m_pCurrentBox->CommitPendingEdits();
    if (!rule.color)
        m_pColorWindow->RevertUnapplied();
    if (panel == EPanel::Theme) {
        // "Current" is the page as the panel opens: the restore keeps it.
        m_pThemeWindow->SaveCurrentDesign();
        m_pThemeWindow->RestoreCurrentDesign();
    }
    // The Page View stays with every panel, also after it was closed.
    if (!PageViewWindow()->IsShown())
        ShowToolWindow(m_pPageView, true);
    if (panel == EPanel::Color && PageViewWindow()->IsIconized()) {
        PageViewWindow()->Iconize(false);
        PageViewWindow()->Raise();
        ArmColorPanelTimer();
    }

    ShowToolWindow(m_pThemeWindow, rule.theme);
    ShowToolWindow(m_pColorWindow, rule.color);
    if (rule.color)
        m_pColorWindow->LoadFromCurrentPage();
    ShowToolWindow(m_pLayoutTool, rule.layout);
    if (rule.element)
        KeepElementToolOnItsDisplay();
    ShowToolWindow(m_pElementTool, rule.element);
    if (rule.element)
        CallAfter([this] { KeepElementToolOnItsDisplay(); });

    // The windows hand the current box over through its owner, which
    // takes only a box of the current page's tree.
    if (panel == EPanel::Layout)
        m_pLayoutTool->SetSelectedBox(m_pCurrentBox->Get());
    if (panel == EPanel::Element) {
        m_pCurrentBox->Set(m_pLayoutTool->GetSelectedBox());
        m_pElementTool->SetCurrentBox(m_pCurrentBox->Get());
    }
    m_pPageView->EnableAutoBox(rule.autoBox);
}

void CDialogMain::AfterTreeChange()
{
    if (m_pElementTool)
        m_pElementTool->SetCurrentBox(m_pCurrentBox->Get());
}

bool CDialogMain::IsProjectModified() const
{
    return m_pCommands->IsModified();
}

void CDialogMain::SetProjectModified()
{
    m_pCommands->SetModified();
}

void CDialogMain::UpdateTitle()
{
    SetTitle("Tessellon - " + wxString::FromUTF8(m_pProject->m_strName));
}

bool CDialogMain::OpenProjectFile(const std::string& path)
{
    return m_pCommands->OpenProjectFile(path);
}

void CDialogMain::OpenCommandLineFile()
{
    if (m_bCommandLineHandled)
        return;
    m_bCommandLineHandled = true;
    const std::string path = UnquoteCommandLinePath(m_strCommandLine);
    if (path.empty())
        return;
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    for (char& c : extension)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (extension == ".KVP") {
        if (OpenProjectFile(path))
            m_pOption->m_strLastProjectPath = path.substr(0, path.rfind('/') + 1);
        return;
    }
    if (m_services.pPrompter->Ask(
            "Import the theme?\r\n(" + path + ")", PromptIcon::Question, PromptButtons::YesNo)
        == PromptAnswer::Yes) {
        m_pThemeWindow->ImportTheme(path);
        ShowThemePanel();
    }
}

void CDialogMain::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kIdThemeButton:
        ShowThemePanel();
        break;
    case kIdColorButton:
        ShowColorPanel();
        break;
    case kIdLayoutButton:
        ShowLayoutPanel();
        break;
    case kIdElementButton:
        ShowElementPanel();
        break;
    case kIdSaveButton:
        m_pCommands->SaveProject();
        break;
    case kIdMenuButton:
        ShowMenuPanel();
        break;
    case kIdGenerateButton:
        OpenGenerateDialog();
        break;
    default:
        event.Skip();
    }
}

void CDialogMain::OnClose(wxCloseEvent& event)
{
    // Cancel, or a save that did not happen, keeps the program running.
    if (event.CanVeto() && !m_pCommands->AskToSaveActiveProject()) {
        event.Veto();
        return;
    }
    // The copy auto-saved at the end holds only what was applied.
    m_pCurrentBox->CommitPendingEdits();
    if (IsMaximized())
        Maximize(false);
    StoreWindowPlacements();
    StopUpdateCheck();
    event.Skip();
}

std::array<IToolWindow*, 5> CDialogMain::ToolWindows() const
{
    return { m_pPageView, m_pThemeWindow, m_pColorWindow, m_pLayoutTool, m_pElementTool };
}

wxTopLevelWindow* CDialogMain::PageViewWindow() const
{
    return m_pPageView ? m_pPageView->GetWindow() : nullptr;
}

void CDialogMain::OpenGenerateDialog()
{
    m_pCurrentBox->CommitPendingEdits();
    CGenerateDialogServices services;
    services.pPrompter = m_services.pPrompter;
    services.pSettings = m_services.pSettings;
    services.pOptions = m_pOption.get();
    const CGenerateDialogSnapshot before(*m_pProject);
    RunGenerateDialog(this, *m_pProject, services);
    // Settings kept by Generate or Apply, and page names, are the project's.
    if (!(CGenerateDialogSnapshot(*m_pProject) == before))
        SetProjectModified();
}
