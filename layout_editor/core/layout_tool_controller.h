// The Layout Tool without its window: the selected box, the drag and resize
// states, the restore and repeat lists, the lock over the page tree, the
// keys and every command. The window forwards its mouse, key and button
// events here and paints with DrawLayoutTree.
#pragma once

#include "layout_editor/core/layout_canvas.h"
#include "layout_editor/core/layout_drawing.h"
#include "layout_editor/core/layout_history.h"
#include "layout_editor/core/layout_tool_services.h"
#include "model/box/box_geometry.h"
#include "model/project/current_box.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CLayoutTemplateLibrary;
class CProject;
class CProjectPage;
class CGlobalOption;

// The options the tool reads, copied from the option object by the window.
struct CLayoutToolSettings
{
    CLayoutViewColours m_colours;
    // Drops make a new group only where the stacking directions demand it.
    bool m_bMinimizeGroupLayout = false;
    bool m_bShowTopRow = false;
    int32_t m_nListWidth = 400;
    // The root's size after "Clear All".
    int32_t m_nDefaultWidth = 760;
    int32_t m_nDefaultHeight = 960;

    static CLayoutToolSettings FromOptions(const CGlobalOption& options);
};

// One box's sizes and place, taken by "ADD" and given back by "REMOVE".
struct CSpacesPictureRecord
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    RECT m_rcSpace {};
    std::string m_strName;
    std::string m_strParent;
    std::string m_strPrevious;
};

struct CLayoutMenuItem
{
    int m_nId = 0;
    std::string m_strLabel;
};

struct CLayoutModifiers
{
    bool m_bCtrl = false;
    bool m_bShift = false;
    bool m_bAlt = false;
};

// Key codes the tool handles, numbered as the virtual-key codes (the
// navigation keys share LayoutKey's numbers; letters and digits are their
// upper-case characters).
enum LayoutToolKey : int
{
    kKeyEscape = 27,
    kKeyApplications = 93,
    kKeyDelete = 46,
    kKeyDecimal = 110,
};

struct CLayoutToolServices
{
    CProject* m_pProject = nullptr;
    // Not owned; may be null (no templates then).
    CLayoutTemplateLibrary* m_pTemplates = nullptr;
    ILayoutTemplateSelection* m_pSelection = nullptr;
    CLayoutDrawStyle* m_pDrawStyle = nullptr;
    ILayoutToolListener* m_pListener = nullptr;
    ILayoutToolPrompter* m_pPrompter = nullptr;
    ILayoutClock* m_pClock = nullptr;
    // The owner of the current page's current box; may be null (then the
    // tool keeps its selection to itself and sends no notices).
    CCurrentBox* m_pCurrentBox = nullptr;
};

class CLayoutToolController : private ICurrentBoxHolder
{
public:
    CLayoutToolController(CLayoutToolServices services, CLayoutToolSettings settings);
    ~CLayoutToolController() override;
    CLayoutToolController(const CLayoutToolController&) = delete;
    CLayoutToolController& operator=(const CLayoutToolController&) = delete;

    // The rectangle the tree is drawn in (window client coordinates).
    void SetLayoutView(const RECT& view);
    const RECT& GetLayoutView() const { return m_rcView; }
    CLayoutToolSettings& Settings() { return m_settings; }

    // Entry points of the main window.
    void ResetForNewProject();
    void ApplyTargetSize();
    // Selects box when it is a box of the current page's tree; any other
    // box selects nothing.
    void SetSelectedBox(CLayoutBox* box);
    // The template list's entry was pressed: a drag from the list may start.
    void SelectTemplateForDrag();

    // Mouse, in client coordinates.
    void LeftButtonDown(CLayoutPoint point);
    void MouseMove(CLayoutPoint point, bool leftHeld, CLayoutModifiers modifiers);
    void LeftButtonUp();
    void RightButtonDown(CLayoutPoint point);

