/*
 * Shows the layout templates in a pane that switches between a plain name list and a scrolling
 * grid of pictures or coloured boxes. The pane owns both child views, fills them from the same
 * library and answers selection queries from the view of the current mode. A press on a template
 * in either view starts a drag through one shared drag source, which captures the mouse and
 * forwards moves, release and cancellation to the tool's controller. The strip above the views
 * holds a grip that changes the pane's width and the buttons that switch modes. Each view keeps
 * its own selection, and a refill clears both.
 */
#include "layout_editor/multi_layout_list.h"

#include "controls/command_menu.h"
#include "controls/resource_bitmaps.h"
#include "layout_editor/core/layout_tool_ids.h"
#include "layout_editor/layout_tool_window.h"
#include "layout_editor/wx_thumbnail_loader.h"
#include "model/formats/layout_template_library.h"

#include <wx/dcbuffer.h>
#include <wx/scrolbar.h>

#include <algorithm>
#include <utility>

namespace lid = layout_tool_id;

namespace {

// Height of the strip with the grip and mode buttons. OnSize places the lists below it and OnMouse
// takes presses only above it, so both must use this value.
constexpr int kHeaderHeight = 30;
// Scroll steps of the grid in pixels; a wheel event uses the page step.
constexpr int kScrollLine = 12;
constexpr int kScrollPage = 36;

// Lets SplitName measure text with the device context that will draw it. It measures in whatever
// font the context has at the time of the call, so the font must be set first, and it holds only a
// reference, so the context must outlive it.
class CDcMeasurer : public ITextMeasurer
{
public:
    explicit CDcMeasurer(wxDC& dc)
        : m_dc(dc)
    {
    }
    int32_t TextWidth(const std::string& text) override
    {
        return m_dc.GetTextExtent(wxString::FromUTF8(text)).x;
    }

private:
    wxDC& m_dc;
};

// The template list's context menu.
void ShowListMenu(wxWindow* window, CDialogLayoutTool& tool, const wxPoint& at)
{
    CCommandMenu menu;
    menu.Append(lid::kRenameTemplate, "&Rename");
    menu.Append(lid::kDeleteTemplate, "&Delete");
    menu.Root().AppendSeparator();
    menu.Append(lid::kExportMenu, "&Export");
    tool.RunCommandMenu(menu, window, at);
}

// The size is in pixels, not points, because the grid draws into cells of fixed pixel sizes. Width
// 0 leaves the character width to the font, and the family picks a substitute when the face is not
// installed.
wxFont PixelFont(const char* face, int pixels)
{
    return wxFont(wxFontInfo(wxSize(0, pixels)).FaceName(face).Family(wxFONTFAMILY_SWISS));
}

} // namespace

// The list must have set its own selection before calling this. The capture keeps motion and the
// button release coming to the list after the pointer has left it, which every drag onto the page
// view does.
void CLayoutListDragSource::Press(wxWindow* from)
{
    m_tool.Core().SelectTemplateForDrag();
    m_bPressed = true;
    if (!from->HasCapture()) {
        from->CaptureMouse();
    }
}

void CLayoutListDragSource::Drag(wxWindow* from, const wxMouseEvent& event)
{
    // A move with the button down may have begun on a separator or on empty space, where Press was
    // not called; such a move must not reach the controller.
    if (!m_bPressed) {
        return;
    }
    from->SetCursor(m_tool.DragCursor());
    // The event position is relative to the list, while the controller works in the coordinates of
    // the tool's client panel. Going through the screen converts between them wherever the list
    // sits.
    const wxPoint point = m_tool.Client()->ScreenToClient(from->ClientToScreen(event.GetPosition()));
    m_tool.Core().MouseMove(
        { point.x, point.y }, true, { event.ControlDown(), event.ShiftDown(), event.AltDown() });
}

void CLayoutListDragSource::Release(wxWindow* from)
{
    // Finish is true only when a press was pending, so a button release without a drag leaves the
    // controller alone.
    if (Finish(from)) {
        m_tool.Core().LeftButtonUp();
    }
}

