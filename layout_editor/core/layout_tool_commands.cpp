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

namespace {

const char kLockedInsert[] = "Cannot insert the layout because of locked layout.";

// Brings the resize flags up to date before Insert reads m_bWidthAdjustable; the parent links are
// renewed first.
void ResolveResizeFlags(CLayoutBox& root)
{
    root.LinkParents(nullptr);
    root.SetResizableRecursive();
    UpdateResizeFlags(root);
}

} // namespace

// Puts the template selected in the list at one edge of the whole page, whichever box is selected
// in the tree. A missing page, an index out of range or a separator line ends it silently; a lack
// of room is told to the user. The command must be one of the four in kButtons, because the search
// result is dereferenced without a test.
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
    // siblingZone serves when the root already stacks its children in the button's direction,
    // wrapZone otherwise. With kInsertTop, a vertical root that has children takes the template at
    // the upper band of its first child; a horizontal or empty root takes it at its own inner
    // upper zone.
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
    // Only the left and right buttons need width from the page, so the top and bottom ones skip
    // this test.
    if (!button.vertical && !root->m_bWidthAdjustable) {
        Tell(kLockedInsert);
        return;
    }
    // The restore entry names the new box: the insertion gives the label.
    CTreeChange steps { .m_bMayRefuse = true, .m_bPutBack = true };
    const bool inserted = ChangeTree(steps, [&](CLayoutBox& tree) {
        EndDrag();
        CLayoutInsertContext context = MakeContext(true);
        const CLayoutBox templateBox = *templates->GetTemplate(index);
        CLayoutBox* newBox;
        // In both branches the insertion is given one less than the kDrop constant, as in Clone
        // and RepeatEntry.
        if (tree.m_bVertical == button.vertical && !tree.m_vecChildren.empty()) {
            CLayoutBox* target = button.first ? &tree.m_vecChildren.front() : &tree.m_vecChildren.back();
            newBox = InsertBoxAtDropZone(context, target, templateBox, button.siblingZone - 1);
        } else {
            newBox = InsertBoxAtDropZone(context, &tree, templateBox, button.wrapZone - 1);
        }
        tree.LinkParents(nullptr);
        // Must come before m_pNewBox is set below, because it clears that pointer as well.
        ForgetBoxes();
        // Where no box could give room the insertion may leave the template
        // without width or height: that is no insertion either.
        if (!newBox || newBox->m_nWidth < 1 || newBox->m_nHeight < 1) {
            return false;
        }
        m_pNewBox = newBox;
        // Setting the label this late works because ChangeTree holds steps by reference and, for a
        // change that may refuse, reads the label only after this function has returned true.
        steps.m_strLabel = "Before inserted a layout '" + newBox->m_strName + "'";
        AddRepeatEntry(newBox->m_strName, templateBox);
        return true;
    });
    // ChangeTree has put the old tree back by assigning a copy, so the child boxes may lie at new
    // addresses. It notifies nobody after a refusal; the geometry is therefore rebuilt and the
    // view repainted here.
    if (!inserted) {
        Tell(kLockedInsert);
        AfterChange(true, true, false, false);
    }
}

// Swaps the selected box with a neighbour in its parent. The parent links are renewed before the
// parent is read, and the root, which has none, cannot be moved.
void CLayoutToolController::Move(int command)
{
    CLayoutBox* box = SelectedForCommand(true);
    if (!box) {
        return;
    }
    Root()->LinkParents(nullptr);
    const CLayoutBox* parent = box->m_pParent;
    if (!parent) {
        return;
    }
    const bool first = parent->IndexOfChild(box) == 0;
    // The label doubles as the permission: it stays null when the move is impossible, and then
    // nothing is recorded. The second child of a vertical parent, for instance, gets a label for
    // kMoveUp but none for kMoveLeft.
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
    ChangeTree({ MakeActionLabel(label, box) }, [&](CLayoutBox& root) {
        const bool forward = command == id::kMoveDown || command == id::kMoveRight;
        CLayoutBox* moved = forward ? box->SwapWithNext() : box->SwapWithPrevious();
        root.LinkParents(nullptr);
        m_pPressedBox = nullptr;
        m_pNewBox = nullptr;
        // The selection takes the pointer that the swap returns. Children are held by value in
        // their parent's vector, so the old address stands for a slot and not for the box that was
        // moved.
        m_pSelectedBox = moved;
        return true;
    });
}

