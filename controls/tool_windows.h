// The five tool windows as the main window drives them: the Page View and
// the Theme, Color, Layout Tool and Element Tool windows. Each is a
// modeless top-level window owned by the main window; the factory makes
// them when the start-up sequence reaches them.
#pragma once

#include <mutex>
#include <string>
#include <vector>

class CLayoutBox;
class CPreviewPageWriter;
class CProject;
class IQuestionPrompter;
class wxTopLevelWindow;
class wxWebView;
class wxWindow;

class IToolWindow
{
public:
    virtual ~IToolWindow() = default;
    // The window itself; it belongs to its owner, which destroys it. A close
    // request while the owner lives only hides it (tool_window_close.h).
    virtual wxTopLevelWindow* GetWindow() = 0;
};

class IPageView : public IToolWindow
{
public:
    // The "Auto" box is enabled only while the Layout panel is current.
    virtual void EnableAutoBox(bool enable) = 0;
    virtual void RecordStartUpViewSize() = 0;
    // Rewrites the preview file and shows it; the second only while the
    // "Auto" box is ticked.
    virtual void RefreshPreview() = 0;
    virtual void RefreshPreviewIfAuto() = 0;
    // The preview's web view, whose picture the thumbnail generator and
    // the Color window take; null when the window has none.
    virtual wxWebView* GetWebView() const = 0;
};

class IThemeWindow : public IToolWindow
{
public:
    // Copies the current page's design into the "Current" entry and applies it.
    virtual void RestoreCurrentDesign() = 0;
    virtual void ImportTheme(const std::string& path) = 0;
    // Keeps the current page's design as the "Current" entry.
    virtual void SaveCurrentDesign() = 0;
    // Applies the empty design to the current page (File > New).
    virtual void ApplyEmptyDesign() = 0;
    // File > Save As Theme: the current page as a new user theme, with the
    // name, texts and thumbnail asked for; then listed.
    virtual void SaveAsTheme() = 0;
};

class IColorWindow : public IToolWindow
{
public:
    virtual void LoadFromCurrentPage() = 0;
    // The panel is left: a preview shown goes back to the applied colours
    // and the values to 0; true when the page got its colours back.
    virtual bool RevertUnapplied() = 0;
    virtual void FitWindowToControls() = 0;
};

class ILayoutTool : public IToolWindow
{
public:
    virtual void SetSelectedBox(CLayoutBox* box) = 0;
    virtual CLayoutBox* GetSelectedBox() const = 0;
    // Empties the restore and repeat lists and selects nothing (New, Open).
    virtual void ResetForNewProject() = 0;
    // Fits the tree to the current page's size after the project options.
    virtual void ApplyTargetSize() = 0;
    // The lock held around every change of the tree; the auto save takes
    // it while it writes.
    virtual std::recursive_mutex& GetTreeLock() = 0;
};

class IElementTool : public IToolWindow
{
public:
    virtual void SetCurrentBox(CLayoutBox* box) = 0;
    virtual CLayoutBox* GetCurrentBox() const = 0;
    virtual void ShowCurrentPage() = 0;
    virtual void ShowCommonTab() = 0;
    // Shows the page properties with the focus in the file-name box; false
    // when the window has no page properties to show.
    virtual bool EditPageProperties() = 0;
    // Takes the size it keeps while it shows, before it is first placed:
    // a window that grows to fit what it makes later reaches that size now.
    virtual void TakeFullSize() {}
};

// What the Page View is given when it is made: the project and the writer
// of its preview file, both the main window's.
struct SPageViewContext
{
    CProject* pProject = nullptr;
    CPreviewPageWriter* pPreviewWriter = nullptr;
    // Tells the user when the preview cannot be written.
    IQuestionPrompter* pPrompter = nullptr;
};

// A page as the page strip's Add pop-up lists it.
struct SPageChoice
{
    std::string fileName;
    std::string title;
};

// Makes the tool windows, each owned by the main window, and opens the
// layout editor's page list for the page strip's Add button.
class IToolWindowFactory
{
public:
    // The page list's answer when it was closed without a choice.
    static constexpr int kNoPageChoice = -999;

    virtual ~IToolWindowFactory() = default;
    virtual IPageView* CreatePageView(wxWindow* owner, const SPageViewContext& context) = 0;
    virtual IThemeWindow* CreateThemeWindow(wxWindow* owner) = 0;
    virtual IColorWindow* CreateColorWindow(wxWindow* owner) = 0;
    virtual ILayoutTool* CreateLayoutTool(wxWindow* owner) = 0;
    virtual IElementTool* CreateElementTool(wxWindow* owner) = 0;
    // "Select a page to clone" at the anchor (a screen point) over the
    // pages in order: 0 for a new empty page, k for a copy of the page
    // k - 1, kNoPageChoice when closed without a choice.
    virtual int ChoosePageToAdd(
        wxWindow* parent, const std::vector<SPageChoice>& pages, int anchorX, int anchorY) = 0;
};
