// The Box page of the six small box kinds (Bold, Shade, Image, Comment,
// Image Link, Image Comment): the theme preset and font, the title part
// with its link, and the text part.
#pragma once

#include "element_pages/core/element_page.h"

enum BoxPageId : int
{
    kBoxTheme = 1158,
    kBoxThemeColor1 = 1159,
    kBoxThemeColor2 = 1160,
    kBoxFont = 1063,
    kBoxFontEdit = 1059,
    kBoxTitleStyle = 1161,
    kBoxTitleColor = 1163,
    kBoxTitleBack = 1186,
    kBoxTitleBackColor1 = 1173,
    kBoxTitleBackColor2 = 1187,
    kBoxUnderline = 1188,
    kBoxUnderlineColor = 1189,
    kBoxTitleHeight = 1181,
    kBoxTitleSpaceSide = 1175,
    kBoxTitleSpaceTop = 1176,
    kBoxTitleSize = 1055,
    kBoxTitleUnit = 1054,
    kBoxTitleWeight = 1093,
    kBoxTitleAlign = 1174,
    kBoxLinkStyle = 1177,
    kBoxLinkSymbol = 1185,
    kBoxLinkSymbolSize = 1150,
    kBoxLinkSpaceSide = 1148,
    kBoxLinkSpaceTop = 1149,
    kBoxLinkSize = 1053,
    kBoxLinkUnit = 1052,
    kBoxLinkWeight = 1091,
    kBoxLinkColor = 1164,
    kBoxTextType = 1162,
    kBoxWholeLeft = 1046,
    kBoxWholeTop = 1047,
    kBoxWholeRight = 1048,
    kBoxWholeBottom = 1049,
    kBoxPartLeft = 1050,
    kBoxPartTop = 1051,
    kBoxPartRight = 1056,
    kBoxPartBottom = 1057,
    kBoxSymbol = 1191,
    kBoxSymbolSize = 1190,
    kBoxSymbolSpaceSide = 1151,
    kBoxSymbolSpaceTop = 1152,
    kBoxSymbolColor = 1167,
    kBoxTextSize = 1183,
    kBoxTextUnit = 1182,
    kBoxTextWeight = 1184,
    kBoxTextColor = 1166,
    kBoxLinksSize = 1178,
    kBoxLinksUnit = 1179,
    kBoxLinksWeight = 1180,
    kBoxLinksColor = 1165,
    kBoxAlign = 1121,
};

// The small box kinds, 9 to 14.
extern const int32_t kSmallBoxKinds[6];

class CBoxPage : public CElementPage
{
public:
    CBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    void LoadSteps() override;
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void HandleClick(int id) override;

private:
    // A choice of the theme, the title style, the title's alignment or
    // link, or the text type, with what it brings; true when the page is
    // to show the box again.
    bool ChooseStyle(int id, int index);
    // 1 pixel is refused with a message.
    void StoreUnderline();
    // The symbol shown, then the question whether to reset the contents.
    void ChangeTextType(int32_t type);
    // Shows the slot's value in the row's control.
    void Show(int id);
};
