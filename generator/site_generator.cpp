// The generation step driver.
#include "generator/site_generator.h"

#include "generator/additional_file_target.h"
#include "generator/generate_error.h"
#include "generator/page_encoding.h"
#include "generator/page_writer.h"
#include "generator/site_file_set.h"
#include "imaging/output/image_output_context.h"
#include "model/files/file_routines.h"
#include "model/files/folder_index.h"
#include "model/files/folder_tree.h"
#include "model/files/known_folders.h"
#include "model/files/program_folders.h"
#include "model/files/safe_file_writer.h"
#include "model/progress_base.h"
#include "model/project/compact_html.h"
#include "model/project/project.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <filesystem>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The count is compared with ">", so a folder with exactly 1000 files is still cleared and one
// with 1001 is refused.
constexpr int kMostFilesToClear = 1000;
// Counted in characters of the resolved path: "/" and "/ab" are refused, while "/tmp" has four and
// passes on to the later checks.
constexpr size_t kShortestFolderToClear = 4;

const char kGenerating[] = "Generating Website...\r\n";
const char kFolderAndFileError[] = "Error on generating folder and file";

// Finishes the progress display on every way out of Generate.
class CProgressCloser
{
public:
    // The display may be null; the closer then does nothing.
    explicit CProgressCloser(CProgressBase* progress)
        : m_pProgress(progress)
    {
    }
    // Runs on a thrown error as well as on a normal return. Generate declares its closer before
    // its other locals, so the display is finished after they have been destroyed.
    ~CProgressCloser()
    {
        if (m_pProgress) {
            m_pProgress->Finish();
        }
    }
    CProgressCloser(const CProgressCloser&) = delete;
    CProgressCloser& operator=(const CProgressCloser&) = delete;

private:
    CProgressBase* m_pProgress;
};

} // namespace

// Stops at the first file that fails and does not undo the copies made before it. A file whose
// target text gives no path is passed over without counting as a failure.
bool CopyAdditionalFileList(const std::string& outputFolder, const std::vector<CAdditionalFile>& files,
    const std::string& imageFolder, const std::string& upperFolder, size_t* copiedCount, std::string* failure)
{
    const CAdditionalFileFolders targets(outputFolder, imageFolder, upperFolder);
    size_t copied = 0;
    for (const CAdditionalFile& file : files) {
        const std::string target = targets.PathOf(file);
        if (target.empty()) {
            continue;
        }
        // A relative path would be looked up from wherever the program was
        // started.
        const std::string source = MakeNativePath(file.m_strFile);
        if (source.front() != '/') {
            if (failure) {
                *failure = "Cannot copy the additional file " + source + ": it is not a full path";
            }
            return false;
        }
        std::error_code error;
        // The error is not looked at here: if the folder could not be made, the copy below fails
        // and gives the reason. Passing it keeps the call from throwing a filesystem exception
        // past the caller's own message.
        fs::create_directories(fs::path(target).parent_path(), error);
        // A file kept in the output folder is its own additional file; a
        // link there to the source is replaced by a copy.
        if (!fs::is_symlink(target, error) && fs::equivalent(source, target, error)) {
            continue;
        }
        // Reset so that an errno left by an earlier call is not reported as the reason. A value
        // still 0 after a failed copy means that no system call gave one.
        errno = 0;
        if (!CopyFileSafely(source, target)) {
            if (failure) {
                *failure = "Cannot copy the additional file " + source + " to " + target + ": "
                    + (errno == 0 ? std::string("it is not a readable file") : SystemReason(errno));
            }
            return false;
        }
        ++copied;
    }
    if (copiedCount) {
        *copiedCount = copied;
    }
    return true;
}

