// The page strip below the main window's buttons: the active project's pages
// as a row of tabs in a rounded anti-aliased outline, the current tab
// raised and wider, with the program's emblem and the Add and Delete
// buttons. A click on a tab makes its page current, dragging the current
// tab moves its page along the row, Add offers a new empty page or a copy of
// a page, Delete deletes the current page, and a tab's context menu clones,
// renames or deletes its page. Every change goes through the project
// commands; where things are and what a click hits is CPageStripModel's.
#pragma once

#include "controls/file_bitmap.h"
#include "controls/text_font.h"
#include "controls/tool_windows.h"
#include "shell/page_strip_model.h"

#include <wx/window.h>

#include <functional>
#include <vector>

class CProject;
class CProjectCommands;
class wxMenu;

class CPageManager : public wxWindow
{
public:
    // The context menu's commands.
    enum ECommand : int
    {
        kCmdClone = 32930,
        kCmdRename = 32931,
        kCmdDelete = 32932,
    };

    // The Add button's page list: the pages in order and a screen point;
    // the answer as IToolWindowFactory::ChoosePageToAdd gives it.
    using PageChooser = std::function<int(const std::vector<SPageChoice>& pages, int anchorX, int anchorY)>;
    // Shows a pop-up menu at a client point and gives the chosen item's
    // id, or wxID_NONE.
    using MenuRunner = std::function<int(wxMenu& menu, const wxPoint& at)>;

    // mainWindow: where Rename sends its message.
    CPageManager(wxWindow* parent, wxWindowID id, CProject& project, CProjectCommands& commands,
        wxWindow* mainWindow, PageChooser chooser);

    // Tests answer the context menu without showing it.
    void SetMenuRunner(MenuRunner runner) { m_fnRunMenu = std::move(runner); }
    // Where everything was at the last paint.
    const CPageStripModel& GetModel() const { return m_model; }

    // Draws the whole strip as a paint does, placing the tabs anew.
    void PaintStrip(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);

    void AddPageFromDialog();
    void ShowContextMenuAt(const wxPoint& point);
    void RunContextCommand(int id);
    void DrawPageTabs(wxDC& dc);
    void DrawTab(wxDC& dc, const SPageTab& tab);
    void DrawTabText(wxDC& dc, const SPageTab& tab, int page);
    int CurrentPageIndex() const;

    CProject& m_project;
    CProjectCommands& m_commands;
    wxWindow* m_pMainWindow;
    PageChooser m_fnChoosePage;
    MenuRunner m_fnRunMenu;

    CFileBitmap m_bmpEmblem;
    CFileBitmap m_bmpAdd;
    CFileBitmap m_bmpDelete;
    CFileBitmap m_bmpCurrentLeft;
    CFileBitmap m_bmpCurrentMiddle;
    CFileBitmap m_bmpCurrentRight;
    CFileBitmap m_bmpOtherLeft;
    CFileBitmap m_bmpOtherMiddle;
    CFileBitmap m_bmpOtherRight;
    CTextFont m_nameFont;
    CTextFont m_titleFont;

    CPageStripModel m_model;
};