    // True when the key was handled.
    bool HandleKey(int key, CLayoutModifiers modifiers);
    // Buttons and menu commands by id; false for an id the tool does not
    // know. shift: held while the command was given.
    bool ExecuteCommand(int id, bool shift = false);
    // The right click on the work-space buttons: asks for the pixels.
    void AskWorkSpace(bool add);
    void AddWorkSpace(int32_t pixels);
    void RemoveWorkSpace(int32_t pixels);

    // Used entries only, newest first.
    std::vector<CLayoutMenuItem> GetRestoreMenu() const;
    std::vector<CLayoutMenuItem> GetRepeatMenu() const;

    // The black view and the tree in it, under the lock.
    void DrawLayoutTree(ILayoutCanvas& canvas);

    // The tool's lock over the page tree; the auto save takes it too.
    std::recursive_mutex& GetLock() { return m_lock; }

    // State, for the window and for tests.
    CLayoutBox* GetSelectedBox() const { return m_pSelectedBox; }
    CLayoutBox* GetNewBox() const { return m_pNewBox; }
    CLayoutBox* GetPressedBox() const { return m_pPressedBox; }
    bool IsResizeMode() const { return m_bResizeMode; }
    int GetDropZone() const { return m_nDropZone; }
    bool IsDragging() const { return m_pDragBase != nullptr; }
    const CLayoutBox* GetDragPreview() const { return m_pDragPreview.get(); }
    CBoxGeometry* GetGeometry() const { return m_pGeometry.get(); }
    const CLayoutHistory& History() const { return m_history; }
    const CLayoutBox& StyleBox() const { return m_styleBox; }
    int64_t GetPressTime() const { return m_nPressTime; }

private:
    // One change of the page tree by a command: the current-box owner hears
    // of it before and after (with the selection the command leaves).
    class CTreeEdit
    {
    public:
        explicit CTreeEdit(CLayoutToolController& tool);
        ~CTreeEdit();
        CTreeEdit(const CTreeEdit&) = delete;
        CTreeEdit& operator=(const CTreeEdit&) = delete;

    private:
        CLayoutToolController& m_tool;
    };

    // What a command does around its change of the page tree.
    struct CTreeChange
    {
        // The restore entry's label; empty: nothing is recorded.
        std::string m_strLabel = {};
        // What follows a change that was made (AfterChange).
        bool m_bGeometry = true;
        bool m_bView = true;
        bool m_bPreview = true;
        bool m_bModified = true;
        // The whole window is drawn again before the other steps.
        bool m_bWindow = false;
        // The change may refuse: the restore entry is then recorded after
        // it, only when it was made, under the label as the change leaves
        // it (it may name what it made); with m_bPutBack a refused change
        // leaves the tree as it was before it.
        bool m_bMayRefuse = false;
        bool m_bPutBack = false;
    };
    // The frame of every command that changes the page tree: the
    // current-box owner hears of the change before and after, the tool's
    // lock is held throughout, the tree is linked before and after the
    // change, the tree as it was goes into the restore list, and the
    // after-change steps follow. change returns false when it refused.
    // False without a page or when refused (no after-change steps then).
    bool ChangeTree(const CTreeChange& steps, const std::function<bool(CLayoutBox& root)>& change);

    // ICurrentBoxHolder: another window changed the tree or the page.
    void AfterTreeChange() override;
    // The owner learns the selection when it is a box of the page tree.
    void PublishSelection();

    CProjectPage* Page() const;
    CLayoutBox* Root() const;
    bool IsWorkBox(const CLayoutBox* box) const;
    bool IsInPageTree(const CLayoutBox* box) const;
    CLayoutInsertContext MakeContext(bool refit) const;
    void RecordRestorePoint(const CLayoutBox& tree, const std::string& label);
    void AddRepeatEntry(const std::string& label, const CLayoutBox& box);
    // Relinks the page tree and lays it out again in the view.
    void RebuildGeometry();
    // After the page tree was replaced: nothing may point into the old one.
    void ForgetBoxes();
    void Tell(const std::string& text, PromptIcon icon = PromptIcon::Information);
    void AfterChange(bool geometry, bool view, bool preview, bool modified);
    // The box a command works on: the selection when it is a box of the
    // page tree (with allowWorkBox, also the template list's work box
    // itself). Nothing selected: null, and "Select a layout first." when
    // tellWhenNone; any other selection: null without a word.
    CLayoutBox* SelectedForCommand(bool tellWhenNone, bool allowWorkBox = false);