// The cheap checks on the path come first and the walk through the folder last. Callers must clear
// the returned path and not the one they passed in, because the checks after the link test were
// made on the resolved one.
std::string CheckFolderMayBeCleared(const std::string& folder)
{
    std::error_code error;
    // The folder itself must not be a link: clearing would empty whatever
    // folder it points to, which the user never chose as a site.
    if (fs::is_symlink(fs::path(folder), error)) {
        throw CGenerateError("The folder " + folder
            + " is a symbolic link; it is not cleared. Choose the folder it points to, or turn off the "
              "cleaning.");
    }
    // Resolves links in the parent folders too, so a path that reaches a system folder through a
    // linked parent is judged by where it really leads. It also sets error afresh, so the test
    // below concerns this call and not the link test above.
    const std::string canonical = fs::weakly_canonical(fs::path(folder), error).string();
    if (error || canonical.size() < kShortestFolderToClear) {
        throw CGenerateError("Output folder is too short. ( It maybe a root folder. ) ");
    }
    // Before the count, which would walk the whole of a home folder.
    if (IsReservedSystemFolder(canonical)) {
        throw CGenerateError("The output folder is a system folder.");
    }
    if (CountFilesInFolderTree(canonical) > kMostFilesToClear) {
        throw CGenerateError("There is too many files in output folder.");
    }
    return canonical;
}

void WriteFileReplacing(const std::string& path, const std::string& text, CSafeFileWriter::Sync sync)
{
    CSafeFileWriter writer(CSafeFileWriter::TempFile::kUnnamedWherePossible, sync);
    // The chain stops at the first step that fails: after an incomplete Write there is no Commit,
    // so the target never receives half a text.
    if (!writer.Open(path) || !writer.Write(text.data(), text.size()) || !writer.Commit()) {
        throw CGenerateError("Cannot write the file " + path + ": " + SystemReason(writer.ErrorNumber()));
    }
}

// Works in two passes: the pages fill a map from case-folded path to the page that took it, then
// the additional files are looked up in that map. Besides clashes between pages and with the style
// sheet, it refuses names that a generated picture could take.
void CheckPagePathsDiffer(const CProject& project, const CSiteFolders& folders)
{
    // Compared without regard to case: the site may be served from a host
    // whose file names ignore it.
    const auto key = [](std::string path) {
        for (char& c : path) {
            if (c >= 'A' && c <= 'Z') {
                c = char(c - 'A' + 'a');
            }
        }
        return path;
    };
    const std::string& output = folders.m_strOutputFolder;
    // The length to cut off so that messages show paths within the site: with the output folder
    // "/home/site" it is 11, and "/home/site/sub/a.html" is shown as "sub/a.html".
    const size_t outputLength = output.size() + (output.ends_with('/') ? 0 : 1);
    const auto inSite = [&](const std::string& path) {
        // The min keeps substr from throwing when a path is shorter than the part to cut off.
        return "\"" + path.substr(std::min(outputLength, path.size())) + "\"";
    };
    const auto describe
        = [&](const std::string& path, int number) { return inSite(path) + " (page " + std::to_string(number) + ")"; };
    // Pictures go to the image folder, or without one beside the pages and
    // the style sheet.
    const auto inPictureFolder = [&](const std::string& path) {
        return !folders.HasImageFolder() || fs::path(path).parent_path() == folders.m_strImageFolder;
    };
    // The key is the folded path; the value keeps the path as written and the page's number,
    // counted from 1, for the message.
    std::unordered_map<std::string, std::pair<std::string, int>> taken;
    int number = 0;
    for (const CProjectPage& page : project.m_listPages) {
        ++number;
        const std::string path = folders.PagePath(page);
        if (folders.HasStyleSheet() && key(path) == key(folders.m_strStyleSheetPath)) {
            throw CGenerateError("The page " + describe(path, number) + " would overwrite the style sheet \""
                + folders.m_strStyleSheetName + "\". Rename the page or the style sheet.");
        }
        if (inPictureFolder(path) && HasGeneratedImageNameForm(fs::path(path).filename().string())) {
            throw CGenerateError("The page " + describe(path, number)
                + " has the name of a picture the site may get (a short name, a number and \".gif\" or "
                  "\".jpg\") in the folder its pictures go to. Rename the page.");
        }
        // emplace leaves an existing entry as it is, so on a clash found is the earlier page. With
        // "Index.html" as page 1 and "index.html" as page 3, the message names both in their own
        // spelling.
        const auto [found, added] = taken.emplace(key(path), std::make_pair(path, number));
        if (!added) {
            throw CGenerateError("The pages " + describe(found->second.first, found->second.second) + " and "
                + describe(path, number)
                + " would be written to the same file (letter case does not count). Rename one of them.");
        }
    }
    if (folders.HasStyleSheet() && inPictureFolder(folders.m_strStyleSheetPath)
        && HasGeneratedImageNameForm(folders.m_strStyleSheetName)) {
        throw CGenerateError("The style sheet " + inSite(folders.m_strStyleSheetPath)
            + " has the name of a picture the site may get. Rename the style sheet.");
    }
    // The additional files are copied before the pages and the style sheet
    // are written over them.
    const CAdditionalFileFolders targets(folders);
    for (const CAdditionalFile& file : project.m_vecAdditionalFiles) {
        const std::string target = targets.PathOf(file);
        // The copy step skips such a file as well, so it cannot overwrite anything.
        if (target.empty()) {
            continue;
        }
        const auto page = taken.find(key(target));
        if (page != taken.end() || (folders.HasStyleSheet() && key(target) == key(folders.m_strStyleSheetPath))) {
            throw CGenerateError("The additional file " + MakeNativePath(file.m_strFile) + " would be copied to "
                + (page != taken.end() ? "the page " + describe(page->second.first, page->second.second)
                                       : "the style sheet " + inSite(folders.m_strStyleSheetPath))
                + ". Rename one of them.");
        }
    }
}

