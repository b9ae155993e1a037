// The Layout Tool window: the current page's box tree drawn to scale, the
// button column, the top tool row and the space buttons. A thin adapter:
// mouse, keys and buttons go to CLayoutToolController, which answers through
// the listener and prompter this window implements.
#pragma once

#include "layout_editor/core/layout_tool_arrangement.h"
#include "layout_editor/core/layout_tool_controller.h"
#include "layout_editor/wx_layout_canvas.h"

#include <wx/frame.h>

#include <functional>
#include <map>
#include <memory>

class wxPanel;
class wxMouseEvent;
class wxKeyEvent;

// The template list pane is not there yet: no template is ever selected.
class CNoTemplateList : public ILayoutTemplateSelection
{
public:
    int GetSelectedTemplate() const override { return -1; }
};

struct CLayoutToolWindowServices
{
    CProject* m_pProject = nullptr;
    CLayoutTemplateLibrary* m_pTemplates = nullptr;
    ILayoutTemplateSelection* m_pSelection = nullptr;
    CLayoutDrawStyle* m_pDrawStyle = nullptr;
    // Message boxes; the window adds its input dialogs.
    IQuestionPrompter* m_pQuestions = nullptr;
    // Null: the process clock.
    ILayoutClock* m_pClock = nullptr;
    // Rewrite the preview when the Page View's Auto box is ticked.
    std::function<void()> m_fnRefreshPreview;
    std::function<void()> m_fnShowElementCommonTab;
};

class CDialogLayoutTool : public wxFrame, private ILayoutToolListener, private ILayoutToolPrompter
{
public:
    CDialogLayoutTool(wxWindow* parent, CLayoutToolWindowServices services, CLayoutToolSettings settings);
    ~CDialogLayoutTool() override;

    CLayoutToolController& Core() { return *m_pCore; }
    // The client area that shows the view and holds the buttons.
    wxPanel* Client() { return m_pClient; }
    const CLayoutToolArrangement& Arrangement() const { return m_arrangement; }

    void ArrangeControls();

private:
    void CreateControls();
    void OnPaint();
    void OnMouse(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnButton(int id);

    // ILayoutToolListener
    void RepaintView() override;
    void InvalidateWindow() override;
    void RefreshPreview() override;
    void MarkModified() override;
    void ShowElementCommonTab() override;
    void SetCursor(LayoutCursor cursor) override;
    void ShowBoxMenu(const CBoxMenuRequest& request) override;
    void TemplateListChanged() override;
    void ToolRowChanged() override;

    // ILayoutToolPrompter
    PromptAnswer Ask(const std::string& text, PromptIcon icon, PromptButtons buttons) override;
    std::optional<std::string> AskText(const std::string& caption, const std::string& initial) override;
    std::optional<RECT> AskCustomSpace() override;
    std::optional<int> AskRotation() override;

    void ShowHistoryMenu(bool restore);

    CLayoutToolWindowServices m_services;
    CSteadyLayoutClock m_steadyClock;
    CNoTemplateList m_noTemplates;
    std::unique_ptr<CLayoutToolController> m_pCore;
    wxPanel* m_pClient = nullptr;
    std::map<int, wxWindow*> m_controls;
    CLayoutToolArrangement m_arrangement;
    CLayoutFonts m_fonts;
};

// The tool's key code for a wx key event (0 for keys the tool ignores).
int LayoutKeyFromWx(int wxKeyCode);
