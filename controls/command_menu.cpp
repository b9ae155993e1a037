// Pop-up menus of the program's commands.
#include "controls/command_menu.h"

#include <wx/window.h>

// Gives each appended item an id by its place in one list of commands, shared by the root and its
// submenus, so that the id a runner returns leads back to the command.
int RunPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& at)
{
    return window->GetPopupMenuSelectionFromUser(menu, at);
}

wxMenuItem* CCommandMenu::Append(wxMenu& menu, int command, const wxString& text)
{
    const int itemId = kFirstItemId + int(m_commands.size());
    m_commands.push_back(command);
    return menu.Append(itemId, text);
}

void CCommandMenu::Enable(int command, bool enable)
{
    for (size_t i = 0; i < m_commands.size(); ++i) {
        // The search goes on after a match, so a command appended more than once has all its items
        // switched.
        if (m_commands[i] == command) {
            m_root.Enable(kFirstItemId + int(i), enable);
        }
    }
}

int CCommandMenu::CommandOf(int itemId) const
{
    const int index = itemId - kFirstItemId;
    // A dismissed menu's wxID_NONE is negative and so fails the range check.
    return index >= 0 && index < int(m_commands.size()) ? m_commands[size_t(index)] : wxID_NONE;
}

int CCommandMenu::Run(const PopupMenuRunner& runner, wxWindow* window, const wxPoint& at)
{
    return CommandOf(runner(window, m_root, at));
}
