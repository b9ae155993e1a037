// The binding engine: loading rows into controls and the user's changes
// back into the box or the page's subtrees.
#include "element_tool/core/property_page.h"

#include "model/files/question_prompter.h"
#include "model/project/project.h"
#include "model/text/control_values.h"
#include "model/text/css_text.h"
#include "model/text/utf8_text.h"

#include <algorithm>
#include <cmath>

// Moves values between the tool's controls and the model by way of binding rows, each naming a
// control, its kind and its accessors. Init fills the choice lists and belongs before the first
// Load, which sets the target, loads the rows, then the side groups, then calls the page's hook.
// OnChange offers a change to the page's hook first, then to the groups, then to the rows, and the
// write functions report real changes through NoteWrite. m_pBox and m_pRoot are the shared target:
// a box means that box alone, a root without a box means the boxes below it, and page or project
// fields depend on neither.
CLayoutBox* CPageContext::GetRootBox() const
{
    if (!m_pProject || !m_pProject->m_pCurrentPage) {
        return nullptr;
    }
    return &m_pProject->m_pCurrentPage->m_root;
}

// Keeps the property's address as well as its accessor, so the property must outlive the field.
// The accessor serves a single box and the property serves All Layout; taking both from one object
// keeps the two scopes on the same member.
CBoxField TreeField(const CTreeNumber<int32_t>& property)
{
    CBoxField field;
    field.m_int = property.m_field;
    field.m_pTreeInt = &property;
    return field;
}

CBoxField TreeField(const CTreeNumber<float>& property)
{
    CBoxField field;
    field.m_float = property.m_field;
    field.m_pTreeFloat = &property;
    return field;
}

CBoxField TreeField(const CTreeChoice<int32_t>& property)
{
    CBoxField field;
    field.m_int = property.m_field;
    field.m_pTreeChoice = &property;
    return field;
}

CBoxField TreeField(const CTreeChoice<std::string>& property)
{
    CBoxField field;
    field.m_text = property.m_field;
    field.m_pTreeText = &property;
    return field;
}

CBoxField TreeField(const CTreeFlag& property)
{
    CBoxField field;
    field.m_flag = property.m_field;
    field.m_pTreeFlag = &property;
    return field;
}

CBoxField TreeField(const CTreeColor& property)
{
    CBoxField field;
    // The colour comes with a flag saying whether it is set. The flag accessor may be null, and
    // the colour then counts as set.
    field.m_color = property.m_field;
    field.m_flag = property.m_flag;
    field.m_pTreeColor = &property;
    return field;
}

// A field made here or by BoxText has no tree property, so it can be edited for a single box but
// is disabled in All Layout.
CBoxField BoxInt(int32_t& (*field)(CLayoutBox&))
{
    CBoxField result;
    result.m_int = field;
    return result;
}

CBoxField BoxText(std::string& (*field)(CLayoutBox&))
{
    CBoxField result;
    result.m_text = field;
    return result;
}

// Fields of the page or the project fill only a record accessor and leave the box accessors null.
// Code that handles a row must therefore test IsRecord before it calls m_int, m_text or m_color.
CBoxField PageInt(int32_t& (*field)(CProjectPage&))
{
    CBoxField result;
    result.m_pageInt = field;
    return result;
}

CBoxField PageText(std::string& (*field)(CProjectPage&))
{
    CBoxField result;
    result.m_pageText = field;
    return result;
}

CBoxField PageColor(COLORREF& (*field)(CProjectPage&))
{
    CBoxField result;
    result.m_pageColor = field;
    return result;
}

CBoxField ProjectText(std::string& (*field)(CProject&))
{
    CBoxField result;
    result.m_projectText = field;
    return result;
}

