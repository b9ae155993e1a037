// The Flash Frame and Java Script pages: a frame aligned left, centred or
// right with spaces, holding a Flash movie or the user's own code.
#pragma once

#include "element_pages/core/element_page.h"

// The position controls both pages share.
enum PositionId : int
{
    kPositionAlign = 1100,
    kPositionLeft = 1046,
    kPositionTop = 1047,
    kPositionRight = 1048,
};

enum FlashFramePageId : int
{
    kFlashMovie = 1202,
    kFlashCustom = 1201,
    kFlashWidth = 1052,
    kFlashHeight = 1053,
    kFlashLink = 1331,
    kFlashAddress = 1041,
    kFlashFile = 1332,
    kFlashPath = 1042,
    kFlashBrowse = 1040,
    kFlashCustomHelp = 1295,
    kFlashCode = 1043,
};

enum JavaScriptPageId : int
{
    kJavaScriptCode = 1356,
};

inline constexpr std::array<const char*, 3> kPositionAlignItems = { "left", "center", "right" };
// The movie files of the file dialog, in either case.
inline constexpr const char* kFlashFilter = "Flash File (*.swf)|*.swf;*.SWF||";
inline constexpr const char* kFlashNote = "Youtube can be hang in preview for various reasons.\n"
                                          "So, please paste your youtube code right before generate\n"
                                          "a website if there is a hang.";

// Enables the side spaces by the alignment list's selection: "left" the
// left space, "right" (or any other) the right one, "center" neither.
void UpdatePositionRule(IControlSurface& surface);

class CFlashFramePage : public CElementPage
{
public:
    CFlashFramePage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    void UpdateRules() override;
    void HandleClick(int id) override;
};

class CJavaScriptPage : public CElementPage
{
public:
    CJavaScriptPage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    void UpdateRules() override;
};
