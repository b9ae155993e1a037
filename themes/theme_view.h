// The theme browser's view: the grid of thumbnails under the header with
// the category tabs, drawn from the browser core, scrolling vertically.
// Clicks apply entries through the Theme window's controller; right clicks
// open the pop-up menus, whose commands the Theme window carries out.
#pragma once

#include "controls/command_menu.h"
#include "controls/file_bitmap.h"
#include "themes/core/theme_window_controller.h"

#include <wx/scrolwin.h>

#include <functional>
#include <map>
#include <memory>

class CViewTheme : public wxScrolledCanvas, private IThemeTextMeasure
{
public:
    // onCommand: a menu command chosen; onRefresh: the Internet tab's Refresh.
    CViewTheme(wxWindow* parent, CThemeWindowController& controller, std::function<void(int)> onCommand,
        std::function<void()> onRefresh);

    // Reads the folders again and repaints.
    void RefreshThemeList();
    // Sizes the content for the client width and repaints.
    void UpdateLayout();

    // The logo's width: the header's tabs start right of it.
    int LogoWidth() const { return m_logo.IsLoaded() ? m_logo.GetWidth() : 0; }
    // The smallest size that shows the logo, every category tab's caption
    // whole, the Refresh button and one row of themes.
    wxSize GetSmallestSize() const;
    // Fills the menu of the resource id with its items.
    void MakeMenu(int menu, CCommandMenu& popup) const;
    // A test's stand-in for the pop-up menu: given the menu, returns the
    // command chosen (wxID_NONE for none).
    void SetMenuChooser(std::function<int(int menu)> chooser) { m_fnChooseFromMenu = std::move(chooser); }

private:
    int32_t TextWidth(const std::string& text) const override;
    int ScrollY() const;
    CFileBitmap* Thumbnail(const std::string& file);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnWheel(wxMouseEvent& event);
    void PopUp(int menu, const wxPoint& at);

    CThemeWindowController& m_controller;
    std::function<void(int)> m_fnCommand;
    std::function<void()> m_fnRefresh;
    wxFont m_nameFont;
    wxFont m_uploaderFont;
    wxFont m_headerFont;
    CFileBitmap m_logo;
    CFileBitmap m_frameNormal;
    CFileBitmap m_frameHover;
    CFileBitmap m_frameSelected;
    std::map<std::string, std::unique_ptr<CFileBitmap>> m_thumbnails;
    std::function<int(int)> m_fnChooseFromMenu;
};
