// What the Menu panel knows without a window: where its command rows, list
// rows, tab heads and remove boxes lie, which row is under the pointer,
// which tab is current, and what a click or a key asks for.
#pragma once

#include "shell/main_window_ids.h"

#include <array>
#include <string>
#include <vector>

// A project command on the panel's left: the top of its row, its shortcut
// letter, its caption and the command it posts.
struct SMenuCommandRow
{
    int top;
    char letter;
    const char* caption;
    int commandId;
};

inline constexpr std::array<SMenuCommandRow, 8> kMenuCommandRows = { {
    { 12, 'N', "New...", kCmdNew },
    { 50, 'O', "Open...", kCmdOpen },
    { 88, 'A', "Save As...", kCmdSaveAs },
    { 131, 'T', "Save As Theme...", kCmdSaveAsTheme },
    { 174, 'P', "Option (Active Project)...", kCmdProjectOptions },
    { 212, 'G', "Option (Global)...", kCmdGlobalOptions },
    { 255, 'B', "About...", kCmdAbout },
    { 336, 'X', "Exit...", kCmdExit },
} };

// The panel's geometry, in client pixels.
struct SMenuPanelGeometry
{
    static constexpr int kWidth = 569;
    static constexpr int kHeight = 376;
    // The command area runs from the left edge to here; the list area
    // from here to the right edge, below the tab heads.
    static constexpr int kLeftAreaRight = 269;
    static constexpr int kListAreaTop = 27;
    // Pointer positions: the command rows left of kListLeft, the list rows
    // right of it and from kListHitTop down, the tab heads above it.
    static constexpr int kListLeft = 270;
    static constexpr int kListHitTop = 30;
    // Hovering left of this over the tab heads makes Recent current.
    static constexpr int kAutoTabLeft = 420;
    static constexpr int kListRows = 14;
    // The list row's text and its remove box (between the two, exclusive).
    static constexpr int kListTextLeft = 305;
    static constexpr int kListTextRight = 560;
    static constexpr int kListTextHeight = 30;
    static constexpr int kRemoveBoxLeft = 530;
    static constexpr int kRemoveBoxRight = 560;
    static constexpr int kRemoveIconLeft = 535;

    static constexpr int ListRowTop(int row) { return 33 + 24 * row; }
};

// The key label of each list row, in row order.
inline constexpr char kMenuListKeys[] = "1234567890qwer";

enum class EMenuTab
{
    Recent,
    Auto,
};

// What the panel is asked to do.
struct SMenuAction
{
    enum class EKind
    {
        None,
        // Post the command and hide.
        PostCommand,
        // Ask whether to send the recent file to the trash; the panel stays.
        RemoveRecent,
    };
    EKind kind = EKind::None;
    int commandId = 0;
    // The recent-file entry, for RemoveRecent.
    int recentIndex = -1;

    bool operator==(const SMenuAction&) const = default;
};

// The lists the right area shows: the recent files (full paths) and the
// count of auto-saved copies.
struct SMenuLists
{
    const std::vector<std::string>& recent;
    size_t autoSavedCount;
};

class CMenuPanelState
{
public:
    // A command row is hit over the height of the hot command bar; 0 (its
    // bitmap did not load) hits nothing.
    void SetCommandHitHeight(int height) { m_nCommandHitHeight = height; }

    // Follows the pointer; true when the panel must be repainted.
    bool MouseMove(int x, int y);
    // The panel was hidden: no row is hot any more. The tab stays.
    void Hidden();

    // What a click asks for, with the hot rows and the remove box as the
    // last MouseMove left them.
    SMenuAction Click(const SMenuLists& lists) const;
    // What a key asks for. Keys open entries and run commands; they never
    // remove an entry, wherever the pointer was.
    SMenuAction Key(int keyCode, const SMenuLists& lists) const;

    // The command row or list row of a key code ('N', '1', 'Q', ...,
    // either case); -1 for other keys.
    static int CommandRowOfKey(int keyCode);
    static int ListRowOfKey(int keyCode);

    int GetHotCommand() const { return m_nHotCommand; }
    int GetHotRow() const { return m_nHotRow; }
    bool IsOnRemoveBox() const { return m_bOnRemoveBox; }
    EMenuTab GetTab() const { return m_tab; }
    bool IsRecentTab() const { return m_tab == EMenuTab::Recent; }

private:
    SMenuAction ListRowAction(int row, bool removeBox, const SMenuLists& lists) const;

    int m_nCommandHitHeight = 0;
    int m_nHotCommand = -1;
    int m_nHotRow = -1;
    bool m_bOnRemoveBox = false;
    EMenuTab m_tab = EMenuTab::Recent;
};
