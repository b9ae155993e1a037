// The user's program-wide settings: defaults for new projects, generation
// defaults, the layout views' colours, preview browsers, the source viewer,
// auto save and the update check, the font-name and pattern lists and a few
// remembered positions. One object exists while the program runs, reached
// through g_pGlobalOption; it reads the settings store when it is made and
// writes it (and "pattern.xml") when it goes.
#pragma once

#include "model/options/layout_draw_style.h"
#include "model/options/option_services.h"
#include "model/types.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The browser entries of CGlobalOption::m_astrBrowserPath and the values of m_nPreviewType.
enum EBrowser : int32_t
{
    kBrowserCustom = 0,
    kBrowserDefault = 1, // the desktop's default browser
    kBrowserFirefox = 2,
    kBrowserOpera = 3,
    kBrowserSafari = 4,
    kBrowserChrome = 5,
    kBrowserCount = 6,
};

// The program entry of the desktop's default browser: the browser launcher
// opens the page with the desktop's choice instead of starting a program.
inline constexpr char kDesktopDefaultBrowser[] = "<DEFAULT BROWSER>";

inline constexpr int kRecentFolderCount = 10;

// The built-in background patterns that open the pattern list, stored with
// the "<RESOURCE>" placeholder: the pictures the data folder ships.
const std::vector<std::string>& BuiltInPatternList();

class CGlobalOption
{
public:
    CGlobalOption(CLayoutDrawStyle* pDrawStyle, COptionServices services);
    ~CGlobalOption();
    CGlobalOption(const CGlobalOption&) = delete;
    CGlobalOption& operator=(const CGlobalOption&) = delete;

    // Reads every value of the store on its own: a missing or malformed value
    // leaves only its own field at what it held.
    void LoadFromRegistry();
    // Writes every value, then the pattern list. The first failure ends the
    // writing and shows its message; false then.
    bool SaveToRegistry();

    // Browsers (the model keeps their program paths; starting one is the
    // platform's business).
    void DetectBrowsers();
    std::string GetPreviewBrowserPath() const;

    // The font-name list, first filled with "not-set" and the built-in
    // family lists when it is empty.
    std::vector<std::string>& GetFontNameList();
    // Hands the list without its first entry to the editor (the font-name
    // dialog); when the editor accepts, the list becomes its result with
    // "not-set" in front.
    bool EditFontNameList(const std::function<bool(std::vector<std::string>&)>& editor);

    // Patterns: the list, the pattern list file and the decoded pictures.
    void LoadPatternList();
    bool SavePatternList() const;
    void LoadPatternImages();
    void LoadPatternImage(int32_t nIndex);
    bool AddUserPattern(const std::string& strSourcePath);
    void DeleteUserPattern(int32_t nIndex);
    // The decoded picture of the pattern, or null (none, not decodable, or no such pattern).
    const IPatternImage* GetPatternImage(int32_t nIndex) const;
    // "pattern.xml" in the user pattern folder; empty when there is no such folder.
    std::string GetPatternListPath() const;

    IMainWindowLink* m_pMiscLink = nullptr;
    CLayoutDrawStyle* m_pDrawStyle = nullptr;
    std::string m_strProjectName = "Untitled";
    std::string m_strProjectFolder;
    int32_t m_nTargetWidthIndex = 0;
    int32_t m_nTargetWidth = 0;
    int32_t m_nTargetHeight = 0;
    std::string m_strCharset;
    std::string m_strOutputFolderSuffix;
    std::string m_strImageFolderSuffix;
    std::string m_strCssFileName;
    int32_t m_nImageFolderMode = 0;
    bool m_bHaveCssFile = false;
    bool m_bSeparate = false;
    bool m_bCleanOutputFolder = false;
    bool m_bOutputOption3 = true;
    COLORREF m_clrLayoutBackground = 0;
    COLORREF m_clrLayoutDefault = 0;
    COLORREF m_clrLayoutSelected = 0;
    COLORREF m_clrLayoutNew = 0;
    COLORREF m_clrLayoutGroup = 0;
    COLORREF m_clrLayoutLockBox = 0;
    int32_t m_nPreviewType = 0;
    std::array<std::string, kBrowserCount> m_astrBrowserPath;
    int32_t m_nAutoSaveInterval = 0;
    bool m_bUseAutoSave = false;
    bool m_bUseAutoUpdatesCheck = false;
    int32_t m_nUpdateCheckDayInterval = 0;
    int32_t m_nUpdateCheckLastDay = 0;
    // The update check's thread sets it back to 0 while the main thread runs on.
    std::atomic<int32_t> m_nUpdateCheckPastDays = 0;
    COLORREF m_clrSourceBackground = 0;
    COLORREF m_clrSourceDefault = 0;
    COLORREF m_clrSourceSymbol = 0;
    COLORREF m_clrSourceString = 0;
    COLORREF m_clrSourceStyle = 0;
    COLORREF m_clrSourceComment = 0;
    COLORREF m_clrSourceLineNumber = 0;
    int32_t m_nSourceViewerType = 0;
    std::string m_strCustomSourceViewer;
    bool m_bSourceViewFormatting = false;
    bool m_bSourceViewMultiLineStyle = false;
    bool m_bShowLayoutTopMenu = false;
    bool m_bMinimizeGroupLayout = false;
    std::string m_strLastProjectPath;
    std::vector<std::string> m_vecFontNames;
    int32_t m_nNewWindowType = 0;
    std::string m_strNewWindowCode;
    std::string m_strSourceFontName;
    int32_t m_nSourceFontSize = 0;
    int32_t m_nSourceTabSize = 0;
    bool m_bUseAdditionalFiles = false;
    int32_t m_nWebsiteDefaultWidth = 0;
    int32_t m_nWebsiteDefaultHeight = 0;
    int32_t m_nGenerationPanel = 0;
    bool m_bUseIE7RenderEngine = false;
    int32_t m_nLayoutReduceType = 0;
    int32_t m_nLayoutIncreaseType = 0;
    std::vector<std::string> m_vecPatterns;
    // One slot per pattern, null where the picture is missing or undecodable.
    std::vector<std::unique_ptr<IPatternImage>> m_apPatternImage;
    bool m_bLoadElementStartup = false;
    bool m_bFastColorAdjustment = false;
    std::vector<std::string> m_vecRecentFolders;
    int32_t m_nLayoutListRightX = 0;
    int32_t m_nLayoutListMode = 0;

private:
    void SetDefaults();
    void ShowMessage(const std::string& strMessage) const;

    COptionServices m_services;
};

extern CGlobalOption* g_pGlobalOption;

// Sets the main window's project-modified flag; the title changes the first time.
void MarkProjectModified();

// The built-in CSS font-family lists that fill an empty font-name list.
const std::vector<std::string>& GetCssFontFamilies();
