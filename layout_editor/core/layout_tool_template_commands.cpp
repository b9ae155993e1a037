// The commands that work with the template library: changing a box's type
// to a template, importing, exporting, renaming and deleting templates, and
// the option dialog's target size.
#include "layout_editor/core/layout_tool_controller.h"

#include "layout_editor/core/layout_tool_ids.h"
#include "model/box/element_type.h"
#include "model/box/size_arithmetic.h"
#include "model/box/tree_depth.h"
#include "model/files/message_display.h"
#include "model/formats/layout_file.h"
#include "model/formats/layout_template_library.h"
#include "model/project/project.h"

#include <algorithm>

using Guard = std::lock_guard<std::recursive_mutex>;

namespace {

// The names of the tree's boxes but those below box, which a change of the
// box's type replaces.
void CollectNamesBesideSubtree(const CLayoutBox& tree, const CLayoutBox* box, CNameSet& names)
{
    // The name goes in before the test below, so the box's own name is collected while its
    // descendants' are not. For a root "r" holding "b" and "d", with "c" inside "b", asking for
    // "b" gives r, b and d.
    names.insert(tree.m_strName);
    // Compares addresses, not names, so exactly this one box ends the descent.
    if (&tree == box) {
        return;
    }
    for (const CLayoutBox& child : tree.m_vecChildren) {
        CollectNamesBesideSubtree(child, box, names);
    }
}

} // namespace

// Replaces the selected box's content with a template while keeping its place: size and space are
// saved, the template is applied, and the new subtree is scaled to the old outer size.
void CLayoutToolController::ChangeType()
{
    CLayoutBox* box = SelectedForCommand(false);
    CLayoutTemplateLibrary* templates = m_services.m_pTemplates;
    if (!box || !templates) {
        return;
    }
    if (box->m_nType == int32_t(ElementType::Group)) {
        Tell("Cannot change Group type.");
        return;
    }
    const std::optional<CChangeTypeChoice> choice = m_services.m_pPrompter->AskChangeType(box->m_strTitle);
    // The negative test comes before the cast to size_t, where -1 would turn into a huge number.
    if (!choice || choice->m_nTemplate < 0
        || size_t(choice->m_nTemplate) >= templates->m_vecTemplates.size()) {
        return;
    }
    // The label names the box once it is known to be still there.
    CTreeChange steps { .m_bMayRefuse = true };
    ChangeTree(steps, [&](CLayoutBox& root) {
        // The dialog may have run events: the box must still be the selection.
        if (box != m_pSelectedBox || !IsInPageTree(box)) {
            return false;
        }
        // Saved now, because ApplyTemplate writes over the box.
        const int32_t width = box->m_nWidth;
        const int32_t height = box->m_nHeight;
        const RECT space = box->m_rcSpace;
        CNameSet names;
        CollectNamesBesideSubtree(root, box, names);
        // Set before ApplyTemplate, so that the label describes the box as it was.
        steps.m_strLabel = MakeActionLabel("Before changed type in", box);
        if (!templates->ApplyTemplate(choice->m_nTemplate, *box, names, choice->m_bChangeName)) {
            Tell(kEditTooDeepMessage);
            return false;
        }
        // The template's boxes fill the place the box had.
        box->m_rcSpace = space;
        root.LinkParents(nullptr);
        // The outer size counts the margins: a width of 200 with 10 on either side scales the
        // subtree to 220. The old space is already back in the box at this point.
        box->ScaleToOuterWidth(SaturateSize(int64_t(width) + space.left + space.right));
        box->ScaleToOuterHeight(SaturateSize(int64_t(height) + space.top + space.bottom));
        // Written after the scaling, so the box ends with exactly its former size, whatever the
        // scaling made of it.
        box->m_nWidth = width;
        box->m_nHeight = height;
        // Both pointers may refer to boxes of the subtree that was just replaced.
        m_pPressedBox = nullptr;
        m_pNewBox = nullptr;
        return true;
    });
}

// Reads the file into a local box first, so the library is untouched when reading fails.
void CLayoutToolController::ImportTemplate()
{
    CLayoutTemplateLibrary* templates = m_services.m_pTemplates;
    if (!templates) {
        return;
    }
    const std::optional<std::string> path = m_services.m_pPrompter->AskLayoutFileToOpen();
    if (!path) {
        return;
    }
    CLayoutBox box;
    // AddTemplate runs only after a successful read; either failure ends in the same message.
    if (!ReadLayoutFile(*path, box) || !templates->AddTemplate("", box)) {
        Tell("Cannot import the layout file.", PromptIcon::Error);
        return;
    }
    if (m_services.m_pListener) {
        m_services.m_pListener->TemplateListChanged();
    }
    ShowMessageDialog("Imported successfully.");
}

