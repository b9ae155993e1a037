// The Element Tool window over its controller and pages.
#include "element_tool/element_tool_window.h"

#include "controls/dialog_controls.h"
#include "controls/file_dialogs.h"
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

#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/simplebook.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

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

} // namespace

CDialogElementTool::CDialogElementTool(wxWindow* owner, CElementToolServices services)
    : wxFrame(owner, wxID_ANY, kCaption, wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT)
    , m_services(std::move(services))
    , m_fonts(CLayoutFonts::Default())
{
    m_context.m_pProject = m_services.m_pProject;
    m_context.m_pPrompter = m_services.m_pPrompter;
    m_context.m_fnMarkModified = m_services.m_fnMarkModified;
    m_context.m_fnRepaintPreview = [this] { RepaintPreview(); };
    m_context.m_fnRenameCurrent = [this] { m_pCore->RenameCurrent(); };
    m_context.m_fnShowHelp = [this](int id, const std::string& picture) { ShowHelp(id, picture); };
    m_pCore = std::make_unique<CElementToolController>(*m_services.m_pProject, *this, m_services.m_pCurrentBox);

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

    auto surface = std::make_unique<CWxControlSurface>();
    wxPanel* panel = CreateCommonPanel(m_pTabs->Book(), *surface);
    CCommonPageServices common;
    CGlobalOption* options = m_services.m_pOptions;
    const bool pagesAtStartUp = !options || options->m_bLoadElementStartup;
    if (!pagesAtStartUp) {
        m_nStartUpStep = -2; // no splash steps
    }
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
    auto commonPage = std::make_unique<CCommonPage>(*surface, m_context, std::move(common));
    m_pCommon = commonPage.get();
    AddPage(PageKind::Common, std::move(commonPage), panel, std::move(surface));

    surface = std::make_unique<CWxControlSurface>();
    auto* backgroundPanel = new CBackgroundPanel(m_pTabs->Book(), *surface);
    CBackgroundPageServices background;
    background.m_fnBrowseFile = [](const std::string& filter) { return BrowseForFileWithFilter(filter); };
    background.m_fnBrowseImage = [] { return BrowseForImageFile(); };
    background.m_fnRepaint = [backgroundPanel] { backgroundPanel->Refresh(false); };
    if (options) {
        background.m_fnPatternCount = [options] { return int(options->m_vecPatterns.size()); };
        background.m_fnAddPattern = [options](const std::string& path) { return options->AddUserPattern(path); };
        background.m_fnDeletePattern = [options](int index) { options->DeleteUserPattern(index); };
    }
    auto backgroundPage = std::make_unique<CBackgroundPage>(*surface, m_context, std::move(background));
    backgroundPanel->Attach(*backgroundPage, options);
    AddPage(PageKind::Background, std::move(backgroundPage), backgroundPanel, std::move(surface));

    surface = std::make_unique<CWxControlSurface>();
    panel = CreateBorderPanel(m_pTabs->Book(), *surface);
    auto border = std::make_unique<CBorderPage>(*surface, m_context, [] { return BrowseForImageFile(); });
    AddPage(PageKind::Border, std::move(border), panel, std::move(surface));

    surface = std::make_unique<CWxControlSurface>();
    panel = CreateBorder2Panel(m_pTabs->Book(), *surface);
    auto border2 = std::make_unique<CBorder2Page>(*surface, m_context);
    AddPage(PageKind::Border2, std::move(border2), panel, std::move(surface));

    surface = std::make_unique<CWxControlSurface>();
    panel = CreateCustomPanel(m_pTabs->Book(), *surface);
    auto custom = std::make_unique<CCustomPage>(*surface, m_context);
    AddPage(PageKind::Custom, std::move(custom), panel, std::move(surface));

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

    surface = std::make_unique<CWxControlSurface>();
    panel = CreatePagePanel(m_pTabs->Book(), *surface);
    auto pagePage = std::make_unique<CPagePage>(*surface, m_context, sitePages);
    AddPage(PageKind::Page, std::move(pagePage), panel, std::move(surface));

    surface = std::make_unique<CWxControlSurface>();
    panel = CreateWebsitePanel(m_pTabs->Book(), *surface);
    auto website = std::make_unique<CWebsitePage>(*surface, m_context, sitePages);
    AddPage(PageKind::Website, std::move(website), panel, std::move(surface));
    if (pagesAtStartUp) {
        AddElementPages();
    }

    surface = std::make_unique<CWxControlSurface>();
    panel = CreatePageCustomPanel(m_pTabs->Book(), *surface);
    auto pageCustom = std::make_unique<CPageCustomPage>(*surface, m_context);
    AddPage(PageKind::PageCustomCode, std::move(pageCustom), panel, std::move(surface));

    m_pSitePage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_pCore->ShowSiteScope(); });
    m_pNext->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_pCore->NextElement(); });
    m_pScope->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { m_pCore->SelectScope(m_pScope->GetSelection()); });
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
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        event.Skip();
        SendMainWindowMessage(GetParent(), kUwmSnapElementWindow);
    });
    ShowTabs(m_pCore->GetTabs(), m_pCore->GetTab());
    m_nStartUpStep = -2;
}

CDialogElementTool::~CDialogElementTool()
{
    // The controls go while the pages their events reach still exist (an
    // edit losing the focus commits), then the controller stops listening.
    DestroyChildren();
    m_pCore.reset();
}