// Checks every path the run will write itself as page, style sheet or folder. Lengths are in
// bytes, not characters, so an accented letter in UTF-8 counts as two or more.
void CheckSiteNamesFit(const CProject& project, const CSiteFolders& folders)
{
    // The hidden temporary or kept name of a file is this much longer than
    // its path (MakeSideFileName), with its name cut to fit.
    constexpr size_t kSideNameExtra = kSideFileNameExtra;
    const size_t nameLimit = FileNameLimit(folders.m_strOutputFolder);
    const auto check = [&](const std::string& path, const std::string& what) {
        size_t longest = 0;
        // Takes the path apart at each slash. For "/srv/site" the pieces are 0, 3 and 4 bytes
        // long, so longest is 4. At the last piece find returns npos, which min turns into the
        // path's end, and start then passes the end and stops the loop.
        for (size_t start = 0; start < path.size();) {
            const size_t end = std::min(path.find('/', start), path.size());
            longest = std::max(longest, end - start);
            start = end + 1;
        }
        if (longest > nameLimit) {
            throw CGenerateError(what + " has a file or folder name of " + std::to_string(longest)
                + " bytes; a name may have at most " + std::to_string(nameLimit) + " bytes. Shorten it.");
        }
        // PATH_MAX includes the closing null byte, hence ">=" here and the "- 1" in the message:
        // both give the same longest path.
        if (path.size() + kSideNameExtra >= PATH_MAX) {
            throw CGenerateError(what + " has a path of " + std::to_string(path.size())
                + " bytes; a path may have at most " + std::to_string(PATH_MAX - 1 - kSideNameExtra)
                + " bytes. Shorten it.");
        }
    };
    check(folders.m_strOutputFolder, "The output folder");
    if (folders.HasImageFolder()) {
        check(folders.m_strImageFolder, "The image folder");
    }
    if (folders.HasStyleSheet()) {
        check(folders.m_strStyleSheetPath, "The style sheet");
    }
    int number = 0;
    for (const CProjectPage& page : project.m_listPages) {
        check(folders.PagePath(page), "Page " + std::to_string(++number));
    }
}

void CheckSiteFoldersAllowed(const CProject& project, const CSiteFolders& folders)
{
    // The clean step's own words, whichever of the two it would clear.
    if (IsReservedSystemFolder(folders.m_strOutputFolder)
        || (folders.HasImageFolder() && IsReservedSystemFolder(folders.m_strImageFolder))) {
        throw CGenerateError("The output folder is a system folder.");
    }
    for (const CProjectPage& page : project.m_listPages) {
        const std::string folder = folders.PageFolder(page);
        // A page that lies directly in the output folder was covered by the check above.
        if (folder != folders.m_strOutputFolder && IsReservedSystemFolder(folder)) {
            throw CGenerateError("The folder " + folder + " of the page \"" + page.m_strFileName
                + "\" is a system folder.");
        }
    }
}

// The project and the display are kept as plain pointers and not owned, so both must outlive the
// generator.
CSiteGenerator::CSiteGenerator(CProject* project, CGenerationSettings settings, CProgressBase* progress)
    : m_pProject(project)
    , m_pProgress(progress)
    , m_settings(std::move(settings))
{
}

