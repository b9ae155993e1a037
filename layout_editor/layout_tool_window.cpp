/*
 * Hosts the layout tool: a frame whose one panel carries the buttons, the painted layout view and,
 * in some set-ups, the template list. Mouse, key, button and menu input is translated here and
 * passed to the controller m_pCore, which decides what happens and calls back into this window to
 * repaint, change the cursor, show menus or ask questions. The controller's settings are the
 * shared state: the window arranges and paints from them and copies part of them to the global
 * options. The controller must exist before the controls, and the controls before the first
 * arrangement.
 */
#include "layout_editor/layout_tool_window.h"

#include "controls/input_dialogs.h"
#include "layout_editor/core/layout_tool_ids.h"
#include "layout_editor/layout_option_dialog.h"
#include "layout_editor/multi_layout_list.h"
#include "layout_editor/small_layout_dialogs.h"
#include "model/options/global_option.h"
#include "model/text/help_popup.h"

#include "controls/hover_button.h"
#include "controls/hover_button_table.h"
#include "controls/main_window_messages.h"
#include "controls/resource_bitmaps.h"

#include <wx/dcbuffer.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/panel.h>

namespace lid = layout_tool_id;

namespace {

// One row of the button table: the entry from which the button is dressed, and whether it works as
// a toggle.
struct ButtonDesc
{
    CHoverButtonEntry button;
    bool toggle;
};

// The buttons of the window with their bitmaps, and the captions and
// tooltips they always had, and whether each stays pressed when clicked.
const ButtonDesc kButtons[] = {
    { { lid::kClearAll, "Clear All", 196, "Clear all layouts" }, false },
    { { lid::kRestore, "Restore", 198, "Restore last action" }, false },
    { { lid::kRestoreMenu, "...", 265, "Restore actions" }, false },
    { { lid::kRepeat, "Repeat", 282, "Repeat append the last layout" }, false },
    { { lid::kRepeatMenu, "...", 265, "Repeat append" }, false },
    { { lid::kShowName, "Name", 200, "Show / Hide name" }, true },
    { { lid::kShowSize, "Size", 201, "Show / Hide size" }, true },
    { { lid::kShowDepth, "Depth", 204, "Show / Hide depth" }, true },
    { { lid::kOption, "Option", 203, "Option" }, false },
    { { lid::kHelp, "?", 205, "Help" }, false },
    { { lid::kToolRow, "Tool", 259, "Show / Hide the tool row" }, true },
    { { lid::kInsertTop, "<-\nTop", 250, "Insert the layout to top position." }, false },
    { { lid::kInsertBottom, "<-\nBottom", 255, "Insert the layout to bottom position." }, false },
    { { lid::kInsertLeft, "<-\nLeft", 256, "Insert the layout to left position." }, false },
    { { lid::kInsertRight, "<-\nRight", 254, "Insert the layout to right position." }, false },
    { { lid::kCopyToList, "->\nCopy", 253, "Copy the layout to layout list." }, false },
    { { lid::kDelete, "X\nDelete", 252, "Delete the layout." }, false },
    { { lid::kDeleteTopRow, "X", 242, "Delete the selected layout" }, false },
    { { lid::kMoveUp, "^", 244, "Move up the selected layout if possible" }, false },
    { { lid::kMoveDown, "`", 248, "Move down the selected layout if possible" }, false },
    { { lid::kMoveLeft, "<", 247, "Move left the selected layout if possible" }, false },
    { { lid::kMoveRight, ">", 245, "Move right the selected layout if possible" }, false },
    { { lid::kWrap, "-><-", 243, "Wrap up a group to the selected layout" }, false },
    { { lid::kPeel, "<-->", 246, "Peel off a group to the selected layout" }, false },
    { { lid::kAddSpaces, "ADD", 284, "Append spaces to whole layout" }, false },
    { { lid::kRemoveSpaces, "REMOVE", 283, "Remove spaces to whole layout" }, false },
    { { lid::kRotate, "Rotate", 321, "Rotate layout position" }, false },
    { { lid::kWorkSpaceIn, "<- Work\nSPACE", 328,
          "Append 100 space pixels to bottom. Right button for custom." },
        false },
    { { lid::kWorkSpaceOut, "Work->\nSpace", 327,
          "Remove 100 space pixels from bottom. Right button for custom." },
        false },
    { { lid::kImport, "Import", 262, "Import a layout." }, false },
    { { lid::kExport, "Export", 261, "Export a layout." }, false },
};

// The buttons of the header strip, left to right.
const int kHeaderRow[] = { lid::kClearAll, lid::kRestore, lid::kRestoreMenu, lid::kRepeat, lid::kRepeatMenu,
    lid::kShowName, lid::kShowSize, lid::kShowDepth, lid::kOption, lid::kHelp };

// The header strip's buttons from x = 8: the Restore and Repeat menu
// buttons and "?" are narrow, and wider gaps end the groups.
std::vector<std::pair<int, wxRect>> HeaderRowPlaces()
{
    // Walks the row with x as the next left edge. "Clear All" takes 8 to 72, "Restore" starts at
    // 72 + 4 = 76, its menu button at 144, and "Repeat" at 144 + 24 + 14 = 182. "?" comes last at
    // 570 and ends at 600.
    std::vector<std::pair<int, wxRect>> places;
    int x = 8;
    for (int id : kHeaderRow) {
        const bool narrow = id == lid::kRestoreMenu || id == lid::kRepeatMenu || id == lid::kHelp;
        // "?" counts as narrow for the gap after it but has a width of its own, so it is tested
        // first.
        const int width = id == lid::kHelp ? 30 : narrow ? 24 : 64;
        places.emplace_back(id, wxRect(x, 14, width, 30));
        x += width + (narrow || id == lid::kShowDepth ? 14 : 4);
    }
    return places;
}

// The smallest client size at which every control shows.
wxSize LeastClientSize(int32_t listWidth)
{
    // GetRight is the last pixel inside the rectangle, so one is added to get the edge: 599 + 1 =
    // 600 for the present row. This relies on the last button in the row being the rightmost one.
    const CClientSize least = LeastLayoutToolClientSize(listWidth, HeaderRowPlaces().back().second.GetRight() + 1);
    return wxSize(least.m_nWidth, least.m_nHeight);
}

// The work-space buttons take a right click as a request for a custom size.
class CWorkSpaceButton : public CHoverButton
{
public:
    CWorkSpaceButton(wxWindow* parent, int id, const wxString& label, std::function<void()> onRightClick)
        : CHoverButton(parent, id, label, wxDefaultPosition, wxDefaultSize)
        , m_fnRightClick(std::move(onRightClick))
    {
    }

protected:
    void OnRightClick() override { m_fnRightClick(); }

private:
    std::function<void()> m_fnRightClick;
};

// One step in building a menu. The table is flat, and the markers give the nesting, so each -1
// needs a matching -2 later on; ShowBoxMenu follows them with a stack.
struct MenuItem
{
    int id; // 0: separator; -1: start of a sub-menu; -2: its end
    const char* text;
};

// The box context menu ("&Mini Layout"). Item 0 shows the box's name.
const MenuItem kBoxMenu[] = {
    { 0, nullptr },
    { lid::kCopyStyle, "Copy &Style\tCtrl+C" },
    { lid::kPasteFullStyle, "Paste &Full Style\tCtrl+V" },
    { -1, "Paste &Common Style" },
    { lid::kPasteFullCommon, "Paste Full Common\tCtrl+1" },
    { lid::kPasteFont, "Paste Font && Advanced Font\tCtrl+2" },
    { lid::kPasteBackground, "Paste Background\tCtrl+3" },
    { lid::kPasteBorder, "Paste Border\tCtrl+4" },
    { lid::kPasteBackgroundBorder, "Paste Background && Border\tCtrl+5" },
    { -2, nullptr },
    { 0, nullptr },
    { lid::kDeleteMenu, "&Delete\tCtrl+D" },
    { lid::kWrapMenu, "&Wrap Group\tCtrl+G" },
    { lid::kPeelMenu, "&Peel Group\tCtrl+P" },
    { -1, "Split" },
    { lid::kSplitRows, "Into two ro&w layouts" },
    { lid::kSplitColumns, "Into two &column layouts" },
    { -2, nullptr },
    { -1, "Merge" },
    { lid::kMergeWithPrevious, "With left or u&pper layout" },
    { lid::kMergeWithNext, "With right or &under layout" },
    { -2, nullptr },
    { -1, "Clone" },
    { lid::kCloneBefore, "To left or upper" },
    { lid::kCloneAfter, "To right or under" },
    { -2, nullptr },
    { -1, "Space" },
    { lid::kEraseSpaces, "Erase all spaces" },
    { lid::kSpaceLeft, "Add 10 pixel space to left" },
    { lid::kSpaceRight, "Add 10 pixel space to right" },
    { lid::kSpaceTop, "Add 10 pixel space to top" },
    { lid::kSpaceBottom, "Add 10 pixel space to bottom" },
    { lid::kCustomSpace, "Add custom space" },
    { -2, nullptr },
    { lid::kEqualWidth, "Set Equal Width To Same Level Layouts\tCtrl+W" },
    { lid::kEqualHeight, "Set Equal Height To Same Level Layouts\tCtrl+H" },
    { lid::kLockUnlock, "Lock / Unlock\tCtrl+L" },
    { 0, nullptr },
    { lid::kCopyToListMenu, "Copy To &List" },
    { lid::kResize, "&Resize" },
    { lid::kSelectUpperGroup, "Select &Upper Group\tCtrl+U" },
    { lid::kUpperGroupMenu, "P&op-up Menu For Upper Group\tCtrl+M" },
};

// A RECT holds its right and bottom edges, a wxRect its width and height: 10, 20, 110, 60 becomes
// a rectangle at 10, 20 of 100 by 40.
wxRect ToWxRect(const RECT& r)
{
    return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

// Translates a wxWidgets key code to the numbers the controller works with, which for these keys
// are the Windows virtual-key codes. A result of 0 means the tool has no use for the key.
int LayoutKeyFromWx(int code)
{
    switch (code) {
    case WXK_ESCAPE:
        return kKeyEscape;
    case WXK_DELETE:
        return kKeyDelete;
    // The key sends one code or the other depending on Num Lock; both count as the same key.
    case WXK_NUMPAD_DECIMAL:
    case WXK_NUMPAD_DELETE:
        return kKeyDecimal;
    case WXK_WINDOWS_MENU:
        return kKeyApplications;
    case WXK_TAB:
        return 9;
    case WXK_LEFT:
        return 37;
    case WXK_UP:
        return 38;
    case WXK_RIGHT:
        return 39;
    case WXK_DOWN:
        return 40;
    case WXK_NUMPAD_ADD:
        return 107;
    case WXK_NUMPAD_SUBTRACT:
        return 109;
    // Both characters sit on one key on many keyboards, so zooming or resizing shortcuts need not
    // care about Shift: either one gives the same number.
    case '=':
    case '+':
        return 187;
    case '-':
        return 189;
    case '[':
        return 219;
    case ']':
        return 221;
    default:
        break;
    }
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
        return code;
    }
    // Lower case is folded to upper case, since the key numbers of letters are their capitals: 'c'
    // is 99 - 97 + 65 = 67, the same as 'C'.
    if (code >= 'a' && code <= 'z') {
        return code - 'a' + 'A';
    }
    return 0;
}

// Wires the services, the controller and the controls together, in that order. The window itself
// serves as listener and prompter, and stands in for the selection and the clock when the caller
// gives none. It floats over its parent only when there is one, as the style flag needs a parent.
CDialogLayoutTool::CDialogLayoutTool(
    wxWindow* parent, CLayoutToolWindowServices services, CLayoutToolSettings settings)
    : wxFrame(parent, wxID_ANY, "Layout Control - Drag and drop the layouts", wxDefaultPosition,
        wxDefaultSize,
        wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW
            | (parent ? wxFRAME_FLOAT_ON_PARENT : 0))
    , m_services(std::move(services))
    , m_fonts(CLayoutFonts::Shared())
{
    // Templates owned by the window win over a pointer passed beside them. This reads the member,
    // because the parameter was emptied by the move above.
    if (m_services.m_pOwnTemplates) {
        m_services.m_pTemplates = m_services.m_pOwnTemplates.get();
    }
    CLayoutToolServices core;
    core.m_pProject = m_services.m_pProject;
    core.m_pTemplates = m_services.m_pTemplates;
    core.m_pSelection = m_services.m_pSelection ? m_services.m_pSelection : this;
    core.m_pDrawStyle = m_services.m_pDrawStyle;
    core.m_pListener = this;
    core.m_pPrompter = this;
    core.m_pClock = m_services.m_pClock ? m_services.m_pClock : &m_steadyClock;
    core.m_pCurrentBox = m_services.m_pCurrentBox;
    // Must come before CreateControls, which reads the controller's settings to press the toggle
    // buttons.
    m_pCore = std::make_unique<CLayoutToolController>(core, settings);
    CreateControls();
    SetClientSize(FromDIP(wxSize(900, 640)));
    // The smallest size depends on the width of the list pane, so DragListWidth sets it again
    // after a change.
    m_minClientSize.Attach(this);
    m_minClientSize.Set(LeastClientSize(settings.m_nListWidth));
}

CDialogLayoutTool::~CDialogLayoutTool() = default;

// Makes the panel with its buttons, loads the bitmaps, adds the list where it is wanted and
// connects the events. Every button is entered in m_controls under its command id, and the rest of
// the window finds it there.
void CDialogLayoutTool::CreateControls()
{
    // wxWANTS_CHARS lets the panel receive keys such as Tab, the arrows and Enter, which would
    // otherwise be used to move between controls.
    m_pClient = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    // The buffered paint DC in OnPaint needs this style: the system then does not erase the
    // background first, which would flicker.
    m_pClient->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pClient->SetBackgroundColour(*wxWHITE);
    for (const ButtonDesc& desc : kButtons) {
        const int id = desc.button.m_nId;
        CHoverButton* button;
        if (id == lid::kWorkSpaceIn || id == lid::kWorkSpaceOut) {
            const bool add = id == lid::kWorkSpaceIn;
            button = new CWorkSpaceButton(
                m_pClient, id, desc.button.m_pszCaption, [this, add] { m_pCore->AskWorkSpace(add); });
            // MakeHoverButton creates a plain button, so the derived one is constructed above and
            // gets its looks in a separate step.
            DressHoverButton(*button, desc.button);
        } else {
            button = MakeHoverButton(m_pClient, desc.button);
        }
        button->SetToggleMode(desc.toggle);
        // The id is captured by value, as the loop variable is gone by the time the button is
        // clicked.
        button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnButton(id); });
        m_controls[id] = button;
    }
    // Looks buttons up by id and uses the result without a check, so it has to follow the loop
    // that fills m_controls.
    SyncToggles();

    m_bmpHeader = LoadResourceBitmap(195);
    m_bmpLayoutLabel = LoadResourceBitmap(258);
    m_bmpListLabel = LoadResourceBitmap(257);
    const wxBitmap dragBitmap = LoadResourceBitmap(133).GetBitmap(wxDefaultSize);
    if (dragBitmap.IsOk()) {
        wxImage image = dragBitmap.ConvertToImage();
        // The hot spot lies one pixel in from the top left corner of the picture. It must be set
        // on the image, since the cursor takes it from there when it is made.
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 1);
        image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 1);
        m_dragCursor = wxCursor(image);
    } else {
        m_dragCursor = wxCursor(wxCURSOR_HAND);
    }

    // The list pane is made when there are templates and no outside selection was given. Otherwise
    // m_pList stays null, and the methods that use the list test for that.
    if (m_services.m_pTemplates && !m_services.m_pSelection) {
        const int mode = m_services.m_pOptions ? m_services.m_pOptions->m_nLayoutListMode : kLayoutListNames;
        m_pList = new CMultiLayoutList(m_pClient, *this, *m_services.m_pTemplates, mode);
    }

    // The handlers sit on the panel, so the coordinates they receive are those of its client area,
    // the same ones that the arrangement and the controller's view use.
    m_pClient->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    m_pClient->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        ArrangeControls();
        // Skipped so that the panel's own size handling still runs.
        event.Skip();
    });
    m_pClient->Bind(wxEVT_LEFT_DOWN, &CDialogLayoutTool::OnMouse, this);
    m_pClient->Bind(wxEVT_LEFT_UP, &CDialogLayoutTool::OnMouse, this);
    m_pClient->Bind(wxEVT_MOTION, &CDialogLayoutTool::OnMouse, this);
    m_pClient->Bind(wxEVT_RIGHT_DOWN, &CDialogLayoutTool::OnMouse, this);
    // Another window took the pointer: the drag cannot end with a release.
    m_pClient->Bind(
        wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_pCore->HandleKey(kKeyEscape, {}); });
    // The hook sees a key before the child that has the focus, so the shortcuts work while a
    // button or the list is focused.
    Bind(wxEVT_CHAR_HOOK, &CDialogLayoutTool::OnCharHook, this);
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        event.Skip();
        // A window without a parent has no main window to notify.
        if (GetParent()) {
            SendMainWindowMessage(GetParent(), kUwmSnapLayoutWindow);
        }
    });
}

