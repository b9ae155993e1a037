// The Advert page: a text advert drawn over four background colours, or a
// picture file, as a link.
#pragma once

#include "element_pages/core/element_page.h"

#include <optional>

enum AdvertPageId : int
{
    kAdvertLink = 1041,
    kAdvertNewWindow = 1375,
    kAdvertTextImage = 1108,
    kAdvertUserImage = 1107,
    kAdvertText = 1120,
    kAdvertPosition = 1121,
    kAdvertSideSpace = 1146,
    kAdvertTopSpace = 1047,
    kAdvertTextColor = 1114,
    kAdvertFont = 1063,
    kAdvertBold = 1118,
    kAdvertFontSize = 1051,
    kAdvertDrawing = 1065,
    kAdvertEffect = 1066,
    kAdvertEffectColor = 1115,
    kAdvertBackground = 1113,
    kAdvertColor1 = 1110,
    kAdvertColor2 = 1109,
    kAdvertColor3 = 1112,
    kAdvertColor4 = 1111,
    kAdvertArrangement = 1060,
    kAdvertQuality = 1064,
    kAdvertLineSpace = 1357,
    kAdvertImage = 1039,
    kAdvertBrowse = 1040,
    kAdvertStretch = 1437,
};

inline constexpr std::array<const char*, 9> kAdvertPositionItems = { "Left-Top", "Left-Middle", "Left-Bottom",
    "Center-Top", "Center-Middle", "Center-Bottom", "Right-Top", "Right-Middle", "Right-Bottom" };
inline constexpr std::array<const char*, 2> kAdvertDrawingItems = { "Smooth", "Focus" };
inline constexpr std::array<const char*, 7> kAdvertEffectItems
    = { "No Effect", "R-D Shadow", "L-D Shadow", "R-U Shadow", "L-U Shadow", "Brighten", "Darken" };
inline constexpr std::array<const char*, 2> kAdvertArrangementItems = { "Rectangle", "Rhombus" };
inline constexpr std::array<const char*, 3> kAdvertQualityItems = { "Low File Size", "Average", "High Quality" };

// Where a background colour picker goes, from the all-colours picker's
// right edge and top.
struct CColourSpot
{
    int m_nId;
    int m_nX;
    int m_nY;

    friend bool operator==(const CColourSpot&, const CColourSpot&) = default;
};

// The four pickers of an arrangement (0 a diamond, 1 two rows of two),
// rows rowStep apart; none for any other value (the pickers stay).
std::optional<std::array<CColourSpot, 4>> ArrangeAdvertColours(int32_t arrangement, int rowStep);

// The "Text Height Space" entries "-10" to "10".
std::vector<std::string> AdvertLineSpaceItems();

class CAdvertPage : public CElementPage
{
public:
    CAdvertPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

    // The window moves the four background pickers for an arrangement.
    void SetArrange(std::function<void(int32_t arrangement)> arrange) { m_fnArrange = std::move(arrange); }

protected:
    void OnInit() override;
    void AfterLoad() override;
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void HandleClick(int id) override;

private:
    void Arrange();

    std::function<void(int32_t)> m_fnArrange;
};
