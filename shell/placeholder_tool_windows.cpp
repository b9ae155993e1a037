// Placeholder tool windows.
#include "shell/placeholder_tool_windows.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// Builds one frame class that plays all five tool windows; the factory methods below vary only the
// caption and the message sent on a move. Calls from the main window are noted in order, and the
// few that carry state also store it for the getters.
CPlaceholderToolWindow::CPlaceholderToolWindow(
    wxWindow* owner, const wxString& caption, std::optional<EMainWindowMessage> moveMessage)
    : wxFrame(owner, wxID_ANY, caption, wxDefaultPosition, wxSize(500, 400),
        wxDEFAULT_FRAME_STYLE | wxFRAME_NO_TASKBAR)
    , m_moveMessage(moveMessage)
{
    // The panel is the frame's only child, so wxFrame stretches it over the whole client area.
    auto* client = new wxPanel(this);
    client->SetBackgroundColour(*wxWHITE);
    auto* text = new wxStaticText(client, wxID_ANY,
        wxString::Format("%s\n\nThis window is not built yet: it only stands in its place.", caption),
        wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    text->SetForegroundColour(wxColour(96, 96, 96));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Equal stretch above and below keeps the text centred vertically at any window size.
    sizer->AddStretchSpacer();
    sizer->Add(text, 0, wxALIGN_CENTRE | wxALL, 20);
    sizer->AddStretchSpacer();
    client->SetSizer(sizer);
    Bind(wxEVT_MOVE, &CPlaceholderToolWindow::OnMove, this);
}

void CPlaceholderToolWindow::EnableAutoBox(bool enable)
{
    m_bAutoBoxEnabled = enable;
    Note(enable ? "EnableAutoBox 1" : "EnableAutoBox 0");
}

void CPlaceholderToolWindow::SetSelectedBox(CLayoutBox* box)
{
    // SetCurrentBox writes the same pointer, so GetSelectedBox and GetCurrentBox both return
    // whichever box was set last. The box is not owned.
    m_pBox = box;
    Note("SetSelectedBox");
}

void CPlaceholderToolWindow::SetCurrentBox(CLayoutBox* box)
{
    m_pBox = box;
    Note("SetCurrentBox");
}

void CPlaceholderToolWindow::OnMove(wxMoveEvent& event)
{
    // Skip lets wxWidgets carry on with its own handling of the move.
    event.Skip();
    if (m_moveMessage)
        SendMainWindowMessage(GetParent(), *m_moveMessage);
}

IPageView* CPlaceholderToolWindowFactory::CreatePageView(wxWindow* owner, const SPageViewContext&)
{
    return new CPlaceholderToolWindow(owner, "Website Preview", kUwmSnapPageView);
}

IThemeWindow* CPlaceholderToolWindowFactory::CreateThemeWindow(wxWindow* owner)
{
    return new CPlaceholderToolWindow(owner, "Theme", kUwmSnapThemeWindow);
}

IColorWindow* CPlaceholderToolWindowFactory::CreateColorWindow(wxWindow* owner)
{
    // Without a move message OnMove sends nothing, so this window takes no part in snapping.
    return new CPlaceholderToolWindow(owner, "Color", std::nullopt);
}

ILayoutTool* CPlaceholderToolWindowFactory::CreateLayoutTool(wxWindow* owner)
{
    return new CPlaceholderToolWindow(
        owner, "Layout Control - Drag and drop the layouts", kUwmSnapLayoutWindow);
}

IElementTool* CPlaceholderToolWindowFactory::CreateElementTool(wxWindow* owner)
{
    return new CPlaceholderToolWindow(owner,
        "Element Control - Please press \"refresh\" on Website Preview to preview changes.",
        kUwmSnapElementWindow);
}
