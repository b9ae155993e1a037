// The Element Tool window over its controller and pages.
#include "element_tool/element_tool_window.h"

#include "controls/dialog_controls.h"
#include "controls/file_dialogs.h"
#include "controls/first_show.h"
#include "controls/folder_picker_dialog.h"
#include "controls/hover_button.h"
#include "controls/layout_combo.h"
#include "controls/main_window_messages.h"
#include "controls/tab_strip.h"
#include "element_tool/background_panel.h"
#include "element_tool/core/background_page.h"
#include "element_tool/core/border2_page.h"
#include "element_tool/core/border_page.h"
#include "element_tool/core/common_page.h"
#include "element_tool/core/custom_page.h"
#include "element_tool/core/page_pages.h"
#include "element_tool/dialogs/dialog_edit_font_name.h"
#include "element_tool/element_page_panels.h"
#include "html_editor/html_editor.h"
#include "layout_editor/colour_adjust_dialog.h"
#include "model/box/element_type.h"
#include "model/box/layout_box.h"
#include "model/options/global_option.h"
#include "model/project/project.h"
#include "model/text/help_popup.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/eventfilter.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The pages the tool makes itself; the page set makes the others.
bool IsOwnPage(PageKind kind)
{
    return kind <= PageKind::Website || kind == PageKind::PageCustomCode;
}

// The pages that need the most room: the widest and the tallest. Made
// before the tool is first placed or shown, they give the page area the
// size that holds every page, so the tool keeps its size while the others
// come. Every other page fits in the room these two need (a test holds
// each page to it); a page that still needs more widens the area when it
// is made.
constexpr PageKind kRoomiestPages[] = { PageKind::BigTwoPanel, PageKind::Box };

constexpr const char* kCaption = "Element Control - Please press \"refresh\" on Website Preview to preview changes.";

wxRect DialogRect(wxWindow* window, int x, int y, int width, int height)
{
    return wxRect(window->ConvertDialogToPixels(wxPoint(x, y)), window->ConvertDialogToPixels(wxSize(width, height)));
}

// The keys that move the current box, as the layout views number them.
LayoutKey NavigationKey(const wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_TAB:
        return LayoutKey::Tab;
    case WXK_LEFT:
        return LayoutKey::Left;
    case WXK_UP:
        return LayoutKey::Up;
    case WXK_RIGHT:
        return LayoutKey::Right;
    case WXK_DOWN:
        return LayoutKey::Down;
    case WXK_NUMPAD_ADD:
        return LayoutKey::KeypadPlus;
    case WXK_NUMPAD_SUBTRACT:
        return LayoutKey::KeypadMinus;
    case '=':
    case '+':
        return LayoutKey::PlusEquals;
    case '-':
        return LayoutKey::Minus;
    case '[':
        return LayoutKey::OpenBracket;
    case ']':
        return LayoutKey::CloseBracket;
    default:
        return LayoutKey::Other;
    }
}

// A page step takes tens of milliseconds: while the user presses keys and
// buttons, and for a while after, none is taken, so that none falls
// between an action and the next or delays what the action shows.
constexpr int kIdleStepsPauseMs = 1000;

} // namespace

// Tells of every key and mouse button the user presses in the program's
// windows.
class CDialogElementTool::CUserInputFilter : public wxEventFilter
{
public:
    explicit CUserInputFilter(std::function<void(wxEvent&)> acted)
        : m_fnActed(std::move(acted))
    {
    }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN
            || type == wxEVT_MIDDLE_DOWN || type == wxEVT_LEFT_DCLICK || type == wxEVT_MOUSEWHEEL) {
            m_fnActed(event);
        }
        return Event_Skip;
    }

private:
    std::function<void(wxEvent&)> m_fnActed;
};

