// The Generate dialog's page rules.
#include "generator/dialogs/core/generate_pages.h"

#include "generator/additional_file_list.h"
#include "model/files/message_display.h"
#include "model/files/question_prompter.h"

#include <algorithm>
#include <cctype>

namespace {

// The painted tab strip: the rows and the columns of the four tabs.
constexpr int kTabTop = 141;
// Both bounds count as part of the strip: a click at y 141 or y 189 can select a tab, one at y 190
// cannot.
constexpr int kTabBottom = 189;
// Both edges belong to the column, so neighbours must not share a pixel: x 103 is still page 0 and
// x 104 is already page 1.
struct CTabColumn
{
    int m_nLeft;
    int m_nRight;
};
// The index is the page number, so the order has to follow EGeneratePage. A page added to the enum
// without a column here would get { 0, 0 }, which matches x 0 alone.
constexpr CTabColumn kTabColumns[kGeneratePageCount] = { { 15, 103 }, { 104, 251 }, { 252, 314 }, { 315, 376 } };

const char kExclusiveStyleOptions[] = "Cannot check both make multiple lines and eliminate new lines option.";

// Both public setters come here with the two flags swapped. The prompt and the clearing happen
// just when one option is turned on while the other is set; turning an option off leaves the other
// alone, so both may be off. A true result tells the caller that the other option changed as well.
bool SetExclusiveOption(bool& flag, bool& other, bool on, IQuestionPrompter& prompter)
{
    bool cleared = false;
    if (on && other) {
        prompter.Tell(kExclusiveStyleOptions, PromptIcon::Warning);
        other = false;
        cleared = true;
    }
    flag = on;
    return cleared;
}

} // namespace

int GeneratePageAtPoint(int x, int y)
{
    if (y < kTabTop || y > kTabBottom) {
        return -1;
    }
    for (int page = 0; page < kGeneratePageCount; ++page) {
        if (x >= kTabColumns[page].m_nLeft && x <= kTabColumns[page].m_nRight) {
            return page;
        }
    }
    // Points in the tab rows but left of x 15 or right of x 376 end here.
    return -1;
}

// kGeneratePageCount is a count and not a page, so the upper bound is exclusive: 3 stays 3, while
// 4 and -1 both become 0.
int ValidGeneratePage(int page)
{
    return page >= 0 && page < kGeneratePageCount ? page : kGeneratePageOutput;
}

// m_kept is a CProjectSettings, so just that part of the project is copied. A second call replaces
// the first copy, which is how Apply moves the point that Cancel goes back to.
void CGenerateSettingsBackup::Keep(const CProject& project)
{
    m_kept = project;
}

// Copies field by field, so a project value not named here keeps what it has now. A new setting
// that the pages can edit must be added here and to CGenerateDialogSnapshot. Call Keep first;
// otherwise the initial values of m_kept overwrite the project.
void CGenerateSettingsBackup::Restore(CProject& project) const
{
    project.m_strOutputFolder = m_kept.m_strOutputFolder;
    project.m_bHaveCssFile = m_kept.m_bHaveCssFile;
    project.m_strCssFile = m_kept.m_strCssFile;
    project.m_bSeparate = m_kept.m_bSeparate;
    project.m_bOutputOption3 = m_kept.m_bOutputOption3;
    project.m_bOutputOption4 = m_kept.m_bOutputOption4;
    project.m_bAutoOverwrite = m_kept.m_bAutoOverwrite;
    project.m_nImageFolderMode = m_kept.m_nImageFolderMode;
    project.m_strImageFolder = m_kept.m_strImageFolder;
    project.m_strCustomImageFolder = m_kept.m_strCustomImageFolder;
    project.m_bCleanOutputFolder = m_kept.m_bCleanOutputFolder;
    project.m_vecAdditionalFiles = m_kept.m_vecAdditionalFiles;
    project.m_bOverwriteAdditionalFiles = m_kept.m_bOverwriteAdditionalFiles;
}

// Copies the values, so a snapshot taken before the dialog stays as it was while the project
// changes. The defaulted comparison then goes member by member; a field left out of the class
// would be a change that nobody notices.
CGenerateDialogSnapshot::CGenerateDialogSnapshot(const CProject& project)
    : m_strOutputFolder(project.m_strOutputFolder)
    , m_bHaveCssFile(project.m_bHaveCssFile)
    , m_strCssFile(project.m_strCssFile)
    , m_bSeparate(project.m_bSeparate)
    , m_bOutputOption3(project.m_bOutputOption3)
    , m_bOutputOption4(project.m_bOutputOption4)
    , m_bAutoOverwrite(project.m_bAutoOverwrite)
    , m_nImageFolderMode(project.m_nImageFolderMode)
    , m_strImageFolder(project.m_strImageFolder)
    , m_strCustomImageFolder(project.m_strCustomImageFolder)
    , m_bCleanOutputFolder(project.m_bCleanOutputFolder)
    , m_vecAdditionalFiles(project.m_vecAdditionalFiles)
    , m_bOverwriteAdditionalFiles(project.m_bOverwriteAdditionalFiles)
{
    // Pairs are stored in list order, so a page added, removed or moved makes two snapshots
    // differ, as a renamed one does.
    for (const CProjectPage& page : project.m_listPages) {
        m_vecPageNames.emplace_back(page.m_strSubPath, page.m_strFileName);
    }
}