// Deletes by building a copy of the tree without the box and moving that copy over the root. With
// shift the remaining boxes are left as they are; without it they are fitted to the page again.
void CLayoutToolController::Delete(bool shift)
{
    CLayoutBox* box = SelectedForCommand(true);
    if (!box) {
        return;
    }
    ChangeTree({ MakeActionLabel("Before deleted", box) }, [&](CLayoutBox& root) {
        const CProjectPage& page = *Page();
        m_bResizeMode = false;
        m_pPressedBox = nullptr;
        m_pNewBox = nullptr;
        // Runs while the box still has its place among its siblings, so that the copy made next
        // carries the result.
        box->MoveTrailingSpaceToPrevious(page.m_bLayoutOption, page.m_nLayoutValue);
        CLayoutBox tree;
        CopyTreeWithoutBox(tree, root, box);
        tree.RemoveEmptyGroups();
        root = std::move(tree);
        // The assignment above replaced the root's children, so a pointer to an old box must not
        // survive it.
        m_pSelectedBox = nullptr;
        if (!shift) {
            const int32_t height = root.m_nHeight;
            root.RecalcSizeFromChildren();
            // Keeps the page from shrinking: if the remaining children add up to 600 and the root
            // was 900 high, it stays 900. After the width is scaled, the last step also raises it
            // to the page's height where it is lower.
            root.m_nHeight = std::max(root.m_nHeight, height);
            root.LinkParents(nullptr);
            root.StretchChildrenAcross(true);
            FitChildBoxesToParent(&root, root);
            root.ScaleToOuterWidth(page.m_nWidth);
            root.m_nHeight = std::max(root.m_nHeight, page.m_nHeight);
        }
        return true;
    });
}

void CLayoutToolController::Wrap()
{
    CLayoutBox* box = SelectedForCommand(true);
    if (!box) {
        return;
    }
    std::string message;
    // A refused wrap (the tree would nest too deeply) changes nothing and
    // is not recorded.
    ChangeTree({ .m_strLabel = MakeActionLabel("Before wrapped up a group to", box), .m_bMayRefuse = true },
        [&](CLayoutBox& root) {
            const int32_t height = root.m_nHeight;
            CLayoutBox* inner = WrapBoxInGroup(&root, box, &message);
            if (!inner) {
                return false;
            }
            root.LinkParents(nullptr);
            m_pPressedBox = nullptr;
            m_pNewBox = nullptr;
            // The new group is the wrapped box's parent, which can be read only because the links
            // were renewed just before.
            m_pSelectedBox = inner->m_pParent;
            root.RecalcSizeFromChildren();
            root.m_nHeight = std::max(root.m_nHeight, height);
            return true;
        });
    // Told after ChangeTree has returned, when the lock it took is released and the edit is
    // closed. Split does the same.
    if (!message.empty()) {
        Tell(message);
    }
}

void CLayoutToolController::Peel()
{
    CLayoutBox* box = SelectedForCommand(true);
    if (!box) {
        return;
    }
    ChangeTree({ MakeActionLabel("Before peeled off a group to", box) }, [&](CLayoutBox&) {
        box->PeelGroup();
        // Peeling rearranges the boxes around this one, so no pointer to them is kept and nothing
        // stays selected.
        ForgetBoxes();
        return true;
    });
}

// Adds the selected box to the template list under a name the user enters. The page is not
// changed, so there is no restore entry; a box selected from the template list is accepted too.
// Cancelling the question adds nothing.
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

// Keeps a whole copy of the box, children included, which both paste commands below read. The
// copy's links are renewed so that its children refer to the copy and not to the page, and later
// edits of the page leave it as it was.
void CLayoutToolController::CopyStyle()
{
    if (CLayoutBox* box = SelectedForCommand(false, true)) {
        m_styleBox = *box;
        m_styleBox.LinkParents(nullptr);
    }
}

// Gives the selected box the copied box's properties and children, but keeps its own name, size,
// spaces and parent. The kept values are saved first because CopyProperties may overwrite them.
void CLayoutToolController::PasteFullStyle()
{
    CLayoutBox* box = SelectedForCommand(false);
    if (!box) {
        return;
    }
    ChangeTree({ MakeActionLabel("Before pasted full style to", box) }, [&](CLayoutBox& root) {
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
        // The outer size includes the spaces: a width of 300 with 10 left and 10 right is scaled
        // to 320. The sum is formed in 64 bits so that it cannot overflow before it is narrowed.
        box->ScaleToOuterWidth(SaturateSize(int64_t(width) + space.left + space.right));
        box->ScaleToOuterHeight(SaturateSize(int64_t(height) + space.top + space.bottom));
        // The size is set back exactly, whatever rounding the scaling brought.
        box->m_nWidth = width;
        box->m_nHeight = height;
        // The pasted children arrive with the names they had where they were
        // copied: give them names not used elsewhere in the page.
        CNameSet names;
        std::vector<CLayoutBox> pasted;
        // The pasted children are taken out while names are collected; otherwise their own names
        // would count as used and clash with themselves.
        pasted.swap(box->m_vecChildren);
        root.CollectNames(names);
        for (CLayoutBox& child : pasted) {
            CLayoutTemplateLibrary::MakeUniqueNames(child, names);
        }
        box->m_vecChildren.swap(pasted);
        m_pPressedBox = nullptr;
        m_pNewBox = nullptr;
        return true;
    });
}