namespace {

template <typename T> bool Assign(T& target, const T& value)
{
    // The result says whether the value really changed. NoteWrite relies on it, so storing the
    // same value again doesn't mark the project modified.
    if (target == value) {
        return false;
    }
    target = value;
    return true;
}

// The value into the box and every box below it; true when one changed.
template <typename T> bool AssignSubtree(CLayoutBox& box, T& (*field)(CLayoutBox&), const T& value)
{
    bool changed = Assign(field(box), value);
    for (CLayoutBox& child : box.m_vecChildren) {
        // The call stands left of the || on purpose: the other way round, the first change would
        // short-circuit the rest and the later children would keep their old value.
        changed = AssignSubtree(child, field, value) || changed;
    }
    return changed;
}

// In the box, or in every child's subtree of the root.
template <typename T>
bool AssignScoped(CLayoutBox* box, CLayoutBox* root, T& (*field)(CLayoutBox&), const T& value)
{
    // A row without this accessor writes nothing and reports no change.
    if (!field) {
        return false;
    }
    // A box takes precedence over the root, and its children are not touched.
    if (box) {
        return Assign(field(*box), value);
    }
    bool changed = false;
    if (root) {
        // The root's own field is left as it is, in line with the loading code, which reports on
        // the boxes below it.
        for (CLayoutBox& child : root->m_vecChildren) {
            changed = AssignSubtree(child, field, value) || changed;
        }
    }
    return changed;
}

// 1 when every box below the root has the flag, 0 when none has, -1 mixed
// (or no box).
int SharedFlagBelow(CLayoutBox& root, bool& (*flag)(CLayoutBox&))
{
    // -1 stands for "no box seen yet", which is also the right answer when the root has no
    // children.
    int seen = -1;
    bool mixed = false;
    // A std::function gives the lambda a name it can call itself by. Flags 1, 1, 0 set seen to 1,
    // then mixed, and the result is -1.
    std::function<void(CLayoutBox&)> walk = [&](CLayoutBox& box) {
        const int value = flag(box) ? 1 : 0;
        if (seen == -1) {
            seen = value;
        } else if (seen != value) {
            mixed = true;
        }
        for (CLayoutBox& child : box.m_vecChildren) {
            walk(child);
        }
    };
    for (CLayoutBox& child : root.m_vecChildren) {
        walk(child);
    }
    return mixed ? -1 : seen;
}

bool IsBlankText(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// At most limit code points, never splitting a sequence.
std::string CutCodePoints(const std::string& text, size_t limit)
{
    size_t at = 0;
    // Counts code points but moves by bytes: for "aéb" and a limit of 2 the position goes 0, 1, 3,
    // and the first three bytes, "aé", are kept.
    for (size_t count = 0; at < text.size() && count < limit; ++count) {
        size_t length = 0;
        DecodeUtf8At(text, at, length);
        // A length of zero still moves on by one byte, so the loop ends on malformed text too.
        at += length > 0 ? length : 1;
    }
    return at < text.size() ? text.substr(0, at) : text;
}

} // namespace

bool IsFloatTextReadable(const std::string& text)
{
    // Looks at the first character after blanks and one sign, not at the whole text. Blank text,
    // "-", "-.5" and "1x" pass, so a number that is half typed isn't refused; "abc" and "-x" fail.
    size_t i = text.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) {
        return true;
    }
    if (text[i] == '-' || text[i] == '+') {
        ++i;
    }
    return i >= text.size() || (text[i] >= '0' && text[i] <= '9') || text[i] == '.';
}

// Whether the rows include a page or project field is worked out once here. Such a page must
// accept changes even when there is neither a box nor a root.
CPropertyPage::CPropertyPage(IControlSurface& surface, CPageContext& context, std::span<const CBindingRow> rows,
    std::span<const CHelpButton> help, std::span<const CSideGroup> groups)
    : m_surface(surface)
    , m_context(context)
    , m_rows(rows)
    , m_help(help)
    , m_groups(groups)
    , m_bRecords(std::any_of(rows.begin(), rows.end(), [](const CBindingRow& row) { return row.m_field.IsRecord(); }))
{
}

CProjectPage* CPropertyPage::CurrentPage() const
{
    return m_context.m_pProject ? m_context.m_pProject->m_pCurrentPage : nullptr;
}

// Gives the address of the member itself, so a write through it changes the page. Null means that
// there is no current page or that the field is of another type.
int32_t* CPropertyPage::RecordInt(const CBoxField& field) const
{
    CProjectPage* page = CurrentPage();
    return page && field.m_pageInt ? &field.m_pageInt(*page) : nullptr;
}

std::string* CPropertyPage::RecordText(const CBoxField& field) const
{
    // Comes before the page test because a project text can be edited while the project has no
    // current page.
    if (field.m_projectText) {
        return m_context.m_pProject ? &field.m_projectText(*m_context.m_pProject) : nullptr;
    }
    CProjectPage* page = CurrentPage();
    return page && field.m_pageText ? &field.m_pageText(*page) : nullptr;
}

COLORREF* CPropertyPage::RecordColor(const CBoxField& field) const
{
    CProjectPage* page = CurrentPage();
    return page && field.m_pageColor ? &field.m_pageColor(*page) : nullptr;
}