// Computes the places from the panel's size and the settings, moves the controls there and tells
// the controller where its view now lies. The rectangles are kept in m_arrangement, from which
// OnPaint and RepaintView work, so a change of list width or tool row shows up after another call.
void CDialogLayoutTool::ArrangeControls()
{
    const wxSize size = m_pClient->GetClientSize();
    CLayoutToolSettings& settings = m_pCore->Settings();
    // The leading :: picks the free function that does the computing; without it the name would
    // mean this method.
    m_arrangement
        = ::ArrangeControls(RECT { 0, 0, size.x, size.y }, settings.m_nListWidth, settings.m_bShowTopRow);
    for (const CControlPlacement& placement : m_arrangement.m_vecControls) {
        const auto found = m_controls.find(placement.m_nId);
        if (found == m_controls.end()) {
            continue; // the list pane's Import and Export come with the list
        }
        found->second->SetSize(ToWxRect(placement.m_rect));
        found->second->Show(placement.m_bVisible);
    }
    // The header strip does not depend on the window size or the settings, so its buttons get the
    // same places at each call.
    for (const auto& [id, rect] : HeaderRowPlaces()) {
        m_controls[id]->SetSize(rect);
    }
    if (m_pList) {
        m_pList->SetSize(ToWxRect(m_arrangement.m_rcListPane));
    }
    m_pCore->SetLayoutView(m_arrangement.m_rcLayoutView);
    // No erase is asked for, because OnPaint clears the whole area itself.
    m_pClient->Refresh(false);
}

