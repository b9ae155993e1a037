/*
 * Keeps the selection, geometry and history of the layout tool in step with the current page's box
 * tree and turns keys and command ids into edits. HandleKey maps keys to ids and ExecuteCommand
 * picks the method. Restoring and repeating go through ChangeTree, which locks, records a restore
 * entry, runs the change and lets AfterChange publish the selection and call the listener. Boxes
 * are held by plain pointer, so a change that replaces or moves them must be followed by
 * ForgetBoxes and new geometry. The lock is recursive because these steps nest.
 */
#include "layout_editor/core/layout_tool_controller.h"

#include "layout_editor/core/layout_tool_ids.h"
#include "model/box/box_navigation.h"
#include "model/box/box_tree.h"
#include "model/box/layout_insert.h"
#include "model/formats/layout_template_library.h"
#include "model/options/global_option.h"
#include "model/project/project.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace id = layout_tool_id;

using Guard = std::lock_guard<std::recursive_mutex>;

// The steady clock does not jump when the system time is set, but its start is arbitrary: only
// differences between two results mean anything.
int64_t CSteadyLayoutClock::NowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes a copy of the options, so a later change to them has no effect until they are read again.
// The list's width comes from m_nLayoutListRightX, whatever that name suggests.
CLayoutToolSettings CLayoutToolSettings::FromOptions(const CGlobalOption& options)
{
    CLayoutToolSettings settings;
    settings.m_colours = CLayoutViewColours::FromOptions(options);
    settings.m_bMinimizeGroupLayout = options.m_bMinimizeGroupLayout;
    settings.m_bShowTopRow = options.m_bShowLayoutTopMenu;
    settings.m_nListWidth = options.m_nLayoutListRightX;
    settings.m_nDefaultWidth = options.m_nWebsiteDefaultWidth;
    settings.m_nDefaultHeight = options.m_nWebsiteDefaultHeight;
    return settings;
}

// Registers this object with the current box, and the destructor takes it out again; the current
// box must therefore outlive the controller.
CLayoutToolController::CLayoutToolController(CLayoutToolServices services, CLayoutToolSettings settings)
    : m_services(services)
    , m_settings(settings)
{
    if (m_services.m_pCurrentBox) {
        m_services.m_pCurrentBox->AddHolder(*this);
    }
}

CLayoutToolController::~CLayoutToolController()
{
    if (m_services.m_pCurrentBox) {
        m_services.m_pCurrentBox->RemoveHolder(*this);
    }
}

CLayoutToolController::CTreeEdit::CTreeEdit(CLayoutToolController& tool)
    : m_tool(tool)
{
    // Raised before the owner is told and lowered only after EndTreeChange, so that an
    // AfterTreeChange arriving in between returns at once and does not replace the selection this
    // edit made.
    ++m_tool.m_nOwnEdits;
    if (CCurrentBox* owner = m_tool.m_services.m_pCurrentBox) {
        owner->BeginTreeChange();
    }
}

CLayoutToolController::CTreeEdit::~CTreeEdit()
{
    if (CCurrentBox* owner = m_tool.m_services.m_pCurrentBox) {
        CLayoutBox* selected = m_tool.m_pSelectedBox;
        // Only a box of the page is handed over; a selection from the template list becomes null.
        owner->EndTreeChange(m_tool.IsInPageTree(selected) ? selected : nullptr);
    }
    --m_tool.m_nOwnEdits;
}

