// "Select a page to clone": a pop-up list under the page strip's add button
// that offers a new empty page and a copy of each page of the project.
#pragma once

#include "layout_editor/core/add_page_list.h"

#include <wx/bmpbndl.h>
#include <wx/dialog.h>

#include <memory>

class CDialogAddPage : public wxDialog
{
public:
    // anchor: a screen point; the list opens at (x - 10, y + 40).
    CDialogAddPage(wxWindow* parent, std::vector<CPageListEntry> pages, const wxPoint& anchor);

    // 0 the new empty page, k the page k - 1, CAddPageList::kNoChoice when
    // closed without a choice.
    int m_nChosen = CAddPageList::kNoChoice;
    const CAddPageList& List() const { return *m_pList; }
    // A press (or a move with the button held) at the client point.
    void PressAt(const wxPoint& point);

private:
    void OnPaint();

    std::unique_ptr<CAddPageList> m_pList;
    wxBitmapBundle m_bmpBack;
    wxBitmapBundle m_bmpNewPage;
    wxBitmapBundle m_bmpRow;
    wxBitmapBundle m_bmpThumb;
    wxFont m_font;
};
