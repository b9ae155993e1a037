// "Generate the Website": the modal dialog that collects the output folder,
// the pages' file names and the HTML, image and additional-file options on
// four pages chosen by a painted tab strip, then asks the questions, runs
// the generator with its progress window and offers the completion dialog.
// Cancel puts back the settings of the opening or of the last Apply.
#pragma once

#include "generator/dialogs/core/generate_pages.h"
#include "generator/dialogs/generate_dialog_services.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <array>

class CDialogGenerateBasic;
class CDialogGenerateFiles;
class CDialogGenerateHTML;
class CDialogGenerateImage;
class CHoverButton;
class CProject;

class CDialogGenerate : public wxDialog
{
public:
    CDialogGenerate(wxWindow* parent, CProject* project, CGenerateDialogServices services);

    // Makes page 0 to 3 the visible one and remembers it in the options.
    void ShowPage(int page);
    int GetShownPage() const { return m_nPage; }
    // The questions before a run; false when the user cancelled one.
    bool ConfirmOverwrites();
    // Runs the generator; true when the site was written (the completion
    // dialog has then been shown).
    bool GenerateWebsite();

    // The buttons' commands: Generate (questions, run, close), Cancel
    // (restore, close) and Apply (new backups).
    void OnGenerate();
    void OnCancelChanges();
    void OnApply();
    // A click in client coordinates, as on the tab strip.
    void ClickAt(const wxPoint& point);

    CDialogGenerateBasic* GetBasicPage() const { return m_pBasicPage; }
    CDialogGenerateHTML* GetHtmlPage() const { return m_pHtmlPage; }
    CDialogGenerateImage* GetImagePage() const { return m_pImagePage; }
    CDialogGenerateFiles* GetFilesPage() const { return m_pFilesPage; }
    wxWindow* GetPage(int page) const { return m_apPages[page]; }

private:
    void Finish(int code);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    CProject* m_pProject;
    CGenerateDialogServices m_services;
    CGenerateSettingsBackup m_backup;
    CDialogGenerateBasic* m_pBasicPage = nullptr;
    CDialogGenerateHTML* m_pHtmlPage = nullptr;
    CDialogGenerateImage* m_pImagePage = nullptr;
    CDialogGenerateFiles* m_pFilesPage = nullptr;
    std::array<wxWindow*, kGeneratePageCount> m_apPages {};
    std::array<CHoverButton*, 3> m_apButtons {}; // Generate, Cancel, Apply
    wxBitmap m_banner;
    wxBitmap m_tabStrip;
    int m_nPage = -1;
    int m_nPageWidth = 0;
};

// Opens the dialog modally over the parent for the project.
int RunGenerateDialog(wxWindow* parent, CProject& project, const CGenerateDialogServices& services);