// Runs one edit of the page's tree with its bookkeeping. A change that cannot refuse is recorded
// before it runs. One that may refuse works with a copy of the old tree, which is recorded only on
// success and, with m_bPutBack, assigned back on refusal. False means that there was no page or
// the change refused; nobody is notified then, so a caller that needs a refresh must start it.
bool CLayoutToolController::ChangeTree(
    const CTreeChange& steps, const std::function<bool(CLayoutBox& root)>& change)
{
    CLayoutBox* root = Root();
    if (!root) {
        return false;
    }
    bool made = false;
    {
        // The guard is declared after the edit and so destroyed first: the lock taken here is
        // released before EndTreeChange is called.
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        root->LinkParents(nullptr);
        // A change that may refuse keeps the tree it started from.
        std::optional<CLayoutBox> before;
        if (steps.m_bMayRefuse) {
            before = *root;
        } else if (!steps.m_strLabel.empty()) {
            RecordRestorePoint(*root, steps.m_strLabel);
        }
        made = change(*root);
        // The label is read only now, so the change itself may fill it in, as Insert does.
        if (before && made && !steps.m_strLabel.empty()) {
            RecordRestorePoint(*before, steps.m_strLabel);
        } else if (before && !made && steps.m_bPutBack) {
            *root = std::move(*before);
        }
        // The change may have moved boxes, so their parent links are renewed once more before the
        // lock is released.
        root->LinkParents(nullptr);
    }
    if (!made) {
        return false;
    }
    if (steps.m_bWindow && m_services.m_pListener) {
        m_services.m_pListener->InvalidateWindow();
    }
    AfterChange(steps.m_bGeometry, steps.m_bView, steps.m_bPreview, steps.m_bModified);
    return true;
}

// Reacts to a tree change made elsewhere. Pointers into the old tree are dropped, the selection is
// taken from the current box and the geometry is built anew.
void CLayoutToolController::AfterTreeChange()
{
    if (m_nOwnEdits > 0) {
        return;
    }
    {
        Guard guard(m_lock);
        // Everything that pointed into the tree goes: the drag's copies
        // hold the dragged box by pointer, the geometry every box.
        m_pDragBase.reset();
        m_pDragPreview.reset();
        m_pDragBaseGeometry.reset();
        m_pDragPreviewGeometry.reset();
        m_bPreviewHoldsDrop = false;
        ForgetBoxes();
        // Comes after ForgetBoxes, which would clear it.
        m_pSelectedBox = m_services.m_pCurrentBox->Get();
        RebuildGeometry();
    }
    AfterChange(false, true, false, false);
}

// Does nothing while the owner is in a change, because the end of CTreeEdit hands the selection
// over in that case.
void CLayoutToolController::PublishSelection()
{
    CCurrentBox* owner = m_services.m_pCurrentBox;
    if (owner && !owner->IsChanging()) {
        owner->Set(IsInPageTree(m_pSelectedBox) ? m_pSelectedBox : nullptr);
    }
}

void CLayoutToolController::SetLayoutView(const RECT& view)
{
    Guard guard(m_lock);
    m_rcView = view;
    // While a drag is on, only the rectangle is stored and the geometry is left alone.
    if (!m_pDragBase) {
        RebuildGeometry();
    }
}

CProjectPage* CLayoutToolController::Page() const
{
    return m_services.m_pProject ? m_services.m_pProject->m_pCurrentPage : nullptr;
}

CLayoutBox* CLayoutToolController::Root() const
{
    CProjectPage* page = Page();
    return page ? &page->m_root : nullptr;
}

bool CLayoutToolController::IsWorkBox(const CLayoutBox* box) const
{
    return box && m_services.m_pTemplates && box == &m_services.m_pTemplates->m_workBox;
}

bool CLayoutToolController::IsInPageTree(const CLayoutBox* box) const
{
    const CLayoutBox* root = Root();
    return box && root && TreeContainsBox(*root, box);
}

// Needs a current page, as Page() is dereferenced unchecked; callers test for a page first or run
// inside ChangeTree.
CLayoutInsertContext CLayoutToolController::MakeContext(bool refit) const
{
    CProjectPage& page = *Page();
    return page.m_root.MakeInsertContext(
        page.m_bLayoutOption, page.m_nLayoutValue, page.m_nWidth, page.m_nHeight, refit);
}

