// The Box contents page of the six small box kinds: the title and its
// link, the body title, the body picture of the image types, and the
// contents entries (text and link) after the two leading rows.
#pragma once

#include "element_pages/core/list_page.h"

enum BoxContentsPageId : int
{
    kBoxContentsTitle = 1094,
    kBoxContentsLinkText = 1095,
    kBoxContentsLink = 1041,
    kBoxContentsBodyTitle = 1097,
    kBoxContentsTemplate = 1250,
    kBoxContentsTemplateSize = 1251,
    kBoxContentsCustom = 1201,
    kBoxContentsPath = 1230,
    kBoxContentsBrowse = 1040,
    kBoxContentsList = 1226,
    kBoxContentsUp = 1132,
    kBoxContentsDown = 1133,
    kBoxContentsAdd = 1124,
    kBoxContentsEdit = 1227,
    kBoxContentsRemove = 1125,
    kBoxContentsNewText = 1231,
    kBoxContentsNewLink = 1232,
};

inline constexpr std::array<const char*, 11> kBoxTemplateSizeItems = { "16 x 16", "32 x 32", "50 x 50", "64 x 64",
    "110 x 72", "120 x 80", "160 x 90", "160 x 100", "200 x 160", "320 x 240", "400 x 300" };

class CBoxContentsPage : public CListPage
{
public:
    CBoxContentsPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
        CElementPageServices services);

protected:
    void LoadSteps() override;
    void AfterLoad() override;
    bool ElementChange(int id) override;
    void HandleClick(int id) override;
    std::vector<std::string> Line(const CRecord& record) const override { return record.m_vecTexts; }
    void EditSelected() override { EditDisplayAndLink(); }
    const char* RemovalFormat() const override { return "Remove %d conetents?"; }

private:
    // The template picture, or the user's (any other source).
    void ShowImageSource();
};
