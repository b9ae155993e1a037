/*
 * Builds and edits a project: its settings, its list of pages and the pointer to the current one.
 * The pages sit in a std::list because m_pCurrentPage and the box trees point into them, and list
 * nodes stay put when others are added, removed or relinked. The list keeps at least one page,
 * which GetPage and the layout routines rely on. Defaults come from g_pGlobalOption when it
 * exists, and otherwise from the values set here.
 */
#include "model/project/project.h"

#include "model/box/background_style.h"
#include "model/box/box_sizing.h"
#include "model/files/folder_tree.h"
#include "model/files/known_folders.h"
#include "model/files/path_text.h"
#include "model/files/temp_folders.h"
#include "model/options/global_option.h"

#include <iterator>
#include <set>

namespace {

constexpr const char* kRootName = "sitemain";
constexpr const char* kDefaultFileName = "index.html";
// The option object's own default, for a project made before it exists.
constexpr const char* kDefaultOutputFolderSuffix = "output";

// Paths the project derives from its folders are native: the folders are
// ones the user picked on this system.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty()) {
        return name;
    }
    if (IsPathSeparator(folder.back())) {
        return folder + name;
    }
    return folder + "/" + name;
}

// Folds A to Z alone; other bytes stay as they are, so accented letters that differ in case still
// count as different.
std::string ToLowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return text;
}

// The root spans the page width and is never lower than the page.
void FitRootToPage(CProjectPage& page)
{
    CLayoutBox& root = page.m_root;
    root.ScaleToOuterWidth(page.m_nWidth);
    if (root.m_nHeight < page.m_nHeight) {
        root.m_nHeight = page.m_nHeight;
    }
}

} // namespace

CProjectPage::CProjectPage(CProject* owner)
    : m_pProject(owner)
{
    m_background.m_nKind = kPageBackColour;
    m_background.m_clrGradient1 = 0xFFFFFF;
}

CProject::CProject()
    : CProject(WorkFolder::kCreate)
{
}

// The order matters: ApplyGlobalDefaults writes the charset and size into the current page, so a
// page must exist and be current first, and the root takes its size from that page afterwards. The
// documents folders set here last only when there is no option object.
CProject::CProject(WorkFolder workFolder)
{
    if (workFolder == WorkFolder::kCreate) {
        m_strWorkFolder = CreateProjectTempFolder();
    }
    AddPage();
    m_pCurrentPage = &m_listPages.front();
    // The Windows program defaulted to C:\Temp; here the folders live under
    // the user's documents folder.
    m_strFolder = JoinPath(GetSpecialFolderPath(SpecialFolder::kDocuments), "Temp");
    m_strOutputFolder = JoinPath(m_strFolder, "Out");
    ApplyGlobalDefaults();
    CLayoutBox& root = m_pCurrentPage->m_root;
    root.m_strName = kRootName;
    root.m_bWidthPercent = false;
    root.m_bHeightPercent = false;
    root.m_nWidth = m_pCurrentPage->m_nWidth;
    root.m_nHeight = m_pCurrentPage->m_nHeight;
    root.m_bVertical = true;
}

CProject::~CProject()
{
    if (!m_strWorkFolder.empty()) {
        RemoveProjectTempFolder(m_strWorkFolder);
    }
}

// Takes over the settings and pages of source, which gets this project's old pages in return.
// Swapping the lists moves no page in memory, so both current-page pointers stay valid; only the
// owner pointers have to be set again.
void CProject::ReplaceContents(CProject& source)
{
    static_cast<CProjectSettings&>(*this) = std::move(static_cast<CProjectSettings&>(source));
    m_listPages.swap(source.m_listPages);
    std::swap(m_pCurrentPage, source.m_pCurrentPage);
    for (CProjectPage& page : m_listPages) {
        page.m_pProject = this;
    }
    for (CProjectPage& page : source.m_listPages) {
        page.m_pProject = &source;
    }
}

void CProject::ApplyGlobalDefaults()
{
    const CGlobalOption* options = g_pGlobalOption;
    if (options == nullptr) {
        return;
    }
    m_strName = options->m_strProjectName;
    m_strFolder = options->m_strProjectFolder;
    // Built from the folder assigned just above, so that line has to come first.
    m_strOutputFolder = JoinPath(m_strFolder, options->m_strOutputFolderSuffix);
    m_nImageFolderMode = options->m_nImageFolderMode;
    m_strCustomImageFolder = m_strFolder;
    m_strImageFolder = options->m_strImageFolderSuffix;
    m_bHaveCssFile = options->m_bHaveCssFile;
    m_strCssFile = options->m_strCssFileName;
    m_bSeparate = options->m_bSeparate;
    m_bCleanOutputFolder = options->m_bCleanOutputFolder;
    m_bOutputOption3 = options->m_bOutputOption3;
    if (m_pCurrentPage != nullptr) {
        m_pCurrentPage->m_strCharset = options->m_strCharset;
        m_pCurrentPage->m_nWidth = options->m_nWebsiteDefaultWidth;
        m_pCurrentPage->m_nHeight = options->m_nWebsiteDefaultHeight;
    }
}

