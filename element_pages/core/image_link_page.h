// The Simple Image Link page: a template image or a picture file, as a
// link with a hover text, a border, and a caption beside, above or below.
#pragma once

#include "element_pages/core/element_page.h"

enum ImageLinkPageId : int
{
    kLinkTemplate = 1250,
    kLinkCustom = 1201,
    kLinkTemplateSize = 1251,
    kLinkPath = 1252,
    kLinkBrowse = 1040,
    kLinkOriginalSize = 1438,
    kLinkCustomSize = 1439,
    kLinkWidth = 1440,
    kLinkHeight = 1441,
    kLinkIsLink = 1007,
    kLinkAddress = 1043,
    kLinkNewWindow = 1375,
    kLinkHoverText = 1041,
    kLinkAlign = 1254,
    kLinkSpace = 1146,
    kLinkTop = 1096,
    kLinkBorder = 1094,
    kLinkBorderStyle = 1035,
    kLinkBorderColor = 1253,
    kLinkHasText = 1092,
    kLinkText = 1114,
    kLinkTextPosition = 1255,
    kLinkVerticalAlign = 1121,
    kLinkFontSize = 1095,
    kLinkFontWeight = 1258,
    kLinkTextColor = 1257,
    kLinkHover = 1259,
    kLinkHoverColor = 1260,
    kLinkTextLeft = 1351,
    kLinkTextTop = 1352,
    kLinkTextRight = 1353,
    kLinkTextBottom = 1354,
    kLinkAlignHelp = 1223,
};

inline constexpr std::array<const char*, 11> kLinkTemplateSizeItems = { "16 x 16", "32 x 32", "50 x 50", "64 x 64",
    "110 x 72", "120 x 80", "160 x 90", "160 x 100", "200 x 160", "320 x 240", "400 x 300" };
inline constexpr std::array<const char*, 4> kLinkAlignItems = { "not-set", "left", "right", "center" };
inline constexpr std::array<const char*, 4> kLinkTextPositionItems
    = { "Left of Image ", "Right of Image ", "Top of Image ", "Bottom of Image " };
inline constexpr std::array<const char*, 4> kLinkVerticalAlignItems = { "not-set", "text-top", "middle", "text-bottom" };
extern const char* const kLinkAlignConflict;

class CImageLinkPage : public CElementPage
{
public:
    CImageLinkPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    void OnInit() override;
    void AfterLoad() override;
    void AfterDetach() override { m_pShownConflict = nullptr; }
    void UpdateRules() override;
    void AfterChange(int id) override;
    void HandleClick(int id) override;

private:
    bool HasAlignConflict() const;

    // The box whose conflict the load told last: told once while it stays
    // selected.
    const CLayoutBox* m_pShownConflict = nullptr;
};
