// The theme browser without its window: the four category lists read from
// the theme folders, the grid layout, the hit tests of the grid and the
// header, the names split into lines, the pop-up menu of each place, and
// the selection that marks the design applied last.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One thumbnail of the grid.
struct CThemeEntry
{
    int32_t m_nX = 0; // the cell's top-left in content coordinates
    int32_t m_nY = 0;
    std::string m_strName;
    std::string m_strPath; // the theme file; empty for Current
    std::string m_strThumbnailPath; // chosen while listing (user and downloaded themes)
    // The picture file to show: the thumbnail path, else the file beside the
    // theme, else the theme folder's default picture.
    std::string m_strThumbnailFile;
    std::string m_strAuthorInfo;
    std::string m_strAdditionalInfo;
    std::string m_strUploader; // shown under Internet thumbnails
};

enum EThemeCategory : int32_t
{
    kThemeAll = 0,
    kThemeDefault = 1,
    kThemeUser = 2,
    kThemeInternet = 3,
};

// The commands of the browser's pop-up menus.
enum EThemeCommand : int32_t
{
    kCmdThemeApply = 32779,
    kCmdThemeDelete = 32780,
    kCmdThemeInfo = 32827,
    kCmdThemeImport = 32828,
    kCmdThemeExport = 32829,
    kCmdThemeUploadContext = 32916,
    kCmdThemeRequestDeletion = 32917,
    kCmdThemeUploadSelected = 32919,
};

// The pop-up menus.
enum EThemeMenu : int32_t
{
    kThemeMenuLogo = 169,
    kThemeMenuShipped = 171,
    kThemeMenuUser = 175,
    kThemeMenuDownloaded = 176,
};

struct CThemeMenuItem
{
    int32_t nCommand = 0; // 0 for a separator
    const char* pszCaption = "";
};

// The items of one pop-up menu in order; empty for another number.
const std::vector<CThemeMenuItem>& GetThemeMenuItems(int32_t menu);

// Widths of texts in the names' font.
class IThemeTextMeasure
{
public:
    virtual ~IThemeTextMeasure() = default;
    virtual int32_t TextWidth(const std::string& text) const = 0;
};

// A name as one or two lines, each narrower than 110 pixels, the second
// line shortened with "..".
std::vector<std::string> SplitThemeEntryName(const std::string& name, const IThemeTextMeasure& measure);
// The text shortened to the width with ".." when it is wider.
std::string ShortenThemeText(const std::string& text, int32_t width, const IThemeTextMeasure& measure);

// Places the entries for the client width and gives the content height.
int32_t LayoutThemeList(std::vector<CThemeEntry>& entries, int32_t clientWidth, int32_t rowHeight);

// The grid's and the header's measures.
inline constexpr int32_t kThemeRowHeight = 130;
inline constexpr int32_t kThemeInternetRowHeight = 146;
inline constexpr int32_t kThemeCellWidth = 80;
inline constexpr int32_t kThemeCellHeight = 100;
inline constexpr int32_t kThemeHeaderBottom = 43;
inline constexpr int32_t kThemeRefreshTop = 44;
inline constexpr int32_t kThemeRefreshBottom = 67;
inline constexpr int32_t kThemeRefreshWidth = 100;
inline constexpr int32_t kThemeNameWidth = 110;

// One bar of the header: its rectangle, the colours of its top and bottom
// rows (one colour per row between them), and its caption.
struct CThemeHeaderBar
{
    int32_t x = 0, y = 0, width = 0, height = 0;
    COLORREF clrTop = 0;
    COLORREF clrBottom = 0;
    const char* pszCaption = "";
    COLORREF clrCaption = 0;
};
// The header's bars for the client width, logo width and shown category,
// in drawing order.
std::vector<CThemeHeaderBar> GetThemeHeaderBars(int32_t clientWidth, int32_t logoWidth, int32_t category);
// The colour of one row of a bar.
COLORREF ThemeHeaderRowColour(const CThemeHeaderBar& bar, int32_t row);

