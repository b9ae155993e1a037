// A horizontally scrolling strip of the pictures of one folder, each at its
// own size with its width under it ("S-Trn." when half-transparent); a
// click selects one and tells the parent.
#pragma once

#include "controls/core/thumbnail_picker_strip.h"

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <string>
#include <vector>

class wxScrollBar;

// Sent to the parent (a wxCommandEvent whose object is the picker) when a
// picture is clicked.
wxDECLARE_EVENT(EVT_IMAGE_SELECTED, wxCommandEvent);

class CMyImageSelect : public wxPanel
{
public:
    enum : int
    {
        kScrollBarId = 102,
    };

    // Loads the pictures of the folders, names sorted; files that are no
    // pictures are left out. Call before Create.
    void LoadFolderImages(const std::vector<std::string>& folders);
    bool Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    // The picture of exactly that file name becomes the selected one.
    void SelectImage(const std::string& fileName);
    // The selected picture's file name; empty when there is none.
    std::string GetSelectedFileName() const;
    const CThumbnailPickerStrip& Strip() const { return m_strip; }
    // A click at the window's x.
    void ClickAt(int x);

private:
    void OnPaint();
    void OnScroll(wxScrollEvent& event);

    CThumbnailPickerStrip m_strip;
    std::vector<wxBitmap> m_vecImages;
    wxScrollBar* m_pScrollBar = nullptr;
    wxFont m_font;
};