// Paints from back to front: white ground, header strip, panel frames, captions, tool row frame
// and last the layout tree, which the controller draws. The frames come before the captions
// because a caption covers part of its frame's top edge.
void CDialogLayoutTool::OnPaint()
{
    wxAutoBufferedPaintDC dc(m_pClient);
    const wxSize size = m_pClient->GetClientSize();
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxBitmap header = m_bmpHeader.GetBitmapFor(m_pClient);
    if (header.IsOk()) {
        // The header picture is repeated across the window. The step is the logical width, the
        // unit DrawBitmap positions use, so the tiles meet on scaled displays too.
        for (int x = 0; x < size.x; x += header.GetLogicalWidth()) {
            dc.DrawBitmap(header, x, 0);
        }
    } else {
        dc.SetPen(wxPen(ToWxColour(0xC8F0C8)));
        dc.DrawLine(0, 55, size.x, 55);
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(ToWxColour(0x96C896)));
    for (const RECT& panel :
        { m_arrangement.m_rcLayoutPanel, m_arrangement.m_rcButtonPanel, m_arrangement.m_rcListPanel }) {
        dc.DrawRectangle(ToWxRect(panel));
    }
    const std::pair<const wxBitmapBundle*, const RECT*> captions[] = {
        { &m_bmpLayoutLabel, &m_arrangement.m_rcLayoutPanel },
        { &m_bmpListLabel, &m_arrangement.m_rcListPanel },
    };
    for (const auto& [bundle, panel] : captions) {
        const wxBitmap caption = bundle->GetBitmapFor(m_pClient);
        if (caption.IsOk()) {
            // Centres the caption on the top edge of its panel: a picture 20 high on a panel that
            // starts at 100 is drawn from 90 to 110.
            dc.DrawBitmap(caption, panel->left + 5, panel->top - caption.GetLogicalHeight() / 2, true);
        }
    }
    const RECT& view = m_arrangement.m_rcLayoutView;
    if (m_pCore->Settings().m_bShowTopRow) {
        dc.SetPen(wxPen(ToWxColour(0xFF0000)));
        // The tool row occupies the 40 pixels directly above the view, and this draws the frame
        // around it.
        dc.DrawRectangle(view.left, view.top - 40, view.right - view.left, 40);
    }
    // The clip starts at the window's corner and not at the view's, so drawing may reach above and
    // to the left of the view but is cut at its right and bottom edges.
    wxDCClipper clipper(dc, wxRect(0, 0, view.right, view.bottom));
    CWxLayoutCanvas canvas(dc, m_fonts);
    const wxRect update = m_pClient->GetUpdateClientRect();
    if (!update.IsEmpty()) {
        // GetRight and GetBottom give the last pixel inside, while a RECT ends one past it, hence
        // the + 1: an area from x = 10 with width 5 has GetRight 14 and ends at 15. With an empty
        // update area no limit is set and the tree is drawn in full.
        canvas.LimitToUpdate(RECT { update.GetLeft(), update.GetTop(), update.GetRight() + 1, update.GetBottom() + 1 });
    }
    m_pCore->DrawLayoutTree(canvas);
}

