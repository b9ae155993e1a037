// "Generation Complete": offers to open the generated site's folder, to
// open the current page in the preview browser of the options, or in a
// browser picked from a menu, and lists the pictures the run left out, each
// with its page and box. Esc and the close box close it.
#pragma once

#include "generator/dialogs/core/generation_complete_actions.h"
#include "generator/dialogs/generate_dialog_services.h"
#include "platform/programs.h"

#include <wx/dialog.h>

#include <array>
#include <memory>
#include <vector>

class CHoverButton;
class CProject;
class wxMenu;
class wxTextCtrl;

class CDialogGenerationComplete : public wxDialog
{
public:
    CDialogGenerationComplete(wxWindow* parent, CProject& project, const CGenerateDialogServices& services,
        const std::vector<CMissingPicture>& missingPictures = {});

    // The browser menu with the browsers that are known; its item ids are
    // the commands' numbers less MenuIdOffset().
    std::unique_ptr<wxMenu> MakeBrowserMenu() const;
    static int MenuIdOffset();
    CHoverButton* GetButton(int index) const { return m_apButtons[index]; }
    // The list of the pictures left out; null when none was.
    wxTextCtrl* GetMissingList() const { return m_pMissingList; }

private:
    void OnPaint(wxPaintEvent& event);
    void ShowBrowserMenu();

    CProgramLauncher m_ownLauncher;
    CGenerationCompleteActions m_actions;
    std::array<CHoverButton*, 4> m_apButtons {};
    wxTextCtrl* m_pMissingList = nullptr;
};
