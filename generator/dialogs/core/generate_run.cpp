// The questions before a run and the run.
#include "generator/dialogs/core/generate_run.h"

#include "generator/additional_file_target.h"
#include "generator/generate_error.h"
#include "generator/site_generator.h"
#include "generator/site_paths.h"
#include "model/files/folder_tree.h"
#include "model/files/question_prompter.h"
#include "model/options/settings_store.h"
#include "model/project/project.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Asks the user about what a run would delete or overwrite, then performs the run and remembers
// its folders. ConfirmGeneration derives the folders from the project and stops at the first
// refusal; it comes before RunSiteGeneration, which asks nothing itself. The two are linked by the
// cleared-folder record: a successful run adds resolved paths, and the next confirmation looks up
// the same resolved form. Folders that are not valid pass the questions silently, because the run
// reports them.
const char kSection[] = "Generated Folders";

// symlink_status does not follow a link, so a link to a folder is no folder here. A missing or
// unreadable path gives false instead of an exception.
bool IsFolder(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

// The first test looks at the entry itself, the second at what it points to. A link to a file
// counts, and so does a link whose target is missing; a link to a folder does not.
bool IsFile(const std::string& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error)) && !fs::is_directory(path, error);
}

// Anything other than Ok counts as a refusal.
bool Confirm(IQuestionPrompter& prompter, const std::string& text)
{
    return prompter.Ask(text, PromptIcon::Question, PromptButtons::OkCancel) == PromptAnswer::Ok;
}

// The real path of a folder that exists, so the question names the folder
// that will be cleared even when the path holds ".." or a link above it.
std::string RealFolder(const std::string& folder)
{
    std::error_code error;
    const fs::path real = fs::weakly_canonical(folder, error);
    return error ? folder : real.string();
}

} // namespace

CSettingsClearedFolderRecord::CSettingsClearedFolderRecord(ISettingsStore& store)
    : m_store(store)
{
    // Reading stops at the first missing or empty entry, so the numbering must have no gaps. Add
    // keeps it that way by writing from 0 upwards.
    for (int i = 0; i < kMostFolders; ++i) {
        std::string folder;
        if (!m_store.ReadString(kSection, "Folder " + std::to_string(i), folder) || folder.empty()) {
            break;
        }
        m_vecFolders.push_back(folder);
    }
}

// Compares the text exactly, so another spelling of the same folder is not found. Callers pass
// paths that went through RealFolder.
bool CSettingsClearedFolderRecord::Contains(const std::string& folder) const
{
    return std::find(m_vecFolders.begin(), m_vecFolders.end(), folder) != m_vecFolders.end();
}

// Moves a known folder to the front instead of storing it twice: adding C to A, B, C gives C, A,
// B. A 51st folder pushes out the oldest.
void CSettingsClearedFolderRecord::Add(const std::string& folder)
{
    std::erase(m_vecFolders, folder);
    m_vecFolders.insert(m_vecFolders.begin(), folder);
    if (m_vecFolders.size() > size_t(kMostFolders)) {
        m_vecFolders.resize(kMostFolders);
    }
    // Each position may have shifted, so the whole list is written again. Add never shortens the
    // list, so no outdated higher entry stays behind in the store.
    for (size_t i = 0; i < m_vecFolders.size(); ++i) {
        m_store.WriteString(kSection, "Folder " + std::to_string(i), m_vecFolders[i]);
    }
    m_store.Flush();
}

std::string FolderToClear(const CProject& project)
{
    if (!project.m_bCleanOutputFolder) {
        return {};
    }
    try {
        const CSiteFolders folders(project);
        return folders.HasImageFolder() ? folders.m_strImageFolder : folders.m_strOutputFolder;
    } catch (const CGenerateError&) {
        return {};
    }
}