void CProject::SetPathFromFileName(const std::string& path)
{
    size_t separator = std::string::npos;
    for (size_t i = path.size(); i > 0; --i) {
        if (IsPathSeparator(path[i - 1])) {
            separator = i - 1;
            break;
        }
    }
    if (separator == std::string::npos) {
        m_strName = path;
        m_strFolder = path;
    } else {
        m_strName = path.substr(separator + 1);
        m_strFolder = path.substr(0, separator);
    }
    // The extension is cut in any case: "sites/shop.KVP" gives the folder "sites" and the name
    // "shop". A name that is just ".kvp" is kept, as cutting it would leave nothing.
    // GetProjectFilePath adds the extension again.
    if (m_strName.size() > 4 && ToLowerAscii(m_strName.substr(m_strName.size() - 4)) == ".kvp") {
        m_strName.resize(m_strName.size() - 4);
    }
}

std::string CProject::GetProjectFilePath() const
{
    return JoinPath(m_strFolder, m_strName + ".kvp");
}

// A bad index gives end(), which callers must test before they dereference it.
std::list<CProjectPage>::iterator CProject::PageAt(int index)
{
    if (index < 0 || index >= GetPageCount()) {
        return m_listPages.end();
    }
    return std::next(m_listPages.begin(), index);
}

int CProject::AddPage()
{
    CProjectPage page(this);
    page.m_strFileName = kDefaultFileName;
    page.m_root.m_strName = kRootName;
    if (g_pGlobalOption != nullptr) {
        page.m_root.m_nWidth = g_pGlobalOption->m_nWebsiteDefaultWidth;
        page.m_root.m_nHeight = g_pGlobalOption->m_nWebsiteDefaultHeight;
    } else {
        page.m_root.m_nWidth = page.m_nWidth;
        page.m_root.m_nHeight = page.m_nHeight;
    }
    page.m_background.m_nKind = kPageBackColour;
    page.m_background.m_clrColor = 0xFFFFFF;
    // Done while the page is still outside the list; inside it, the page would clash with its own
    // name.
    MakePageFileNameUnique(m_listPages, page);
    CProjectPage& added = m_listPages.emplace_back(std::move(page));
    // The parent links are set after the move into the list, when the root has reached its final
    // address. The current page does not change here.
    added.m_root.LinkParents(nullptr);
    return GetPageCount() - 1;
}

int CProject::ClonePage(int index)
{
    auto it = PageAt(index);
    if (it != m_listPages.end()) {
        CProjectPage copy(*it);
        MakePageFileNameUnique(m_listPages, copy);
        CProjectPage& added = m_listPages.emplace_back(std::move(copy));
        added.m_root.LinkParents(nullptr);
    }
    // The index of the last page: the copy, or the page that was already last when the given index
    // was bad.
    return GetPageCount() - 1;
}

bool CProject::DeletePage(int index)
{
    auto it = PageAt(index);
    // The last page stays: there is always a current page to edit.
    if (it == m_listPages.end() || m_listPages.size() < 2) {
        return false;
    }
    // The pointer has to leave the page before the erase frees it. The next page becomes current,
    // or the previous one when the last is deleted.
    if (&*it == m_pCurrentPage) {
        m_pCurrentPage = &*(std::next(it) != m_listPages.end() ? std::next(it) : std::prev(it));
    }
    m_listPages.erase(it);
    return true;
}

// Makes the page after the current one current, or the one before it at the end of the list, and
// returns the position that was left: with three pages and the last current, page 1 is selected
// and 2 returned.
int CProject::SelectNeighbourPage()
{
    if (m_listPages.size() == 1) {
        // Renaming the lone page frees "index.html" for the page that AddPage makes next.
        m_listPages.front().m_strFileName = "1";
        AddPage();
        m_pCurrentPage = &m_listPages.back();
        return 0;
    }
    int position = 0;
    int index = 0;
    for (const CProjectPage& page : m_listPages) {
        if (&page == m_pCurrentPage) {
            position = index;
            break;
        }
        ++index;
    }
    const int neighbour = position + 1 < GetPageCount() ? position + 1 : position - 1;
    m_pCurrentPage = &*PageAt(neighbour);
    return position;
}

