/*
 * Keeps the theme lists of the browser and turns clicks into menus, categories and themes to
 * apply. ListThemes fills four lists from two folders, Layout gives their entries positions, and
 * HitTest compares a point with those positions, so Layout has to run after each listing and
 * before a hit test. The selection is an index into the All list, except while Internet is shown,
 * when it is an index into that list. ToAllIndex and GetMarkedEntry convert between the shown list
 * and All, relying on the order in which ListThemes fills them.
 */
#include "themes/core/theme_browser.h"

#include "model/files/folder_tree.h"
#include "model/files/path_text.h"
#include "model/files/program_folders.h"
#include "model/formats/file_exists.h"
#include "model/formats/theme_file.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int32_t kFirstX = 20;
constexpr int32_t kFirstY = 80;
constexpr int32_t kStepX = 110;
// Measured from the current cell's left edge: 110 to the next cell, then 100 for that cell, which
// is 80 wide.
constexpr int32_t kRowRoom = 210;
// The program's theme file of the Empty design.
constexpr char kEmptyThemeFileName[] = "empty.tm2";

// The prefix must be given in upper case, since only the text's letters are converted: "user1.tm2"
// matches "USER" but would not match "user". A text shorter than the prefix does not match.
bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    size_t i = 0;
    for (; prefix[i] != 0; ++i) {
        if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The theme files of a folder, sorted by name.
std::vector<std::string> ListThemeFiles(const std::string& folder)
{
    std::vector<std::string> names;
    if (!folder.empty()) {
        ListFilesInFolder(folder, "*.tm2", names);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The picture beside a user theme, else the theme folder's picture for
// user themes.
std::string UserThumbnailPath(const std::string& path, const std::string& themeFolder)
{
    const std::string beside = ChangeFileExtension(path, "bmp");
    return FileExists(beside) ? beside : themeFolder + "/defaultut.bmp";
}

std::string ThumbnailFile(const CThemeEntry& entry, const std::string& themeFolder)
{
    std::string file = entry.m_strThumbnailPath;
    // Cuts the three letters of the extension and keeps the dot, so "empty.tm2" leads to
    // "empty.bmp". Current has no path, skips this and ends at the default picture.
    if (file.empty() && entry.m_strPath.size() > 3) {
        file = entry.m_strPath.substr(0, entry.m_strPath.size() - 3) + "bmp";
    }
    return !file.empty() && FileExists(file) ? file : themeFolder + "/default.bmp";
}

void ReadHeader(CThemeEntry& entry)
{
    ReadThemeHeader(
        entry.m_strPath, entry.m_strName, entry.m_strAuthorInfo, entry.m_strAdditionalInfo, entry.m_strUploader);
}

} // namespace

// The lists are built once and live until the program ends, so the returned reference stays valid.
// In the captions a single & marks the access key and && shows as one ampersand.
const std::vector<CThemeMenuItem>& GetThemeMenuItems(int32_t menu)
{
    static const std::vector<CThemeMenuItem> logo { { kCmdThemeImport, "&Import a Theme" },
        { kCmdThemeUploadSelected, "&Upload && Share the theme on the internet" } };
    static const std::vector<CThemeMenuItem> shipped { { kCmdThemeApply, "&Apply This" },
        { kCmdThemeExport, "&Export..." }, { 0, "" }, { kCmdThemeInfo, "Information" } };
    static const std::vector<CThemeMenuItem> user { { kCmdThemeApply, "&Apply This" },
        { kCmdThemeDelete, "&Delete" }, { kCmdThemeExport, "&Export..." }, { 0, "" },
        { kCmdThemeInfo, "Information" }, { 0, "" },
        { kCmdThemeUploadContext, "&Upload && Share the theme on the internet" } };
    static const std::vector<CThemeMenuItem> downloaded { { kCmdThemeApply, "&Apply This" },
        { kCmdThemeExport, "&Export..." }, { 0, "" }, { kCmdThemeInfo, "Information" }, { 0, "" },
        { kCmdThemeRequestDeletion, "&Request to Delete" } };
    static const std::vector<CThemeMenuItem> none;
    switch (menu) {
    case kThemeMenuLogo:
        return logo;
    case kThemeMenuShipped:
        return shipped;
    case kThemeMenuUser:
        return user;
    case kThemeMenuDownloaded:
        return downloaded;
    default:
        return none;
    }
}

std::string ShortenThemeText(const std::string& text, int32_t width, const IThemeTextMeasure& measure)
{
    if (measure.TextWidth(text) <= width) {
        return text;
    }
    // The two dots take their share of the width first. With characters 10 wide, a text of 12 in a
    // width of 110 has room for 90, so 9 characters and the dots remain. A width too small for a
    // character beside the dots gives just "..".
    const int32_t room = width - measure.TextWidth("..");
    size_t length = text.empty() ? 0 : text.size() - 1;
    while (length > 0 && measure.TextWidth(text.substr(0, length)) > room) {
        --length;
    }
    return text.substr(0, length) + "..";
}

std::vector<std::string> SplitThemeEntryName(const std::string& name, const IThemeTextMeasure& measure)
{
    const int32_t width = measure.TextWidth(name);
    if (width < kThemeNameWidth) {
        return { name };
    }
    if (width < 2 * kThemeNameWidth) {
        // The first blank that leaves both parts narrow enough wins, and the blank itself is
        // dropped. If none does, the name is cut in the middle by bytes, 7 bytes becoming 3 and 4.
        for (size_t blank = name.find(' '); blank != std::string::npos; blank = name.find(' ', blank + 1)) {
            std::string first = name.substr(0, blank);
            std::string second = name.substr(blank + 1);
            if (measure.TextWidth(first) < kThemeNameWidth && measure.TextWidth(second) < kThemeNameWidth) {
                return { std::move(first), std::move(second) };
            }
        }
        const size_t half = name.size() / 2;
        return { name.substr(0, half), name.substr(half) };
    }
    // A name of two full widths or more gets no search for blanks: the first line takes as many
    // characters as fit and the rest is shortened.
    size_t length = 0;
    while (length < name.size() && measure.TextWidth(name.substr(0, length + 1)) < kThemeNameWidth) {
        ++length;
    }
    return { name.substr(0, length), ShortenThemeText(name.substr(length), kThemeNameWidth, measure) };
}

int32_t LayoutThemeList(std::vector<CThemeEntry>& entries, int32_t clientWidth, int32_t rowHeight)
{
    if (entries.empty()) {
        return rowHeight + 20;
    }
    int32_t x = kFirstX;
    int32_t y = kFirstY;
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].m_nX = x;
        entries[i].m_nY = y;
        // Stopping before the step keeps a full last row from opening an empty one below it, so y
        // is still the row of the last entry when the height is returned.
        if (i + 1 == entries.size()) {
            break;
        }
        // At a client width of 450 the cells stand at 20, 130, 240 and 350, because 240 + 210 does
        // not exceed 450 but 350 + 210 does. A fifth entry goes to x 20, y 210, and with rows of
        // 130 the height is 340.
        if (x + kRowRoom > clientWidth) {
            x = kFirstX;
            y += rowHeight;
        } else {
            x += kStepX;
        }
    }
    return y + rowHeight;
}

