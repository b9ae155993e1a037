// The structure and style commands: insert, move, delete, wrap, peel, copy
// to the list, copy and paste styles, split, merge, clone and clear all.
#include "layout_editor/core/layout_tool_controller.h"

#include "layout_editor/core/layout_tool_ids.h"
#include "model/box/box_sizing.h"
#include "model/box/box_tree.h"
#include "model/box/layout_insert.h"
#include "model/formats/layout_template_library.h"
#include "model/project/project.h"

#include <algorithm>

namespace id = layout_tool_id;

using Guard = std::lock_guard<std::recursive_mutex>;

namespace {

const char kSelectFirst[] = "Select a layout first.";
const char kLockedInsert[] = "Cannot insert the layout because of locked layout.";

void ResolveResizeFlags(CLayoutBox& root)
{
    root.LinkParents(nullptr);
    root.SetResizableRecursive();
    UpdateResizeFlags(root);
}

} // namespace

void CLayoutToolController::Insert(int command)
{
    struct InsertButton
    {
        int id;
        bool vertical;
        bool first;
        int siblingZone;
        int wrapZone;
    };
    static constexpr InsertButton kButtons[] = {
        { id::kInsertTop, true, true, kDropUpperBand, kDropInnerUpper },
        { id::kInsertBottom, true, false, kDropLowerBand, kDropInnerLower },
        { id::kInsertLeft, false, true, kDropLeftBand, kDropInnerLeft },
        { id::kInsertRight, false, false, kDropRightBand, kDropInnerRight },
    };
    const InsertButton& button = *std::find_if(
        std::begin(kButtons), std::end(kButtons), [&](const InsertButton& b) { return b.id == command; });
    CLayoutTemplateLibrary* templates = m_services.m_pTemplates;
    const int index = m_services.m_pSelection ? m_services.m_pSelection->GetSelectedTemplate() : -1;
    CLayoutBox* root = Root();
    if (!root || !templates || index < 0 || size_t(index) >= templates->m_vecTemplates.size()
        || CLayoutTemplateLibrary::IsSeparator(templates->m_vecTemplates[size_t(index)])) {
        return;
    }
    ResolveResizeFlags(*root);
    if (!button.vertical && !root->m_bWidthAdjustable) {
        Tell(kLockedInsert);
        return;
    }
    bool inserted = false;
    {
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        EndDrag();
        const CLayoutBox kept = *root;
        CLayoutInsertContext context = MakeContext(true);
        const CLayoutBox templateBox = *templates->GetTemplate(index);
        CLayoutBox* newBox;
        if (root->m_bVertical == button.vertical && !root->m_vecChildren.empty()) {
            CLayoutBox* target = button.first ? &root->m_vecChildren.front() : &root->m_vecChildren.back();
            newBox = InsertBoxAtDropZone(context, target, templateBox, button.siblingZone - 1);
        } else {
            newBox = InsertBoxAtDropZone(context, root, templateBox, button.wrapZone - 1);
        }
        root->LinkParents(nullptr);
        ForgetBoxes();
        // Where no box could give room the insertion may leave the template
        // without width or height: that is no insertion either.
        if (newBox && (newBox->m_nWidth < 1 || newBox->m_nHeight < 1)) {
            newBox = nullptr;
        }
        if (newBox) {
            m_pNewBox = newBox;
            RecordRestorePoint(kept, "Before inserted a layout '" + newBox->m_strName + "'");
            AddRepeatEntry(newBox->m_strName, templateBox);
            inserted = true;
        } else {
            // A refused insertion may have changed the tree on its way.
            *root = kept;
            root->LinkParents(nullptr);
        }
    }
    if (!inserted) {
        Tell(kLockedInsert);
        AfterChange(true, true, false, false);
        return;
    }
    AfterChange(true, true, true, true);
}

