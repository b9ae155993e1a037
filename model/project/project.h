// The project the main window owns: its name and folders, the generation
// settings, the additional files and the ordered list of pages, one of which
// is the current page that the tool windows edit.
#pragma once

#include "model/box/background_style.h"
#include "model/box/layout_box.h"
#include "model/types.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

class CProject;

// A file copied into the generated site.
struct CAdditionalFile
{
    std::string m_strFile;
    // May hold "<Output Folder>" or "<Image Folder>".
    std::string m_strOutputFolder;

    friend bool operator==(const CAdditionalFile&, const CAdditionalFile&) = default;
};

// CProjectPage::m_nAlign: where the layout stands in the browser's window.
inline constexpr int32_t kPageAlignNotSet = 0;
inline constexpr int32_t kPageAlignLeft = 1;
inline constexpr int32_t kPageAlignCentre = 2;
inline constexpr int32_t kPageAlignRight = 3;

// CProject::m_nImageFolderMode: no image folder, the output folder's image
// folder (m_strImageFolder), or m_strCustomImageFolder.
inline constexpr int32_t kNoImageFolder = 0;
inline constexpr int32_t kImagesInSubFolder = 1;
inline constexpr int32_t kImagesInCustomFolder = 2;

// One page: its HTML file, head settings, sizes, background and box tree.
class CProjectPage
{
public:
    explicit CProjectPage(CProject* owner);
    // Copies every field and the whole tree; the tree's parent links are
    // copied as they are and must be relinked.
    CProjectPage(const CProjectPage& other) = default;
    CProjectPage& operator=(const CProjectPage& other) = default;

    CProject* m_pProject;
    std::string m_strFileName = "index.html";
    // Sub-folder of the output folder.
    std::string m_strSubPath;
    std::string m_strCharset = "iso-8859-1";
    std::string m_strLanguage = "en";
    std::string m_strTitle;
    int32_t m_nWidth = 760;
    // The root box is never made lower than this.
    int32_t m_nHeight = 960;
    int32_t m_nAlign = kPageAlignNotSet;
    // The body margin.
    RECT m_rcSpace {};
    // The automatic space between boxes, and whether it is used.
    int32_t m_nLayoutValue = 10;
    bool m_bLayoutOption = false;
    std::string m_strCustomStyles;
    std::string m_strCustomHeaders;
    std::string m_strCustomMetaTags;
    std::string m_strCustomTagsAfterBodyStart;
    std::string m_strCustomTagsBeforeBodyEnd;
    CBackgroundStyle m_background;
    CLayoutBox m_root;
};

// The project's settings that the project file stores. Kept apart from the
// page list and the working folder so that a file can be read into a
// staging project that starts from the open project's settings.
struct CProjectSettings
{
    // The project file's name without ".kvp".
    std::string m_strName = "Untitled";
    std::string m_strFolder;
    std::string m_strOutputFolder;
    // The image folder's name inside the output folder (mode 1).
    std::string m_strImageFolder = "image";
    bool m_bHaveCssFile = true;
    std::string m_strCssFile = "style.css";
    // "Use multiple lines for each style."
    bool m_bSeparate = false;
    bool m_bCleanOutputFolder = true;
    // "Use 1-pixel font to space layout to increase accuracy of size."
    bool m_bOutputOption3 = true;
    // "Eliminate new lines and useless spaces to reduce HTML file size."
    bool m_bOutputOption4 = false;
    bool m_bAutoOverwrite = true;
    // kImagesInSubFolder, kImagesInCustomFolder; anything else: no image
    // folder.
    int32_t m_nImageFolderMode = kImagesInSubFolder;
    std::string m_strCustomImageFolder;
    std::vector<CAdditionalFile> m_vecAdditionalFiles;
    bool m_bOverwriteAdditionalFiles = false;
    std::string m_strSiteIcon;
    std::string m_strSiteKeywords;
    // An entry of the document-type table.
    std::string m_strDocType;
};

class CProject : public CProjectSettings
{
public:
    enum class WorkFolder
    {
        kCreate,
        kNone
    };

    // A project of one page with the defaults and the global defaults. The
    // reader stages files in a project without a working folder.
    CProject();
    explicit CProject(WorkFolder workFolder);
    // Deletes the working folder with everything in it.
    ~CProject();
    CProject(const CProject&) = delete;
    CProject& operator=(const CProject&) = delete;

    // Takes the settings and pages of source, keeping this project's working
    // folder; source gets the old pages and must only be destroyed.
    void ReplaceContents(CProject& source);

    void ApplyGlobalDefaults();

    // Name and folder from the project file's path; ".kvp" (any case) is
    // dropped from the name.
    void SetPathFromFileName(const std::string& path);
    std::string GetProjectFilePath() const;

    // Page positions count from 0 in list order.
    int GetPageCount() const { return int(m_listPages.size()); }
    int AddPage();
    int ClonePage(int index);
    // False for a position out of range and for the only page. Deleting the
    // current page makes the next page (else the previous one) current.
    bool DeletePage(int index);
    int SelectNeighbourPage();
    CProjectPage* GetPage(int index);
    void SetCurrentPage(int index);
    void MovePage(int a, int b);
    void ResetToOnePage();

    // File > New with the New dialog's values: one fresh page with an
    // empty root that spans the page.
    void InitNewProject(const std::string& name, const std::string& folder, const std::string& charset,
        int32_t width, int32_t height);
    // The Layout Tool's ADD and REMOVE space commands on the current page:
    // 10-pixel spaces around every box (or none), then the tree is refitted
    // to the page.
    void AddSpacesToCurrentLayout();
    void RemoveSpacesFromCurrentLayout();

    // File > Save As Theme: the current page as a new user theme with the
    // thumbnail file's bytes beside it (none when the path is empty or the
    // file cannot be read); false when the theme file was not written.
    bool SaveAsUserTheme(std::string name, std::string authorInfo, std::string additionalInfo,
        std::string thumbnailPath);

    // The project's working folder: the preview page and its images.
    std::string m_strWorkFolder;
    bool m_nMiscValue = true;
    CProjectPage* m_pCurrentPage = nullptr;
    std::list<CProjectPage> m_listPages;
    std::string m_strMiscText;

private:
    std::list<CProjectPage>::iterator PageAt(int index);
};

// Changes the page's file name until its sub-path and file name together
// differ from those of every page in the list, ignoring ASCII case.
void MakePageFileNameUnique(const std::list<CProjectPage>& pages, CProjectPage& page);
