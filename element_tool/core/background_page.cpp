// The Background page: its table of colour, picture and list controls, the
// accordion's areas and clicks, the pattern list's "+" and "-", and the
// colour shift of the gradient colours.
#include "element_tool/core/background_page.h"

#include "model/box/background_style.h"
#include "model/box/colour_shift.h"
#include "model/files/question_prompter.h"
#include "model/project/project.h"
#include "model/text/control_values.h"

#include <algorithm>

namespace {

constexpr const char* kRepeats[] = { "no-repeat", "repeat-x", "repeat-y", "repeat-both" };
// The index is the number stored in m_nPosition: 0 is "not-set", 5 "center center", 9 "bottom
// right". Reordering the list would change what stored numbers mean.
constexpr const char* kPositions[] = { "not-set", "top left", "top center", "top right", "center left",
    "center center", "center right", "bottom left", "bottom center", "bottom right" };

constexpr const char* kPatternFilter
    = "All Supported Files (*.JPG;*.JPEG;*.JPE;*.JFIF;*.GIF)|*.JPG;*.JPEG;*.JPE;*.JFIF;*.GIF|JPEG "
      "(*.JPG;*.JPEG;*.JPE;*.JFIF;)|*.JPG;*.JPEG;*.JPE;*.JFIF|GIF (*.GIF)|*.gif|";

CBindingRow Row(int id, RowKind kind, CBoxField field, std::span<const char* const> items = {})
{
    // The row keeps only a span of the items, so the list passed in must live as long as the row;
    // the lists here are static.
    CBindingRow row { id, kind, field };
    row.m_items = items;
    return row;
}

// The rows that belong to real controls, handed to the base class and looked up again by id with
// FindRow. The accordion's fields have no control and stay out of this table.
const CBindingRow kRows[] = {
    Row(kBackColor, RowKind::Color, TreeField(TreeProp::BackgroundColor)),
    Row(kBackGradient1, RowKind::Color, TreeField(TreeProp::GradientColor1)),
    Row(kBackGradient2, RowKind::Color, TreeField(TreeProp::GradientColor2)),
    Row(kBackGradient3, RowKind::Color, TreeField(TreeProp::GradientColor3)),
    Row(kBackTexture1, RowKind::Color, TreeField(TreeProp::TextureColor1)),
    Row(kBackTexture2, RowKind::Color, TreeField(TreeProp::TextureColor2)),
    Row(kBackTexture3, RowKind::Color,
        [] {
            // This colour is bound through a hand-made field holding only a colour accessor; the
            // lambda is called on the spot to yield it.
            CBoxField field;
            field.m_color = [](CLayoutBox& b) -> COLORREF& { return b.m_background.m_clrDecoration2; };
            return field;
        }()),
    Row(kBackImage, RowKind::TextEdit, TreeField(TreeProp::BackgroundImage)),
    Row(kBackRepeat, RowKind::Choice, TreeField(TreeProp::BackgroundRepeat), kRepeats),
    Row(kBackUnderColor, RowKind::Color, TreeField(TreeProp::BackgroundImageColor)),
    Row(kBackPosition, RowKind::Choice, BoxInt([](CLayoutBox& b) -> int32_t& { return b.m_background.m_nPosition; }),
        kPositions),
};

// The accordion's fields, written by the clicks.
const CBindingRow kKindRow = Row(0, RowKind::Choice, TreeField(TreeProp::BackgroundType));
// The id 0 stands for no control: these rows only tell WriteInt which field to write.
const CBindingRow kGradientTypeRow = Row(0, RowKind::Choice, TreeField(TreeProp::GradientType));
const CBindingRow kPatternRow = Row(0, RowKind::Choice, TreeField(TreeProp::PatternIndex));
const CBindingRow kStyleRow = Row(0, RowKind::Choice, TreeField(TreeProp::TextureType));

// The colours the page's own record mirrors in the All Layout scope, so
// the previews show what the boxes below the root share.
struct CColourMirror
{
    int m_nId;
    COLORREF CBackgroundStyle::*m_field;
};

// kBackTexture3 and kBackUnderColor have no entry, so MirrorColour ignores them; the panel draws
// no preview from either.
constexpr CColourMirror kMirrors[] = {
    { kBackColor, &CBackgroundStyle::m_clrColor },
    { kBackGradient1, &CBackgroundStyle::m_clrGradient1 },
    { kBackGradient2, &CBackgroundStyle::m_clrGradient2 },
    { kBackGradient3, &CBackgroundStyle::m_clrGradient3 },
    { kBackTexture1, &CBackgroundStyle::m_clrDecorationBack },
    { kBackTexture2, &CBackgroundStyle::m_clrDecoration1 },
};

// Index 0 is hue, 1 saturation and 2 intensity, here, in kShiftSliders and in m_anShiftPos.
constexpr int kShiftEdits[] = { kBackHueEdit, kBackSaturationEdit, kBackIntensityEdit };
constexpr int kShiftSliders[] = { kBackHueSlider, kBackSaturationSlider, kBackIntensitySlider };
// Here the index is the gradient colour, not the shift component; it goes with m_aclrShiftBase.
constexpr int kGradientCombos[] = { kBackGradient1, kBackGradient2, kBackGradient3 };

// The header bands of the closed kinds in each open kind's picture
// (inclusive).
struct CKindBand
{
    int m_nKind;
    int m_nTop;
    int m_nBottom;
};

struct CKindPicture
{
    // The kind that is open. Its own header has no band, which leaves five for the other kinds.
    int m_nKind;
    CKindBand m_bands[5];
};

// The open section pushes the headers below it down, so the same y means different things: 140 is
// the header of kind 2 while kind 1 is open, but hits no header while kind 2 is open.
constexpr CKindPicture kKindPictures[] = {
    { 0, { { 1, 58, 72 }, { 2, 86, 100 }, { 3, 115, 131 }, { 4, 144, 158 }, { 10, 174, 185 } } },
    { 1, { { 0, 20, 36 }, { 2, 132, 146 }, { 3, 160, 176 }, { 4, 189, 203 }, { 10, 219, 230 } } },
    { 2, { { 0, 20, 36 }, { 1, 48, 62 }, { 3, 350, 364 }, { 4, 380, 391 }, { 10, 408, 424 } } },
    { 3, { { 0, 20, 36 }, { 1, 48, 62 }, { 2, 77, 91 }, { 4, 375, 403 }, { 10, 406, 434 } } },
    { 4, { { 0, 20, 36 }, { 1, 48, 62 }, { 2, 77, 91 }, { 3, 106, 122 }, { 10, 313, 324 } } },
    { 10, { { 0, 20, 36 }, { 1, 48, 62 }, { 2, 77, 91 }, { 3, 106, 122 }, { 4, 135, 161 } } },
};

// The controls each kind shows.
struct CKindControls
{
    int m_nKind;
    std::initializer_list<int> m_ids;
};

// Kinds 0 and 3 have no entry and so show no controls. An id may stand under one kind only, since
// ShowKindControls goes through all entries and a later one would undo an earlier one.
const CKindControls kKindControls[] = {
    { 1, { kBackColor } },
    { 2,
        { kBackGradient1, kBackGradient2, kBackGradient3, kBackHueEdit, kBackSaturationEdit, kBackIntensityEdit,
            kBackHueSlider, kBackSaturationSlider, kBackIntensitySlider } },
    { 4, { kBackTexture1, kBackTexture2, kBackTexture3 } },
    { 10, { kBackImage, kBackRepeat, kBackUnderColor, kBackPosition } },
};

constexpr RECT Place(int x, int y, int width, int height)
{
    // Turns a size into exclusive edges: (45, 82, 155, 24) gives { 45, 82, 200, 106 }.
    return { x, y, x + width, y + height };
}

// The panel creates its controls in this order, which is also the order the Tab key follows.
const CBackgroundPlace kPlaces[] = {
    { kBackColor, Place(45, 82, 155, 24) },
    { kBackGradient1, Place(50, 114, 89, 22) },
    { kBackGradient2, Place(147, 114, 89, 22) },
    { kBackGradient3, Place(245, 114, 89, 22) },
    { kBackHueEdit, Place(67, 264, 26, 19) },
    { kBackSaturationEdit, Place(67, 289, 26, 19) },
    { kBackIntensityEdit, Place(67, 313, 26, 19) },
    { kBackHueSlider, Place(105, 264, 222, 19) },
    { kBackSaturationSlider, Place(105, 289, 222, 19) },
    { kBackIntensitySlider, Place(105, 313, 222, 19) },
    { kBackTexture1, Place(50, 171, 89, 23) },
    { kBackTexture2, Place(147, 171, 89, 23) },
    { kBackTexture3, Place(245, 171, 89, 23) },
    { kBackImage, Place(50, 200, 263, 22) },
    { kBackRepeat, Place(50, 232, 91, 20) },
    { kBackUnderColor, Place(150, 232, 91, 20) },
    { kBackPosition, Place(246, 232, 88, 20) },
};

bool Inside(const RECT& rect, int x, int y)
{
    // Left and top belong to the rectangle, right and bottom do not, so touching rectangles never
    // both claim a point.
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// The shared value of the boxes below the root; 0 where they differ.
int32_t SharedBelow(CLayoutBox& root, const CTreeChoice<int32_t>& property)
{
    const int32_t value = GetTreeChoice(root, property, true);
    // A negative result becomes 0, which is also a real kind, type or index; callers cannot tell
    // "they differ" from "all have 0".
    return value < 0 ? 0 : value;
}

// Works on the box and everything below it. After pattern 4 is deleted, 4 becomes -1, 5 becomes 4
// and 3 stays.
bool RenumberBox(CLayoutBox& box, int index)
{
    bool changed = false;
    int32_t& pattern = box.m_background.m_nPattern;
    if (pattern == index) {
        pattern = -1;
        changed = true;
    } else if (pattern > index) {
        --pattern;
        changed = true;
    }
    for (CLayoutBox& child : box.m_vecChildren) {
        // The call stands left of the ||, so it runs for every child; the other way round, the
        // first change would stop the renumbering.
        changed = RenumberBox(child, index) || changed;
    }
    return changed;
}

} // namespace

RECT GradientCell(int type)
{
    // Two rows of six: type 8 is column 2 of the second row, at (200, 187).
    const int x = 140 + 30 * (type % 6);
    const int y = type < 6 ? 157 : 187;
    return Place(x, y, kBackgroundCell, kBackgroundCell);
}

RECT PatternCell(int index)
{
    // Index 32 lands at (200, 313), the third cell of the sixth row. The "+" and "-" areas take
    // the places of indexes 34 and 35 in that row, so kPatternCells cannot simply be raised.
    return Place(140 + 30 * (index % 6), 163 + 30 * (index / 6), kBackgroundCell, kBackgroundCell);
}

RECT StyleCell(int style)
{
    const int x = 140 + 30 * (style < 6 ? style : style - 6);
    // The second row is 25 pixels high, the first 24, so the rectangles are written out instead of
    // using Place. Style 7 gives { 170, 245, 194, 270 }.
    return style < 6 ? RECT { x, 215, x + kBackgroundCell, 239 } : RECT { x, 245, x + kBackgroundCell, 270 };
}

int HitKindHeader(int openKind, int y)
{
    for (const CKindPicture& picture : kKindPictures) {
        if (picture.m_nKind != openKind) {
            continue;
        }
        for (const CKindBand& band : picture.m_bands) {
            // Both ends count, unlike the rectangles of the cells. There is no x to test: a header
            // reaches across the whole picture.
            if (y >= band.m_nTop && y <= band.m_nBottom) {
                return band.m_nKind;
            }
        }
    }
    return -1;
}

std::span<const CBackgroundPlace> BackgroundControlPlaces()
{
    return kPlaces;
}

// Call it once for each deleted pattern; a second pass with the same index would move the later
// numbers down again.
bool RenumberPatternsAfterDelete(CProject& project, int index)
{
    bool changed = false;
    for (CProjectPage& page : project.m_listPages) {
        changed = RenumberBox(page.m_root, index) || changed;
    }
    return changed;
}

CBackgroundPage::CBackgroundPage(IControlSurface& surface, CPageContext& context, CBackgroundPageServices services)
    : CPropertyPage(surface, context, kRows)
    , m_services(std::move(services))
{
    // Starting values from the page's own record; AfterLoad replaces them with the colours of what
    // is loaded.
    m_aclrShiftBase = { m_allLayoutStyle.m_clrGradient1, m_allLayoutStyle.m_clrGradient2,
        m_allLayoutStyle.m_clrGradient3 };
}

CBackgroundStyle& CBackgroundPage::Record()
{
    return m_pBox ? m_pBox->m_background : m_allLayoutStyle;
}

const CBackgroundStyle& CBackgroundPage::Shown() const
{
    // No box means the All Layout scope. The reference is to the live record, so fetch it again
    // after the page has moved to another box.
    return m_pBox ? m_pBox->m_background : m_allLayoutStyle;
}

int CBackgroundPage::PatternCount() const
{
    // Without the service, or with a negative answer, the list counts as empty.
    return m_services.m_fnPatternCount ? std::max(m_services.m_fnPatternCount(), 0) : 0;
}

int CBackgroundPage::PatternCellCount() const
{
    // Limits both what the panel draws and what a click can pick; of 40 patterns the first 33 have
    // cells.
    return std::min(PatternCount(), kPatternCells);
}

void CBackgroundPage::Repaint() const
{
    if (m_services.m_fnRepaint) {
        m_services.m_fnRepaint();
    }
}

void CBackgroundPage::OnInit()
{
    for (size_t i = 0; i < 3; ++i) {
        m_surface.SetSelection(kShiftSliders[i], kShiftMiddle);
        m_surface.SetText(kShiftEdits[i], "0");
        // The shift stays disabled until AfterLoad finds a single box to work on.
        m_surface.Enable(kShiftSliders[i], false);
        m_surface.Enable(kShiftEdits[i], false);
    }
    ShowKindControls();
    EnableByRecord();
}

void CBackgroundPage::BeforeLoad()
{
    // A stored position past the list is set back to "not-set".
    if (m_pBox && m_pBox->m_background.m_nPosition >= int32_t(std::size(kPositions))) {
        // The list has ten entries, so 10 or more would select nothing that exists. In the All
        // Layout scope there is no single box to correct.
        WriteInt(*FindRow(kBackPosition), 0);
    }
}

// In the All Layout scope the page's own record is filled first, because the shift, the visible
// controls and their enabling below all read it through Shown().
void CBackgroundPage::AfterLoad()
{
    if (!m_pBox && m_pRoot) {
        m_allLayoutStyle.m_nKind = SharedBelow(*m_pRoot, TreeProp::BackgroundType);
        m_allLayoutStyle.m_nGradientType = SharedBelow(*m_pRoot, TreeProp::GradientType);
        m_allLayoutStyle.m_nPattern = SharedBelow(*m_pRoot, TreeProp::PatternIndex);
        m_allLayoutStyle.m_nDecoration = SharedBelow(*m_pRoot, TreeProp::TextureType);
        for (const CColourMirror& mirror : kMirrors) {
            MirrorColour(mirror.m_nId);
        }
    }
    // Loading the same box again keeps the base and the slider positions, so a shift in progress
    // goes on from its first colours. The flag is needed beside the pointer because a null box is
    // also a valid scope to have taken the shift from.
    if (!m_bShiftTaken || m_pShiftBox != m_pBox) {
        m_bShiftTaken = true;
        m_pShiftBox = m_pBox;
        ResetColorShift();
    }
    // The colour shift works on one box only.
    for (size_t i = 0; i < 3; ++i) {
        m_surface.Enable(kShiftSliders[i], m_pBox != nullptr);
        m_surface.Enable(kShiftEdits[i], m_pBox != nullptr);
    }
    ShowKindControls();
    EnableByRecord();
}

void CBackgroundPage::MirrorColour(int id)
{
    for (const CColourMirror& mirror : kMirrors) {
        const CColorChoice choice = m_surface.GetColor(id);
        // A combo that holds no single colour leaves the mirrored colour as it was.
        if (mirror.m_nId == id && choice.m_state == CColorChoice::State::Colour) {
            m_allLayoutStyle.*mirror.m_field = choice.m_clrColor;
        }
    }
}

void CBackgroundPage::AfterDetach()
{
    m_bShiftTaken = false;
    m_pShiftBox = nullptr;
}

void CBackgroundPage::ShowKindControls()
{
    const int kind = Shown().m_nKind;
    for (const CKindControls& controls : kKindControls) {
        for (int id : controls.m_ids) {
            m_surface.Show(id, controls.m_nKind == kind);
        }
    }
}

void CBackgroundPage::EnableByRecord()
{
    const CBackgroundStyle& record = Shown();
    // With neither a box nor a root there is nothing to write to, and the colours stay disabled
    // whatever the record says.
    const bool reachable = m_pBox || m_pRoot;
    m_surface.Enable(kBackGradient3, reachable && GradientUsesThirdColour(record.m_nGradientType));
    m_surface.Enable(kBackTexture2, reachable && DecorationUsesSecondColour(record.m_nDecoration));
    m_surface.Enable(kBackTexture3, false);
    // A position can be set only for one box whose picture does not repeat; AfterChange comes back
    // here when the repeat changes.
    m_surface.Enable(kBackPosition, m_pBox && m_pBox->m_background.m_nRepeat == kNoRepeat);
}

void CBackgroundPage::WriteAccordion(const CBindingRow& row, int32_t CBackgroundStyle::*field, int32_t value)
{
    // Shown() returns the page's own record in this scope, so it must be set along with the boxes,
    // or the accordion would go on showing the old value. With a box, WriteInt alone changes what
    // is shown.
    if (!m_pBox) {
        m_allLayoutStyle.*field = value;
    }
    WriteInt(row, value);
}

bool CBackgroundPage::PickCell(
    int x, int y, int count, RECT (*cell)(int), const CBindingRow& row, int32_t CBackgroundStyle::*field)
{
    for (int n = 0; n < count; ++n) {
        if (Inside(cell(n), x, y)) {
            // A click on the cell already chosen writes and repaints nothing, but still returns
            // true so that the caller looks no further.
            if (n != Shown().*field) {
                WriteAccordion(row, field, n);
                Repaint();
            }
            // Has to follow the write: the new type or style decides whether the third gradient
            // colour or second texture colour can be edited.
            EnableByRecord();
            return true;
        }
    }
    return false;
}

void CBackgroundPage::ClickAt(int x, int y)
{
    if (!m_pBox && !m_pRoot) {
        return;
    }
    const int kind = Shown().m_nKind;
    // Headers are tested before the open kind's own areas. The test is >= 0 because kind 0 is a
    // valid hit and -1 means none.
    if (const int hit = HitKindHeader(kind, y); hit >= 0) {
        WriteAccordion(kKindRow, &CBackgroundStyle::m_nKind, hit);
        ShowKindControls();
        Repaint();
        return;
    }
    switch (kind) {
    case kBackGradient:
        // The swap area is looked at only when no gradient cell was hit.
        if (!PickCell(
                x, y, BoxGradient::kCount, GradientCell, kGradientTypeRow, &CBackgroundStyle::m_nGradientType)
            && Inside(kSwapArea, x, y)) {
            SwapGradientColours();
        }
        break;
    case kBackPattern:
        if (Inside(kAddPatternArea, x, y)) {
            AddPattern();
        } else if (Inside(kRemovePatternArea, x, y)) {
            RemovePattern();
        } else {
            PickCell(x, y, PatternCellCount(), PatternCell, kPatternRow, &CBackgroundStyle::m_nPattern);
        }
        break;
    case kBackDecoration:
        // The count matches the styles 0 to 10 that StyleCell lays out.
        PickCell(x, y, 11, StyleCell, kStyleRow, &CBackgroundStyle::m_nDecoration);
        break;
    case kBackPicture:
        if (Inside(kBrowseImageArea, x, y) && m_services.m_fnBrowseImage) {
            const std::string path = m_services.m_fnBrowseImage();
            if (!path.empty()) {
                // ApplyRow is given only the row, so the path must be in the edit before the call.
                m_surface.SetText(kBackImage, path);
                ApplyRow(*FindRow(kBackImage));
            }
        }
        break;
    default:
        break;
    }
}

// The two colours change places in both combos and in the box, or in every
// box below the root; the shift keeps its base and positions.
void CBackgroundPage::SwapGradientColours()
{
    // Both colours are read before either combo is written; otherwise the second write would copy
    // back the first. A combo without a single colour counts as black.
    const CColorChoice first = m_surface.GetColor(kBackGradient1);
    const CColorChoice second = m_surface.GetColor(kBackGradient2);
    const auto colour = [](const CColorChoice& choice) {
        return CColorChoice { CColorChoice::State::Colour,
            choice.m_state == CColorChoice::State::Colour ? choice.m_clrColor : 0 };
    };
    m_surface.SetColor(kBackGradient1, colour(second));
    m_surface.SetColor(kBackGradient2, colour(first));
    ApplyRow(*FindRow(kBackGradient1));
    ApplyRow(*FindRow(kBackGradient2));
    // The previews paint from the page's own record here, so it takes over the swapped colours
    // before the repaint.
    if (!m_pBox) {
        MirrorColour(kBackGradient1);
        MirrorColour(kBackGradient2);
    }
    Repaint();
}

void CBackgroundPage::AddPattern()
{
    // Read before the picture is added: the new pattern is taken to stand at the end of the list,
    // so the old count is its index. With patterns 0 to 4, the new one selected below is 5.
    const int count = PatternCount();
    if (count >= kPatternCells) {
        ShowMessage("Delete a pattern to add a new one.");
        return;
    }
    if (!m_services.m_fnBrowseFile || !m_services.m_fnAddPattern) {
        return;
    }
    const std::string path = m_services.m_fnBrowseFile(kPatternFilter);
    // On false the service has already told the user why, so the page only leaves the selection
    // alone.
    if (path.empty() || !m_services.m_fnAddPattern(path)) {
        return;
    }
    WriteAccordion(kPatternRow, &CBackgroundStyle::m_nPattern, count);
    Repaint();
}

void CBackgroundPage::RemovePattern()
{
    const int index = Shown().m_nPattern;
    // Covers patterns 0 to 2 and also -1, a box without a pattern.
    if (index < kDefaultPatterns) {
        ShowMessage("You cannot delete the default pattern.");
        return;
    }
    // Only a pattern of the list can go.
    if (index >= PatternCount() || !m_services.m_fnDeletePattern || !m_context.m_pPrompter) {
        return;
    }
    if (m_context.m_pPrompter->Ask("Do you want to remove the selected pattern?", PromptIcon::Question,
            PromptButtons::YesNo)
        != PromptAnswer::Yes) {
        return;
    }
    m_services.m_fnDeletePattern(index);
    // The list is shared: every box of the open project keeps showing its
    // own pattern. Projects on disk keep the numbers they were saved with.
    if (m_context.m_pProject) {
        NoteWrite(RenumberPatternsAfterDelete(*m_context.m_pProject, index), kNoEffect);
    }
    // Must come after the renumbering, which sets users of the deleted pattern to -1; this then
    // gives the shown record the pattern before it. The index was at least 3, so the result is at
    // least 2. Other boxes that used the pattern keep -1 when a single box is open.
    WriteAccordion(kPatternRow, &CBackgroundStyle::m_nPattern, index - 1);
    Repaint();
}

void CBackgroundPage::ResetColorShift()
{
    m_anShiftPos = { kShiftMiddle, kShiftMiddle, kShiftMiddle };
    for (size_t i = 0; i < 3; ++i) {
        m_surface.SetSelection(kShiftSliders[i], kShiftMiddle);
        m_surface.SetText(kShiftEdits[i], "0");
    }
    const CBackgroundStyle& record = Shown();
    // The current colours become the new base, to match the centred sliders; the next move is
    // worked out from them.
    m_aclrShiftBase = { record.m_clrGradient1, record.m_clrGradient2, record.m_clrGradient3 };
}

// Needs a box; HandleChange checks for one before it gets here. Each result is worked out from the
// base colours and not from the last result, so a series of moves does not add up or collect
// rounding errors.
void CBackgroundPage::ApplyColorShift()
{
    for (size_t i = 0; i < 3; ++i) {
        const COLORREF colour = ShiftColorByHsi(m_aclrShiftBase[i], m_anShiftPos[0], m_anShiftPos[1], m_anShiftPos[2]);
        const int id = kGradientCombos[i];
        const CColorChoice choice { CColorChoice::State::Colour, colour };
        WriteColor(*FindRow(id), choice);
        const int type = m_pBox->m_background.m_nGradientType;
        // The third colour is always written to the box, but its combo is left alone while the
        // gradient type does not use it.
        if (id != kBackGradient3 || GradientUsesThirdColour(type)) {
            m_surface.SetColor(id, choice);
        }
    }
    Repaint();
}

void CBackgroundPage::MoveShift(size_t index, int32_t position)
{
    // A change that reports the position already held writes nothing to the box.
    if (position != m_anShiftPos[index]) {
        m_anShiftPos[index] = position;
        ApplyColorShift();
    }
}

// Returns true for the six shift controls even when nothing was changed, since they have no
// binding row; false leaves any other id to the usual handling.
bool CBackgroundPage::HandleChange(int id)
{
    for (size_t i = 0; i < 3; ++i) {
        if (id == kShiftSliders[i]) {
            if (m_pBox) {
                const int32_t position = m_surface.GetSelection(id);
                // Position 120 shows as 21, and 0 as -99.
                m_surface.SetText(kShiftEdits[i], FormatInt(position - kShiftMiddle));
                MoveShift(i, position);
            }
            return true;
        }
        if (id == kShiftEdits[i]) {
            // Read as atoi reads it; a value outside -99..99 changes nothing.
            const int64_t position = int64_t(ParseControlInt(m_surface.GetText(id))) + kShiftMiddle;
            if (m_pBox && position >= 0 && position <= 2 * kShiftMiddle) {
                m_surface.SetSelection(kShiftSliders[i], int(position));
                MoveShift(i, int32_t(position));
            }
            return true;
        }
    }
    return false;
}

void CBackgroundPage::AfterChange(int id)
{
    if (!m_pBox) {
        // Comes first, because ResetColorShift below takes its base from the mirrored record in
        // this scope.
        MirrorColour(id);
    }
    switch (id) {
    case kBackGradient1:
    case kBackGradient2:
    case kBackGradient3:
        // A gradient colour chosen by hand ends the running shift; otherwise the next slider move
        // would bring back colours made from the old base.
        ResetColorShift();
        Repaint();
        break;
    case kBackTexture1:
    case kBackTexture2:
    case kBackTexture3:
        Repaint();
        break;
    case kBackRepeat:
        EnableByRecord();
        break;
    default:
        break;
    }
}
