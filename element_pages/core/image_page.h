// The Image page: one picture file, left or right with spaces, at its own
// size, the box's width or height, or a custom size.
#pragma once

#include "element_pages/core/element_page.h"

enum ImagePageId : int
{
    kImagePath = 1449,
    kImageBrowse = 1040,
    kImageAlign = 1100,
    kImageLeftSpace = 1046,
    kImageTopSpace = 1047,
    kImageRightSpace = 1048,
    kImageWidthOriginal = 1441,
    kImageWidthStretch = 1443,
    kImageWidthCustom = 1442,
    kImageOwnWidth = 1096,
    kImageWidth = 1094,
    kImageWidthUnit = 1447,
    kImageHeightOriginal = 1444,
    kImageHeightStretch = 1446,
    kImageHeightCustom = 1445,
    kImageOwnHeight = 1097,
    kImageHeight = 1095,
    kImageHeightUnit = 1448,
};

inline constexpr std::array<const char*, 2> kImageAlignItems = { "Left", "Right" };
inline constexpr std::array<const char*, 2> kImageUnitItems = { "px", "%" };

class CImagePage : public CElementPage
{
public:
    CImagePage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    void OnInit() override;
    void AfterLoad() override;
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void AfterChange(int id) override;
    void HandleClick(int id) override;

private:
    void ShowPictureSize();
};