CSiteGenerator::~CSiteGenerator() = default;

void CSiteGenerator::ShowProgress(const char* step, int position)
{
    if (m_pProgress) {
        m_pProgress->SetProgress(std::string(kGenerating) + step, position);
    }
}

// Cancellation leaves by an exception, the same way as a failure, so Generate's cleanup serves
// both. Without a progress display a run cannot be canceled.
void CSiteGenerator::ThrowIfCanceled()
{
    if (!m_pProgress || !m_pProgress->IsCanceled()) {
        return;
    }
    if (m_vecChangesMade.empty()) {
        throw CGenerateError("Generation was canceled; the site's files were left as they were.");
    }
    // Pages are written last, all at once, so none is written yet.
    std::string message = "Generation was canceled after ";
    // Joins the changes into one sentence, such as "Generation was canceled after the image folder
    // was cleared and the additional files were copied; no page was written."
    for (size_t i = 0; i < m_vecChangesMade.size(); ++i) {
        message += (i ? " and " : "") + m_vecChangesMade[i];
    }
    throw CGenerateError(message + "; no page was written.");
}

// Gives an empty text when nothing was changed, so callers can append it without asking. The
// leading space separates it from the sentence before.
std::string CSiteGenerator::ChangesMadeNote() const
{
    if (m_vecChangesMade.empty()) {
        return {};
    }
    std::string note = " Before that, ";
    for (size_t i = 0; i < m_vecChangesMade.size(); ++i) {
        note += (i ? " and " : "") + m_vecChangesMade[i];
    }
    return note + ".";
}

bool CSiteGenerator::Generate(bool multiLineStyles)
{
    CProgressCloser closer(m_pProgress);
    // The same generator may run again; changes from an earlier run must not appear in this run's
    // messages.
    m_vecChangesMade.clear();
    // Every name is checked before anything on disk changes.
    m_pFolders = std::make_unique<CSiteFolders>(*m_pProject);
    CheckSiteFoldersAllowed(*m_pProject, *m_pFolders);
    CheckPagePathsDiffer(*m_pProject, *m_pFolders);
    CheckSiteNamesFit(*m_pProject, *m_pFolders);

    ShowProgress("Clearing output folder.", 10);
    ClearOutputFolder();
    ThrowIfCanceled();

    ShowProgress("Making image files.", 15);
    if (!PrepareFolders()) {
        throw CGenerateError(kFolderAndFileError);
    }
    CopyAdditionalFiles();

    ShowProgress("Generating HTML contents.", 45);
    m_bMultiLineStyles = multiLineStyles;
    CFolderIndexRun run;
    const CFolderIndexRun::CScope scope(run);
    // The pictures a failed or canceled run wrote are taken away again, so
    // the previous site is left as it was.
    const CPictureFolderSnapshot before = SnapshotPictureFolders();
    // Indexed up front: the listing also clears what killed saves left.
    for (const auto& [folder, names] : before) {
        run.IndexFor(folder);
    }
    // The pages and the style sheet are written last, over whatever holds
    // their names then: no picture may take one (a copied picture keeps the
    // name of the user's file).
    std::vector<std::string> writtenLast;
    for (const CPageOutput& page : m_vecPages) {
        writtenLast.push_back(page.m_strPath);
    }
    if (m_pFolders->HasStyleSheet()) {
        writtenLast.push_back(m_pFolders->m_strStyleSheetPath);
    }
    for (const std::string& path : writtenLast) {
        const fs::path file(path);
        // Each file is reserved in the index of its own folder: "/site/sub/a.html" reserves
        // "a.html" in the index of "/site/sub" only.
        run.IndexFor(file.parent_path().string()).Reserve(file.filename().string());
    }
    // The inner handlers only turn errors into messages that tell what was already changed; the
    // outer one also catches what they throw, and cancellation, and takes the new pictures away.
    try {
        try {
            if (!GenerateHtml()) {
                throw CGenerateError(kFolderAndFileError);
            }
        } catch (const CImageOutputError& error) {
            throw CGenerateError(error.what() + std::string(". No page was written.") + ChangesMadeNote());
        }
        ThrowIfCanceled();

        ShowProgress("Write contents to file.", 90);
        // Compacting comes before the conversion, so it works on UTF-8 text whatever charset a
        // page is written in.
        CompactOutput();
        ConvertCharsets();
        try {
            WriteFiles();
        } catch (const CGenerateError& error) {
            throw CGenerateError(error.what() + ChangesMadeNote());
        }
    } catch (...) {
        RemoveNewPictures(before);
        throw;
    }
    // The one sync of the run: pictures, pages and style sheet alike.
    for (const auto& [folder, names] : before) {
        run.NoteWrittenFolder(folder);
    }
    int error = 0;
    if (!run.SyncToDisk(&error)) {
        throw CGenerateError("Cannot sync the site's files to the disk: " + SystemReason(error) + ".");
    }
    return true;
}