void CLayoutToolController::ExportTemplate()
{
    CLayoutTemplateLibrary* templates = m_services.m_pTemplates;
    // Without a selection service the index is -1, which the next test treats as nothing selected.
    const int index = m_services.m_pSelection ? m_services.m_pSelection->GetSelectedTemplate() : -1;
    if (!templates || index < 0 || size_t(index) >= templates->m_vecTemplates.size()) {
        Tell("Select a layout to export in the list.");
        return;
    }
    const std::optional<std::string> path = m_services.m_pPrompter->AskLayoutFileToSave();
    if (!path) {
        return;
    }
    if (!WriteLayoutFile(*path, templates->GetTemplate(index))) {
        Tell("Cannot export the layout file.", PromptIcon::Error);
        return;
    }
    ShowMessageDialog("Exported successfully.");
}

void CLayoutToolController::RenameTemplate()
{
    CLayoutTemplateLibrary* templates = m_services.m_pTemplates;
    const int index = m_services.m_pSelection ? m_services.m_pSelection->GetSelectedTemplate() : -1;
    // The built-in templates come first in the library, so with 5 of them the indexes 0 to 4 are
    // refused and 5 is the first that can be renamed. Having nothing selected gives the same
    // message.
    if (!templates || index < templates->m_nBuiltInCount || index < 0
        || size_t(index) >= templates->m_vecTemplates.size()) {
        Tell("Cannot rename default layout.");
        return;
    }
    const CLayoutBox& chosen = templates->m_vecTemplates[size_t(index)];
    const auto texts = m_services.m_pPrompter->AskTwoTexts("Edit the display name and default tag name",
        "Display Name", "Default div tag name", chosen.m_strTitle, chosen.m_strName);
    if (!texts) {
        return;
    }
    templates->SetTemplateDisplayName(index, texts->first);
    templates->SetTemplateTagName(index, texts->second);
    if (m_services.m_pListener) {
        m_services.m_pListener->RefillTemplateList();
    }
    // Comes after the refill, which leaves choosing an entry to the tool. The selection service
    // exists here, since a valid index can only have come from it.
    m_services.m_pSelection->SelectTemplate(index);
}

void CLayoutToolController::DeleteTemplate()
{
    CLayoutTemplateLibrary* templates = m_services.m_pTemplates;
    const int index = m_services.m_pSelection ? m_services.m_pSelection->GetSelectedTemplate() : -1;
    if (!templates || index < templates->m_nBuiltInCount || index < 0
        || size_t(index) >= templates->m_vecTemplates.size()) {
        Tell("Cannot delete the default layout.");
        return;
    }
    // Asked before the lock is taken, so m_lock is not held by this method while the dialog is
    // open.
    if (m_services.m_pPrompter->Ask("Delete the layout?", PromptIcon::Question, PromptButtons::OkCancel)
        != PromptAnswer::Ok) {
        return;
    }
    {
        Guard guard(m_lock);
        // A drag from the list holds the library's work box, not the list.
        templates->RemoveTemplate(index);
    }
    // The guard's scope has ended, so the list is refilled without this method's hold on the lock.
    if (m_services.m_pListener) {
        m_services.m_pListener->RefillTemplateList();
    }
    // Moves to the entry before the deleted one: after deleting 7, entry 6 is selected. Deleting
    // entry 0 leaves none selected.
    m_services.m_pSelection->SelectTemplate(index > 0 ? index - 1 : -1);
}

// Applies the chosen target size to the page and its tree, and keeps it in the settings as the
// default size.
void CLayoutToolController::LayoutOptions()
{
    CProjectPage* page = Page();
    if (!page) {
        return;
    }
    const std::optional<CTargetSize> size
        = m_services.m_pPrompter->AskLayoutOptions({ page->m_nWidth, page->m_nHeight });
    if (!size) {
        return;
    }
    // The page's size is part of the project: the change is to be saved.
    ChangeTree({}, [&](CLayoutBox& root) {
        page->m_nWidth = size->m_nWidth;
        page->m_nHeight = size->m_nHeight;
        root.ScaleToOuterWidth(size->m_nWidth);
        // The height only grows: a root 900 high stays so for a target of 600 and becomes 1200 for
        // a target of 1200, so existing work space is not cut off.
        root.m_nHeight = std::max(root.m_nHeight, size->m_nHeight);
        m_settings.m_nDefaultWidth = size->m_nWidth;
        m_settings.m_nDefaultHeight = size->m_nHeight;
        return true;
    });
}
