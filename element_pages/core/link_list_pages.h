// The pages whose records are a display text, a link and a mark: the Combo
// Options list (one option marked "O" as the default) and the Custom List
// links (every mark "O").
#pragma once

#include "element_pages/core/list_page.h"

enum ComboOptionsPageId : int
{
    kComboArrangement = 1238,
    kComboDistance = 1243,
    kComboTop = 1244,
    kComboLabel = 1239,
    kComboLabelSize = 1053,
    kComboLabelUnit = 1052,
    kComboLabelColor = 1057,
    kComboLabelSpace = 1152,
    kComboLabelTop = 1156,
    kComboWidth = 1245,
    kComboHeight = 1246,
    kComboOpenAs = 1247,
    kComboFontSize = 1240,
    kComboFontUnit = 1241,
    kComboTextColor = 1242,
    kComboBackColor = 1248,
    kComboList = 1122,
    kComboDisplay = 1123,
    kComboLink = 1041,
    kComboUp = 1132,
    kComboDown = 1133,
    kComboSetDefault = 1134,
    kComboAdd = 1124,
    kComboEdit = 1130,
    kComboRemove = 1125,
};

// The controls of the label, which arrangements 0 and 3 leave out.
inline constexpr int kComboLabelControls[]
    = { kComboLabel, kComboLabelSize, kComboLabelUnit, kComboLabelColor, kComboLabelSpace, kComboLabelTop };

class CComboOptionsPage : public CListPage
{
public:
    CComboOptionsPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
        CElementPageServices services);

protected:
    void LoadSteps() override;
    void AfterLoad() override;
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void HandleClick(int id) override;
    std::vector<std::string> Line(const CRecord& record) const override;
    void EditSelected() override;
    const char* RemovalFormat() const override { return "Remove %d data?"; }
    void AfterRemove() override;

private:
    // The first option becomes the default when none is; true when it did.
    bool RepairDefault();
    void SetDefault();
};

enum CustomListContentsPageId : int
{
    kCustomListList = 1296,
    kCustomListDisplay = 1297,
    kCustomListLink = 1041,
    kCustomListAdd = 1036,
    kCustomListEdit = 1227,
    kCustomListRemove = 1125,
    kCustomListUp = 1307,
    kCustomListDown = 1308,
    kCustomListHelp = 1455,
    // The list's context menu.
    kCustomListClone = 32939,
    kCustomListMenuEdit = 32940,
    kCustomListDelete = 32941,
};

class CCustomListContentsPage : public CListPage
{
public:
    CCustomListContentsPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
        CElementPageServices services);

    // The context menu is offered only with a selection.
    bool HasMenu() const { return m_pBox && FirstSelectedLine() != kNoSelection; }

protected:
    void AfterLoad() override;
    // Another kind's box: the list shows nothing.
    void AfterDetach() override { Refill(); }
    void HandleClick(int id) override;
    std::vector<std::string> Line(const CRecord& record) const override;
    void EditSelected() override;
    const char* RemovalFormat() const override { return "Remove %d list(s)?"; }
};
