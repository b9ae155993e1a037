// The help pop-up of the "?" buttons: a small captioned "Help" window
// showing one picture from the program's help folder beside the place where
// the user asked for help. Model code reaches it through CHelpPopupHost.
#pragma once

#include "model/text/help_popup.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/weakref.h>

class CDialogMiniHelp : public wxDialog
{
public:
    CDialogMiniHelp(wxWindow* parent, const CHelpPopupRequest& request);

    bool IsPictureLoaded() const { return m_picture.IsOk(); }

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_picture;
};

// Shows each request in a window of its own over the window that asked
// (AskingWindow; the parent when none can be told): it stays above that
// window, which goes on taking keys and clicks, and it closes with Esc, its
// close box or that window. One help window at a time: a new request
// closes the one before.
class CHelpPopupWindowHost : public CHelpPopupHost
{
public:
    explicit CHelpPopupWindowHost(wxWindow* parent);
    void ShowHelpPopup(const CHelpPopupRequest& request) override;
    // The help window shown now, or null.
    CDialogMiniHelp* GetShown() const { return m_pShown.get(); }

private:
    wxWindow* m_parent;
    wxWeakRef<CDialogMiniHelp> m_pShown;
};