// Passes the mouse to the controller. The panel captures the pointer from press to release, so a
// drag goes on receiving moves and its release even outside the panel.
void CDialogLayoutTool::OnMouse(wxMouseEvent& event)
{
    const CLayoutPoint point { event.GetX(), event.GetY() };
    const CLayoutModifiers modifiers { event.ControlDown(), event.ShiftDown(), event.AltDown() };
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) {
        m_pClient->SetFocus();
        // The test avoids capturing twice, which wxWidgets treats as an error.
        if (!m_pClient->HasCapture()) {
            m_pClient->CaptureMouse();
        }
        m_pCore->LeftButtonDown(point);
    } else if (type == wxEVT_LEFT_UP) {
        // The capture may already be gone, when another window took it, and releasing one not held
        // is an error in wxWidgets.
        if (m_pClient->HasCapture()) {
            m_pClient->ReleaseMouse();
        }
        m_pCore->LeftButtonUp();
    } else if (type == wxEVT_MOTION) {
        m_pCore->MouseMove(point, event.LeftIsDown(), modifiers);
    } else if (type == wxEVT_RIGHT_DOWN) {
        m_pCore->RightButtonDown(point);
    }
    event.Skip();
}

// A key the controller takes ends here. One it has no number for or declines is skipped, so it
// reaches the focused control as usual.
void CDialogLayoutTool::OnCharHook(wxKeyEvent& event)
{
    const int key = LayoutKeyFromWx(event.GetKeyCode());
    if (key != 0 && m_pCore->HandleKey(key, { event.ControlDown(), event.ShiftDown(), event.AltDown() })) {
        return;
    }
    event.Skip();
}

