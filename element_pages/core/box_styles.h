// The small boxes' (kinds 9 to 14) style rules as functions on the box: the
// theme presets, the title style, the coupling of the title's alignment and
// its link's side, the underline width and the text type's list symbol.
#pragma once

#include "model/box/layout_box.h"

#include <array>
#include <cstdint>

inline constexpr std::array<const char*, 9> kBoxThemeItems = { "Flat Box", "Title Bold Box", "Title Shade Box",
    "Simple Under Line", "Title Bold", "Title Shade", "Under Bold Box", "Under Shade", "Inner Title Shade Shade" };
inline constexpr std::array<const char*, 9> kBoxTitleStyleItems = { "No Title", "Simple Title", "Bold Title",
    "Shade Title", "Under Line Title", "Under Bold Title", "Under Shade Title", "Inner Shade Title",
    "U-D Shade Title" };
inline constexpr std::array<const char*, 10> kBoxTitleBackItems = { "Single Color", "Left to Right",
    "Top to Bottom", "Middle", "Uppermost", "Upper", "Lower", "Lowermost", "Half", "Focus Half" };
inline constexpr std::array<const char*, 9> kBoxTitleLinkItems = { "No Link", "Right Type I", "Right Type II",
    "Right F-Symbol", "Right R-Symbol", "Left Type I", "Left Type II", "Left F-Symbol", "Left R-Symbol" };
inline constexpr std::array<const char*, 19> kBoxSymbolItems = { "Tri-L", "Tri-R", "Tri-U", "Tri-D", "Shift-L",
    "Shift-R", "Shift-U", "Shift-D", "D-Shift-L", "D-Shift-R", "D-Shift-U", "D-Shift-D", "Square", "Rhombus",
    "Plus", "Arrow-L", "Arrow-R", "Arrow-U", "Arrow-D" };
inline constexpr std::array<const char*, 12> kBoxTextTypeItems = { "Simple Line", "Simple Underline",
    "Simple UL Custom Type", "Simple UL Round Type", "List", "Focused List", "Left Image Type I",
    "Left Image Type II", "Left Image Type III", "Top Image", "Right Image Type I", "Right Image Type II" };

inline constexpr const char* kBoxUnderlineMessage
    = "To maximize compatibility, please do not set the height to 1. \n(Use 0, 2, 3, 4, 5 and ETC.)";
inline constexpr const char* kBoxResetQuestion = "Reset contents and text space by type?";

// The theme preset (0 to 8) over the box's two theme colours: the text part's
// link and symbol colours, the title's colours, the box's background and
// border; then the preset's title style (ApplyBoxTitleStyle). A preset
// outside 0..8 changes nothing and gives -1, else the title style it chose.
int32_t ApplyBoxThemePreset(CLayoutBox& box, int32_t preset);

// The title style with what it brings: styles 1 to 8 set the title's unit
// to px and its weight (normal for 1, bold for the others), the title
// text's side space to the link's, no title link, and an underline of 2
// pixels for style 4 and none for the others. Style 0 is stored alone.
// True when the page is to show the box again (styles 1 to 8).
bool ApplyBoxTitleStyle(CElementData& data, int32_t style);

// After the title alignment was stored: a left title puts a left link on
// the right and a right title a right link on the left.
void CoupleBoxLinkToAlign(CElementData& data);
// After the title link style was stored: a right link with a right title
// makes the title left, a left link with a left title makes it right.
void CoupleBoxAlignToLink(CElementData& data);

// The underline width kept for a typed one: 1 becomes 2.
int32_t KeptBoxUnderline(int32_t width);

// The text type with its list symbol: "Square" for type 2, "Tri-R" for 8
// and 10, in the text part's colour.
void ChangeBoxTextType(CElementData& data, int32_t type);

// The user agreed to reset the text part: the sample contents of its type
// and the part spaces of a first use.
void ResetBoxTextPart(CLayoutBox& box);
