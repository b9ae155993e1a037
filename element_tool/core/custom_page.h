// The Custom page: a box's four custom code texts.
#pragma once

#include "element_tool/core/property_page.h"

enum CustomPageId : int
{
    kCustomDivStyle = 1400,
    kCustomCss = 1401,
    kCustomTagAfterDivStart = 1402,
    kCustomTagBeforeDivEnd = 1403,
    kCustomDivStyleHelp = 1036,
    kCustomCssHelp = 1225,
    kCustomTagAfterHelp = 1037,
    kCustomTagBeforeHelp = 1038,
};

class CCustomPage : public CPropertyPage
{
public:
    CCustomPage(IControlSurface& surface, CPageContext& context);
};