void CLayoutToolController::Move(int command)
{
    CLayoutBox* box = SelectedForCommand(true);
    if (!box || !Root()) {
        return;
    }
    Root()->LinkParents(nullptr);
    const CLayoutBox* parent = box->m_pParent;
    if (!parent) {
        return;
    }
    const bool first = parent->IndexOfChild(box) == 0;
    const char* label = nullptr;
    switch (command) {
    case id::kMoveUp:
        label = parent->m_bVertical && !first ? "Before moved up" : nullptr;
        break;
    case id::kMoveDown:
        label = box->CanMoveDown() ? "Before moved down" : nullptr;
        break;
    case id::kMoveLeft:
        label = !parent->m_bVertical && !first ? "Before moved left" : nullptr;
        break;
    case id::kMoveRight:
        label = box->CanMoveRight() ? "Before moved right" : nullptr;
        break;
    }
    if (!label) {
        return;
    }
    {
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        RecordRestorePoint(*Root(), MakeActionLabel(label, box));
        const bool forward = command == id::kMoveDown || command == id::kMoveRight;
        CLayoutBox* moved = forward ? box->SwapWithNext() : box->SwapWithPrevious();
        Root()->LinkParents(nullptr);
        m_pPressedBox = nullptr;
        m_pNewBox = nullptr;
        m_pSelectedBox = moved;
    }
    AfterChange(true, true, true, true);
}

void CLayoutToolController::Delete(bool shift)
{
    CLayoutBox* box = SelectedForCommand(true);
    CProjectPage* page = Page();
    if (!box || !page) {
        return;
    }
    {
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        CLayoutBox& root = page->m_root;
        RecordRestorePoint(root, MakeActionLabel("Before deleted", box));
        m_bResizeMode = false;
        m_pPressedBox = nullptr;
        m_pNewBox = nullptr;
        root.LinkParents(nullptr);
        box->MoveTrailingSpaceToPrevious(page->m_bLayoutOption, page->m_nLayoutValue);
        CLayoutBox tree;
        CopyTreeWithoutBox(tree, root, box);
        tree.RemoveEmptyGroups();
        root = std::move(tree);
        m_pSelectedBox = nullptr;
        if (!shift) {
            const int32_t height = root.m_nHeight;
            root.RecalcSizeFromChildren();
            root.m_nHeight = std::max(root.m_nHeight, height);
            root.LinkParents(nullptr);
            root.StretchChildrenAcross(true);
            FitChildBoxesToParent(&root, root);
            root.ScaleToOuterWidth(page->m_nWidth);
            root.m_nHeight = std::max(root.m_nHeight, page->m_nHeight);
        }
        root.LinkParents(nullptr);
    }
    AfterChange(true, true, true, true);
}

void CLayoutToolController::Wrap()
{
    CLayoutBox* box = SelectedForCommand(true);
    CLayoutBox* root = Root();
    if (!box || !root) {
        return;
    }
    std::string message;
    bool wrapped = false;
    {
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        root->LinkParents(nullptr);
        const CLayoutBox kept = *root;
        const std::string label = MakeActionLabel("Before wrapped up a group to", box);
        const int32_t height = root->m_nHeight;
        // A refused wrap (the tree would nest too deeply) changes nothing
        // and is not recorded.
        CLayoutBox* inner = WrapBoxInGroup(root, box, &message);
        if (inner) {
            RecordRestorePoint(kept, label);
            root->LinkParents(nullptr);
            m_pPressedBox = nullptr;
            m_pNewBox = nullptr;
            m_pSelectedBox = inner->m_pParent;
            root->RecalcSizeFromChildren();
            root->m_nHeight = std::max(root->m_nHeight, height);
            wrapped = true;
        }
    }
    if (!message.empty()) {
        Tell(message);
    }
    if (wrapped) {
        AfterChange(true, true, true, true);
    }
}