// Takes over the copied box's properties but puts back this box's type, size, spaces, name,
// element data and parent. As size and spaces stay, neither the geometry nor the view is refreshed
// afterwards.
void CLayoutToolController::PasteCommonStyle()
{
    CLayoutBox* box = SelectedForCommand(false);
    if (!box) {
        return;
    }
    ChangeTree({ .m_strLabel = MakeActionLabel("Before pasted common style to", box),
                   .m_bGeometry = false,
                   .m_bView = false },
        [&](CLayoutBox&) {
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
            return true;
        });
}

// Moves the selection to the parent group but never up to the root: for a box directly below the
// root it stays where it is. With showMenu the box menu opens in either case.
void CLayoutToolController::SelectUpperGroup(bool showMenu)
{
    CLayoutBox* box = SelectedForCommand(false);
    if (!box) {
        return;
    }
    CLayoutBox* root = Root();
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
    if (!box) {
        return;
    }
    std::string message;
    // A refused split changes nothing and is not recorded.
    ChangeTree(
        { .m_strLabel = MakeActionLabel("Before split", box), .m_bMayRefuse = true, .m_bPutBack = true },
        [&](CLayoutBox&) {
            CLayoutInsertContext context = MakeContext(false);
            message = rows ? SplitBoxIntoRows(context, box) : SplitBoxIntoColumns(context, box);
            ForgetBoxes();
            // SplitBoxIntoRows and SplitBoxIntoColumns return the reason for a refusal, so an
            // empty text means success. The selection is forgotten in both cases.
            return message.empty();
        });
    if (!message.empty()) {
        Tell(message);
        AfterChange(true, true, false, false);
    }
}

void CLayoutToolController::Merge(bool withPrevious)
{
    CLayoutBox* box = SelectedForCommand(true);
    if (!box) {
        return;
    }
    ChangeTree({ MakeActionLabel("Before merged two layouts into", box) }, [&](CLayoutBox&) {
        if (withPrevious) {
            box->MergeWithPrevious();
        } else {
            box->MergeWithNext();
        }
        ForgetBoxes();
        return true;
    });
}

// Inserts a copy of the selected box beside it. The root cannot be cloned, as it has no parent to
// take the copy.
void CLayoutToolController::Clone(bool before)
{
    CLayoutBox* box = SelectedForCommand(false);
    if (!box) {
        return;
    }
    Root()->LinkParents(nullptr);
    if (!box->m_pParent) {
        return;
    }
    const bool cloned
        = ChangeTree({ .m_strLabel = "Before clone a layout", .m_bMayRefuse = true, .m_bPutBack = true },
            [&](CLayoutBox&) {
                // The selected box itself, not one that shares its name; the
                // insertion names the copy afresh.
                const CLayoutBox source = *box;
                CLayoutInsertContext context = MakeContext(true);
                const bool vertical = box->m_pParent->m_bVertical;
                // The side follows the parent's direction: with before set, a vertical parent
                // takes the copy above the box and a horizontal one to its left.
                const int zone = vertical ? (before ? kDropUpperBand : kDropLowerBand)
                                          : (before ? kDropLeftBand : kDropRightBand);
                const bool inserted = InsertBoxAtDropZone(context, box, source, zone - 1) != nullptr;
                ForgetBoxes();
                return inserted;
            });
    if (!cloned) {
        AfterChange(true, true, true, true);
    }
}

// Empties the page after the user has answered OK; without a prompter to ask, nothing is erased.
// The root box itself stays, because the page holds it, and takes the default size from the
// settings.
void CLayoutToolController::ClearAll()
{
    if (!Root() || !m_services.m_pPrompter
        || m_services.m_pPrompter->Ask(
               "Erase all layouts, Really?", PromptIcon::Question, PromptButtons::OkCancel)
            != PromptAnswer::Ok) {
        return;
    }
    ChangeTree({ .m_strLabel = "Before cleared all layouts",
                   .m_bGeometry = false,
                   .m_bView = false,
                   .m_bWindow = true },
        [&](CLayoutBox& root) {
            EndDrag();
            root.m_vecChildren.clear();
            root.m_nWidth = m_settings.m_nDefaultWidth;
            root.m_nHeight = m_settings.m_nDefaultHeight;
            ForgetBoxes();
            // Rebuilt inside the change, hence m_bGeometry is false above: no geometry for the
            // erased boxes is left when the lock is released.
            RebuildGeometry();
            return true;
        });
}
