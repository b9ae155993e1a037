#include "layout_editor/layout_tool_window.h"

#include "layout_editor/core/layout_tool_ids.h"
#include "layout_editor/input_dialogs.h"
#include "model/options/global_option.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/tglbtn.h>

namespace lid = layout_tool_id;

namespace {

struct ButtonSpec
{
    int id;
    const char* caption;
    const char* tooltip;
    bool toggle;
};

// The buttons of the window, with the captions and tooltips they always had.
const ButtonSpec kButtons[] = {
    { lid::kClearAll, "Clear All", "Clear all layouts", false },
    { lid::kRestore, "Restore", "Restore last action", false },
    { lid::kRestoreMenu, "...", "Restore actions", false },
    { lid::kRepeat, "Repeat", "Repeat append the last layout", false },
    { lid::kRepeatMenu, "...", "Repeat append", false },
    { lid::kShowName, "Name", "Show / Hide name", true },
    { lid::kShowSize, "Size", "Show / Hide size", true },
    { lid::kShowDepth, "Depth", "Show / Hide depth", true },
    { lid::kToolRow, "Tool", "Show / Hide the tool row", true },
    { lid::kInsertTop, "<-\nTop", "Insert the layout to top position.", false },
    { lid::kInsertBottom, "<-\nBottom", "Insert the layout to bottom position.", false },
    { lid::kInsertLeft, "<-\nLeft", "Insert the layout to left position.", false },
    { lid::kInsertRight, "<-\nRight", "Insert the layout to right position.", false },
    { lid::kCopyToList, "->\nCopy", "Copy the layout to layout list.", false },
    { lid::kDelete, "X\nDelete", "Delete the layout.", false },
    { lid::kDeleteTopRow, "X", "Delete the selected layout", false },
    { lid::kMoveUp, "^", "Move up the selected layout if possible", false },
    { lid::kMoveDown, "`", "Move down the selected layout if possible", false },
    { lid::kMoveLeft, "<", "Move left the selected layout if possible", false },
    { lid::kMoveRight, ">", "Move right the selected layout if possible", false },
    { lid::kWrap, "-><-", "Wrap up a group to the selected layout", false },
    { lid::kPeel, "<-->", "Peel off a group to the selected layout", false },
    { lid::kAddSpaces, "ADD", "Append spaces to whole layout", false },
    { lid::kRemoveSpaces, "REMOVE", "Remove spaces to whole layout", false },
    { lid::kWorkSpaceIn, "<- Work\nSPACE", "Append 100 space pixels to bottom. Right button for custom.",
        false },
    { lid::kWorkSpaceOut, "Work->\nSpace", "Remove 100 space pixels from bottom. Right button for custom.",
        false },
};

// The buttons of the header strip, left to right.
const int kHeaderRow[] = { lid::kClearAll, lid::kRestore, lid::kRestoreMenu, lid::kRepeat, lid::kRepeatMenu,
    lid::kShowName, lid::kShowSize, lid::kShowDepth };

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

wxRect ToWxRect(const RECT& r)
{
    return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

int LayoutKeyFromWx(int code)
{
    switch (code) {
    case WXK_ESCAPE:
        return kKeyEscape;
    case WXK_DELETE:
        return kKeyDelete;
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
    if (code >= 'a' && code <= 'z') {
        return code - 'a' + 'A';
    }
    return 0;
}

CDialogLayoutTool::CDialogLayoutTool(
    wxWindow* parent, CLayoutToolWindowServices services, CLayoutToolSettings settings)
    : wxFrame(parent, wxID_ANY, "Layout Control - Drag and drop the layouts", wxDefaultPosition,
        wxDefaultSize,
        wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW
            | (parent ? wxFRAME_FLOAT_ON_PARENT : 0))
    , m_services(std::move(services))
    , m_fonts(CLayoutFonts::Default())
{
    CLayoutToolServices core;
    core.m_pProject = m_services.m_pProject;
    core.m_pTemplates = m_services.m_pTemplates;
    core.m_pSelection = m_services.m_pSelection ? m_services.m_pSelection : &m_noTemplates;
    core.m_pDrawStyle = m_services.m_pDrawStyle;
    core.m_pListener = this;
    core.m_pPrompter = this;
    core.m_pClock = m_services.m_pClock ? m_services.m_pClock : &m_steadyClock;
    m_pCore = std::make_unique<CLayoutToolController>(core, settings);
    CreateControls();
    SetClientSize(FromDIP(wxSize(900, 640)));
    SetMinClientSize(wxSize(settings.m_nListWidth + 270, 560));
}

CDialogLayoutTool::~CDialogLayoutTool() = default;

void CDialogLayoutTool::CreateControls()
{
    m_pClient = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    m_pClient->SetBackgroundStyle(wxBG_STYLE_PAINT);
    for (const ButtonSpec& spec : kButtons) {
        wxWindow* control;
        if (spec.toggle) {
            auto* toggle = new wxToggleButton(
                m_pClient, spec.id, spec.caption, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
            toggle->Bind(wxEVT_TOGGLEBUTTON, [this, id = spec.id](wxCommandEvent&) { OnButton(id); });
            control = toggle;
        } else {
            // Exact fit: the theme's padding would hide the short captions
            // of the 31-pixel buttons.
            auto* button = new wxButton(
                m_pClient, spec.id, spec.caption, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
            button->Bind(wxEVT_BUTTON, [this, id = spec.id](wxCommandEvent&) { OnButton(id); });
            control = button;
        }
        control->SetToolTip(spec.tooltip);
        m_controls[spec.id] = control;
    }
    if (CLayoutDrawStyle* style = m_services.m_pDrawStyle) {
        static_cast<wxToggleButton*>(m_controls[lid::kShowName])->SetValue(style->m_bShowName);
        static_cast<wxToggleButton*>(m_controls[lid::kShowSize])->SetValue(style->m_bShowSize);
        static_cast<wxToggleButton*>(m_controls[lid::kShowDepth])->SetValue(style->m_bShowDepth);
    }
    static_cast<wxToggleButton*>(m_controls[lid::kToolRow])->SetValue(m_pCore->Settings().m_bShowTopRow);
    m_controls[lid::kWorkSpaceIn]->Bind(
        wxEVT_RIGHT_UP, [this](wxMouseEvent&) { m_pCore->AskWorkSpace(true); });
    m_controls[lid::kWorkSpaceOut]->Bind(
        wxEVT_RIGHT_UP, [this](wxMouseEvent&) { m_pCore->AskWorkSpace(false); });

    m_pClient->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    m_pClient->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        ArrangeControls();
        event.Skip();
    });
    m_pClient->Bind(wxEVT_LEFT_DOWN, &CDialogLayoutTool::OnMouse, this);
    m_pClient->Bind(wxEVT_LEFT_UP, &CDialogLayoutTool::OnMouse, this);
    m_pClient->Bind(wxEVT_MOTION, &CDialogLayoutTool::OnMouse, this);
    m_pClient->Bind(wxEVT_RIGHT_DOWN, &CDialogLayoutTool::OnMouse, this);
    // Another window took the pointer: the drag cannot end with a release.
    m_pClient->Bind(
        wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_pCore->HandleKey(kKeyEscape, {}); });
    Bind(wxEVT_CHAR_HOOK, &CDialogLayoutTool::OnCharHook, this);
}

void CDialogLayoutTool::ArrangeControls()
{
    const wxSize size = m_pClient->GetClientSize();
    CLayoutToolSettings& settings = m_pCore->Settings();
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
    int x = 8;
    for (int id : kHeaderRow) {
        const int width = id == lid::kRestoreMenu || id == lid::kRepeatMenu ? 24 : 64;
        m_controls[id]->SetSize(x, 14, width, 30);
        x += width + (id == lid::kRestoreMenu || id == lid::kRepeatMenu ? 14 : 4);
    }
    m_pCore->SetLayoutView(m_arrangement.m_rcLayoutView);
    m_pClient->Refresh(false);
}

void CDialogLayoutTool::OnPaint()
{
    wxAutoBufferedPaintDC dc(m_pClient);
    const wxSize size = m_pClient->GetClientSize();
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(ToWxColour(0xC8F0C8)));
    dc.DrawLine(0, 55, size.x, 55);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(ToWxColour(0x96C896)));
    for (const RECT& panel :
        { m_arrangement.m_rcLayoutPanel, m_arrangement.m_rcButtonPanel, m_arrangement.m_rcListPanel }) {
        dc.DrawRectangle(ToWxRect(panel));
    }
    dc.SetFont(m_fonts.m_name);
    dc.SetTextForeground(ToWxColour(RGB(0, 100, 0)));
    dc.SetTextBackground(*wxWHITE);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc.DrawText(" Layout ", m_arrangement.m_rcLayoutPanel.left + 5, m_arrangement.m_rcLayoutPanel.top - 8);
    dc.DrawText(" Layout List ", m_arrangement.m_rcListPanel.left + 5, m_arrangement.m_rcListPanel.top - 8);
    const RECT& view = m_arrangement.m_rcLayoutView;
    if (m_pCore->Settings().m_bShowTopRow) {
        dc.SetPen(wxPen(ToWxColour(0xFF0000)));
        dc.DrawRectangle(view.left, view.top - 40, view.right - view.left, 40);
    }
    wxDCClipper clipper(dc, wxRect(0, 0, view.right, view.bottom));
    CWxLayoutCanvas canvas(dc, m_fonts);
    m_pCore->DrawLayoutTree(canvas);
}

