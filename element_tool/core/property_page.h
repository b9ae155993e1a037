// The binding engine of the Element Tool's property pages: a page is a table
// of rows (control, kind, field of the box, range, fallback, effects) plus
// hooks for its irregular controls, over a control surface. A load fills
// every control and writes nothing; the rules that correct or refuse a value
// act on the user's own edits only; a write that changes a value marks the
// project modified.
#pragma once

#include "element_tool/core/control_surface.h"
#include "model/box/tree_properties.h"

#include <cstdint>
#include <functional>
#include <array>
#include <memory>
#include <set>
#include <span>
#include <string>

class CProject;
class CProjectPage;
class IQuestionPrompter;

// What the pages reach outside themselves. Any callback may be empty.
struct CPageContext
{
    CProject* m_pProject = nullptr;
    IQuestionPrompter* m_pPrompter = nullptr;
    // A write changed the project.
    std::function<void()> m_fnMarkModified;
    // The tool's small layout view is to be drawn again.
    std::function<void()> m_fnRepaintPreview;
    // The current box's name changed: the tool renames its scope item.
    std::function<void()> m_fnRenameCurrent;
    // A "?" button of the shown page: its id and its help picture's file name.
    std::function<void(int id, const std::string& picture)> m_fnShowHelp;

    // The root box of the project's current page, or null.
    CLayoutBox* GetRootBox() const;
};

enum class RowKind
{
    IntEdit,
    FloatEdit,
    // Stored at every keystroke.
    TextEdit,
    // Multi-line; cut at kLongTextLimit code points.
    LongText,
    Check,
    // A drop-down list storing the selected index.
    Choice,
    Color,
};

// What an edit with a range does with a value outside it (or, with
// EmptyRule::Ignore, with an empty text: nothing).
enum class RangeRule
{
    // The stored value goes back into the edit.
    Revert,
    // "0" goes into the edit and 0 is stored.
    Zero,
};

enum class EmptyRule
{
    // Read as 0, as atoi reads it.
    Zero,
    Ignore,
};

enum RowEffect : unsigned
{
    kNoEffect = 0,
    kRepaint = 1,
};

// The field of a box a row edits: the box's own member and, where the
// All Layout scope can edit it, the subtree descriptor of model/box.
struct CBoxField
{
    int32_t& (*m_int)(CLayoutBox&) = nullptr;
    float& (*m_float)(CLayoutBox&) = nullptr;
    std::string& (*m_text)(CLayoutBox&) = nullptr;
    bool& (*m_flag)(CLayoutBox&) = nullptr;
    COLORREF& (*m_color)(CLayoutBox&) = nullptr;

    const CTreeNumber<int32_t>* m_pTreeInt = nullptr;
    const CTreeNumber<float>* m_pTreeFloat = nullptr;
    const CTreeChoice<int32_t>* m_pTreeChoice = nullptr;
    const CTreeChoice<std::string>* m_pTreeText = nullptr;
    const CTreeFlag* m_pTreeFlag = nullptr;
    const CTreeColor* m_pTreeColor = nullptr;

    // The site and page pages' fields: of the project's current page or of
    // the project itself, the same whatever box or scope the tool shows.
    int32_t& (*m_pageInt)(CProjectPage&) = nullptr;
    std::string& (*m_pageText)(CProjectPage&) = nullptr;
    COLORREF& (*m_pageColor)(CProjectPage&) = nullptr;
    std::string& (*m_projectText)(CProject&) = nullptr;

    bool HasTreeSetter() const
    {
        return m_pTreeInt || m_pTreeFloat || m_pTreeChoice || m_pTreeText || m_pTreeFlag || m_pTreeColor;
    }
    bool IsRecord() const { return m_pageInt || m_pageText || m_pageColor || m_projectText; }
};