// The history menus and the help picture are handled by the window; the other ids go to the
// controller as commands.
void CDialogLayoutTool::OnButton(int id)
{
    if (id == lid::kRestoreMenu || id == lid::kRepeatMenu) {
        ShowHistoryMenu(id == lid::kRestoreMenu);
        return;
    }
    if (id == lid::kHelp) {
        const wxRect frame = GetScreenRect();
        ShowHelpBitmapRightAligned("helplayout.bmp", frame.GetRight() + 10, frame.GetBottom() - 10);
        return;
    }
    // The button event does not carry the modifier keys, so Shift is read from the keyboard at
    // this moment.
    m_pCore->ExecuteCommand(id, wxGetKeyState(WXK_SHIFT));
    // After these commands the pressed looks are set again from the actual state, since a toggle
    // button changes its own look when clicked, and the option dialog may have changed the
    // settings.
    if (id == lid::kShowName || id == lid::kShowSize || id == lid::kShowDepth || id == lid::kToolRow
        || id == lid::kOption) {
        SyncToggles();
    }
}

// Sets the toggle buttons from the draw style and the settings, then stores the settings. Without
// a draw style the three show buttons are left as they are. The cast holds because CreateControls
// puts hover buttons, and nothing else, under these ids.
void CDialogLayoutTool::SyncToggles()
{
    auto setPressed
        = [this](int id, bool pressed) { static_cast<CHoverButton*>(m_controls[id])->SetPressed(pressed); };
    if (CLayoutDrawStyle* style = m_services.m_pDrawStyle) {
        setPressed(lid::kShowName, style->m_bShowName);
        setPressed(lid::kShowSize, style->m_bShowSize);
        setPressed(lid::kShowDepth, style->m_bShowDepth);
    }
    setPressed(lid::kToolRow, m_pCore->Settings().m_bShowTopRow);
    StoreSettings();
}

