/*
 * Computes the editor and button rectangles from the client size alone, so it can run again on
 * each resize.
 */
#include "element_tool/dialogs/core/html_editor_dialog_layout.h"

#include <algorithm>

CHtmlEditorDialogLayout LayOutHtmlEditorDialog(int clientWidth, int clientHeight)
{
    constexpr int kButtonStrip = 40;
    constexpr int kButtonGap = 9;
    constexpr int kButtonWidth = 75;
    constexpr int kButtonHeight = 23;
    CHtmlEditorDialogLayout layout;
    layout.m_editor = { 0, 0, std::max(clientWidth, 0), std::max(clientHeight - kButtonStrip, 0) };
    const int y = layout.m_editor.height + kButtonGap;
    // For a width of 400 middle is 205: Cancel spans 125 to 200 and OK 210 to 285, 10 pixels
    // apart.
    const int middle = (clientWidth + 10) / 2;
    // The desktop's order: Cancel, then OK.
    layout.m_cancel = { middle - 80, y, kButtonWidth, kButtonHeight };
    layout.m_ok = { middle + 5, y, kButtonWidth, kButtonHeight };
    return layout;
}