void CPropertyPage::Init()
{
    for (const CBindingRow& row : m_rows) {
        if (row.m_kind == RowKind::Choice && !row.m_items.empty()) {
            m_surface.SetItems(row.m_nId, std::vector<std::string>(row.m_items.begin(), row.m_items.end()));
        }
    }
    for (const CSideGroup& group : m_groups) {
        // The control for all four sides borrows the first side's items, so that an index means
        // the same in all five lists and can be copied between them.
        const CBindingRow* side = FindRow(group.m_anSides[0]);
        if (side && side->m_kind == RowKind::Choice && !side->m_items.empty()) {
            m_surface.SetItems(
                group.m_nAllId, std::vector<std::string>(side->m_items.begin(), side->m_items.end()));
        }
    }
    InitLists();
    OnInit();
}

const CBindingRow* CPropertyPage::FindRow(int id) const
{
    // The first row with the id wins, so an id should occur once in a table.
    for (const CBindingRow& row : m_rows) {
        if (row.m_nId == id) {
            return &row;
        }
    }
    return nullptr;
}

bool CPropertyPage::Serves(const CLayoutBox* box) const
{
    // A page with no kinds listed serves any box and also no box, which is how it gets to All
    // Layout. A page with kinds is detached when there is no box.
    if (m_kinds.empty()) {
        return true;
    }
    return box && std::find(m_kinds.begin(), m_kinds.end(), box->m_nType) != m_kinds.end();
}

void CPropertyPage::TakeBox(CLayoutBox* box)
{
    if (!Serves(box)) {
        // Another kind, or no box: the controls keep what they show and
        // nothing reaches a box.
        Detach();
        return;
    }
    m_pBox = box;
    // The root is set even when there is a box; code that has to tell the two scopes apart tests
    // m_pBox first.
    m_pRoot = m_context.GetRootBox();
    // Drops edits still waiting for a commit. CommitPending has to run before the target changes
    // if they are to be kept, because afterwards they would be applied to the wrong box.
    m_setPending.clear();
    BeforeLoad();
}

void CPropertyPage::Load(CLayoutBox* box)
{
    TakeBox(box);
    // TakeBox has already detached the page in this case but returns nothing, so the test is
    // repeated to leave the controls as they are.
    if (!Serves(box)) {
        return;
    }
    struct SLoadBracket
    {
        IControlSurface& m_surface;
        explicit SLoadBracket(IControlSurface& surface)
            : m_surface(surface)
        {
            m_surface.BeginLoad();
        }
        // The destructor closes the bracket on any way out, exceptions included. It runs after
        // AfterLoad, so what the page's hook sets still counts as part of the load.
        ~SLoadBracket() { m_surface.EndLoad(); }
    } bracket(m_surface);
    for (const CBindingRow& row : m_rows) {
        LoadRow(row);
    }
    // Groups come after the rows because UpdateGroup reads the side controls, which must already
    // show the new values.
    for (const CSideGroup& group : m_groups) {
        const CBindingRow* side = FindRow(group.m_anSides[0]);
        // In All Layout the first side speaks for the group: if it can't be written to a subtree,
        // the shared control is off.
        m_surface.Enable(group.m_nAllId, m_pBox || (m_pRoot && side && side->m_field.HasTreeSetter()));
        UpdateGroup(group);
    }
    AfterLoad();
}

void CPropertyPage::ShowNewBox()
{
    // A page that is showing a real box keeps it.
    if (m_pBox) {
        return;
    }
    // A child of a page's root, as every box the tool shows. It stays with
    // the page, so that a page remembering the last box it showed (by its
    // address) never takes another box for it. A page that serves every
    // box shows a box as the model makes it.
    if (!m_pNewBoxRoot) {
        // Made once and kept, so the child vector doesn't grow again and the box's address stays
        // the same from one call to the next.
        m_pNewBoxRoot = std::make_unique<CLayoutBox>();
        m_pNewBoxRoot->m_vecChildren.emplace_back();
        if (!m_kinds.empty()) {
            m_pNewBoxRoot->m_vecChildren.front().m_nType = m_kinds.front();
        }
        // Follows the adding of the child, since the parent links are set over the finished tree.
        m_pNewBoxRoot->LinkParents(nullptr);
    }
    // While this is set NoteWrite stays silent, so a page hook that writes during the load can't
    // mark the project modified.
    m_bShowingNewBox = true;
    Load(&m_pNewBoxRoot->m_vecChildren.front());
    m_bShowingNewBox = false;
    // The controls keep showing the new box's values, but a later change finds no box or root to
    // write to.
    Detach();
}

