// What the Generate button does without the window: the questions asked
// before a run (clearing, overwriting), the run with its progress display,
// and the message of a failed run.
#pragma once

#include "generator/generation_settings.h"
#include "imaging/output/missing_pictures.h"

#include <string>
#include <vector>

class CProgressBase;
class CProject;
class IQuestionPrompter;
class ISettingsStore;

// The folders that may be cleared without the extra question: those the
// program created for a site, and those the user agreed to have cleared.
class IClearedFolderRecord
{
public:
    virtual ~IClearedFolderRecord() = default;
    virtual bool Contains(const std::string& folder) const = 0;
    virtual void Add(const std::string& folder) = 0;
};

// The record kept in the settings store, section "Generated Folders"
// ("Folder 0", "Folder 1", ...; the newest kept, up to kMostFolders).
class CSettingsClearedFolderRecord : public IClearedFolderRecord
{
public:
    static constexpr int kMostFolders = 50;
    explicit CSettingsClearedFolderRecord(ISettingsStore& store);
    bool Contains(const std::string& folder) const override;
    void Add(const std::string& folder) override;

private:
    ISettingsStore& m_store;
    std::vector<std::string> m_vecFolders;
};

// The folder a run will clear (the image folder when there is one, else the
// output folder); empty when cleaning is off or the project's folders are
// not valid (the run then says why).
std::string FolderToClear(const CProject& project);

// The questions before a run, in order: the folder that will be cleared
// (and, when it holds files and the program did not make it, whether to
// delete them), then the HTML and CSS files of the current page and the
// additional files that would be overwritten. False when the user said
// Cancel or No to one of them.
bool ConfirmGeneration(const CProject& project, IQuestionPrompter& prompter, const IClearedFolderRecord& record);

// Runs the step driver. True when the site was written; then the folders
// the run created and the folder it cleared are added to the record, and
// missingPictures, when given, gets the pictures the pages and boxes name
// that were left out. A failure is shown as "Error on generating the
// website - " and the reason.
bool RunSiteGeneration(CProject& project, const CGenerationSettings& settings, CProgressBase* progress,
    IQuestionPrompter& prompter, IClearedFolderRecord& record,
    std::vector<CMissingPicture>* missingPictures = nullptr);
