// The Common page: a box's name, size, flexible height, lock, spaces and
// font; in the All Layout scope the same (but name and size) for every box
// below the page's root box.
#pragma once

#include "element_tool/core/property_page.h"

#include <array>
#include <functional>
#include <vector>

enum CommonPageId : int
{
    kCommonName = 1054,
    kCommonNameMessage = 1089,
    kCommonNameHelp = 1036,
    kCommonWidth = 1042,
    kCommonHeight = 1043,
    kCommonFlexibleHeight = 1044,
    kCommonFlexibleHelp = 1293,
    kCommonBottomSpace = 1057,
    kCommonLock = 1058,
    kCommonLockHelp = 1294,
    kCommonAllSpaces = 1045,
    kCommonSpaceLeft = 1046,
    kCommonSpaceTop = 1047,
    kCommonSpaceRight = 1048,
    kCommonSpaceBottom = 1049,
    kCommonSpaceHelp = 1295,
    kCommonFamily = 1063,
    kCommonEditFamilies = 1059,
    kCommonFontSize = 1051,
    kCommonFontSizeUnit = 1050,
    kCommonFontWeight = 1090,
    kCommonFontColor = 1053,
    kCommonAlign = 1052,
    kCommonLineHeight = 1056,
    kCommonLineHeightUnit = 1055,
    kCommonLineHeightHelp = 1291,
    kCommonLetterSpacing = 1094,
    kCommonLetterSpacingHelp = 1292,
    kCommonAdjust = 1424,
};

// What only the Common page needs from outside.
struct CCommonPageServices
{
    // The option's font-name list, "not-set" first.
    std::function<std::vector<std::string>()> m_fnFontNames;
    // The font-name list editor; true when the list changed.
    std::function<bool()> m_fnEditFontNames;
    // The layout colour adjustment for the box.
    std::function<void(CLayoutBox& box)> m_fnAdjustColours;
};

class CCommonPage : public CPropertyPage
{
public:
    CCommonPage(IControlSurface& surface, CPageContext& context, CCommonPageServices services = {});

    // The message the name line shows for a name typed into the box's name
    // edit: empty when the name can be stored.
    std::string CheckName(const std::string& typed) const;

protected:
    void OnInit() override;
    void AfterLoad() override;
    bool HandleChange(int id) override;
    void AfterChange(int id) override;
    void HandleCommit(int id) override;
    void HandleClick(int id) override;

private:
    void FillFamilies();
    void LoadFamily();
    void EnableDependentEdits();
    void WarnFlexibleAncestors();

    CCommonPageServices m_services;
    std::vector<std::string> m_vecFamilies;
};

// The name as it is stored: white space trimmed at both ends, every blank
// inside replaced by '_'.
std::string NormaliseBoxName(const std::string& typed);
