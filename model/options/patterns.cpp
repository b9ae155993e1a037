// The pattern list of CGlobalOption: the built-in and user patterns, their
// decoded pictures and the pattern list file "pattern.xml".
#include "model/options/global_option.h"

#include "model/files/file_routines.h"
#include "model/files/path_text.h"
#include "model/files/program_folders.h"
#include "model/files/safe_file_name.h"
#include "model/xml/xml_file.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Keeps two lists in step: entry n of m_apPatternImage is the picture of entry n of m_vecPatterns,
// null while none is loaded. LoadPatternList fills the names and leaves the pictures null, so
// LoadPatternImages has to run after it. The first three positions hold built-in patterns, kept as
// written; later ones hold paths in the user pattern folder and go to the file as bare names.
// Adding or deleting a pattern changes memory and the folder, but the list file changes when
// SavePatternList is called.
constexpr size_t kBuiltInPatternCount = 3;

} // namespace

std::string CGlobalOption::GetPatternListPath() const
{
    const std::string folder = GetUserPatternFolder();
    return folder.empty() ? std::string() : folder + "/pattern.xml";
}

void CGlobalOption::LoadPatternList()
{
    const std::string folder = GetUserPatternFolder();
    if (folder.empty()) {
        return;
    }
    CXmlDocument document;
    try {
        LoadXmlFile(folder + "/pattern.xml", document);
    } catch (const CXmlError&) {
        // A file that cannot be read leaves the old list and its pictures as they were, since
        // nothing has been cleared yet.
        return;
    }
    m_vecPatterns.clear();
    const CXmlElement* list = FindXmlChild(document.m_root.m_vecChildren, "PatternList");
    if (list) {
        for (size_t i = 0; i < list->m_vecChildren.size(); ++i) {
            const CXmlAttribute* name = FindXmlAttribute(list->m_vecChildren[i].m_vecAttributes, "Name");
            if (!name) {
                continue;
            }
            // The position in the file decides the kind of entry, and an element without a Name
            // still counts: the fourth child is a user pattern even when the second was skipped.
            if (i < kBuiltInPatternCount) {
                m_vecPatterns.push_back(name->m_strValue);
                continue;
            }
            // Names are cut to a plain file name in the pattern folder.
            const std::string fileName = MakeSafeFileName(name->m_strValue, "");
            if (!fileName.empty()) {
                m_vecPatterns.push_back(folder + "/" + fileName);
            }
        }
    }
    // Clearing before resizing drops the old pictures; a resize alone would leave them beside new
    // names.
    m_apPatternImage.clear();
    m_apPatternImage.resize(m_vecPatterns.size());
}

bool CGlobalOption::SavePatternList() const
{
    const std::string path = GetPatternListPath();
    if (path.empty()) {
        return false;
    }
    CXmlDocument document;
    document.m_root.m_strName = "BramblecoPatternListXML";
    document.m_root.m_vecAttributes.emplace_back("Version", "1.0");
    CXmlElement list;
    list.m_strName = "PatternList";
    for (size_t i = 0; i < m_vecPatterns.size(); ++i) {
        CXmlElement pattern;
        pattern.m_strName = "Pattern" + std::to_string(i + 1);
        // User patterns are written without their folder, which LoadPatternList puts in front
        // again. The element names count from 1, so index 0 becomes "Pattern1".
        pattern.m_vecAttributes.emplace_back(
            "Name", i < kBuiltInPatternCount ? m_vecPatterns[i] : ExtractFileName(m_vecPatterns[i]));
        list.m_vecChildren.push_back(std::move(pattern));
    }
    document.m_root.m_vecChildren.push_back(std::move(list));
    try {
        SaveXmlFile(path, document);
    } catch (const CXmlError&) {
        return false;
    }
    return true;
}

void CGlobalOption::LoadPatternImages()
{
    m_apPatternImage.clear();
    m_apPatternImage.resize(m_vecPatterns.size());
    for (size_t i = 0; i < m_vecPatterns.size(); ++i) {
        LoadPatternImage(int32_t(i));
    }
}

