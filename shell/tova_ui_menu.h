// The Menu panel that drops below the main window's Menu button: the
// project commands with their shortcut letters on the left, and on the
// right two tabs listing the recent files and the auto-saved copies with a
// shortcut key each. Choosing an entry posts the main window's command and
// hides the panel; a recent file's remove box takes it off the list and
// offers to send the file to the trash.
#pragma once

#include "controls/file_bitmap.h"
#include "shell/menu_panel_state.h"

#include <wx/frame.h>

#include <functional>
#include <string>
#include <vector>

class CRecentFileList;
class IQuestionPrompter;

struct SMenuPanelServices
{
    IQuestionPrompter* pPrompter = nullptr;
    // Both not owned; they outlive the panel.
    CRecentFileList* pRecentFileList = nullptr;
    const std::vector<std::string>* pAutoSaveNames = nullptr;
    // Sends a file to the trash; null: the desktop's trash.
    std::function<bool(const std::string& path)> fnMoveToTrash = nullptr;
};

class CTovaUIMenu : public wxFrame
{
public:
    // Made hidden; `owner` receives the commands as menu events.
    CTovaUIMenu(wxWindow* owner, SMenuPanelServices services);

    // Shows the panel with its top left at the screen point and gives it
    // the keyboard.
    void ShowAt(const wxPoint& screen);

    // Posts the command row's command to the owner and hides the panel.
    void RunCommand(int row);
    // Carries out what a click or key asked for.
    void Perform(const SMenuAction& action);

    // Off: the panel stays up when another window takes the keyboard (for
    // tests on a display without a window manager, where the keyboard
    // moves between windows on its own).
    void SetHideWhenDeactivated(bool hide) { m_bHideWhenDeactivated = hide; }

    const CMenuPanelState& GetState() const { return m_state; }
    // The painted area, which takes the pointer and the keys.
    wxWindow* GetCanvas() const { return m_pCanvas; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnShow(wxShowEvent& event);
    void OnActivate(wxActivateEvent& event);

    void PostCommand(int commandId);
    void AskToRemoveRecent(int index);
    SMenuLists Lists() const;

    void DrawCommandRow(wxDC& dc, int row);
    void DrawTabs(wxDC& dc);
    void DrawListRows(wxDC& dc);

    SMenuPanelServices m_services;
    CMenuPanelState m_state;
    wxWindow* m_pCanvas = nullptr;
    wxFont m_commandFont;
    wxFont m_listFont;
    CFileBitmap m_currentTabHead;
    CFileBitmap m_otherTabHead;
    CFileBitmap m_shortcutBox;
    CFileBitmap m_hotCommandBar;
    CFileBitmap m_keyBadge;
    CFileBitmap m_hotRowBar;
    CFileBitmap m_removeIcon;
    // While the remove question is up the panel stays, though it loses
    // the keyboard to the question.
    bool m_bAsking = false;
    // The panel has had the keyboard since it was last shown.
    bool m_bActive = false;
    bool m_bHideWhenDeactivated = true;
};
