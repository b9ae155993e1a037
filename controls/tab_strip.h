// The Element Tool's tab control: a strip of tabs on white, each on the
// pastel of its kind ("Common", "Background", "Border", "Custom" and their
// short forms), wrapping into rows, over a book of pages. Captions are
// black so they read on the pastels under any desktop theme.
#pragma once

#include "model/types.h"

#include <wx/panel.h>

#include <map>
#include <string>
#include <vector>

class wxBookCtrlBase;

class CMyTabCtrl : public wxPanel
{
public:
    CMyTabCtrl(
        wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    struct CTab
    {
        wxWindow* m_pPage = nullptr;
        std::string m_strCaption;
    };

    // The pages are children of Book().
    wxBookCtrlBase* Book() const { return m_pBook; }
    // Shows these tabs, the selected one's page (the first when out of
    // range) in view. Only what differs changes: a page that stays keeps its
    // place, and the page shown stays in view when it stays selected (hidden
    // and shown again, every control of it would be laid out and drawn
    // anew). The page that goes out of view is hidden; a page that leaves is
    // taken out of the book, not destroyed.
    void SetPages(const std::vector<CTab>& tabs, int selected);
    size_t GetPageCount() const { return m_captions.size(); }
    const std::string& GetPageText(size_t index) const { return m_captions[index]; }
    // Shows the page; when notify, a wxEVT_NOTEBOOK_PAGE_CHANGING goes out
    // before the page shows (it cannot be vetoed) and a
    // wxEVT_NOTEBOOK_PAGE_CHANGED after.
    void SetSelection(int index, bool notify = false);
    int GetSelection() const { return m_nSelected; }
    // The tab at the strip's point, or -1.
    int HitTest(const wxPoint& point) const;
    wxRect GetTabRect(size_t index) const;
    // The strip's height when it holds these captions and the control is
    // width pixels wide.
    int StripHeightFor(const std::vector<std::string>& captions, int width) const;

private:
    static bool HoldsAPageTwice(std::vector<wxWindow*> pages);
    // Takes every page out of the book without destroying it, the current
    // one hidden.
    void RemoveAllPages();
    // The book's pages made these (no page twice), the selected one current.
    void ChangePages(const std::vector<wxWindow*>& pages, size_t selected);
    std::vector<RECT> TabRows(const std::vector<std::string>& captions, int width) const;
    // A caption's tab width, measured once in the strip's font.
    int TabWidth(const std::string& caption) const;
    void LayOut();
    void OnPaint();

    wxPanel* m_pStrip = nullptr;
    wxBookCtrlBase* m_pBook = nullptr;
    std::vector<std::string> m_captions;
    std::vector<wxRect> m_tabs;
    int m_nSelected = -1;
    // The tabs are laid out again at every page added, for every box shown.
    mutable std::map<std::string, int> m_tabWidths;
    // The captions' extents as the strip's drawing measures them, which the
    // tabs are drawn again with for every box shown.
    std::map<std::string, wxSize> m_drawnExtents;
};
