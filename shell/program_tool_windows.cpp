// The tool windows the program makes.
#include "shell/program_tool_windows.h"

#include "controls/main_window_messages.h"
#include "element_pages/element_pages.h"
#include "element_tool/dialogs/dialog_get_thumbnail.h"
#include "element_tool/element_tool_window.h"
#include "layout_editor/add_page_dialog.h"
#include "layout_editor/layout_tool_window.h"
#include "model/options/global_option.h"
#include "shell/dialog_main.h"
#include "shell/main_window_ids.h"
#include "shell/page_view/dialog_page.h"
#include "shell/start_up_progress.h"
#include "themes/dialog_global_color.h"
#include "themes/dialog_theme.h"
#include "themes/theme_dialogs.h"

#include <stdexcept>

namespace {

// Save As Theme's thumbnail: the thumbnail generator over the Page View's
// preview.
class CPreviewThumbnailMaker : public IThemeThumbnailMaker
{
public:
    explicit CPreviewThumbnailMaker(CDialogMain& main) : m_main(main) {}

    std::string MakeThumbnail(wxWindow* parent) override
    {
        // The page view is looked up at each call, since there may be none; the dialog then gets a
        // null web view.
        IPageView* pageView = m_main.GetPageView();
        CDialogGetThumbnail dialog(parent, pageView ? pageView->GetWebView() : nullptr, m_main.GetPrompter());
        // Any ending other than OK gives an empty string instead of a file name.
        return dialog.ShowModal() == wxID_OK ? dialog.GetThumbnailFile() : std::string();
    }

private:
    // Held by reference, so the main window must outlive this maker.
    CDialogMain& m_main;
};

// The main window the tool windows are made for.
CDialogMain* MainWindow(wxWindow* owner)
{
    // The cast gives null for a null owner as well as for a window of another class, so both end
    // in the exception.
    auto* main = dynamic_cast<CDialogMain*>(owner);
    if (!main)
        throw std::invalid_argument("The program's tool windows are made for its main window.");
    return main;
}

} // namespace

IPageView* CProgramToolWindowFactory::CreatePageView(wxWindow* owner, const SPageViewContext& context)
{
    // The owner goes straight through here, without the MainWindow check the other Create methods
    // make.
    return new CDialogPage(owner, context);
}

ILayoutTool* CProgramToolWindowFactory::CreateLayoutTool(wxWindow* owner)
{
    CDialogMain* main = MainWindow(owner);
    // The library receives the address of the factory's own loader, not a copy, so the factory
    // must stay alive while that loader is in use.
    auto templates = std::make_unique<CLayoutTemplateLibrary>(&m_thumbnails);
    // The result is kept in a local because the library is moved into the services before the
    // window exists.
    const bool loaded = templates->Load();

    CLayoutToolWindowServices services;
    // These are plain addresses of things reached through the main window; only the template
    // library is handed over with ownership.
    services.m_pProject = &main->GetProject();
    services.m_pOptions = &main->GetOptions();
    services.m_pOwnTemplates = std::move(templates);
    services.m_pDrawStyle = &main->GetDrawStyle();
    services.m_pCurrentBox = &main->GetCurrentBox();
    services.m_pQuestions = &main->GetPrompter();
    services.m_fnShowElementCommonTab = [main] { SendMainWindowMessage(main, kUwmShowElementCommonTab); };
    // The callback captures the main window and asks for the page view when it runs, so a page
    // view made or gone later is handled. This one leaves the decision to the page view's auto
    // setting, while the Element Tool's callback below refreshes regardless.
    services.m_fnRefreshPreview = [main] {
        if (IPageView* pageView = main->GetPageView())
            pageView->RefreshPreviewIfAuto();
    };
    auto* window = new CDialogLayoutTool(
        main, std::move(services), CLayoutToolSettings::FromOptions(main->GetOptions()));
    // A failed load does not stop the window from being made: the user is told and the tool is
    // still returned.
    if (!loaded) {
        main->GetPrompter().Tell("Fail to load layout list. Please restart this program again.");
    }
    return window;
}

