// The Element Tool's scopes, tabs, moves of the current box and the tree
// change notices.
#include "element_tool/core/element_tool_controller.h"

#include "element_tool/core/property_page.h"
#include "model/project/project.h"

#include <algorithm>

namespace {

// Keeps the current box, the scope list, the tabs and the pages in step. A move stores waiting
// edits, fills the scope list from the page's tree in preorder, sets the box, then rebuilds the
// tabs. The page in view loads at once; the others take the box and owe their load in m_abLoadOwed
// until they show. The scope list and the pages hold plain pointers into the tree, so
// BeforeTreeChange has to run before boxes go and AfterTreeChange before the tool is used again.
void AddBoxItems(CLayoutBox& box, int depth, std::vector<bool>& flags, std::vector<CScopeItem>& items)
{
    items.push_back({ box.m_strName, depth, flags, &box });
    for (size_t i = 0; i < box.m_vecChildren.size(); ++i) {
        // True while a sibling follows: three children push true, true and false in turn. The pop
        // gives the next sibling its parent's path back; an item already added keeps its own copy.
        flags.push_back(i + 1 < box.m_vecChildren.size());
        AddBoxItems(box.m_vecChildren[i], depth + 1, flags, items);
        flags.pop_back();
    }
}

// Compares addresses and never reads through box, so a pointer the tree no longer holds gives
// false without being followed. Null gives false too.
bool IsInSubtree(const CLayoutBox* box, const CLayoutBox& top)
{
    if (&top == box) {
        return true;
    }
    for (const CLayoutBox& child : top.m_vecChildren) {
        if (IsInSubtree(box, child)) {
            return true;
        }
    }
    return false;
}

} // namespace

CElementToolController::CElementToolController(CProject& project, IElementToolView& view, CCurrentBox* owner)
    : m_project(project)
    , m_view(view)
    , m_pOwner(owner)
{
    // The array has no initialiser in the class, so it must be filled before anything reads it.
    OweEveryLoad();
    // Until the first box or scope: the site's pages behind the first three.
    m_vecTabs = { { "Special", PageKind::Website }, { "Common", PageKind::Page },
        { "Border", PageKind::PageCustomCode }, { "Border (II)", PageKind::Count },
        { "Custom", PageKind::Count } };
    if (m_pOwner) {
        m_pOwner->AddHolder(*this);
    }
}

CElementToolController::~CElementToolController()
{
    if (m_pOwner) {
        m_pOwner->RemoveHolder(*this);
    }
}

void CElementToolController::SetPage(PageKind kind, CPropertyPage* page)
{
    if (kind != PageKind::Count) {
        m_apPages[size_t(kind)] = page;
        // A page set here has loaded nothing yet. The load itself waits for LoadBeforeShowing or
        // LoadMadePage. PageKind::Count is the size of the arrays and no valid index, hence the
        // test above.
        m_abLoadOwed[size_t(kind)] = true;
    }
}

CLayoutBox* CElementToolController::Root() const
{
    return m_project.m_pCurrentPage ? &m_project.m_pCurrentPage->m_root : nullptr;
}

PageKind CElementToolController::GetCurrentPageKind() const
{
    if (m_nTab < 0 || size_t(m_nTab) >= m_vecTabs.size()) {
        return PageKind::Count;
    }
    return m_vecTabs[size_t(m_nTab)].m_page;
}

// The two items without a box come first and are there even when no page is open. The root follows
// at depth 0 with a single false flag, as it has no sibling.
void CElementToolController::FillScope()
{
    m_vecItems.clear();
    m_vecItems.push_back({ "Website and Page Properties", 0, {}, nullptr });
    m_vecItems.push_back({ "All Layout", 0, {}, nullptr });
    if (CLayoutBox* root = Root()) {
        std::vector<bool> flags { false };
        AddBoxItems(*root, 0, flags, m_vecItems);
    }
}

int CElementToolController::ItemOf(const CLayoutBox* box) const
{
    if (!box) {
        return -1;
    }
    for (size_t i = kFirstBoxItem; i < m_vecItems.size(); ++i) {
        if (m_vecItems[i].m_pBox == box) {
            return int(i);
        }
    }
    return -1;
}

