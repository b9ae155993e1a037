/*
 * Builds a fresh result from the dialog's inputs; the link is taken over for either kind of image.
 */
#include "element_tool/dialogs/core/image_and_link.h"

CImageAndLink ChooseImageAndLink(const CImageAndLink& start, bool builtIn, const std::string& selectedIcon,
    const std::string& customPath, const std::string& link)
{
    CImageAndLink result;
    result.m_strLink = link;
    if (builtIn) {
        result.m_nImageKind = 0;
        result.m_strImage = selectedIcon.empty() ? start.m_strImage : selectedIcon;
    } else {
        // The path goes in as typed, even when empty; the starting image plays no part here.
        result.m_nImageKind = 1;
        result.m_strImage = customPath;
    }
    return result;
}