// Fields from the subtree descriptors, and fields of one box only.
CBoxField TreeField(const CTreeNumber<int32_t>& property);
CBoxField TreeField(const CTreeNumber<float>& property);
CBoxField TreeField(const CTreeChoice<int32_t>& property);
CBoxField TreeField(const CTreeChoice<std::string>& property);
CBoxField TreeField(const CTreeFlag& property);
CBoxField TreeField(const CTreeColor& property);
CBoxField BoxInt(int32_t& (*field)(CLayoutBox&));
CBoxField BoxText(std::string& (*field)(CLayoutBox&));
CBoxField PageInt(int32_t& (*field)(CProjectPage&));
CBoxField PageText(std::string& (*field)(CProjectPage&));
CBoxField PageColor(COLORREF& (*field)(CProjectPage&));
CBoxField ProjectText(std::string& (*field)(CProject&));

struct CBindingRow
{
    CBindingRow() = default;
    CBindingRow(int id, RowKind kind, CBoxField field)
        : m_nId(id)
        , m_kind(kind)
        , m_field(field)
    {
    }

    int m_nId = 0;
    RowKind m_kind = RowKind::IntEdit;
    CBoxField m_field;
    // Numbers: the range, when m_bRanged.
    bool m_bRanged = false;
    double m_fMin = 0;
    double m_fMax = 0;
    RangeRule m_boxRange = RangeRule::Revert;
    RangeRule m_allRange = RangeRule::Zero;
    EmptyRule m_boxEmpty = EmptyRule::Zero;
    EmptyRule m_allEmpty = EmptyRule::Zero;
    unsigned m_effects = kNoEffect;
    // Numbers below it are shown as it (a height below 1 shows "1").
    int32_t m_nShowAtLeast = INT32_MIN;
    // The text of a row without a subtree setter in the All Layout scope,
    // where it is disabled.
    const char* m_pszAllLayoutText = "";
    // Choice: its items, filled once.
    std::span<const char* const> m_items;
};

// The range every size and space edit shares.
inline constexpr double kSizeMax = 1000000;
// Multi-line texts are cut here (code points).
inline constexpr size_t kLongTextLimit = 1024000;

// An "all sides" control over four side rows of the same kind: it shows
// the value the four share (empty, or no selection, where they differ) and
// a change of it goes into all four. An out-of-range number follows the
// rules; Revert in box mode puts the first side's value back, in the All
// Layout scope it empties the edit; either way nothing is applied.
struct CSideGroup
{
    int m_nAllId = 0;
    std::array<int, 4> m_anSides {};
    RangeRule m_boxRange = RangeRule::Zero;
    RangeRule m_allRange = RangeRule::Zero;
    // Text groups copy their text into the sides and show nothing shared.
};

// A help button and its picture.
struct CHelpButton
{
    int m_nId;
    const char* m_pszPicture;
};

class CPropertyPage
{
public:
    CPropertyPage(IControlSurface& surface, CPageContext& context, std::span<const CBindingRow> rows,
        std::span<const CHelpButton> help = {}, std::span<const CSideGroup> groups = {});
    virtual ~CPropertyPage() = default;
    CPropertyPage(const CPropertyPage&) = delete;
    CPropertyPage& operator=(const CPropertyPage&) = delete;

    // Fills the fixed lists; once, after the controls exist.
    void Init();
    // Shows the box (null: the All Layout scope, the current page's root
    // box's children). Writes nothing but the page's load steps. A page
    // that serves some kinds only neither loads nor writes any other box
    // (nor the All Layout scope).
    void Load(CLayoutBox* box);
    // Takes the box as Load does and takes the load steps that write, but
    // leaves the controls as they are: a page out of view, filled by a
    // Load before it shows.
    void TakeBox(CLayoutBox* box);
    // The page lets go of its box without a load (the tree changed).
    void Detach();
    // A page out of view that holds no box shows a new box of the first
    // kind it serves, then lets go of it, so that the first box of that
    // kind to load changes only the controls where it differs from a new
    // one. What the load steps write stays in that box: nothing is marked
    // modified or drawn again. A page that serves every box shows a box as
    // the model makes it (a group).
    void ShowNewBox();

    // The user's changes: an edit's text, a list's selection, a check box,
    // a colour picker.
    void OnChange(int id);
    // Enter or the focus leaving an edit.
    void OnCommit(int id);
    void OnClick(int id);
    // Commits what waits for Enter or the focus leaving (before the tree
    // changes, while the box still exists).
    void CommitPending();