    // Mouse (layout_tool_mouse.cpp).
    void SelectAt(CLayoutPoint point);
    void UpdateResizeHover(CLayoutPoint point);
    bool CanResizeBox(CLayoutBox& box, bool& width, bool& height);
    void SetResizeCursor(bool height, bool width);
    void HandleResizeMove(CLayoutPoint point);
    void HandleDragMove(CLayoutPoint point, CLayoutModifiers modifiers);
    CLayoutBox* FindDropTarget(CLayoutPoint point, CBoxGeometry& node);
    CLayoutBox* FindTopLevelDropTarget(CBoxGeometry& top, CLayoutPoint point);
    CLayoutBox* SearchDropTarget(CBoxGeometry& tree, CLayoutPoint point, bool topLevel);
    bool CompleteDrop();
    void EndDrag();
    void ShowBoxMenu(CLayoutPoint point);
    void DrawResizeLabel(ILayoutCanvas& canvas);

    // Commands (layout_tool_commands.cpp, layout_tool_space_commands.cpp).
    void RestoreLast();
    void RestoreEntry(int index);
    void ClearAllRestore();
    void RepeatEntry(int index);
    void Insert(int id);
    void Move(int id);
    void Delete(bool shift);
    void Wrap();
    void Peel();
    void CopyToList();
    void CopyStyle();
    void PasteFullStyle();
    void PasteCommonStyle();
    void SelectUpperGroup(bool showMenu);
    void Split(bool rows);
    void Merge(bool withPrevious);
    void Clone(bool before);
    void ClearAll();
    void AddSpaces();
    void RemoveSpaces();
    void EraseSpaces();
    void AddSideSpace(int id);
    void AddCustomSpace();
    void EqualSize(bool widths);
    void PastePart(int id);
    void LockUnlock();
    void Rotate();
    std::vector<CSpacesPictureRecord> TakeSpacesPicture() const;

    // Template commands (layout_tool_template_commands.cpp).
    void ChangeType();
    void ImportTemplate();
    void ExportTemplate();
    void RenameTemplate();
    void DeleteTemplate();
    void LayoutOptions();

    CLayoutToolServices m_services;
    CLayoutToolSettings m_settings;
    RECT m_rcView {};
    std::recursive_mutex m_lock;

    CLayoutBox* m_pSelectedBox = nullptr;
    CLayoutBox* m_pNewBox = nullptr;
    CLayoutBox* m_pPressedBox = nullptr;
    std::unique_ptr<CLayoutBox> m_pDragBase;
    std::unique_ptr<CLayoutBox> m_pDragPreview;
    // The preview holds the dragged box at its drop place (not only the tree
    // without it); only such a preview lands.
    bool m_bPreviewHoldsDrop = false;
    std::string m_strDroppedName;
    std::unique_ptr<CBoxGeometry> m_pGeometry;
    std::unique_ptr<CBoxGeometry> m_pDragBaseGeometry;
    std::unique_ptr<CBoxGeometry> m_pDragPreviewGeometry;
    int m_nDropZone = 0;
    CLayoutHistory m_history;
    CLayoutBox m_styleBox;

    std::vector<CSpacesPictureRecord> m_vecSpacesPicture;
    int32_t m_nSpacesPictureWidth = 0;
    std::map<std::string, CSpacesPictureRecord> m_mapSpacesPicture;

    bool m_bResizeMode = false;
    bool m_bResizeWidth = false;
    bool m_bResizeHeight = false;
    CLayoutPoint m_ptPress;
    int32_t m_nResizeLabelWidth = 0;
    int32_t m_nResizeLabelHeight = 0;
    int64_t m_nPressTime = 0;
    CLayoutPoint m_ptMenu;
    bool m_bDragFromTree = true;
    // Tree edits of this tool in progress: their notices need no answer.
    int m_nOwnEdits = 0;
};
