// The rules of the Generate dialog's four pages (output, HTML, images,
// additional files) that need no window: which tab a click selects, the
// settings kept for Cancel and Apply, the options that exclude each other,
// the image folder's drive check and the additional-file dialog's modes.
#pragma once

#include "generator/additional_file_target.h"
#include "model/project/project.h"

#include <string>
#include <vector>

class IQuestionPrompter;

enum EGeneratePage : int
{
    kGeneratePageOutput = 0,
    kGeneratePageHtml = 1,
    kGeneratePageImage = 2,
    kGeneratePageFiles = 3,
    kGeneratePageCount = 4,
};

// The page whose tab lies under the point (client pixels), or -1.
int GeneratePageAtPoint(int x, int y);
// A remembered page out of range opens the output page.
int ValidGeneratePage(int page);

// The settings the pages edit, kept when the dialog opens and on Apply and
// put back on Cancel. Page file names and sub-folders edited in the page
// lists are not among them.
class CGenerateSettingsBackup
{
public:
    void Keep(const CProject& project);
    void Restore(CProject& project) const;

private:
    CProjectSettings m_kept;
};

// Everything the Generate dialog can change in a project, to tell whether
// a run of the dialog changed it (the project then needs saving).
class CGenerateDialogSnapshot
{
public:
    explicit CGenerateDialogSnapshot(const CProject& project);
    bool operator==(const CGenerateDialogSnapshot& other) const = default;

private:
    std::string m_strOutputFolder;
    bool m_bHaveCssFile;
    std::string m_strCssFile;
    bool m_bSeparate;
    bool m_bOutputOption3;
    bool m_bOutputOption4;
    bool m_bAutoOverwrite;
    int32_t m_nImageFolderMode;
    std::string m_strImageFolder;
    std::string m_strCustomImageFolder;
    bool m_bCleanOutputFolder;
    std::vector<CAdditionalFile> m_vecAdditionalFiles;
    bool m_bOverwriteAdditionalFiles;
    // Each page's sub-folder and file name.
    std::vector<std::pair<std::string, std::string>> m_vecPageNames;
};

// "Use multiple lines for each style." and "Eliminate new lines and useless
// spaces ..." exclude each other: checking one while the other is set says
// so and clears the other. Returns whether the other one was cleared.
bool SetMultiLineStyles(CProject& project, bool on, IQuestionPrompter& prompter);
bool SetCompactOutput(CProject& project, bool on, IQuestionPrompter& prompter);

// Both paths on the same drive: their first characters agree, letter case
// aside (an empty path has none).
bool IsSameDrive(const std::string& path, const std::string& other);
// Takes the custom image folder when it lies on the output folder's drive;
// otherwise says so and returns false, the folder unchanged.
bool SetCustomImageFolder(CProject& project, const std::string& folder, IQuestionPrompter& prompter);

// Which edits of the image page are enabled for a folder mode.
struct CImageFolderModeControls
{
    int m_nRadio; // 0, 1 or 2
    bool m_bSubFolderEdit;
    bool m_bCustomFolderEdit;
};
CImageFolderModeControls ImageFolderModeControls(int mode);

// The additional-file dialog's fields for an entry, and the entry for its
// fields. A target of none of the forms opens as the output folder.
struct CAdditionalFileFields
{
    std::string m_strFile;
    EAdditionalFileDestination m_destination = EAdditionalFileDestination::kOutputFolder;
    std::string m_strOutputSubFolder;
    std::string m_strUpperSubFolder;

    static CAdditionalFileFields FromEntry(const CAdditionalFile& entry);
    std::string Target() const;
};

// Removes the entries at the (selected) positions after asking
// "Remove %d files?"; false when nothing was selected or the user said No.
bool RemoveAdditionalFiles(std::vector<CAdditionalFile>& files, std::vector<size_t> selected,
    IQuestionPrompter& prompter);

// Appends the new entries of a list file, then says "Imported successfully.";
// false, saying so, when the file cannot be read.
bool ImportAdditionalFiles(CProject& project, const std::string& path, IQuestionPrompter& prompter);
// Writes the list file, then says "Exported successfully."; false when it
// could not be written, which is said too.
bool ExportAdditionalFiles(const CProject& project, const std::string& path, IQuestionPrompter& prompter);