void CLayoutToolController::Peel()
{
    CLayoutBox* box = SelectedForCommand(true);
    CLayoutBox* root = Root();
    if (!box || !root) {
        return;
    }
    {
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        RecordRestorePoint(*root, MakeActionLabel("Before peeled off a group to", box));
        root->LinkParents(nullptr);
        box->PeelGroup();
        ForgetBoxes();
    }
    AfterChange(true, true, true, true);
}

void CLayoutToolController::CopyToList()
{
    CLayoutBox* box = SelectedForCommand(true, true);
    CLayoutTemplateLibrary* templates = m_services.m_pTemplates;
    if (!box || !templates || !m_services.m_pPrompter) {
        return;
    }
    const std::optional<std::string> name
        = m_services.m_pPrompter->AskText("Enter a name for the layout", "Custom Layout");
    if (!name) {
        return;
    }
    templates->AddTemplate(*name, *box);
    templates->RelinkParents();
    if (m_services.m_pListener) {
        m_services.m_pListener->TemplateListChanged();
    }
}

void CLayoutToolController::CopyStyle()
{
    if (CLayoutBox* box = SelectedForCommand(false, true)) {
        m_styleBox = *box;
        m_styleBox.LinkParents(nullptr);
    }
}

void CLayoutToolController::PasteFullStyle()
{
    CLayoutBox* box = SelectedForCommand(false);
    CLayoutBox* root = Root();
    if (!box || !root) {
        return;
    }
    {
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        RecordRestorePoint(*root, MakeActionLabel("Before pasted full style to", box));
        const std::string name = box->m_strName;
        const int32_t width = box->m_nWidth;
        const int32_t height = box->m_nHeight;
        const RECT space = box->m_rcSpace;
        CLayoutBox* parent = box->m_pParent;
        box->CopyProperties(m_styleBox);
        box->m_vecChildren = m_styleBox.m_vecChildren;
        box->m_strName = name;
        box->m_rcSpace = space;
        box->m_pParent = parent;
        // The pasted children fill the copied box: scale them with it to the
        // size this box keeps, as changing a box's type does.
        box->LinkParents(parent);
        box->ScaleToOuterWidth(SaturateSize(int64_t(width) + space.left + space.right));
        box->ScaleToOuterHeight(SaturateSize(int64_t(height) + space.top + space.bottom));
        box->m_nWidth = width;
        box->m_nHeight = height;
        // The pasted children arrive with the names they had where they were
        // copied: give them names not used elsewhere in the page.
        CNameSet names;
        std::vector<CLayoutBox> pasted;
        pasted.swap(box->m_vecChildren);
        root->CollectNames(names);
        for (CLayoutBox& child : pasted) {
            CLayoutTemplateLibrary::MakeUniqueNames(child, names);
        }
        box->m_vecChildren.swap(pasted);
        root->LinkParents(nullptr);
        m_pPressedBox = nullptr;
        m_pNewBox = nullptr;
    }
    AfterChange(true, true, true, true);
}

void CLayoutToolController::PasteCommonStyle()
{
    CLayoutBox* box = SelectedForCommand(false);
    CLayoutBox* root = Root();
    if (!box || !root) {
        return;
    }
    {
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        RecordRestorePoint(*root, MakeActionLabel("Before pasted common style to", box));
        const int32_t type = box->m_nType;
        const int32_t width = box->m_nWidth;
        const int32_t height = box->m_nHeight;
        const RECT space = box->m_rcSpace;
        const std::string name = box->m_strName;
        const CElementData element = box->m_element;
        CLayoutBox* parent = box->m_pParent;
        box->CopyProperties(m_styleBox);
        box->m_nType = type;
        box->m_nWidth = width;
        box->m_nHeight = height;
        box->m_rcSpace = space;
        box->m_strName = name;
        box->m_element = element;
        box->m_pParent = parent;
        root->LinkParents(nullptr);
    }
    AfterChange(false, false, true, true);
}

