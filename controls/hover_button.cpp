// The bitmap push button.
#include "controls/hover_button.h"

#include "controls/measured_sizes.h"
#include "controls/resource_bitmaps.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/tooltip.h>

#include <optional>

namespace {

// Runs a push button drawn from a strip of three frames, or by the native renderer while it has no
// bitmap. The mouse handlers change state flags and ask for a repaint; OnPaint then has
// ChooseHoverFrame turn the flags into one frame. A left press and a release inside the button, or
// a key, lead to Click, which sends wxEVT_BUTTON. The value kept here is shared by the buttons:
// GetDefaultAttributes fills it at first use, and a change of the system colours empties it.
std::optional<wxVisualAttributes>& SharedAttributes()
{
    static std::optional<wxVisualAttributes> attributes;
    return attributes;
}

} // namespace

EHoverFrame ChooseHoverFrame(bool mouseDown, bool toggleMode, bool pressed, bool hover, bool disabled)
{
    // The order settles which state wins when several hold: a button held down under the pointer
    // is both pressed and hovered, and shows Pressed.
    if (mouseDown || (toggleMode && pressed))
        return EHoverFrame::Pressed;
    if (hover)
        return EHoverFrame::Hover;
    if (disabled)
        return EHoverFrame::Grey;
    return EHoverFrame::Normal;
}

unsigned char HoverGreyLevel(unsigned char red, unsigned char green, unsigned char blue)
{
    // The weights add up to 1 and the fraction is cut off: pure red (255, 0, 0) gives 76.245, so
    // 76.
    const int level = static_cast<int>(0.587 * green + 0.299 * red + 0.114 * blue);
    return static_cast<unsigned char>(level % 256);
}

CHoverButton::CHoverButton(
    wxWindow* parent, int id, const wxString& label, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE)
{
    SetLabel(label);
    // wxAutoBufferedPaintDC in OnPaint requires this style; OnPaint therefore has to fill the
    // whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [](wxSysColourChangedEvent& event) {
        SharedAttributes().reset();
        event.Skip();
    });
    Bind(wxEVT_PAINT, &CHoverButton::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CHoverButton::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &CHoverButton::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &CHoverButton::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click, not as a press; without this
    // binding it would be lost.
    Bind(wxEVT_LEFT_DCLICK, &CHoverButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CHoverButton::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CHoverButton::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CHoverButton::OnKeyDown, this);
    // The focus shows as a dotted frame.
    for (const auto type : { wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS }) {
        Bind(type, [this](wxFocusEvent& event) {
            Refresh(false);
            event.Skip();
        });
    }
    // The pointer may be over the button again after a click took the
    // hover away.
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        // While the mouse is captured a press is under way, and the hover is left alone until it
        // ends.
        if (!m_bHover && !HasCapture()) {
            m_bHover = true;
            Refresh(false);
        }
        event.Skip();
    });
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        OnRightClick();
        event.Skip();
    });
}

wxVisualAttributes CHoverButton::GetDefaultAttributes() const
{
    std::optional<wxVisualAttributes>& shared = SharedAttributes();
    if (!shared) {
        shared = wxControl::GetDefaultAttributes();
    }
    return *shared;
}

bool CHoverButton::LoadStateBitmap(int resourceId)
{
    m_states = LoadResourceBitmap(resourceId);
    // The grey frame belongs to the strip before, so it has to be made again from this one when
    // next needed.
    m_bGreyPending = true;
    if (!m_states.IsOk())
        return false;
    const wxSize size = m_states.GetDefaultSize();
    m_nBitmapId = resourceId;
    // The strip holds three frames side by side: 72 x 24 makes a button of 24 x 24.
    m_nFrameWidth = size.x / 3;
    m_nFrameHeight = size.y;
    SetSize(wxSize(m_nFrameWidth, m_nFrameHeight));
    SetMinSize(wxSize(m_nFrameWidth, m_nFrameHeight));
    Refresh();
    return true;
}

void CHoverButton::SetToolTipText(const wxString& text, bool activate)
{
    SetToolTip(text);
    if (wxToolTip* tip = GetToolTip())
        tip->SetTip(text);
    if (!activate)
        UnsetToolTip();
}

void CHoverButton::SetPressed(bool pressed)
{
    if (pressed == m_bPressed)
        return;
    m_bPressed = pressed;
    Refresh(false);
}

EHoverFrame CHoverButton::GetShownFrame() const
{
    return ChooseHoverFrame(m_bMouseDown, m_bToggleMode, m_bPressed, m_bHover, !IsEnabled());
}

wxSize CHoverButton::DoGetBestClientSize() const
{
    // With a bitmap the frame sets the size; otherwise the label does, with room around it: a text
    // of 40 x 15 asks for 56 x 25.
    if (m_nFrameWidth > 0)
        return wxSize(m_nFrameWidth, m_nFrameHeight);
    // Measured once per label: the buttons of the pages share a few.
    static CMeasuredSizes extents;
    return extents.For(GetLabel().utf8_string(), [this] { return GetTextExtent(GetLabel()); }) + wxSize(16, 10);
}