CDialogElementTool::CDialogElementTool(wxWindow* owner, CElementToolServices services)
    : wxFrame(owner, wxID_ANY, kCaption, wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT)
    , m_services(std::move(services))
    , m_fonts(CLayoutFonts::Shared())
{
    m_context.m_pProject = m_services.m_pProject;
    m_context.m_pPrompter = m_services.m_pPrompter;
    m_context.m_fnMarkModified = m_services.m_fnMarkModified;
    m_context.m_fnRepaintPreview = [this] { RepaintPreview(); };
    m_context.m_fnRenameCurrent = [this] { m_pCore->RenameCurrent(); };
    m_context.m_fnShowHelp = [this](int id, const std::string& picture) { ShowHelp(id, picture); };
    m_pCore = std::make_unique<CElementToolController>(*m_services.m_pProject, *this, m_services.m_pCurrentBox);

    // Nothing erases the frame's own background (the client covers it):
    // the toolkit draws it, without a device context being made and the
    // frame's default font and colours looked up at every frame drawn.
    SetBackgroundStyle(wxBG_STYLE_SYSTEM);
    m_pClient = new wxPanel(this, wxID_ANY);
    m_pClient->SetBackgroundColour(*wxWHITE);
    m_pClient->SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(m_pClient->ConvertDialogToPixels(wxSize(421, 310)));

    const wxRect site = DialogRect(m_pClient, 7, 7, 69, 19);
    m_pSitePage = new CHoverButton(m_pClient, kElementSitePage, "Site & Page", site.GetPosition(), site.GetSize());
    m_pSitePage->LoadStateBitmap(367);
    m_pSitePage->SetToolTipText("Edit Element", true);
    const wxRect next = DialogRect(m_pClient, 79, 7, 69, 19);
    m_pNext = new CHoverButton(m_pClient, kElementNext, "Next", next.GetPosition(), next.GetSize());
    m_pNext->LoadStateBitmap(366);
    m_pNext->SetToolTipText("Edit Element", true);
    const wxRect scope = DialogRect(m_pClient, 7, 32, 141, 12);
    m_pScope = new CComboLayout(m_pClient, kElementScope, scope.GetPosition(), wxSize(scope.width, -1));
    const wxRect frame = DialogRect(m_pClient, 7, 49, 141, 252);
    m_pFrame = new wxStaticBox(m_pClient, kElementFrame, "Layout", frame.GetPosition(), frame.GetSize());
    const wxRect tabs = DialogRect(m_pClient, 156, 7, 258, 295);
    m_pTabs = new CMyTabCtrl(m_pClient, kElementTabs, tabs.GetPosition(), tabs.GetSize());

    const CGlobalOption* options = m_services.m_pOptions;
    m_bElementPagesWhileIdle = !options || options->m_bLoadElementStartup;
    if (m_bElementPagesWhileIdle && m_services.m_fnStartUpStep) {
        // The splash names the pages step by step; each page is made when
        // first needed, or while the program is idle once it is up.
        int shown = -1;
        for (size_t kind = 0; kind < size_t(PageKind::Count); ++kind) {
            const int step = GetStartUpStep(PageKind(kind));
            if (step > shown) {
                shown = step;
                m_services.m_fnStartUpStep(
                    kElementStartUpSteps[size_t(step)].m_pszText, kElementStartUpSteps[size_t(step)].m_nPercent);
            }
        }
    }

    m_pSitePage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_pCore->ShowSiteScope(); });
    m_pNext->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_pCore->NextElement(); });
    m_pScope->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { m_pCore->SelectScope(m_pScope->GetSelection()); });
    m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
        if (!m_bShowingTabs && event.GetEventObject() == m_pTabs) {
            m_pCore->BeforeTabShows(event.GetSelection());
        }
    });
    m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        if (!m_bShowingTabs && event.GetEventObject() == m_pTabs) {
            m_pCore->SelectTab(event.GetSelection());
        }
    });
    m_pClient->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    m_pClient->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        m_pCore->ClickAt(event.GetX(), event.GetY(), GetPreviewRect());
        event.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, &CDialogElementTool::OnCharHook, this);
    // A size given from outside (the stored one) widens the page area.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        FitPageArea();
    });
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        event.Skip();
        SendMainWindowMessage(GetParent(), kUwmSnapElementWindow);
    });
    ShowTabs(m_pCore->GetTabs(), m_pCore->GetTab());
    // The pages not made yet, one a step while the program is idle. Bound
    // for the tool's life: wx asserts when a handler table that lost a
    // handler is pruned beneath a search of it, as an event raised while a
    // page is made would.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
    Bind(wxEVT_IDLE, &CDialogElementTool::MakePageWhileIdle, this);
    m_idleStepsPause.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        // Also when the tool shown was never drawn.
        m_bAwaitingDrawing = false;
        m_bIdleStepsPaused = false;
        wxWakeUpIdle();
    });
    m_pUserInput = std::make_unique<CUserInputFilter>([this](wxEvent& event) {
        PauseIdleSteps();
        // An edit comes after the first-use values of every page of the
        // box's tabs, as it would had they all been made with the tool.
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (window && wxGetTopLevelParent(window) == this) {
            MakeFirstUsePages();
        }
    });
    wxEvtHandler::AddFilter(m_pUserInput.get());
}

CDialogElementTool::~CDialogElementTool()
{
    wxEvtHandler::RemoveFilter(m_pUserInput.get());
    // A page half made is made whole first: its parts so far have no owner
    // until then.
    m_pending.m_making.reset();
    // The controls go while the pages their events reach still exist (an
    // edit losing the focus commits), then the controller stops listening.
    DestroyChildren();
    m_pCore.reset();
}