// Ends the drag when the list loses the mouse capture. The controller gets the Escape key instead
// of a button release, so the template is not dropped.
void CLayoutListDragSource::Cancel(wxWindow* from)
{
    if (Finish(from)) {
        m_tool.Core().HandleKey(kKeyEscape, {});
    }
}

// Common end of Release and Cancel: gives back the capture if it is still held, restores the
// cursor and clears the press. It returns whether a press was pending, so a second call for the
// same drag returns false and nothing is sent twice.
bool CLayoutListDragSource::Finish(wxWindow* from)
{
    if (from->HasCapture()) {
        from->ReleaseMouse();
    }
    from->SetCursor(wxNullCursor);
    return std::exchange(m_bPressed, false);
}

// Rows show the templates by name, one row for each template. The handlers sit on top of those of
// wxVListBox, so events the base class also needs are passed on with Skip.
CTemplateNameList::CTemplateNameList(wxWindow* parent, CLayoutListDragSource& drag)
    : wxVListBox(parent, kId, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE)
    , m_drag(drag)
{
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_LEFT_DOWN, &CTemplateNameList::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CTemplateNameList::OnMouse, this);
    Bind(wxEVT_MOTION, &CTemplateNameList::OnMouse, this);
    // wxWidgets requires a window that captures the mouse to handle the loss of the capture.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_drag.Cancel(this); });
    // Row height and font are cached by the measuring and drawing code, so they are dropped when
    // the resolution or the system look changes. Skip lets the default handling run as well.
    Bind(wxEVT_DPI_CHANGED, [this](wxDPIChangedEvent& event) {
        ForgetLook();
        event.Skip();
    });
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        ForgetLook();
        event.Skip();
    });
}

bool CTemplateNameList::SetFont(const wxFont& font)
{
    // The cached row look belongs to the old font and must go before the new one is set, as the
    // base class may measure rows again.
    ForgetLook();
    return wxVListBox::SetFont(font);
}

// Marks the cache as empty: height 0 and an invalid font make OnMeasureItem and OnDrawItem work
// the values out again at their next call.
void CTemplateNameList::ForgetLook()
{
    m_rowHeight = 0;
    m_rowFont = wxNullFont;
    m_rowTextHeight = 0;
}

// Separators get a row too, so a row number equals the template's index in the library;
// GetSelectedTemplate relies on this. The old selection is cleared because its row may now stand
// for another template.
void CTemplateNameList::Fill(const CLayoutTemplateLibrary& templates)
{
    m_names.clear();
    m_fixedItems.clear();
    for (size_t i = 0; i < templates.m_vecTemplates.size(); ++i) {
        const CLayoutBox& box = templates.m_vecTemplates[i];
        m_names.push_back(wxString::FromUTF8(box.m_strTitle));
        if (CLayoutTemplateLibrary::IsSeparator(box)) {
            m_fixedItems.insert(int(i));
        }
    }
    SetItemCount(m_names.size());
    SetSelection(wxNOT_FOUND);
    Refresh();
}

void CTemplateNameList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    static const wxColour kSeparatorText(120, 120, 120);
    // The font and its height are worked out at the first row drawn and kept. Later rows set the
    // font only when the context has a different one, which keeps drawing long lists cheap.
    if (!m_rowFont.IsOk()) {
        m_rowFont = GetFont();
        dc.SetFont(m_rowFont);
        m_rowTextHeight = dc.GetCharHeight();
    } else if (dc.GetFont() != m_rowFont) {
        dc.SetFont(m_rowFont);
    }
    // The selected state wins over the separator grey, since the text then stands on the selection
    // colour.
    dc.SetTextForeground(IsSelected(n) ? *wxWHITE : IsSeparator(int(n)) ? kSeparatorText : *wxBLACK);
    // Centres the text vertically: a row of 20 pixels with text 16 high starts the text 2 pixels
    // below the top.
    dc.DrawText(m_names[n], rect.x + 4, rect.y + (rect.height - m_rowTextHeight) / 2);
}