const wxBitmap& CHoverButton::GreyFrame(const wxBitmap& states)
{
    if (m_bGreyPending) {
        // The first frame, every pixel turned to its grey level; made once.
        const int frameWidth = states.GetWidth() / 3;
        wxImage image = states.ConvertToImage().GetSubImage(wxRect(0, 0, frameWidth, states.GetHeight()));
        unsigned char* rgb = image.GetData();
        const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
        unsigned char maskR = 0, maskG = 0, maskB = 0;
        // Pixels of the mask colour are skipped below: turned grey, they would no longer match the
        // mask and would show.
        const bool masked = image.GetOrFindMaskColour(&maskR, &maskG, &maskB);
        for (size_t i = 0; i < pixels; ++i) {
            unsigned char* p = rgb + 3 * i;
            if (masked && p[0] == maskR && p[1] == maskG && p[2] == maskB)
                continue;
            p[0] = p[1] = p[2] = HoverGreyLevel(p[0], p[1], p[2]);
        }
        m_grey = wxBitmap(image, -1, states.GetScaleFactor());
        m_bGreyPending = false;
    }
    return m_grey;
}

void CHoverButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // The parent's colour shows through wherever a frame is transparent.
    dc.SetBackground(GetParent()->GetBackgroundColour());
    dc.Clear();
    const EHoverFrame frame = GetShownFrame();
    if (!m_states.IsOk()) {
        DrawPlain(dc, frame);
        return;
    }
    const wxBitmap states = m_states.GetBitmapFor(this);
    if (frame == EHoverFrame::Grey) {
        dc.DrawBitmap(GreyFrame(states), 0, 0, true);
        return;
    }
    const int physicalFrameWidth = states.GetWidth() / 3;
    // The strip's order is normal, pressed, hover. At scale factor 2 a strip 144 physical pixels
    // wide has frames of 48, and the hover frame starts at 96.
    const int index = frame == EHoverFrame::Pressed ? 1 : frame == EHoverFrame::Hover ? 2 : 0;
    wxBitmap part
        = states.GetSubBitmap(wxRect(index * physicalFrameWidth, 0, physicalFrameWidth, states.GetHeight()));
    // The part must carry the strip's scale factor, so that 48 physical pixels are drawn as 24
    // logical ones.
    part.SetScaleFactor(states.GetScaleFactor());
    dc.DrawBitmap(part, 0, 0, true);
    DrawFocus(dc);
}

void CHoverButton::DrawFocus(wxDC& dc)
{
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(GetClientSize()).Deflate(2));
}

void CHoverButton::DrawPlain(wxDC& dc, EHoverFrame frame)
{
    int flags = 0;
    if (frame == EHoverFrame::Pressed)
        flags |= wxCONTROL_PRESSED;
    else if (frame == EHoverFrame::Hover)
        flags |= wxCONTROL_CURRENT;
    else if (frame == EHoverFrame::Grey)
        flags |= wxCONTROL_DISABLED;
    if (HasFocus())
        flags |= wxCONTROL_FOCUSED;
    const wxRect rect(GetClientSize());
    wxRendererNative::Get().DrawPushButton(this, dc, rect, flags);
    dc.SetFont(GetFont());
    dc.SetTextForeground(frame == EHoverFrame::Grey ? wxColour(128, 128, 128) : GetForegroundColour());
    dc.DrawLabel(GetLabel(), rect, wxALIGN_CENTRE);
}

void CHoverButton::OnEnter(wxMouseEvent& event)
{
    m_bHover = true;
    Refresh(false);
    event.Skip();
}

void CHoverButton::OnLeave(wxMouseEvent& event)
{
    m_bHover = false;
    Refresh(false);
    event.Skip();
}

void CHoverButton::OnLeftDown(wxMouseEvent&)
{
    if (!IsEnabled())
        return;
    m_bMouseDown = true;
    // The capture brings the release here even when the pointer has left the button by then.
    if (!HasCapture())
        CaptureMouse();
    Refresh(false);
}

void CHoverButton::OnLeftUp(wxMouseEvent& event)
{
    // A release counts only after a press that began here and was not broken off by a lost
    // capture.
    if (!m_bMouseDown)
        return;
    m_bMouseDown = false;
    if (HasCapture())
        ReleaseMouse();
    Refresh(false);
    // Dragging off the button before letting go cancels the click.
    if (wxRect(GetClientSize()).Contains(event.GetPosition()))
        Click();
}

void CHoverButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so there is nothing to release; the press ends without a click.
    m_bMouseDown = false;
    Refresh(false);
}

void CHoverButton::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // These keys click at once, without the pressed look, and are used up here; others go on to
    // the default handling.
    if (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
        Click();
    else
        event.Skip();
}

void CHoverButton::Click()
{
    // A click may open a dialog or a pop-up that takes the pointer before
    // the button hears it leave: the button stops showing the hover first.
    if (m_bHover) {
        m_bHover = false;
        Refresh(false);
    }
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    // The handler runs inside this call and may keep a dialog open for long, so changes to the
    // button's state belong before it.
    ProcessWindowEvent(click);
}