bool CDialogElementTool::Show(bool show)
{
    // Closed or left for another panel: what waits goes in first.
    if (!show && IsShown()) {
        m_pCore->CommitPendingEdits();
    }
    if (show && !IsShown()) {
        TakeFullSize();
        // The user waits for the tool: an idle step would come before its
        // drawing, which waits for the window manager.
        m_bAwaitingDrawing = true;
        PauseIdleSteps();
    }
    return wxFrame::Show(show);
}

void CDialogElementTool::PauseIdleSteps()
{
    // With every page made, and shown once while the tool is up, no step is
    // left to pause: the timer would only wake the main loop for an idle
    // cycle a second after each key or click.
    bool showingLeft = false;
    for (size_t kind = 0; kind < m_apPanels.size() && IsShown(); ++kind) {
        showingLeft = showingLeft || (m_apPanels[kind] && !m_abShownOnce[kind]);
    }
    if (IsPageAreaFitted() && !showingLeft) {
        return;
    }
    m_bIdleStepsPaused = true;
    m_idleStepsPause.StartOnce(kIdleStepsPauseMs);
}

void CDialogElementTool::EndAwaitingDrawing()
{
    if (m_bAwaitingDrawing) {
        m_bAwaitingDrawing = false;
        // The user looks at what the tool shows now.
        PauseIdleSteps();
        wxWakeUpIdle();
    }
}

bool CDialogElementTool::Wants(PageKind kind) const
{
    return m_bAsking && kind == m_wanted && !m_apPages[size_t(kind)] && kind != m_pending.m_kind;
}

void CDialogElementTool::AddPage(
    PageKind kind, std::unique_ptr<CPropertyPage> page, wxPanel* panel, std::unique_ptr<CWxControlSurface> surface)
{
    if (kind == PageKind::Count || m_apPages[size_t(kind)] || kind == m_pending.m_kind) {
        // Made before: the first stays.
        page.reset();
        surface.reset();
        panel->Destroy();
        return;
    }
    if (m_bMakingWhileIdle) {
        // The windows were this step's work; the rest is the next step's. A
        // set that makes several pages at once finishes all but the last.
        FinishPendingPage();
        panel->Hide();
        m_pending.m_kind = kind;
        m_pending.m_pPage = std::move(page);
        m_pending.m_pPanel = panel;
        m_pending.m_pSurface = std::move(surface);
        return;
    }
    FinishPage(kind, std::move(page), panel, std::move(surface));
}

void CDialogElementTool::AddPage(
    PageKind kind, std::unique_ptr<CPropertyPage> page, CPanelInParts panel, std::unique_ptr<CWxControlSurface> surface)
{
    if (!m_bMakingWhileIdle || kind == PageKind::Count || m_apPages[size_t(kind)] || kind == m_pending.m_kind) {
        AddPage(kind, std::move(page), panel.MakeAll(), std::move(surface));
        return;
    }
    // This step makes the first part, the next steps the others.
    FinishPendingPage();
    m_pending.m_kind = kind;
    m_pending.m_pPage = std::move(page);
    m_pending.m_pSurface = std::move(surface);
    m_pending.m_making.emplace(std::move(panel));
    MakeNextPendingPart();
}

bool CDialogElementTool::MakeNextPendingPart()
{
    if (!m_pending.m_making) {
        return false;
    }
    if (m_pending.m_making->MakeNextPart()) {
        m_pending.m_pPanel = m_pending.m_making->MakeAll();
        m_pending.m_making.reset();
        m_pending.m_pPanel->Hide();
    }
    return true;
}

PageKind CDialogElementTool::FinishPendingPage()
{
    const PageKind kind = m_pending.m_kind;
    if (kind != PageKind::Count) {
        CPendingPage pending = std::exchange(m_pending, {});
        wxPanel* panel = pending.m_making ? pending.m_making->MakeAll() : pending.m_pPanel;
        pending.m_making.reset();
        FinishPage(kind, std::move(pending.m_pPage), panel, std::move(pending.m_pSurface));
    }
    return kind;
}

void CDialogElementTool::FinishPage(
    PageKind kind, std::unique_ptr<CPropertyPage> page, wxPanel* panel, std::unique_ptr<CWxControlSurface> surface)
{
    surface->BindTo(*page);
    page->Init();
    panel->Hide();
    surface->KeepStillWhenShown();
    m_apPanels[size_t(kind)] = panel;
    m_pCore->SetPage(kind, page.get());
    m_apSurfaces[size_t(kind)] = std::move(surface);
    m_apPages[size_t(kind)] = std::move(page);
    // The page area fits every page made so far, this one included.
    m_largestPage.IncTo(panel->GetBestSize());
    FitPageArea();
}

