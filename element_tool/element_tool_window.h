// The Element Tool window: the scope list, the two buttons, the small
// layout view and the tab control with the property pages, over the
// Element Tool's controller.
#pragma once

#include "controls/tool_windows.h"
#include "element_tool/core/element_tool_controller.h"
#include "element_tool/core/property_page.h"
#include "element_tool/element_page_host.h"
#include "element_tool/wx_control_surface.h"
#include "layout_editor/wx_layout_canvas.h"

#include <wx/frame.h>

#include <array>
#include <memory>

class CCommonPage;
class CComboLayout;
class CGlobalOption;
class CHoverButton;
class CMyTabCtrl;
class CPropertyPage;
class wxPanel;
class wxStaticBox;

struct CElementToolServices
{
    CProject* m_pProject = nullptr;
    // May be null (tests).
    CCurrentBox* m_pCurrentBox = nullptr;
    CGlobalOption* m_pOptions = nullptr;
    const CLayoutDrawStyle* m_pDrawStyle = nullptr;
    IQuestionPrompter* m_pPrompter = nullptr;
    // A value that changed: the project is modified.
    std::function<void()> m_fnMarkModified;
    // Adds the element pages built outside the tool (may be empty): at
    // start-up when the options say "Load Element Startup" (or there are
    // no options), else when the first element box is shown.
    ElementPageSet m_fnAddPages;
    // While the tool makes its pages at start-up: a step's text and its
    // percentage for the splash (may be empty).
    std::function<void(const std::string& step, int percent)> m_fnStartUpStep;
    // The Page View's preview written again and shown (may be empty).
    std::function<void()> m_fnRefreshPageView;
    // The current page's file name or folder changed: the page strip shows it.
    std::function<void()> m_fnPageRenamed;
};

enum ElementToolId : int
{
    kElementSitePage = 1454,
    kElementNext = 1455,
    kElementScope = 1037,
    kElementFrame = 1011,
    kElementTabs = 1057,
};

class CDialogElementTool : public wxFrame, public IElementTool, public IElementToolView, private IElementPageHost
{
public:
    CDialogElementTool(wxWindow* owner, CElementToolServices services);
    ~CDialogElementTool() override;
    // Hidden (closed, or another panel shown): the pages' waiting edits are
    // stored first.
    bool Show(bool show = true) override;

    // IElementTool
    wxTopLevelWindow* GetWindow() override { return this; }
    void SetCurrentBox(CLayoutBox* box) override { m_pCore->SetCurrentBox(box); }
    CLayoutBox* GetCurrentBox() const override { return m_pCore->GetCurrentBox(); }
    void ShowCurrentPage() override;
    void ShowCommonTab() override;
    bool EditPageProperties() override;

    CElementToolController& Core() { return *m_pCore; }
    CMyTabCtrl* Tabs() const { return m_pTabs; }
    CComboLayout* Scope() const { return m_pScope; }
    // A built page's controls; null for a page that has no window yet.
    CWxControlSurface* Surface(PageKind kind) const;
    // The layout view in the client area.
    RECT GetPreviewRect() const;

    // IElementToolView
    void ShowScope(const std::vector<CScopeItem>& items, int selected) override;
    void RenameScopeItem(int index, const std::string& name) override;
    void ShowTabs(const std::vector<CElementTab>& tabs, int selected) override;
    void ShowPage(PageKind page) override;
    void RepaintPreview() override;
    void PreparePages(const CLayoutBox* box) override;

private:
    // IElementPageHost
    wxWindow* GetPageParent() override;
    CPageContext& GetPageContext() override { return m_context; }
    std::vector<std::string> GetFontNames() override;
    std::vector<std::string> GetOptionFontNames() override;
    bool EditOptionFontNames() override;
    void RefreshPageView() override;
    void AddPage(PageKind kind, std::unique_ptr<CPropertyPage> page, wxPanel* panel,
        std::unique_ptr<CWxControlSurface> surface) override;

    wxWindow* PanelFor(PageKind kind);
    void AddElementPages();
    void OnPaint();
    void ShowHelp(int id, const std::string& picture);
    // "Adjust" of the site scope: no box, and the Color window.
    void AdjustGlobalColours();
    void OnCharHook(wxKeyEvent& event);

    CElementToolServices m_services;
    CPageContext m_context;
    std::unique_ptr<CElementToolController> m_pCore;
    wxPanel* m_pClient = nullptr;
    CHoverButton* m_pSitePage = nullptr;
    CHoverButton* m_pNext = nullptr;
    CComboLayout* m_pScope = nullptr;
    wxStaticBox* m_pFrame = nullptr;
    CMyTabCtrl* m_pTabs = nullptr;
    std::array<wxWindow*, size_t(PageKind::Count)> m_apPanels {};
    std::array<std::unique_ptr<CWxControlSurface>, size_t(PageKind::Count)> m_apSurfaces;
    std::array<std::unique_ptr<CPropertyPage>, size_t(PageKind::Count)> m_apPages;
    CCommonPage* m_pCommon = nullptr;
    CLayoutFonts m_fonts;
    bool m_bShowingTabs = false;
    bool m_bElementPagesAdded = false;
    // The splash's last step while the pages are made at start-up; -2 once
    // the tool is made.
    int m_nStartUpStep = -1;
    bool m_bShrinkPending = true;
};
