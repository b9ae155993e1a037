#include "controls/tab_strip.h"

#include "controls/colour_conversion.h"
#include "controls/core/side_order_and_tabs.h"

#include <wx/bookctrl.h>
#include <wx/containr.h>
#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr int kRowHeight = 24;
constexpr int kTabPadding = 16;

// The strip below its lowest row of tabs (at least one row).
int StripHeight(const std::vector<RECT>& rows)
{
    int bottom = kRowHeight;
    for (const RECT& r : rows) {
        bottom = std::max(bottom, int(r.bottom));
    }
    return bottom + 2;
}

// The book of the strip's pages: a book without a controller of its own
// that sizes only its current page. Each size lays out the page's sizer and
// moves every control of it; a page out of view keeps the size it had (and
// a layout its controls asked for while hidden waits) until it becomes the
// current page, when it takes the page area before it shows: it is laid out
// once and never drawn at another size. (wxSimplebook, like every
// wxBookCtrlBase, sizes each page it takes in, also one that stays hidden.)
//
// A page is made hidden and shows only when its tab is chosen: one made
// while another shows would be shown and hidden again at once, which draws
// the shown page anew.
class CPageBook : public wxNavigationEnabled<wxBookCtrlBase>
{
public:
    explicit CPageBook(wxWindow* parent)
    {
        Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBK_TOP);
        SetInternalBorder(0);
    }

    void AddChild(wxWindowBase* child) override
    {
        wxNavigationEnabled<wxBookCtrlBase>::AddChild(child);
        // Before the toolkit's widget of the child is shown: it never is.
        child->Hide();
    }

    bool InsertPage(size_t n, wxWindow* page, const wxString&, bool select = false, int = NO_IMAGE) override
    {
        wxCHECK_MSG(page && n <= m_pages.size(), false, "no page, or a place past the end");
        m_pages.insert(m_pages.begin() + n, page);
        DoInvalidateBestSize();
        // The first page taken in becomes the current one, and is sized so.
        if (!DoSetSelectionAfterInsertion(n, select)) {
            page->Hide();
        }
        return true;
    }
    // The pages' captions and pictures are the strip's.
    bool SetPageText(size_t, const wxString&) override { return false; }
    wxString GetPageText(size_t) const override { return wxString(); }
    bool SetPageImage(size_t, int) override { return false; }
    int GetPageImage(size_t) const override { return NO_IMAGE; }

    // Shows the page: wxBookCtrlBase gives it the page area, then shows it.
    int SetSelection(size_t n) override { return DoSetSelection(n, SetSelection_SendEvent); }
    int ChangeSelection(size_t n) override { return DoSetSelection(n); }

    void SetFocus() override
    {
        if (wxWindow* page = GetCurrentPage()) {
            page->SetFocus();
        }
    }

protected:
    // No controller to show the selection.
    void UpdateSelectedPage(size_t) override { }
    wxBookCtrlEvent* CreatePageChangingEvent() const override
    {
        return new wxBookCtrlEvent(wxEVT_BOOKCTRL_PAGE_CHANGING, GetId());
    }
    void MakeChangedEvent(wxBookCtrlEvent& event) override { event.SetEventType(wxEVT_BOOKCTRL_PAGE_CHANGED); }
    wxWindow* DoRemovePage(size_t n) override
    {
        wxWindow* const page = wxBookCtrlBase::DoRemovePage(n);
        if (page) {
            DoSetSelectionAfterRemoval(n);
        }
        return page;
    }
    void DoSize() override
    {
        if (wxWindow* page = GetCurrentPage()) {
            page->SetSize(GetPageRect());
        }
    }
};

} // namespace

CMyTabCtrl::CMyTabCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size)
{
    SetBackgroundColour(*wxWHITE);
    m_pStrip = new wxPanel(this, wxID_ANY);
    m_pStrip->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pBook = new CPageBook(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pStrip, 0, wxEXPAND);
    sizer->Add(m_pBook, 1, wxEXPAND);
    SetSizer(sizer);
    m_pStrip->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    m_pStrip->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        const int tab = HitTest(event.GetPosition());
        if (tab >= 0 && tab != m_nSelected) {
            SetSelection(tab, true);
        }
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayOut();
        event.Skip();
    });
    // Another theme may bring another font.
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        m_tabWidths.clear();
        m_drawnExtents.clear();
        LayOut();
        event.Skip();
    });
}