// Unlike MoveTo, this keeps the tab index rather than the remembered tab, and it passes a null box
// on to the owner too. With no page open it returns before storing or showing anything.
void CElementToolController::SetCurrentBox(CLayoutBox* box)
{
    if (!Root()) {
        return;
    }
    CommitPendingEdits();
    {
        std::lock_guard guard(m_lock);
        FillScope();
        const int item = ItemOf(box);
        // A box that is not in the tree is never kept.
        m_pCurrentBox = item >= 0 ? box : nullptr;
        m_nScope = item >= 0 ? item : kScopeSite;
        if (m_pOwner && !m_pOwner->IsChanging()) {
            m_pOwner->Set(m_pCurrentBox);
        }
    }
    m_view.ShowScope(m_vecItems, m_nScope);
    RefreshPages(false);
    m_view.RepaintPreview();
}

// Stores the tab in a form that does not depend on how many special tabs the box has: Common is 2
// for a group, a logo and a menu alike. It has to run before the current box changes, because the
// count comes from that box. Without a box it stores -1, and the next refresh keeps the index as
// it is.
void CElementToolController::RememberTab()
{
    if (!Root() || !m_pCurrentBox) {
        m_nRememberedTab = -1;
        return;
    }
    m_nRememberedTab = NormaliseTabIndex(m_nTab, GetSpecialTabCount(m_pCurrentBox));
}

void CElementToolController::MoveTo(CLayoutBox* box, int scopeItem)
{
    // A name committed now is in the scope list filled next.
    CommitPendingEdits();
    {
        std::lock_guard guard(m_lock);
        FillScope();
        const int item = ItemOf(box);
        m_pCurrentBox = item >= 0 ? box : nullptr;
        m_nScope = item >= 0 ? item : scopeItem;
    }
    // The owner hears of boxes only: on a move to a scope item it keeps the box it has.
    if (m_pOwner && !m_pOwner->IsChanging() && m_pCurrentBox) {
        m_pOwner->Set(m_pCurrentBox);
    }
    m_view.ShowScope(m_vecItems, m_nScope);
    // Goes back to the remembered tab, so a caller that wants the user to stay on the same tab
    // calls RememberTab before the move.
    RefreshPages(true);
    m_view.RepaintPreview();
}

void CElementToolController::SelectScope(int index)
{
    if (index < 0 || size_t(index) >= m_vecItems.size()) {
        return;
    }
    m_view.ShowPage(PageKind::Count);
    RememberTab();
    // The box pointer is passed by value, so it survives the clearing of the list inside MoveTo.
    // For a box item kScopeSite is just the fallback, used when the box is not found in the new
    // list.
    MoveTo(m_vecItems[size_t(index)].m_pBox, index < kFirstBoxItem ? index : kScopeSite);
}

void CElementToolController::ShowSiteScope()
{
    if (!Root()) {
        return;
    }
    m_pLastBox = m_pCurrentBox;
    SelectScope(kScopeSite);
}

// With a box current this goes one item on and wraps from the last box to the root: with four
// boxes at items 2 to 5, 5 is followed by 2. With none current it returns to the box left for the
// site scope, or to the root when that box is not in the list.
void CElementToolController::NextElement()
{
    if (!Root() || m_vecItems.size() <= size_t(kFirstBoxItem)) {
        return;
    }
    int next = kFirstBoxItem;
    if (m_pCurrentBox) {
        next = m_nScope + 1;
        if (size_t(next) >= m_vecItems.size()) {
            next = kFirstBoxItem;
        }
    } else if (const int last = ItemOf(m_pLastBox); last >= 0) {
        next = last;
    }
    SelectScope(next);
}

// Ends in RebuildTabs and not in RefreshPages, which would mark the page just loaded as owing
// again and load it a second time.
void CElementToolController::SelectTab(int index)
{
    if (index < 0 || size_t(index) >= m_vecTabs.size()) {
        return;
    }
    m_nTab = index;
    LoadBeforeShowing(GetCurrentPageKind());
    m_view.ShowPage(GetCurrentPageKind());
    // The page shown before owes a load from now on: an edit on this one
    // may change what it shows.
    RebuildTabs(false);
}