wxCoord CTemplateNameList::OnMeasureItem(size_t) const
{
    // Zero means not measured yet. All rows share one height, so the character height plus 4
    // pixels is worked out once.
    if (m_rowHeight == 0)
        m_rowHeight = GetCharHeight() + 4;
    return m_rowHeight;
}

void CTemplateNameList::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) {
        // The base class still needs the press for its own handling.
        event.Skip();
        const int item = VirtualHitTest(event.GetY());
        if (item != wxNOT_FOUND) {
            // Selected before Press, so that the drag starts with this row's template.
            SetSelection(item);
            // A separator is shown but is no template to drag.
            if (!IsSeparator(item)) {
                m_drag.Press(this);
            }
        }
    } else if (type == wxEVT_MOTION) {
        if (event.LeftIsDown()) {
            m_drag.Drag(this, event);
        } else {
            event.Skip();
        }
    } else {
        m_drag.Release(this);
        event.Skip();
    }
}

CImageLayoutList::CImageLayoutList(wxWindow* parent, CLayoutListDragSource& drag, CDialogLayoutTool& tool)
    : wxPanel(parent, kId, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE)
    , m_drag(drag)
    , m_tool(tool)
    , m_fontType(PixelFont("Arial", 15))
    , m_fontName(PixelFont("Tahoma", 13))
{
    // Needed by wxAutoBufferedPaintDC: OnPaint draws the whole background itself and the system
    // does not erase it first, which avoids flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Created before the size handler is bound, because that handler resizes it. It stands at the
    // left edge and takes exactly the left margin of the grid.
    m_pScrollBar = new wxScrollBar(
        this, kScrollBarId, wxPoint(0, 0), wxSize(kLayoutGridLeftMargin, 50), wxSB_VERTICAL);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const wxSize size = GetClientSize();
        m_pScrollBar->SetSize(0, 0, kLayoutGridLeftMargin, size.y);
        UpdateScrollRange();
        Refresh(false);
        event.Skip();
    });
    Bind(wxEVT_LEFT_DOWN, &CImageLayoutList::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CImageLayoutList::OnMouse, this);
    Bind(wxEVT_MOTION, &CImageLayoutList::OnMouse, this);
    Bind(wxEVT_RIGHT_DOWN, &CImageLayoutList::OnMouse, this);
    Bind(wxEVT_MOUSEWHEEL, &CImageLayoutList::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CImageLayoutList::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_drag.Cancel(this); });
    m_pScrollBar->Bind(wxEVT_SCROLL_LINEUP, &CImageLayoutList::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_LINEDOWN, &CImageLayoutList::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_PAGEUP, &CImageLayoutList::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_PAGEDOWN, &CImageLayoutList::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_THUMBTRACK, &CImageLayoutList::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_THUMBRELEASE, &CImageLayoutList::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_TOP, &CImageLayoutList::OnScroll, this);
    m_pScrollBar->Bind(wxEVT_SCROLL_BOTTOM, &CImageLayoutList::OnScroll, this);
}

// Switches between thumbnails and boxes. The two forms use different cell metrics, so the scroll
// range has to be worked out again.
void CImageLayoutList::SetPictureView(bool pictures)
{
    m_bPictureView = pictures;
    UpdateScrollRange();
    Refresh();
}

// Keeps a pointer to the library for the thumbnails, so the library must outlive this list or be
// replaced by another fill. Selection and hover are positions in the old entries and are reset.
void CImageLayoutList::FillFromLibrary(const CLayoutTemplateLibrary& templates)
{
    m_pTemplates = &templates;
    m_vecEntries = MakeLayoutListEntries(templates);
    m_nSelected = -1;
    m_nHover = -1;
    UpdateScrollRange();
    Refresh();
}

