// The generation step driver.
#include "generator/site_generator.h"

#include "generator/generate_error.h"
#include "generator/page_encoding.h"
#include "generator/page_writer.h"
#include "model/files/file_routines.h"
#include "model/files/folder_tree.h"
#include "model/files/known_folders.h"
#include "model/files/program_folders.h"
#include "model/files/safe_file_writer.h"
#include "model/progress_base.h"
#include "model/project/compact_html.h"
#include "model/project/project.h"

#include <algorithm>
#include <set>

#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr int kMostFilesToClear = 1000;
constexpr size_t kShortestFolderToClear = 4;

const char kGenerating[] = "Generating Website...\r\n";
const char kFolderAndFileError[] = "Error on generating folder and file";

// Finishes the progress display on every way out of Generate.
class CProgressCloser
{
public:
    explicit CProgressCloser(CProgressBase* progress)
        : m_pProgress(progress)
    {
    }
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

// The folder a target text names, or empty for a text that names none.
std::string AdditionalFileFolder(std::string target, const std::string& outputFolder,
    const std::string& imageFolder, const std::string& upperFolder)
{
    std::replace(target.begin(), target.end(), '/', '\\');
    struct CTargetForm
    {
        const char* m_pPrefix;
        const std::string& m_strFolder;
        bool m_bExact;
    };
    const CTargetForm forms[] = {
        { "<Output Folder>", outputFolder, true },
        { "<Image Folder>", imageFolder, true },
        { "<Output Folder>\\", outputFolder, false },
        { "<Upper Folder>\\", upperFolder, false },
    };
    for (const CTargetForm& form : forms) {
        const std::string prefix = form.m_pPrefix;
        if (form.m_bExact ? target == prefix : target.rfind(prefix, 0) == 0) {
            const std::string rest = target.substr(prefix.size());
            if (!IsSafeSubFolder(rest)) {
                return {};
            }
            return JoinSitePath(form.m_strFolder, rest);
        }
    }
    return {};
}

} // namespace

const CRulePair* CPageOutput::FindSheetRule(const std::string& name) const
{
    for (const CRulePair& rule : m_listSheetRules) {
        if (rule.m_strName == name) {
            return &rule;
        }
    }
    return nullptr;
}

void CPageOutput::RemoveInlineRule(const std::string& name)
{
    for (auto it = m_listInlineRules.begin(); it != m_listInlineRules.end(); ++it) {
        if (it->m_strName == name) {
            m_listInlineRules.erase(it);
            return;
        }
    }
}

bool CopyAdditionalFileList(const std::string& outputFolder, const std::vector<CAdditionalFile>& files,
    const std::string& imageFolder, const std::string& upperFolder, size_t* copiedCount)
{
    size_t copied = 0;
    for (const CAdditionalFile& file : files) {
        const std::string source = MakeNativePath(file.m_strFile);
        const std::string folder
            = AdditionalFileFolder(file.m_strOutputFolder, outputFolder, imageFolder, upperFolder);
        const std::string name = fs::path(source).filename().string();
        if (folder.empty() || !IsSafeFileName(name)) {
            continue;
        }
        // A relative path would be looked up from wherever the program was
        // started.
        if (source.front() != '/') {
            return false;
        }
        const std::string target = JoinSitePath(folder, name);
        std::error_code error;
        fs::create_directories(folder, error);
        // A file kept in the output folder is its own additional file; a
        // link there to the source is replaced by a copy.
        if (!fs::is_symlink(target, error) && fs::equivalent(source, target, error)) {
            continue;
        }
        if (!CopyFileSafely(source, target)) {
            return false;
        }
        ++copied;
    }
    if (copiedCount) {
        *copiedCount = copied;
    }
    return true;
}

void CheckFolderMayBeCleared(const std::string& folder)
{
    std::error_code error;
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
}

void WriteFileReplacing(const std::string& path, const std::string& text)
{
    if (!ReplaceFileContent(path, text.data(), text.size())) {
        throw CGenerateError("Cannot write the file " + path);
    }
}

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
    for (size_t i = 0; i < m_vecChangesMade.size(); ++i) {
        message += (i ? " and " : "") + m_vecChangesMade[i];
    }
    throw CGenerateError(message + "; no page was written.");
}

bool CSiteGenerator::Generate(bool multiLineStyles)
{
    CProgressCloser closer(m_pProgress);
    m_vecChangesMade.clear();
    // Every name is checked before anything on disk changes.
    m_pFolders = std::make_unique<CSiteFolders>(*m_pProject);
    for (const CProjectPage& page : m_pProject->m_listPages) {
        m_pFolders->PagePath(page);
    }

    ShowProgress("Clearing output folder.", 10);
    ClearOutputFolder();
    ThrowIfCanceled();

    ShowProgress("Making image files.", 15);
    if (!PrepareFolders()) {
        throw CGenerateError(kFolderAndFileError);
    }
    if (!CopyAdditionalFiles()) {
        throw CGenerateError("Error on copying additional files.");
    }

    ShowProgress("Generating HTML contents.", 45);
    m_bMultiLineStyles = multiLineStyles;
    if (!GenerateHtml()) {
        throw CGenerateError(kFolderAndFileError);
    }
    ThrowIfCanceled();

    ShowProgress("Write contents to file.", 90);
    CompactOutput();
    ConvertCharsets();
    if (!WriteFiles()) {
        throw CGenerateError(kFolderAndFileError);
    }
    return true;
}