void CMyTabCtrl::SetPages(const std::vector<CTab>& tabs, int selected)
{
    if (selected < 0 || size_t(selected) >= tabs.size()) {
        selected = 0;
    }
    std::vector<wxWindow*> shown;
    for (size_t i = 0; i < m_pBook->GetPageCount(); ++i) {
        shown.push_back(m_pBook->GetPage(i));
    }
    std::vector<wxWindow*> wanted;
    for (const CTab& tab : tabs) {
        wanted.push_back(tab.m_pPage);
    }
    if (tabs.empty() || HoldsAPageTwice(shown) || HoldsAPageTwice(wanted)) {
        // A page under two tabs (a blank for the pages not made yet): the
        // book counts its current page by place, so every tab comes anew.
        RemoveAllPages();
        for (size_t i = 0; i < tabs.size(); ++i) {
            m_pBook->InsertPage(i, tabs[i].m_pPage, wxString());
        }
        if (!tabs.empty() && m_pBook->GetSelection() != selected) {
            m_pBook->ChangeSelection(size_t(selected));
        }
    } else {
        ChangePages(wanted, size_t(selected));
    }
    std::vector<std::string> captions;
    for (const CTab& tab : tabs) {
        captions.push_back(tab.m_strCaption);
    }
    const int wasSelected = m_nSelected;
    m_nSelected = tabs.empty() ? -1 : selected;
    if (captions != m_captions) {
        m_captions = std::move(captions);
        LayOut();
    } else if (m_nSelected != wasSelected) {
        m_pStrip->Refresh(false);
    }
}

bool CMyTabCtrl::HoldsAPageTwice(std::vector<wxWindow*> pages)
{
    std::sort(pages.begin(), pages.end());
    return std::adjacent_find(pages.begin(), pages.end()) != pages.end();
}

void CMyTabCtrl::RemoveAllPages()
{
    if (wxWindow* current = m_pBook->GetCurrentPage()) {
        current->Hide();
    }
    // The current page goes last: taken out before the others, the book
    // would show one of them in its place.
    for (size_t i = m_pBook->GetPageCount(); i-- > 0;) {
        if (int(i) != m_pBook->GetSelection()) {
            m_pBook->RemovePage(i);
        }
    }
    if (m_pBook->GetPageCount() > 0) {
        m_pBook->RemovePage(0);
    }
}

void CMyTabCtrl::ChangePages(const std::vector<wxWindow*>& pages, size_t selected)
{
    // The page to show becomes the book's current page first: the one shown
    // before hides and this one shows, wherever they stand. The others move
    // around it out of view; the current page is never taken out (the book
    // would show another in its place).
    wxWindow* const kept = pages[selected];
    if (m_pBook->FindPage(kept) == wxNOT_FOUND) {
        m_pBook->AddPage(kept, wxString());
    }
    if (const int at = m_pBook->FindPage(kept); m_pBook->GetSelection() != at) {
        m_pBook->ChangeSelection(size_t(at));
    }
    // Before the tab i: the book's first i pages are the tabs' first i (the
    // kept page among them from the selected tab on, else after them). A
    // page is taken out only after the current one, or before it while
    // nothing has been put in before it: the book keeps counting it right.
    const auto pageAt
        = [this](size_t i) { return i < m_pBook->GetPageCount() ? m_pBook->GetPage(i) : nullptr; };
    for (size_t i = 0; i < pages.size(); ++i) {
        while (pageAt(i) && pageAt(i) != pages[i] && pageAt(i) != kept) {
            m_pBook->RemovePage(i);
        }
        if (pageAt(i) != pages[i]) {
            // A page the book holds further on moves here.
            if (const int further = m_pBook->FindPage(pages[i]); further != wxNOT_FOUND) {
                m_pBook->RemovePage(size_t(further));
            }
            m_pBook->InsertPage(i, pages[i], wxString());
        }
    }
    while (m_pBook->GetPageCount() > pages.size()) {
        m_pBook->RemovePage(m_pBook->GetPageCount() - 1);
    }
    // The book does not count a page put in before its current one.
    if (m_pBook->GetSelection() != int(selected)) {
        m_pBook->ChangeSelection(selected);
    }
}

