// The help pop-up of the "?" buttons: a small captioned "Help" window
// showing one picture from the program's help folder beside the place where
// the user asked for help. Model code reaches it through CHelpPopupHost.
#pragma once

#include "model/text/help_popup.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>

class CDialogMiniHelp : public wxDialog
{
public:
    CDialogMiniHelp(wxWindow* parent, const CHelpPopupRequest& request);

    bool IsPictureLoaded() const { return m_picture.IsOk(); }

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_picture;
};

// Shows each request modally over the parent.
class CHelpPopupWindowHost : public CHelpPopupHost
{
public:
    explicit CHelpPopupWindowHost(wxWindow* parent)
        : m_parent(parent)
    {
    }
    void ShowHelpPopup(const CHelpPopupRequest& request) override;

private:
    wxWindow* m_parent;
};
