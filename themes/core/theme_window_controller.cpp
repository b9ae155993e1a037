/*
 * Carries out the theme window's commands on the page being edited, on the theme files and through
 * the host's dialogs. OnCommand picks a handler, which takes its entry from m_browser, does the
 * work and has the host repaint the view. Applying an entry either restores the copy kept of the
 * page's design, puts in an empty design or loads a theme file, after a question if it was
 * downloaded. The copies are kept per page, and the two tree-change notices keep them and the
 * marked entry in step with the page shown. SaveCurrentDesign begins that bookkeeping, and the
 * project must have a current page throughout.
 */
#include "themes/core/theme_window_controller.h"

#include "model/box/background_style.h"
#include "model/files/message_display.h"
#include "model/files/path_text.h"
#include "model/files/question_prompter.h"
#include "model/formats/background_record.h"
#include "model/formats/binary_file.h"
#include "model/formats/file_exists.h"
#include "model/formats/layout_tree_record.h"
#include "model/formats/theme_file.h"
#include "model/options/settings_store.h"
#include "model/progress_base.h"
#include "model/project/current_box.h"
#include "model/project/project.h"
#include "model/project/theme_data.h"
#include "platform/file_digest.h"

#include <algorithm>
#include <filesystem>
#include <list>

namespace {

constexpr char kLoadingText[] = "Loading the theme...\r\nReading from theme file.";
constexpr char kDownloadedThemeQuestion[]
    = "This theme was downloaded from the Internet. It may carry HTML and script that the preview runs.\r\n"
      "Apply it?";

// The error code keeps a failure from throwing, and it is dropped: a file that is missing or
// cannot be removed is no concern to the caller.
void RemoveFile(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
}

// Whether two designs store alike: every stored field of the trees and the
// backgrounds. One that cannot be written counts as different.
bool SameDesign(const CLayoutBox& root, const CBackgroundStyle& background, const CLayoutBox& otherRoot,
    const CBackgroundStyle& otherBackground)
{
    // Tree and background go into one buffer in a fixed order, so comparing the two buffers
    // compares both parts at once.
    const auto bytes = [](const CLayoutBox& box, const CBackgroundStyle& style, std::vector<uint8_t>& out) {
        return WriteToBytes(out, [&](CBinaryWriter& writer) {
            WriteLayoutTree(writer, box);
            WriteBackgroundStyle(writer, style);
        });
    };
    std::vector<uint8_t> first;
    std::vector<uint8_t> second;
    return bytes(root, background, first) && bytes(otherRoot, otherBackground, second) && first == second;
}

} // namespace

std::string CheckThemeInputName(const std::string& name)
{
    // A name of blanks alone counts as empty. The name itself is left untrimmed.
    return name.find_first_not_of(" \t\r\n\v\f") == std::string::npos ? "Please enter a name." : std::string();
}

std::string WithThemeExchangeExtension(const std::string& path)
{
    // "out" becomes "out.t3", while "out.txt" keeps the extension it was given. A path without a
    // file name is left alone, and a second pass over a result changes nothing, which Export
    // relies on.
    if (ExtractFileName(path).empty() || !ExtractExtension(path).empty()) {
        return path;
    }
    return path + ".t3";
}

std::optional<std::string> ChooseThemeExchangeFile(const FnThemeSaveDialog& dialog, const std::string& suggested)
{
    const std::optional<std::string> given = dialog(suggested);
    // No value means that the dialog was cancelled; it is passed on as such and does not become a
    // file name.
    if (!given) {
        return std::nullopt;
    }
    return WithThemeExchangeExtension(*given);
}

bool MayReplaceThemeFile(const std::string& path, IQuestionPrompter& prompter)
{
    // The question is asked only when the file exists, and any answer but Yes keeps it.
    return !FileExists(path)
        || prompter.Ask(ExtractFileName(path) + " already exists.\r\nDo you want to replace it?",
               PromptIcon::Warning, PromptButtons::YesNo)
        == PromptAnswer::Yes;
}