// Copies the tool row, the list width and the default page size into the global options. Without
// options the values last as long as the window does.
void CDialogLayoutTool::StoreSettings()
{
    if (CGlobalOption* options = m_services.m_pOptions) {
        options->m_bShowLayoutTopMenu = m_pCore->Settings().m_bShowTopRow;
        options->m_nLayoutListRightX = m_pCore->Settings().m_nListWidth;
        options->m_nWebsiteDefaultWidth = m_pCore->Settings().m_nDefaultWidth;
        options->m_nWebsiteDefaultHeight = m_pCore->Settings().m_nDefaultHeight;
    }
}

// Offers the past actions, or the layouts that can be repeated, as a menu. An empty history opens
// no menu at all, so the entry to clear it is not offered either.
void CDialogLayoutTool::ShowHistoryMenu(bool restore)
{
    const std::vector<CLayoutMenuItem> items = restore ? m_pCore->GetRestoreMenu() : m_pCore->GetRepeatMenu();
    if (items.empty()) {
        return;
    }
    CCommandMenu menu;
    for (const CLayoutMenuItem& item : items) {
        // The key text is shown as a label, not taken as an accelerator.
        wxString label = wxString::FromUTF8(item.m_strLabel);
        label.Replace("\t", "   ");
        // A single ampersand would mark a shortcut letter and disappear; doubled it is shown, so
        // "A&B" is passed as "A&&B" and reads "A&B".
        label.Replace("&", "&&");
        menu.Append(item.m_nId, label);
    }
    if (restore) {
        menu.Root().AppendSeparator();
        menu.Append(lid::kClearAllRestore, "Clear All Restore");
    }
    // The menu opens under the wide Restore or Repeat button, not under the narrow one that was
    // clicked. The button is a child of the panel, so its rectangle is already in the panel's
    // coordinates.
    const wxWindow* button = m_controls[restore ? lid::kRestore : lid::kRepeat];
    const wxRect rect = button->GetRect();
    RunCommandMenu(menu, m_pClient, wxPoint(rect.GetLeft(), rect.GetBottom() + 1));
}

// Runs the menu to its end and then carries out the chosen command; wxID_NONE means the menu was
// closed without a choice.
void CDialogLayoutTool::RunCommandMenu(CCommandMenu& menu, wxWindow* window, const wxPoint& at)
{
    const int command = menu.Run(m_fnRunMenu, window, at);
    if (command != wxID_NONE) {
        m_pCore->ExecuteCommand(command);
    }
}

void CDialogLayoutTool::ResetForNewProject()
{
    m_pCore->ResetForNewProject();
    InvalidateWindow();
}

void CDialogLayoutTool::ApplyTargetSize()
{
    m_pCore->ApplyTargetSize();
    InvalidateWindow();
}