void CGlobalOption::LoadPatternImage(int32_t nIndex)
{
    if (nIndex < 0 || size_t(nIndex) >= m_vecPatterns.size()) {
        return;
    }
    m_apPatternImage.resize(m_vecPatterns.size());
    // Emptied first, so that without a picture loader the slot ends up null instead of showing an
    // earlier picture.
    m_apPatternImage[nIndex].reset();
    if (m_services.pPatternImages) {
        m_apPatternImage[nIndex] = m_services.pPatternImages->Load(MakeNativePath(m_vecPatterns[nIndex]));
    }
}

const IPatternImage* CGlobalOption::GetPatternImage(int32_t nIndex) const
{
    // Checked against the picture list, not the names, because that is the list indexed here. The
    // caller gets a plain pointer that does not keep the picture alive when its slot is reloaded
    // or deleted.
    if (nIndex < 0 || size_t(nIndex) >= m_apPatternImage.size()) {
        return nullptr;
    }
    return m_apPatternImage[nIndex].get();
}

bool CGlobalOption::AddUserPattern(const std::string& strSourcePath)
{
    const char failure[] = "Fail to add the pattern, please try again.";
    const std::string folder = GetUserPatternFolder();
    const std::string fileName = ExtractFileName(strSourcePath);
    std::error_code error;
    if (folder.empty() || fileName.empty() || !fs::is_directory(folder, error)
        || !fs::is_regular_file(strSourcePath, error)) {
        ShowMessage(failure);
        return false;
    }
    // The extension comes from the file name alone: a dot in a folder name
    // is no extension. A name without one follows "pattern." whole, as the
    // pattern folder has always named it.
    const std::string extension = ExtractExtension(fileName);
    // "/home/wood" has no extension, so the copy is based on "pattern.wood"; MakeUniqueFilePath
    // then settles the final path in the folder.
    const std::string target = MakeUniqueFilePath(folder, "pattern." + (extension.empty() ? fileName : extension));
    // Through a temporary file: a copy that fails half-way leaves no partial
    // pattern behind.
    if (!CopyFileSafely(strSourcePath, target)) {
        ShowMessage(failure);
        return false;
    }
    m_vecPatterns.push_back(target);
    m_apPatternImage.resize(m_vecPatterns.size());
    LoadPatternImage(int32_t(m_vecPatterns.size() - 1));
    return true;
}

void CGlobalOption::DeleteUserPattern(int32_t nIndex)
{
    if (nIndex < 0 || size_t(nIndex) >= m_vecPatterns.size()) {
        return;
    }
    // Copied before the erase, which destroys the list's own string. The entry leaves the list
    // even when the checks below keep its file.
    const std::string path = m_vecPatterns[nIndex];
    m_vecPatterns.erase(m_vecPatterns.begin() + nIndex);
    if (size_t(nIndex) < m_apPatternImage.size()) {
        m_apPatternImage.erase(m_apPatternImage.begin() + nIndex);
    }
    m_apPatternImage.resize(m_vecPatterns.size());

    // Only a copied picture inside the user pattern folder is ever deleted;
    // whatever else a list entry names stays on the disk.
    std::error_code error;
    const fs::path file = path;
    const std::string folder = GetUserPatternFolder();
    if (folder.empty() || !file.is_absolute() || !file.has_filename()) {
        return;
    }
    // Looks at the entry itself without following a link, so a link in the folder is removed and
    // its target stays.
    const fs::file_status status = fs::symlink_status(file, error);
    if (error || !(fs::is_regular_file(status) || fs::is_symlink(status))) {
        return;
    }
    // Compares the directories themselves, not their spelling, so another way of writing the same
    // folder still matches. A failed comparison keeps the file.
    if (!fs::equivalent(file.parent_path(), folder, error) || error) {
        return;
    }
    fs::remove(file, error);
}