void CElementToolController::BeforeTabShows(int index)
{
    if (index >= 0 && size_t(index) < m_vecTabs.size()) {
        LoadBeforeShowing(m_vecTabs[size_t(index)].m_page);
    }
}

void CElementToolController::OweEveryLoad()
{
    m_abLoadOwed.fill(true);
}

void CElementToolController::LoadBeforeShowing(PageKind kind)
{
    CPropertyPage* page = kind == PageKind::Count ? nullptr : GetPage(kind);
    // BeforeTabShows, SelectTab and RebuildTabs may all ask for the same page during one change of
    // tab; the flag lets the first of them load and the rest pass.
    if (page && m_abLoadOwed[size_t(kind)]) {
        // A load shows what is stored: what waits is stored first.
        CommitPendingEdits();
        page->Load(m_pCurrentBox);
        m_abLoadOwed[size_t(kind)] = false;
    }
}

void CElementToolController::ShowCommonTab()
{
    // The common tabs follow the special ones, so with a box current their count is the index of
    // Common: 0 for a group, 2 for a menu.
    m_nTab = GetSpecialTabCount(m_pCurrentBox);
    RefreshPages(false);
}

void CElementToolController::ShowPageProperties()
{
    if (!Root()) {
        return;
    }
    // When the site scope is already current the move is skipped, and m_pLastBox keeps the box
    // NextElement returns to.
    if (m_pCurrentBox || m_nScope != kScopeSite) {
        m_pLastBox = m_pCurrentBox;
        MoveTo(nullptr, kScopeSite);
    }
    SelectTab(1);
}

void CElementToolController::DropCurrentBox()
{
    {
        std::lock_guard guard(m_lock);
        m_pCurrentBox = nullptr;
    }
    // No page is loaded here; each makes its load at the next refresh or when its tab shows.
    OweEveryLoad();
    m_view.RepaintPreview();
}

void CElementToolController::ClickAt(int x, int y, const RECT& preview)
{
    CLayoutBox* root = Root();
    // A click more than 40 to the right of the preview's width is ignored, so it does not clear
    // the selection.
    if (!root || x > preview.right - preview.left + 40) {
        return;
    }
    CLayoutBox* hit = nullptr;
    {
        std::lock_guard guard(m_lock);
        // The geometry is built for this click and dies with the block, while hit points to a box
        // of the page's own tree and outlives it. A point over no box leaves hit null, which leads
        // to the site scope.
        std::unique_ptr<CBoxGeometry> tree = BuildBoxGeometryTree(nullptr, preview, *root);
        if (tree) {
            if (CBoxGeometry* node = FindBoxGeometryAt(float(x), float(y), tree.get())) {
                hit = node->m_pBox;
            }
        }
    }
    // Also holds for a click over no box while All Layout is current: that scope stays.
    if (hit == m_pCurrentBox) {
        return;
    }
    // Must come before PageAfterMoveTo, which reads the remembered tab to work out the coming
    // page.
    RememberTab();
    // The pages hide before the move, so that a page that stores on hiding
    // does so while its box is current; a page that shows for the new box
    // too stays in view (hidden and shown again, every control of it would
    // be laid out and drawn anew).
    const PageKind stays = hit ? PageAfterMoveTo(*hit) : PageKind::Count;
    m_view.HidePagesBut(stays == GetCurrentPageKind() ? stays : PageKind::Count);
    MoveTo(hit, kScopeSite);
}

bool CElementToolController::HandleKey(LayoutKey key, bool ctrl, bool shift)
{
    CLayoutBox* root = Root();
    if (!root) {
        return false;
    }
    RememberTab();
    // The key works on this local pointer. The member changes only in MoveTo, after the pages were
    // hidden and their edits stored with the old box still current.
    CLayoutBox* box = m_pCurrentBox;
    const bool handled = HandleLayoutNavigationKey(key, ctrl, shift, box, m_lock, root);
    if (handled && box != m_pCurrentBox) {
        m_view.ShowPage(PageKind::Count);
        MoveTo(box, kScopeSite);
    }
    return handled;
}

