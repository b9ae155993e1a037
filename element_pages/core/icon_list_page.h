// The Icon List page: the arrangement and spacing of the icons, and the
// icons in three parallel lists (picture, link, source; model/box/
// icon_lists.h), added from the icon picker or a picture path and edited in
// the image and link dialog.
#pragma once

#include "element_pages/core/list_page.h"

enum IconListPageId : int
{
    kIconAlign = 1100,
    kIconSpaceLeft = 1046,
    kIconSpaceTop = 1047,
    kIconSpaceRight = 1048,
    kIconEachSpace = 1049,
    kIconList = 1296,
    kIconUp = 1307,
    kIconDown = 1308,
    kIconEdit = 1227,
    kIconRemove = 1125,
    kIconBuiltIn = 1434,
    kIconPicker = 51,
    kIconCustom = 1201,
    kIconCustomPath = 1252,
    kIconBrowse = 1040,
    kIconLink = 1041,
    kIconAdd = 1036,
};

inline constexpr const char* kIconListNote
    = "Icon   ( Semi-Transparet (S-Trn.) icons are not supported by IE6. )";

// The icon picker: the file name of its selected icon (empty when it holds
// none), and selecting one by name.
class IIconPicker
{
public:
    virtual ~IIconPicker() = default;
    virtual std::string GetSelectedIcon() const = 0;
    virtual void SelectIcon(const std::string& name) = 0;
};

class CIconListPage : public CListPage
{
public:
    CIconListPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
        CElementPageServices services, IIconPicker& picker);

    // A click on a thumbnail: the built-in icon that loads with the box.
    void OnIconPicked();

protected:
    void OnInit() override;
    void AfterLoad() override;
    // The side spaces the arrangement uses.
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void HandleClick(int id) override;
    std::vector<std::string> Line(const CRecord& record) const override;
    void EditSelected() override;
    const char* RemovalFormat() const override { return "Remove %d list(s)?"; }

private:
    void ShowSource(bool builtIn);
    IIconPicker& m_picker;
};
