// The property pages of the list-like kinds: a page's controls through the
// binding engine and its list view of records, with the editing dialogs of
// the page services and the questions of the page context, which tests
// script.
#pragma once

#include "element_pages/core/element_page.h"
#include "element_pages/core/record_list.h"

#include <optional>
#include <utility>
#include <vector>

// A page's list view: lines of column texts and a selection.
class IRecordListView
{
public:
    virtual ~IRecordListView() = default;
    virtual void SetLines(const std::vector<std::vector<std::string>>& lines) = 0;
    // The selected lines, ascending.
    virtual std::vector<int> GetSelection() const = 0;
    // Only this line is selected and focused, and the list has the focus.
    virtual void SelectLine(int line) = 0;
};

// An element page with a list view of the box's records.
class CListPage : public CElementPage
{
public:
    CListPage(IControlSurface& surface, CPageContext& context, std::span<const int32_t> kinds,
        std::span<const CBindingRow> rows, IRecordListView& list, CElementPageServices services,
        CRecordLayout layout);

    // The list view's double-click and its Delete key.
    void OnListActivate() { EditSelected(); }
    void OnListDelete() { RemoveSelected(); }

protected:
    // The box's records; only while the page has a box.
    CRecordList Records() const;
    // The list view's lines from the records.
    void Refill();
    void NoteChange() { NoteWrite(true, kNoEffect); }

    // The line of a record.
    virtual std::vector<std::string> Line(const CRecord& record) const = 0;
    virtual void EditSelected() {}
    // The question before removing ("%d" for the count).
    virtual const char* RemovalFormat() const = 0;
    virtual void AfterRemove() {}

    // Remove: asks, then removes the selected records.
    void RemoveSelected();
    // Delete: the first selected record, without asking.
    void DeleteFirstSelected();
    // Up and Down on the first selected record; the list follows it.
    void MoveSelected(bool up);
    void CloneFirstSelected();
    // Edit, Remove, Up and Down by their ids; false for another id.
    struct CListButtons
    {
        int m_nEdit;
        int m_nRemove;
        int m_nUp;
        int m_nDown;
    };
    bool HandleListButton(int id, const CListButtons& buttons);
    // After an edit of the line: the list shows it selected.
    void AfterEdit(int line);
    // The first selected record's first two strings (display text and link)
    // in the text and link dialog; its third becomes the mark when one is
    // given, the rest stay.
    void EditDisplayAndLink(const char* mark = nullptr);
    int FirstSelectedLine() const { return FirstSelected(m_list.GetSelection()); }
    IRecordListView& m_list;
    CRecordLayout m_layout;
};

// width − the sides' spaces, at least 1.
int32_t ContentWidth(int32_t width, std::initializer_list<const RECT*> spaces);
// The size when its unit is px, its fraction dropped.
std::optional<int32_t> PixelFontSize(float size, int32_t unit);