void CDialogLayoutTool::OnMouse(wxMouseEvent& event)
{
    const CLayoutPoint point { event.GetX(), event.GetY() };
    const CLayoutModifiers modifiers { event.ControlDown(), event.ShiftDown(), event.AltDown() };
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) {
        m_pClient->SetFocus();
        if (!m_pClient->HasCapture()) {
            m_pClient->CaptureMouse();
        }
        m_pCore->LeftButtonDown(point);
    } else if (type == wxEVT_LEFT_UP) {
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

void CDialogLayoutTool::OnCharHook(wxKeyEvent& event)
{
    const int key = LayoutKeyFromWx(event.GetKeyCode());
    if (key != 0 && m_pCore->HandleKey(key, { event.ControlDown(), event.ShiftDown(), event.AltDown() })) {
        return;
    }
    event.Skip();
}

void CDialogLayoutTool::OnButton(int id)
{
    if (id == lid::kRestoreMenu || id == lid::kRepeatMenu) {
        ShowHistoryMenu(id == lid::kRestoreMenu);
        return;
    }
    m_pCore->ExecuteCommand(id, wxGetKeyState(WXK_SHIFT));
}

void CDialogLayoutTool::ShowHistoryMenu(bool restore)
{
    const std::vector<CLayoutMenuItem> items = restore ? m_pCore->GetRestoreMenu() : m_pCore->GetRepeatMenu();
    if (items.empty()) {
        return;
    }
    wxMenu menu;
    for (const CLayoutMenuItem& item : items) {
        // The key text is shown as a label, not taken as an accelerator.
        wxString label = wxString::FromUTF8(item.m_strLabel);
        label.Replace("\t", "   ");
        label.Replace("&", "&&");
        menu.Append(item.m_nId, label);
    }
    if (restore) {
        menu.AppendSeparator();
        menu.Append(lid::kClearAllRestore, "Clear All Restore");
    }
    menu.Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_pCore->ExecuteCommand(event.GetId()); });
    const wxWindow* button = m_controls[restore ? lid::kRestore : lid::kRepeat];
    const wxRect rect = button->GetRect();
    m_pClient->PopupMenu(&menu, rect.GetLeft(), rect.GetBottom() + 1);
}