CSiteGenerator::CPictureFolderSnapshot CSiteGenerator::SnapshotPictureFolders() const
{
    // Pictures land in the image folder, or beside the pages without one.
    CPictureFolderSnapshot snapshot;
    // Naming a key is enough to create its empty set, and the map holds a folder once however many
    // pages share it. The sets are filled in the loop below.
    snapshot[m_pFolders->m_strOutputFolder];
    if (m_pFolders->HasImageFolder()) {
        snapshot[m_pFolders->m_strImageFolder];
    }
    for (const CPageOutput& page : m_vecPages) {
        snapshot[m_pFolders->PageFolder(*page.m_pPage)];
    }
    for (auto& [folder, names] : snapshot) {
        std::vector<std::string> listed;
        ListFilesInFolder(folder, "*.*", listed);
        names.insert(listed.begin(), listed.end());
    }
    return snapshot;
}

// Compares names only, so a file whose name was there before stays, whatever it holds now. Any
// other listed file goes, not just pictures; called after a successful WriteFiles it would delete
// the pages new to the site.
void CSiteGenerator::RemoveNewPictures(const CPictureFolderSnapshot& before) const
{
    for (const auto& [folder, names] : before) {
        std::vector<std::string> listed;
        // The pattern must stay the same as in SnapshotPictureFolders; a wider one here would take
        // old files for new ones.
        ListFilesInFolder(folder, "*.*", listed);
        for (const std::string& name : listed) {
            if (!names.count(name)) {
                ::unlink((folder + "/" + name).c_str());
            }
        }
    }
}

void CSiteGenerator::ClearOutputFolder()
{
    if (!m_pProject->m_bCleanOutputFolder) {
        return;
    }
    // Only one folder is cleared: where there is an image folder, the files in the output folder
    // stay.
    const std::string folder
        = m_pFolders->HasImageFolder() ? m_pFolders->m_strImageFolder : m_pFolders->m_strOutputFolder;
    std::error_code error;
    // Looks at the entry itself and not at what a link points to. A link to a missing folder
    // therefore counts as existing and is refused by the check below, where a plain exists would
    // pass over it silently.
    if (!fs::exists(fs::symlink_status(folder, error))) {
        return;
    }
    // The folder the guard passed is the folder that is cleared.
    DeleteFilesInFolder(CheckFolderMayBeCleared(folder));
    m_vecChangesMade.push_back(
        m_pFolders->HasImageFolder() ? "the image folder was cleared" : "the output folder was cleared");
}

// Makes the folders and sets up one CPageOutput per page, in the project's order; the later steps
// go through m_vecPages and no longer through the project's list.
bool CSiteGenerator::PrepareFolders()
{
    const auto create = [](const std::string& folder) {
        // Reset so that a 0 after the failure means that the system gave no error. That and EEXIST
        // are both reported as a file in the way, for example when "/srv/site" is a plain file.
        errno = 0;
        if (!CreateFolderPath(folder)) {
            const int error = errno;
            throw CGenerateError("Cannot create the folder " + folder + ": "
                + (error == 0 || error == EEXIST ? std::string("a file of that name is in the way")
                                                 : SystemReason(error)));
        }
    };
    create(m_pFolders->m_strOutputFolder);
    if (m_pFolders->HasImageFolder()) {
        create(m_pFolders->m_strImageFolder);
    }
    // Cleared first because resize alone would keep the texts of an earlier run:
    // AddInlineStyleBlocks, for one, does not touch m_strPageStyles of a page without rules.
    m_vecPages.clear();
    m_vecPages.resize(m_pProject->m_listPages.size());
    size_t index = 0;
    for (CProjectPage& page : m_pProject->m_listPages) {
        CPageOutput& output = m_vecPages[index++];
        // Points into the project's own list, so no page may be removed from it during the run.
        output.m_pPage = &page;
        output.m_strPath = m_pFolders->PagePath(page);
        if (!page.m_strSubPath.empty()) {
            create(m_pFolders->PageFolder(page));
        }
    }
    return true;
}

