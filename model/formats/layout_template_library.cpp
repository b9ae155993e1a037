/*
 * Keeps the layout templates in one list: built-in ones from numbered files come first, with
 * separators where the numbering jumps, and the user's own follow from m_nBuiltInCount on. Load
 * fills the list, edits change it in memory and set a flag, and SavePendingChanges writes the
 * custom part back, both before a reload and on destruction. Boxes point at their parents, so the
 * list is relinked after boxes may have moved. GetTemplate and ApplyTemplate work on a copy,
 * leaving the list as it is.
 */
#include "model/formats/layout_template_library.h"

#include "model/box/background_style.h"
#include "model/box/box_tree.h"
#include "model/box/tree_depth.h"
#include "model/files/file_routines.h"
#include "model/files/folder_tree.h"
#include "model/files/program_folders.h"
#include "model/formats/custom_layout_library.h"
#include "model/formats/layout_file.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

constexpr const char* kCustomLibraryName = "custom.lay";
constexpr int32_t kEmptyBar = 8;
constexpr int kNumberLength = 4;
constexpr std::size_t kExtensionLength = 4; // ".ly3"

// A separator is an ordinary entry of the list: it takes up an index and counts as built-in, so
// RemoveTemplate refuses it.
CLayoutBox MakeSeparator()
{
    CLayoutBox box;
    box.m_nType = kEmptyBar;
    box.m_strName = "spc";
    box.m_strTitle = std::string(46, '-');
    box.m_nWidth = 100;
    box.m_nHeight = 100;
    box.m_bVertical = false;
    box.m_background.m_nKind = kBackNone;
    return box;
}

// The order number of a built-in template file ("0012Two columns.ly3"),
// or -1 for a name that is not one.
int TemplateNumber(const std::string& name)
{
    // Four digits and ".ly3" take 8 characters, so a longer name has at least one left for the
    // title, and the lengths Load computes stay positive.
    if (name.size() <= 8) {
        return -1;
    }
    int number = 0;
    for (int i = 0; i < kNumberLength; ++i) {
        const char c = name[std::size_t(i)];
        if (c < '0' || c > '9') {
            return -1;
        }
        // "0012" builds up as 0, 0, 1, 12.
        number = number * 10 + (c - '0');
    }
    return number;
}