void CLayoutToolController::SelectUpperGroup(bool showMenu)
{
    CLayoutBox* box = SelectedForCommand(false);
    CLayoutBox* root = Root();
    if (!box || !root) {
        return;
    }
    root->LinkParents(nullptr);
    if (box->m_pParent && box->m_pParent != root) {
        m_pSelectedBox = box->m_pParent;
        AfterChange(false, true, false, false);
    } else if (!showMenu) {
        return;
    }
    if (showMenu) {
        ShowBoxMenu(m_ptMenu);
    }
}

void CLayoutToolController::Split(bool rows)
{
    CLayoutBox* box = SelectedForCommand(true);
    CLayoutBox* root = Root();
    if (!box || !root) {
        return;
    }
    std::string message;
    {
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        root->LinkParents(nullptr);
        const CLayoutBox kept = *root;
        const std::string label = MakeActionLabel("Before split", box);
        CLayoutInsertContext context = MakeContext(false);
        message = rows ? SplitBoxIntoRows(context, box) : SplitBoxIntoColumns(context, box);
        if (message.empty()) {
            RecordRestorePoint(kept, label);
        } else {
            // A refused split changes nothing and is not recorded.
            *root = kept;
        }
        root->LinkParents(nullptr);
        ForgetBoxes();
    }
    if (!message.empty()) {
        Tell(message);
        AfterChange(true, true, false, false);
        return;
    }
    AfterChange(true, true, true, true);
}

void CLayoutToolController::Merge(bool withPrevious)
{
    CLayoutBox* box = SelectedForCommand(true);
    CLayoutBox* root = Root();
    if (!box || !root) {
        return;
    }
    {
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        RecordRestorePoint(*root, MakeActionLabel("Before merged two layouts into", box));
        root->LinkParents(nullptr);
        if (withPrevious) {
            box->MergeWithPrevious();
        } else {
            box->MergeWithNext();
        }
        root->LinkParents(nullptr);
        ForgetBoxes();
    }
    AfterChange(true, true, true, true);
}

void CLayoutToolController::Clone(bool before)
{
    CLayoutBox* box = SelectedForCommand(false);
    CLayoutBox* root = Root();
    if (!box || !root) {
        return;
    }
    root->LinkParents(nullptr);
    if (!box->m_pParent) {
        return;
    }
    {
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        const CLayoutBox kept = *root;
        // The selected box itself, not one that shares its name; the
        // insertion names the copy afresh.
        const CLayoutBox source = *box;
        CLayoutInsertContext context = MakeContext(true);
        const bool vertical = box->m_pParent->m_bVertical;
        const int zone = vertical ? (before ? kDropUpperBand : kDropLowerBand)
                                  : (before ? kDropLeftBand : kDropRightBand);
        if (InsertBoxAtDropZone(context, box, source, zone - 1)) {
            root->LinkParents(nullptr);
            RecordRestorePoint(kept, "Before clone a layout");
        } else {
            *root = kept;
            root->LinkParents(nullptr);
        }
        ForgetBoxes();
    }
    AfterChange(true, true, true, true);
}

void CLayoutToolController::ClearAll()
{
    CLayoutBox* root = Root();
    if (!root || !m_services.m_pPrompter
        || m_services.m_pPrompter->Ask(
               "Erase all layouts, Really?", PromptIcon::Question, PromptButtons::OkCancel)
            != PromptAnswer::Ok) {
        return;
    }
    {
        CTreeEdit edit(*this);
        Guard guard(m_lock);
        EndDrag();
        RecordRestorePoint(*root, "Before cleared all layouts");
        root->m_vecChildren.clear();
        root->m_nWidth = m_settings.m_nDefaultWidth;
        root->m_nHeight = m_settings.m_nDefaultHeight;
        ForgetBoxes();
        RebuildGeometry();
    }
    if (m_services.m_pListener) {
        m_services.m_pListener->InvalidateWindow();
    }
    AfterChange(false, false, true, true);
}
