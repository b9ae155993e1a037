// The Logo page: a text image or a picture file, aligned with a space and
// optionally linked.
#pragma once

#include "element_pages/core/element_page.h"

// The numbers are unique within this page but not across pages: 1046 is the side space here and
// kQuickFirstLeft on the Quick Link page.
enum LogoPageId : int
{
    kLogoAlign = 1100,
    kLogoSideSpace = 1046,
    kLogoTopSpace = 1047,
    kLogoTextImage = 1108,
    kLogoUserImage = 1107,
    kLogoApply = 1116,
    kLogoText = 1114,
    kLogoFont = 1117,
    kLogoBold = 1118,
    kLogoFontSize = 1115,
    kLogoColor = 1113,
    kLogoColorLeft = 1110,
    kLogoColorTop = 1109,
    kLogoColorRight = 1112,
    kLogoColorBottom = 1111,
    kLogoImage = 1039,
    kLogoBrowse = 1040,
    kLogoLink = 1007,
    kLogoLinkTarget = 1041,
    kLogoNewWindow = 1375,
};

// The position in this list is the value of the Align slot, and UpdateRules compares it with
// kAlignCenter, so the order must not change.
inline constexpr std::array<const char*, 4> kLogoAlignItems = { "None", "Left", "Right", "Center" };

// Binds most controls through tables; the hooks cover the font name, the enabling rules and the
// two buttons.
class CLogoPage : public CElementPage
{
public:
    CLogoPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    void OnInit() override;
    void LoadSteps() override;
    void AfterLoad() override;
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void HandleClick(int id) override;
};