void CDialogLayoutTool::RepaintView()
{
    const wxRect view = ToWxRect(m_arrangement.m_rcLayoutView);
    m_pClient->Refresh(false, &view);
}

void CDialogLayoutTool::InvalidateWindow()
{
    m_pClient->Refresh();
}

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

void CDialogLayoutTool::SetCursor(LayoutCursor cursor)
{
    wxStockCursor stock = wxCURSOR_ARROW;
    switch (cursor) {
    case LayoutCursor::Arrow:
        break;
    case LayoutCursor::Drag:
        stock = wxCURSOR_HAND;
        break;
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

void CDialogLayoutTool::ShowBoxMenu(const CBoxMenuRequest& request)
{
    wxMenu menu;
    std::vector<wxMenu*> open { &menu };
    for (const MenuItem& item : kBoxMenu) {
        if (item.id == 0 && !item.text && open.size() == 1 && menu.GetMenuItemCount() == 0) {
            menu.Append(wxID_ANY, wxString::FromUTF8(request.m_strTitle))->Enable(false);
            menu.AppendSeparator();
        } else if (item.id == 0) {
            open.back()->AppendSeparator();
        } else if (item.id == -1) {
            auto* sub = new wxMenu;
            open.back()->AppendSubMenu(sub, item.text);
            open.push_back(sub);
        } else if (item.id == -2) {
            open.pop_back();
        } else {
            open.back()->Append(item.id, item.text);
        }
    }
    menu.Enable(lid::kPasteFullStyle, request.m_bPasteFullStyleEnabled);
    menu.Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_pCore->ExecuteCommand(event.GetId()); });
    m_pClient->PopupMenu(&menu, request.m_at.x, request.m_at.y);
}

void CDialogLayoutTool::TemplateListChanged() { }

void CDialogLayoutTool::ToolRowChanged()
{
    ArrangeControls();
    m_pClient->Refresh();
}

PromptAnswer CDialogLayoutTool::Ask(const std::string& text, PromptIcon icon, PromptButtons buttons)
{
    if (!m_services.m_pQuestions) {
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
    return m_services.m_pQuestions->Ask(text, icon, buttons);
}

std::optional<std::string> CDialogLayoutTool::AskText(const std::string& caption, const std::string& initial)
{
    CDialogGetString dialog(this, caption, initial);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetText();
}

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
    // The "Rotate whole layouts" dialog comes with the tool's small dialogs;
    // until then the window has no Rotate button.
    return std::nullopt;
}