void CLayoutToolController::RecordRestorePoint(const CLayoutBox& tree, const std::string& label)
{
    m_history.PushRestoreEntry(tree, label);
}

void CLayoutToolController::AddRepeatEntry(const std::string& label, const CLayoutBox& box)
{
    m_history.PushRepeatEntry(box, label);
}

// Passes the old geometry to the builder and keeps what comes back, or drops it when there is no
// page. The callers here hold m_lock.
void CLayoutToolController::RebuildGeometry()
{
    CLayoutBox* root = Root();
    if (!root) {
        m_pGeometry.reset();
        return;
    }
    root->LinkParents(nullptr);
    m_pGeometry = BuildBoxGeometryTree(std::move(m_pGeometry), m_rcView, *root);
}

// Needed whenever the tree is assigned or a box is added or removed, since children lie by value
// in vectors and may then change address.
void CLayoutToolController::ForgetBoxes()
{
    m_pSelectedBox = nullptr;
    m_pNewBox = nullptr;
    m_pPressedBox = nullptr;
    m_bResizeMode = false;
}

void CLayoutToolController::Tell(const std::string& text, PromptIcon icon)
{
    if (m_services.m_pPrompter) {
        m_services.m_pPrompter->Tell(text, icon);
    }
}

// Publishes the selection even without a listener. The geometry is rebuilt before RepaintView, so
// that a repaint finds the new boxes, and the guard taken here ends before the listener is called.
void CLayoutToolController::AfterChange(bool geometry, bool view, bool preview, bool modified)
{
    PublishSelection();
    if (geometry) {
        Guard guard(m_lock);
        RebuildGeometry();
    }
    ILayoutToolListener* listener = m_services.m_pListener;
    if (!listener) {
        return;
    }
    if (view) {
        listener->RepaintView();
    }
    if (preview) {
        listener->RefreshPreview();
    }
    if (modified) {
        listener->MarkModified();
    }
}

// Gives the box a command may work on, or null. With nothing selected the user is told only if the
// caller asks for it; a selection outside the page is refused silently unless it is the work box
// and allowWorkBox is set.
CLayoutBox* CLayoutToolController::SelectedForCommand(bool tellWhenNone, bool allowWorkBox)
{
    if (!m_pSelectedBox) {
        if (tellWhenNone) {
            Tell("Select a layout first.");
        }
        return nullptr;
    }
    if (IsInPageTree(m_pSelectedBox) || (allowWorkBox && IsWorkBox(m_pSelectedBox))) {
        return m_pSelectedBox;
    }
    return nullptr;
}

void CLayoutToolController::ResetForNewProject()
{
    {
        Guard guard(m_lock);
        ForgetBoxes();
        m_pDragBase.reset();
        m_pDragPreview.reset();
        m_bPreviewHoldsDrop = false;
        // Not rebuilt here: with the drag's copies gone, the next DrawLayoutTree builds it for the
        // new page.
        m_pGeometry.reset();
        m_pDragBaseGeometry.reset();
        m_pDragPreviewGeometry.reset();
        m_history.ClearRestore();
        m_history.ClearRepeat();
    }
    AfterChange(false, true, false, false);
}

// Fits the tree to a changed page size without a restore entry. The width is scaled, but the
// height is only ever raised: a root 1200 high stays so on a page of 768, while one of 600 grows
// to 768.
void CLayoutToolController::ApplyTargetSize()
{
    {
        Guard guard(m_lock);
        CProjectPage* page = Page();
        if (!page) {
            return;
        }
        page->m_root.ScaleToOuterWidth(page->m_nWidth);
        page->m_root.m_nHeight = std::max(page->m_root.m_nHeight, page->m_nHeight);
    }
    AfterChange(true, true, false, false);
}

