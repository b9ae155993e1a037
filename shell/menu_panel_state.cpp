// The Menu panel's hit testing, tabs and actions.
#include "shell/menu_panel_state.h"

#include <cctype>
#include <cstring>

namespace {

using G = SMenuPanelGeometry;

// Both ends are exclusive: with a hit height of 30 the row at top 12 takes y 13 to 41, and with a
// height of 0 no y fits.
int CommandRowAt(int y, int hitHeight)
{
    for (size_t row = 0; row < kMenuCommandRows.size(); ++row) {
        const int top = kMenuCommandRows[row].top;
        if (top < y && y < top + hitHeight)
            return int(row);
    }
    return -1;
}

// Rows lie 24 pixels apart but take 23, so the pixel between two rows hits nothing: row 0 covers y
// 33 to 55, row 1 starts at 57.
int ListRowAt(int y)
{
    for (int row = 0; row < G::kListRows; ++row)
        if (G::ListRowTop(row) - 1 < y && y < G::ListRowTop(row) + 23)
            return row;
    return -1;
}

} // namespace

bool CMenuPanelState::MouseMove(int x, int y)
{
    // Everything starts as not hot, and a move then sets at most one of the two rows; Click relies
    // on that.
    m_bOnRemoveBox = false;
    int hotCommand = -1;
    int hotRow = -1;
    bool repaint = false;
    if (x < G::kListLeft) {
        hotCommand = CommandRowAt(y, m_nCommandHitHeight);
    } else if (y >= G::kListHitTop) {
        hotRow = ListRowAt(y);
        m_bOnRemoveBox = hotRow >= 0 && G::kRemoveBoxLeft < x && x < G::kRemoveBoxRight;
    } else {
        // Over the tab heads: hovering switches the tab.
        const EMenuTab tab = x < G::kAutoTabLeft ? EMenuTab::Recent : EMenuTab::Auto;
        if (tab != m_tab) {
            m_tab = tab;
            repaint = true;
        }
    }
    if (hotCommand != m_nHotCommand || hotRow != m_nHotRow) {
        m_nHotCommand = hotCommand;
        m_nHotRow = hotRow;
        repaint = true;
    }
    return repaint;
}

void CMenuPanelState::Hidden()
{
    m_nHotCommand = -1;
    m_nHotRow = -1;
    m_bOnRemoveBox = false;
}

SMenuAction CMenuPanelState::Click(const SMenuLists& lists) const
{
    if (m_nHotCommand >= 0)
        return { SMenuAction::EKind::PostCommand, kMenuCommandRows[size_t(m_nHotCommand)].commandId };
    if (m_nHotRow >= 0)
        return ListRowAction(m_nHotRow, m_bOnRemoveBox, lists);
    return {};
}

SMenuAction CMenuPanelState::Key(int keyCode, const SMenuLists& lists) const
{
    // The command letters and the list keys share no character, so the order of the two lookups
    // does not matter.
    if (const int row = CommandRowOfKey(keyCode); row >= 0)
        return { SMenuAction::EKind::PostCommand, kMenuCommandRows[size_t(row)].commandId };
    if (const int row = ListRowOfKey(keyCode); row >= 0)
        return ListRowAction(row, false, lists);
    return {};
}

SMenuAction CMenuPanelState::ListRowAction(int row, bool removeBox, const SMenuLists& lists) const
{
    // The remove box has no effect on this tab. With 3 copies, row 2 posts kCmdAutoSavedFirst + 2
    // and row 3 does nothing.
    if (m_tab == EMenuTab::Auto) {
        if (size_t(row) < lists.autoSavedCount)
            return { SMenuAction::EKind::PostCommand, kCmdAutoSavedFirst + row };
        return {};
    }
    // An empty path counts as no entry; the size test must come first to keep the index in range.
    if (size_t(row) >= lists.recent.size() || lists.recent[size_t(row)].empty())
        return {};
    if (removeBox)
        return { SMenuAction::EKind::RemoveRecent, 0, row };
    return { SMenuAction::EKind::PostCommand, kCmdRecentFirst + row };
}

int CMenuPanelState::CommandRowOfKey(int keyCode)
{
    if (keyCode <= 0 || keyCode > 127)
        return -1;
    const char letter = char(std::toupper(keyCode));
    for (size_t row = 0; row < kMenuCommandRows.size(); ++row)
        if (kMenuCommandRows[row].letter == letter)
            return int(row);
    return -1;
}

int CMenuPanelState::ListRowOfKey(int keyCode)
{
    if (keyCode <= 0 || keyCode > 127)
        return -1;
    // strchr also matches the closing zero, hence the test of *found. 'Q' is lowered to 'q' and
    // gives row 10.
    const char* found = std::strchr(kMenuListKeys, std::tolower(keyCode));
    return found && *found ? int(found - kMenuListKeys) : -1;
}