void CImageLayoutList::SelectLastEntry()
{
    // An empty list gives -1, which means no selection.
    m_nSelected = int(m_vecEntries.size()) - 1;
    // Must come before ScrollTo, which limits the position to the current maximum.
    UpdateScrollRange();
    ScrollTo(m_nScrollMax);
}

// Turns a library index into a position in the grid, or -1 when no entry stands for that template.
// The two numbers are kept apart, so callers must not use one for the other.
int CImageLayoutList::FindTemplate(int templateIndex) const
{
    for (size_t i = 0; i < m_vecEntries.size(); ++i) {
        if (m_vecEntries[i].m_nTemplate == templateIndex) {
            return int(i);
        }
    }
    return -1;
}

wxPoint CImageLayoutList::CellOrigin(int position) const
{
    const CLayoutGridMetrics metrics = Metrics();
    const CGridCell cell
        = LayoutGridCell(position, LayoutGridColumns(GetClientSize().x, metrics), metrics, m_nScrollPos);
    return wxPoint(cell.x, cell.y);
}

// Works out columns from the width, rows from the entry count and the scroll maximum from both. It
// must run after any change of size, entries or cell metrics, since painting, hit testing and
// ScrollTo use its results.
void CImageLayoutList::UpdateScrollRange()
{
    const CLayoutGridMetrics metrics = Metrics();
    const wxSize size = GetClientSize();
    const int rows = LayoutGridRows(int(m_vecEntries.size()), LayoutGridColumns(size.x, metrics));
    m_nScrollMax = LayoutGridScrollMax(rows, size.y, metrics);
    // Fewer rows or a taller window can leave the old position past the end; it is pulled back so
    // that the grid does not show empty space.
    if (m_nScrollPos > m_nScrollMax) {
        m_nScrollPos = m_nScrollMax;
        Refresh();
    }
    // The thumb spans a "page" of 8 pixels of a range of max + 8.
    m_pScrollBar->SetScrollbar(m_nScrollPos, 8, m_nScrollMax + 8, kScrollPage);
    m_pScrollBar->Enable(m_nScrollMax > 0);
}

void CImageLayoutList::ScrollTo(int position)
{
    // Callers may pass positions outside the range: a line up from 5 asks for -7 and gets 0. The
    // maximum must not be negative here.
    m_nScrollPos = std::clamp(position, 0, m_nScrollMax);
    m_pScrollBar->SetThumbPosition(m_nScrollPos);
    Refresh(false);
}

void CImageLayoutList::OnScroll(wxScrollEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLL_LINEUP) {
        ScrollTo(m_nScrollPos - kScrollLine);
    } else if (type == wxEVT_SCROLL_LINEDOWN) {
        ScrollTo(m_nScrollPos + kScrollLine);
    } else if (type == wxEVT_SCROLL_PAGEUP) {
        ScrollTo(m_nScrollPos - kScrollPage);
    } else if (type == wxEVT_SCROLL_PAGEDOWN) {
        ScrollTo(m_nScrollPos + kScrollPage);
    } else if (type == wxEVT_SCROLL_TOP) {
        ScrollTo(0);
    } else if (type == wxEVT_SCROLL_BOTTOM) {
        ScrollTo(m_nScrollMax);
    } else {
        // Thumb tracking and release bring the position with them; the other events only name a
        // step, which is applied to the stored position.
        ScrollTo(event.GetPosition());
    }
}

// Gives the entry under a client point; callers treat a negative result as no entry.
int CImageLayoutList::HitTest(const wxPoint& point) const
{
    return LayoutGridHitTest(
        point.x, point.y, m_nScrollPos, GetClientSize().x, int(m_vecEntries.size()), Metrics());
}