void CLayoutToolController::SetSelectedBox(CLayoutBox* box)
{
    {
        Guard guard(m_lock);
        if (!Page()) {
            return;
        }
        // A pointer that is not found in the page's tree clears the selection instead of being
        // stored.
        m_pSelectedBox = IsInPageTree(box) ? box : nullptr;
    }
    AfterChange(false, true, false, false);
}

void CLayoutToolController::SelectTemplateForDrag()
{
    m_bDragFromTree = false;
    const int index = m_services.m_pSelection ? m_services.m_pSelection->GetSelectedTemplate() : -1;
    CLayoutTemplateLibrary* templates = m_services.m_pTemplates;
    if (index < 0 || !templates || size_t(index) >= templates->m_vecTemplates.size()) {
        return;
    }
    m_nPressTime = m_services.m_pClock->NowMilliseconds();
    // A separator line of the list is no template to drop.
    if (CLayoutTemplateLibrary::IsSeparator(templates->m_vecTemplates[size_t(index)])) {
        m_pSelectedBox = nullptr;
        return;
    }
    // The selection now refers to the template library, so commands that accept only boxes of the
    // page, such as Delete, do nothing with it.
    m_pSelectedBox = templates->GetTemplate(index);
}

// Puts back the newest entry. ChangeTree records the present tree first, so a second call undoes
// the first: with A recorded and B current, one call gives A and the next gives B again.
void CLayoutToolController::RestoreLast()
{
    const CLayoutHistoryEntry& newest = m_history.Restore()[0];
    if (!newest.m_bUsed) {
        return;
    }
    // Taken before the current tree becomes the newest entry.
    CLayoutBox tree = newest.m_tree;
    ChangeTree({ "Restored the last action" }, [&](CLayoutBox& root) {
        EndDrag();
        root = std::move(tree);
        ForgetBoxes();
        return true;
    });
}

void CLayoutToolController::RestoreEntry(int index)
{
    if (index < 0 || index >= kLayoutHistorySize || !Root()) {
        return;
    }
    const CLayoutHistoryEntry& entry = m_history.Restore()[size_t(index)];
    if (!entry.m_bUsed) {
        return;
    }
    // Taken before the current tree becomes the newest entry.
    CLayoutBox tree = entry.m_tree;
    // Copied before ChangeTree as well, because entry refers to a history slot, and recording the
    // current tree may change what that slot holds.
    const std::string label = StripRestoreKeyText(entry.m_strLabel);
    ChangeTree({ "Before restored \"" + label + "\"" }, [&](CLayoutBox& root) {
        EndDrag();
        root = std::move(tree);
        ForgetBoxes();
        return true;
    });
}

// Without a prompter, or with an answer other than Yes, the history stays. The repeat list is not
// touched.
void CLayoutToolController::ClearAllRestore()
{
    if (m_services.m_pPrompter
        && m_services.m_pPrompter->Ask(
               "Do you want to clear all the restores?", PromptIcon::Question, PromptButtons::YesNo)
            == PromptAnswer::Yes) {
        m_history.ClearRestore();
    }
}

// Inserts a recorded template again, next to the box that its first insertion created. That box is
// found by the name stored as the entry's label, so nothing happens once it has been deleted or
// renamed.
void CLayoutToolController::RepeatEntry(int index)
{
    if (index < 0 || index >= kLayoutHistorySize || !Root()) {
        return;
    }
    const CLayoutHistoryEntry& entry = m_history.Repeat()[size_t(index)];
    if (!entry.m_bUsed) {
        return;
    }
    CLayoutBox& root = *Root();
    root.LinkParents(nullptr);
    CLayoutBox* found = root.FindByName(entry.m_strLabel);
    // The root is left out because the zone below is chosen from the parent of the box found.
    if (!found || found == &root) {
        return;
    }
    const bool repeated = ChangeTree(
        { .m_strLabel = "Before repeat inserted a layout", .m_bMayRefuse = true, .m_bPutBack = true },
        [&](CLayoutBox&) {
            EndDrag();
            CLayoutInsertContext context = MakeContext(true);
            // The copy goes below the box in a vertical parent and to its right in a horizontal
            // one. The pointer found is still good here, since ChangeTree only copies the tree
            // before it calls this function.
            const int zone = found->m_pParent->m_bVertical ? kDropLowerBand : kDropRightBand;
            const bool inserted = InsertBoxAtDropZone(context, found, entry.m_tree, zone - 1) != nullptr;
            ForgetBoxes();
            return inserted;
        });
    if (!repeated) {
        AfterChange(true, true, true, true);
    }
}