// Repaints the view's rectangle and leaves the buttons' surroundings alone, which makes it the
// cheaper choice when just the layouts changed. InvalidateWindow repaints the whole panel.
void CDialogLayoutTool::RepaintView()
{
    const wxRect view = ToWxRect(m_arrangement.m_rcLayoutView);
    m_pClient->Refresh(false, &view);
}

void CDialogLayoutTool::InvalidateWindow()
{
    m_pClient->Refresh();
}

// The callback is optional; calling an empty std::function would throw.
void CDialogLayoutTool::RefreshPreview()
{
    if (m_services.m_fnRefreshPreview) {
        m_services.m_fnRefreshPreview();
    }
}

void CDialogLayoutTool::MarkModified()
{
    MarkProjectModified();
}

void CDialogLayoutTool::ShowElementCommonTab()
{
    if (m_services.m_fnShowElementCommonTab) {
        m_services.m_fnShowElementCommonTab();
    }
}

// Sets the cursor on the panel, where the layouts are drawn. The drag cursor is a picture prepared
// in CreateControls and returns early, while the other shapes are stock cursors set at the end.
void CDialogLayoutTool::SetCursor(LayoutCursor cursor)
{
    wxStockCursor stock = wxCURSOR_ARROW;
    switch (cursor) {
    case LayoutCursor::Arrow:
        break;
    case LayoutCursor::Drag:
        m_pClient->SetCursor(m_dragCursor);
        return;
    case LayoutCursor::SizeBoth:
        stock = wxCURSOR_SIZENWSE;
        break;
    case LayoutCursor::SizeHeight:
        stock = wxCURSOR_SIZENS;
        break;
    case LayoutCursor::SizeWidth:
        stock = wxCURSOR_SIZEWE;
        break;
    }
    m_pClient->SetCursor(wxCursor(stock));
}

// Builds the box menu from the flat table. The vector is a stack of the menus still open, with the
// root at the bottom, and an item goes into the menu on top.
void CDialogLayoutTool::ShowBoxMenu(const CBoxMenuRequest& request)
{
    CCommandMenu menu;
    wxMenu& root = menu.Root();
    std::vector<wxMenu*> open { &root };
    for (const MenuItem& item : kBoxMenu) {
        // True just for the first row of the table, when nothing has been added yet. It becomes
        // the box's name, greyed out as a heading; later rows with id 0 are plain separators.
        if (item.id == 0 && !item.text && open.size() == 1 && root.GetMenuItemCount() == 0) {
            root.Append(wxID_ANY, wxString::FromUTF8(request.m_strTitle))->Enable(false);
            root.AppendSeparator();
        } else if (item.id == 0) {
            open.back()->AppendSeparator();
        } else if (item.id == -1) {
            auto* sub = new wxMenu;
            open.back()->AppendSubMenu(sub, item.text);
            // The parent menu owns the sub-menu from here on, so the stack holds bare pointers.
            // For "Split", the two entries that follow go into the new menu, and the -2 after them
            // returns to the root.
            open.push_back(sub);
        } else if (item.id == -2) {
            open.pop_back();
        } else {
            menu.Append(*open.back(), item.id, item.text);
        }
    }
    // Has to follow the loop, as the item must exist before it can be enabled or greyed.
    menu.Enable(lid::kPasteFullStyle, request.m_bPasteFullStyleEnabled);
    RunCommandMenu(menu, m_pClient, wxPoint(request.m_at.x, request.m_at.y));
}

// Refills the list and selects its last template, whereas RefillTemplateList does not ask for a
// selection.
void CDialogLayoutTool::TemplateListChanged()
{
    if (m_pList) {
        m_pList->FillTemplateList();
        m_pList->SelectLastTemplate();
    }
}

void CDialogLayoutTool::RefillTemplateList()
{
    if (m_pList) {
        m_pList->FillTemplateList();
    }
}

// Gives -1 when the window has no list.
int CDialogLayoutTool::GetSelectedTemplate() const
{
    return m_pList ? m_pList->GetSelectedTemplate() : -1;
}

void CDialogLayoutTool::SelectTemplate(int index)
{
    if (m_pList) {
        m_pList->SelectTemplate(index);
    }
}

// Turns the pointer's x during a drag of the grip into a list width. No result means there is
// nothing to change. The setting must be written before ArrangeControls, which reads it, and the
// smallest window size moves along with it.
void CDialogLayoutTool::DragListWidth(int x)
{
    const wxSize size = m_pClient->GetClientSize();
    const std::optional<int32_t> width
        = ListWidthFromGrip(RECT { 0, 0, size.x, size.y }, x, m_pCore->Settings().m_nListWidth);
    if (!width) {
        return;
    }
    m_pCore->Settings().m_nListWidth = *width;
    m_minClientSize.Set(LeastClientSize(*width));
    StoreSettings();
    ArrangeControls();
}