// True means that the run may start, not that it will succeed: it is also returned where the run
// is going to refuse the folders.
bool ConfirmGeneration(const CProject& project, IQuestionPrompter& prompter, const IClearedFolderRecord& record)
{
    std::unique_ptr<CSiteFolders> folders;
    try {
        folders = std::make_unique<CSiteFolders>(project);
        CheckSiteFoldersAllowed(project, *folders);
    } catch (const CGenerateError&) {
        // The run refuses the folders before anything changes, and says why.
        return true;
    }
    const bool clean = project.m_bCleanOutputFolder;
    // Cleaning reaches the output folder only when there is no image folder. The page and the CSS
    // file are then covered by the clearing question and need none of their own.
    const bool cleanOutput = clean && !folders->HasImageFolder();

    if (clean) {
        const std::string folder = FolderToClear(project);
        const bool exists = IsFolder(folder);
        if (exists) {
            try {
                CheckFolderMayBeCleared(folder);
            } catch (const CGenerateError&) {
                // A folder that may not be cleared at all: the run refuses it
                // before anything changes, and says why.
                return true;
            }
        }
        const std::string shown = exists ? RealFolder(folder) : folder;
        if (!Confirm(prompter, "All files in image folder(" + shown + ") will be deleted. continue?")) {
            return false;
        }
        std::vector<std::string> files;
        if (exists) {
            ListFilesInFolder(shown, "*.*", files);
        }
        // The second question is for a folder that holds files and is not on record. Once a run
        // has succeeded the folder is recorded, so later runs ask just the first question.
        if (!files.empty() && !record.Contains(shown)
            && prompter.Ask("The folder " + shown + " was not made by Tessellon for a site, and its "
                       + std::to_string(files.size())
                       + " files will be deleted. Delete them?",
                   PromptIcon::Warning, PromptButtons::YesNo)
                != PromptAnswer::Yes) {
            return false;
        }
    }

    if (!project.m_bAutoOverwrite && !cleanOutput) {
        try {
            // Without a current page there is no HTML file to ask about, and the CSS question
            // still follows.
            if (project.m_pCurrentPage) {
                const std::string page = folders->PagePath(*project.m_pCurrentPage);
                if (IsFile(page) && !Confirm(prompter, "Overwrite the HTML file(" + page + ") ?")) {
                    return false;
                }
            }
        } catch (const CGenerateError&) {
            // A page name the run refuses; it says why.
        }
        if (folders->HasStyleSheet() && IsFile(folders->m_strStyleSheetPath)
            && !Confirm(prompter, "Overwrite the CSS file(" + folders->m_strStyleSheetPath + ") ?")) {
            return false;
        }
    }

    // This depends on its own flag, so additional files are asked about even when m_bAutoOverwrite
    // is set.
    if (!project.m_bOverwriteAdditionalFiles) {
        const CAdditionalFileFolders targets(*folders);
        for (const CAdditionalFile& file : project.m_vecAdditionalFiles) {
            const EAdditionalFileDestination destination
                = ParseAdditionalFileTarget(file.m_strOutputFolder).m_destination;
            // A folder that is cleared first holds no file to overwrite.
            if ((destination == EAdditionalFileDestination::kOutputFolder && cleanOutput)
                || (destination == EAdditionalFileDestination::kImageFolder && clean)) {
                continue;
            }
            const std::string target = targets.PathOf(file);
            // An entry with an empty target path is passed over without a question.
            if (!target.empty() && IsFile(target) && !Confirm(prompter, "Overwrite the additional file(" + target + ") ?")) {
                return false;
            }
        }
    }
    return true;
}

bool RunSiteGeneration(CProject& project, const CGenerationSettings& settings, CProgressBase* progress,
    IQuestionPrompter& prompter, IClearedFolderRecord& record, std::vector<CMissingPicture>* missingPictures)
{
    // The folders this run makes are the program's own.
    std::vector<std::string> missing;
    // This has to happen before the run; afterwards a folder it made looks like one that was there
    // already. Folders that are not valid leave the list empty, and the generator reports them.
    try {
        const CSiteFolders folders(project);
        for (const std::string& folder : { folders.m_strOutputFolder, folders.m_strImageFolder }) {
            if (!folder.empty() && !IsFolder(folder)) {
                missing.push_back(folder);
            }
        }
    } catch (const CGenerateError&) {
    }
    const std::string cleared = FolderToClear(project);
    try {
        CSiteGenerator generator(&project, settings, progress);
        // A false result ends the run without a message here and records nothing; only exceptions
        // are shown.
        if (!generator.Generate(project.m_bSeparate)) {
            return false;
        }
        if (missingPictures != nullptr) {
            *missingPictures = generator.m_vecMissingPictures;
        }
    } catch (const std::exception& error) {
        prompter.Tell(std::string("Error on generating the website - ") + error.what(), PromptIcon::Error);
        return false;
    }
    // Checked again because a folder that was missing before need not exist now. The path is
    // resolved only at this point, when the folder is there.
    for (const std::string& folder : missing) {
        if (IsFolder(folder)) {
            record.Add(RealFolder(folder));
        }
    }
    // A folder that was both made and cleared by this run is added twice, which Add turns into one
    // entry.
    if (!cleared.empty() && IsFolder(cleared)) {
        record.Add(RealFolder(cleared));
    }
    return true;
}