void CPropertyPage::Detach()
{
    // The controls are not touched. Fields of the page or project stay editable, because they are
    // reached through the context and not through these pointers.
    m_pBox = nullptr;
    m_pRoot = nullptr;
    m_setPending.clear();
    AfterDetach();
}

// A field of the page or the project: shown in every scope; disabled and
// empty when there is none.
void CPropertyPage::LoadRecordRow(const CBindingRow& row)
{
    const int id = row.m_nId;
    int32_t* number = RecordInt(row.m_field);
    std::string* text = RecordText(row.m_field);
    COLORREF* colour = RecordColor(row.m_field);
    // A field made by the functions above has one record accessor, so at most one of the three is
    // set, and none when its page or project is absent.
    m_surface.Enable(id, number || text || colour);
    switch (row.m_kind) {
    case RowKind::IntEdit:
        m_surface.SetText(id, number ? FormatInt(*number) : std::string());
        break;
    case RowKind::TextEdit:
    case RowKind::LongText:
        m_surface.SetText(id, text ? *text : std::string());
        break;
    case RowKind::Choice: {
        // A stored index outside the list shows as no selection and stays stored: with four items,
        // 7 gives -1 in the control. An empty item list means the row doesn't know the range, and
        // the index is passed on unchecked.
        const bool listed
            = number && (row.m_items.empty() || (*number >= 0 && size_t(*number) < row.m_items.size()));
        m_surface.SetSelection(id, listed ? *number : -1);
        break;
    }
    case RowKind::Color:
        m_surface.SetColor(id, colour ? CColorChoice { CColorChoice::State::Colour, *colour } : CColorChoice {});
        break;
    // Float and check rows have no record accessor, so there is nothing to show for them.
    default:
        break;
    }
}