bool CSiteGenerator::CopyAdditionalFiles()
{
    if (m_pProject->m_vecAdditionalFiles.empty()) {
        return true;
    }
    const CAdditionalFileFolders targets(*m_pFolders);
    size_t copied = 0;
    std::string failure;
    const bool ok = CopyAdditionalFileList(targets.m_strOutput, m_pProject->m_vecAdditionalFiles,
        targets.m_strImage, targets.m_strUpper, &copied, &failure);
    if (copied > 0) {
        m_vecChangesMade.push_back("the additional files were copied");
    }
    if (!ok) {
        throw CGenerateError(
            "Error on copying additional files. " + failure + ". No page was written." + ChangesMadeNote());
    }
    return true;
}

bool CSiteGenerator::GenerateHtml()
{
    ShowProgress("Generating HTML contents.", 50);
    // One log for all pages; SetPage tells it which page the pictures reported next belong to.
    CMissingPictureLog missing;
    const size_t count = m_vecPages.size();
    for (size_t i = 0; i < count; ++i) {
        ThrowIfCanceled();
        if (m_pProgress) {
            // Runs from 50 towards 80: four pages show 50, 57, 65 and 72, and 80 follows after the
            // loop. count cannot be 0 inside the loop, so the division is sound.
            m_pProgress->SetProgress(
                std::string(kGenerating) + "Generating HTML contents.", 50 + int((30 * i) / count));
        }
        CPageOutput& output = m_vecPages[i];
        const CProjectPage& page = *output.m_pPage;
        missing.SetPage(page.m_strSubPath.empty() ? page.m_strFileName
                                                  : page.m_strSubPath + "/" + page.m_strFileName);
        CPageWriter writer(
            m_pProject, output.m_pPage, false, m_bMultiLineStyles, m_settings, m_pFolders.get());
        writer.PrepareRenderTree();
        if (m_pFolders->HasStyleSheet()) {
            writer.WriteCss();
        }
        output.m_strDocStart = writer.m_strDocStart;
        output.m_strHead = writer.WriteHead();
        output.m_strStyleLink = writer.WriteStylePart();
        output.m_strHeadEnd = writer.WriteHeadTail();
        output.m_strBody = writer.WriteBody();
        output.m_strDocEnd = writer.m_strDocEnd;
        // Taken last, once all parts are written, and moved because the writer ends with this
        // pass.
        output.m_listInlineRules = std::move(writer.m_listInlineRules);
        output.m_listSheetRules = std::move(writer.m_listSheetRules);
    }
    m_vecMissingPictures = missing.Pictures();
    // Needs the rules of all pages, so it waits for the loop to end. It must also come before
    // AddInlineStyleBlocks, which would otherwise write the shared rules into every page again.
    ShareCommonStyles();
    AddInlineStyleBlocks();
    ShowProgress("Generating HTML contents.", 80);
    return true;
}

