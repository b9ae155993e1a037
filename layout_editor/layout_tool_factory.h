// The tool windows the program opens: the Layout Tool itself, over the main
// window's project, options and messages, the Page View, and the
// placeholders for the windows that are not built yet; and the page strip's
// page list.
#pragma once

#include "layout_editor/wx_thumbnail_loader.h"
#include "shell/program_tool_windows.h"

class CLayoutToolWindowFactory : public CProgramToolWindowFactory
{
public:
    // owner: the main window (CDialogMain).
    ILayoutTool* CreateLayoutTool(wxWindow* owner) override;
    // "Select a page to clone", modally.
    int ChoosePageToAdd(wxWindow* parent, const std::vector<SPageChoice>& pages, int anchorX, int anchorY) override;

private:
    CWxThumbnailLoader m_thumbnails;
};