// A name changes neither the order nor the depth of the items, so one entry is replaced instead of
// filling the list and loading the pages again.
void CElementToolController::RenameCurrent()
{
    if (!m_pCurrentBox) {
        return;
    }
    {
        std::lock_guard guard(m_lock);
        if (size_t(m_nScope) < m_vecItems.size()) {
            m_vecItems[size_t(m_nScope)].m_strName = m_pCurrentBox->m_strName;
        }
    }
    m_view.RenameScopeItem(m_nScope, m_pCurrentBox->m_strName);
    m_view.RepaintPreview();
}

void CElementToolController::RefreshPages(bool restoreTab)
{
    OweEveryLoad();
    RebuildTabs(restoreTab);
}

void CElementToolController::RebuildTabs(bool restoreTab)
{
    // What waits is stored while its box is the pages' box.
    CommitPendingEdits();
    const auto pagesOf = [](const std::vector<CElementTab>& tabs) {
        std::array<bool, size_t(PageKind::Count)> pages {};
        for (const CElementTab& tab : tabs) {
            if (tab.m_page != PageKind::Count) {
                pages[size_t(tab.m_page)] = true;
            }
        }
        return pages;
    };
    // The old and new tabs are compared by page and not by index, so a page that merely moved
    // along the row, as Common does between a logo and a menu, is not detached.
    const std::array<bool, size_t(PageKind::Count)> before = pagesOf(m_vecTabs);
    m_vecTabs = GetElementTabs(m_pCurrentBox, m_nScope);
    const std::array<bool, size_t(PageKind::Count)> now = pagesOf(m_vecTabs);
    m_nTab = TabAfterRefresh(m_vecTabs, m_pCurrentBox, restoreTab);
    const PageKind shown = GetCurrentPageKind();
    // The view may make the page only now, so refresh looks into m_apPages after this call.
    m_view.PreparePage(shown);
    // The page pages read the project, and the Page Custom Code page goes
    // last.
    const auto refresh = [&](size_t i) {
        CPropertyPage* page = m_apPages[i];
        if (!page) {
            return;
        }
        if (now[i] && PageKind(i) == shown) {
            LoadBeforeShowing(shown);
        } else if (now[i]) {
            // Out of view: the box's load steps now (a first use writes
            // them, and an edit made before the page shows comes after
            // them), the controls when the page shows.
            page->TakeBox(m_pCurrentBox);
            m_abLoadOwed[i] = true;
        } else if (before[i]) {
            // A tab that went: no page holds a box the tree may free.
            page->Detach();
            m_abLoadOwed[i] = true;
        }
    };
    for (size_t i = 0; i < m_apPages.size(); ++i) {
        if (PageKind(i) != PageKind::PageCustomCode) {
            refresh(i);
        }
    }
    refresh(size_t(PageKind::PageCustomCode));
    m_view.ShowTabs(m_vecTabs, m_nTab);
    m_view.ShowPage(GetCurrentPageKind());
}

// Leaving a menu on Background remembers 3; on a logo, with one special tab, that becomes 2, which
// is Background again. A restored index past the end is dropped in favour of the present one, and
// a present one past the end becomes 0.
int CElementToolController::TabAfterRefresh(
    const std::vector<CElementTab>& tabs, const CLayoutBox* box, bool restoreTab) const
{
    int tab = m_nTab >= 0 && size_t(m_nTab) < tabs.size() ? m_nTab : 0;
    if (restoreTab && m_nRememberedTab != -1) {
        const int restored = RestoreTabIndex(m_nRememberedTab, GetSpecialTabCount(box));
        if (restored >= 0 && size_t(restored) < tabs.size()) {
            tab = restored;
        }
    }
    return tab;
}

// Foretells what RebuildTabs will choose by asking the same functions, with restoreTab true as in
// MoveTo. The two must stay alike, or ClickAt would leave the wrong page in view.
PageKind CElementToolController::PageAfterMoveTo(const CLayoutBox& box) const
{
    const std::vector<CElementTab> tabs = GetElementTabs(&box, kFirstBoxItem);
    return tabs.empty() ? PageKind::Count : tabs[size_t(TabAfterRefresh(tabs, &box, true))].m_page;
}

