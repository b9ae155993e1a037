// The global option window: five page buttons on the left choose one of
// five pages (Common, Preview, Auto Save & Updates, Source, Generated
// Codes); OK writes every page into the options, Cancel writes nothing.
// The pages are thin surfaces over the option page table.
#pragma once

#include "shell/options/option_pages.h"
#include "shell/update_check/dialog_check_updates.h"

#include <wx/dialog.h>
#include <wx/panel.h>

#include <array>
#include <memory>
#include <functional>
#include <string>

class CGlobalOption;
class CHelpPopupHost;
class CHoverButton;
class CProject;
class IQuestionPrompter;
class wxSizer;
class CXPGroupBoxSizer;

// What the option window needs from the program; the file dialogs and the
// help pop-up default to the program's own.
struct COptionWindowServices
{
    IQuestionPrompter* pPrompter = nullptr;
    CUpdateCheckServices updateCheck;
    // The folder chosen starting from the given one (that one on cancel).
    std::function<std::string(wxWindow* parent, const std::string& start)> fnBrowseFolder;
    // The program chosen; empty on cancel.
    std::function<std::string(wxWindow* parent)> fnBrowseProgram;
    // Puts the Page View back at its first place and size.
    std::function<void()> fnResetPageView;
    CHelpPopupHost* pHelp = nullptr;
};

enum EOptionWindowId : int
{
    kIdPageCommon = 1036,
    kIdPagePreview = 3,
    kIdPageUpdates = 1038,
    kIdPageSource = 1104,
    kIdPageCodes = 1039,
};

// One page: its controls, found by id, are the table's surface.
class COptionPage : public wxPanel, public IOptionControls
{
public:
    COptionPage(wxWindow* parent, EOptionPage page, COptionWindowServices& services);

    EOptionPage GetPage() const { return m_page; }
    void Load(const CGlobalOption& options) { LoadOptionPage(m_page, options, *this); }
    // The page's apply operation, run by the window's OK.
    void ApplyOptions(CGlobalOption& options) const { ApplyOptionPage(m_page, *this, options); }
    // What a number box that cannot be written says; the box shows the option's value again.
    std::string CheckNumbers(const CGlobalOption& options)
    {
        return CheckOptionPageNumbers(m_page, options, *this);
    }

    std::string GetText(int id) const override;
    void SetText(int id, const std::string& text) override;
    void SetLabel(int id, const std::string& label) override;
    bool IsChecked(int id) const override;
    void SetChecked(int id, bool checked) override;
    void Enable(int id, bool enable) override;
    int GetSelection(int id) const override;
    void SetChoices(int id, const std::vector<std::string>& choices, int selection) override;
    using wxPanel::Enable;
    using wxPanel::SetLabel;

protected:
    CXPGroupBoxSizer* AddGroup(wxSizer* parent, int id, const char* caption);
    void AddEdit(CXPGroupBoxSizer* group, int id, const char* label, const char* after = nullptr,
        int width = 260, wxWindow* button = nullptr);
    wxWindow* AddCheck(CXPGroupBoxSizer* group, int id, const char* label);
    // A radio; the first of each group of radios starts it.
    wxWindow* AddRadio(CXPGroupBoxSizer* group, int id, const char* label, bool startsGroup = false);
    CHoverButton* MakeButton(wxWindow* parent, int id, const char* label, int bitmapId, const char* toolTip,
        wxSize size = wxDefaultSize);
    void AddNote(CXPGroupBoxSizer* group, const char* text, int indent = 0);
    void Finish(wxSizer* sizer);

    EOptionPage m_page;
    COptionWindowServices& m_services;

private:
    wxWindow* Control(int id) const;
    void OnKeyHook(wxKeyEvent& event);
};

class CDialogOptionCommon : public COptionPage
{
public:
    CDialogOptionCommon(wxWindow* parent, COptionWindowServices& services);
    CProject* m_pProject = nullptr;
};

class CDialogOptionPreview : public COptionPage
{
public:
    CDialogOptionPreview(wxWindow* parent, COptionWindowServices& services);
};

class CDialogOptionUpdates : public COptionPage
{
public:
    CDialogOptionUpdates(wxWindow* parent, COptionWindowServices& services);
};

class CDialogOptionSource : public COptionPage
{
public:
    CDialogOptionSource(wxWindow* parent, COptionWindowServices& services);
};

class CDialogOptionCodes : public COptionPage
{
public:
    CDialogOptionCodes(wxWindow* parent, COptionWindowServices& services);
};

class CDialogOptionNew : public wxDialog
{
public:
    CDialogOptionNew(wxWindow* parent, CGlobalOption& options, COptionWindowServices services);
    ~CDialogOptionNew() override;

    // Shows the page of that index (0 to 4) and fits the window to it; any
    // other index only hides the pages.
    void ShowPage(int index);
    int GetShownPage() const;
    COptionPage* GetOptionPage(int index) const { return m_pages[static_cast<size_t>(index)]; }
    CHoverButton* GetPageButton(int index) const { return m_pageButtons[static_cast<size_t>(index)]; }

    // Set by the main window before the window runs; the Common page's
    // charset question acts on it.
    CProject* m_pProject = nullptr;

    int ShowModal() override;

private:
    void OnOK();

    CGlobalOption& m_options;
    COptionWindowServices m_services;
    std::unique_ptr<CHelpPopupHost> m_pOwnHelp;
    std::array<COptionPage*, kOptionPageCount> m_pages {};
    std::array<CHoverButton*, kOptionPageCount> m_pageButtons {};
    CHoverButton* m_btnOK = nullptr;
    CHoverButton* m_btnCancel = nullptr;
    int m_nPagesWidth = 0;
};
