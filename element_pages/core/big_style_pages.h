// The style pages of three big boxes: the Big Text Box II page (a list
// part and a table part in the arrangement chosen), the Big List Box page
// (titles, descriptions and lists) and the Big Two Panel page (titles, a
// left and a right panel, separators).
#pragma once

#include "element_pages/core/element_page.h"

// Control ids of the Big Text Box II page. The same numbers come back on the other two pages with
// other meanings: 1072 is the body's right side here and the description's left side on the Big
// List Box page. An id is therefore meaningful just together with its page, and within one page
// the numbers must stay distinct. The enum converts to int, so the compiler does not notice an id
// from the wrong page.
enum BigShadeBoxPageId : int
{
    kShadeArrangement = 1158,
    kShadeTitleBackground = 1193,
    kShadeFrameLeft = 1203,
    kShadeFrameTop = 1204,
    kShadeFrameRight = 1205,
    kShadeListFont = 1065,
    kShadeTitleColor = 1215,
    kShadeTitleSize = 1062,
    kShadeTitleUnit = 1058,
    kShadeTitleWeight = 1095,
    kShadeFontColor = 1221,
    kShadeTitleLeft = 1067,
    kShadeTitleTop = 1068,
    kShadeTitleRight = 1069,
    // The bottom ids do not follow on from left, top and right, so a loop over consecutive numbers
    // would miss them.
    kShadeTitleBottom = 1076,
    kShadeTitleAlign = 1176,
    kShadeBodyLeft = 1070,
    kShadeBodyTop = 1071,
    kShadeBodyRight = 1072,
    kShadeBodyBottom = 1077,
    kShadeLineLeft = 1073,
    kShadeLineTop = 1074,
    kShadeLineRight = 1075,
    kShadeLineBottom = 1078,
    kShadeListStyle = 1201,
    kShadeListSize = 1063,
    kShadeListUnit = 1057,
    kShadeTableFont = 1216,
    kShadeTableColor = 1202,
    kShadeCellColor = 1220,
    kShadeTableSize = 1217,
    kShadeTableUnit = 1218,
    // Stored in the bottom side of the Frame rectangle, next to the three frame edits.
    kShadeBorderWidth = 1214,
    kShadeBorderStyle = 1178,
    kShadeBorderColor = 1194,
    kShadeHeaderLeft = 1206,
    kShadeHeaderTop = 1207,
    kShadeHeaderRight = 1208,
    kShadeHeaderBottom = 1212,
    kShadeHeaderAlign = 1219,
    kShadeCellLeft = 1209,
    kShadeCellTop = 1210,
    kShadeCellRight = 1211,
    kShadeCellBottom = 1213,
    kShadeCellAlign = 1175,
};

// Control ids of the Big List Box page, distinct among themselves but shared in part with the
// other pages.
enum BigListBoxPageId : int
{
    kBigListTopSpace = 1047,
    kBigListPadLeft = 1052,
    kBigListPadTop = 1053,
    kBigListPadRight = 1056,
    kBigListPadBottom = 1277,
    kBigListTitleFont = 1192,
    kBigListTitleColor = 1261,
    kBigListTitleSize = 1055,
    kBigListTitleUnit = 1054,
    kBigListTitleWeight = 1093,
    kBigListTitleAlign = 1275,
    kBigListTitleLeft = 1049,
    kBigListTitleTop = 1050,
    kBigListTitleRight = 1051,
    kBigListTitleBottom = 1262,
    kBigListTitleBackground = 1193,
    // The Text ids belong to the descriptions; those of the lists start with kBigListList.
    kBigListTextFont = 1263,
    kBigListTextColor = 1264,
    kBigListTextSize = 1265,
    kBigListTextUnit = 1266,
    kBigListTextWeight = 1267,
    kBigListTextAlign = 1268,
    kBigListTextLeft = 1072,
    kBigListTextTop = 1073,
    kBigListTextRight = 1074,
    kBigListTextBottom = 1077,
    kBigListTextBackground = 1194,
    kBigListListFont = 1269,
    kBigListListColor = 1270,
    kBigListListSize = 1271,
    kBigListListUnit = 1272,
    kBigListListWeight = 1273,
    kBigListListAlign = 1274,
    kBigListListLeft = 1075,
    kBigListListTop = 1078,
    kBigListListRight = 1079,
    kBigListListBottom = 1080,
    kBigListListBackground = 1195,
    // Enabled by the list background's flag, together with the inner bottom.
    kBigListInnerTop = 1085,
    kBigListInnerBottom = 1086,
    kBigListLineLeft = 1081,
    kBigListLineTop = 1082,
    kBigListLineRight = 1083,
    kBigListLineBottom = 1084,
    kBigListStyle = 1276,
};