void CSiteGenerator::ClearOutputFolder()
{
    if (!m_pProject->m_bCleanOutputFolder) {
        return;
    }
    const std::string folder
        = m_pFolders->HasImageFolder() ? m_pFolders->m_strImageFolder : m_pFolders->m_strOutputFolder;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return;
    }
    CheckFolderMayBeCleared(folder);
    DeleteFilesInFolder(folder);
    m_vecChangesMade.push_back(
        m_pFolders->HasImageFolder() ? "the image folder was cleared" : "the output folder was cleared");
}

bool CSiteGenerator::PrepareFolders()
{
    if (!CreateFolderPath(m_pFolders->m_strOutputFolder)) {
        return false;
    }
    if (m_pFolders->HasImageFolder() && !CreateFolderPath(m_pFolders->m_strImageFolder)) {
        return false;
    }
    m_vecPages.clear();
    m_vecPages.resize(m_pProject->m_listPages.size());
    size_t index = 0;
    for (CProjectPage& page : m_pProject->m_listPages) {
        CPageOutput& output = m_vecPages[index++];
        output.m_pPage = &page;
        output.m_strPath = m_pFolders->PagePath(page);
        if (!page.m_strSubPath.empty() && !CreateFolderPath(m_pFolders->PageFolder(page))) {
            return false;
        }
    }
    return true;
}

bool CSiteGenerator::CopyAdditionalFiles()
{
    if (m_pProject->m_vecAdditionalFiles.empty()) {
        return true;
    }
    const std::string& output = m_pFolders->m_strOutputFolder;
    const std::string upper = fs::path(output).parent_path().string();
    const std::string images = m_pFolders->HasImageFolder() ? m_pFolders->m_strImageFolder : output;
    size_t copied = 0;
    const bool ok = CopyAdditionalFileList(output, m_pProject->m_vecAdditionalFiles, images, upper, &copied);
    if (copied > 0) {
        m_vecChangesMade.push_back("the additional files were copied");
    }
    return ok;
}

bool CSiteGenerator::GenerateHtml()
{
    ShowProgress("Generating HTML contents.", 50);
    const size_t count = m_vecPages.size();
    for (size_t i = 0; i < count; ++i) {
        ThrowIfCanceled();
        if (m_pProgress) {
            m_pProgress->SetProgress(
                std::string(kGenerating) + "Generating HTML contents.", 50 + int((30 * i) / count));
        }
        CPageOutput& output = m_vecPages[i];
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
        output.m_listInlineRules = writer.m_listInlineRules;
        output.m_listSheetRules = writer.m_listSheetRules;
    }
    ShareCommonStyles();
    AddInlineStyleBlocks();
    ShowProgress("Generating HTML contents.", 80);
    return true;
}

CRuleList ShareRulesAcrossPages(std::vector<CPageOutput>& pages)
{
    CRuleList sharedRules;
    std::set<std::string> shared;
    std::set<std::string> conflicting;
    for (size_t i = 0; i < pages.size(); ++i) {
        for (const CRulePair& rule : pages[i].m_listSheetRules) {
            if (shared.count(rule.m_strName) || conflicting.count(rule.m_strName)) {
                continue;
            }
            for (size_t j = i + 1; j < pages.size(); ++j) {
                const CRulePair* other = pages[j].FindSheetRule(rule.m_strName);
                if (other && other->m_strText != rule.m_strText) {
                    conflicting.insert(rule.m_strName);
                    break;
                }
            }
            if (!conflicting.count(rule.m_strName)) {
                shared.insert(rule.m_strName);
                sharedRules.push_back(rule);
            }
        }
    }
    for (const std::string& name : shared) {
        for (CPageOutput& page : pages) {
            page.RemoveInlineRule(name);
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
        for (std::string* text : page.Parts()) {
            CompactHtml(*text);
        }
    }
}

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
    ThrowIfCanceled();
    if (m_pFolders->HasStyleSheet()) {
        // The sheet stays UTF-8 whatever the pages are written in; a sheet
        // without @charset would be read in the linking page's set.
        const bool ascii = std::all_of(m_strSharedCss.begin(), m_strSharedCss.end(),
            [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        WriteFileReplacing(m_pFolders->m_strStyleSheetPath,
            ascii ? m_strSharedCss : "@charset \"UTF-8\";\r\n" + m_strSharedCss);
    }
    for (const CPageOutput& page : m_vecPages) {
        WriteFileReplacing(page.m_strPath, page.Text());
    }
    return true;
}
