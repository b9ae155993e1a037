// The completion dialog.
#include "generator/dialogs/dialog_generation_complete.h"

#include "controls/dialog_buttons.h"
#include "controls/hover_button.h"
#include "controls/hover_button_table.h"
#include "generator/dialogs/generate_dialog_ids.h"

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Builds the completion window by hand: the constructor places the buttons and, if pictures were
// left out, their list, sizes the window from what it placed, and the headline is painted straight
// onto the background. The buttons and menu commands hand their work to m_actions, and opening the
// folder or a preview does not end the dialog. The browser menu is rebuilt at each opening, while
// its commands are bound once in the constructor, so both must shift the ids by the same offset.
const wxPoint kMessagePosition(80, 30);

// wx takes menu ids below 0x8000; the commands' numbers lie above it.
constexpr int kMenuIdOffset = 30000;

} // namespace

// The prompter in services must be set. A null launcher is replaced by the dialog's own, which is
// declared before m_actions and so already exists when m_actions receives it.
CDialogGenerationComplete::CDialogGenerationComplete(wxWindow* parent, CProject& project,
    const CGenerateDialogServices& services, const std::vector<CMissingPicture>& missingPictures)
    : wxDialog(parent, wxID_ANY, "Generation Complete", wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
    , m_actions(project, services.pOptions, services.pLauncher ? *services.pLauncher : m_ownLauncher,
          *services.pPrompter)
{
    SetBackgroundColour(*wxWHITE);
    const CHoverButtonEntry kButtons[] = {
        { wxID_OK, "&OK", kBitmapOk, "OK" },
        { kIdCompleteOpenFolder, "Open &Folder", kBitmapOpenFolder, "Open website folder" },
        { kIdCompletePreview, "&Preview", kBitmapPreview, "Preview website" },
        { kIdCompletePreviewMenu, "&M", kBitmapPreviewMenu, "Preview actions" },
    };
    int x = 16;
    int height = 0;
    const int top = 80;
    for (size_t i = 0; i < m_apButtons.size(); ++i) {
        m_apButtons[i] = MakeHoverButton(this, kButtons[i], wxPoint(x, top));
        // No gap follows the third button, so the menu button sits flush against Preview.
        x += m_apButtons[i]->GetSize().x + (i == 2 ? 0 : 6);
        height = std::max(height, m_apButtons[i]->GetSize().y);
    }
    int width = std::max(x + 16, 360);
    int bottom = top + height + 16;
    if (!missingPictures.empty()) {
        // Nothing is left out without a word.
        auto* label = new wxStaticText(this, wxID_ANY,
            "These pictures were not found or could not be used and are left out:", wxPoint(16, bottom));
        // Widened before the list is made, because the list takes its width from it: 560 gives a
        // list of 528.
        width = std::max(width, 560);
        m_pMissingList = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(DescribeMissingPictures(missingPictures)),
            wxPoint(16, bottom + label->GetSize().y + 4), wxSize(width - 32, 120),
            wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
        bottom = m_pMissingList->GetRect().GetBottom() + 16;
    }
    SetClientSize(width, bottom);

    m_apButtons[0]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    m_apButtons[1]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_actions.OpenFolder(); });
    m_apButtons[2]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_actions.Preview(); });
    m_apButtons[3]->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowBrowserMenu(); });
    for (const CBrowserMenuItem& item : kBrowserMenuItems) {
        // The whole table is bound, not just what the menu shows. The command is captured
        // unshifted, so m_actions gets its full number; a command 33000 would have the menu id
        // 3000.
        Bind(wxEVT_MENU, [this, command = item.m_nCommand](wxCommandEvent&) { m_actions.OpenWithMenuCommand(command); },
            item.m_nCommand - kMenuIdOffset);
    }
    // Esc closes, as OK does.
    SetEscapeId(wxID_OK);
    SetAffirmativeId(wxID_OK);
    BindDialogKeys(this);
    Bind(wxEVT_PAINT, &CDialogGenerationComplete::OnPaint, this);
    CentreOnParent();
}

std::unique_ptr<wxMenu> CDialogGenerationComplete::MakeBrowserMenu() const
{
    auto menu = std::make_unique<wxMenu>();
    for (const CBrowserMenuItem& item : m_actions.MenuItems()) {
        menu->Append(item.m_nCommand - kMenuIdOffset, item.m_pLabel);
    }
    return menu;
}

int CDialogGenerationComplete::MenuIdOffset()
{
    return kMenuIdOffset;
}

void CDialogGenerationComplete::ShowBrowserMenu()
{
    // PopupMenu returns only when the menu is dismissed, so the local pointer keeps the menu alive
    // long enough.
    const std::unique_ptr<wxMenu> menu = MakeBrowserMenu();
    const wxRect button = m_apButtons[3]->GetRect();
    PopupMenu(menu.get(), button.GetLeft(), button.GetBottom() + 1);
}

void CDialogGenerationComplete::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    wxFont font(wxFontInfo(wxSize(0, 18)).FaceName("Arial").Bold());
    font.SetNumericWeight(800);
    dc.SetFont(font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.DrawText("Generation Complete.", kMessagePosition);
}