void CDialogElementTool::MakePage(PageKind kind)
{
    FinishPendingPage();
    if (IsMade(kind)) {
        return;
    }
    if (IsOwnPage(kind)) {
        MakeOwnPage(kind);
    } else {
        MakeElementPages(kind);
    }
}

void CDialogElementTool::MakeOwnPage(PageKind kind)
{
    auto surface = std::make_unique<CWxControlSurface>();
    wxWindow* book = m_pTabs->Book();
    CGlobalOption* options = m_services.m_pOptions;
    CSitePageServices sitePages;
    sitePages.m_fnPageRenamed = m_services.m_fnPageRenamed;
    sitePages.m_fnBrowseImage = [] { return BrowseForImageFile(); };
    sitePages.m_fnBrowseFile = [](const std::string& filter) { return BrowseForFileWithFilter(filter); };
    if (options) {
        sitePages.m_fnBrowseFolder = [options](const std::string& current) {
            return BrowseForFolderWithHistory(current, options->m_vecRecentFolders);
        };
    }
    sitePages.m_fnAdjustColours = [this] { AdjustGlobalColours(); };
    switch (kind) {
    case PageKind::Common: {
        wxPanel* panel = CreateCommonPanel(book, *surface);
        CCommonPageServices common;
        if (options) {
            common.m_fnFontNames = [options] { return options->GetFontNameList(); };
            common.m_fnEditFontNames = [this, options] {
                return options->EditFontNameList(
                    [this](std::vector<std::string>& names) { return EditFontNamesInDialog(this, names); });
            };
        } else {
            panel->FindWindow(kCommonEditFamilies)->Disable();
        }
        common.m_fnAdjustColours = [this](CLayoutBox& box) {
            if (!m_services.m_pProject->m_pCurrentPage) {
                return;
            }
            CColourAdjustServices adjust;
            adjust.m_pPrompter = m_services.m_pPrompter;
            adjust.m_fnMarkModified = m_services.m_fnMarkModified;
            CDialogColorAdjustLayout dialog(this, m_services.m_pProject->m_pCurrentPage->m_root, &box, adjust);
            dialog.ShowModal();
        };
        auto page = std::make_unique<CCommonPage>(*surface, m_context, std::move(common));
        AddPage(kind, std::move(page), panel, std::move(surface));
        return;
    }
    case PageKind::Background: {
        auto* panel = new CBackgroundPanel(book, *surface);
        CBackgroundPageServices background;
        background.m_fnBrowseFile = [](const std::string& filter) { return BrowseForFileWithFilter(filter); };
        background.m_fnBrowseImage = [] { return BrowseForImageFile(); };
        background.m_fnRepaint = [panel] { panel->Refresh(false); };
        if (options) {
            background.m_fnPatternCount = [options] { return int(options->m_vecPatterns.size()); };
            background.m_fnAddPattern = [options](const std::string& path) { return options->AddUserPattern(path); };
            background.m_fnDeletePattern = [options](int index) { options->DeleteUserPattern(index); };
        }
        auto page = std::make_unique<CBackgroundPage>(*surface, m_context, std::move(background));
        panel->Attach(*page, options);
        AddPage(kind, std::move(page), panel, std::move(surface));
        return;
    }
    case PageKind::Border: {
        CPanelInParts panel = CreateBorderPanel(book, *surface);
        auto page = std::make_unique<CBorderPage>(*surface, m_context, [] { return BrowseForImageFile(); });
        AddPage(kind, std::move(page), std::move(panel), std::move(surface));
        return;
    }
    case PageKind::Border2: {
        wxPanel* panel = CreateBorder2Panel(book, *surface);
        auto page = std::make_unique<CBorder2Page>(*surface, m_context);
        AddPage(kind, std::move(page), panel, std::move(surface));
        return;
    }
    case PageKind::Custom: {
        wxPanel* panel = CreateCustomPanel(book, *surface);
        auto page = std::make_unique<CCustomPage>(*surface, m_context);
        AddPage(kind, std::move(page), panel, std::move(surface));
        return;
    }
    case PageKind::Page: {
        wxPanel* panel = CreatePagePanel(book, *surface);
        auto page = std::make_unique<CPagePage>(*surface, m_context, sitePages);
        AddPage(kind, std::move(page), panel, std::move(surface));
        return;
    }
    case PageKind::Website: {
        wxPanel* panel = CreateWebsitePanel(book, *surface);
        auto page = std::make_unique<CWebsitePage>(*surface, m_context, sitePages);
        AddPage(kind, std::move(page), panel, std::move(surface));
        return;
    }
    case PageKind::PageCustomCode: {
        wxPanel* panel = CreatePageCustomPanel(book, *surface);
        auto page = std::make_unique<CPageCustomPage>(*surface, m_context);
        AddPage(kind, std::move(page), panel, std::move(surface));
        return;
    }
    default:
        break;
    }
}