std::vector<CThemeHeaderBar> GetThemeHeaderBars(int32_t clientWidth, int32_t logoWidth, int32_t category)
{
    const int32_t w = clientWidth;
    const int32_t l = logoWidth;
    // The tabs share the width right of the logo in four parts. For a client width of 500 and a
    // logo of 100 each is 100 wide: Local spans 100 to 400 above the three tabs, and Internet
    // takes 400 to 500.
    const int32_t t = CThemeBrowser::TabWidth(clientWidth, logoWidth);
    const bool internet = category == kThemeInternet;
    const COLORREF grey = RGB(200, 200, 200);
    const COLORREF greyCaption = RGB(170, 170, 170);
    const COLORREF white = RGB(255, 255, 255);
    std::vector<CThemeHeaderBar> bars;
    if (internet) {
        bars.push_back({ l, 0, w - t - l, 22, grey, 0, "Local", greyCaption });
    } else {
        bars.push_back({ l, 0, w - t - l, 22, RGB(100, 220, 0), RGB(50, 160, 0), "Local", white });
    }
    const char* const tabs[] = { "All", "Default", "User" };
    for (int32_t i = 0; i < 3; ++i) {
        // Dividing by four can leave up to 3 pixels between the User tab and Internet, which is
        // aligned to the right edge. The extra 3 cover that gap, and Internet, drawn later, covers
        // any overlap.
        const int32_t width = i == 2 ? t + 3 : t;
        // While Internet is shown the category is 3, which i never reaches, so the three local
        // tabs stay grey.
        if (i == category) {
            bars.push_back({ l + i * t, 22, width, 22, RGB(50, 160, 0), RGB(0, 100, 0), tabs[i], white });
        } else {
            bars.push_back({ l + i * t, 22, width, 22, grey, 0, tabs[i], greyCaption });
        }
    }
    if (internet) {
        bars.push_back({ w - t, 0, t, 44, RGB(0, 128, 255), RGB(0, 50, 120), "Internet", white });
        // The Refresh button's glossy blue: light over its upper half, deep below.
        bars.push_back({ w - kThemeRefreshWidth, 46, kThemeRefreshWidth, 22, RGB(120, 180, 255), RGB(0, 70, 170),
            "Refresh", white });
    } else {
        bars.push_back({ w - t, 0, t, 44, grey, 0, "Internet", greyCaption });
    }
    return bars;
}