std::vector<CLayoutMenuItem> CLayoutToolController::GetRestoreMenu() const
{
    std::vector<CLayoutMenuItem> items;
    for (int i = 0; i < kLayoutHistorySize; ++i) {
        const CLayoutHistoryEntry& entry = m_history.Restore()[size_t(i)];
        if (entry.m_bUsed) {
            // The id carries the slot number, which ExecuteCommand gets back by subtraction.
            // Unused slots are skipped without renumbering: slot 2 stays kRestoreEntryFirst + 2
            // even if it is the first item shown.
            items.push_back({ id::kRestoreEntryFirst + i, entry.m_strLabel });
        }
    }
    return items;
}

std::vector<CLayoutMenuItem> CLayoutToolController::GetRepeatMenu() const
{
    std::vector<CLayoutMenuItem> items;
    for (int i = 0; i < kLayoutHistorySize; ++i) {
        const CLayoutHistoryEntry& entry = m_history.Repeat()[size_t(i)];
        if (entry.m_bUsed) {
            items.push_back({ id::kRepeatEntryFirst + i,
                "Added the layout '" + entry.m_strLabel + "' - " + entry.m_tree.m_strTitle });
        }
    }
    return items;
}

// Draws the drag's preview if there is one, else the drag's base, else the page. The page's
// geometry is rebuilt on each such draw; during a drag without geometry only the black background
// and the resize label's call remain.
void CLayoutToolController::DrawLayoutTree(ILayoutCanvas& canvas)
{
    Guard guard(m_lock);
    canvas.FillRect(m_rcView, 0x000000);
    const CBoxGeometry* tree = m_pDragPreviewGeometry.get();
    if (!tree) {
        tree = m_pDragBaseGeometry.get();
    }
    if (!tree && !m_pDragBase) {
        RebuildGeometry();
        tree = m_pGeometry.get();
    }
    if (tree) {
        static const CLayoutDrawStyle kDefaultStyle;
        const CLayoutDrawStyle& style = m_services.m_pDrawStyle ? *m_services.m_pDrawStyle : kDefaultStyle;
        DrawGeometrySubtree(
            *tree, style, m_settings.m_colours, { m_pSelectedBox, m_pNewBox }, canvas, false, 0, true);
    }
    DrawResizeLabel(canvas);
}

