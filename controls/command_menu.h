// Pop-up menus of the program's commands. A wx menu item takes only ids
// below 0x7FFF, and the commands' numbers lie above it: each item carries a
// small id of its own, and the chosen item is turned back into its command.
#pragma once

#include <wx/menu.h>

#include <functional>
#include <vector>

class wxWindow;

// Shows a pop-up menu at a client point of the window and gives the chosen
// item's id, or wxID_NONE. Tests answer in place of the user.
using PopupMenuRunner = std::function<int(wxWindow* window, wxMenu& menu, const wxPoint& at)>;

// The system's pop-up menu.
int RunPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& at);

class CCommandMenu
{
public:
    wxMenu& Root() { return m_root; }
    // Appends the command's item to the root or to one of its submenus.
    wxMenuItem* Append(wxMenu& menu, int command, const wxString& text);
    wxMenuItem* Append(int command, const wxString& text) { return Append(m_root, command, text); }
    void Enable(int command, bool enable);
    // The command of an item's id as a runner gives it; wxID_NONE for
    // anything else.
    int CommandOf(int itemId) const;
    // Shows the menu and gives the chosen command, or wxID_NONE.
    int Run(const PopupMenuRunner& runner, wxWindow* window, const wxPoint& at);

private:
    static constexpr int kFirstItemId = 1;

    wxMenu m_root;
    // The command of each item, by item id less kFirstItemId.
    std::vector<int> m_commands;
};