void CDialogElementTool::MakeElementPages(PageKind kind)
{
    if (m_services.m_fnAddPages) {
        m_wanted = kind;
        m_bAsking = true;
        m_services.m_fnAddPages(*this);
        m_bAsking = false;
    }
    // What the set did not make now, it never makes.
    if (!m_apPages[size_t(kind)] && kind != m_pending.m_kind) {
        m_abAsked[size_t(kind)] = true;
    }
}

bool CDialogElementTool::IsMade(PageKind kind) const
{
    return kind == PageKind::Count || m_apPages[size_t(kind)] || m_abAsked[size_t(kind)];
}

void CDialogElementTool::TakeFullSize()
{
    // Each page finished here is loaded, as an idle step loads it.
    if (const PageKind finished = FinishPendingPage(); finished != PageKind::Count) {
        m_pCore->LoadMadePage(finished);
    }
    for (const PageKind kind : kRoomiestPages) {
        if (!IsMade(kind)) {
            MakePage(kind);
            m_pCore->LoadMadePage(kind);
        }
    }
}

bool CDialogElementTool::IsFirstUsePage(PageKind kind) const
{
    const std::vector<CElementTab>& tabs = m_pCore->GetTabs();
    return kind != PageKind::Count && !IsOwnPage(kind)
        && std::any_of(tabs.begin(), tabs.end(), [kind](const CElementTab& tab) { return tab.m_page == kind; });
}

void CDialogElementTool::MakeFirstUsePages()
{
    // One half made is finished first.
    for (const CElementTab& tab : m_pCore->GetTabs()) {
        if (IsFirstUsePage(tab.m_page) && !IsMade(tab.m_page)) {
            MakePage(tab.m_page);
            m_pCore->LoadMadePage(tab.m_page);
        }
    }
}

PageKind CDialogElementTool::NextPageToMake() const
{
    // The pages of the current box's other tabs are one click away (and
    // the only ones made while the user acts).
    for (const CElementTab& tab : m_pCore->GetTabs()) {
        if (!IsMade(tab.m_page)) {
            return tab.m_page;
        }
    }
    // The pages that set the page area's size come next, so that it is
    // whole before the tool shows.
    if (m_bElementPagesWhileIdle) {
        for (const PageKind kind : kRoomiestPages) {
            if (!IsMade(kind)) {
                return kind;
            }
        }
    }
    for (size_t i = 0; i < m_apPages.size(); ++i) {
        // Without "Load Element Startup" an element page waits for its
        // first need.
        if (!IsMade(PageKind(i)) && (m_bElementPagesWhileIdle || IsOwnPage(PageKind(i)))) {
            return PageKind(i);
        }
    }
    return PageKind::Count;
}

void CDialogElementTool::MakePageWhileIdle(wxIdleEvent& event)
{
    event.Skip();
    // One page a step: the toolkit answers the user between two. wx's own
    // walk sends an owned window each cycle's event twice, as its owner's
    // child and as a window of its own (the program's walk sends it once);
    // once more idle time is asked for, the cycle's step is taken.
    if (event.MoreRequested() || m_bAwaitingDrawing) {
        return;
    }
    // While the user acts, only the element pages of the current tabs are
    // made: their loads give the box its first-use values.
    const PageKind work = m_pending.m_kind != PageKind::Count ? m_pending.m_kind : NextPageToMake();
    if (m_bIdleStepsPaused && !IsFirstUsePage(work)) {
        return;
    }
    if (MakeNextPendingPart()) {
        event.RequestMore();
    } else if (const PageKind finished = FinishPendingPage(); finished != PageKind::Count) {
        m_pCore->LoadMadePage(finished);
        event.RequestMore();
    } else if (const PageKind next = NextPageToMake(); next != PageKind::Count) {
        m_bMakingWhileIdle = true;
        MakePage(next);
        m_bMakingWhileIdle = false;
        if (m_pending.m_kind == PageKind::Count) {
            m_pCore->LoadMadePage(next);
        }
        event.RequestMore();
    } else if (!m_bIdleStepsPaused && ShowNextPageOnceUndrawn()) {
        // Every page made: each is shown once undrawn, so that the
        // user's first look at it costs what a later one does.
        event.RequestMore();
    }
}

