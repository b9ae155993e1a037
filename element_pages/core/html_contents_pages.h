// The contents pages whose entries are a type name and an HTML fragment:
// the Big Text Box's entries after its sample row, and the rows of the Big
// List Box and the Big Two Panel, edited in the HTML editor dialog.
#pragma once

#include "element_pages/core/list_page.h"

enum HtmlContentsPageId : int
{
    kContentsList = 1226,
    kContentsKind = 1225,
    kBigBoxContentsText = 1041,
    kListContentsText = 1277,
    kContentsAdd = 1124,
    kContentsEdit = 1227,
    kContentsRemove = 1125,
    kContentsUp = 1132,
    kContentsDown = 1133,
};

// The Big Text Box's sample rows: row 0 and four entries.
std::vector<std::string> BigBoxSampleRows();

// Entries of a type name, chosen in the type list, and a fragment typed in
// the text edit or edited in the HTML editor.
class CHtmlContentsPage : public CListPage
{
public:
    CHtmlContentsPage(IControlSurface& surface, CPageContext& context, std::span<const int32_t> kinds,
        IRecordListView& list, CElementPageServices services, CRecordLayout layout, int textId);

protected:
    void HandleClick(int id) override;
    std::vector<std::string> Line(const CRecord& record) const override { return record.m_vecTexts; }
    void EditSelected() override;
    const char* RemovalFormat() const override { return "Remove %d conetents?"; }
    // The editor's settings for an entry of the type.
    virtual CHtmlEditRequest EditRequest(const CLayoutBox& box, const std::string& type) const = 0;

    std::vector<std::string> m_vecKinds;

private:
    int m_nTextId;
};

// Big Text Box: rows 2k-1 and 2k hold entry k's type and text; a box with
// no rows is given the sample entries when it is shown.
class CBigBoxContentsPage : public CHtmlContentsPage
{
public:
    CBigBoxContentsPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
        CElementPageServices services);

protected:
    void OnInit() override;
    void LoadSteps() override;
    void AfterLoad() override;
    // Another kind's box: the new entry starts afresh and the list shows
    // nothing.
    void AfterDetach() override { ShowEntries(); }
    CHtmlEditRequest EditRequest(const CLayoutBox& box, const std::string& type) const override;

private:
    // The new entry starts afresh; the list shows the box's entries.
    void ShowEntries();
};

// Big List Box (kind 20) and Big Two Panel (kind 21): rows as kind name and
// fragment pairs; the kind names offered follow the box's kind.
class CListContentsPage : public CHtmlContentsPage
{
public:
    CListContentsPage(IControlSurface& surface, CPageContext& context, IRecordListView& list,
        CElementPageServices services);

    // The editor's width and default size for a row of that kind name.
    static CHtmlEditRequest RowEditRequest(const CLayoutBox& box, const std::string& kind);

protected:
    void OnInit() override;
    void AfterLoad() override;
    CHtmlEditRequest EditRequest(const CLayoutBox& box, const std::string& type) const override
    {
        return RowEditRequest(box, type);
    }

private:
    void FillKinds(int32_t boxKind);
};
