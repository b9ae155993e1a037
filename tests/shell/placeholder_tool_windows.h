// Test support: plain captioned windows that stand in for the Page View and
// the Theme, Color, Layout Tool and Element Tool windows, so that the main
// window's own rules can be tested without the real windows. They take the
// main window's calls and note them, and report their moves for snapping as
// the real windows do.
#pragma once

#include "controls/main_window_messages.h"
#include "controls/tool_windows.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <optional>
#include <string>
#include <vector>

// One object answers through all five interfaces, so a call made through any of them lands in the
// same list, in the order it came. A test can therefore check both which calls the main window
// made and their order, without caring which interface they came through. The plain getters and
// GetTreeLock leave no entry.
class CPlaceholderToolWindow : public wxFrame,
                               public IPageView,
                               public IThemeWindow,
                               public IColorWindow,
                               public ILayoutTool,
                               public IElementTool
{
public:
    // moveMessage: what the window sends its owner when it is moved.
    CPlaceholderToolWindow(wxWindow* owner, const wxString& caption, std::optional<EMainWindowMessage> moveMessage)
        : wxFrame(owner, wxID_ANY, caption, wxDefaultPosition, wxSize(500, 400),
            wxDEFAULT_FRAME_STYLE | wxFRAME_NO_TASKBAR)
        , m_moveMessage(moveMessage)
    {
        // The panel is the frame's only child, so wxWidgets keeps it as large as the client area,
        // and the two stretch spacers keep the caption centred at any size.
        auto* client = new wxPanel(this);
        client->SetBackgroundColour(*wxWHITE);
        auto* text = new wxStaticText(client, wxID_ANY, wxString::Format("%s\n\n(a stand-in for tests)", caption),
            wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->AddStretchSpacer();
        sizer->Add(text, 0, wxALIGN_CENTRE | wxALL, 20);
        sizer->AddStretchSpacer();
        client->SetSizer(sizer);
        // Skip lets the frame's usual handling of a move go on after this handler, which only adds
        // the message to the owner.
        Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
            event.Skip();
            // Without a message, as for the Color window, a move is not reported.
            if (m_moveMessage)
                SendMainWindowMessage(GetParent(), *m_moveMessage);
        });
    }

    wxTopLevelWindow* GetWindow() override { return this; }

    void EnableAutoBox(bool enable) override
    {
        // The state is kept besides the note, so that a test can ask for the latest value without
        // reading the list.
        m_bAutoBoxEnabled = enable;
        Note(enable ? "EnableAutoBox 1" : "EnableAutoBox 0");
    }
    void RecordStartUpViewSize() override { Note("RecordStartUpViewSize"); }
    void RefreshPreview() override { Note("RefreshPreview"); }
    void RefreshPreviewIfAuto() override { Note("RefreshPreviewIfAuto"); }
    // There is no web view here, so a caller must be ready for null.
    wxWebView* GetWebView() const override { return nullptr; }
    void RestoreCurrentDesign() override { Note("RestoreCurrentDesign"); }
    // The path follows the name after one space: "/t/a" is noted as "ImportTheme /t/a".
    void ImportTheme(const std::string& path) override { Note("ImportTheme " + path); }
    void SaveCurrentDesign() override { Note("SaveCurrentDesign"); }
    void ApplyEmptyDesign() override { Note("ApplyEmptyDesign"); }
    void SaveAsTheme() override { Note("SaveAsTheme"); }
    void LoadFromCurrentPage() override { Note("LoadFromCurrentPage"); }
    bool RevertUnapplied() override
    {
        Note("RevertUnapplied");
        return false;
    }
    void FitWindowToControls() override { Note("FitWindowToControls"); }
    void SetSelectedBox(CLayoutBox* box) override
    {
        // SetCurrentBox writes this same field, so both getters return whichever box was set last.
        // The box is not owned and is never read through here.
        m_pBox = box;
        Note("SetSelectedBox");
    }
    CLayoutBox* GetSelectedBox() const override { return m_pBox; }
    void ResetForNewProject() override { Note("ResetForNewProject"); }
    void ApplyTargetSize() override { Note("ApplyTargetSize"); }
    // The lock is recursive, so a thread that holds it may take it again.
    std::recursive_mutex& GetTreeLock() override { return m_treeLock; }
    void SetCurrentBox(CLayoutBox* box) override
    {
        m_pBox = box;
        Note("SetCurrentBox");
    }
    CLayoutBox* GetCurrentBox() const override { return m_pBox; }
    void ShowCurrentPage() override { Note("ShowCurrentPage"); }
    void ShowCommonTab() override { Note("ShowCommonTab"); }
    // The stand-in has no page properties.
    bool EditPageProperties() override
    {
        Note("EditPageProperties");
        return false;
    }

    // The calls taken, in order.
    const std::vector<std::string>& GetCalls() const { return m_calls; }
    // Drops the notes only: the box and the auto box state stay. A reference taken from GetCalls
    // earlier sees the emptied list.
    void ClearCalls() { m_calls.clear(); }
    bool IsAutoBoxEnabled() const { return m_bAutoBoxEnabled; }

private:
    void Note(const std::string& call) { m_calls.push_back(call); }

    std::optional<EMainWindowMessage> m_moveMessage;
    CLayoutBox* m_pBox = nullptr;
    bool m_bAutoBoxEnabled = false;
    std::vector<std::string> m_calls;
    std::recursive_mutex m_treeLock;
};

// Makes stand-ins with the real windows' captions.
class CPlaceholderToolWindowFactory : public IToolWindowFactory
{
public:
    IPageView* CreatePageView(wxWindow* owner, const SPageViewContext&) override
    {
        return new CPlaceholderToolWindow(owner, "Website Preview", kUwmSnapPageView);
    }
    IThemeWindow* CreateThemeWindow(wxWindow* owner) override
    {
        return new CPlaceholderToolWindow(owner, "Theme", kUwmSnapThemeWindow);
    }
    IColorWindow* CreateColorWindow(wxWindow* owner) override
    {
        // No move message: moving this window tells the main window nothing.
        return new CPlaceholderToolWindow(owner, "Color", std::nullopt);
    }
    ILayoutTool* CreateLayoutTool(wxWindow* owner) override
    {
        return new CPlaceholderToolWindow(owner, "Layout Control - Drag and drop the layouts", kUwmSnapLayoutWindow);
    }
    IElementTool* CreateElementTool(wxWindow* owner) override
    {
        return new CPlaceholderToolWindow(owner,
            "Element Control - Please press \"refresh\" on Website Preview to preview changes.",
            kUwmSnapElementWindow);
    }
    // The page list is the layout editor's: without it nothing is chosen.
    int ChoosePageToAdd(wxWindow*, const std::vector<SPageChoice>&, int, int) override { return kNoPageChoice; }
};
