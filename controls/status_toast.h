// The status toast: a borderless picture with one line of bold text ("Project
// saved.") that fades from black towards grey and closes itself after eight
// tenths of a second. Model code reaches it through IMessageDisplay.
#pragma once

#include "model/files/message_display.h"

#include <wx/bmpbndl.h>
#include <wx/dialog.h>
#include <wx/timer.h>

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
    const CToastFade& GetFade() const { return m_fade; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);

    wxString m_text;
    wxFont m_font;
    wxBitmapBundle m_background;
    CToastFade m_fade;
    wxTimer m_timer;
};

// Shows each message in a toast over the parent and returns once it has gone.
class CToastMessageDisplay : public IMessageDisplay
{
public:
    explicit CToastMessageDisplay(wxWindow* parent)
        : m_parent(parent)
    {
    }
    void ShowStatusMessage(const std::string& message) override;

private:
    wxWindow* m_parent;
};
