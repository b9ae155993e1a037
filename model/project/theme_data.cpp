/*
 * Carries a page design from the open project into a theme held in memory and from there to a
 * theme file. Saving copies the current page into a fresh theme, adds the information texts and
 * hands it to the writer with the thumbnail bytes. The constructor allocates the background and
 * root box; copying writes into those objects and move assignment trades them, so both pointers
 * stay set.
 */
#include "model/project/theme_data.h"

#include "model/files/file_routines.h"
#include "model/formats/theme_file.h"
#include "model/project/project.h"

#include <utility>

CThemeData::CThemeData()
    : m_pBackground(std::make_unique<CBackgroundStyle>())
    , m_pRoot(std::make_unique<CLayoutBox>())
{
}

CThemeData::~CThemeData() = default;

// A new data member needs its own swap here, or the target silently keeps its old value.
CThemeData& CThemeData::operator=(CThemeData&& other) noexcept
{
    using std::swap;
    swap(m_strName, other.m_strName);
    swap(m_strAuthorInfo, other.m_strAuthorInfo);
    swap(m_strAdditionalInfo, other.m_strAdditionalInfo);
    swap(m_strExtraInfo, other.m_strExtraInfo);
    swap(m_nWidth, other.m_nWidth);
    swap(m_nHeight, other.m_nHeight);
    swap(m_nAlign, other.m_nAlign);
    swap(m_rcSpace, other.m_rcSpace);
    swap(m_nLayoutValue, other.m_nLayoutValue);
    swap(m_bLayoutOption, other.m_bLayoutOption);
    swap(m_pBackground, other.m_pBackground);
    swap(m_pRoot, other.m_pRoot);
    swap(m_strCustomStyles, other.m_strCustomStyles);
    swap(m_strCustomHeaders, other.m_strCustomHeaders);
    swap(m_strCustomTagsAfterBodyStart, other.m_strCustomTagsAfterBodyStart);
    swap(m_strCustomTagsBeforeBodyEnd, other.m_strCustomTagsBeforeBodyEnd);
    swap(m_strExtraText, other.m_strExtraText);
    swap(m_strDocType, other.m_strDocType);
    swap(m_strSpareText, other.m_strSpareText);
    return *this;
}

// The project must have a current page, as the pointer is dereferenced unchecked. The page's file
// name, title, charset, language and custom meta tags are not carried over.
void CThemeData::CopyFromCurrentPage(const CProject& project)
{
    const CProjectPage& page = *project.m_pCurrentPage;
    m_nWidth = page.m_nWidth;
    m_nHeight = page.m_nHeight;
    m_nAlign = page.m_nAlign;
    m_rcSpace = page.m_rcSpace;
    m_nLayoutValue = page.m_nLayoutValue;
    m_bLayoutOption = page.m_bLayoutOption;
    *m_pBackground = page.m_background;
    *m_pRoot = page.m_root;
    m_strCustomStyles = page.m_strCustomStyles;
    m_strCustomHeaders = page.m_strCustomHeaders;
    m_strCustomTagsAfterBodyStart = page.m_strCustomTagsAfterBodyStart;
    m_strCustomTagsBeforeBodyEnd = page.m_strCustomTagsBeforeBodyEnd;
    m_strDocType = project.m_strDocType;
}

bool CProject::SaveAsUserTheme(
    std::string name, std::string authorInfo, std::string additionalInfo, std::string thumbnailPath)
{
    CThemeData theme;
    theme.CopyFromCurrentPage(*this);
    theme.m_strAuthorInfo = std::move(authorInfo);
    theme.m_strAdditionalInfo = std::move(additionalInfo);
    std::vector<uint8_t> thumbnail;
    if (!thumbnailPath.empty() && !ReadFileToBytes(thumbnail, thumbnailPath)) {
        // Drops whatever a failed read may have left, so no partial image reaches the writer.
        thumbnail.clear();
    }
    // The name travels as an argument; theme.m_strName stays empty here.
    return WriteThemeFile(thumbnail, nullptr, std::move(name), theme, false);
}