void MakeEmptyDesign(CLayoutBox& root, CBackgroundStyle& background)
{
    // Both objects are replaced by fresh ones first, so nothing of an earlier design stays in the
    // fields not set here.
    root = CLayoutBox();
    root.m_strName = "sitemain";
    // A starting size only: ApplyEmptyDesign puts the page's own width and height in its place.
    root.m_nWidth = 500;
    root.m_nHeight = 300;
    background = CBackgroundStyle();
    background.m_nKind = kPageBackColour;
    background.m_clrGradient1 = 0xFFFFFF;
}

CThemeWindowController::CThemeWindowController(const SServices& services) : m_services(services)
{
    MakeEmptyDesign(m_emptyRoot, m_emptyBackground);
    if (m_services.pCurrentBox) {
        m_services.pCurrentBox->AddHolder(*this);
    }
}

CThemeWindowController::~CThemeWindowController()
{
    if (m_services.pCurrentBox) {
        // Undoes the registration of the constructor, so that no notice reaches a controller that
        // is gone.
        m_services.pCurrentBox->RemoveHolder(*this);
    }
}

void CThemeWindowController::SaveCurrentDesign()
{
    // Drops the copies of every page, not just this one. The other pages are copied again when
    // they are next shown.
    m_vecCurrentDesigns.clear();
    m_pShownPage = m_services.pProject->m_pCurrentPage;
    CurrentDesignOfPage();
}

// Finds the copy by the page's address, or makes one of the page as it is now. The reference is
// good only until a copy is added or removed, since that can move the others.
CThemeWindowController::SPageDesign& CThemeWindowController::CurrentDesignOfPage()
{
    const CProjectPage& page = *m_services.pProject->m_pCurrentPage;
    for (SPageDesign& design : m_vecCurrentDesigns) {
        if (design.pPage == &page) {
            return design;
        }
    }
    SPageDesign& design = m_vecCurrentDesigns.emplace_back();
    design.pPage = &page;
    design.root = page.m_root;
    // The copied boxes live at other addresses than the page's, so their parent links are set anew
    // within the copy.
    design.root.LinkParents(nullptr);
    design.background = page.m_background;
    return design;
}

void CThemeWindowController::BeforeTreeChange()
{
    // The entry marked on the page shown goes with that page.
    for (SPageDesign& design : m_vecCurrentDesigns) {
        // Goes by m_pShownPage and not by the project's current page, because only AfterTreeChange
        // moves it on to the new page.
        if (design.pPage == m_pShownPage) {
            design.nSelected = m_browser.GetSelected();
        }
    }
}

void CThemeWindowController::AfterTreeChange()
{
    // Every removal of a page comes with this notice: the copies of pages
    // that are gone go before another page can be made at their address.
    const std::list<CProjectPage>& pages = m_services.pProject->m_listPages;
    std::erase_if(m_vecCurrentDesigns, [&pages](const SPageDesign& design) {
        // Only addresses are compared: pPage may belong to a page already destroyed, so it must
        // not be dereferenced here.
        return std::none_of(
            pages.begin(), pages.end(), [&design](const CProjectPage& page) { return &page == design.pPage; });
    });
    // A change within the same page leaves its mark alone, and before SaveCurrentDesign has set a
    // shown page there is nothing to switch from.
    if (!m_pShownPage || m_pShownPage == m_services.pProject->m_pCurrentPage) {
        return;
    }
    // Another page: its own Current (copied now when it is new here) and
    // the entry marked when it was shown last.
    m_pShownPage = m_services.pProject->m_pCurrentPage;
    // With entry 5 marked on one page, going to another page and back marks entry 5 again.
    m_browser.SetSelected(CurrentDesignOfPage().nSelected);
    m_services.pHost->RepaintView();
}