void CImageLayoutList::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    const wxPoint point = event.GetPosition();
    if (type == wxEVT_MOUSEWHEEL) {
        // Only the vertical wheel scrolls the grid.
        if (event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL) {
            // Only the sign of the rotation counts: turning the wheel away from the user is
            // positive and scrolls up by one page step.
            ScrollTo(m_nScrollPos + (event.GetWheelRotation() > 0 ? -kScrollPage : kScrollPage));
        }
        return;
    }
    if (type == wxEVT_MOTION) {
        if (event.LeftIsDown()) {
            m_drag.Drag(this, event);
            return;
        }
        // No focus on hover: the wheel follows the pointer on this desktop.
        const int hover = HitTest(point);
        if (hover != m_nHover) {
            m_nHover = hover;
            Refresh(false);
        }
        return;
    }
    if (type == wxEVT_LEAVE_WINDOW) {
        // While the mouse is captured a drag is running, and the hover mark stays where it is.
        if (m_nHover != -1 && !HasCapture()) {
            m_nHover = -1;
            Refresh(false);
        }
        return;
    }
    if (type == wxEVT_LEFT_DOWN) {
        SetFocus();
        // A press on empty space clears the selection and starts no drag.
        const int hit = HitTest(point);
        if (hit != m_nSelected) {
            m_nSelected = hit;
            Refresh(false);
        }
        if (m_nSelected >= 0) {
            m_drag.Press(this);
        }
        return;
    }
    if (type == wxEVT_LEFT_UP) {
        m_drag.Release(this);
        return;
    }
    if (type == wxEVT_RIGHT_DOWN) {
        const int hit = HitTest(point);
        if (hit >= 0) {
            // The menu's commands act on the selection, so the entry under the pointer is selected
            // before the menu opens.
            m_nSelected = hit;
            Refresh(false);
            ShowListMenu(this, m_tool, point);
        }
    }
}

void CImageLayoutList::OnPaint()
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (m_bPictureView) {
        PaintPictures(dc);
    } else {
        PaintBoxes(dc);
    }
}

void CImageLayoutList::PaintPictures(wxDC& dc)
{
    const CLayoutGridMetrics metrics = Metrics();
    const wxSize size = GetClientSize();
    const int columns = LayoutGridColumns(size.x, metrics);
    dc.SetFont(m_fontName);
    CDcMeasurer measurer(dc);
    for (size_t i = 0; i < m_vecEntries.size(); ++i) {
        CLayoutListEntry& entry = m_vecEntries[i];
        const CGridCell cell = LayoutGridCell(int(i), columns, metrics, m_nScrollPos);
        // Cells entirely above or below the visible area are skipped, so their names are not split
        // and nothing is drawn for them.
        if (cell.y + metrics.m_nCellHeight < 0 || cell.y >= size.y) {
            continue;
        }
        // The name is split into two lines when its cell is first drawn and the result is kept in
        // the entry. A refill makes new entries, so changed names are split again.
        if (entry.m_strLine1.empty()) {
            const CSplitName split = SplitName(entry.m_strName, metrics.m_nCellWidth, measurer);
            entry.m_strLine1 = split.m_strLine1;
            entry.m_strLine2 = split.m_strLine2;
        }
        const wxString line1 = wxString::FromUTF8(entry.m_strLine1);
        const wxString line2 = wxString::FromUTF8(entry.m_strLine2);
        const int h1 = dc.GetTextExtent(line1).y;
        const bool selected = int(i) == m_nSelected;
        const bool hover = int(i) == m_nHover;
        if (selected || hover) {
            // The background reaches 6 pixels beyond the cell at the left and top, and one text
            // line is added to its height. Selection wins over hover.
            const wxRect back(cell.x - 6, cell.y - 6, 106, metrics.m_nCellHeight + h1);
            dc.GradientFillLinear(back, selected ? ToWxColour(0xFF6496) : ToWxColour(0xFF9664),
                selected ? ToWxColour(0xFFD2E6) : ToWxColour(0xFFE6D2), wxSOUTH);
        }
        const CWxThumbnailPicture* thumbnail = nullptr;
        // A negative index becomes a huge size_t and fails this test as well. Thumbnails are
        // looked up at each paint, and the cast gives null for an empty slot or another kind of
        // picture; the coloured box is then drawn instead.
        if (m_pTemplates && size_t(entry.m_nTemplate) < m_pTemplates->m_vecThumbnails.size()) {
            thumbnail = dynamic_cast<const CWxThumbnailPicture*>(
                m_pTemplates->m_vecThumbnails[size_t(entry.m_nTemplate)].get());
        }
        if (thumbnail && thumbnail->Bitmap().IsOk()) {
            const wxBitmap& picture = thumbnail->Bitmap();
            const int height = picture.GetHeight();
            // Pictures lower than 60 pixels are centred in that height: one of 40 starts 10 pixels
            // further down. Taller ones start at the top.
            const int y = height > 60 ? cell.y - 3 : cell.y - 3 + (60 - height) / 2;
            dc.DrawBitmap(picture, cell.x - 3, y, true);
        } else {
            dc.SetPen(wxPen(ToWxColour(entry.m_clrBox)));
            dc.SetBrush(wxBrush(ToWxColour(entry.m_clrBox)));
            dc.DrawRoundedRectangle(cell.x, cell.y, 94, 61, 8);
            dc.SetFont(m_fontType);
            const wxString type = wxString::FromUTF8(entry.m_strType);
            const wxSize typeSize = dc.GetTextExtent(type);
            dc.SetTextForeground(ToWxColour(entry.m_clrText));
            // Centres the type in the 94 by 61 box: text 40 wide and 17 high starts 27 pixels in
            // and 22 down.
            dc.DrawText(type, (100 - typeSize.x - 6) / 2 + cell.x, (86 - typeSize.y - 25) / 2 + cell.y);
            // The name lines below, and the measuring for the next entry, need the name font
            // again.
            dc.SetFont(m_fontName);
        }
        dc.SetTextForeground(selected || hover ? *wxWHITE : ToWxColour(0x646464));
        dc.DrawText(line1, (100 - dc.GetTextExtent(line1).x) / 2 + cell.x - 3, cell.y + 64);
        dc.DrawText(line2, (100 - dc.GetTextExtent(line2).x) / 2 + cell.x - 3, cell.y + 78);
    }
}

