// The Element Tool without its window: the scope list, the tabs and the
// pages behind them, the current box and its moves by the scope list, the
// two buttons, clicks in the small layout view and the keyboard, and the
// current-box owner's notices around a change of the tree.
#pragma once

#include "element_tool/core/element_tool_tabs.h"
#include "layout_editor/core/layout_drawing.h"
#include "model/box/box_navigation.h"
#include "model/project/current_box.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CPropertyPage;
class CProject;

// One item of the scope list: its name, its depth and, per level down to
// it, whether the box at that level has a sibling after it.
struct CScopeItem
{
    std::string m_strName;
    int m_nDepth = 0;
    std::vector<bool> m_vecLineFlags;
    CLayoutBox* m_pBox = nullptr;
};

// What the controller tells its window.
class IElementToolView
{
public:
    virtual ~IElementToolView() = default;
    virtual void ShowScope(const std::vector<CScopeItem>& items, int selected) = 0;
    virtual void RenameScopeItem(int index, const std::string& name) = 0;
    virtual void ShowTabs(const std::vector<CElementTab>& tabs, int selected) = 0;
    // The page of the current tab, or none (PageKind::Count): every other
    // page is hidden.
    virtual void ShowPage(PageKind page) = 0;
    // Before the current box changes: every page is hidden but the given
    // one (none: PageKind::Count), which stays in view for the new box and
    // gives up the focus as a hidden page would.
    virtual void HidePagesBut(PageKind stays) = 0;
    virtual void RepaintPreview() = 0;
    // Before the pages load: the view makes the page of the current tab
    // when it has not made it yet. The other tabs' pages may come later; a
    // page loads when its tab is chosen.
    virtual void PreparePage(PageKind page) = 0;
};

class CElementToolController : public ICurrentBoxHolder
{
public:
    // owner may be null (no notices).
    CElementToolController(CProject& project, IElementToolView& view, CCurrentBox* owner);
    ~CElementToolController() override;
    CElementToolController(const CElementToolController&) = delete;
    CElementToolController& operator=(const CElementToolController&) = delete;

    // The page objects behind the tabs; null for a page not there.
    void SetPage(PageKind kind, CPropertyPage* page);
    CPropertyPage* GetPage(PageKind kind) const { return m_apPages[size_t(kind)]; }

    void SetCurrentBox(CLayoutBox* box);
    CLayoutBox* GetCurrentBox() const { return m_pCurrentBox; }
    int GetScopeIndex() const { return m_nScope; }
    const std::vector<CScopeItem>& GetScopeItems() const { return m_vecItems; }
    const std::vector<CElementTab>& GetTabs() const { return m_vecTabs; }
    int GetTab() const { return m_nTab; }
    // The page of the current tab; PageKind::Count for none.
    PageKind GetCurrentPageKind() const;

    void SelectScope(int index);
    // "Site && Page" and the next-element button.
    void ShowSiteScope();
    void NextElement();
    void SelectTab(int index);
    // The tab's page is about to show (a tab control shows the page of a
    // tab the user chose before it tells of the choice): a load the page
    // owes comes first, so it shows the current box out of view.
    void BeforeTabShows(int index);
    // Shows the Common tab of the current box.
    void ShowCommonTab();
    // Shows the page properties: tab 1 of the site scope.
    void ShowPageProperties();
    // The tool lets go of its box before the Color window shows.
    void DropCurrentBox();

    // A click at (x, y) in the tool's client area, with the preview's
    // rectangle there.
    void ClickAt(int x, int y, const RECT& preview);
    // True when the key moved (or could move) the selection.
    bool HandleKey(LayoutKey key, bool ctrl, bool shift);

    // The Common page renamed the current box.
    void RenameCurrent();
    // Rebuilds the tabs for the current box or scope, which may have changed
    // in any way, and refreshes every page: the page of the current tab
    // loads now, the others when they show (RebuildTabs).
    void RefreshPages(bool restoreTab);
    // The tab a refresh shows of the given tabs for the box: the one shown
    // now, or the remembered one when restoreTab.
    int TabAfterRefresh(const std::vector<CElementTab>& tabs, const CLayoutBox* box, bool restoreTab) const;
    // The page a move to the box (in the tree) shows.
    PageKind PageAfterMoveTo(const CLayoutBox& box) const;
    // A page made after the last load (while the program was idle): when a
    // tab shows it, it takes the current box or scope now (loading it when
    // it is the current tab's page).
    void LoadMadePage(PageKind kind);
    // A made page out of view shows a new box of its kind while the program
    // is idle (CPropertyPage::ShowNewBox); it owes its load as before.
    void ShowNewBoxOn(PageKind kind);

    // The part of the layout view (as DrawPreview draws it into the
    // rectangle) that shows something else now than when it was last asked
    // for or drawn: the boxes an edit moved, resized, renamed, locked or
    // selected. Empty when nothing changed.
    RECT TakeChangedPreviewArea(const RECT& rect, const CLayoutDrawStyle& style, const CLayoutViewColours& colours);
    // The layout view: the page's tree scaled into the rectangle, the
    // current box's subtree in the selected colour. A canvas limited to a
    // part of the view gets the boxes that meet that part.
    void DrawPreview(ILayoutCanvas& canvas, const RECT& rect, const CLayoutDrawStyle& style,
        const CLayoutViewColours& colours);

    // Edits waiting for Enter or the focus go into their boxes: before every
    // load of the pages, before the tree changes and before a save.
    void CommitPendingEdits() override;
    // The tree is about to change (the pages commit, then let go of their
    // boxes), or has changed.
    void BeforeTreeChange() override;
    void AfterTreeChange() override;

private:
    CLayoutBox* Root() const;
    void FillScope();
    int ItemOf(const CLayoutBox* box) const;
    void RememberTab();
    // Every page owes a load: the box or scope is another, or the tree
    // changed.
    void OweEveryLoad();
    // Rebuilds the tabs. The page of the current tab loads now when it owes
    // a load; the other pages of the tabs take the box and its load steps
    // (the writes a load gives a box) and owe the load of their controls,
    // made before they show. The pages of the tabs that went let go of
    // their box.
    void RebuildTabs(bool restoreTab);
    // The one way a page comes into view: what waits is stored, then a
    // load the page owes is made.
    void LoadBeforeShowing(PageKind kind);
    // Makes box current (the scope item when it is null or not in the tree),
    // keeping the remembered tab.
    void MoveTo(CLayoutBox* box, int scopeItem);
    // The tree laid out in the rectangle (null: nothing to draw), and what
    // it shows beside what the view showed when last asked; remembers it.
    std::unique_ptr<CBoxGeometry> LayOutPreview(const RECT& rect, const CLayoutDrawStyle& style,
        const CLayoutViewColours& colours, RECT& changed);

    CProject& m_project;
    IElementToolView& m_view;
    CCurrentBox* m_pOwner;
    std::array<CPropertyPage*, size_t(PageKind::Count)> m_apPages {};
    std::recursive_mutex m_lock;

    CLayoutBox* m_pCurrentBox = nullptr;
    CLayoutBox* m_pLastBox = nullptr;
    std::vector<CScopeItem> m_vecItems;
    // What the view showed when last asked.
    CDrawnLayout m_drawn;
    int m_nScope = 0;
    std::vector<CElementTab> m_vecTabs;
    int m_nTab = 0;
    int m_nRememberedTab = -1;
    // Pages whose controls may not show the current box or scope: each has
    // taken the box (or let go of it) and loads before it shows. Every page
    // but the one shown owes it.
    std::array<bool, size_t(PageKind::Count)> m_abLoadOwed;
};
