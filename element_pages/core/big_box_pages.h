// The pages of the big boxes' styles: the Big Text Box page (title,
// middle title and contents fonts and spaces) and the Big Mixed Box page
// (a shape of image, title and text) with its contents page.
#pragma once

#include "element_pages/core/element_page.h"

// Control numbers are unique only within one page. 1052 is kBigMiddleLeft here and kMixedSpaceLeft
// in the next enum, and 1192 is a title font in both, so an id must never be looked up in another
// page's table.
enum BigBoxPageId : int
{
    kBigTheme = 1158,
    kBigSpaceLeft = 1046,
    kBigSpaceTop = 1047,
    kBigSpaceRight = 1048,
    kBigTitleFont = 1192,
    kBigTitleColor = 1191,
    kBigTitleSize = 1055,
    kBigTitleUnit = 1054,
    kBigTitleWeight = 1093,
    kBigTitleAlign = 1174,
    kBigTitleLeft = 1049,
    kBigTitleTop = 1050,
    kBigTitleRight = 1051,
    kBigMiddleFont = 1064,
    kBigMiddleColor = 1115,
    kBigMiddleSize = 1057,
    kBigMiddleUnit = 1056,
    kBigMiddleWeight = 1094,
    kBigMiddleAlign = 1175,
    kBigMiddleLeft = 1052,
    kBigMiddleTop = 1053,
    kBigMiddleRight = 1066,
    kBigContentsFont = 1065,
    kBigContentsColor = 1116,
    kBigContentsSize = 1062,
    kBigContentsUnit = 1058,
    kBigContentsWeight = 1095,
    kBigContentsAlign = 1176,
    kBigContentsLeft = 1067,
    kBigContentsTop = 1068,
    kBigContentsRight = 1069,
    kBigLineHeight = 1071,
    kBigLetterSpacing = 1070,
};

enum MixedBoxPageId : int
{
    kMixedShape = 1342,
    kMixedSpaceLeft = 1052,
    kMixedSpaceTop = 1053,
    kMixedSpaceRight = 1056,
    kMixedTitleFont = 1192,
    kMixedTitleColor = 1261,
    kMixedTitleSize = 1055,
    kMixedTitleUnit = 1054,
    kMixedTitleWeight = 1093,
    kMixedTitleAlign = 1275,
    kMixedTitleLeft = 1049,
    kMixedTitleTop = 1050,
    kMixedTitleRight = 1051,
    kMixedTitleBottom = 1262,
    kMixedImageLeft = 1343,
    kMixedImageTop = 1344,
    kMixedImageRight = 1345,
    kMixedImageBottom = 1346,
    kMixedTextFont = 1347,
    kMixedTextColor = 1257,
    kMixedTextSize = 1095,
    kMixedTextUnit = 1350,
    kMixedTextWeight = 1258,
    kMixedTextAlign = 1276,
    kMixedTextLeft = 1351,
    kMixedTextTop = 1352,
    kMixedTextRight = 1353,
    kMixedTextBottom = 1354,
};

// kMixedTemplate and kMixedCustom are the two radio buttons of one group. kMixedBrowse and
// kMixedAdvancedEdit are buttons without a stored value, served by HandleClick.
enum MixedContentsPageId : int
{
    kMixedTitle = 1094,
    kMixedTemplate = 1250,
    kMixedCustom = 1201,
    kMixedTemplateSize = 1251,
    kMixedWidth = 1399,
    kMixedHeight = 1400,
    kMixedPath = 1252,
    kMixedBrowse = 1040,
    kMixedText = 1114,
    kMixedAdvancedEdit = 1396,
    kMixedLinkKind = 1253,
    kMixedLink = 1043,
    kMixedHover = 1129,
    kMixedHoverColor = 1355,
};

// A choice with a single item, kept in the bottom of the box's Frame.
inline constexpr std::array<const char*, 1> kBigThemeItems = { "Big Text Box" };
// The position in this list is the shape number that the element stores and the shape tests take:
// 0 is "Left Image - Right Text", 4 is "Left Text - Right Image". Inserting or reordering items
// would change the meaning of stored shapes.
inline constexpr std::array<const char*, 14> kMixedShapeItems = { "Left Image - Right Text",
    "Left Image - Right Title", "Top Title - Left Image - Right Text", "Left Image - Right Title - Right Text",
    "Left Text - Right Image", "Left Title - Right Image", "Top Title - Left Text - Right Image",
    "Left Title - Left Text - Right Image", "Left Image - Bottom Text", "Top Title - Left Image - Bottom Text",
    "Left Image - Middle Title - Bottom Text", "Right Image - Bottom Text", "Top Title - Right Image - Bottom Text",
    "Right Image - Middle Title - Bottom Text" };
// "auto" must stay first, as a change of shape resets the text to index 0.
inline constexpr std::array<const char*, 5> kMixedTextAlignItems = { "auto", "left", "right", "center", "justify" };
// "Custom" must stay last, because its index opens the width and height edits. The assertion in
// the source file checks only the number of items, not which one is last.
inline constexpr std::array<const char*, 12> kMixedTemplateSizeItems = { "16 x 16", "32 x 32", "50 x 50", "64 x 64",
    "110 x 72", "120 x 80", "160 x 90", "160 x 100", "200 x 160", "320 x 240", "400 x 300", "Custom" };
// "No Link" must stay first: the contents page treats each index above 0 as a link.
inline constexpr std::array<const char*, 8> kMixedLinkItems = { "No Link", "Title Link", "Image Link", "Text Link",
    "Title and Image Link", "Image and Text Link", "Title and Text Link", "Title, Image and Text Link" };
// The contents page enables the hover colour from kHoverColour upwards, so an effect that uses no
// colour must go before that index.
inline constexpr std::array<const char*, 4> kMixedHoverItems
    = { "No Change", "Text Bold", "Text Underline", "Text Color Change" };

// The title alignment a shape starts with: "right" for the shapes with the
// image on the right beside the text, else "not-set".
int32_t MixedShapeTitleAlign(int32_t shape);

// Needs no overrides: its tables, passed on by the constructor, describe the whole page to the
// base class.
class CBigBoxPage : public CElementPage
{
public:
    CBigBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);
};

// Adds to its tables the one dependency they can't express: the shape decides which settings apply
// and resets both alignments.
class CBigMixedBoxPage : public CElementPage
{
public:
    CBigMixedBoxPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    void UpdateRules() override;
    bool ElementChange(int id) override;
};

// Edits the same element as CBigMixedBoxPage, so its rules read the shape which that page stored.
class CBigMixedBoxContentsPage : public CElementPage
{
public:
    CBigMixedBoxContentsPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    // May change the element while loading, by setting up its picture size.
    void LoadSteps() override;
    void UpdateRules() override;
    // Handles the browse and advanced edit buttons and ignores the rest.
    void HandleClick(int id) override;
};
