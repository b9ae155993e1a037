// The main window's construction.
#include "shell/dialog_main.h"

#include "shell/main_window_ids.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/statbox.h>

namespace {

// The controls of the main window in dialog units.
struct SMainControl
{
    int id;
    const char* caption;
    wxRect rect;
};

const wxSize kClientSizeDialogUnits(471, 72);

const SMainControl kMainButtons[] = {
    { kIdMenuButton, "Menu", { 7, 5, 38, 21 } },
    { kIdSaveButton, "Save", { 54, 5, 38, 19 } },
    { kIdThemeButton, "Theme", { 109, 7, 59, 17 } },
    { kIdColorButton, "Color", { 173, 7, 59, 17 } },
    { kIdLayoutButton, "Layout", { 237, 7, 59, 17 } },
    { kIdElementButton, "Element", { 301, 7, 59, 17 } },
    { kIdGenerateButton, "Generate Website", { 377, 5, 84, 19 } },
};

const wxRect kPanelFrameRect(104, 0, 262, 27);

} // namespace

CDialogMain::CDialogMain(CMainWindowServices services, std::string strCommandLine)
    : wxFrame(nullptr, wxID_ANY, "Tessellon", wxDefaultPosition, wxDefaultSize,
          wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER)
    , m_services(services)
    , m_strCommandLine(std::move(strCommandLine))
{
    CreateControls();
}

CDialogMain::~CDialogMain() = default;

void CDialogMain::CreateControls()
{
    m_pClient = new wxPanel(this, wxID_ANY);
    m_pClient->SetBackgroundColour(*wxWHITE);
    auto toPixels = [this](const wxRect& r) {
        return wxRect(m_pClient->ConvertDialogToPixels(r.GetPosition()),
            m_pClient->ConvertDialogToPixels(r.GetSize()));
    };
    wxRect frame = toPixels(kPanelFrameRect);
    new wxStaticBox(m_pClient, kIdPanelFrame, wxString(), frame.GetPosition(), frame.GetSize());
    for (const SMainControl& control : kMainButtons) {
        wxRect r = toPixels(control.rect);
        new wxButton(m_pClient, control.id, control.caption, r.GetPosition(), r.GetSize());
    }
    SetClientSize(m_pClient->ConvertDialogToPixels(kClientSizeDialogUnits));
}
