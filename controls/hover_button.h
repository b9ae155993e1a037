// The program's bitmap push button: a picture of three frames side by side
// (normal, pressed, hover) shown by state, a grey copy of the normal frame
// when disabled, a tooltip, and a latched mode in which the owner keeps one
// button of a group pressed.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/control.h>

enum class EHoverFrame
{
    Normal,
    Pressed,
    Hover,
    Grey,
};

// Which frame a button shows: pressed (by the mouse, or latched in toggle
// mode) wins over hover, hover over disabled.
EHoverFrame ChooseHoverFrame(bool mouseDown, bool toggleMode, bool pressed, bool hover, bool disabled);
// The grey level of the disabled copy: the weighted sum of the channels,
// truncated, modulo 256.
unsigned char HoverGreyLevel(unsigned char red, unsigned char green, unsigned char blue);

class CHoverButton : public wxControl
{
public:
    CHoverButton(wxWindow* parent, int id, const wxString& label, const wxPoint& pos, const wxSize& size);

    // Loads the three-frame bitmap of the resource id and sizes the button
    // to one frame without moving it. False, with the button drawn plainly
    // with its label, when there is no such bitmap.
    bool LoadStateBitmap(int resourceId);
    void SetToolTipText(const wxString& text, bool activate);
    // Latched state, shown in toggle mode; repaints when it changes.
    void SetPressed(bool pressed);
    bool IsPressed() const { return m_bPressed; }
    void SetToggleMode(bool toggle) { m_bToggleMode = toggle; }
    bool IsHovered() const { return m_bHover; }

    EHoverFrame GetShownFrame() const;
    wxSize GetFrameSize() const { return wxSize(m_nFrameWidth, m_nFrameHeight); }

    // The toolkit's font and colours for a button, looked up once for all
    // buttons and again after a theme change: the device context made at
    // each paint asks for them, and the toolkit answers from its styles.
    wxVisualAttributes GetDefaultAttributes() const override;

protected:
    // Called on a right click; subclasses give it a meaning.
    virtual void OnRightClick() { }
    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void Click();
    void DrawPlain(wxDC& dc, EHoverFrame frame);
    void DrawFocus(wxDC& dc);
    const wxBitmap& GreyFrame(const wxBitmap& states);

    wxBitmapBundle m_states;
    wxBitmap m_grey;
    bool m_bGreyPending = true;
    int m_nBitmapId = 0;
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    bool m_bHover = false;
    bool m_bMouseDown = false;
    bool m_bPressed = false;
    bool m_bToggleMode = false;
};
