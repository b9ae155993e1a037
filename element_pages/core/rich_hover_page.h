// The Rich Hover page: one link filling the box, with its text, address,
// colours and underlining, and a hover state with a background of one
// colour or of a two-colour shape.
#pragma once

#include "element_pages/core/element_page.h"

enum RichHoverPageId : int
{
    kRichText = 1341,
    kRichLink = 1041,
    kRichNewWindow = 1375,
    kRichAlign = 1121,
    kRichSideLabel = 1094,
    kRichSideSpace = 1146,
    kRichTopSpace = 1135,
    kRichColor = 1114,
    kRichUnderline = 1339,
    kRichHoverColor = 1136,
    kRichHoverUnderline = 1340,
    kRichBackground = 1129,
    kRichBackground1 = 1134,
    kRichBackground2 = 1137,
    kRichSwap = 1036,
};

inline constexpr std::array<const char*, 11> kRichBackgroundItems = { "Same as link color", "Single Color",
    "Advanced Color - Left to Right", "Advanced Color - Top to Bottom", "Advanced Color - Middle",
    "Advanced Color - Uppermost", "Advanced Color - Upper", "Advanced Color - Lower", "Advanced Color - Lowermost",
    "Advanced Color - Half", "Advanced Color - Focus Half" };
inline constexpr const char* kRichFontNote = "Set more font properties on the common page except color";

class CRichHoverPage : public CElementPage
{
public:
    CRichHoverPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    // The side space by the alignment, the background colours by the hover
    // background.
    void UpdateRules() override;
    // "<->" swaps the two background colours.
    void HandleClick(int id) override;
};