// Compares the sheet lists but removes from the inline lists. If two pages have the same ".a" but
// different ".b", ".a" moves to the sheet and ".b" stays inline in both. With a single page
// nothing can conflict, so the first rule of every name moves.
CRuleList ShareRulesAcrossPages(std::vector<CPageOutput>& pages)
{
    // One look-up per rule: the first page's text of every name, and
    // whether a later page holds another text under it. A page is asked
    // about its first rule of a name only.
    struct CCandidate
    {
        // Points into a page's m_listSheetRules, as do the string views used as keys, so those
        // lists must not change while this function runs.
        const CRulePair* m_pRule;
        bool m_bConflicting;
    };
    std::vector<CCandidate> candidates;
    std::unordered_map<std::string_view, size_t> byName;
    for (const CPageOutput& page : pages) {
        std::unordered_set<std::string_view> seenOnPage;
        for (const CRulePair& rule : page.m_listSheetRules) {
            if (!seenOnPage.insert(rule.m_strName).second) {
                continue;
            }
            // The index is the place the new candidate is about to get, so it holds only because
            // push_back follows at once when the name is new.
            const auto [found, added] = byName.emplace(rule.m_strName, candidates.size());
            if (added) {
                candidates.push_back({ &rule, false });
            } else if (candidates[found->second].m_pRule->m_strText != rule.m_strText) {
                // Never taken back: a third page that agrees with the first does not make the rule
                // shared again.
                candidates[found->second].m_bConflicting = true;
            }
        }
    }
    CRuleList sharedRules;
    std::unordered_set<std::string> shared;
    for (const CCandidate& candidate : candidates) {
        if (!candidate.m_bConflicting) {
            sharedRules.push_back(*candidate.m_pRule);
            shared.insert(candidate.m_pRule->m_strName);
        }
    }
    for (CPageOutput& page : pages) {
        std::unordered_set<std::string_view> removed;
        for (auto it = page.m_listInlineRules.begin(); it != page.m_listInlineRules.end();) {
            const auto found = shared.find(it->m_strName);
            // Only the first inline rule of a shared name is removed, since only the first was
            // compared; a second one stays with the page. The view is made from the text in shared
            // and not from the rule, which erase destroys.
            if (found != shared.end() && removed.insert(*found).second) {
                it = page.m_listInlineRules.erase(it);
            } else {
                ++it;
            }
        }
    }
    return sharedRules;
}

void CSiteGenerator::ShareCommonStyles()
{
    if (!m_pFolders->HasStyleSheet()) {
        return;
    }
    m_listSharedRules = ShareRulesAcrossPages(m_vecPages);
    // Emptied because the loop appends, and an earlier run may have left its text here.
    m_strSharedCss.clear();
    for (const CRulePair& rule : m_listSharedRules) {
        m_strSharedCss += rule.m_strText;
    }
}

void CSiteGenerator::AddInlineStyleBlocks()
{
    if (!m_pFolders->HasStyleSheet()) {
        return;
    }
    for (CPageOutput& page : m_vecPages) {
        // Without rules of its own a page gets no style element at all, not an empty one.
        if (page.m_listInlineRules.empty()) {
            continue;
        }
        page.m_strPageStyles = "<style type=\"text/css\">\r\n";
        for (const CRulePair& rule : page.m_listInlineRules) {
            page.m_strPageStyles += rule.m_strText;
        }
        page.m_strPageStyles += "</style>\r\n";
    }
}

void CSiteGenerator::CompactOutput()
{
    if (!m_pProject->m_bOutputOption4) {
        return;
    }
    CompactHtml(m_strSharedCss);
    for (CPageOutput& page : m_vecPages) {
        // Parts gives pointers to the page's own strings, so each is changed in place, separately
        // from its neighbours.
        for (std::string* text : page.Parts()) {
            CompactHtml(*text);
        }
    }
}

// Converts the pages only; the shared style text is left in UTF-8, which WriteFiles relies on.
void CSiteGenerator::ConvertCharsets()
{
    for (CPageOutput& page : m_vecPages) {
        const std::string charset = PageOutputCharset(page.m_pPage->m_strCharset);
        if (IsUtf8Charset(charset)) {
            continue; // the model's text is UTF-8 already
        }
        for (std::string* text : page.Parts()) {
            *text = EncodePageText(*text, charset);
        }
    }
}

bool CSiteGenerator::WriteFiles()
{
    // The last point at which canceling has an effect; there is no further check once the files
    // are being written.
    ThrowIfCanceled();
    // If an Add throws, this object's destructor removes the temporary files on the way out, and
    // no target has been touched.
    CSiteFileSet files;
    if (m_pFolders->HasStyleSheet()) {
        // The sheet stays UTF-8 whatever the pages are written in; a sheet
        // without @charset would be read in the linking page's set.
        const bool ascii = std::all_of(m_strSharedCss.begin(), m_strSharedCss.end(),
            [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        files.Add(m_pFolders->m_strStyleSheetPath,
            ascii ? m_strSharedCss : "@charset \"UTF-8\";\r\n" + m_strSharedCss);
    }
    for (const CPageOutput& page : m_vecPages) {
        files.Add(page.m_strPath, page.Text());
    }
    // Must follow the last Add, so that a full disk or a bad path shows before the first target is
    // replaced.
    files.Commit();
    return true;
}
