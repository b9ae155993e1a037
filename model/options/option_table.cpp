/*
 * Ties each stored option to its name in the settings store, its field and its default.
 * CGlobalOption walks the table to set defaults, to load and to save, so a new option of a known
 * type needs just a field and a row here. Fields without a row, such as m_strProjectName and
 * m_bOutputOption3, are neither reset nor stored by those walks. List options use a name pattern,
 * which FormatOptionListName turns into one name per entry.
 */
#include "model/options/option_table.h"

#include "model/options/global_option.h"

#include <array>

namespace {

// Makes an accessor that returns the member by reference, so the same row serves for reading and
// assigning. The plus sign turns the captureless lambda into a plain function pointer, whose
// return type then decides which field kind the row gets: an int32_t member becomes an integer
// field, the atomic one a counter, a vector of strings a text list.
#define OPTION_FIELD(member)                                                                                 \
    +[](CGlobalOption & o) -> auto&                                                                          \
    {                                                                                                        \
        return o.member;                                                                                     \
    }
// Like OPTION_FIELD, but for members of the draw style the option object points to. The pointer is
// followed without a test, so it must be set before the table is walked.
#define STYLE_FIELD(member)                                                                                  \
    +[](CGlobalOption & o) -> auto&                                                                          \
    {                                                                                                        \
        return o.m_pDrawStyle->member;                                                                       \
    }

// The names are the keys in the user's store: changing one, even its spelling, means the saved
// value is no longer found and the default is used. Defaults here replace the member initialisers
// of CGlobalOption and CLayoutDrawStyle during construction, so a default has to be changed in
// this table to take effect. The type of a default must match its field. A fourth value names the
// entry that holds a list's length; without it the list has kRecentFolderCount slots. "Preview
// Type" 1 is kBrowserDefault, whose path is the desktop browser's placeholder.
const COptionValue kOptionTable[] = {
    // Its default, "Website Project" under the documents folder, is set by
    // the constructor.
    { "Project Folder", OPTION_FIELD(m_strProjectFolder), "" },
    { "Target Width Index New", OPTION_FIELD(m_nTargetWidthIndex), 3 },
    { "Target Actual Width New", OPTION_FIELD(m_nTargetWidth), 980 },
    { "Target Actual Height New", OPTION_FIELD(m_nTargetHeight), 728 },
    { "Charset", OPTION_FIELD(m_strCharset), "utf-8" },
    { "Output Folder Suffix", OPTION_FIELD(m_strOutputFolderSuffix), "output" },
    { "Image Folder Suffix", OPTION_FIELD(m_strImageFolderSuffix), "images" },
    { "Default CSS Filename", OPTION_FIELD(m_strCssFileName), "style.css" },
    { "Seperate", OPTION_FIELD(m_bSeparate), false },
    { "Have Image Folder", OPTION_FIELD(m_nImageFolderMode), 1 },
    { "Have CSS File", OPTION_FIELD(m_bHaveCssFile), false },
    { "Clean Output Folder", OPTION_FIELD(m_bCleanOutputFolder), true },
    { "Layout Background Color", OPTION_FIELD(m_clrLayoutBackground), RGB(128, 128, 128) },
    { "Layout Default Color", OPTION_FIELD(m_clrLayoutDefault), RGB(240, 255, 240) },
    { "Layout Selected Color", OPTION_FIELD(m_clrLayoutSelected), RGB(100, 200, 255) },
    { "Layout New Color", OPTION_FIELD(m_clrLayoutNew), RGB(255, 200, 100) },
    { "Layout Group Color", OPTION_FIELD(m_clrLayoutGroup), RGB(255, 255, 255) },
    { "Layout Lock Box Color", OPTION_FIELD(m_clrLayoutLockBox), RGB(255, 230, 235) },
    { "Show Layout Name", STYLE_FIELD(m_bShowName), true },
    { "Show Layout Size", STYLE_FIELD(m_bShowSize), false },
    { "Show Layout Depth", STYLE_FIELD(m_bShowDepth), true },
    { "Layout Name Color", STYLE_FIELD(m_clrName), RGB(0, 0, 0) },
    { "Layout Size Color", STYLE_FIELD(m_clrSize), RGB(0, 0, 0) },
    { "Layout Depth Color", STYLE_FIELD(m_clrDepth), RGB(0, 0, 200) },
    { "Layout Resize Color", STYLE_FIELD(m_clrResize), RGB(240, 100, 0) },
    { "Layout Lock Color", STYLE_FIELD(m_clrLock), RGB(240, 0, 0) },
    { "Preview Type", OPTION_FIELD(m_nPreviewType), 1 },
    { "Preview Custom Pathname", OPTION_FIELD(m_astrBrowserPath[kBrowserCustom]), "" },
    { "Auto Save Interval", OPTION_FIELD(m_nAutoSaveInterval), 20 },
    { "Use Auto Save", OPTION_FIELD(m_bUseAutoSave), true },
    { "Use Auto Updates Check", OPTION_FIELD(m_bUseAutoUpdatesCheck), true },
    { "Auto Updates Check Day Interval", OPTION_FIELD(m_nUpdateCheckDayInterval), 7 },
    // Its default, today's day of the month, is set by the constructor.
    { "Auto Updates Check Last Day", OPTION_FIELD(m_nUpdateCheckLastDay), 0 },
    { "Auto Updates Check Past Days", OPTION_FIELD(m_nUpdateCheckPastDays), 0 },
    { "Source Symbol Color", OPTION_FIELD(m_clrSourceSymbol), RGB(0, 0, 255) },
    { "Source String Color", OPTION_FIELD(m_clrSourceString), RGB(255, 0, 0) },
    { "Source Style Color", OPTION_FIELD(m_clrSourceStyle), RGB(0, 150, 150) },
    { "Source Comment Color", OPTION_FIELD(m_clrSourceComment), RGB(0, 128, 0) },
    { "Source Viewer Type", OPTION_FIELD(m_nSourceViewerType), 0 },
    { "Custom Source Viewer Pathname", OPTION_FIELD(m_strCustomSourceViewer), "" },
    { "Source View Formatting", OPTION_FIELD(m_bSourceViewFormatting), true },
    { "Source View MultiLine Style", OPTION_FIELD(m_bSourceViewMultiLineStyle), false },
    { "Show Layout Top Menu", OPTION_FIELD(m_bShowLayoutTopMenu), true },
    { "Minimize Group Layout", OPTION_FIELD(m_bMinimizeGroupLayout), true },
    { "Last Project Path", OPTION_FIELD(m_strLastProjectPath), "" },
    { "Custom Font%d", OPTION_FIELD(m_vecFontNames), "", "Font Count" },
    { "New Window Type", OPTION_FIELD(m_nNewWindowType), 0 },
    { "New Window Code", OPTION_FIELD(m_strNewWindowCode),
        "onclick=\"window.open(this.href); return false;\"" },
    { "Source Line Number Color", OPTION_FIELD(m_clrSourceLineNumber), RGB(128, 128, 128) },
    { "Source View Font Name", OPTION_FIELD(m_strSourceFontName), "Courier New" },
    { "Source View Font Size", OPTION_FIELD(m_nSourceFontSize), 10 },
    { "Source Background Color", OPTION_FIELD(m_clrSourceBackground), RGB(255, 255, 255) },
    { "Source Default Color", OPTION_FIELD(m_clrSourceDefault), RGB(0, 0, 0) },
    { "Source View Tab Size", OPTION_FIELD(m_nSourceTabSize), 4 },
    { "Use Additional Files", OPTION_FIELD(m_bUseAdditionalFiles), true },
    { "Website Default Width", OPTION_FIELD(m_nWebsiteDefaultWidth), 760 },
    { "Website Default Height", OPTION_FIELD(m_nWebsiteDefaultHeight), 950 },
    { "Generation Panel", OPTION_FIELD(m_nGenerationPanel), 0 },
    { "Use IE7 Render Engine", OPTION_FIELD(m_bUseIE7RenderEngine), false },
    { "Layout Reduce Type", OPTION_FIELD(m_nLayoutReduceType), 1 },
    { "Layout Increase Type", OPTION_FIELD(m_nLayoutIncreaseType), 1 },
    { "Load Element Startup", OPTION_FIELD(m_bLoadElementStartup), true },
    { "Fast Color Adjustment", OPTION_FIELD(m_bFastColorAdjustment), true },
    { "Recent Folder %d", OPTION_FIELD(m_vecRecentFolders), "" },
    { "Layout List Right X", OPTION_FIELD(m_nLayoutListRightX), 400 },
    { "Layout List Mode", OPTION_FIELD(m_nLayoutListMode), 100 },
};

#undef OPTION_FIELD
#undef STYLE_FIELD

} // namespace

// The span refers to a static array, so it stays valid while the program runs and callers need not
// copy it. Saving follows the row order and stops at the first failure, which leaves the later
// rows unwritten.
std::span<const COptionValue> GetOptionTable()
{
    return kOptionTable;
}

// Loading and saving both build entry names here, which keeps them alike. Indexes start at 0, so
// the recent folders run from "Recent Folder 0" to "Recent Folder 9".
std::string FormatOptionListName(const char* pszFormat, int nIndex)
{
    std::string name = pszFormat;
    const size_t at = name.find("%d");
    // Only the first "%d" is replaced, by plain text replacement and not by printf rules. In
    // "Recent Folder %d" it stands at position 14, and index 3 gives "Recent Folder 3". A pattern
    // without it comes back unchanged, so all entries of such a list would share one name.
    if (at != std::string::npos) {
        name.replace(at, 2, std::to_string(nIndex));
    }
    return name;
}