bool CDialogElementTool::ShowNextPageOnceUndrawn()
{
    for (size_t kind = 0; kind < m_apPanels.size(); ++kind) {
        wxWindow* panel = m_apPanels[kind];
        if (!panel || m_abShownOnce[kind]) {
            continue;
        }
        if (panel->IsShown()) {
            m_abShownOnce[kind] = true;
            continue;
        }
        // A new box of the page's kind first: the first box to load then
        // sets only what differs from it, and no check or radio button
        // takes on another look in the click. Only as the page shows once:
        // the hidden tool is idle too, and shows nothing.
        const auto showNewBox = [this, kind] { m_pCore->ShowNewBoxOn(PageKind(kind)); };
        if (!ShowOnceUndrawn(*panel, m_pTabs->Book()->GetClientSize(), showNewBox)) {
            return false;
        }
        m_abShownOnce[kind] = true;
        // As after any hiding: a state changed out of view shows at once.
        m_apSurfaces[kind]->KeepStillWhenShown();
        return true;
    }
    return false;
}

bool CDialogElementTool::IsPageAreaFitted() const
{
    for (size_t i = 0; i < m_apPages.size(); ++i) {
        if (!IsMade(PageKind(i))) {
            return false;
        }
    }
    return true;
}

void CDialogElementTool::FitPageArea()
{
    const wxRect tabs = m_pTabs->GetRect();
    int width = std::max(tabs.width, m_largestPage.x);
    if (width != m_nStripWidth) {
        // The rows of tabs a box or scope may need at this width.
        m_nStripWidth = width;
        m_nStripHeight = 0;
        for (const std::vector<CElementTab>& set : GetEveryTabSet()) {
            std::vector<std::string> captions;
            for (const CElementTab& tab : set) {
                captions.push_back(tab.m_strCaption);
            }
            m_nStripHeight = std::max(m_nStripHeight, m_pTabs->StripHeightFor(captions, width));
        }
    }
    // Never smaller than before, so no page shown meanwhile loses room.
    int height = std::max(tabs.height, m_nStripHeight + m_largestPage.y);
    // The room the window was given (its stored size) is the page area's
    // too: the window keeps its size while the pages come, and grows only
    // for a page that needs more.
    const wxSize client = GetClientSize();
    width = std::max(width, client.x - 12 - tabs.x);
    height = std::max(height, client.y - 12 - tabs.y);
    if (width == tabs.width && height == tabs.height) {
        return;
    }
    m_pTabs->SetSize(tabs.x, tabs.y, width, height);
    const wxRect fitted = m_pTabs->GetRect();
    SetClientSize(fitted.GetRight() + 12, std::max(fitted.GetBottom(), m_pFrame->GetRect().GetBottom()) + 12);
    m_pClient->SetSize(GetClientSize());
}

void CDialogElementTool::PreparePage(PageKind page)
{
    // The other tabs' pages come while the program is idle.
    MakePage(page);
}

wxWindow* CDialogElementTool::GetPageParent()
{
    return m_pTabs->Book();
}

std::vector<std::string> CDialogElementTool::GetFontNames()
{
    // The font lists of the element pages are sorted.
    if (m_vecFontNames.empty()) {
        m_vecFontNames = GetInstalledFontNames();
        std::sort(m_vecFontNames.begin(), m_vecFontNames.end());
    }
    return m_vecFontNames;
}

std::vector<std::string> CDialogElementTool::GetOptionFontNames()
{
    if (m_services.m_pOptions) {
        return m_services.m_pOptions->GetFontNameList();
    }
    return { "not-set" };
}

bool CDialogElementTool::EditOptionFontNames()
{
    CGlobalOption* options = m_services.m_pOptions;
    return options
        && options->EditFontNameList(
            [this](std::vector<std::string>& names) { return EditFontNamesInDialog(this, names); });
}

void CDialogElementTool::RefreshPageView()
{
    if (m_services.m_fnRefreshPageView) {
        m_services.m_fnRefreshPageView();
    }
}

CWxControlSurface* CDialogElementTool::Surface(PageKind kind) const
{
    return kind == PageKind::Count ? nullptr : m_apSurfaces[size_t(kind)].get();
}

wxWindow* CDialogElementTool::Panel(PageKind kind) const
{
    return kind == PageKind::Count ? nullptr : m_apPanels[size_t(kind)];
}