void CThemeWindowController::RestoreCurrentDesign()
{
    bool changed = false;
    {
        // A copy: the notices of the change may move the copies.
        const SPageDesign design = CurrentDesignOfPage();
        CCurrentBox::CChange change(m_services.pCurrentBox);
        CProjectPage& page = *m_services.pProject->m_pCurrentPage;
        // Compared before the page is overwritten; afterwards the two would be alike and the
        // project would not be marked as modified.
        changed = !SameDesign(page.m_root, page.m_background, design.root, design.background);
        page.m_root = design.root;
        page.m_root.LinkParents(nullptr);
        page.m_background = design.background;
    }
    // Done once the change has ended with its block, so the notices have no part in this mark.
    // Index 0 stands for the page's own design.
    m_browser.SetSelected(0);
    m_services.pHost->RepaintView();
    if (changed) {
        m_services.pHost->MarkProjectModified();
    }
}

// Unlike RestoreCurrentDesign, this leaves marking the project as modified to its caller.
void CThemeWindowController::ApplyEmptyDesign()
{
    {
        CCurrentBox::CChange change(m_services.pCurrentBox);
        CProjectPage& page = *m_services.pProject->m_pCurrentPage;
        // Read before the root is replaced: a page whose root is 800 by 600 keeps that size
        // instead of taking the 500 by 300 of the empty design.
        const int32_t width = page.m_root.m_nWidth;
        const int32_t height = page.m_root.m_nHeight;
        page.m_root = m_emptyRoot;
        page.m_root.m_nWidth = width;
        page.m_root.m_nHeight = height;
        page.m_root.LinkParents(nullptr);
        page.m_background = m_emptyBackground;
    }
    m_browser.SetSelected(1);
    m_services.pHost->RepaintView();
}

void CThemeWindowController::ApplyEntry(int32_t index)
{
    // Taken before the browser handles the click, which may move the mark.
    const int32_t selected = m_browser.GetSelected();
    if (const std::optional<CThemeEntryRef> entry = m_browser.ApplyEntry(index)) {
        if (!ApplyThemeEntry(*entry)) {
            // Declined: the design applied last stays marked, and the next
            // click on the entry asks again.
            m_browser.SetSelected(selected);
        }
    }
    m_services.pHost->RepaintView();
}

// False means only that the user declined a downloaded theme. A theme that fails to load gives
// true after its message, so ApplyEntry does not put the earlier mark back.
bool CThemeWindowController::ApplyThemeEntry(const CThemeEntryRef& entry)
{
    IThemeWindowHost& host = *m_services.pHost;
    if (entry.nKind == 0 || entry.nKind == 1) {
        if (entry.nKind == 0) {
            RestoreCurrentDesign(); // marks the project when it changes the page
        } else {
            ApplyEmptyDesign();
            host.MarkProjectModified();
        }
        host.RefreshAfterDesignChange();
        return true;
    }
    // Asked before the progress display begins and before the theme is read, so declining leaves
    // the page untouched.
    if (entry.bDownloaded && !MayApplyDownloadedTheme(entry.strPath)) {
        return false;
    }
    // The host may give no progress display, so each use below tests for null.
    CProgressBase* progress = host.BeginThemeLoad();
    if (progress) {
        progress->SetProgress(kLoadingText, 10);
    }
    if (!LoadThemeIntoPage(entry.strPath, progress)) {
        if (progress) {
            // Finished before the message, so the display does not stay up behind it.
            progress->Finish();
        }
        m_services.pPrompter->Tell("Error on loading the theme.");
        return true;
    }
    if (progress) {
        progress->SetProgress(kLoadingText, 80);
    }
    host.MarkProjectModified();
    host.RefreshAfterDesignChange();
    if (progress) {
        progress->SetProgress(kLoadingText, 100);
        progress->Finish();
    }
    return true;
}