void CImageLayoutList::PaintBoxes(wxDC& dc)
{
    const CLayoutGridMetrics metrics = Metrics();
    const wxSize size = GetClientSize();
    const int columns = LayoutGridColumns(size.x, metrics);
    dc.SetFont(m_fontType);
    for (size_t i = 0; i < m_vecEntries.size(); ++i) {
        const CLayoutListEntry& entry = m_vecEntries[i];
        const CGridCell cell = LayoutGridCell(int(i), columns, metrics, m_nScrollPos);
        if (cell.y + metrics.m_nCellHeight < 0 || cell.y >= size.y) {
            continue;
        }
        const wxColour colour = ToWxColour(entry.m_clrBox);
        const wxRect box(cell.x, cell.y, 48, 48);
        dc.SetPen(wxPen(colour.ChangeLightness(80)));
        dc.SetBrush(wxBrush(colour));
        dc.DrawRoundedRectangle(box, 6);
        // A lighter strip inside the top edge that fades into the box colour.
        dc.GradientFillLinear(
            wxRect(box.x + 2, box.y + 2, 44, 12), colour.ChangeLightness(125), colour, wxSOUTH);
        const wxString type = wxString::FromUTF8(entry.m_strType);
        const wxSize typeSize = dc.GetTextExtent(type);
        dc.SetTextForeground(ToWxColour(entry.m_clrText));
        dc.DrawText(type, (48 - typeSize.x) / 2 + cell.x, (48 - typeSize.y) / 2 + cell.y);
        if (int(i) == m_nSelected || int(i) == m_nHover) {
            // The ring lies 3 pixels outside the 48 pixel box on each side, hence 54. It is drawn
            // with a transparent brush so that the box stays visible.
            dc.SetPen(wxPen(ToWxColour(int(i) == m_nSelected ? 0xFF7832 : 0xFFC896), 3));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRoundedRectangle(cell.x - 3, cell.y - 3, 54, 54, 8);
        }
    }
}