void CDialogLayoutTool::ListModeChanged(int mode)
{
    if (m_services.m_pOptions) {
        m_services.m_pOptions->m_nLayoutListMode = mode;
    }
}

// The tool row takes space from the view, so the controls are placed again before the repaint.
void CDialogLayoutTool::ToolRowChanged()
{
    ArrangeControls();
    m_pClient->Refresh();
}

// With nobody to ask, a plain message counts as read and a real question as cancelled, so nothing
// is confirmed without the user.
PromptAnswer CDialogLayoutTool::Ask(const std::string& text, PromptIcon icon, PromptButtons buttons)
{
    if (!m_services.m_pQuestions) {
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
    return m_services.m_pQuestions->Ask(text, icon, buttons);
}

// Cancel gives no value, which differs from OK on an empty edit: that gives an empty string.
std::optional<std::string> CDialogLayoutTool::AskText(const std::string& caption, const std::string& initial)
{
    CDialogGetString dialog(this, caption, initial);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetText();
}

// Cancel gives no value, so it can be told apart from OK with four zeros.
std::optional<RECT> CDialogLayoutTool::AskCustomSpace()
{
    CDialogGetLTRB dialog(this);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetValue();
}

std::optional<int> CDialogLayoutTool::AskRotation()
{
    CDialogLayoutRotate dialog(this);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.m_nRotateType;
}

// The dialog takes the templates by reference, so without them the question counts as cancelled.
std::optional<CChangeTypeChoice> CDialogLayoutTool::AskChangeType(const std::string& currentType)
{
    if (!m_services.m_pTemplates) {
        return std::nullopt;
    }
    CDialogChangeType dialog(this, *m_services.m_pTemplates, currentType, *this);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return CChangeTypeChoice { dialog.m_nChosen, dialog.m_bChangeName };
}

namespace {

// Both spellings of the ending are listed for file systems that tell upper and lower case apart.
const char* const kLayoutFileFilter = "Tessellon Layout File(*.ly3)|*.ly3;*.LY3";

} // namespace

std::optional<std::string> CDialogLayoutTool::AskLayoutFileToOpen()
{
    wxFileDialog dialog(this, wxFileSelectorPromptStr, wxEmptyString, "*.ly3", kLayoutFileFilter,
        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetPath().utf8_string();
}

std::optional<std::string> CDialogLayoutTool::AskLayoutFileToSave()
{
    wxFileDialog dialog(
        this, "Save as", wxEmptyString, wxEmptyString, kLayoutFileFilter, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    wxString path = dialog.GetPath();
    // The ending is compared in lower case, so "page.LY3" is kept as it is while "page" becomes
    // "page.ly3".
    if (!path.Lower().EndsWith(".ly3")) {
        path += ".ly3";
    }
    return path.utf8_string();
}

// The two starting texts go in through the constructor, the heading and the labels through the
// calls after it, before the dialog is shown. Cancel gives no value for either text.
std::optional<std::pair<std::string, std::string>> CDialogLayoutTool::AskTwoTexts(const std::string& heading,
    const std::string& firstLabel, const std::string& secondLabel, const std::string& first,
    const std::string& second)
{
    CDialogGet2String dialog(this, first, second);
    dialog.SetGroupCaption(wxString::FromUTF8(heading));
    dialog.SetLabels(wxString::FromUTF8(firstLabel), wxString::FromUTF8(secondLabel));
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return std::make_pair(dialog.GetText(), dialog.GetLink());
}

// The dialog keeps references to the options and the draw style, so it cannot open without both.
std::optional<CTargetSize> CDialogLayoutTool::AskLayoutOptions(CTargetSize current)
{
    if (!m_services.m_pOptions || !m_services.m_pDrawStyle) {
        return std::nullopt;
    }
    CDialogLayoutOption dialog(
        this, current.m_nWidth, current.m_nHeight, *m_services.m_pOptions, *m_services.m_pDrawStyle, *this);
    const bool ok = dialog.ShowModal() == wxID_OK;
    // The insertion switch is written as soon as it is ticked, OK or not.
    m_pCore->Settings().m_bMinimizeGroupLayout = m_services.m_pOptions->m_bMinimizeGroupLayout;
    if (!ok) {
        return std::nullopt;
    }
    // The controller draws with its own copy of the colours, so it is made anew from the options
    // the dialog has just written.
    m_pCore->Settings().m_colours = CLayoutViewColours::FromOptions(*m_services.m_pOptions);
    // This is the size as OnOk left it, corrected and accepted, which may differ from what was
    // typed.
    return CTargetSize { dialog.m_nWidth, dialog.m_nHeight };
}