// Control ids of the Big Two Panel page; many of its title ids have the same numbers as on the Big
// List Box page.
enum BigTwoPanelPageId : int
{
    kPanelTitleFont = 1192,
    kPanelTitleColor = 1261,
    kPanelTitleSize = 1055,
    kPanelTitleUnit = 1054,
    kPanelTitleWeight = 1093,
    kPanelTitleAlign = 1275,
    kPanelTitleLeft = 1049,
    kPanelTitleTop = 1050,
    kPanelTitleRight = 1051,
    kPanelTitleBottom = 1262,
    kPanelTitleBackground = 1193,
    // The padding ids run neither upwards nor in the order of the sides, so use the names and not
    // sums such as left + 1.
    kPanelTitlePadLeft = 1056,
    kPanelTitlePadTop = 1053,
    kPanelTitlePadRight = 1052,
    kPanelTitlePadBottom = 1264,
    kPanelLeftFont = 1067,
    kPanelLeftColor = 1221,
    kPanelLeftSize = 1064,
    kPanelLeftUnit = 1060,
    kPanelLeftWeight = 1097,
    kPanelLeftAlign = 1276,
    kPanelLeftLeft = 1076,
    kPanelLeftTop = 1079,
    kPanelLeftRight = 1080,
    kPanelLeftBottom = 1081,
    kPanelLeftWidth = 1065,
    kPanelRightFont = 1066,
    // Edits the RightTop slot, despite its name.
    kPanelRightFitting = 1082,
    kPanelHeaderSize = 1063,
    kPanelHeaderUnit = 1059,
    kPanelHeaderWeight = 1096,
    kPanelHeaderColor = 1220,
    kPanelHeaderLeft = 1073,
    kPanelHeaderTop = 1074,
    kPanelHeaderRight = 1075,
    kPanelHeaderBottom = 1078,
    kPanelBodySize = 1288,
    kPanelBodyUnit = 1289,
    kPanelBodyWeight = 1290,
    kPanelBodyColor = 1219,
    kPanelBodyLeft = 1284,
    kPanelBodyTop = 1285,
    kPanelBodyRight = 1286,
    kPanelBodyBottom = 1287,
    // The two radio buttons share one flag: this one stands for true, the line separator for
    // false.
    kPanelSpaceSeparator = 1279,
    kPanelLineSeparator = 1280,
    kPanelSpaceHeight = 1094,
    kPanelLineWidth = 1283,
    kPanelLineStyle = 1282,
    kPanelLineColor = 1281,
    kPanelLineLeft = 1215,
    kPanelLineTop = 1216,
    kPanelLineRight = 1217,
    kPanelLineBottom = 1218,
};

// Texts of the arrangement choice. The row receives these texts with no separate values, so a
// change of their order changes what a choice means.
inline constexpr std::array<const char*, 4> kShadeArrangementItems
    = { "List Table Order", "Table List Order", "List Only", "Table Only" };

// Adds to the base page a binding table, two fonts and one rule: the arrangement decides which of
// the two parts can be edited.
class CBigShadeBoxPage : public CElementPage
{
public:
    CBigShadeBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    // The list part's and the table part's controls by the arrangement.
    void UpdateRules() override;
};

// Differs from the base page by its table, its three fonts and a single rule on the list's inner
// spaces.
class CBigListBoxPage : public CElementPage
{
public:
    CBigListBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    // The list's own paddings only while the lists have a background.
    void UpdateRules() override;
};

// The one page of the three with a radio group, whose flag also drives the separator rule.
class CBigTwoPanelPage : public CElementPage
{
public:
    CBigTwoPanelPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    // The titles' paddings only with a title background; the separator's
    // space or line controls by its kind.
    void UpdateRules() override;
};