CMultiLayoutList::CMultiLayoutList(
    wxWindow* parent, CDialogLayoutTool& tool, CLayoutTemplateLibrary& templates, int mode)
    : wxPanel(parent, kId)
    , m_tool(tool)
    , m_templates(templates)
    , m_drag(tool)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_bmpGrip = LoadResourceBitmap(333);
    m_bmpGripActive = LoadResourceBitmap(334);
    m_bmpModes = LoadResourceBitmap(335);
    // Both lists share m_drag and must exist before the size handler is bound, as OnSize uses
    // them.
    m_pNameList = new CTemplateNameList(this, m_drag);
    m_pImageList = new CImageLayoutList(this, m_drag, tool);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        OnSize();
        event.Skip();
    });
    Bind(wxEVT_LEFT_DOWN, &CMultiLayoutList::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &CMultiLayoutList::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CMultiLayoutList::OnMouse, this);
    Bind(wxEVT_MOTION, &CMultiLayoutList::OnMouse, this);
    // The capture can be taken away during a grip drag; the grip is then no longer active and is
    // drawn in its normal state.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        m_bGripActive = false;
        Refresh(false);
    });
    m_pNameList->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        // The menu acts on the entry under the pointer: it is selected first
        // (a menu asked for from the keyboard acts on the selection).
        wxPoint at = event.GetPosition();
        if (at != wxDefaultPosition) {
            at = m_pNameList->ScreenToClient(at);
            const int item = m_pNameList->VirtualHitTest(at.y);
            if (item != wxNOT_FOUND) {
                m_pNameList->SetSelection(item);
            }
        }
        if (m_pNameList->GetSelection() != wxNOT_FOUND) {
            ShowListMenu(m_pNameList, m_tool, at);
        }
    });
    // This calls ListModeChanged on the tool before the constructor has returned, so the tool must
    // not count on having its pointer to the pane by then.
    SetViewMode(mode);
    FillTemplateList();
}

void CMultiLayoutList::OnSize()
{
    const wxSize size = GetClientSize();
    // The height is kept from going negative: a pane 29 pixels high would give -1, which wxWidgets
    // reads as a default size.
    const wxRect below(0, kHeaderHeight, size.x, std::max(0, size.y - kHeaderHeight));
    m_pNameList->SetSize(below);
    m_pImageList->SetSize(below);
}

void CMultiLayoutList::FillTemplateList()
{
    m_pNameList->Fill(m_templates);
    m_pImageList->FillFromLibrary(m_templates);
}

// Changes only the list now shown. With no templates the names mode gets -1, which is wxNOT_FOUND
// and clears the selection.
void CMultiLayoutList::SelectLastTemplate()
{
    if (m_nMode == kLayoutListNames) {
        m_pNameList->SetSelection(int(m_pNameList->GetItemCount()) - 1);
    } else {
        m_pImageList->SelectLastEntry();
    }
}

// Returns a library index, or -1 for no selection. In names mode the row is the index, separators
// included; in the grid the position is translated through the entry.
int CMultiLayoutList::GetSelectedTemplate() const
{
    if (m_nMode == kLayoutListNames) {
        return m_pNameList->GetSelection();
    }
    const int position = m_pImageList->GetSelected();
    if (position < 0 || size_t(position) >= m_pImageList->Entries().size()) {
        return -1;
    }
    return m_pImageList->Entries()[size_t(position)].m_nTemplate;
}

void CMultiLayoutList::SelectTemplate(int index)
{
    if (m_nMode == kLayoutListNames) {
        // An index past the end clears the selection instead of reaching the list.
        m_pNameList->SetSelection(index < int(m_pNameList->GetItemCount()) ? index : wxNOT_FOUND);
    } else {
        const int position = m_pImageList->FindTemplate(index);
        // An index without an entry in the grid leaves the selection as it was; only a negative
        // index clears it.
        if (position >= 0 || index < 0) {
            m_pImageList->SetSelected(position);
        }
    }
}