IElementTool* CProgramToolWindowFactory::CreateElementTool(wxWindow* owner)
{
    CDialogMain* main = MainWindow(owner);
    CElementToolServices services;
    services.m_pProject = &main->GetProject();
    services.m_pCurrentBox = &main->GetCurrentBox();
    services.m_pOptions = &main->GetOptions();
    services.m_pDrawStyle = &main->GetDrawStyle();
    services.m_pPrompter = &main->GetPrompter();
    services.m_fnMarkModified = [] { MarkProjectModified(); };
    services.m_fnAddPages = AddElementPages;
    // Progress made by the Element Tool while it starts is forwarded to the main window's start-up
    // display.
    services.m_fnStartUpStep = [main](const std::string& step, int percent) {
        main->GetStartUpProgress().SetStep(step, percent);
    };
    services.m_fnRefreshPageView = [main] {
        if (IPageView* view = main->GetPageView()) {
            view->RefreshPreview();
        }
    };
    // The strip is found by its id on each call, and nothing happens when it is absent. Passing
    // false repaints it without erasing the background first.
    services.m_fnPageRenamed = [main] {
        if (wxWindow* strip = main->FindWindow(kIdPageStrip))
            strip->Refresh(false);
    };
    return new CDialogElementTool(main, std::move(services));
}

IThemeWindow* CProgramToolWindowFactory::CreateThemeWindow(wxWindow* owner)
{
    CDialogMain* main = MainWindow(owner);
    CThemeWindowServices services;
    services.pProject = &main->GetProject();
    services.pCurrentBox = &main->GetCurrentBox();
    services.pPrompter = &main->GetPrompter();
    services.pSettings = main->GetSettings();
    services.fnRefreshAfterDesignChange = [main] { main->RefreshAfterDesignChange(); };
    // Shared ownership keeps the maker alive as long as some copy of the services holds it.
    services.pThumbnailMaker = std::make_shared<CPreviewThumbnailMaker>(*main);
    return new CDialogTheme(main, std::move(services));
}

IColorWindow* CProgramToolWindowFactory::CreateColorWindow(wxWindow* owner)
{
    CDialogMain* main = MainWindow(owner);
    CColorWindowServices services;
    services.pProject = &main->GetProject();
    services.pCurrentBox = &main->GetCurrentBox();
    services.pPrompter = &main->GetPrompter();
    services.fnRefreshPreview = [main] {
        if (IPageView* pageView = main->GetPageView())
            pageView->RefreshPreview();
    };
    // Gives null while there is no page view, so the caller must be ready for that.
    services.fnPageViewWebView = [main]() -> wxWebView* {
        IPageView* pageView = main->GetPageView();
        return pageView ? pageView->GetWebView() : nullptr;
    };
    return new CDialogGlobalColor(main, std::move(services));
}

int CProgramToolWindowFactory::ChoosePageToAdd(
    wxWindow* parent, const std::vector<SPageChoice>& pages, int anchorX, int anchorY)
{
    std::vector<CPageListEntry> entries;
    entries.reserve(pages.size());
    // Entries follow the order of the pages given, so a row in the list matches a position in that
    // vector.
    for (const SPageChoice& page : pages) {
        entries.push_back({ page.title, page.fileName });
    }
    CDialogAddPage dialog(parent, std::move(entries), wxPoint(anchorX, anchorY));
    if (dialog.ShowModal() != wxID_OK) {
        // Closing or cancelling the dialog yields the same value the placeholder factory returns
        // at once.
        return kNoPageChoice;
    }
    // The number is passed on unchanged. CProjectCommands::AddPageByChoice takes 0 as a new page
    // and 3 as a clone of the page at index 2.
    return dialog.m_nChosen;
}
