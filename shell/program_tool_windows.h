// The tool windows the program makes: the Page View, with placeholders for
// the windows that are not built yet.
#pragma once

#include "shell/placeholder_tool_windows.h"

class CProgramToolWindowFactory : public CPlaceholderToolWindowFactory
{
public:
    IPageView* CreatePageView(wxWindow* owner, const SPageViewContext& context) override;
};
