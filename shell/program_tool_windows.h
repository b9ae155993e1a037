// The tool windows the program makes: the Page View and the Layout Tool
// over the main window's project, options and messages, with placeholders
// for the windows that are not built yet; and the Layout Tool's page list
// for the page strip. The one place that knows every window.
#pragma once

#include "layout_editor/wx_thumbnail_loader.h"
#include "shell/placeholder_tool_windows.h"

class CProgramToolWindowFactory : public CPlaceholderToolWindowFactory
{
public:
    IPageView* CreatePageView(wxWindow* owner, const SPageViewContext& context) override;
    // owner: the main window (CDialogMain); any other owner gets the placeholder.
    ILayoutTool* CreateLayoutTool(wxWindow* owner) override;
    // owner: the main window; any other owner gets the placeholder.
    IElementTool* CreateElementTool(wxWindow* owner) override;
    IThemeWindow* CreateThemeWindow(wxWindow* owner) override;
    IColorWindow* CreateColorWindow(wxWindow* owner) override;
    // "Select a page to clone", modally.
    int ChoosePageToAdd(wxWindow* parent, const std::vector<SPageChoice>& pages, int anchorX, int anchorY) override;

private:
    CWxThumbnailLoader m_thumbnails;
};