// Reads the whole theme into a local object before touching the page. A failed read therefore
// leaves the page as it was and starts no change.
bool CThemeWindowController::LoadThemeIntoPage(const std::string& path, CProgressBase* progress)
{
    CThemeData theme;
    if (progress) {
        progress->SetProgress(kLoadingText, 20);
    }
    if (!ReadThemeFile(path, progress, theme)) {
        return false;
    }
    CProject& project = *m_services.pProject;
    CCurrentBox::CChange change(m_services.pCurrentBox);
    CProjectPage& page = *project.m_pCurrentPage;
    page.m_nAlign = theme.m_nAlign;
    page.m_background = *theme.m_pBackground;
    page.m_root = *theme.m_pRoot;
    page.m_strCustomHeaders = theme.m_strCustomHeaders;
    page.m_strCustomStyles = theme.m_strCustomStyles;
    page.m_strCustomTagsAfterBodyStart = theme.m_strCustomTagsAfterBodyStart;
    page.m_strCustomTagsBeforeBodyEnd = theme.m_strCustomTagsBeforeBodyEnd;
    // The document type belongs to the project, so a theme applied to one page sets it for the
    // others as well.
    project.m_strDocType = theme.m_strDocType;
    page.m_rcSpace = theme.m_rcSpace;
    page.m_nLayoutValue = theme.m_nLayoutValue;
    page.m_bLayoutOption = theme.m_bLayoutOption;
    // The theme's root fits the page: its outer width is the page's, and
    // it is never lower than the page.
    page.m_root.LinkParents(nullptr);
    page.m_root.ScaleToOuterWidth(page.m_nWidth);
    // Tested on the scaled root. On a page 700 high, a root of 600 is raised to 700, while one of
    // 1000 stays as it is.
    if (page.m_root.m_nHeight < page.m_nHeight) {
        page.m_root.m_nHeight = page.m_nHeight;
    }
    return true;
}

// True when the user agrees now or has agreed to the same contents before. A No is not stored, so
// the question returns next time.
bool CThemeWindowController::MayApplyDownloadedTheme(const std::string& path)
{
    // By its contents: a theme downloaded again under the same name may
    // carry something else.
    const std::optional<std::string> digest = FileSha256(path);
    // Without a digest there is no key to store an answer under, so the store is left out: the
    // question is asked, and the answer holds for this time only.
    ISettingsStore* settings = digest ? m_services.pSettings : nullptr;
    int32_t agreed = 0;
    if (settings && settings->ReadInt(kDownloadedThemeConsentSection, *digest, agreed) && agreed == 1) {
        return true;
    }
    if (m_services.pPrompter->Ask(kDownloadedThemeQuestion, PromptIcon::Question, PromptButtons::YesNo)
        != PromptAnswer::Yes) {
        return false;
    }
    if (settings) {
        settings->WriteInt(kDownloadedThemeConsentSection, *digest, 1);
        // Flushed at once, so the consent does not wait for a later save of the settings.
        settings->Flush();
    }
    return true;
}

void CThemeWindowController::ImportTheme(const std::string& path)
{
    CThemeData theme;
    std::vector<uint8_t> thumbnail;
    // Nothing is written when the exchange file cannot be read. Either failure gives the same
    // message and leaves the list unrefreshed.
    if (!theme.ReadExchangeFile(path, thumbnail) || !WriteThemeFile(theme, thumbnail, std::string())) {
        m_services.pPrompter->Tell("Error on importing the theme.");
        return;
    }
    ShowMessageDialog("Imported successfully.");
    m_browser.RefreshThemeList();
    m_services.pHost->RepaintView();
}

void CThemeWindowController::SaveAsTheme()
{
    const std::optional<CThemeDescription> values = m_services.pHost->InputThemeInformation();
    if (!values) {
        return;
    }
    // The project saves its own design under these texts; the refresh below then brings the new
    // theme into the list.
    if (!m_services.pProject->SaveAsUserTheme(
            values->strName, values->strAuthorInfo, values->strAdditionalInfo, values->strThumbnailPath)) {
        m_services.pPrompter->Tell("Error on saving the theme.");
        return;
    }
    m_browser.RefreshThemeList();
    m_services.pHost->RepaintView();
}

