// The source viewer: the preview page's HTML in a CCodeWnd above the Copy
// All, Option and Exit buttons; and the dialog of its font, colours and
// tab size. ShowPageSource runs the Page View's View Source command.
#pragma once

#include <wx/dialog.h>

#include <array>
#include <string>

class CCodeWnd;
class CComboColorPicker;
class CGlobalOption;
class CHoverButton;
class IQuestionPrompter;
class wxChoice;
class wxComboBox;

enum EViewSourceId : int
{
    kIdCopyAll = 1014,
    kIdSourceOption = 1028,
    kIdCodeWindow = 51,
    // The option dialog.
    kIdTagColour = 1312,
    kIdStringColour = 1313,
    kIdStyleColour = 1314,
    kIdCommentColour = 1315,
    kIdColourGroup = 1316,
    kIdLineNumberColour = 1317,
    kIdFontGroup = 1318,
    kIdBackgroundColour = 1319,
    kIdDefaultColour = 1320,
    kIdOtherGroup = 1321,
    kIdFontName = 1117,
    kIdFontSize = 1118,
    kIdTabSize = 1119,
};

class CDialogViewSource : public wxDialog
{
public:
    CDialogViewSource(wxWindow* parent, CGlobalOption& options, IQuestionPrompter& prompter);

    // Reads the page to show; an unreadable file shows an empty viewer.
    void LoadSourceFile(const std::string& path);
    // Shows the loaded text with the options' font, colours and tab size.
    void ApplyViewOptions();
    void CopyAll();
    // Runs the option dialog; on OK the window takes the new options.
    void RunOptionDialog();

    CCodeWnd* GetCodeWindow() const { return m_codeWnd; }
    const std::string& GetSource() const { return m_strSource; }

private:
    void LayOut();

    CGlobalOption& m_options;
    IQuestionPrompter& m_prompter;
    std::string m_strSource;
    std::string m_strCopy;
    CCodeWnd* m_codeWnd = nullptr;
    CHoverButton* m_btnCopyAll = nullptr;
    CHoverButton* m_btnOption = nullptr;
    CHoverButton* m_btnExit = nullptr;
};

class CDialogViewSourceOption : public wxDialog
{
public:
    CDialogViewSourceOption(wxWindow* parent, CGlobalOption& options);

    // Writes the dialog's values into the options (OK does this).
    void ApplyOptions();

    wxComboBox* GetFontSizeCombo() const { return m_fontSize; }
    wxChoice* GetTabSizeChoice() const { return m_tabSize; }
    CComboColorPicker* GetColourPicker(int id) const;

private:
    CGlobalOption& m_options;
    wxComboBox* m_fontName = nullptr;
    wxComboBox* m_fontSize = nullptr;
    wxChoice* m_tabSize = nullptr;
};

// The View Source command over the preview page: reformats it into the
// source-view file when the options ask for it, then starts the custom
// viewer program, or shows the page in the source viewer.
void ShowPageSource(wxWindow* parent, const std::string& previewPath, CGlobalOption& options,
    IQuestionPrompter& prompter);