void CPropertyPage::LoadRow(const CBindingRow& row)
{
    const CBoxField& field = row.m_field;
    const int id = row.m_nId;
    // Comes before the box test, so these fields load the same way for a box and for All Layout.
    if (field.IsRecord()) {
        LoadRecordRow(row);
        return;
    }
    if (m_pBox) {
        m_surface.Enable(id, true);
        CLayoutBox& box = *m_pBox;
        switch (row.m_kind) {
        case RowKind::IntEdit:
            // The control can show more than is stored: with a minimum of 1, a stored 0 reads "1".
            // The box keeps its 0 until the user changes the edit.
            m_surface.SetText(id, FormatInt(std::max(field.m_int(box), row.m_nShowAtLeast)));
            break;
        case RowKind::FloatEdit:
            m_surface.SetText(id, FormatFloat(field.m_float(box)));
            break;
        case RowKind::TextEdit:
        case RowKind::LongText:
            m_surface.SetText(id, field.m_text(box));
            break;
        case RowKind::Check:
            m_surface.SetChecked(id, field.m_flag(box));
            break;
        case RowKind::Choice: {
            const int32_t index = field.m_int(box);
            const bool listed = row.m_items.empty() || (index >= 0 && size_t(index) < row.m_items.size());
            m_surface.SetSelection(id, listed ? index : -1);
            break;
        }
        case RowKind::Color:
            if (field.m_flag && !field.m_flag(box)) {
                // The colour goes along even when it is not set, so the control can offer the old
                // colour again.
                m_surface.SetColor(id, { CColorChoice::State::NotSet, field.m_color(box) });
            } else {
                m_surface.SetColor(id, { CColorChoice::State::Colour, field.m_color(box) });
            }
            break;
        }
        return;
    }

    // All Layout: each value shared by the boxes below the root, or an
    // empty control where they differ; a field with no subtree setter is
    // shown empty (or as the row says) and disabled.
    const bool editable = m_pRoot && field.HasTreeSetter();
    m_surface.Enable(id, editable);
    if (!editable) {
        switch (row.m_kind) {
        case RowKind::Check:
            m_surface.SetChecked(id, false);
            break;
        case RowKind::Choice:
            m_surface.SetSelection(id, -1);
            break;
        case RowKind::Color:
            m_surface.SetColor(id, {});
            break;
        default:
            m_surface.SetText(id, row.m_pszAllLayoutText);
            break;
        }
        return;
    }
    CLayoutBox& root = *m_pRoot;
    switch (row.m_kind) {
    case RowKind::IntEdit:
        // An integer edit may stand on a numeric property or on a choice property; the second kind
        // marks differing boxes with its own m_mixed value, which is shown as an empty edit.
        if (field.m_pTreeInt) {
            m_surface.SetText(id, GetTreeNumberText(root, *field.m_pTreeInt));
        } else if (field.m_pTreeChoice) {
            const int32_t value = GetTreeChoice(root, *field.m_pTreeChoice, true);
            m_surface.SetText(id, value == field.m_pTreeChoice->m_mixed ? std::string() : FormatInt(value));
        }
        break;
    case RowKind::FloatEdit:
        m_surface.SetText(id, GetTreeNumberText(root, *field.m_pTreeFloat));
        break;
    case RowKind::TextEdit:
    case RowKind::LongText: {
        const std::string value = GetTreeChoice(root, *field.m_pTreeText, true);
        m_surface.SetText(id, value == field.m_pTreeText->m_mixed ? std::string() : value);
        break;
    }
    case RowKind::Check:
        m_surface.SetChecked(id, IsTreeFlagSet(root, *field.m_pTreeFlag));
        break;
    case RowKind::Choice: {
        const int32_t index = GetTreeChoice(root, *field.m_pTreeChoice, true);
        const bool listed = row.m_items.empty() || (index >= 0 && size_t(index) < row.m_items.size());
        // The mixed mark is tested separately from the range, because a row without items would
        // otherwise pass it to the control as an index.
        m_surface.SetSelection(id, index != field.m_pTreeChoice->m_mixed && listed ? index : -1);
        break;
    }
    case RowKind::Color: {
        COLORREF colour = 0;
        // Without boxes there is no colour to share, so the control is emptied before its colour
        // is looked at.
        if (root.m_vecChildren.empty() || !GetTreeColor(root, *field.m_pTreeColor, colour, true)) {
            m_surface.SetColor(id, {});
            break;
        }
        // Boxes can share a colour and still differ in whether it is set; the control is then
        // empty. If none has the flag it shows not set, with the shared colour.
        const int flag = field.m_flag ? SharedFlagBelow(root, field.m_flag) : 1;
        if (flag == -1) {
            m_surface.SetColor(id, {});
        } else {
            m_surface.SetColor(id, { flag ? CColorChoice::State::Colour : CColorChoice::State::NotSet, colour });
        }
        break;
    }
    }
}

// True means that value is to be stored. False means that the field stays as it is, either because
// a blank is ignored or because the edit was put back. Box and All Layout have separate rules for
// blank and for out-of-range input.
bool CPropertyPage::ReadNumber(const CBindingRow& row, double& value)
{
    const std::string text = m_surface.GetText(row.m_nId);
    const bool all = IsAllLayout();
    if (IsBlankText(text) && (all ? row.m_allEmpty : row.m_boxEmpty) == EmptyRule::Ignore) {
        return false;
    }
    bool inRange = true;
    if (row.m_kind == RowKind::FloatEdit) {
        value = ParseControlFloat(text);
        // Unreadable, infinite and NaN input counts as out of range, so it gets the same range
        // rule as a number that is too large.
        inRange = IsFloatTextReadable(text) && std::isfinite(value);
    } else {
        // A double holds any 32-bit integer exactly, so the range test and the later cast back
        // lose nothing.
        value = ParseControlInt(text);
    }
    if (row.m_bRanged && inRange) {
        // Both limits are allowed values.
        inRange = value >= row.m_fMin && value <= row.m_fMax;
    }
    if (inRange) {
        return true;
    }
    // With a range of 0 to 100 and 250 typed, the Zero rule shows and stores 0. Otherwise the edit
    // goes back to the box's stored number, or to empty in All Layout, where there may be no
    // single number to show.
    if ((all ? row.m_allRange : row.m_boxRange) == RangeRule::Zero) {
        m_surface.SetText(row.m_nId, "0");
        value = 0;
        return true;
    }
    if (m_pBox && row.m_kind == RowKind::FloatEdit) {
        m_surface.SetText(row.m_nId, FormatFloat(row.m_field.m_float(*m_pBox)));
    } else if (m_pBox) {
        m_surface.SetText(row.m_nId, FormatInt(row.m_field.m_int(*m_pBox)));
    } else {
        m_surface.SetText(row.m_nId, "");
    }
    return false;
}