// What a left click in the client area means.
struct CThemeClick
{
    enum EKind
    {
        kNothing,
        kLogoMenu,
        kCategory, // nValue: the category, the shown one or another
        kRefresh,
        kEntry, // nValue: the entry hit in the shown list, or -1
    };
    EKind eKind = kNothing;
    int32_t nValue = -1;
};

// What applying an entry asks of the Theme window: kind 0 the Current
// design, 1 the Empty design, 2 or more the theme file at path.
struct CThemeEntryRef
{
    int32_t nKind = 0;
    std::string strPath;
    bool bDownloaded = false; // from the Internet list
};

class CThemeBrowser
{
public:
    // Reads the lists from the program's and the user's theme folders.
    CThemeBrowser();

    // Reads the folders again. The selection follows its theme by path
    // (Current 0, Empty 1, a theme no longer listed -1); hover and context
    // are dropped, since their indexes may name other themes now.
    void RefreshThemeList();

    const std::vector<CThemeEntry>& GetList(int32_t category) const;
    const std::vector<CThemeEntry>& GetShownList() const { return GetList(m_nCategory); }
    int32_t GetDefaultCount() const { return int32_t(m_vecDefault.size()); }

    // Lays out the four lists for the client width; gives the shown list's
    // content height.
    int32_t Layout(int32_t clientWidth);

    // Logo width L (0 when the logo is missing) and client width W.
    static int32_t TabWidth(int32_t clientWidth, int32_t logoWidth);
    // A left click at the client point; contentY is y with the scroll
    // position added.
    CThemeClick HitLeftClick(int32_t x, int32_t y, int32_t contentY, int32_t clientWidth, int32_t logoWidth) const;
    // The entry of the shown list at the content point, or -1.
    int32_t HitTest(int32_t x, int32_t contentY) const;

    // Shows the category; entering or leaving Internet drops the selection.
    // False when it was shown already.
    bool SetCategory(int32_t category);
    int32_t GetCategory() const { return m_nCategory; }

    // Mouse over the content point; true when the hover mark moved.
    bool SetHover(int32_t hover);
    int32_t GetHover() const { return m_nHover; }

    // A right click on an entry of the shown list: it becomes the hover
    // and context entry; gives the menu to pop up, or 0 when nothing is hit.
    int32_t ContextMenuAt(int32_t entry);
    int32_t GetContext() const { return m_nContext; }

    int32_t GetSelected() const { return m_nSelected; }
    void SetSelected(int32_t selected) { m_nSelected = selected; }
    // The selection as an index of the shown list, for the mark; -1 none.
    int32_t GetMarkedEntry() const;

    // A click that applies an entry of the shown list: what to apply, or
    // nothing for -1 and for the entry applied last.
    std::optional<CThemeEntryRef> ApplyEntry(int32_t index);

    // An entry of the shown list: its path (empty out of range) and its
    // name ("the theme" out of range).
    std::string GetEntryPath(int32_t index) const;
    std::string GetEntryName(int32_t index) const;
    std::string GetContextPath() const { return m_nContext == -1 ? std::string() : GetEntryPath(m_nContext); }
    // An entry of the shown list, or null.
    const CThemeEntry* GetEntry(int32_t index) const;
    // The All index of an entry of the shown list (Internet: -1).
    int32_t ToAllIndex(int32_t index) const;

private:
    void ListThemes();

    std::vector<CThemeEntry> m_vecAll;
    std::vector<CThemeEntry> m_vecDefault;
    std::vector<CThemeEntry> m_vecUser;
    std::vector<CThemeEntry> m_vecInternet;
    int32_t m_nCategory = kThemeAll;
    int32_t m_nHover = -1;
    int32_t m_nSelected = 0;
    int32_t m_nContext = -1;
    int32_t m_anListHeight[4] = { 0, 0, 0, 0 };
};
