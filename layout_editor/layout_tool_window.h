// The Layout Tool window: the current page's box tree drawn to scale, the
// button column, the top tool row and the space buttons. A thin adapter:
// mouse, keys and buttons go to CLayoutToolController, which answers through
// the listener and prompter this window implements.
#pragma once

#include "controls/command_menu.h"
#include "controls/minimum_client_size.h"
#include "controls/tool_windows.h"
#include "layout_editor/core/layout_tool_arrangement.h"
#include "layout_editor/core/layout_tool_controller.h"
#include "layout_editor/wx_layout_canvas.h"
#include "model/formats/layout_template_library.h"

#include <wx/bmpbndl.h>
#include <wx/cursor.h>
#include <wx/frame.h>

#include <functional>
#include <map>
#include <memory>

class CGlobalOption;
class wxPanel;
class wxMouseEvent;
class wxKeyEvent;

struct CLayoutToolWindowServices
{
    CProject* m_pProject = nullptr;
    // The options the tool keeps its switches, sizes and colours in; may be
    // null (tests), the settings given at construction then stay as they are.
    CGlobalOption* m_pOptions = nullptr;
    CLayoutTemplateLibrary* m_pTemplates = nullptr;
    // The tool's own library, when it keeps one (m_pTemplates then points to it).
    std::unique_ptr<CLayoutTemplateLibrary> m_pOwnTemplates;
    ILayoutTemplateSelection* m_pSelection = nullptr;
    CLayoutDrawStyle* m_pDrawStyle = nullptr;
    // Message boxes; the window adds its input dialogs.
    IQuestionPrompter* m_pQuestions = nullptr;
    // Null: the process clock.
    ILayoutClock* m_pClock = nullptr;
    // The main window's owner of the current box; may be null (tests).
    CCurrentBox* m_pCurrentBox = nullptr;
    // Rewrite the preview when the Page View's Auto box is ticked.
    std::function<void()> m_fnRefreshPreview;
    std::function<void()> m_fnShowElementCommonTab;
};

class CMultiLayoutList;

class CDialogLayoutTool : public wxFrame,
                          public ILayoutTool,
                          private ILayoutTemplateSelection,
                          private ILayoutToolListener,
                          private ILayoutToolPrompter
{
public:
    CDialogLayoutTool(wxWindow* parent, CLayoutToolWindowServices services, CLayoutToolSettings settings);
    ~CDialogLayoutTool() override;

    // ILayoutTool
    wxTopLevelWindow* GetWindow() override { return this; }
    void SetSelectedBox(CLayoutBox* box) override { m_pCore->SetSelectedBox(box); }
    CLayoutBox* GetSelectedBox() const override { return m_pCore->GetSelectedBox(); }
    void ResetForNewProject() override;
    void ApplyTargetSize() override;
    std::recursive_mutex& GetTreeLock() override { return m_pCore->GetLock(); }

    CLayoutToolController& Core() { return *m_pCore; }
    // The client area that shows the view and holds the buttons.
    wxPanel* Client() { return m_pClient; }
    const CLayoutToolArrangement& Arrangement() const { return m_arrangement; }

    void ArrangeControls();

    // For the template list pane.
    CMultiLayoutList* TemplateList() const { return m_pList; }
    const wxCursor& DragCursor() const { return m_dragCursor; }
    // The pane's grip was dragged to x (client coordinates).
    void DragListWidth(int x);
    void ListModeChanged(int mode);

    // Shows one of the tool's menus at a client point of the window and
    // runs the chosen command.
    void RunCommandMenu(CCommandMenu& menu, wxWindow* window, const wxPoint& at);
    // Tests answer the menus without showing them.
    void SetMenuRunner(PopupMenuRunner runner) { m_fnRunMenu = std::move(runner); }

private:
    void CreateControls();
    void OnPaint();
    void OnMouse(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnButton(int id);

    // ILayoutTemplateSelection: the list pane's, when there is one.
    int GetSelectedTemplate() const override;
    void SelectTemplate(int index) override;

    // ILayoutToolListener
    void RepaintView() override;
    void InvalidateWindow() override;
    void RefreshPreview() override;
    void MarkModified() override;
    void ShowElementCommonTab() override;
    void SetCursor(LayoutCursor cursor) override;
    void ShowBoxMenu(const CBoxMenuRequest& request) override;
    void TemplateListChanged() override;
    void RefillTemplateList() override;
    void ToolRowChanged() override;

    // ILayoutToolPrompter
    PromptAnswer Ask(const std::string& text, PromptIcon icon, PromptButtons buttons) override;
    std::optional<std::string> AskText(const std::string& caption, const std::string& initial) override;
    std::optional<RECT> AskCustomSpace() override;
    std::optional<int> AskRotation() override;
    std::optional<CChangeTypeChoice> AskChangeType(const std::string& currentType) override;
    std::optional<std::string> AskLayoutFileToOpen() override;
    std::optional<std::string> AskLayoutFileToSave() override;
    std::optional<std::pair<std::string, std::string>> AskTwoTexts(const std::string& heading,
        const std::string& firstLabel, const std::string& secondLabel, const std::string& first,
        const std::string& second) override;
    std::optional<CTargetSize> AskLayoutOptions(CTargetSize current) override;

    void ShowHistoryMenu(bool restore);
    // The toggles show the switches; the switches go back into the options.
    void SyncToggles();
    void StoreSettings();

    CLayoutToolWindowServices m_services;
    CSteadyLayoutClock m_steadyClock;
    std::unique_ptr<CLayoutToolController> m_pCore;
    wxPanel* m_pClient = nullptr;
    CMultiLayoutList* m_pList = nullptr;
    std::map<int, wxWindow*> m_controls;
    CLayoutToolArrangement m_arrangement;
    // Shared with the program's other layout view.
    CLayoutFonts& m_fonts;
    wxBitmapBundle m_bmpHeader;
    wxBitmapBundle m_bmpLayoutLabel;
    wxBitmapBundle m_bmpListLabel;
    wxCursor m_dragCursor;
    PopupMenuRunner m_fnRunMenu = RunPopupMenu;
    CMinimumClientSize m_minClientSize;
};

// The tool's key code for a wx key event (0 for keys the tool ignores).
int LayoutKeyFromWx(int wxKeyCode);