void CPropertyPage::ApplyRow(const CBindingRow& row)
{
    const int id = row.m_nId;
    double value = 0;
    switch (row.m_kind) {
    case RowKind::IntEdit:
        if (ReadNumber(row, value)) {
            WriteInt(row, int32_t(value));
        }
        break;
    case RowKind::FloatEdit:
        // A typed 2.37 is formatted as "2.4" and parsed again, so 2.4 is stored.
        if (ReadNumber(row, value)) {
            // Kept as the edit shows it after the next load (one decimal).
            WriteFloat(row, ParseControlFloat(FormatFloat(float(value))));
        }
        break;
    case RowKind::TextEdit:
        WriteText(row, m_surface.GetText(id));
        break;
    case RowKind::LongText: {
        const std::string text = m_surface.GetText(id);
        const std::string kept = CutCodePoints(text, kLongTextLimit);
        // The edit is rewritten only if something was cut, and then shows exactly what is stored.
        if (kept.size() != text.size()) {
            m_surface.SetText(id, kept);
        }
        WriteText(row, kept);
        break;
    }
    case RowKind::Check:
        WriteFlag(row, m_surface.IsChecked(id));
        break;
    case RowKind::Choice: {
        const int index = m_surface.GetSelection(id);
        // -1 means that nothing is selected, as for a mixed value in All Layout. It must not be
        // stored as an index.
        if (index >= 0) {
            WriteInt(row, index);
        }
        break;
    }
    case RowKind::Color: {
        const CColorChoice choice = m_surface.GetColor(id);
        // None is the empty control of a mixed or absent colour, not a choice; not set is a
        // separate state and is written.
        if (choice.m_state != CColorChoice::State::None) {
            WriteColor(row, choice);
        }
        break;
    }
    }
}

template <typename T> bool CPropertyPage::WriteField(const CBindingRow& row, T& (*field)(CLayoutBox&), const T& value)
{
    // The current target decides where the value goes, so the callers don't need to know whether a
    // single box or All Layout is shown.
    const bool changed = AssignScoped(m_pBox, m_pRoot, field, value);
    NoteWrite(changed, row.m_effects);
    return changed;
}

template <typename T> bool CPropertyPage::WriteRecord(const CBindingRow& row, T* record, const T& value)
{
    // A null record, when there is no page or project, counts as no change.
    const bool changed = record && Assign(*record, value);
    NoteWrite(changed, row.m_effects);
    return changed;
}

bool CPropertyPage::WriteInt(const CBindingRow& row, int32_t value)
{
    // Record rows have null box accessors, so without this branch the value would be dropped
    // without notice.
    if (row.m_field.IsRecord()) {
        return WriteRecord(row, RecordInt(row.m_field), value);
    }
    return WriteField(row, row.m_field.m_int, value);
}

bool CPropertyPage::WriteFloat(const CBindingRow& row, float value)
{
    // There is no record accessor for floats or flags, so this and WriteFlag go straight to the
    // boxes.
    return WriteField(row, row.m_field.m_float, value);
}

bool CPropertyPage::WriteText(const CBindingRow& row, const std::string& value)
{
    if (row.m_field.IsRecord()) {
        return WriteRecord(row, RecordText(row.m_field), value);
    }
    return WriteField(row, row.m_field.m_text, value);
}

bool CPropertyPage::WriteFlag(const CBindingRow& row, bool value)
{
    return WriteField(row, row.m_field.m_flag, value);
}

// "not-set" clears the set flag and keeps the colour; a colour sets the
// flag and is stored.
bool CPropertyPage::WriteColor(const CBindingRow& row, const CColorChoice& choice)
{
    const CBoxField& field = row.m_field;
    if (field.IsRecord()) {
        // A record colour has no set flag, so the choice's state is not looked at and its colour
        // is stored as given.
        return WriteRecord(row, RecordColor(field), choice.m_clrColor);
    }
    bool changed = false;
    if (choice.m_state == CColorChoice::State::NotSet) {
        // Without a flag there is nowhere to keep "not set", and the choice changes nothing.
        if (field.m_flag) {
            changed = AssignScoped(m_pBox, m_pRoot, field.m_flag, false);
        }
    } else {
        if (field.m_flag) {
            changed = AssignScoped(m_pBox, m_pRoot, field.m_flag, true);
        }
        // The assignment comes first so that it also runs when the flag has already changed.
        changed = AssignScoped(m_pBox, m_pRoot, field.m_color, choice.m_clrColor) || changed;
    }
    // Flag and colour are reported together, so one choice gives one repaint at most.
    NoteWrite(changed, row.m_effects);
    return changed;
}