COLORREF ThemeHeaderRowColour(const CThemeHeaderBar& bar, int32_t row)
{
    // At least 1, so that a bar one row high does not divide by zero below.
    const int32_t last = std::max(bar.height - 1, 1);
    row = std::clamp(row, 0, last);
    // The difference is taken as a signed number, since the bottom is often darker. From 100 to 50
    // over 22 rows, row 10 gives 100 - 500 / 21, which is 77.
    auto mix = [&](uint8_t top, uint8_t bottom) { return uint8_t(top + (int32_t(bottom) - top) * row / last); };
    return RGB(mix(GetRValue(bar.clrTop), GetRValue(bar.clrBottom)),
        mix(GetGValue(bar.clrTop), GetGValue(bar.clrBottom)), mix(GetBValue(bar.clrTop), GetBValue(bar.clrBottom)));
}

CThemeBrowser::CThemeBrowser()
{
    ListThemes();
}

// Builds All in a fixed order: Current, Empty, the shipped themes, the program folder's USER
// themes, then the user folder's. The Default and User lists repeat their parts in the same order,
// and the index conversions hold only as long as this does.
void CThemeBrowser::ListThemes()
{
    m_vecAll.clear();
    m_vecDefault.clear();
    m_vecUser.clear();
    m_vecInternet.clear();
    const std::string themeFolder = GetThemeFolder();

    m_vecAll.push_back(CThemeEntry {});
    CThemeEntry empty;
    empty.m_strPath = themeFolder + "/" + kEmptyThemeFileName;
    m_vecAll.push_back(empty);

    std::vector<std::string> names = ListThemeFiles(themeFolder);
    // The Empty entry stands for the program's "empty.tm2": listed once.
    std::erase(names, std::string(kEmptyThemeFileName));
    // Moves the USER themes behind the others, so that the Default entries form one unbroken run
    // in All. The stable form keeps both groups sorted by name.
    std::stable_partition(names.begin(), names.end(), [](const std::string& name) { return !StartsWithNoCase(name, "USER"); });
    for (const std::string& name : names) {
        CThemeEntry entry;
        entry.m_strPath = themeFolder + "/" + name;
        if (StartsWithNoCase(name, "USER")) {
            entry.m_strThumbnailPath = UserThumbnailPath(entry.m_strPath, themeFolder);
            m_vecUser.push_back(entry);
        } else {
            m_vecDefault.push_back(entry);
        }
        m_vecAll.push_back(entry);
    }
    // The user folder's themes follow the shipped ones in All.
    const std::string userFolder = GetUserThemeFolder();
    for (const std::string& name : ListThemeFiles(userFolder)) {
        CThemeEntry entry;
        entry.m_strPath = userFolder + "/" + name;
        entry.m_strThumbnailPath = UserThumbnailPath(entry.m_strPath, themeFolder);
        // Files whose names begin with INTER go to the Internet list alone and have no index in
        // All.
        if (StartsWithNoCase(name, "INTER")) {
            m_vecInternet.push_back(entry);
        } else {
            m_vecUser.push_back(entry);
            m_vecAll.push_back(entry);
        }
    }

    // The lists hold separate copies of an entry, so the header texts and picture are filled in
    // for each copy.
    for (auto* list : { &m_vecAll, &m_vecDefault, &m_vecUser, &m_vecInternet }) {
        for (size_t i = 0; i < list->size(); ++i) {
            CThemeEntry& entry = (*list)[i];
            // Current has no file to read, and Empty shows a fixed name instead of the one in its
            // file.
            if (list == &m_vecAll && i < 2) {
                entry.m_strName = i == 0 ? "Current" : "Empty";
            } else {
                ReadHeader(entry);
            }
            entry.m_strThumbnailFile = ThumbnailFile(entry, themeFolder);
        }
    }
}