// Returns whether the key was used. Escape is tested before the page, so it ends a drag even when
// no page is open.
bool CLayoutToolController::HandleKey(int key, CLayoutModifiers modifiers)
{
    if (key == kKeyEscape) {
        Guard guard(m_lock);
        EndDrag();
        return true;
    }
    CLayoutBox* root = Root();
    if (!root) {
        return false;
    }
    switch (key) {
    case int(LayoutKey::Tab):
    case int(LayoutKey::Left):
    case int(LayoutKey::Up):
    case int(LayoutKey::Right):
    case int(LayoutKey::Down):
    case int(LayoutKey::KeypadPlus):
    case int(LayoutKey::KeypadMinus):
    case int(LayoutKey::PlusEquals):
    case int(LayoutKey::Minus):
    case int(LayoutKey::OpenBracket):
    case int(LayoutKey::CloseBracket): {
        root->LinkParents(nullptr);
        // Keys walk the page tree only: from the template list's work box
        // (or anything else outside it) they start from nothing.
        if (!IsInPageTree(m_pSelectedBox)) {
            m_pSelectedBox = nullptr;
        }
        // A key that the navigation does not use falls through to the tests below.
        if (HandleLayoutNavigationKey(
                LayoutKey(key), modifiers.m_bCtrl, modifiers.m_bShift, m_pSelectedBox, m_lock, root)) {
            AfterChange(false, true, false, false);
            return true;
        }
        break;
    }
    default:
        break;
    }
    if (key == kKeyApplications || (modifiers.m_bCtrl && key == 'R')) {
        Guard guard(m_lock);
        // The menu needs the position of the selected box, so the key counts as unused when the
        // box has no node in the page's geometry, as for one from the template list.
        CBoxGeometry* node
            = m_pSelectedBox && m_pGeometry ? FindBoxGeometryOfBox(*m_pGeometry, m_pSelectedBox) : nullptr;
        if (!node) {
            return false;
        }
        ShowBoxMenu({ int32_t(node->m_fX) + 1, int32_t(node->m_fY) + 1 });
        return true;
    }
    if (key == kKeyDelete || key == kKeyDecimal) {
        // The key counts as used even if nothing was selected to delete.
        Delete(modifiers.m_bShift);
        return true;
    }
    if (!modifiers.m_bCtrl) {
        return false;
    }
    struct CtrlKey
    {
        int key;
        int command;
    };
    // Only keys pressed with Ctrl get this far. Shift is passed on and matters for deletion alone:
    // Ctrl+Shift+D deletes without fitting the rest to the page. Ctrl+R is missing because it
    // opened the menu above.
    static constexpr CtrlKey kCtrlKeys[] = {
        { 'D', id::kDeleteMenu },
        { 'C', id::kCopyStyle },
        { 'V', id::kPasteFullStyle },
        { '1', id::kPasteCommonStyle },
        { '2', id::kPasteFont },
        { '3', id::kPasteBackground },
        { '4', id::kPasteBorder },
        { '5', id::kPasteBackgroundBorder },
        { 'W', id::kEqualWidth },
        { 'H', id::kEqualHeight },
        { 'L', id::kLockUnlock },
        { 'G', id::kWrapMenu },
        { 'P', id::kPeelMenu },
        { 'U', id::kSelectUpperGroup },
        { 'M', id::kUpperGroupMenu },
        { 'T', id::kChangeType },
        { 'Z', id::kRestore },
    };
    for (const CtrlKey& entry : kCtrlKeys) {
        if (entry.key == key) {
            return ExecuteCommand(entry.command, modifiers.m_bShift);
        }
    }
    return false;
}