bool CMultiLayoutList::IsSeparatorSelected() const
{
    return m_nMode == kLayoutListNames && m_pNameList->GetSelection() != wxNOT_FOUND
        && m_pNameList->IsSeparator(m_pNameList->GetSelection());
}

// Any mode other than names shows the grid, as pictures or boxes. The selection is not carried
// over, and m_nMode is set before the tool is told, so queries the tool makes in ListModeChanged
// already use the new list.
void CMultiLayoutList::SetViewMode(int mode)
{
    m_nMode = mode;
    if (mode == kLayoutListNames) {
        m_pNameList->Show();
        m_pImageList->Hide();
    } else {
        m_pImageList->SetPictureView(mode == kLayoutListPictures);
        m_pImageList->Show();
        m_pNameList->Hide();
    }
    m_tool.ListModeChanged(mode);
    Refresh();
}

// The buttons are parts of one bitmap drawn at (52, 2) by OnPaint, so these rectangles must match
// the picture. They serve both for the frame around the current mode and for the clicks: x = 90
// lies in 81 to 104, the boxes button.
wxRect CMultiLayoutList::ModeButton(int mode)
{
    const int left = mode == kLayoutListPictures ? 52 : mode == kLayoutListBoxes ? 81 : 109;
    return wxRect(left, 2, 24, 24);
}

void CMultiLayoutList::OnPaint()
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxBitmap grip = (m_bGripActive ? m_bmpGripActive : m_bmpGrip).GetBitmapFor(this);
    if (grip.IsOk()) {
        dc.DrawBitmap(grip, 2, 3, true);
    }
    const wxBitmap modes = m_bmpModes.GetBitmapFor(this);
    if (modes.IsOk()) {
        dc.DrawBitmap(modes, 52, 2, true);
    }
    const wxRect current = ModeButton(m_nMode);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    // Two nested outlines, 24 and 22 pixels wide, make a frame 2 pixels thick.
    dc.DrawRectangle(current.x, current.y, 24, 24);
    dc.SetPen(wxPen(wxColour(100, 100, 100)));
    dc.DrawRectangle(current.x + 1, current.y + 1, 22, 22);
}

void CMultiLayoutList::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    const wxPoint point = event.GetPosition();
    // The second of two quick clicks arrives as a double click, so it is accepted too and the mode
    // buttons respond to it. The grip starts only on a plain press.
    if ((type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) && point.y < kHeaderHeight) {
        if (type == wxEVT_LEFT_DOWN && Grip().Contains(point)) {
            m_bGripActive = true;
            if (!HasCapture()) {
                CaptureMouse();
            }
            Refresh(false);
        }
        for (int mode : { kLayoutListPictures, kLayoutListBoxes, kLayoutListNames }) {
            if (ModeButton(mode).Contains(point)) {
                if (mode != m_nMode) {
                    SetViewMode(mode);
                }
                break;
            }
        }
        return;
    }
    if (type == wxEVT_MOTION) {
        if (!m_bGripActive) {
            SetCursor(Grip().Contains(point) ? wxCursor(wxCURSOR_SIZEWE) : wxNullCursor);
            return;
        }
        SetCursor(wxCursor(wxCURSOR_SIZEWE));
        // The button went up without this window seeing it, so the drag ends here instead of
        // following the pointer.
        if (!event.LeftIsDown()) {
            m_bGripActive = false;
            Refresh(false);
            return;
        }
        // DragListWidth expects the client coordinates of the tool, which do not shift when the
        // pane itself moves or changes size during the drag.
        const int x = m_tool.Client()->ScreenToClient(ClientToScreen(point)).x;
        m_tool.DragListWidth(x);
        return;
    }
    if (type == wxEVT_LEFT_UP && m_bGripActive) {
        m_bGripActive = false;
        if (HasCapture()) {
            ReleaseMouse();
        }
        Refresh(false);
    }
}