// With m_bOutputOption4 set, turning this on leaves m_bSeparate true and m_bOutputOption4 false,
// and returns true.
bool SetMultiLineStyles(CProject& project, bool on, IQuestionPrompter& prompter)
{
    return SetExclusiveOption(project.m_bSeparate, project.m_bOutputOption4, on, prompter);
}

bool SetCompactOutput(CProject& project, bool on, IQuestionPrompter& prompter)
{
    return SetExclusiveOption(project.m_bOutputOption4, project.m_bSeparate, on, prompter);
}

bool IsSameDrive(const std::string& path, const std::string& other)
{
    // An empty path gives 0, so two empty paths agree and an empty one differs from a path that
    // starts with a letter. The cast is needed because toupper is undefined for negative char
    // values.
    const auto first = [](const std::string& text) {
        return text.empty() ? 0 : std::toupper(static_cast<unsigned char>(text.front()));
    };
    return first(path) == first(other);
}

bool SetCustomImageFolder(CProject& project, const std::string& folder, IQuestionPrompter& prompter)
{
    // The check comes before the assignment, so a refused folder leaves the earlier one in place.
    if (!IsSameDrive(folder, project.m_strOutputFolder)) {
        prompter.Tell("The image folder must be same drive with the output folder.");
        return false;
    }
    project.m_strCustomImageFolder = folder;
    return true;
}

CImageFolderModeControls ImageFolderModeControls(int mode)
{
    // The radio buttons follow the modes; any other mode shows as the last.
    const int radio = mode == kNoImageFolder || mode == kImagesInSubFolder ? mode : kImagesInCustomFolder;
    // At most one of the two edits is enabled; kNoImageFolder enables neither. An unknown mode has
    // become kImagesInCustomFolder above, so it enables the custom folder edit.
    return { radio, radio == kImagesInSubFolder, radio == kImagesInCustomFolder };
}

CAdditionalFileFields CAdditionalFileFields::FromEntry(const CAdditionalFile& entry)
{
    CAdditionalFileFields fields;
    fields.m_strFile = entry.m_strFile;
    const CAdditionalFileTarget target = ParseAdditionalFileTarget(entry.m_strOutputFolder);
    // Just the field that belongs to the parsed destination is filled; the other sub-folder stays
    // empty.
    switch (target.m_destination) {
    case EAdditionalFileDestination::kOutputSubFolder:
        fields.m_strOutputSubFolder = target.m_strSubFolder;
        break;
    case EAdditionalFileDestination::kUpperSubFolder:
        fields.m_strUpperSubFolder = target.m_strSubFolder;
        break;
    default:
        break;
    }
    fields.m_destination = target.m_destination == EAdditionalFileDestination::kNone
        ? EAdditionalFileDestination::kOutputFolder
        : target.m_destination;
    return fields;
}

// The two sub-folder texts are kept apart, and the destination alone decides which one goes into
// the target.
std::string CAdditionalFileFields::Target() const
{
    return MakeAdditionalFileTarget(m_destination,
        m_destination == EAdditionalFileDestination::kUpperSubFolder ? m_strUpperSubFolder : m_strOutputSubFolder);
}

bool RemoveAdditionalFiles(std::vector<CAdditionalFile>& files, std::vector<size_t> selected,
    IQuestionPrompter& prompter)
{
    // Sorting comes first because unique drops only neighbouring duplicates, and the removal below
    // relies on ascending order. With 5 files, { 3, 1, 3, 9 } becomes { 1, 3 }, so the question
    // names the true count of 2.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    std::erase_if(selected, [&](size_t index) { return index >= files.size(); });
    if (selected.empty()) {
        return false;
    }
    if (prompter.Ask("Remove " + std::to_string(selected.size()) + " files?", PromptIcon::Question,
            PromptButtons::YesNo)
        != PromptAnswer::Yes) {
        return false;
    }
    // Erases from the highest position down, so the positions still to come stay valid. Erasing 1
    // before 3 would move the entry at 3 to 2 and remove the wrong one.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        files.erase(files.begin() + std::ptrdiff_t(*it));
    }
    return true;
}

bool ImportAdditionalFiles(CProject& project, const std::string& path, IQuestionPrompter& prompter)
{
    // The list is read into a local vector, so a failed read leaves the project's files untouched.
    std::vector<CAdditionalFile> entries;
    if (!ReadFileList(path, entries)) {
        prompter.Tell("Cannot read the file list " + path + ": it is missing, empty or too long.",
            PromptIcon::Error);
        return false;
    }
    AppendNewAdditionalFiles(project.m_vecAdditionalFiles, entries);
    ShowMessageDialog("Imported successfully.");
    return true;
}

bool ExportAdditionalFiles(const CProject& project, const std::string& path, IQuestionPrompter& prompter)
{
    if (!ExportFileList(path, project.m_vecAdditionalFiles)) {
        prompter.Tell("Cannot write the file list " + path + ".", PromptIcon::Error);
        return false;
    }
    ShowMessageDialog("Exported successfully.");
    return true;
}
