// The theme dialogs of the Theme window's commands: "Input theme
// information" (265) for Save As Theme, "Export the Theme" (263), which
// chooses the output file, edits the texts and chooses the thumbnail, and
// "Theme Information" (264), which shows one theme read-only with a button
// that leads into the export.
#pragma once

#include "controls/file_bitmap.h"
#include "themes/core/theme_window_controller.h"

#include <wx/dialog.h>
#include <wx/panel.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CHoverButton;
class IQuestionPrompter;
class wxRadioButton;
class wxSizer;
class wxTextCtrl;

// Makes a theme's 64 x 64 thumbnail from the Page View's preview (the
// thumbnail generator); the program gives the real one.
class IThemeThumbnailMaker
{
public:
    virtual ~IThemeThumbnailMaker() = default;
    // The written BMP file, or empty when cancelled. The file is the
    // caller's to remove once its bytes are kept.
    virtual std::string MakeThumbnail(wxWindow* parent) = 0;
};

// The Save dialog "Save as" for a ".t3" file (FnThemeSaveDialog): the path
// as the user gave it, empty when cancelled.
std::optional<std::string> ShowThemeSaveDialog(wxWindow* parent, const std::string& suggested);

// The thumbnail choice of the export dialog: the theme folder's default
// picture or a 64 x 64 BMP of the user's, each drawn in its frame.
class CThumbnailChoice : public wxPanel
{
public:
    CThumbnailChoice(wxWindow* parent, const std::string& sourceThumbnail);
    bool IsCustom() const { return m_bCustom; }
    void SetCustom(bool custom);
    const std::string& GetCustomPath() const { return m_strCustom; }
    void SetCustomPath(const std::string& path);
    // The path to store: the custom file when chosen and readable, else empty.
    std::string GetThumbnailPath() const;

private:
    void OnPaint(wxPaintEvent& event);

    wxRadioButton* m_pDefault = nullptr;
    wxRadioButton* m_pCustom = nullptr;
    CFileBitmap m_default;
    std::unique_ptr<CFileBitmap> m_pCustomBitmap;
    std::string m_strCustom;
    bool m_bCustom = false;
};

class CDialogThemeInputName : public wxDialog
{
public:
    enum EId : int
    {
        kIdName = 1054,
        kIdMore = 1007,
        kIdLess = 1008,
        kIdAuthorInfo = 1096,
        kIdAdditionalInfo = 1097,
        kIdBrowseThumbnail = 1041,
        kIdGetThumbnail = 1043,
    };

    // thumbnailMaker: the thumbnail generator; null leaves button 1043 off.
    CDialogThemeInputName(
        wxWindow* parent, IQuestionPrompter& prompter, IThemeThumbnailMaker* thumbnailMaker);

    // Read when OK closed the dialog; the thumbnail path is empty for the
    // default picture.
    const CThemeDescription& GetValues() const { return m_values; }
    // The files the thumbnail generator wrote while the dialog was open.
    const std::vector<std::string>& GetMadeThumbnails() const { return m_vecMadeThumbnails; }

    void SetExpanded(bool expanded);
    CThumbnailChoice& Thumbnail() { return *m_pThumbnail; }
    // What the buttons do.
    void OnBrowseThumbnail();
    void OnGetThumbnail();
    void OnOk();

private:
    IQuestionPrompter& m_prompter;
    IThemeThumbnailMaker* m_pThumbnailMaker;
    CThemeDescription m_values;
    std::vector<std::string> m_vecMadeThumbnails;
    int m_nWidth = 0;
    wxTextCtrl* m_pName = nullptr;
    wxTextCtrl* m_pAuthor = nullptr;
    wxTextCtrl* m_pAdditional = nullptr;
    CHoverButton* m_pMore = nullptr;
    CHoverButton* m_pLess = nullptr;
    wxSizer* m_pOptional = nullptr;
    CThumbnailChoice* m_pThumbnail = nullptr;
};

class CDialogThemeExport : public wxDialog
{
public:
    enum EId : int
    {
        kIdOutputFile = 1094,
        kIdName = 1095,
        kIdAuthorInfo = 1096,
        kIdAdditionalInfo = 1097,
        kIdBrowseOutput = 1040,
        kIdBrowseThumbnail = 1041,
    };

    // saveDialog: the Save dialog of the "..." button.
    CDialogThemeExport(wxWindow* parent, const CThemeExportValues& values, FnThemeSaveDialog saveDialog);
    // The edited values, read when Export closed the dialog.
    const CThemeExportValues& GetValues() const { return m_values; }
    CThumbnailChoice& Thumbnail() { return *m_pThumbnail; }

private:
    void OnExport(wxCommandEvent& event);

    CThemeExportValues m_values;
    FnThemeSaveDialog m_fnSaveDialog;
    wxTextCtrl* m_pOutput = nullptr;
    wxTextCtrl* m_pName = nullptr;
    wxTextCtrl* m_pAuthor = nullptr;
    wxTextCtrl* m_pAdditional = nullptr;
    CThumbnailChoice* m_pThumbnail = nullptr;
};

class CDialogThemeInfo : public wxDialog
{
public:
    enum EId : int
    {
        kIdExport = 1031,
    };

    CDialogThemeInfo(wxWindow* parent, const CThemeDescription& theme);
    // Set when the dialog's Export button closed it.
    bool m_bExport = false;

private:
    void OnPaintThumbnail(wxPaintEvent& event);

    CFileBitmap m_thumbnail;
    wxPanel* m_pPicture = nullptr;
};
