// The small list and edit controls that dialogs hold: the template list
// that layout templates are dragged from, the edit field with its own
// colours, and the list of strings edited in place.
#pragma once

#include "controls/core/list_edit_cores.h"
#include "model/types.h"

#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/vlbox.h>

// The window a template is dragged to (the Layout Tool) and the pane the
// list sits in, as the list reaches them.
class ITemplateDragTarget
{
public:
    virtual ~ITemplateDragTarget() = default;
    // The pane's grip is no longer the active part.
    virtual void DeactivateGrip() = 0;
    // A drag of the selected template may begin.
    virtual void BeginTemplateDrag() = 0;
    // The pointer moved with the left button held, and where it was let go;
    // both in screen coordinates.
    virtual void MoveTemplateDrag(const wxPoint& screen) = 0;
    virtual void EndTemplateDrag(const wxPoint& screen) = 0;
};

// The context menu of the template list ("&Layout List").
enum
{
    kIdLayoutListDelete = 32782,
    kIdLayoutListRename = 32783,
    kIdLayoutListExport = 32818,
};

class CDragNDropListBox : public wxListBox
{
public:
    CDragNDropListBox(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    // The Layout Tool gets the drags; the menu's commands go to its window.
    void SetDragTarget(ITemplateDragTarget* target, wxWindow* commandWindow);
    // Items that are never dragged.
    std::set<int>& FixedItems() { return m_state.m_fixedItems; }
    bool IsDragging() const { return m_bDragCursor; }

    // What the window's mouse handlers do, for a point in the list.
    void PressAt(const wxPoint& point);
    void MoveTo(const wxPoint& point, bool leftButtonHeld);
    void ReleaseAt(const wxPoint& point);
    // Selects the item under the point and pops the menu up there.
    void ShowMenuAt(const wxPoint& point);

private:
    int ItemAt(const wxPoint& point) const;

    CDragListState m_state;
    ITemplateDragTarget* m_pTarget = nullptr;
    wxWindow* m_pCommandWindow = nullptr;
    bool m_bDragCursor = false;
};

// An edit field with its own text and background colours, each used only
// when its flag is set.
class CEditColor : public wxTextCtrl
{
public:
    CEditColor(wxWindow* parent, int id, const wxString& value, const wxPoint& pos, const wxSize& size,
        long style = 0);

    bool m_bUseTextColor = false;
    bool m_bUseBackColor = false;
    COLORREF m_clrText = 0;
    COLORREF m_clrBack = 0xFFFFFF;
    // Shows the flagged colours (the owner calls it after setting them).
    void ApplyColors();
};

class CEditListBox;

// The in-place editor of a CEditListBox: Enter or leaving it commits.
class CListChildEdit : public wxTextCtrl
{
public:
    static constexpr int kId = 6000;
    explicit CListChildEdit(CEditListBox* list);
};

class CEditListBox : public wxVListBox
{
public:
    // style: wxLB_MULTIPLE lets the user select several entries (with
    // Shift and Ctrl); the caret entry is then the one the keys act on.
    CEditListBox(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style = 0);

    void SetEditEnabled(bool enabled) { m_core.m_bEditEnabled = enabled; }
    // The Insert key asks for a folder and inserts its path (on unless
    // switched off, for lists whose entries are no folders).
    void SetInsertFolderEnabled(bool enabled) { m_bInsertFolder = enabled; }
    // Makes the in-place editor (the owner calls it once).
    void CreateChildEdit();
    CListChildEdit* GetChildEdit() const { return m_pEdit; }

    void SetStrings(const std::vector<std::string>& strings);
    const std::vector<std::string>& GetStrings() const { return m_core.Items(); }

    // What the window's handlers do.
    void DeleteSelectedString();
    void InsertFolder();
    void BeginEdit();
    // Editing the entry at the index (the double-clicked one).
    void BeginEditAt(int index);
    void CommitEdit();

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;

private:
    void ShowCore();
    void HideEditor();
    // The entry the keys act on: the selection, or with several selectable
    // the caret entry (a multiple-selection list has no single selection).
    int CaretIndex() const;

    CEditListCore m_core;
    CListChildEdit* m_pEdit = nullptr;
    bool m_bInsertFolder = true;
};