void CThemeBrowser::RefreshThemeList()
{
    // The selection is an index into the list shown now; keep what it names.
    const bool internet = m_nCategory == kThemeInternet;
    // A reference to the live list, which ListThemes clears. The path is therefore copied out
    // before the lists are read again.
    const std::vector<CThemeEntry>& before = internet ? m_vecInternet : m_vecAll;
    const bool wasValid = m_nSelected >= 0 && m_nSelected < int32_t(before.size());
    const int32_t oldSelected = m_nSelected;
    const std::string selectedPath = wasValid ? before[size_t(m_nSelected)].m_strPath : std::string();

    ListThemes();

    m_nHover = -1;
    m_nContext = -1;
    m_nSelected = -1;
    if (!wasValid) {
        return;
    }
    // Current and Empty keep their places in each listing, so their index is enough; Current could
    // not be found by its empty path.
    if (!internet && oldSelected < 2) {
        m_nSelected = oldSelected;
        return;
    }
    const std::vector<CThemeEntry>& after = internet ? m_vecInternet : m_vecAll;
    // If no path matches, the selection stays at the -1 set above.
    for (size_t i = internet ? 0 : 2; i < after.size(); ++i) {
        if (after[i].m_strPath == selectedPath) {
            m_nSelected = int32_t(i);
            return;
        }
    }
}

const std::vector<CThemeEntry>& CThemeBrowser::GetList(int32_t category) const
{
    switch (category) {
    case kThemeDefault:
        return m_vecDefault;
    case kThemeUser:
        return m_vecUser;
    case kThemeInternet:
        return m_vecInternet;
    default:
        return m_vecAll;
    }
}

int32_t CThemeBrowser::Layout(int32_t clientWidth)
{
    // The four lists are laid out together, so a change of category at the same width finds its
    // positions ready. Internet rows are taller, which leaves space for the uploader's name.
    m_anListHeight[kThemeAll] = LayoutThemeList(m_vecAll, clientWidth, kThemeRowHeight);
    m_anListHeight[kThemeDefault] = LayoutThemeList(m_vecDefault, clientWidth, kThemeRowHeight);
    m_anListHeight[kThemeUser] = LayoutThemeList(m_vecUser, clientWidth, kThemeRowHeight);
    m_anListHeight[kThemeInternet] = LayoutThemeList(m_vecInternet, clientWidth, kThemeInternetRowHeight);
    return m_anListHeight[m_nCategory];
}

int32_t CThemeBrowser::TabWidth(int32_t clientWidth, int32_t logoWidth)
{
    return (clientWidth - logoWidth) / 4;
}

CThemeClick CThemeBrowser::HitLeftClick(
    int32_t x, int32_t y, int32_t contentY, int32_t clientWidth, int32_t logoWidth) const
{
    // The header does not scroll, so it is tested with the client y; contentY counts only for the
    // grid.
    if (y <= kThemeHeaderBottom) {
        if (x < logoWidth) {
            return { CThemeClick::kLogoMenu, -1 };
        }
        const int32_t tab = TabWidth(clientWidth, logoWidth);
        // A window narrower than the logo and four pixels has no tabs to hit.
        if (tab <= 0) {
            return {};
        }
        // Only x decides, so a click on the Local bar picks the tab below it. The cap catches the
        // pixels left over by the division: at width 502 with a logo of 100, x 501 gives 401 / 100
        // = 4, which becomes 3.
        return { CThemeClick::kCategory, std::min((x - logoWidth) / tab, int32_t(kThemeInternet)) };
    }
    // The strip beside the Refresh button takes clicks in each category without passing them to
    // entries scrolled beneath it.
    if (y <= kThemeRefreshBottom) {
        if (m_nCategory == kThemeInternet && x > clientWidth - kThemeRefreshWidth) {
            return { CThemeClick::kRefresh, -1 };
        }
        return {};
    }
    return { CThemeClick::kEntry, HitTest(x, contentY) };
}

