// The small list and edit controls.
#include "controls/list_controls.h"

#include "controls/colour_conversion.h"
#include "controls/command_menu.h"
#include "controls/folder_picker_dialog.h"

#include <wx/dc.h>
#include <wx/settings.h>

// Each handler passes its event on after its own work, so the list box still does its normal mouse
// handling.
CDragNDropListBox::CDragNDropListBox(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : wxListBox(parent, id, pos, size, 0, nullptr, wxLB_SINGLE)
{
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        PressAt(event.GetPosition());
        event.Skip();
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        MoveTo(event.GetPosition(), event.LeftIsDown());
        event.Skip();
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        ReleaseAt(event.GetPosition());
        event.Skip();
    });
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        ShowMenuAt(event.GetPosition());
        event.Skip();
    });
}

void CDragNDropListBox::SetDragTarget(ITemplateDragTarget* target, wxWindow* commandWindow)
{
    m_pTarget = target;
    m_pCommandWindow = commandWindow;
}

int CDragNDropListBox::ItemAt(const wxPoint& point) const
{
    if (!wxRect(GetClientSize()).Contains(point))
        return wxNOT_FOUND;
    return HitTest(point);
}

void CDragNDropListBox::PressAt(const wxPoint& point)
{
    const int item = ItemAt(point);
    if (item == wxNOT_FOUND)
        return;
    SetSelection(item);
    // PressItem stands first in the test, so m_state learns of the press even when no target is
    // set. Its answer decides whether a drag begins.
    if (m_state.PressItem(item) && m_pTarget) {
        m_pTarget->DeactivateGrip();
        m_pTarget->BeginTemplateDrag();
    }
}

void CDragNDropListBox::MoveTo(const wxPoint& point, bool leftButtonHeld)
{
    // The list's selection can change without a press, by the keyboard for instance, so it is
    // copied in before m_state decides.
    m_state.SetSelected(GetSelection());
    if (!m_state.ForwardsMove(leftButtonHeld))
        return;
    // Set at the first forwarded move, the flag saves making the cursor again at each move and
    // tells ReleaseAt that a drag took place.
    if (!m_bDragCursor) {
        SetCursor(wxCursor(wxCURSOR_HAND));
        m_bDragCursor = true;
    }
    if (m_pTarget)
        m_pTarget->MoveTemplateDrag(ClientToScreen(point));
}

// Ends the drag only if a move was forwarded: a plain click may have called BeginTemplateDrag, but
// EndTemplateDrag does not follow it. The flag is cleared before the target is called, so the drag
// is already over for whatever the target sets off.
void CDragNDropListBox::ReleaseAt(const wxPoint& point)
{
    SetCursor(wxNullCursor);
    const bool dragged = m_bDragCursor;
    m_bDragCursor = false;
    if (dragged && m_pTarget)
        m_pTarget->EndTemplateDrag(ClientToScreen(point));
}

void CDragNDropListBox::ShowMenuAt(const wxPoint& point)
{
    const int item = ItemAt(point);
    if (item == wxNOT_FOUND)
        return;
    // The item under the pointer is selected before the menu opens, so that the chosen command
    // finds it as the selection.
    SetSelection(item);
    m_state.SetSelected(item);
    CCommandMenu menu;
    menu.Append(kIdLayoutListRename, "&Rename");
    menu.Append(kIdLayoutListDelete, "&Delete");
    menu.Root().AppendSeparator();
    menu.Append(kIdLayoutListExport, "&Export");
    const int command = menu.Run(RunPopupMenu, this, point);
    if (command != wxID_NONE && m_pCommandWindow) {
        wxCommandEvent chosen(wxEVT_MENU, command);
        chosen.SetEventObject(this);
        // Handled at once, before this returns; the event names this list as its sender.
        m_pCommandWindow->GetEventHandler()->ProcessEvent(chosen);
    }
}

CEditColor::CEditColor(
    wxWindow* parent, int id, const wxString& value, const wxPoint& pos, const wxSize& size, long style)
    : wxTextCtrl(parent, id, value, pos, size, style)
{
}

// A colour whose flag is off is left as it stands, so clearing a flag does not bring back the
// earlier colour.
void CEditColor::ApplyColors()
{
    if (m_bUseTextColor)
        SetForegroundColour(ToWxColour(m_clrText));
    if (m_bUseBackColor)
        SetBackgroundColour(ToWxColour(m_clrBack));
    Refresh();
}

