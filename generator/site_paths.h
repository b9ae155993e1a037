// The folders and files of a generated site, worked out once from the
// project. Page names, sub-folders, the image folder name and the style-sheet
// name come from project files, so each is checked here: nothing may land
// outside the output folder.
#pragma once

#include "model/files/safe_file_name.h"

#include <string>

class CProject;
class CProjectPage;

// Joins a native folder and a relative stored path ("\" or "/") with "/",
// leaving out empty parts.
std::string JoinSitePath(const std::string& folder, const std::string& relative);

class CSiteFolders
{
public:
    // Throws CGenerateError when the output folder is not absolute or a
    // name would lead out of it.
    explicit CSiteFolders(const CProject& project);

    // The folder of the page's file, and the file itself ("index.html" for
    // an empty name). Throw CGenerateError on a name that leads outside.
    std::string PageFolder(const CProjectPage& page) const;
    std::string PagePath(const CProjectPage& page) const;

    bool HasImageFolder() const { return !m_strImageFolder.empty(); }
    bool HasStyleSheet() const { return !m_strStyleSheetPath.empty(); }

    // Native, absolute, without "." or ".." parts or a trailing "/".
    std::string m_strOutputFolder;
    // Empty when images go beside the pages.
    std::string m_strImageFolder;
    // Empty when the styles stay in the pages: the option is off or the
    // name is empty.
    std::string m_strStyleSheetName;
    std::string m_strStyleSheetPath;
};
