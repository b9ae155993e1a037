// Placeholder tool windows: plain captioned windows that stand in for the
// Page View and the Theme, Color, Layout Tool and Element Tool windows until
// those are built. They take the main window's calls and note them, report
// their moves for snapping as the real windows do, and say in their client
// area that the window is not built yet.
#pragma once

#include "controls/main_window_messages.h"
#include "controls/tool_windows.h"

#include <wx/frame.h>

#include <optional>
#include <string>
#include <vector>

class CPlaceholderToolWindow : public wxFrame,
                               public IPageView,
                               public IThemeWindow,
                               public IColorWindow,
                               public ILayoutTool,
                               public IElementTool
{
public:
    // moveMessage: what the window sends its owner when it is moved.
    CPlaceholderToolWindow(
        wxWindow* owner, const wxString& caption, std::optional<EMainWindowMessage> moveMessage);

    wxTopLevelWindow* GetWindow() override { return this; }

    void EnableAutoBox(bool enable) override;
    void RecordStartUpViewSize() override { Note("RecordStartUpViewSize"); }
    void RefreshPreview() override { Note("RefreshPreview"); }
    void RefreshPreviewIfAuto() override { Note("RefreshPreviewIfAuto"); }
    wxWebView* GetWebView() const override { return nullptr; }
    void RestoreCurrentDesign() override { Note("RestoreCurrentDesign"); }
    void ImportTheme(const std::string& path) override { Note("ImportTheme " + path); }
    void SaveCurrentDesign() override { Note("SaveCurrentDesign"); }
    void ApplyEmptyDesign() override { Note("ApplyEmptyDesign"); }
    void SaveAsTheme() override { Note("SaveAsTheme"); }
    void LoadFromCurrentPage() override { Note("LoadFromCurrentPage"); }
    void RevertUnapplied() override { Note("RevertUnapplied"); }
    void FitWindowToControls() override { Note("FitWindowToControls"); }
    void SetSelectedBox(CLayoutBox* box) override;
    CLayoutBox* GetSelectedBox() const override { return m_pBox; }
    void ResetForNewProject() override { Note("ResetForNewProject"); }
    void ApplyTargetSize() override { Note("ApplyTargetSize"); }
    std::recursive_mutex& GetTreeLock() override { return m_treeLock; }
    void SetCurrentBox(CLayoutBox* box) override;
    CLayoutBox* GetCurrentBox() const override { return m_pBox; }
    void ShowCurrentPage() override { Note("ShowCurrentPage"); }
    void ShowCommonTab() override { Note("ShowCommonTab"); }
    // The placeholder has no page properties.
    bool EditPageProperties() override
    {
        Note("EditPageProperties");
        return false;
    }

    // The calls taken, in order, for tests and for a person looking on.
    const std::vector<std::string>& GetCalls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    bool IsAutoBoxEnabled() const { return m_bAutoBoxEnabled; }

private:
    void Note(const std::string& call) { m_calls.push_back(call); }
    void OnMove(wxMoveEvent& event);

    std::optional<EMainWindowMessage> m_moveMessage;
    CLayoutBox* m_pBox = nullptr;
    bool m_bAutoBoxEnabled = false;
    std::vector<std::string> m_calls;
    std::recursive_mutex m_treeLock;
};

// Makes placeholders with the real windows' captions.
class CPlaceholderToolWindowFactory : public IToolWindowFactory
{
public:
    IPageView* CreatePageView(wxWindow* owner, const SPageViewContext& context) override;
    IThemeWindow* CreateThemeWindow(wxWindow* owner) override;
    IColorWindow* CreateColorWindow(wxWindow* owner) override;
    ILayoutTool* CreateLayoutTool(wxWindow* owner) override;
    IElementTool* CreateElementTool(wxWindow* owner) override;
    // The page list is the layout editor's: without it nothing is chosen.
    int ChoosePageToAdd(wxWindow* parent, const std::vector<SPageChoice>& pages, int anchorX, int anchorY) override
    {
        return kNoPageChoice;
    }
};
