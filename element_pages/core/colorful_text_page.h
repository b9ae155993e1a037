// The Colorful Text page: the box's default text properties and its pieces
// of text, nine rows each, new ones typed in the page and existing ones
// edited in the item editor.
#pragma once

#include "element_pages/core/list_page.h"

#include <functional>

enum ColorfulTextPageId : int
{
    kColorfulSpaceLeft = 1046,
    kColorfulSpaceTop = 1047,
    kColorfulSpaceRight = 1048,
    kColorfulSpaceBottom = 1049,
    kColorfulFamily = 1360,
    kColorfulColor = 1359,
    kColorfulSize = 1361,
    kColorfulUnit = 1362,
    kColorfulWeight = 1363,
    kColorfulAlign = 1364,
    kColorfulLinkColor = 1370,
    kColorfulUnderline = 1156,
    kColorfulBold = 1093,
    kColorfulHover = 1129,
    kColorfulHoverColor = 1355,
    kColorfulList = 1226,
    kColorfulEdit = 1227,
    kColorfulRemove = 1125,
    kColorfulUp = 1367,
    kColorfulDown = 1368,
    // The new piece.
    kColorfulPieceText = 1114,
    kColorfulPieceSize = 1051,
    kColorfulPieceUnit = 1050,
    kColorfulPieceBold = 1118,
    kColorfulPieceColor = 1053,
    kColorfulPieceLink = 1369,
    kColorfulAdd = 1036,
};

// The "Size" column of a piece: by its unit, the whole size with "px", "%"
// or "pt", the size with six decimals and "em", or nothing.
std::string ColorfulSizeText(const std::string& size, const std::string& unit);

class CColorfulTextPage : public CListPage
{
public:
    // fontNames: the font-name list of the options, after "not-set".
    CColorfulTextPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
        CElementPageServices services, std::function<std::vector<std::string>()> fontNames);

protected:
    void OnInit() override;
    void AfterLoad() override;
    // The sizes need a unit, the hover colour a hover that colours.
    void UpdateRules() override;
    bool ElementChange(int id) override;
    void HandleClick(int id) override;
    std::vector<std::string> Line(const CRecord& record) const override;
    void EditSelected() override;
    const char* RemovalFormat() const override { return "Remove %d conetents?"; }

private:
    std::function<std::vector<std::string>()> m_fnFontNames;
    std::vector<std::string> m_vecFamilies;
};