    CLayoutBox* GetBox() const { return m_pBox; }
    bool IsAllLayout() const { return m_pBox == nullptr; }
    const CBindingRow* FindRow(int id) const;

protected:
    // Hooks. HandleChange sees a change before the table and returns true
    // when it took it; AfterChange follows a row's handling.
    virtual void OnInit() {}
    // The fixed lists a derived page keeps in tables of its own, filled by
    // Init before OnInit.
    virtual void InitLists() {}
    // The load steps that write (first-use defaults, repairs), before the
    // controls are filled. They touch no control: a page out of view takes
    // them alone when it takes a box (TakeBox).
    virtual void BeforeLoad() {}
    virtual void AfterLoad() {}
    // The page let go of its box (another kind or scope, or a tree change).
    virtual void AfterDetach() {}
    virtual bool HandleChange(int /*id*/) { return false; }
    virtual void AfterChange(int /*id*/) {}
    virtual void HandleCommit(int /*id*/) {}
    virtual void HandleClick(int /*id*/) {}

    // Ids that wait for a commit.
    void MarkPending(int id) { m_setPending.insert(id); }
    // The element kinds the page serves; none set: every box and the All
    // Layout scope.
    void ServeKinds(std::span<const int32_t> kinds) { m_kinds = kinds; }
    bool Serves(const CLayoutBox* box) const;
    std::span<const CBindingRow> Rows() const { return m_rows; }

    // Writing: box mode into m_pBox, All Layout into every child's subtree.
    // True when a value changed (the project is then marked modified).
    bool WriteInt(const CBindingRow& row, int32_t value);
    bool WriteFloat(const CBindingRow& row, float value);
    bool WriteText(const CBindingRow& row, const std::string& value);
    bool WriteFlag(const CBindingRow& row, bool value);
    bool WriteColor(const CBindingRow& row, const CColorChoice& choice);
    // A write the table does not describe: the page changed something.
    void NoteWrite(bool changed, unsigned effects);

    void LoadRow(const CBindingRow& row);
    // A row's change as the table says; false when nothing was read.
    void ApplyRow(const CBindingRow& row);
    // Reads an edit's number by the row's rules: the value, or none when
    // the edit was corrected or the text is to be ignored.
    bool ReadNumber(const CBindingRow& row, double& value);

    // The group's all control from its four sides.
    void UpdateGroup(const CSideGroup& group);
    void ApplyGroup(const CSideGroup& group);
    const CSideGroup* FindGroupOfSide(int id) const;

    void ShowMessage(const std::string& text) const;
    void ShowHelp(int id, const std::string& picture) const;

    // The project's current page, or null.
    CProjectPage* CurrentPage() const;
    // The field a record row edits; null for a box row or with no page.
    int32_t* RecordInt(const CBoxField& field) const;
    std::string* RecordText(const CBoxField& field) const;
    COLORREF* RecordColor(const CBoxField& field) const;

    IControlSurface& m_surface;
    CPageContext& m_context;
    CLayoutBox* m_pBox = nullptr;
    CLayoutBox* m_pRoot = nullptr;

private:
    template <typename T> bool WriteField(const CBindingRow& row, T& (*field)(CLayoutBox&), const T& value);
    template <typename T> bool WriteRecord(const CBindingRow& row, T* record, const T& value);
    void LoadRecordRow(const CBindingRow& row);

    std::span<const CBindingRow> m_rows;
    std::span<const CHelpButton> m_help;
    std::span<const CSideGroup> m_groups;
    std::span<const int32_t> m_kinds;
    std::set<int> m_setPending;
    // The page edits the project or its current page: its changes count
    // in every scope.
    bool m_bRecords = false;
    // ShowNewBox is loading: its writes are no one's.
    bool m_bShowingNewBox = false;
    // The root over the new box ShowNewBox shows.
    std::unique_ptr<CLayoutBox> m_pNewBoxRoot;
};

// The text an int edit reads as: atoi's reading; "inf" and "nan" and other
// letters after the sign count as out of range for a float edit.
bool IsFloatTextReadable(const std::string& text);