int32_t CThemeBrowser::HitTest(int32_t x, int32_t contentY) const
{
    const std::vector<CThemeEntry>& list = GetShownList();
    for (size_t i = 0; i < list.size(); ++i) {
        const CThemeEntry& entry = list[i];
        // The edges do not count: a cell at 20, 80 is hit from x 21 to 99 and y 81 to 179. Points
        // in the gaps between cells hit nothing.
        if (x > entry.m_nX && x < entry.m_nX + kThemeCellWidth && contentY > entry.m_nY
            && contentY < entry.m_nY + kThemeCellHeight) {
            return int32_t(i);
        }
    }
    return -1;
}

bool CThemeBrowser::SetCategory(int32_t category)
{
    if (category == m_nCategory || category < kThemeAll || category > kThemeInternet) {
        return false;
    }
    // The index changes its meaning here, between the All list and the Internet list, and kept as
    // it is would mark an unrelated theme. Among the three local categories it stays valid.
    if (category == kThemeInternet || m_nCategory == kThemeInternet) {
        m_nSelected = -1;
    }
    m_nCategory = category;
    return true;
}

bool CThemeBrowser::SetHover(int32_t hover)
{
    if (hover == m_nHover) {
        return false;
    }
    m_nHover = hover;
    return true;
}

int32_t CThemeBrowser::ContextMenuAt(int32_t entry)
{
    if (entry < 0 || entry >= int32_t(GetShownList().size())) {
        return 0;
    }
    m_nHover = entry;
    m_nContext = entry;
    switch (m_nCategory) {
    case kThemeInternet:
        return kThemeMenuDownloaded;
    case kThemeDefault:
        return kThemeMenuShipped;
    case kThemeUser:
        return kThemeMenuUser;
    default:
        // In All, the shipped themes follow Current and Empty. With 3 of them, indexes 0 to 4 get
        // the shipped menu and 5 onwards the user menu, which can delete.
        return entry <= GetDefaultCount() + 1 ? kThemeMenuShipped : kThemeMenuUser;
    }
}

int32_t CThemeBrowser::ToAllIndex(int32_t index) const
{
    switch (m_nCategory) {
    case kThemeDefault:
        return index + 2;
    case kThemeUser:
        // Skips Current, Empty and the shipped themes: with 3 shipped themes, the first user theme
        // is number 5 in All.
        return GetDefaultCount() + index + 2;
    case kThemeInternet:
        return -1;
    default:
        return index;
    }
}

// The reverse of ToAllIndex. A selection outside the shown list gives an index that fits none of
// its entries: Current seen from Default is -2, and the first user theme is one past the end.
int32_t CThemeBrowser::GetMarkedEntry() const
{
    switch (m_nCategory) {
    case kThemeDefault:
        return m_nSelected - 2;
    case kThemeUser:
        return m_nSelected - GetDefaultCount() - 2;
    default:
        return m_nSelected;
    }
}

std::optional<CThemeEntryRef> CThemeBrowser::ApplyEntry(int32_t index)
{
    if (index < 0 || index >= int32_t(GetShownList().size())) {
        return std::nullopt;
    }
    if (m_nCategory == kThemeInternet) {
        if (index == m_nSelected) {
            return std::nullopt;
        }
        m_nSelected = index;
        // The kind is at least 2, so a downloaded theme is not taken for Current or Empty.
        return CThemeEntryRef { index + 2, m_vecInternet[size_t(index)].m_strPath, true };
    }
    const int32_t all = ToAllIndex(index);
    if (all == m_nSelected) {
        return std::nullopt;
    }
    // Recorded before the caller has applied anything, so a second click on the same entry returns
    // nothing.
    m_nSelected = all;
    return CThemeEntryRef { all, m_vecAll[size_t(all)].m_strPath, false };
}

// The pointer leads into the list itself and is invalid once RefreshThemeList has rebuilt it.
const CThemeEntry* CThemeBrowser::GetEntry(int32_t index) const
{
    const std::vector<CThemeEntry>& list = GetShownList();
    return index >= 0 && index < int32_t(list.size()) ? &list[size_t(index)] : nullptr;
}

std::string CThemeBrowser::GetEntryPath(int32_t index) const
{
    const CThemeEntry* entry = GetEntry(index);
    return entry ? entry->m_strPath : std::string();
}

std::string CThemeBrowser::GetEntryName(int32_t index) const
{
    const CThemeEntry* entry = GetEntry(index);
    return entry ? entry->m_strName : std::string("the theme");
}
