// The Quick Link and Tag pages: links as display text and link pairs, the
// box-style presets and the look of the links.
#pragma once

#include "element_pages/core/list_page.h"
#include "model/box/box_style_preset.h"

#include <functional>

// Applies a box-style preset (1 to 4) with the background and border
// colours to the box.
using BoxStylePresetFn = std::function<void(CLayoutBox& box, COLORREF background, int preset, COLORREF border)>;


enum QuickLinkPageId : int
{
    kQuickList = 1122,
    kQuickDisplay = 1123,
    kQuickLink = 1041,
    kQuickAdd = 1124,
    kQuickRemove = 1125,
    kQuickPreset = 1060,
    kQuickDirection = 1188,
    kQuickPresetBack = 1132,
    kQuickPresetBorder = 1139,
    kQuickStyle = 1128,
    kQuickSeparator = 1094,
    kQuickFirstLeft = 1046,
    kQuickFirstTop = 1047,
    kQuickSpaceLeft = 1133,
    kQuickSpaceTop = 1135,
    kQuickSpaceRight = 1137,
    kQuickSpaceBottom = 1138,
    kQuickFontColor = 1136,
    kQuickSize = 1051,
    kQuickHover = 1129,
    kQuickHoverColor = 1134,
};

enum TagPageId : int
{
    kTagList = 1151,
    kTagDisplay = 1123,
    kTagLink = 1041,
    kTagAdd = 1124,
    kTagRemove = 1125,
    kTagUp = 1367,
    kTagDown = 1368,
    kTagAlign = 1100,
    kTagSeparator = 1148,
    kTagSideSpace = 1146,
    kTagTopSpace = 1147,
    kTagPreset = 1060,
    kTagPresetBack = 1132,
    kTagPresetBorder = 1190,
    kTagUnderline = 1156,
    kTagHasText = 1153,
    kTagText = 1136,
    kTagHasBack = 1094,
    kTagBack = 1137,
    kTagHoverUnderline = 1157,
    kTagHasHoverText = 1154,
    kTagHoverText = 1155,
    kTagHasHoverBack = 1096,
    kTagHoverBack = 1135,
};

// The pages' shared part: the pairs, added from two edits (an empty display
// text adds nothing), edited in the text and link dialog, removed after the
// question "Remove %d file(s)?"; and the preset list.
class CLinkPairPage : public CListPage
{
public:
    CLinkPairPage(IControlSurface& surface, CPageContext& context, std::span<const int32_t> kinds,
        std::span<const CBindingRow> rows, IRecordListView& list, CElementPageServices services,
        BoxStylePresetFn preset);

protected:
    std::vector<std::string> Line(const CRecord& record) const override { return record.m_vecTexts; }
    void EditSelected() override;
    const char* RemovalFormat() const override { return "Remove %d file(s)?"; }
    // Add, Remove and a preset choice; false for another id.
    bool HandlePairClick(int id);
    // A preset chosen in the list: stored in the slot and applied.
    void ApplyPreset(int32_t& slot, int backId, int borderId);

private:
    BoxStylePresetFn m_fnPreset;
};

class CQuickLinkPage : public CLinkPairPage
{
public:
    CQuickLinkPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
        CElementPageServices services, BoxStylePresetFn preset);

protected:
    void OnInit() override;
    void LoadSteps() override { StoreFontSize(); }
    void AfterLoad() override;
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void AfterChange(int id) override;
    void HandleClick(int id) override;

private:
    // The text size also becomes the box's font size in px.
    void StoreFontSize();
};

class CTagPage : public CLinkPairPage
{
public:
    CTagPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
        CElementPageServices services, BoxStylePresetFn preset);

protected:
    void OnInit() override;
    void AfterLoad() override;
    // Each colour with its check, the side space unless centred.
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void HandleClick(int id) override;

private:
    // The four colour flags from their checks, whichever was clicked.
    void StoreColorChecks();
};