void CPropertyPage::NoteWrite(bool changed, unsigned effects)
{
    // An unchanged value stops here, before both callbacks. So does a write made while ShowNewBox
    // loads its own box, which isn't part of the project.
    if (!changed || m_bShowingNewBox) {
        return;
    }
    if (m_context.m_fnMarkModified) {
        m_context.m_fnMarkModified();
    }
    // The project is marked modified for any real change, but the preview is redrawn only for rows
    // that carry kRepaint.
    if ((effects & kRepaint) && m_context.m_fnRepaintPreview) {
        m_context.m_fnRepaintPreview();
    }
}

void CPropertyPage::OnChange(int id)
{
    // After a detach a change is dropped here, before the page's hook sees it, unless the page has
    // fields that need no box.
    if (!m_pBox && !m_pRoot && !m_bRecords) {
        return;
    }
    // A hook that returns true has dealt with the control completely, including anything
    // AfterChange would have done.
    if (HandleChange(id)) {
        return;
    }
    for (const CSideGroup& group : m_groups) {
        if (group.m_nAllId == id) {
            ApplyGroup(group);
            AfterChange(id);
            return;
        }
    }
    const CBindingRow* row = FindRow(id);
    if (!row) {
        return;
    }
    // In All Layout a box field without a tree property is disabled; this keeps a change to it
    // from reaching the accessors.
    if (!m_pBox && !row->m_field.HasTreeSetter() && !row->m_field.IsRecord()) {
        return;
    }
    ApplyRow(*row);
    // A changed side may make the four equal or different, so the shared control follows it. This
    // comes after ApplyRow, because UpdateGroup reads the stored numbers.
    if (const CSideGroup* group = FindGroupOfSide(id)) {
        UpdateGroup(*group);
    }
    AfterChange(id);
}

const CSideGroup* CPropertyPage::FindGroupOfSide(int id) const
{
    for (const CSideGroup& group : m_groups) {
        if (std::find(group.m_anSides.begin(), group.m_anSides.end(), id) != group.m_anSides.end()) {
            return &group;
        }
    }
    return nullptr;
}

void CPropertyPage::UpdateGroup(const CSideGroup& group)
{
    std::array<const CBindingRow*, 4> sides {};
    for (size_t i = 0; i < 4; ++i) {
        sides[i] = FindRow(group.m_anSides[i]);
        // A group works only with a row for each of its four sides; otherwise the shared control
        // stays as it is.
        if (!sides[i]) {
            return;
        }
    }
    const int all = group.m_nAllId;
    switch (sides[0]->m_kind) {
    case RowKind::IntEdit: {
        bool same = true;
        std::string text;
        // For a box the stored numbers are compared, because a side's edit may show a raised
        // minimum or text that was not stored. All Layout has no single stored number, so there
        // the texts are compared. Sides 5, 5, 5, 5 give "5"; 5, 5, 0, 5 give an empty edit.
        if (m_pBox) {
            const int32_t first = sides[0]->m_field.m_int(*m_pBox);
            for (const CBindingRow* side : sides) {
                same = same && side->m_field.m_int(*m_pBox) == first;
            }
            text = FormatInt(first);
        } else {
            text = m_surface.GetText(sides[0]->m_nId);
            for (const CBindingRow* side : sides) {
                same = same && m_surface.GetText(side->m_nId) == text;
            }
        }
        m_surface.SetText(all, same ? text : std::string());
        break;
    }
    case RowKind::Choice: {
        const int first = m_surface.GetSelection(sides[0]->m_nId);
        // No selection on the first side means mixed or unlisted, and four of those must not count
        // as agreement.
        bool same = first >= 0;
        for (const CBindingRow* side : sides) {
            same = same && m_surface.GetSelection(side->m_nId) == first;
        }
        m_surface.SetSelection(all, same ? first : -1);
        break;
    }
    case RowKind::Color: {
        const CColorChoice first = m_surface.GetColor(sides[0]->m_nId);
        bool same = first.m_state != CColorChoice::State::None;
        for (const CBindingRow* side : sides) {
            same = same && m_surface.GetColor(side->m_nId) == first;
        }
        m_surface.SetColor(all, same ? first : CColorChoice {});
        break;
    }
    default:
        break;
    }
}