CProjectPage* CProject::GetPage(int index)
{
    auto it = PageAt(index);
    // A bad index falls back to the first page, so the result is never null.
    return it != m_listPages.end() ? &*it : &m_listPages.front();
}

void CProject::SetCurrentPage(int index)
{
    m_pCurrentPage = GetPage(index);
}

// Exchanges the two pages and leaves those between them in place; a bad index changes nothing.
void CProject::MovePage(int a, int b)
{
    if (a == b) {
        return;
    }
    // Sorted so that first stands before second in the list, which the two splices below depend
    // on.
    if (a > b) {
        std::swap(a, b);
    }
    auto first = PageAt(a);
    auto second = PageAt(b);
    if (first == m_listPages.end() || second == m_listPages.end()) {
        return;
    }
    // Relinking the list nodes keeps every page where it is in memory, so
    // the current-page pointer stays on the same page.
    auto afterSecond = std::next(second);
    m_listPages.splice(first, m_listPages, second);
    m_listPages.splice(afterSecond, m_listPages, first);
}

void CProject::ResetToOnePage()
{
    // The new page is added before the old ones go, so the list is never empty. The current
    // pointer dangles after the erase until it is set again.
    AddPage();
    m_listPages.erase(m_listPages.begin(), std::prev(m_listPages.end()));
    m_pCurrentPage = &m_listPages.front();
    // The fresh page was named against the pages it replaces; alone now, it
    // is the project's "index.html".
    m_pCurrentPage->m_strFileName = kDefaultFileName;
}

void CProject::InitNewProject(const std::string& name, const std::string& folder, const std::string& charset,
    int32_t width, int32_t height)
{
    // Runs first because it overwrites the name and folder, which the arguments then replace. What
    // it writes to the old page is lost with that page.
    ApplyGlobalDefaults();
    ResetToOnePage();
    CProjectPage& page = *m_pCurrentPage;
    page.m_strFileName = kDefaultFileName;
    m_strFolder = folder;
    m_strName = name;
    page.m_nLayoutValue = 10;
    page.m_bLayoutOption = false;
    page.m_strCharset = charset;
    page.m_nWidth = width;
    page.m_nHeight = height;
    page.m_nAlign = kPageAlignNotSet;
    page.m_background.SetDefaults();
    page.m_background.m_nKind = kPageBackColour;
    // Worked out again, since the defaults had built it from the options' folder and not from the
    // one passed in.
    m_strOutputFolder = JoinPath(m_strFolder,
        g_pGlobalOption != nullptr ? g_pGlobalOption->m_strOutputFolderSuffix
                                   : std::string(kDefaultOutputFolderSuffix));
    page.m_root.m_vecChildren.clear();
    // The root was made with the default size, so it is fitted once the page has its own width and
    // height.
    FitRootToPage(page);
}

void CProject::AddSpacesToCurrentLayout()
{
    CProjectPage& page = *m_pCurrentPage;
    CLayoutBox& root = page.m_root;
    root.LinkParents(nullptr);
    root.SetDefaultSpaces();
    // Remembered because the recalculation may shrink the root: 600 recalculated to 450 goes back
    // to 600, while 700 stays.
    const int32_t height = root.m_nHeight;
    root.RecalcSizeFromChildren();
    if (root.m_nHeight < height) {
        root.m_nHeight = height;
    }
    root.StretchChildrenAcross(true);
    FitChildBoxesToParent(&root, root);
    // Comes last, so that the root ends at the page width whatever the steps before did to it.
    FitRootToPage(page);
}

void CProject::RemoveSpacesFromCurrentLayout()
{
    CProjectPage& page = *m_pCurrentPage;
    CLayoutBox& root = page.m_root;
    root.LinkParents(nullptr);
    root.ClearSpaces();
    FitChildBoxesToParent(&root, root);
    FitRootToPage(page);
}

// The page must not be in the list yet, or it would be renamed because of itself. The sub-path is
// part of the comparison, so equal file names under different sub-paths may stay, while
// "Index.html" and "index.html" under the same one clash.
void MakePageFileNameUnique(const std::list<CProjectPage>& pages, CProjectPage& page)
{
    std::set<std::string> taken;
    for (const CProjectPage& other : pages) {
        taken.insert(ToLowerAscii(other.m_strSubPath + other.m_strFileName));
    }
    // Compared without case on both sides: two pages whose names differ only
    // in case would overwrite each other once the site is copied to a host
    // that ignores case. Each step raises the number at the end of the name,
    // so no name comes back and the loop ends within one step per page.
    while (taken.count(ToLowerAscii(page.m_strSubPath + page.m_strFileName)) != 0) {
        IncrementNameNumber(page.m_strFileName);
    }
}