// Runs the command with the given id. The result says whether the id is known, not whether
// anything changed, so a command refused for want of a selection still gives true. The two history
// ranges are tested first, as their ids carry a slot number.
bool CLayoutToolController::ExecuteCommand(int command, bool shift)
{
    if (command >= id::kRestoreEntryFirst && command <= id::kRestoreEntryLast) {
        RestoreEntry(command - id::kRestoreEntryFirst);
        return true;
    }
    if (command >= id::kRepeatEntryFirst && command <= id::kRepeatEntryLast) {
        RepeatEntry(command - id::kRepeatEntryFirst);
        return true;
    }
    CLayoutDrawStyle* style = m_services.m_pDrawStyle;
    switch (command) {
    case id::kRestore:
        RestoreLast();
        return true;
    case id::kClearAllRestore:
        ClearAllRestore();
        return true;
    case id::kRepeat:
        // Slot 0 holds the newest insertion.
        RepeatEntry(0);
        return true;
    case id::kShowName:
    case id::kShowSize:
    case id::kShowDepth:
        if (style) {
            // Bound by reference, so that the flip below changes the style object itself.
            bool& flag = command == id::kShowName ? style->m_bShowName
                : command == id::kShowSize        ? style->m_bShowSize
                                                  : style->m_bShowDepth;
            flag = !flag;
        }
        AfterChange(false, true, false, false);
        return true;
    case id::kToolRow:
        // Changes only the controller's own settings; the listener has to arrange the controls
        // anew.
        m_settings.m_bShowTopRow = !m_settings.m_bShowTopRow;
        if (m_services.m_pListener) {
            m_services.m_pListener->ToolRowChanged();
        }
        return true;
    case id::kInsertTop:
    case id::kInsertBottom:
    case id::kInsertLeft:
    case id::kInsertRight:
        Insert(command);
        return true;
    case id::kMoveUp:
    case id::kMoveDown:
    case id::kMoveLeft:
    case id::kMoveRight:
        Move(command);
        return true;
    case id::kDelete:
    case id::kDeleteTopRow:
    case id::kDeleteMenu:
        Delete(shift);
        return true;
    case id::kWrap:
    case id::kWrapMenu:
        Wrap();
        return true;
    case id::kPeel:
    case id::kPeelMenu:
        Peel();
        return true;
    case id::kCopyToList:
    case id::kCopyToListMenu:
        CopyToList();
        return true;
    case id::kResize:
        if (m_services.m_pListener) {
            m_services.m_pListener->ShowElementCommonTab();
        }
        return true;
    case id::kCopyStyle:
        CopyStyle();
        return true;
    case id::kPasteFullStyle:
        PasteFullStyle();
        return true;
    case id::kPasteCommonStyle:
    case id::kPasteFullCommon:
        PasteCommonStyle();
        return true;
    case id::kSelectUpperGroup:
        SelectUpperGroup(false);
        return true;
    case id::kUpperGroupMenu:
        SelectUpperGroup(true);
        return true;
    case id::kSplitRows:
    case id::kSplitColumns:
        Split(command == id::kSplitRows);
        return true;
    case id::kMergeWithPrevious:
    case id::kMergeWithNext:
        Merge(command == id::kMergeWithPrevious);
        return true;
    case id::kCloneBefore:
    case id::kCloneAfter:
        Clone(command == id::kCloneBefore);
        return true;
    case id::kClearAll:
        ClearAll();
        return true;
    case id::kAddSpaces:
        AddSpaces();
        return true;
    case id::kRemoveSpaces:
        RemoveSpaces();
        return true;
    case id::kEraseSpaces:
        EraseSpaces();
        return true;
    case id::kSpaceLeft:
    case id::kSpaceRight:
    case id::kSpaceTop:
    case id::kSpaceBottom:
        AddSideSpace(command);
        return true;
    case id::kCustomSpace:
        AddCustomSpace();
        return true;
    case id::kEqualWidth:
    case id::kEqualHeight:
        EqualSize(command == id::kEqualWidth);
        return true;
    case id::kPasteFont:
    case id::kPasteBackground:
    case id::kPasteBorder:
    case id::kPasteBackgroundBorder:
        PastePart(command);
        return true;
    case id::kLockUnlock:
        LockUnlock();
        return true;
    case id::kRotate:
        Rotate();
        return true;
    case id::kWorkSpaceIn:
        // Adding and removing work space use the same amount, 100, so that the two buttons are
        // counterparts.
        AddWorkSpace(100);
        return true;
    case id::kChangeType:
        ChangeType();
        return true;
    case id::kImport:
        ImportTemplate();
        return true;
    case id::kExport:
    case id::kExportMenu:
        ExportTemplate();
        return true;
    case id::kRenameTemplate:
        RenameTemplate();
        return true;
    case id::kDeleteTemplate:
        DeleteTemplate();
        return true;
    case id::kOption:
        LayoutOptions();
        return true;
    case id::kWorkSpaceOut:
        RemoveWorkSpace(100);
        return true;
    default:
        // Tells HandleKey's caller, too, that the key was not used.
        return false;
    }
}
