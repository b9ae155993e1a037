// The tool windows the program makes over the main window's project,
// options and messages, and the Layout Tool's page list for the page strip.
// The one place that knows every window.
#pragma once

#include "controls/tool_windows.h"
#include "layout_editor/wx_thumbnail_loader.h"

// Every owner it is given is the main window (CDialogMain).
class CProgramToolWindowFactory : public IToolWindowFactory
{
public:
    IPageView* CreatePageView(wxWindow* owner, const SPageViewContext& context) override;
    ILayoutTool* CreateLayoutTool(wxWindow* owner) override;
    IElementTool* CreateElementTool(wxWindow* owner) override;
    IThemeWindow* CreateThemeWindow(wxWindow* owner) override;
    IColorWindow* CreateColorWindow(wxWindow* owner) override;
    // "Select a page to clone", modally.
    int ChoosePageToAdd(wxWindow* parent, const std::vector<SPageChoice>& pages, int anchorX, int anchorY) override;

private:
    CWxThumbnailLoader m_thumbnails;
};
