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

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <array>
#include <memory>
#include <optional>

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
    // Adds the element pages built outside the tool (may be empty). A page
    // is made when first needed; when the options say "Load Element
    // Startup" (or there are no options) the pages not needed yet are made
    // one at a time while the program is idle after start-up.
    ElementPageSet m_fnAddPages;
    // The splash's element steps while the tool is made with "Load Element
    // Startup": a step's text and its percentage (may be empty).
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
    void TakeFullSize() override;

    CElementToolController& Core() { return *m_pCore; }
    CMyTabCtrl* Tabs() const { return m_pTabs; }
    CComboLayout* Scope() const { return m_pScope; }
    // A made page's controls and its panel; null for a page not made yet.
    CWxControlSurface* Surface(PageKind kind) const;
    wxWindow* Panel(PageKind kind) const;
    // Whether every page is made, so that the page area fits them all.
    bool IsPageAreaFitted() const;
    // The layout view in the client area.
    RECT GetPreviewRect() const;

    // IElementToolView
    void ShowScope(const std::vector<CScopeItem>& items, int selected) override;
    void RenameScopeItem(int index, const std::string& name) override;
    void ShowTabs(const std::vector<CElementTab>& tabs, int selected) override;
    void ShowPage(PageKind page) override;
    void HidePagesBut(PageKind stays) override;
    void RepaintPreview() override;
    void PreparePage(PageKind page) override;

private:
    // IElementPageHost
    bool Wants(PageKind kind) const override;
    wxWindow* GetPageParent() override;
    CPageContext& GetPageContext() override { return m_context; }
    std::vector<std::string> GetFontNames() override;
    std::vector<std::string> GetOptionFontNames() override;
    bool EditOptionFontNames() override;
    void RefreshPageView() override;
    void AddPage(PageKind kind, std::unique_ptr<CPropertyPage> page, wxPanel* panel,
        std::unique_ptr<CWxControlSurface> surface) override;
    void AddPage(PageKind kind, std::unique_ptr<CPropertyPage> page, CPanelInParts panel,
        std::unique_ptr<CWxControlSurface> surface) override;

    wxWindow* PanelFor(PageKind kind);
    // Made, or asked of the page set, which did not make it (Count: no page).
    bool IsMade(PageKind kind) const;
    // Makes the page when it is not made yet; an element page through the
    // page set. A page made in the step before is finished first.
    void MakePage(PageKind kind);
    // The page's windows are made: it is given its slot, filled, and the
    // page area grows to fit it.
    void FinishPage(PageKind kind, std::unique_ptr<CPropertyPage> page, wxPanel* panel,
        std::unique_ptr<CWxControlSurface> surface);
    // Finishes the page whose windows idle steps made, making the parts of
    // them still to make; its kind, or Count when none waited.
    PageKind FinishPendingPage();
    // Makes the next part of the waiting page's windows; false when no part
    // was left to make.
    bool MakeNextPendingPart();
    // One of the tool's own pages (Common to Website and Page Custom Code).
    void MakeOwnPage(PageKind kind);
    // Asks the page set for the page.
    void MakeElementPages(PageKind kind);
    // The page the program makes next while it is idle: the current tabs'
    // first, then the others as "Load Element Startup" says; Count for none.
    PageKind NextPageToMake() const;
    // An element page a tab of the current box shows: its load may give
    // the box first-use values.
    bool IsFirstUsePage(PageKind kind) const;
    // Makes and loads such pages not made yet.
    void MakeFirstUsePages();
    // Makes the next page while the program is idle: its windows in one
    // step (or a part of them a step), then its lists, its slot and its
    // size in the next.
    void MakePageWhileIdle(wxIdleEvent& event);
    // Shows the first page made and never shown once, undrawn, while the tool
    // is on screen; false when none is left or the tool is not on screen.
    bool ShowNextPageOnceUndrawn();
    // The user acted, or looks at what the tool shows: only the element
    // pages of the current tabs are made while the program is idle until a
    // while after.
    void PauseIdleSteps();
    // The shown tool was drawn: the idle steps go on, and the pause starts
    // again from its drawing.
    void EndAwaitingDrawing();
    // Grows the tab control (and the tool) to the widest and tallest page
    // made so far under the tallest row of tabs; it never shrinks.
    void FitPageArea();
    CLayoutViewColours PreviewColours() const;
    // Draws into the layout view's picture what looks otherwise now than
    // when it was last drawn; the part of the client area that changed.
    RECT UpdatePreviewPicture();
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
    // What the tabs of pages not made yet show.
    std::array<wxWindow*, size_t(PageKind::Count)> m_apBlanks {};
    std::array<std::unique_ptr<CWxControlSurface>, size_t(PageKind::Count)> m_apSurfaces;
    std::array<std::unique_ptr<CPropertyPage>, size_t(PageKind::Count)> m_apPages;
    // Shared with the program's other layout view.
    CLayoutFonts& m_fonts;
    // The layout view as last drawn: a repaint copies it, and an edit
    // draws only the boxes it changed into it.
    wxBitmap m_preview;
    // The scope list's items as it shows them.
    std::vector<CScopeItem> m_vecShownScope;
    bool m_bShowingTabs = false;
    // The element pages are made while the program is idle.
    bool m_bElementPagesWhileIdle = true;
    // Shown and not drawn yet: no page is made while the program is idle
    // until the user sees the tool, or the pause ran out.
    bool m_bAwaitingDrawing = false;
    // No page is made while the program is idle until the timer ends the
    // pause.
    bool m_bIdleStepsPaused = false;
    wxTimer m_idleStepsPause;
    class CUserInputFilter;
    std::unique_ptr<CUserInputFilter> m_pUserInput;
    // A page whose windows idle steps make, finished in the step after its
    // last part or as soon as any page is needed.
    struct CPendingPage
    {
        PageKind m_kind = PageKind::Count;
        std::unique_ptr<CPropertyPage> m_pPage;
        // Null while parts of it are still to make.
        wxPanel* m_pPanel = nullptr;
        std::optional<CPanelInParts> m_making;
        std::unique_ptr<CWxControlSurface> m_pSurface;
    };
    CPendingPage m_pending;
    // An idle step makes a page's windows: the page waits to be finished.
    bool m_bMakingWhileIdle = false;
    // The page the page set is asked for.
    PageKind m_wanted = PageKind::Count;
    bool m_bAsking = false;
    // The page set was asked for the page and did not make it: it is not
    // asked again.
    std::array<bool, size_t(PageKind::Count)> m_abAsked {};
    // The page was shown once, in view or undrawn: showing it again
    // costs no first-time work.
    std::array<bool, size_t(PageKind::Count)> m_abShownOnce {};
    // The widest and the tallest of the pages made.
    wxSize m_largestPage { 0, 0 };
    // The tallest strip of tabs at a width of the tab control.
    int m_nStripWidth = -1;
    int m_nStripHeight = 0;
    // The installed fonts' names, sorted: read once.
    std::vector<std::string> m_vecFontNames;
};
