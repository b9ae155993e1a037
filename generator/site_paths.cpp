// Folders and files of a generated site, and the checks on names from files.
#include "generator/site_paths.h"

#include "generator/generate_error.h"
#include "model/files/program_folders.h"
#include "model/files/safe_file_name.h"
#include "model/project/project.h"

#include <algorithm>
#include <filesystem>

namespace {

std::string TrimTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// "/a/x/../out/./" as "/a/out": worked out on the text alone, once, so that
// every relative reference is counted from the real depth and the folder
// the clean step checks is the one it clears.
std::string NormaliseFolder(const std::string& path)
{
    return TrimTrailingSeparators(std::filesystem::path(path).lexically_normal().string());
}

} // namespace

std::string JoinSitePath(const std::string& folder, const std::string& relative)
{
    // Empty parts (from a doubled or trailing separator) are dropped, so the
    // folder's depth, and every "../" counted from it, is the real one.
    std::string joined = folder;
    size_t start = 0;
    while (start <= relative.size()) {
        const size_t end = std::min(relative.find_first_of("/\\", start), relative.size());
        if (end > start) {
            if (joined.empty() || joined.back() != '/') {
                joined += '/';
            }
            joined.append(relative, start, end - start);
        }
        start = end + 1;
    }
    return joined;
}

CSiteFolders::CSiteFolders(const CProject& project)
{
    m_strOutputFolder = NormaliseFolder(MakeNativePath(project.m_strOutputFolder));
    if (m_strOutputFolder.empty() || m_strOutputFolder.front() != '/') {
        throw CGenerateError("The output folder is not a full path: " + project.m_strOutputFolder);
    }
    if (project.m_nImageFolderMode == kImagesInSubFolder) {
        if (project.m_strImageFolder.empty() || !IsSafeSubFolder(project.m_strImageFolder)) {
            throw CGenerateError(
                "The image folder name leads outside the output folder: " + project.m_strImageFolder);
        }
        m_strImageFolder = NormaliseFolder(JoinSitePath(m_strOutputFolder, project.m_strImageFolder));
    } else if (project.m_nImageFolderMode == kImagesInCustomFolder) {
        m_strImageFolder = NormaliseFolder(MakeNativePath(project.m_strCustomImageFolder));
        if (m_strImageFolder.empty() || m_strImageFolder.front() != '/') {
            throw CGenerateError("The image folder is not a full path: " + project.m_strCustomImageFolder);
        }
    }
    // An empty name with the option on would link an empty href and lose
    // every style: the styles then stay in the pages.
    if (project.m_bHaveCssFile && !project.m_strCssFile.empty()) {
        if (!IsSafeFileName(project.m_strCssFile)) {
            throw CGenerateError("The style sheet name is not a plain file name: " + project.m_strCssFile);
        }
        m_strStyleSheetName = project.m_strCssFile;
        m_strStyleSheetPath = JoinSitePath(m_strOutputFolder, project.m_strCssFile);
    }
}

std::string CSiteFolders::PageFolder(const CProjectPage& page) const
{
    if (!IsSafeSubFolder(page.m_strSubPath)) {
        throw CGenerateError("The page sub-folder leads outside the output folder: " + page.m_strSubPath);
    }
    return NormaliseFolder(JoinSitePath(m_strOutputFolder, page.m_strSubPath));
}

std::string CSiteFolders::PagePath(const CProjectPage& page) const
{
    const std::string name = page.m_strFileName.empty() ? std::string("index.html") : page.m_strFileName;
    if (!IsSafeFileName(name)) {
        throw CGenerateError("The page file name is not a plain file name: " + name);
    }
    return JoinSitePath(PageFolder(page), name);
}
