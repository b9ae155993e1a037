// Turns a project into a web site on disk: clears the output or image folder
// when asked, creates the folders, copies the additional files, builds the
// text of every page, moves the rules that all pages share into the style
// sheet, compacts and converts the texts, and only then writes the files:
// all of them into temporary files first, renamed into place together
// (CSiteFileSet), so a failure leaves the previous site's pages and style
// sheet as they were, and the pictures the run wrote are taken away again.
// The folders it writes into are indexed once per run (CFolderIndexRun), and
// what it wrote is synced to the disk once, at the end.
// A job without windows: progress and cancellation go through CProgressBase.
#pragma once

#include "generator/generation_settings.h"
#include "generator/rule_pair.h"
#include "generator/site_paths.h"
#include "imaging/output/missing_pictures.h"
#include "model/files/safe_file_writer.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CProgressBase;
class CProject;
class CProjectPage;
struct CAdditionalFile;

// What one page becomes.
struct CPageOutput
{
    std::string m_strPath;
    CProjectPage* m_pPage = nullptr;
    std::string m_strDocStart;
    std::string m_strHead;
    // The link to the style sheet, then the page's own rules, which come
    // after it so that they win over the shared ones, as in the preview.
    std::string m_strStyleLink;
    std::string m_strPageStyles;
    std::string m_strHeadEnd;
    std::string m_strBody;
    std::string m_strDocEnd;
    // Picture references relative to the page's folder, and to the output
    // folder where the style sheet lies.
    CRuleList m_listInlineRules;
    CRuleList m_listSheetRules;

    // The parts of the page's text, in order.
    std::array<std::string*, 7> Parts()
    {
        return { &m_strDocStart, &m_strHead, &m_strStyleLink, &m_strPageStyles, &m_strHeadEnd, &m_strBody,
            &m_strDocEnd };
    }
    std::string Text() const
    {
        return m_strDocStart + m_strHead + m_strStyleLink + m_strPageStyles + m_strHeadEnd + m_strBody
            + m_strDocEnd;
    }
};

class CSiteGenerator
{
public:
    // The progress display may be null; it is finished when Generate ends.
    CSiteGenerator(CProject* project, CGenerationSettings settings, CProgressBase* progress);
    CSiteGenerator(const CSiteGenerator&) = delete;
    CSiteGenerator& operator=(const CSiteGenerator&) = delete;
    ~CSiteGenerator();

    // Runs every step; true when the site is written. Throws CGenerateError
    // with the text for the user, also when the user cancels.
    bool Generate(bool multiLineStyles);

    void ClearOutputFolder();
    bool PrepareFolders();
    bool CopyAdditionalFiles();
    bool GenerateHtml();
    void ShareCommonStyles();
    void AddInlineStyleBlocks();
    void CompactOutput();
    void ConvertCharsets();
    bool WriteFiles();

    CProject* m_pProject;
    std::string m_strSharedCss;
    bool m_bMultiLineStyles = false;
    CProgressBase* m_pProgress;
    std::vector<CPageOutput> m_vecPages;
    CRuleList m_listSharedRules;
    // The pictures that the pages and boxes name and that GenerateHtml
    // could not find or use, in the order they were met.
    std::vector<CMissingPicture> m_vecMissingPictures;

private:
    // The names of the plain files in every folder pictures go to.
    using CPictureFolderSnapshot = std::map<std::string, std::set<std::string>>;
    CPictureFolderSnapshot SnapshotPictureFolders() const;
    // Deletes the files that are not in the snapshot.
    void RemoveNewPictures(const CPictureFolderSnapshot& before) const;
    void ShowProgress(const char* step, int position);
    // " Before that, ..." for a failure message, when this run changed
    // something on disk already.
    std::string ChangesMadeNote() const;
    void ThrowIfCanceled();

    CGenerationSettings m_settings;
    std::unique_ptr<CSiteFolders> m_pFolders;
    // What this run has changed on disk so far, for the cancel message.
    std::vector<std::string> m_vecChangesMade;
};

// Copies the additional files into the site by their target texts:
// "<Output Folder>", "<Image Folder>", "<Output Folder>\sub" and
// "<Upper Folder>\sub" (the output folder's parent); any other text, or one
// whose sub-folder would lead elsewhere, is skipped, and so is a file that
// already is its own target. Each copy replaces its target whole
// (CopyFileSafely). False when a source is not an absolute path or a copy
// fails; the copies before it stay. copiedCount, when given, receives the
// number of files copied; failure, the file and the reason.
bool CopyAdditionalFileList(const std::string& outputFolder, const std::vector<CAdditionalFile>& files,
    const std::string& imageFolder, const std::string& upperFolder, size_t* copiedCount = nullptr,
    std::string* failure = nullptr);

// Chooses the rules of the style sheet: a rule goes there when every page
// that has a rule of its name has the identical text (pages without one are
// not asked), in the order first met; the pages' inline lists lose them.
CRuleList ShareRulesAcrossPages(std::vector<CPageOutput>& pages);

// Refuses to clear a folder that is a symbolic link, is too short, holds
// too many entries, or is a system or user folder: throws CGenerateError
// with the reason. Returns the real path of the folder it checked, which is
// the one to clear.
std::string CheckFolderMayBeCleared(const std::string& folder);

// Refuses, with a CGenerateError naming them, two pages whose files would
// be the same (letter case aside) or a page whose file would be the style
// sheet.
void CheckPagePathsDiffer(const CProject& project, const CSiteFolders& folders);

// Refuses, with a CGenerateError, a site with a file or folder name longer
// than the file system allows, or a path longer than the system takes, so
// that such a run stops before it makes a folder.
void CheckSiteNamesFit(const CProject& project, const CSiteFolders& folders);

// Refuses, with a CGenerateError, a site whose output folder, image folder
// or a page's folder is a system or personal folder (IsReservedSystemFolder).
// Asked before anything is written, so that a first run into a new folder
// and a later run into the same folder get the same answer.
void CheckSiteFoldersAllowed(const CProject& project, const CSiteFolders& folders);

// Writes the text through a temporary file in the same folder and a rename,
// so the target is either the old file or the whole new one; synced to the
// disk unless sync says the caller does that. Throws CGenerateError, with
// the system's reason, when it cannot.
void WriteFileReplacing(const std::string& path, const std::string& text,
    CSafeFileWriter::Sync sync = CSafeFileWriter::Sync::kEachFile);