void Wait(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace

CLayoutTemplateFolders CLayoutTemplateFolders::Default()
{
    return { GetLayoutsFolder(), GetUserDataFolder(), GetProgramFolder() };
}

CLayoutTemplateLibrary::CLayoutTemplateLibrary(CThumbnailLoader* loader, CLayoutTemplateFolders folders)
    : m_pLoader(loader)
    , m_folders(std::move(folders))
{
}

CLayoutTemplateLibrary::~CLayoutTemplateLibrary()
{
    m_vecThumbnails.clear();
    SavePendingChanges();
}

std::string CLayoutTemplateLibrary::UserLibraryPath() const
{
    return m_folders.m_strUserData + "/" + kCustomLibraryName;
}

void CLayoutTemplateLibrary::SavePendingChanges()
{
    std::error_code error;
    // A library that was read is written back even when unchanged. If none was read, changes are
    // saved only when nothing holds the user path; symlink_status does not follow links, so even a
    // dangling link counts as something there.
    if (m_bCustomTemplatesRead
        || (m_bCustomTemplatesChanged && !m_folders.m_strUserData.empty()
            && !std::filesystem::exists(std::filesystem::symlink_status(UserLibraryPath(), error)))) {
        SaveCustomTemplates();
    }
}

bool CLayoutTemplateLibrary::Load()
{
    // Comes before the resets: the save needs the old list, and the old m_nBuiltInCount to find
    // where the custom part starts.
    SavePendingChanges();
    m_vecTemplates.clear();
    m_vecThumbnails.clear();
    m_nBuiltInCount = 0;
    m_bCustomTemplatesRead = false;
    m_bCustomTemplatesChanged = false;

    const std::string& folder = m_folders.m_strLayouts;
    std::vector<std::string> names;
    ListFilesInFolder(folder, "*.ly3", names);
    // The directory order is arbitrary; the templates are numbered by name.
    std::sort(names.begin(), names.end());

    std::vector<std::string> thumbnailPaths;
    int previous = 0;
    for (const std::string& name : names) {
        const int number = TemplateNumber(name);
        if (number < 0) {
            continue;
        }
        // Files 1, 2 and 10 get one separator, before 10. As previous starts at 0, a first file
        // not numbered 1 gets one too.
        if (number != previous + 1) {
            m_vecTemplates.push_back(MakeSeparator());
            // An empty path keeps the thumbnails at the same indexes as the templates; it becomes
            // a null thumbnail.
            thumbnailPaths.emplace_back();
        }
        CLayoutBox box;
        if (ReadLayoutFile(folder + "/" + name, box)) {
            // "0012Two columns.ly3" has 19 characters, so 11 are taken from position 4: "Two
            // columns". Its thumbnail is "0012Two columns.png".
            box.m_strTitle = name.substr(kNumberLength, name.size() - kNumberLength - kExtensionLength);
            m_vecTemplates.push_back(std::move(box));
            thumbnailPaths.push_back(folder + "/" + name.substr(0, name.size() - kExtensionLength) + ".png");
        }
        // Also moves on past a file that could not be read, so a damaged number 3 causes no
        // separator before 4.
        previous = number;
    }

    m_vecThumbnails.clear();
    for (const std::string& path : thumbnailPaths) {
        m_vecThumbnails.push_back(path.empty() || !m_pLoader ? nullptr : m_pLoader->LoadPicture(path));
    }
    // Taken before the custom templates are appended, since saving and removing use it as the
    // border between the two parts.
    m_nBuiltInCount = int32_t(m_vecTemplates.size());

    m_bCustomTemplatesRead = ReadCustomTemplates();
    // A failed read appends nothing, so the second try cannot double templates.
    if (!m_bCustomTemplatesRead) {
        Wait(200);
        m_bCustomTemplatesRead = ReadCustomTemplates();
    }
    RelinkParents();

    std::error_code error;
    // Reports only whether the layouts folder exists; a custom library that could not be read does
    // not make Load return false.
    return std::filesystem::is_directory(folder, error);
}

bool CLayoutTemplateLibrary::ReadCustomTemplates()
{
    // The user's own library first; the program's copy seeds a first run.
    if (!m_folders.m_strUserData.empty()) {
        const std::string userPath = UserLibraryPath();
        if (ReadCustomLayoutLibrary(userPath, m_vecTemplates)) {
            return true;
        }
        // The list is written back at exit: keep a library that could not be
        // read aside, so that the user's templates are not overwritten.
        std::error_code error;
        if (std::filesystem::is_regular_file(userPath, error)) {
            MoveDamagedFileAside(userPath);
        }
    }
    // Saving goes to the user folder, so templates read from here end up in the user's own
    // library.
    return !m_folders.m_strProgram.empty()
        && ReadCustomLayoutLibrary(m_folders.m_strProgram + "/" + kCustomLibraryName, m_vecTemplates);
}

bool CLayoutTemplateLibrary::SaveCustomTemplates()
{
    const std::string& folder = m_folders.m_strUserData;
    if (folder.empty()) {
        return false;
    }
    // With 12 built-in entries out of 15 the span covers indexes 12 to 14. The start is clamped to
    // the list, so the span may be empty but not reversed.
    const std::span<const CLayoutBox> custom(m_vecTemplates.data()
            + std::min<std::size_t>(std::size_t(std::max(m_nBuiltInCount, 0)), m_vecTemplates.size()),
        m_vecTemplates.data() + m_vecTemplates.size());
    const std::string path = UserLibraryPath();
    // Three tries, with pauses of 200 and 500 ms between them, so a save that keeps failing blocks
    // the caller for at least 0.7 seconds.
    for (int wait : { 0, 200, 500 }) {
        if (wait > 0) {
            Wait(wait);
        }
        CreateFolderPath(folder);
        if (WriteCustomLayoutLibrary(path, custom)) {
            RelinkParents();
            return true;
        }
    }
    return false;
}

CLayoutBox& CLayoutTemplateLibrary::TemplateAt(int index)
{
    // at() throws the same exception type past the end, so callers meet one kind of error for
    // either bad index.
    if (index < 0) {
        throw std::out_of_range("layout template index");
    }
    return m_vecTemplates.at(std::size_t(index));
}

bool CLayoutTemplateLibrary::AddTemplate(const std::string& displayName, const CLayoutBox& box)
{
    // A template deeper than the library file may hold would make the whole
    // library unreadable.
    if (!FitsTreeDepth(1, CountTreeLevels(box))) {
        return false;
    }
    // The box may be one of the templates (or the work box holding a copy
    // of one): copy it before the list can move it.
    CLayoutBox copy(box);
    if (!displayName.empty()) {
        copy.m_strTitle = displayName;
    }
    m_vecTemplates.push_back(std::move(copy));
    RelinkParents();
    m_bCustomTemplatesChanged = true;
    return true;
}

void CLayoutTemplateLibrary::SetTemplateDisplayName(int index, const std::string& text)
{
    TemplateAt(index).m_strTitle = text;
    m_bCustomTemplatesChanged = true;
}

void CLayoutTemplateLibrary::SetTemplateTagName(int index, const std::string& text)
{
    TemplateAt(index).m_strName = text;
    m_bCustomTemplatesChanged = true;
}

bool CLayoutTemplateLibrary::RemoveTemplate(int index)
{
    if (index < m_nBuiltInCount || index < 0 || size_t(index) >= m_vecTemplates.size()) {
        return false;
    }
    m_vecTemplates.erase(m_vecTemplates.begin() + index);
    RelinkParents();
    m_bCustomTemplatesChanged = true;
    return true;
}

// Returns the one shared work box: the next call, also the one inside ApplyTemplate, overwrites
// it. Changes made to it do not reach the list.
CLayoutBox* CLayoutTemplateLibrary::GetTemplate(int index)
{
    m_workBox = TemplateAt(index);
    m_workBox.LinkParents(nullptr);
    return &m_workBox;
}

bool CLayoutTemplateLibrary::ApplyTemplate(
    int index, CLayoutBox& target, CNameSet& names, bool makeNamesUnique)
{
    // Checked before the target is touched, so a refusal leaves it as it was.
    if (!FitsTreeDepth(GetTreeLevel(target), CountTreeLevels(TemplateAt(index)))) {
        return false;
    }
    // What the target keeps of itself: its place in the tree and how it is
    // sized there.
    CLayoutBox* const parent = target.m_pParent;
    const bool widthPercent = target.m_bWidthPercent;
    const bool heightPercent = target.m_bHeightPercent;
    const bool flexibleHeight = target.m_bFlexibleHeight;
    const int32_t bottomSpace = target.m_nBottomSpace;
    const std::string name = target.m_strName;

    target = *GetTemplate(index);
    // The work box was linked to no parent, so the target is hung back under its own here.
    target.LinkParents(parent);
    target.m_bWidthPercent = widthPercent;
    target.m_bHeightPercent = heightPercent;
    target.m_bFlexibleHeight = flexibleHeight;
    target.m_nBottomSpace = bottomSpace;
    if (makeNamesUnique) {
        // In this case the box gives up its own name for the template's, made unique.
        MakeUniqueNames(target, names);
    } else {
        // The box keeps its name; the template's inner boxes keep theirs
        // where the page does not use them already (a name is a CSS id).
        target.m_strName = name;
        names.insert(name);
        for (CLayoutBox& child : target.m_vecChildren) {
            MakeUniqueNames(child, names);
        }
    }
    return true;
}

void CLayoutTemplateLibrary::MakeUniqueNames(CLayoutBox& box, CNameSet& names)
{
    box.m_strName = MakeUniqueName(box.m_strName, names);
    // Added before the children are visited, so that a child with the same name gets a different
    // one.
    names.insert(box.m_strName);
    for (CLayoutBox& child : box.m_vecChildren) {
        MakeUniqueNames(child, names);
    }
}

// Needed after each change of the list's size: growing or erasing can move boxes, and their
// children would still point at the old address.
void CLayoutTemplateLibrary::RelinkParents()
{
    for (CLayoutBox& box : m_vecTemplates) {
        box.LinkParents(nullptr);
    }
}
