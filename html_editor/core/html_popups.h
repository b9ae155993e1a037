// The two small pop-up menus of the editor's toolbar without their windows:
// the font sizes and the three commands, how their entries stack, which
// entry a point hits, and the size and place of each pop-up.
#pragma once

#include "html_editor/core/text_measurer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One entry of the size pop-up: the size it sets in pixels (0 for
// "Default") and its sample font in tenths of a point.
struct CFontSizeEntry
{
    int32_t pixels;
    int32_t pointTenths;
};

inline constexpr std::array<CFontSizeEntry, 19> kFontSizeEntries { {
    { 0, 100 },
    { 8, 60 },
    { 9, 70 },
    { 10, 75 },
    { 11, 80 },
    { 12, 90 },
    { 13, 100 },
    { 14, 105 },
    { 15, 110 },
    { 16, 120 },
    { 17, 130 },
    { 18, 135 },
    { 20, 150 },
    { 22, 165 },
    { 24, 180 },
    { 26, 195 },
    { 28, 210 },
    { 32, 240 },
    { 36, 270 },
} };

// "Default" for the default entry, else the size as "%dpx".
std::string FontSizeEntryText(const CFontSizeEntry& entry);

enum class HtmlMoreCommand
{
    AddImage,
    AddLink,
    ClearFormat,
};

struct CMoreEntry
{
    const char* caption;
    HtmlMoreCommand command;
};

inline constexpr std::array<CMoreEntry, 3> kMoreEntries { {
    { "Add Image", HtmlMoreCommand::AddImage },
    { "Add Link", HtmlMoreCommand::AddLink },
    { "Delete All Format", HtmlMoreCommand::ClearFormat },
} };

// The sample font of the command pop-up, in tenths of a point.
inline constexpr int32_t kMoreFontPointTenths = 100;

struct CPopupBox
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const CPopupBox&, const CPopupBox&) = default;
};

// Stacks the entries from y 3 down at x 5, each as wide as its text and as
// high as its text plus extraHeight.
std::vector<CPopupBox> StackPopupEntries(const std::vector<CTextExtent>& texts, int32_t extraHeight);

// The entry whose top lies above y and whose bottom below it (an entry's
// top and bottom lines hit nothing), or -1.
int32_t PopupEntryAt(const std::vector<CPopupBox>& entries, int32_t y);

// The pop-ups' sizes: as high as their entries with a margin of 3 above
// and below, and at least 90 and 130 wide, wider when an entry needs it.
CPopupBox FontSelectSize(const std::vector<CPopupBox>& entries);
CPopupBox MoreSize(const std::vector<CPopupBox>& entries);

// Where the size pop-up's samples are centred, and where the command
// pop-up's captions end, for a pop-up of that width.
int32_t FontSelectCentreX(int32_t width);
int32_t MoreCaptionRight(int32_t width);

// Moves a pop-up of the box's size, wanted at its x and y, as little as
// needed to lie on the display (left and top edges win over right and
// bottom when it is larger than the display).
CPopupBox KeepOnDisplay(const CPopupBox& popup, const CPopupBox& display);

// Where each pop-up opens, relative to the editor window's top left.
CPopupBox FontSelectOffset(bool wideToolbar, int32_t toolbarHeight);
CPopupBox MoreOffset(bool wideToolbar, int32_t toolbarHeight);
