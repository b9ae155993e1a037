#include "model/project/theme_data.h"

#include <utility>

CThemeData::CThemeData()
    : m_pBackground(std::make_unique<CBackgroundStyle>())
    , m_pRoot(std::make_unique<CLayoutBox>())
{
}

CThemeData::~CThemeData() = default;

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
