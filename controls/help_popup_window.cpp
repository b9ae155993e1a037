// The help pop-up.
#include "controls/help_popup_window.h"

#include "controls/dialog_buttons.h"
#include "controls/message_box_prompter.h"
#include "model/files/program_folders.h"

#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/image.h>

CDialogMiniHelp::CDialogMiniHelp(wxWindow* parent, const CHelpPopupRequest& request)
    : wxDialog(parent, wxID_ANY, "Help", wxDefaultPosition, wxSize(200, 150),
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, &CDialogMiniHelp::OnPaint, this);
    BindDialogKeys(this);
    if (request.m_strBitmapName.empty())
        return;
    const wxString path = wxString::FromUTF8(GetHelpFolder() + "/" + request.m_strBitmapName);
    wxImage image;
    // A missing picture leaves an empty window of the default size.
    if (!wxFileName::FileExists(path) || !image.LoadFile(path))
        return;
    m_picture = wxBitmap(image);
    SetClientSize(m_picture.GetSize());
    const CHelpPopupOrigin origin = GetHelpPopupOrigin(request, GetSize().x);
    Move(origin.m_nLeft, origin.m_nTop);
}

void CDialogMiniHelp::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_picture.IsOk())
        dc.DrawBitmap(m_picture, 0, 0);
}

CHelpPopupWindowHost::CHelpPopupWindowHost(wxWindow* parent)
    : m_parent(parent)
{
    TrackAskingWindows();
}

void CHelpPopupWindowHost::ShowHelpPopup(const CHelpPopupRequest& request)
{
    if (m_pShown)
        m_pShown->Destroy();
    // A child of the window that asked: the window manager keeps it above
    // that window, and it goes with it. Not modal: a modal window over
    // another one that came to the front left every window deaf.
    auto* popup = new CDialogMiniHelp(AskingWindow(m_parent), request);
    // Closed by Esc or its close box, it goes.
    popup->Bind(wxEVT_CLOSE_WINDOW, [popup](wxCloseEvent&) { popup->Destroy(); });
    popup->Bind(wxEVT_SHOW, [popup](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown())
            popup->CallAfter([popup] { popup->Destroy(); });
    });
    m_pShown = popup;
    popup->Show();
}