void CDialogElementTool::AddPage(
    PageKind kind, std::unique_ptr<CPropertyPage> page, wxPanel* panel, std::unique_ptr<CWxControlSurface> surface)
{
    if (m_nStartUpStep != -2 && m_services.m_fnStartUpStep) {
        // Pages may join out of their order: the splash only moves on.
        const int step = GetStartUpStep(kind);
        if (step > m_nStartUpStep) {
            m_nStartUpStep = step;
            m_services.m_fnStartUpStep(kElementStartUpSteps[size_t(step)].m_pszText,
                kElementStartUpSteps[size_t(step)].m_nPercent);
        }
    }
    surface->BindTo(*page);
    page->Init();
    panel->Hide();
    m_apPanels[size_t(kind)] = panel;
    m_pCore->SetPage(kind, page.get());
    m_apSurfaces[size_t(kind)] = std::move(surface);
    m_apPages[size_t(kind)] = std::move(page);
}

void CDialogElementTool::AddElementPages()
{
    if (!m_bElementPagesAdded && m_services.m_fnAddPages) {
        m_services.m_fnAddPages(*this);
    }
    m_bElementPagesAdded = true;
}

void CDialogElementTool::PreparePages(const CLayoutBox* box)
{
    if (box && box->m_nType != int32_t(ElementType::Group)) {
        AddElementPages();
    }
}

wxWindow* CDialogElementTool::GetPageParent()
{
    return m_pTabs->Book();
}

std::vector<std::string> CDialogElementTool::GetFontNames()
{
    // The font lists of the element pages are sorted.
    std::vector<std::string> names = GetInstalledFontNames();
    std::sort(names.begin(), names.end());
    return names;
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

wxWindow* CDialogElementTool::PanelFor(PageKind kind)
{
    if (kind == PageKind::Count) {
        kind = PageKind::Website;
    }
    wxWindow*& panel = m_apPanels[size_t(kind)];
    if (!panel) {
        // A page whose window is not built yet stays blank.
        auto* blank = new wxPanel(m_pTabs->Book(), wxID_ANY);
        blank->SetBackgroundColour(*wxWHITE);
        blank->Hide();
        panel = blank;
    }
    return panel;
}

RECT CDialogElementTool::GetPreviewRect() const
{
    const wxRect frame = m_pFrame->GetRect();
    return { frame.x + 10, frame.y + 15, frame.x + frame.width - 10, frame.y + frame.height - 15 };
}

void CDialogElementTool::ShowScope(const std::vector<CScopeItem>& items, int selected)
{
    m_pScope->Clear();
    for (const CScopeItem& item : items) {
        m_pScope->AddLayoutItem(item.m_strName, item.m_nDepth, item.m_vecLineFlags);
    }
    if (selected >= 0 && size_t(selected) < items.size()) {
        m_pScope->SetSelection(selected);
    }
}

void CDialogElementTool::RenameScopeItem(int index, const std::string& name)
{
    if (index >= 0) {
        m_pScope->SetItemName(size_t(index), name);
    }
}

void CDialogElementTool::ShowTabs(const std::vector<CElementTab>& tabs, int selected)
{
    m_bShowingTabs = true;
    m_pTabs->RemoveAllPages();
    for (const CElementTab& tab : tabs) {
        m_pTabs->AddPage(PanelFor(tab.m_page), tab.m_strCaption);
    }
    m_pTabs->SetSelection(selected);
    m_bShowingTabs = false;
    ShowCurrentPage();
}

void CDialogElementTool::ShowPage(PageKind /*page*/)
{
    // The tab control shows the page of its selected tab.
}

void CDialogElementTool::ShowCurrentPage()
{
    wxWindow* page = PanelFor(m_pCore->GetCurrentPageKind());
    const wxSize best = page->GetBestSize();
    const wxRect tabs = m_pTabs->GetRect();
    const wxRect frame = m_pFrame->GetRect();
    const int strip = m_pTabs->Book()->GetPosition().y;
    const CTabFit fit = FitTabControl(best.x, best.y, strip, tabs.y, frame.GetBottom(), m_bShrinkPending);
    if (fit.m_bChange) {
        const int standardWidth = m_pClient->ConvertDialogToPixels(wxSize(258, 0)).x;
        m_pTabs->SetSize(tabs.x, tabs.y, std::max(fit.m_nWidth, standardWidth), fit.m_nBottom - tabs.y);
        const wxRect grown = m_pTabs->GetRect();
        SetClientSize(grown.GetRight() + 12, std::max(grown.GetBottom(), frame.GetBottom()) + 12);
        m_pClient->SetSize(GetClientSize());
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
    ShowHelpBitmapRightAligned(picture, rect.GetRight() + 10, rect.GetBottom() - 10);
}

void CDialogElementTool::AdjustGlobalColours()
{
    m_pCore->DropCurrentBox();
    SendMainWindowMessage(GetParent(), kUwmShowColorPanel);
}

void CDialogElementTool::RepaintPreview()
{
    const RECT preview = GetPreviewRect();
    m_pClient->RefreshRect(
        wxRect(preview.left, preview.top, preview.right - preview.left, preview.bottom - preview.top), false);
}

void CDialogElementTool::OnPaint()
{
    wxAutoBufferedPaintDC dc(m_pClient);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (!m_services.m_pDrawStyle) {
        return;
    }
    CWxLayoutCanvas canvas(dc, m_fonts);
    const CLayoutViewColours colours = m_services.m_pOptions ? CLayoutViewColours::FromOptions(*m_services.m_pOptions)
                                                             : CLayoutViewColours();
    m_pCore->DrawPreview(canvas, GetPreviewRect(), *m_services.m_pDrawStyle, colours);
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