wxWindow* CDialogElementTool::PanelFor(PageKind kind)
{
    if (kind == PageKind::Count) {
        kind = PageKind::Website;
    }
    if (wxWindow* panel = m_apPanels[size_t(kind)]) {
        return panel;
    }
    wxWindow*& blank = m_apBlanks[size_t(kind)];
    if (!blank) {
        // The tab of a page not made yet shows white.
        blank = new wxPanel(m_pTabs->Book(), wxID_ANY);
        blank->SetBackgroundColour(*wxWHITE);
        blank->Hide();
    }
    return blank;
}

RECT CDialogElementTool::GetPreviewRect() const
{
    const wxRect frame = m_pFrame->GetRect();
    return { frame.x + 10, frame.y + 15, frame.x + frame.width - 10, frame.y + frame.height - 15 };
}

void CDialogElementTool::ShowScope(const std::vector<CScopeItem>& items, int selected)
{
    // The same tree: the list stays, only the selection moves.
    const auto sameItem = [](const CScopeItem& a, const CScopeItem& b) {
        return a.m_strName == b.m_strName && a.m_nDepth == b.m_nDepth && a.m_vecLineFlags == b.m_vecLineFlags;
    };
    if (!std::equal(items.begin(), items.end(), m_vecShownScope.begin(), m_vecShownScope.end(), sameItem)) {
        m_pScope->Clear();
        for (const CScopeItem& item : items) {
            m_pScope->AddLayoutItem(item.m_strName, item.m_nDepth, item.m_vecLineFlags);
        }
        m_vecShownScope = items;
    }
    if (selected >= 0 && size_t(selected) < items.size()) {
        m_pScope->SetSelection(selected);
    }
}

void CDialogElementTool::RenameScopeItem(int index, const std::string& name)
{
    if (index >= 0) {
        m_pScope->SetItemName(size_t(index), name);
        if (size_t(index) < m_vecShownScope.size()) {
            m_vecShownScope[size_t(index)].m_strName = name;
        }
    }
}

void CDialogElementTool::ShowTabs(const std::vector<CElementTab>& tabs, int selected)
{
    if (selected >= 0 && size_t(selected) < tabs.size()) {
        const PageKind shown = tabs[size_t(selected)].m_page;
        MakePage(shown == PageKind::Count ? PageKind::Website : shown);
    }
    std::vector<CMyTabCtrl::CTab> pages;
    for (const CElementTab& tab : tabs) {
        pages.push_back({ PanelFor(tab.m_page), tab.m_strCaption });
    }
    m_bShowingTabs = true;
    m_pTabs->SetPages(pages, selected);
    m_bShowingTabs = false;
}

void CDialogElementTool::ShowPage(PageKind page)
{
    // The tab control shows the page of its selected tab; every other page
    // is hidden here, so a page that stores on hiding does so before the
    // tool loads another box.
    wxWindow* shown = page == PageKind::Count ? nullptr : m_pTabs->Book()->GetCurrentPage();
    for (size_t kind = 0; kind < m_apPanels.size(); ++kind) {
        wxWindow* panel = m_apPanels[kind];
        if (panel && panel != shown && panel->IsShown()) {
            panel->Hide();
            m_apSurfaces[kind]->KeepStillWhenShown();
        }
    }
    // The page hidden before a box change stays behind its tab when the new
    // box has the same tabs: the tab control does not show it again.
    if (shown && !shown->IsShown()) {
        shown->Show();
    }
}

void CDialogElementTool::HidePagesBut(PageKind stays)
{
    wxWindow* kept = Panel(stays);
    if (!kept || kept != m_pTabs->Book()->GetCurrentPage() || !kept->IsShown()) {
        ShowPage(PageKind::Count);
        return;
    }
    ShowPage(stays);
    // A control of the page kept had the focus: it goes, as it would from
    // a hidden page (its edit is stored).
    for (wxWindow* focus = FindFocus(); focus; focus = focus->GetParent()) {
        if (focus == kept) {
            gtk_window_set_focus(GTK_WINDOW(GetHandle()), nullptr);
            break;
        }
    }
}

void CDialogElementTool::ShowCurrentPage()
{
    // The tabs again when the current one showed its page before it was made.
    const int tab = m_pTabs->GetSelection();
    if (tab >= 0 && m_pTabs->Book()->GetPage(size_t(tab)) != PanelFor(m_pCore->GetCurrentPageKind())) {
        ShowTabs(m_pCore->GetTabs(), m_pCore->GetTab());
    }
}

void CDialogElementTool::ShowCommonTab()
{
    m_pCore->ShowCommonTab();
    if (CWxControlSurface* surface = Surface(PageKind::Common)) {
        if (wxWindow* width = surface->Find(kCommonWidth); width && width->IsEnabled()) {
            width->SetFocus();
        }
    }
}

