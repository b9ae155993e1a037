// The Page View ("Website Preview"): the current page of the active project
// shown by the web view, under a one-row toolbar of the "Auto" box, the
// Refresh button, the preview sizes with their width and height edits, and
// the View Source and Option buttons. It never rewrites the preview on its
// own: the windows that change the design ask it to.
#pragma once

#include "controls/main_window_messages.h"
#include "controls/tool_windows.h"
#include "shell/page_view/page_view_sizes.h"

#include <wx/frame.h>

#include <memory>
#include <string>

class CHTMLWebView;
class CHoverButton;
class CPreviewPageWriter;
class CProject;
class wxCheckBox;
class wxChoice;
class wxPanel;
class wxTextCtrl;
class wxWebView;

// Control ids of the Page View, keeping their original numbers.
enum EPageViewId : int
{
    kIdPageViewSizeCombo = 1026,
    kIdPageViewWidth = 1027,
    kIdPageViewHeight = 1028,
    kIdPageViewRefresh = 1036,
    kIdPageViewAuto = 1103,
    kIdPageViewSource = 1104,
    kIdPageViewOption = 1105,
};

class CDialogPage : public wxFrame, public IPageView
{
public:
    CDialogPage(wxWindow* owner, const SPageViewContext& context);
    ~CDialogPage() override;

    // IPageView
    wxTopLevelWindow* GetWindow() override { return this; }
    void EnableAutoBox(bool enable) override;
    void RecordStartUpViewSize() override;
    void RefreshPreview() override;
    void RefreshPreviewIfAuto() override;

    // The size combo's choice, as when picked from the list.
    void SelectViewSize(int index);
    // Takes the edits' width and height as the custom size when the window
    // for it fits its display; else says so and shows the view's size again.
    void ApplyCustomSize();
    void ViewSource();
    void EditPreviewOptions();

    // Null when no web view could be made.
    wxWebView* GetWebView() const override;
    SViewSize GetViewSize() const;
    const CPageViewSizeList& GetSizeList() const { return m_sizes; }

private:
    void CreateControls();
    void LayoutView();
    void ShowSizeInEdits(SViewSize size);
    void ResizeForView(SViewSize view);
    int ViewTop() const;
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnEditKillFocus(wxFocusEvent& event);

    CProject* m_pProject;
    CPreviewPageWriter* m_pPreviewWriter;
    IQuestionPrompter* m_pPrompter;
    std::unique_ptr<CHTMLWebView> m_pView;
    bool m_bInitialized = false;
    bool m_bRefusingSize = false;
    CPageViewSizeList m_sizes;

    wxPanel* m_pClient = nullptr;
    wxTextCtrl* m_pWidthEdit = nullptr;
    wxTextCtrl* m_pHeightEdit = nullptr;
    wxChoice* m_pSizeCombo = nullptr;
    wxCheckBox* m_pAutoCheck = nullptr;
    CHoverButton* m_pRefreshButton = nullptr;
    CHoverButton* m_pSourceButton = nullptr;
    CHoverButton* m_pOptionButton = nullptr;
};
