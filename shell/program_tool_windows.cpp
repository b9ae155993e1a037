// The tool windows the program makes.
#include "shell/program_tool_windows.h"

#include "shell/dialog_page.h"

IPageView* CProgramToolWindowFactory::CreatePageView(wxWindow* owner, const SPageViewContext& context)
{
    return new CDialogPage(owner, context);
}