void CMyTabCtrl::SetSelection(int index, bool notify)
{
    if (index < 0 || size_t(index) >= m_captions.size()) {
        return;
    }
    const int old = m_nSelected;
    if (notify) {
        // Told before the page shows, so that it can be filled out of view.
        wxBookCtrlEvent changing(wxEVT_NOTEBOOK_PAGE_CHANGING, GetId(), index, old);
        changing.SetEventObject(this);
        GetEventHandler()->ProcessEvent(changing);
    }
    m_nSelected = index;
    m_pBook->ChangeSelection(size_t(index));
    m_pStrip->Refresh(false);
    if (notify) {
        wxBookCtrlEvent changed(wxEVT_NOTEBOOK_PAGE_CHANGED, GetId(), index, old);
        changed.SetEventObject(this);
        GetEventHandler()->ProcessEvent(changed);
    }
}

int CMyTabCtrl::HitTest(const wxPoint& point) const
{
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs[i].Contains(point)) {
            return int(i);
        }
    }
    return -1;
}

wxRect CMyTabCtrl::GetTabRect(size_t index) const
{
    return index < m_tabs.size() ? m_tabs[index] : wxRect();
}

int CMyTabCtrl::TabWidth(const std::string& caption) const
{
    const auto [known, added] = m_tabWidths.try_emplace(caption, 0);
    if (added) {
        known->second = GetTextExtent(wxString::FromUTF8(caption)).x + kTabPadding;
    }
    return known->second;
}

std::vector<RECT> CMyTabCtrl::TabRows(const std::vector<std::string>& captions, int width) const
{
    std::vector<int32_t> widths;
    for (const std::string& caption : captions) {
        widths.push_back(TabWidth(caption));
    }
    return LayOutTabRows(widths, std::max(width, 1), kRowHeight);
}

int CMyTabCtrl::StripHeightFor(const std::vector<std::string>& captions, int width) const
{
    return StripHeight(TabRows(captions, width));
}

void CMyTabCtrl::LayOut()
{
    const std::vector<RECT> rows = TabRows(m_captions, GetClientSize().x);
    m_tabs.clear();
    for (const RECT& r : rows) {
        m_tabs.emplace_back(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    // The strip and the book move only when the rows of tabs change height
    // (a resize lays them out after this); laying out asks every page for
    // its size.
    const int height = StripHeight(rows);
    if (m_pStrip->GetMinSize().y != height) {
        m_pStrip->SetMinSize(wxSize(-1, height));
        Layout();
    }
    m_pStrip->Refresh(false);
}

void CMyTabCtrl::OnPaint()
{
    wxAutoBufferedPaintDC dc(m_pStrip);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        wxRect tab = m_tabs[i];
        const bool selected = int(i) == m_nSelected;
        if (!selected) {
            tab.y += 2;
            tab.height -= 2;
        }
        dc.SetPen(wxPen(wxColour(160, 160, 160)));
        dc.SetBrush(wxBrush(ToWxColour(TabColourForCaption(m_captions[i]))));
        dc.DrawRoundedRectangle(wxRect(tab).Deflate(1, 0), 3);
        // Centred in the tab; a tab behind sits lower, its caption's foot 2
        // pixels above the tab's.
        const wxString caption = wxString::FromUTF8(m_captions[i]);
        const auto [known, added] = m_drawnExtents.try_emplace(m_captions[i]);
        if (added) {
            known->second = dc.GetTextExtent(caption);
        }
        const wxSize extent = known->second;
        const int x = tab.x + (tab.width - extent.x) / 2;
        const int y = selected ? tab.y + (tab.height - extent.y) / 2 : tab.y + tab.height - 2 - extent.y;
        // Drawn by the graphics context itself where there is one: the
        // device context would measure the caption again for its bounding
        // box.
        if (wxGraphicsContext* context = dc.GetGraphicsContext()) {
            context->DrawText(caption, x, y);
        } else {
            dc.DrawText(caption, x, y);
        }
    }
    dc.SetPen(wxPen(wxColour(160, 160, 160)));
    const int bottom = m_pStrip->GetClientSize().y - 1;
    dc.DrawLine(0, bottom, m_pStrip->GetClientSize().x, bottom);
}
