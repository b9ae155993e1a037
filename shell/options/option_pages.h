// The five pages of the global option window without windows: which control
// shows which option, how it is shown and written back, which control a
// check or radio enables, and the few acts of a page (the charset question,
// a chosen program). The window's pages are surfaces this table fills and
// reads; tests use a surface in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CGlobalOption;
class CProject;
class IQuestionPrompter;

enum class EOptionPage
{
    Common,
    Preview,
    Updates,
    Source,
    Codes,
};
inline constexpr int kOptionPageCount = 5;

// Control ids of the pages, keeping their original numbers (the pages
// share some numbers: each page is a window of its own).
enum EOptionPageId : int
{
    // Common
    kIdCommonGroup = 1019,
    kIdProjectFolder = 1094,
    kIdOutputSuffix = 1196,
    kIdImageSuffix = 1197,
    kIdCssFileName = 1198,
    kIdCharset = 1099,
    kIdBrowseProjectFolder = 1042,
    // Preview
    kIdPreviewGroup = 1020,
    kIdPreviewDefault = 1321,
    kIdPreviewFirefox = 1322,
    kIdPreviewOpera = 1323,
    kIdPreviewSafari = 1324,
    kIdPreviewChrome = 1325,
    kIdCustomRadio = 1201, // Preview, Source and Generated Codes
    kIdPreviewCustomPath = 1095,
    kIdBrowseProgram = 1041, // Preview and Source
    kIdResetPageView = 1036,
    // Auto Save & Updates
    kIdAutoSaveGroup = 1021,
    kIdUpdatesGroup = 1022,
    kIdStartupGroup = 1020,
    kIdColorAdjustGroup = 1023,
    kIdUseAutoSave = 1092,
    kIdAutoSaveMinutes = 1096,
    kIdUseUpdateCheck = 1093,
    kIdUpdateCheckDays = 1097,
    kIdLoadAllElementPages = 1426,
    kIdLoadElementPageOnUse = 1427,
    kIdFastColorAdjust = 1429,
    kIdCompatibleColorAdjust = 1428,
    kIdCheckNow = 1042,
    // Source
    kIdSourceViewerGroup = 1319,
    kIdSourceFormattingGroup = 1320,
    kIdInternalViewer = 1317,
    kIdCustomViewerPath = 1318,
    kIdSourceFormatting = 1092,
    kIdMultiLineStyle = 1093,
    // Generated Codes
    kIdNewWindowGroup = 1020,
    kIdCompatibilityGroup = 1021,
    kIdNewWindowScript = 1376,
    kIdNewWindowTarget = 1377,
    kIdNewWindowCode = 1378,
    kIdCompatibilityTag = 1397,
    kIdCompatibilityHelp = 1398,
};

// The controls of one page as the table sees them, addressed by id.
class IOptionControls
{
public:
    virtual ~IOptionControls() = default;
    virtual std::string GetText(int id) const = 0;
    virtual void SetText(int id, const std::string& text) = 0;
    virtual void SetLabel(int id, const std::string& label) = 0;
    virtual bool IsChecked(int id) const = 0;
    virtual void SetChecked(int id, bool checked) = 0;
    virtual void Enable(int id, bool enable) = 0;
    // The selected entry of a list; -1 when none is.
    virtual int GetSelection(int id) const = 0;
    virtual void SetChoices(int id, const std::vector<std::string>& choices, int selection) = 0;
};

enum class EOptionControlKind
{
    Text, // an edit holding a text option
    Number, // an edit holding a number option, kept to a range when written
    Check, // a check box holding a flag
    Radios, // radio buttons, each standing for a value of one option
    Charset, // the charset list: display names shown, charset name stored
};

struct SOptionRadio
{
    int id;
    int32_t value;
};

// One control (or radio group) of a page and the option it shows. Exactly
// one of text, number and flag is set; a flag behind radios stands for 1
// and 0.
struct SOptionBinding
{
    EOptionPage page;
    EOptionControlKind kind;
    // The control; for radios, the one checked when the option holds a
    // value no radio stands for (0 for none).
    int id = 0;
    std::string& (*text)(CGlobalOption&) = nullptr;
    int32_t& (*number)(CGlobalOption&) = nullptr;
    bool& (*flag)(CGlobalOption&) = nullptr;
    std::vector<SOptionRadio> radios {};
    // The control is enabled only while this check box or radio is checked.
    int enabledWhileChecked = 0;
    int32_t minimum = INT32_MIN;
    int32_t maximum = INT32_MAX;
};

// Fills the page's controls from the options and enables them by their rules.
void LoadOptionPage(EOptionPage page, const CGlobalOption& options, IOptionControls& controls);
// Before the page is written: a number box holding no whole number gets
// the option's value back, and the message saying so is returned; empty
// when every number box of the page can be written.
std::string CheckOptionPageNumbers(EOptionPage page, const CGlobalOption& options, IOptionControls& controls);
// Writes the page's controls into the options.
void ApplyOptionPage(EOptionPage page, const IOptionControls& controls, CGlobalOption& options);
// A click on a check box or radio of the page: a radio is checked and the
// others of its group cleared; the controls they enable follow.
void OnOptionControlClicked(EOptionPage page, int id, IOptionControls& controls);
// A program chosen with a page's "..." button (Preview, Source): it goes
// into the custom program's edit and Custom is chosen.
void ChooseCustomProgram(EOptionPage page, const std::string& path, IOptionControls& controls);

// The captions of the Preview page's browser radios: found or not by
// whether the options hold a program path for it.
std::string PreviewRadioCaption(int id, const CGlobalOption& options);

// The charset list's choice: with a project, asks "Apply the charset to
// active project?" and on Yes writes the charset into the project's
// current page at once. Returns whether it did.
bool OfferCharsetToProject(int selection, CProject* project, IQuestionPrompter& prompter);
