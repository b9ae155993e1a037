// The status toast: a borderless picture with one line of bold text ("Project
// saved.") that fades from black towards grey and closes itself after eight
// tenths of a second. Model code reaches it through IMessageDisplay: shown
// modally, or passing, without taking the focus or disabling a window.
#pragma once

#include "model/files/message_display.h"

#include <wx/bmpbndl.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <string>

// The fade: eight ticks of 100 ms; each but the last raises the grey level
// of the text by 20.
class CToastFade
{
public:
    // Takes one tick; true when it was the last and the toast closes.
    bool Tick();
    int GreyLevel() const { return m_nGrey; }

private:
    int m_nTicksLeft = 8;
    int m_nGrey = 0;
};

class CDialogMsg : public wxDialog
{
public:
    CDialogMsg(wxWindow* parent, const std::string& text);

    int ShowModal() override;
    // Shows the text without taking the focus and returns at once; the
    // toast hides itself at the end of its fade. Shown again while it
    // shows, it takes the new text and fades from the start.
    void ShowPassing(const std::string& text);

private:
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);

    wxString m_text;
    wxFont m_font;
    wxBitmapBundle m_background;
    CToastFade m_fade;
    wxTimer m_timer;
};

// Shows each message in a toast over the parent: modally, returning once it
// has gone, or passing, in one toast kept for them.
class CToastMessageDisplay : public IMessageDisplay
{
public:
    explicit CToastMessageDisplay(wxWindow* parent)
        : m_parent(parent)
    {
    }
    ~CToastMessageDisplay() override;
    void ShowStatusMessage(const std::string& message) override;
    void ShowPassingStatusMessage(const std::string& message) override;

private:
    wxWindow* m_parent;
    // Goes with its parent, or with the display.
    wxWeakRef<CDialogMsg> m_passing;
};