void CPropertyPage::ApplyGroup(const CSideGroup& group)
{
    std::array<const CBindingRow*, 4> sides {};
    for (size_t i = 0; i < 4; ++i) {
        sides[i] = FindRow(group.m_anSides[i]);
        // The four sides are checked before the first write, so a group is never left half
        // applied.
        if (!sides[i] || (!m_pBox && !sides[i]->m_field.HasTreeSetter())) {
            return;
        }
    }
    const int all = group.m_nAllId;
    switch (sides[0]->m_kind) {
    case RowKind::IntEdit: {
        const std::string text = m_surface.GetText(all);
        // A blank is what the control shows when the sides differ, so it must not overwrite them.
        if (IsBlankText(text)) {
            return;
        }
        int32_t value = ParseControlInt(text);
        // For -3 the Revert rule shows the first side's stored number again, or nothing in All
        // Layout, and leaves the sides alone. Any other rule shows 0 and writes 0 to all four.
        if (value < 0 || value > kSizeMax) {
            if ((m_pBox ? group.m_boxRange : group.m_allRange) == RangeRule::Revert) {
                m_surface.SetText(all, m_pBox ? FormatInt(sides[0]->m_field.m_int(*m_pBox)) : std::string());
                return;
            }
            m_surface.SetText(all, "0");
            value = 0;
        }
        for (const CBindingRow* side : sides) {
            // The side's edit is set along with its field, because OnChange doesn't load the rows
            // again after a group.
            m_surface.SetText(side->m_nId, FormatInt(value));
            WriteInt(*side, value);
        }
        break;
    }
    case RowKind::Choice: {
        const int index = m_surface.GetSelection(all);
        if (index < 0) {
            return;
        }
        for (const CBindingRow* side : sides) {
            m_surface.SetSelection(side->m_nId, index);
            WriteInt(*side, index);
        }
        break;
    }
    case RowKind::Color: {
        const CColorChoice choice = m_surface.GetColor(all);
        if (choice.m_state == CColorChoice::State::None) {
            return;
        }
        for (const CBindingRow* side : sides) {
            m_surface.SetColor(side->m_nId, choice);
            WriteColor(*side, choice);
        }
        break;
    }
    case RowKind::TextEdit: {
        // Unlike a number, a blank text is a value here and clears all four sides.
        const std::string text = m_surface.GetText(all);
        for (const CBindingRow* side : sides) {
            m_surface.SetText(side->m_nId, text);
            WriteText(*side, text);
        }
        break;
    }
    default:
        break;
    }
}

void CPropertyPage::OnCommit(int id)
{
    // Taken off the list first, so that CommitPending doesn't commit the same edit a second time.
    m_setPending.erase(id);
    if (!m_pBox && !m_pRoot && !m_bRecords) {
        return;
    }
    HandleCommit(id);
    // A real number is stored as it reads (one decimal, the float's range):
    // once the user is done with the edit it shows what was stored.
    if (const CBindingRow* row = FindRow(id); row && row->m_kind == RowKind::FloatEdit) {
        LoadRow(*row);
    }
}

void CPropertyPage::CommitPending()
{
    // The loop runs over a local copy, so a hook may mark an edit pending again without disturbing
    // it. The member is cleared because a moved-from set has no guaranteed content.
    const std::set<int> pending = std::move(m_setPending);
    m_setPending.clear();
    for (int id : pending) {
        // Tested again for each id, in case a hook has detached the page meanwhile.
        if (m_pBox || m_pRoot || m_bRecords) {
            HandleCommit(id);
        }
    }
}

void CPropertyPage::OnClick(int id)
{
    for (const CHelpButton& help : m_help) {
        if (help.m_nId == id) {
            ShowHelp(help.m_nId, help.m_pszPicture);
            return;
        }
    }
    // Unlike OnChange, this doesn't ask for a box, root or record first, so a page's HandleClick
    // has to check what it needs.
    HandleClick(id);
}

void CPropertyPage::ShowMessage(const std::string& text) const
{
    // Without a prompter the message is dropped, so callers can't rely on the user having seen it.
    if (m_context.m_pPrompter) {
        m_context.m_pPrompter->Tell(text);
    }
}

void CPropertyPage::ShowHelp(int id, const std::string& picture) const
{
    if (m_context.m_fnShowHelp) {
        m_context.m_fnShowHelp(id, picture);
    }
}