void CThemeWindowController::OnCommand(int32_t command)
{
    switch (command) {
    case kCmdThemeApply:
        // The context is the entry a context command acts on, and -1 means none. The other context
        // handlers make their own test.
        if (m_browser.GetContext() != -1) {
            ApplyEntry(m_browser.GetContext());
        }
        break;
    case kCmdThemeDelete:
        DeleteContextTheme();
        break;
    case kCmdThemeInfo:
        ShowContextInfo();
        break;
    case kCmdThemeImport:
        Import();
        break;
    case kCmdThemeExport:
        Export();
        break;
    case kCmdThemeUploadContext:
        UploadContextTheme();
        break;
    case kCmdThemeRequestDeletion:
        RequestContextDeletion();
        break;
    case kCmdThemeUploadSelected:
        UploadSelectedTheme();
        break;
    default:
        break;
    }
}

void CThemeWindowController::Import()
{
    if (const std::optional<std::string> path = m_services.pHost->ChooseThemeToImport()) {
        ImportTheme(*path);
    }
}

// The values are positional and must follow the member order of CThemeDescription. The thumbnail
// given here is the entry's file; UploadUserTheme replaces it.
CThemeDescription CThemeWindowController::Describe(const CThemeEntry& entry) const
{
    return { entry.m_strName, entry.m_strAuthorInfo, entry.m_strAdditionalInfo, entry.m_strPath,
        entry.m_strThumbnailFile };
}

// Asks for the output file, reads the theme, lets the user edit its texts, then writes the result.
// Cancelling either dialog ends it with nothing written.
void CThemeWindowController::Export()
{
    const std::string path = m_browser.GetContextPath();
    if (path.empty()) {
        return;
    }
    IThemeWindowHost& host = *m_services.pHost;
    const std::optional<std::string> output = ChooseThemeExchangeFile(
        [&host](const std::string& suggested) { return host.ChooseExportFile(suggested); }, std::string());
    if (!output) {
        return;
    }
    CThemeData theme;
    // Read before the Export dialog opens, since the dialog starts from the texts stored in the
    // theme.
    if (!ReadThemeFile(path, nullptr, theme)) {
        m_services.pPrompter->Tell("Error on loading the theme.");
        return;
    }
    CThemeExportValues values;
    values.strOutputFile = *output;
    values.description = { theme.m_strName, theme.m_strAuthorInfo, theme.m_strAdditionalInfo, path, {} };
    // The one place the file is written, whichever dialog named it: a file
    // there is replaced only on Yes; No writes nothing and opens the
    // Export dialog again over what was entered.
    std::string file;
    for (;;) {
        const std::optional<CThemeExportValues> edited = host.EditExport(values);
        if (!edited) {
            return;
        }
        values = *edited;
        // The extension is added before the question, so the test looks at the file that will be
        // written: typing "out" asks when "out.t3" exists.
        file = WithThemeExchangeExtension(values.strOutputFile);
        if (MayReplaceThemeFile(file, *m_services.pPrompter)) {
            break;
        }
        // The dialog opens again with the full name that was refused, extension included.
        values.strOutputFile = file;
    }
    // Changes the theme in memory only; the user's own theme file keeps its texts.
    theme.m_strName = values.description.strName;
    theme.m_strAuthorInfo = values.description.strAuthorInfo;
    theme.m_strAdditionalInfo = values.description.strAdditionalInfo;
    if (theme.WriteExchangeFile(file, values.description.strThumbnailPath)) {
        ShowMessageDialog("Exported successfully.");
    } else {
        m_services.pPrompter->Tell("Error on exporting the theme.");
    }
}

