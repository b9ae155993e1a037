// The Theme window without its window: the Current and Empty designs, the
// application of a design or a theme file to the current page, and the
// commands of the browser's pop-up menus (import, export, information,
// delete, upload, deletion request) with their messages. The window gives
// it the dialogs and the progress display through IThemeWindowHost.
#pragma once

#include "model/box/background_style.h"
#include "model/box/layout_box.h"
#include "model/project/current_box.h"
#include "themes/core/theme_browser.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CProgressBase;
class CProject;
class CProjectPage;
class IQuestionPrompter;
class ISettingsStore;

// A theme's descriptive texts as the export, information and upload
// dialogs show them.
struct CThemeDescription
{
    std::string strName;
    std::string strAuthorInfo;
    std::string strAdditionalInfo;
    std::string strPath; // the theme file
    std::string strThumbnailPath; // the picture shown or chosen; empty for none
};

// The export dialog's values: the output file and the edited texts.
struct CThemeExportValues
{
    std::string strOutputFile;
    CThemeDescription description;
};

class IThemeWindowHost
{
public:
    virtual ~IThemeWindowHost() = default;
    // The other windows follow the design applied to the current page.
    virtual void RefreshAfterDesignChange() = 0;
    virtual void MarkProjectModified() = 0;
    // Shows the progress display for a theme load; null when there is none.
    // The controller ends it with CProgressBase::Finish.
    virtual CProgressBase* BeginThemeLoad() = 0;
    // The view repaints (and sizes its content).
    virtual void RepaintView() = 0;

    // An Open dialog for a ".t3" file; empty when cancelled.
    virtual std::optional<std::string> ChooseThemeToImport() = 0;
    // The Save dialog "Save as" for a ".t3" file, opened at the suggested
    // path (empty: where the dialog starts): the path as the user gave it,
    // empty when cancelled. The dialog asks nothing before overwriting:
    // the export asks once, where it writes.
    virtual std::optional<std::string> ChooseExportFile(const std::string& suggested) = 0;
    // The Export dialog over these values; the edited values on Export.
    virtual std::optional<CThemeExportValues> EditExport(const CThemeExportValues& values) = 0;
    // The information dialog; true when its Export button closed it.
    virtual bool ShowThemeInfo(const CThemeDescription& theme) = 0;
    // The upload dialog for a user theme.
    virtual void UploadTheme(const CThemeDescription& theme) = 0;
    // The deletion-request dialog for an installed download's file name.
    virtual void RequestThemeDeletion(const std::string& fileName) = 0;
    // "Input theme information" for Save As Theme: the name, the two texts
    // and the thumbnail file (empty for the default picture) on OK.
    virtual std::optional<CThemeDescription> InputThemeInformation() = 0;
};

// OK of "Input theme information": the message for a name that is empty
// or blanks only, else an empty text (the name keeps its blanks).
std::string CheckThemeInputName(const std::string& name);

// The file an export writes: a name without an extension gets ".t3", so
// that the Import dialog's filter shows the file. A path that names no file
// is kept, for the writer to refuse.
std::string WithThemeExchangeExtension(const std::string& path);

// The Save dialog of a ".t3" file: the path as the user gave it, opened at
// the suggested path (empty: where the dialog starts); empty when cancelled.
using FnThemeSaveDialog = std::function<std::optional<std::string>(const std::string& suggested)>;

// The ".t3" file chosen in the Save dialog opened at the suggested path,
// with its extension; empty when the dialog was cancelled. Nothing is asked
// here about a file the name meets: the export asks before it writes.
std::optional<std::string> ChooseThemeExchangeFile(const FnThemeSaveDialog& dialog, const std::string& suggested);

// The question before a theme file the export would write over; true when
// the user lets it be replaced (or there is none).
bool MayReplaceThemeFile(const std::string& path, IQuestionPrompter& prompter);

// The "Empty" design: a bare root box "sitemain", 500 x 300, on a white
// page (the program's "empty.tm2" holds the same).
void MakeEmptyDesign(CLayoutBox& root, CBackgroundStyle& background);

// The settings section where the answers to the downloaded-theme question
// are kept, one value per installed file's SHA-256 digest.
inline constexpr char kDownloadedThemeConsentSection[] = "Downloaded Theme Consent";

// "Current" is the copy of a page's design taken when the Theme panel was
// opened, one for each page: a page made current later (switched to,
// added) is copied when it first becomes current, and every page keeps its
// copy, and the entry marked in the browser, over any number of switches
// and applies until the panel is opened again. A page that is gone takes
// its copy with it, so that a page made later at its address never
// receives it.
class CThemeWindowController : private ICurrentBoxHolder
{
public:
    struct SServices
    {
        CProject* pProject = nullptr;
        // Told before and after the page's tree is replaced, and tells the
        // controller when another page becomes current; may be null.
        CCurrentBox* pCurrentBox = nullptr;
        IQuestionPrompter* pPrompter = nullptr;
        // Keeps the answers to the downloaded-theme question; may be null
        // (the question is then asked each time).
        ISettingsStore* pSettings = nullptr;
        IThemeWindowHost* pHost = nullptr;
    };

    explicit CThemeWindowController(const SServices& services);
    ~CThemeWindowController() override;
    CThemeWindowController(const CThemeWindowController&) = delete;
    CThemeWindowController& operator=(const CThemeWindowController&) = delete;

    CThemeBrowser& Browser() { return m_browser; }
    const CThemeBrowser& Browser() const { return m_browser; }

    // The main window's entry points. A restore that changes the page
    // marks the project modified; the Theme panel stores the page first,
    // so that opening the panel changes nothing.
    void SaveCurrentDesign();
    void RestoreCurrentDesign();
    void ApplyEmptyDesign();
    void ImportTheme(const std::string& path);
    // File > Save As Theme: the current page as a new user theme with the
    // name, texts and thumbnail the host asks for; then listed.
    void SaveAsTheme();

    // A browser click on an entry of the shown list.
    void ApplyEntry(int32_t index);
    // Applies one entry; see CThemeEntryRef. False when the user declined
    // a downloaded theme; a theme that failed to load counts as tried.
    bool ApplyThemeEntry(const CThemeEntryRef& entry);

    // A command of the pop-up menus.
    void OnCommand(int32_t command);

    // The designs, for tests.
    const CLayoutBox& GetEmptyRoot() const { return m_emptyRoot; }

private:
    // A page's Current and the browser entry marked while it was shown.
    struct SPageDesign
    {
        const CProjectPage* pPage = nullptr;
        CLayoutBox root;
        CBackgroundStyle background;
        int32_t nSelected = 0;
    };

    // ICurrentBoxHolder: the current page may be another one now.
    void BeforeTreeChange() override;
    void AfterTreeChange() override;
    // The current page's Current, copied from the page now when it has none.
    SPageDesign& CurrentDesignOfPage();

    bool LoadThemeIntoPage(const std::string& path, CProgressBase* progress);
    bool MayApplyDownloadedTheme(const std::string& path);
    void Import();
    void Export();
    void ShowContextInfo();
    void DeleteContextTheme();
    void UploadContextTheme();
    void UploadSelectedTheme();
    void UploadUserTheme(int32_t allIndex);
    void RequestContextDeletion();
    CThemeDescription Describe(const CThemeEntry& entry) const;

    SServices m_services;
    CThemeBrowser m_browser;
    CLayoutBox m_emptyRoot;
    CBackgroundStyle m_emptyBackground;
    std::vector<SPageDesign> m_vecCurrentDesigns;
    // The page the browser's marked entry belongs to.
    const CProjectPage* m_pShownPage = nullptr;
};
