// The template list pane at the right of the Layout Tool: a header with a
// width grip and three view buttons, over either a plain list of template
// names or a grid of thumbnails or coloured boxes. An entry pressed and
// dragged goes to the tool as a drag from the list.
#pragma once

#include "layout_editor/core/layout_list_grid.h"
#include "layout_editor/core/layout_tool_services.h"

#include <wx/bmpbndl.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/vlbox.h>

#include <set>
#include <vector>

class CDialogLayoutTool;
class CLayoutTemplateLibrary;
class wxScrollBar;

// View modes, kept in the options.
enum LayoutListMode : int
{
    kLayoutListPictures = 30,
    kLayoutListBoxes = 70,
    kLayoutListNames = 100,
};

// Passes a press, a drag and the release of an entry to the tool, in the
// tool's client coordinates.
class CLayoutListDragSource
{
public:
    explicit CLayoutListDragSource(CDialogLayoutTool& tool)
        : m_tool(tool)
    {
    }
    void Press(wxWindow* from);
    void Drag(wxWindow* from, const wxMouseEvent& event);
    void Release(wxWindow* from);
    // The pointer was taken away before the release (the tool closed
    // mid-drag): the drag ends without a drop, as with Esc.
    void Cancel(wxWindow* from);

private:
    // Lets the pointer go; true when a press was under way.
    bool Finish(wxWindow* from);

    CDialogLayoutTool& m_tool;
    bool m_bPressed = false;
};

// The plain list: the display names, separators included (they do not drag).
class CTemplateNameList : public wxVListBox
{
public:
    enum : int
    {
        kId = 102,
    };
    CTemplateNameList(wxWindow* parent, CLayoutListDragSource& drag);
    void Fill(const CLayoutTemplateLibrary& templates);
    bool IsSeparator(int item) const { return m_fixedItems.count(item) != 0; }
    bool SetFont(const wxFont& font) override;

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnMouse(wxMouseEvent& event);
    // A new font, resolution or theme: rows are measured and their font
    // taken again.
    void ForgetLook();

    CLayoutListDragSource& m_drag;
    std::vector<wxString> m_names;
    std::set<int> m_fixedItems;
    // Every row is one line of the font, measured once per font and
    // resolution: the scroll bar asks for each row's height on every resize.
    mutable wxCoord m_rowHeight = 0;
    // The font the rows are drawn in and its text height, taken at the first
    // row drawn in a look: without a font of its own the list asks the
    // toolkit's style for its default font each time.
    mutable wxFont m_rowFont;
    mutable wxCoord m_rowTextHeight = 0;
};

// The thumbnail grid: pictures with names (30) or coloured boxes with type
// captions (70), a scroll bar at the left edge.
class CImageLayoutList : public wxPanel
{
public:
    enum : int
    {
        kId = 103,
        kScrollBarId = 110,
    };
    CImageLayoutList(wxWindow* parent, CLayoutListDragSource& drag, CDialogLayoutTool& tool);

    void SetPictureView(bool pictures);
    bool IsPictureView() const { return m_bPictureView; }
    void FillFromLibrary(const CLayoutTemplateLibrary& templates);
    // The last entry selected and scrolled into view.
    void SelectLastEntry();
    int GetSelected() const { return m_nSelected; }
    void SetSelected(int position) { m_nSelected = position; }
    const std::vector<CLayoutListEntry>& Entries() const { return m_vecEntries; }
    // The template's entry position, or -1.
    int FindTemplate(int templateIndex) const;
    int GetScrollPos() const { return m_nScrollPos; }
    CLayoutGridMetrics Metrics() const { return CLayoutGridMetrics::For(m_bPictureView); }
    // The top-left corner of an entry's cell in client coordinates.
    wxPoint CellOrigin(int position) const;

private:
    void OnPaint();
    void OnMouse(wxMouseEvent& event);
    void OnScroll(wxScrollEvent& event);
    void UpdateScrollRange();
    void ScrollTo(int position);
    int HitTest(const wxPoint& point) const;
    void PaintPictures(wxDC& dc);
    void PaintBoxes(wxDC& dc);

    CLayoutListDragSource& m_drag;
    CDialogLayoutTool& m_tool;
    const CLayoutTemplateLibrary* m_pTemplates = nullptr;
    wxScrollBar* m_pScrollBar = nullptr;
    std::vector<CLayoutListEntry> m_vecEntries;
    bool m_bPictureView = false;
    int m_nScrollPos = 0;
    int m_nScrollMax = 0;
    int m_nSelected = -1;
    int m_nHover = -1;
    wxFont m_fontType;
    wxFont m_fontName;
};

class CMultiLayoutList : public wxPanel, public ILayoutTemplateSelection
{
public:
    enum : int
    {
        kId = 101,
    };
    CMultiLayoutList(wxWindow* parent, CDialogLayoutTool& tool, CLayoutTemplateLibrary& templates, int mode);

    void FillTemplateList();
    // After an addition: the last entry selected.
    void SelectLastTemplate();
    int GetSelectedTemplate() const override;
    void SelectTemplate(int index) override;
    bool IsSeparatorSelected() const;
    void SetViewMode(int mode);
    int GetViewMode() const { return m_nMode; }

    CImageLayoutList* ImageList() const { return m_pImageList; }
    CTemplateNameList* NameList() const { return m_pNameList; }
    // The header's buttons, in client coordinates.
    static wxRect ModeButton(int mode);
    static wxRect Grip() { return wxRect(0, 1, 40, 25); }

private:
    void OnPaint();
    void OnMouse(wxMouseEvent& event);
    void OnSize();

    CDialogLayoutTool& m_tool;
    CLayoutTemplateLibrary& m_templates;
    CLayoutListDragSource m_drag;
    CTemplateNameList* m_pNameList = nullptr;
    CImageLayoutList* m_pImageList = nullptr;
    int m_nMode = kLayoutListNames;
    bool m_bGripActive = false;
    wxBitmapBundle m_bmpGrip;
    wxBitmapBundle m_bmpGripActive;
    wxBitmapBundle m_bmpModes;
};