void CElementToolController::LoadMadePage(PageKind kind)
{
    CPropertyPage* page = kind == PageKind::Count ? nullptr : GetPage(kind);
    const auto shows = [kind](const CElementTab& tab) { return tab.m_page == kind; };
    // A page behind no tab is given no box; RebuildTabs hands it one once a tab for it appears.
    if (!page || std::none_of(m_vecTabs.begin(), m_vecTabs.end(), shows)) {
        return;
    }
    if (kind == GetCurrentPageKind()) {
        page->Load(m_pCurrentBox);
        m_abLoadOwed[size_t(kind)] = false;
    } else {
        page->TakeBox(m_pCurrentBox);
    }
}

void CElementToolController::ShowNewBoxOn(PageKind kind)
{
    CPropertyPage* page = kind == PageKind::Count ? nullptr : GetPage(kind);
    if (!page || kind == GetCurrentPageKind()) {
        return;
    }
    page->ShowNewBox();
    // The controls now show something other than the current box, so they must load again before
    // the page comes into view.
    m_abLoadOwed[size_t(kind)] = true;
}

// Reads the tree and replaces m_drawn, so both callers hold m_lock around it.
std::unique_ptr<CBoxGeometry> CElementToolController::LayOutPreview(
    const RECT& rect, const CLayoutDrawStyle& style, const CLayoutViewColours& colours, RECT& changed)
{
    CLayoutBox* root = Root();
    std::unique_ptr<CBoxGeometry> tree = root ? BuildBoxGeometryTree(nullptr, rect, *root) : nullptr;
    CLayoutHighlight highlight;
    highlight.m_pSelected = m_pCurrentBox;
    CDrawnLayout now = DescribeGeometryTree(tree.get(), rect, style, colours, highlight);
    // Compared while m_drawn still describes the previous state; the move below replaces it.
    changed = ChangedLayoutArea(m_drawn, now);
    m_drawn = std::move(now);
    return tree;
}

RECT CElementToolController::TakeChangedPreviewArea(
    const RECT& rect, const CLayoutDrawStyle& style, const CLayoutViewColours& colours)
{
    std::lock_guard guard(m_lock);
    RECT changed;
    LayOutPreview(rect, style, colours, changed);
    return changed;
}

void CElementToolController::DrawPreview(
    ILayoutCanvas& canvas, const RECT& rect, const CLayoutDrawStyle& style, const CLayoutViewColours& colours)
{
    canvas.FillRect(rect, 0x000000);
    std::lock_guard guard(m_lock);
    RECT changed;
    // The changed area is not needed here, but going through LayOutPreview records what is drawn,
    // so the next TakeChangedPreviewArea compares with it.
    const std::unique_ptr<CBoxGeometry> tree = LayOutPreview(rect, style, colours, changed);
    if (tree) {
        CLayoutHighlight highlight;
        highlight.m_pSelected = m_pCurrentBox;
        DrawGeometrySubtree(*tree, style, colours, highlight, canvas, false, 0, true);
    }
}

void CElementToolController::CommitPendingEdits()
{
    for (CPropertyPage* page : m_apPages) {
        if (page) {
            page->CommitPending();
        }
    }
}

void CElementToolController::BeforeTreeChange()
{
    // Edits waiting for Enter or the focus go in while their box exists;
    // then no page holds a box the change may free.
    CommitPendingEdits();
    for (CPropertyPage* page : m_apPages) {
        if (page) {
            page->Detach();
        }
    }
    OweEveryLoad();
}

void CElementToolController::AfterTreeChange()
{
    for (CPropertyPage* page : m_apPages) {
        if (page) {
            page->Detach();
        }
    }
    OweEveryLoad();
    // This pointer, the current box and the scope items may lead to boxes that are gone, so all
    // are cleared before SetCurrentBox runs.
    m_pLastBox = nullptr;
    m_pCurrentBox = nullptr;
    m_vecItems.clear();
    CLayoutBox* current = m_pOwner ? m_pOwner->Get() : nullptr;
    CLayoutBox* root = Root();
    if (!root) {
        m_view.ShowScope(m_vecItems, kScopeSite);
        return;
    }
    // The owner's box becomes current again only if the new tree holds it; otherwise the tool
    // shows the site scope.
    SetCurrentBox(current && IsInSubtree(current, *root) ? current : nullptr);
}