CListChildEdit::CListChildEdit(CEditListBox* list)
    : wxTextCtrl(list, kId, wxString(), wxPoint(0, 0), wxSize(0, 0), wxTE_PROCESS_ENTER | wxBORDER_SIMPLE)
{
    SetFont(list->GetFont());
    Bind(wxEVT_TEXT_ENTER, [list](wxCommandEvent&) { list->CommitEdit(); });
    // Leaving the edit commits the text just as Enter does.
    Bind(wxEVT_KILL_FOCUS, [list](wxFocusEvent& event) {
        event.Skip();
        list->CommitEdit();
    });
}

CEditListBox::CEditListBox(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : wxVListBox(parent, id, pos, size, wxBORDER_SUNKEN | style)
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        m_core.SetSelection(CaretIndex());
        event.Skip();
    });
    Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& event) {
        BeginEditAt(event.GetInt());
        event.Skip();
    });
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_NUMPAD_DELETE)
            DeleteSelectedString();
        else if (m_bInsertFolder && (event.GetKeyCode() == WXK_INSERT || event.GetKeyCode() == WXK_NUMPAD_INSERT))
            InsertFolder();
        event.Skip();
    });
}

// May be called again without making a second edit. Until the first call BeginEditAt does nothing,
// so the list cannot be edited in place.
void CEditListBox::CreateChildEdit()
{
    if (!m_pEdit)
        m_pEdit = new CListChildEdit(this);
    m_pEdit->Hide();
}

void CEditListBox::SetStrings(const std::vector<std::string>& strings)
{
    m_core.Items() = strings;
    m_core.SetSelection(-1);
    ShowCore();
}

// Brings the control in line with m_core after a change. The count goes first, because wxVListBox
// accepts a selection only within its current count.
void CEditListBox::ShowCore()
{
    SetItemCount(m_core.Items().size());
    SetSelection(m_core.GetSelection());
    Refresh();
}

// With multiple selection wxVListBox does not allow GetSelection, so the current item is searched
// for instead; wxNOT_FOUND when there is none.
int CEditListBox::CaretIndex() const
{
    if (!HasMultipleSelection())
        return GetSelection();
    for (size_t item = 0; item < GetItemCount(); ++item)
        if (IsCurrent(item))
            return int(item);
    return wxNOT_FOUND;
}

void CEditListBox::DeleteSelectedString()
{
    m_core.SetSelection(CaretIndex());
    if (m_core.DeleteSelected())
        ShowCore();
}

void CEditListBox::InsertFolder()
{
    // Noted before the picker opens; a cancelled or empty choice then leaves the strings as they
    // were.
    m_core.SetSelection(CaretIndex());
    const std::optional<std::string> folder = GetFolderPicker().PickFolder(std::string(), {});
    if (!folder || folder->empty())
        return;
    m_core.InsertFolder(*folder);
    ShowCore();
}

void CEditListBox::BeginEdit()
{
    BeginEditAt(CaretIndex());
}

// Lays the child edit over the item's rectangle, filled with its string. It is placed and filled
// before it is shown, and ChangeValue, unlike SetValue, sends no text event.
void CEditListBox::BeginEditAt(int index)
{
    m_core.SetSelection(index);
    if (!m_pEdit || !m_core.BeginEdit())
        return;
    const wxRect item = GetItemRect(m_core.GetEditIndex());
    m_pEdit->SetSize(item);
    m_pEdit->ChangeValue(wxString::FromUTF8(m_core.Items()[m_core.GetEditIndex()]));
    m_pEdit->Show();
    m_pEdit->SetFocus();
    m_pEdit->SelectAll();
}

void CEditListBox::CommitEdit()
{
    // The core takes the text before the edit is hidden. Hiding a focused edit makes it lose the
    // focus, which calls this method again, and by then the core has already been given the text.
    if (!m_pEdit || !m_core.CommitEdit(m_pEdit->GetValue().utf8_string()))
        return;
    HideEditor();
    ShowCore();
    SetFocus();
}

void CEditListBox::HideEditor()
{
    m_pEdit->Hide();
    m_pEdit->SetSize(0, 0, 0, 0);
}

wxCoord CEditListBox::OnMeasureItem(size_t) const
{
    // Leaves 3 pixels above and below the text, matching the offset in OnDrawItem: characters 16
    // high give a row of 22.
    return GetCharHeight() + 6;
}

void CEditListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    // SetStrings changes the strings before ShowCore updates the count, so an index is checked
    // against the strings themselves.
    if (n >= m_core.Items().size())
        return;
    dc.SetTextForeground(IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                       : wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
    dc.DrawText(wxString::FromUTF8(m_core.Items()[n]), rect.x + 3, rect.y + 3);
}