bool CDialogElementTool::EditPageProperties()
{
    m_pCore->ShowPageProperties();
    if (CWxControlSurface* surface = Surface(PageKind::Page)) {
        if (wxWindow* name = surface->Find(kPageFileName); name && name->IsEnabled()) {
            name->SetFocus();
        }
    }
    return true;
}

void CDialogElementTool::ShowHelp(int id, const std::string& picture)
{
    const PageKind kind = m_pCore->GetCurrentPageKind();
    CWxControlSurface* surface = Surface(kind);
    wxWindow* button = surface ? surface->Find(id) : nullptr;
    if (kind == PageKind::Custom || !button) {
        const wxPoint mouse = wxGetMousePosition();
        ShowHelpBitmapRightAligned(picture, mouse.x, mouse.y);
        return;
    }
    const wxRect rect = button->GetScreenRect();
    if (kind == PageKind::Border2) {
        // Below the button, from its left edge.
        ShowHelpBitmapLeftAligned(picture, rect.GetLeft(), rect.GetBottom() + 1);
        return;
    }
    ShowHelpBitmapRightAligned(picture, rect.GetRight() + 10, rect.GetBottom() - 10);
}

void CDialogElementTool::AdjustGlobalColours()
{
    m_pCore->DropCurrentBox();
    SendMainWindowMessage(GetParent(), kUwmShowColorPanel);
}

CLayoutViewColours CDialogElementTool::PreviewColours() const
{
    return m_services.m_pOptions ? CLayoutViewColours::FromOptions(*m_services.m_pOptions) : CLayoutViewColours();
}

RECT CDialogElementTool::UpdatePreviewPicture()
{
    const RECT view = GetPreviewRect();
    const int width = view.right - view.left;
    const int height = view.bottom - view.top;
    if (!m_services.m_pDrawStyle || width <= 0 || height <= 0) {
        return {};
    }
    const RECT picture { 0, 0, width, height };
    const CLayoutViewColours colours = PreviewColours();
    RECT changed = m_pCore->TakeChangedPreviewArea(picture, *m_services.m_pDrawStyle, colours);
    if (!m_preview.IsOk() || m_preview.GetWidth() != width || m_preview.GetHeight() != height) {
        m_preview.Create(width, height, 24);
        changed = picture;
    }
    if (changed.right <= changed.left || changed.bottom <= changed.top) {
        return {};
    }
    {
        wxMemoryDC dc(m_preview);
        dc.SetClippingRegion(changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top);
        CWxLayoutCanvas canvas(dc, m_fonts);
        canvas.LimitToUpdate(changed);
        m_pCore->DrawPreview(canvas, picture, *m_services.m_pDrawStyle, colours);
    }
    return { view.left + changed.left, view.top + changed.top, view.left + changed.right, view.top + changed.bottom };
}

void CDialogElementTool::RepaintPreview()
{
    const RECT area = UpdatePreviewPicture();
    if (area.right > area.left && area.bottom > area.top) {
        m_pClient->RefreshRect(wxRect(area.left, area.top, area.right - area.left, area.bottom - area.top), false);
    }
}

void CDialogElementTool::OnPaint()
{
    EndAwaitingDrawing();
    wxAutoBufferedPaintDC dc(m_pClient);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // A change that asked for no repaint is drawn too.
    UpdatePreviewPicture();
    if (m_preview.IsOk()) {
        const RECT view = GetPreviewRect();
        dc.DrawBitmap(m_preview, view.left, view.top, false);
    }
}

void CDialogElementTool::OnCharHook(wxKeyEvent& event)
{
    wxWindow* focus = wxWindow::FindFocus();
    const int key = event.GetKeyCode();
    // The HTML fragment editor takes Enter, Tab and the arrows itself.
    if (dynamic_cast<CHTMLEditor*>(focus)) {
        event.Skip();
        return;
    }
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE) {
        auto* text = dynamic_cast<wxTextCtrl*>(focus);
        if (text && text->IsMultiLine() && key != WXK_ESCAPE) {
            event.Skip();
        } else if (text && key != WXK_ESCAPE) {
            // Enter stores a name that waits for it; nothing closes.
            event.Skip();
        }
        return;
    }
    // The page edits keep their keys; the tool's own controls move the box.
    const bool own = focus == m_pScope || focus == m_pSitePage || focus == m_pNext || focus == m_pClient
        || focus == this || (focus && focus->GetParent() == m_pScope);
    const LayoutKey layoutKey = NavigationKey(event);
    if (own && layoutKey != LayoutKey::Other
        && m_pCore->HandleKey(layoutKey, event.ControlDown(), event.ShiftDown())) {
        return;
    }
    event.Skip();
}