void CThemeWindowController::ShowContextInfo()
{
    const int32_t context = m_browser.GetContext();
    const CThemeEntry* entry = m_browser.GetEntry(context);
    if (!entry) {
        return;
    }
    // The context counts within the category shown, but the mark counts within the full list,
    // hence the conversion. The Internet category has a list of its own and needs none.
    m_browser.SetSelected(m_browser.GetCategory() == kThemeInternet ? context : m_browser.ToAllIndex(context));
    m_services.pHost->RepaintView();
    // True asks for an export, which takes the same context entry from the browser.
    if (m_services.pHost->ShowThemeInfo(Describe(*entry))) {
        Export();
    }
}

void CThemeWindowController::DeleteContextTheme()
{
    const int32_t context = m_browser.GetContext();
    if (context == -1) {
        return;
    }
    const std::string question = "Delete the theme " + m_browser.GetEntryName(context) + " ?";
    if (m_services.pPrompter->Ask(question, PromptIcon::Question, PromptButtons::OkCancel) != PromptAnswer::Ok) {
        return;
    }
    const std::string path = m_browser.GetEntryPath(context);
    std::error_code error;
    // remove also gives false for a file that is already gone, so that case ends in the error
    // message too.
    if (path.empty() || !std::filesystem::remove(path, error)) {
        m_services.pPrompter->Tell("Error on deleting the theme.");
        return;
    }
    // The picture lies beside the theme under the same name: "Forest.tm2" has "Forest.bmp". It
    // goes only after the theme itself, so a failed deletion keeps both.
    RemoveFile(ChangeFileExtension(path, "bmp"));
    m_browser.RefreshThemeList();
    m_services.pHost->RepaintView();
}

void CThemeWindowController::UploadContextTheme()
{
    if (m_browser.GetCategory() == kThemeInternet || m_browser.GetContext() < 0) {
        return;
    }
    const int32_t all = m_browser.ToAllIndex(m_browser.GetContext());
    m_browser.SetSelected(all);
    m_services.pHost->RepaintView();
    // The full list starts with the page's own design and the empty one, then the default themes.
    // With 10 defaults these fill 0 to 11, and 12 is the first user theme. Any other entry is
    // marked but not uploaded.
    if (all < m_browser.GetDefaultCount() + 2) {
        return;
    }
    UploadUserTheme(all);
}

void CThemeWindowController::UploadSelectedTheme()
{
    const int32_t category = m_browser.GetCategory();
    // Works from the marked entry instead of the context, and tells the user when it is no user
    // theme, where the context command stays silent.
    if (category == kThemeDefault || category == kThemeInternet
        || m_browser.GetSelected() < m_browser.GetDefaultCount() + 2) {
        m_services.pPrompter->Tell("Select a user theme to upload.");
        return;
    }
    UploadUserTheme(m_browser.GetSelected());
}

void CThemeWindowController::UploadUserTheme(int32_t allIndex)
{
    const std::vector<CThemeEntry>& all = m_browser.GetList(kThemeAll);
    // The index comes from the browser's state, so it is held against the list as it is now before
    // use.
    if (allIndex < 0 || allIndex >= int32_t(all.size())) {
        return;
    }
    const CThemeEntry& entry = all[size_t(allIndex)];
    CThemeDescription theme = Describe(entry);
    // Describe filled in the entry's thumbnail file; the upload takes the entry's thumbnail path
    // instead.
    theme.strThumbnailPath = entry.m_strThumbnailPath;
    m_services.pHost->UploadTheme(theme);
}

void CThemeWindowController::RequestContextDeletion()
{
    const int32_t context = m_browser.GetContext();
    m_browser.SetSelected(context);
    m_services.pHost->RepaintView();
    const std::vector<CThemeEntry>& internet = m_browser.GetList(kThemeInternet);
    // The context is an index into the Internet list only while that category is shown, so the
    // category is tested along with the bounds.
    if (m_browser.GetCategory() != kThemeInternet || context < 0 || context >= int32_t(internet.size())) {
        return;
    }
    // The request names the theme by its file name alone, without the local folder.
    m_services.pHost->RequestThemeDeletion(ExtractFileName(internet[size_t(context)].m_strPath));
}
