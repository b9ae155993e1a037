/*
 * Turns a whole project into bytes and back, in memory or in a file. The data starts with a magic
 * text and a version, followed by the settings and the page data: version 9000 holds a list of
 * pages, older ones a single page with its fields in another order. Reading fills a staged project
 * and hands it over once everything is parsed and the parent links are set, so a file that fails
 * to parse leaves the open project alone. Writing has only the newest form. Format errors travel
 * as CBinaryIoError to the public functions, which return false with a message.
 */
#include "model/formats/project_file.h"

#include "model/files/file_routines.h"
#include "model/files/folder_tree.h"
#include "model/files/path_text.h"
#include "model/files/safe_file_writer.h"
#include "model/formats/background_record.h"
#include "model/formats/binary_file.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"
#include "model/formats/layout_tree_record.h"
#include "model/project/project.h"

#include <cerrno>
#include <cstring>
#include <iterator>
#include <new>

namespace {

// The trailing space belongs to the text here and in the tag below. Both are stored as bare
// characters without a length, so the reader has to ask for exactly that many.
constexpr const char* kMagic = "KVRP ";
constexpr const char* kLayoutTag = "Layout ";
// Also decides which body ReadProjectBytes reads. Raising it alone would send 9000 files to the
// single-page reader, and the new number must be in the list below for saved files to open again.
constexpr int kWrittenVersion = 9000;
constexpr int kAcceptedVersions[] = { 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 8100, 8500, 9000 };

// The versions at which the project settings and the single-page body
// gained fields.
constexpr int kPageSettingsVersion = 2000;
// From here on the settings hold the image folder and the CSS and output options.
constexpr int kOutputSettingsVersion = 5000;
constexpr int kPageNamesVersion = 7000;
// From here on the settings hold the custom image folder, the additional files and the overwrite
// flags.
constexpr int kAdditionalFilesVersion = 8000;

// Smallest sizes in the file, used to check counts; a string counts as its length alone.
constexpr std::size_t kInt = 4;
constexpr std::size_t kBool = 1;
constexpr std::size_t kString = 4;

// Only the listed numbers pass: 8200 is refused although it lies between 8100 and 8500.
bool IsAcceptedVersion(int version)
{
    for (int accepted : kAcceptedVersions) {
        if (version == accepted) {
            return true;
        }
    }
    return false;
}

// Two bools, six int32 and two strings that no version used.
void SkipIgnoredBlock(CBinaryReader& reader)
{
    // The values are dropped, but they must be read to bring the reader to the next field.
    reader.ReadBool();
    reader.ReadBool();
    for (int i = 0; i < 6; ++i) {
        reader.ReadInt32();
    }
    std::string unused;
    reader.ReadString(unused);
    reader.ReadString(unused);
}

// Zeros and empty strings in the same order, so that SkipIgnoredBlock finds what it steps over.
void WriteIgnoredBlock(CBinaryWriter& writer)
{
    writer.WriteBool(false);
    writer.WriteBool(false);
    for (int i = 0; i < 6; ++i) {
        writer.WriteInt32(0);
    }
    writer.WriteString("");
    writer.WriteString("");
}

// A lower bound for one page, against which the page count is checked before any page is added. It
// must not exceed what a page with empty texts and a childless root takes, or valid projects would
// be refused.
std::size_t MinPageRecordSize(int version)
{
    const std::size_t ignored = 2 * kBool + 6 * kInt + 2 * kString;
    return 10 * kString + 6 * kInt + kBool + ignored + MinBackgroundRecordSize(version)
        + std::strlen(kLayoutTag) + MinLayoutTreeRecordSize(version);
}

// A checkpoint in front of each box tree: if an earlier field was read with the wrong size, the
// characters here will hardly match, and the read stops before it takes stray bytes for boxes.
void ReadLayoutTag(CBinaryReader& reader)
{
    if (reader.ReadChars(int32_t(std::strlen(kLayoutTag))) != kLayoutTag) {
        throw CBinaryIoError(kNotProjectFileError);
    }
}

void ReadPageTree(CBinaryReader& reader, CProjectPage& page, int version)
{
    ReadLayoutTag(reader);
    // ReadLayoutTree reuses existing children, and fields missing in an old file would keep their
    // values. Clearing first makes the children start as new boxes.
    page.m_root.m_vecChildren.clear();
    ReadLayoutTree(reader, page.m_root, version);
}

// Reads one page of a multi-page project in the order WritePageRecord writes it. The version goes
// on to the background and the box tree, which have none of their own.
void ReadPageRecord(CBinaryReader& reader, CProjectPage& page, int version)
{
    reader.ReadString(page.m_strFileName);
    reader.ReadString(page.m_strSubPath);
    reader.ReadString(page.m_strCharset);
    reader.ReadString(page.m_strLanguage);
    reader.ReadString(page.m_strTitle);
    page.m_nWidth = reader.ReadInt32();
    page.m_nHeight = reader.ReadInt32();
    page.m_nAlign = reader.ReadInt32();
    reader.ReadRect(page.m_rcSpace);
    page.m_nLayoutValue = reader.ReadInt32();
    page.m_bLayoutOption = reader.ReadBool();
    reader.ReadString(page.m_strCustomStyles);
    reader.ReadString(page.m_strCustomHeaders);
    reader.ReadString(page.m_strCustomMetaTags);
    reader.ReadString(page.m_strCustomTagsAfterBodyStart);
    reader.ReadString(page.m_strCustomTagsBeforeBodyEnd);
    SkipIgnoredBlock(reader);
    ReadBackgroundStyle(reader, page.m_background, version);
    ReadPageTree(reader, page, version);
}

// Any change here has to be made in ReadPageRecord at the same place, and in MinPageRecordSize.
void WritePageRecord(CBinaryWriter& writer, const CProjectPage& page)
{
    writer.WriteString(page.m_strFileName);
    writer.WriteString(page.m_strSubPath);
    writer.WriteString(page.m_strCharset);
    writer.WriteString(page.m_strLanguage);
    writer.WriteString(page.m_strTitle);
    writer.WriteInt32(page.m_nWidth);
    writer.WriteInt32(page.m_nHeight);
    writer.WriteInt32(page.m_nAlign);
    writer.WriteRect(page.m_rcSpace);
    writer.WriteInt32(page.m_nLayoutValue);
    writer.WriteBool(page.m_bLayoutOption);
    writer.WriteString(page.m_strCustomStyles);
    writer.WriteString(page.m_strCustomHeaders);
    writer.WriteString(page.m_strCustomMetaTags);
    writer.WriteString(page.m_strCustomTagsAfterBodyStart);
    writer.WriteString(page.m_strCustomTagsBeforeBodyEnd);
    WriteIgnoredBlock(writer);
    WriteBackgroundStyle(writer, page.m_background);
    writer.WriteChars(kLayoutTag);
    WriteLayoutTree(writer, page.m_root);
}

// Settings first, in the order ReadProjectSettings takes them for the newest version, then the
// body as ReadProjectBodyMultiPage expects it. It can throw halfway, for instance on a tree nested
// too deeply, so the callers must not keep partial output.
void WriteProject(CBinaryWriter& writer, const CProject& project)
{
    writer.WriteChars(kMagic);
    writer.WriteInt32(kWrittenVersion);

    writer.WriteString(project.m_strName);
    writer.WriteString(project.m_strFolder);
    writer.WriteString(project.m_strOutputFolder);
    writer.WriteString(project.m_strCustomImageFolder);
    writer.WriteInt32(int32_t(project.m_vecAdditionalFiles.size()));
    for (const CAdditionalFile& file : project.m_vecAdditionalFiles) {
        writer.WriteString(file.m_strFile);
        writer.WriteString(file.m_strOutputFolder);
    }
    writer.WriteBool(project.m_bAutoOverwrite);
    writer.WriteBool(project.m_bOverwriteAdditionalFiles);
    writer.WriteInt32(project.m_nImageFolderMode);
    writer.WriteString(project.m_strImageFolder);
    writer.WriteBool(project.m_bHaveCssFile);
    writer.WriteString(project.m_strCssFile);
    writer.WriteBool(project.m_bSeparate);
    writer.WriteBool(project.m_bCleanOutputFolder);
    writer.WriteBool(project.m_bOutputOption3);

    writer.WriteBool(project.m_bOutputOption4);
    // A fixed value; the reader takes this bool and drops it.
    writer.WriteBool(true);
    writer.WriteString(project.m_strDocType);
    writer.WriteString(project.m_strSiteIcon);
    writer.WriteString(project.m_strSiteKeywords);
    WriteIgnoredBlock(writer);
    writer.WriteInt32(int32_t(project.m_listPages.size()));
    for (const CProjectPage& page : project.m_listPages) {
        WritePageRecord(writer, page);
    }
}

void SetError(std::string* error, std::string text)
{
    // Callers that want no message may pass null.
    if (error != nullptr) {
        *error = std::move(text);
    }
}

} // namespace

// Reads the settings that stand before the page data. A field the version lacks is either given a
// fixed value here or left as the caller set it, so project should hold sensible settings
// beforehand.
void ReadProjectSettings(CBinaryReader& reader, CProject& project, int version)
{
    reader.ReadString(project.m_strName);
    reader.ReadString(project.m_strFolder);
    reader.ReadString(project.m_strOutputFolder);
    // Done for every version, so that a file without such a list ends up with none and does not
    // take over those of the open project.
    project.m_vecAdditionalFiles.clear();
    if (version >= kAdditionalFilesVersion) {
        reader.ReadString(project.m_strCustomImageFolder);
        const int32_t count = reader.ReadCount(2 * kString);
        project.m_vecAdditionalFiles.reserve(size_t(count));
        for (int32_t i = 0; i < count; ++i) {
            CAdditionalFile& file = project.m_vecAdditionalFiles.emplace_back();
            reader.ReadString(file.m_strFile);
            reader.ReadString(file.m_strOutputFolder);
        }
        project.m_bAutoOverwrite = reader.ReadBool();
        project.m_bOverwriteAdditionalFiles = reader.ReadBool();
        project.m_nImageFolderMode = reader.ReadInt32();
    } else {
        // Older files name no separate folder for custom images, so the output folder just read
        // serves for both.
        project.m_strCustomImageFolder = project.m_strOutputFolder;
        project.m_bAutoOverwrite = true;
        project.m_bOverwriteAdditionalFiles = false;
        if (version >= kOutputSettingsVersion) {
            // Versions 5000 to 7000 store a bool where newer files store a mode: true means a
            // subfolder and false no image folder. Still older files hold nothing and get the
            // subfolder.
            project.m_nImageFolderMode = reader.ReadBool() ? kImagesInSubFolder : kNoImageFolder;
        } else {
            project.m_nImageFolderMode = kImagesInSubFolder;
        }
    }
    // A file before 5000 has no more settings at this point; reading on would eat into its page
    // data.
    if (version >= kOutputSettingsVersion) {
        reader.ReadString(project.m_strImageFolder);
        project.m_bHaveCssFile = reader.ReadBool();
        reader.ReadString(project.m_strCssFile);
        project.m_bSeparate = reader.ReadBool();
        project.m_bCleanOutputFolder = reader.ReadBool();
        project.m_bOutputOption3 = reader.ReadBool();
    }
}

// Reads the body of all versions before 9000 into the current page, which must exist. Project-wide
// values such as the doc type lie among the page's fields here, unlike in the newest form.
void ReadProjectBodyOld(CProject& project, CBinaryReader& reader, int version)
{
    CProjectPage& page = *project.m_pCurrentPage;
    reader.ReadString(page.m_strTitle);
    reader.ReadString(page.m_strCharset);
    page.m_nWidth = reader.ReadInt32();
    page.m_nHeight = reader.ReadInt32();
    page.m_nAlign = reader.ReadInt32();
    reader.ReadRect(page.m_rcSpace);
    page.m_nLayoutValue = reader.ReadInt32();
    page.m_bLayoutOption = reader.ReadBool();
    // Version 1000 goes straight from the layout option to an old-style background, without the
    // custom texts and output option of later files.
    if (version < kPageSettingsVersion) {
        COldBackgroundRecord old;
        ReadOldBackgroundStyle(reader, old);
        ApplyOldPageBackground(page.m_background, old);
    } else {
        // Of the four bools only the second is kept; the other three and the six int32 are read
        // just to pass over them.
        reader.ReadBool();
        project.m_bOutputOption4 = reader.ReadBool();
        reader.ReadBool();
        reader.ReadBool();
        for (int i = 0; i < 6; ++i) {
            reader.ReadInt32();
        }
        reader.ReadString(page.m_strCustomStyles);
        reader.ReadString(page.m_strCustomHeaders);
        reader.ReadString(page.m_strCustomTagsAfterBodyStart);
        reader.ReadString(page.m_strCustomTagsBeforeBodyEnd);
        reader.ReadString(project.m_strDocType);
        // Defaults for files from 2000 up to 6000; from 7000 on the stored language and file name
        // replace them.
        page.m_strLanguage = "en";
        page.m_strFileName = "index.html";
        if (version >= kPageNamesVersion) {
            reader.ReadString(page.m_strLanguage);
            reader.ReadString(page.m_strFileName);
            reader.ReadString(project.m_strSiteIcon);
            reader.ReadString(page.m_strCustomMetaTags);
            reader.ReadString(project.m_strSiteKeywords);
        }
        ReadBackgroundStyle(reader, page.m_background, version);
    }
    ReadPageTree(reader, page, version);
    // Catches version 1000, which stores no file name, as well as later files whose stored name is
    // empty.
    if (page.m_strFileName.empty()) {
        page.m_strFileName = "index.html";
    }
}

void ReadProjectBodyMultiPage(CProject& project, CBinaryReader& reader, int version)
{
    project.m_bOutputOption4 = reader.ReadBool();
    reader.ReadBool();
    reader.ReadString(project.m_strDocType);
    reader.ReadString(project.m_strSiteIcon);
    reader.ReadString(project.m_strSiteKeywords);
    SkipIgnoredBlock(reader);
    // A negative count fails like one the rest of the file cannot hold, so
    // pages are only added for records that are there.
    const int32_t count = reader.ReadCount(MinPageRecordSize(version));
    // One page is there from the reset, so a count of 3 adds two. A count of 0 adds none and
    // leaves that fresh page in place.
    while (project.GetPageCount() < count) {
        project.AddPage();
    }
    auto page = project.m_listPages.begin();
    for (int32_t i = 0; i < count; ++i, ++page) {
        ReadPageRecord(reader, *page, version);
    }
}

bool ReadProjectFile(CProject& project, const std::string& path, std::string* error)
{
    std::vector<uint8_t> bytes;
    // When this returns true, the bytes it fetched go to the normal parser, which then words the
    // error, and the whole file is not read here.
    if (ReadRefusedVersionHead(path, { kMagic, kAcceptedVersions }, bytes)) {
        return ReadProjectBytes(project, bytes, error);
    }
    // An empty file is read as such and fails for ending before its magic.
    switch (ReadWholeFileWithin(path, bytes, kMaxProjectFileBytes, kMagic)) {
    case WholeFileRead::kRead:
    case WholeFileRead::kEmpty:
        return ReadProjectBytes(project, bytes, error);
    case WholeFileRead::kUnreadable:
        SetError(error, "Cannot open " + path + ".");
        return false;
    case WholeFileRead::kTooLarge:
        SetError(error, FileTooLargeMessage(path));
        return false;
    }
    // Reached only for a result that none of the cases names.
    return false;
}

// Parses in memory and reports each format error through error. Bytes left over after the last
// page are not looked at.
bool ReadProjectBytes(CProject& project, std::span<const uint8_t> bytes, std::string* error)
{
    try {
        CBinaryReader reader(bytes);
        if (reader.ReadChars(int32_t(std::strlen(kMagic))) != kMagic) {
            throw CBinaryIoError(kNotProjectFileError);
        }
        const int version = reader.ReadInt32();
        if (!IsAcceptedVersion(version)) {
            throw CBinaryIoError(kNewerVersionError);
        }
        // Settings an older file lacks keep the open project's values, as
        // they always did; everything else starts from one fresh page.
        CProject staged(CProject::WorkFolder::kNone);
        // Copies the settings part alone; the pages of the open project stay out of the staged
        // one.
        static_cast<CProjectSettings&>(staged) = project;
        // Must come before the body is read, since that fills the current page or counts on one
        // page being there.
        staged.ResetToOnePage();
        ReadProjectSettings(reader, staged, version);
        if (version == kWrittenVersion) {
            ReadProjectBodyMultiPage(staged, reader, version);
        } else {
            ReadProjectBodyOld(staged, reader, version);
        }
        // Links hold addresses of boxes, so they are set after the last child has been added and
        // no vector grows any more.
        for (CProjectPage& page : staged.m_listPages) {
            page.m_root.LinkParents(nullptr);
        }
        // Up to here project has only been read from, so any throw above leaves it as it was.
        project.ReplaceContents(staged);
        return true;
    } catch (const CBinaryIoError& failure) {
        SetError(error, failure.what());
    } catch (const std::bad_alloc&) {
        // A large file can pass the count checks and still need more memory than there is; it then
        // fails like a bad one.
        SetError(error, "Out of memory.");
    }
    return false;
}

// The same bytes a project file would hold, without touching the disk; ReadProjectBytes takes them
// back.
bool WriteProjectBytes(const CProject& project, std::vector<uint8_t>& bytes, std::string* error)
{
    return WriteToBytes(bytes, [&](CBinaryWriter& writer) { WriteProject(writer, project); }, error);
}

bool WriteProjectFile(const CProject& project, const std::string& path, std::string* error)
{
    std::string folder = ExtractFolderWithSlash(path);
    // For "/data/site" the folder "/data/" loses its slash and is created if needed. An empty
    // folder or a lone "/" is skipped, as there is nothing to create.
    if (folder.size() > 1) {
        folder.pop_back();
        CreateFolderPath(folder);
    }
    // The file is written beside the target and renamed over it only when
    // complete: a failed save leaves the previous file as it was.
    CSafeFileWriter file;
    if (!file.Open(path)) {
        SetError(error, file.Error());
        return false;
    }
    try {
        CBinaryWriter writer(file);
        WriteProject(writer, project);
    } catch (const CBinaryIoError& failure) {
        // Drops the partial output. An error such as a tree nested too deeply has no system
        // reason, so its message then stands alone.
        file.Discard();
        // The value that failed, then the system's reason ("No space left
        // on device").
        SetError(error, file.Error().empty() ? failure.what() : failure.what() + ("\n" + file.Error()));
        return false;
    }
    // The save counts as done only after this succeeds; until then the target still has its former
    // contents.
    if (!file.Commit()) {
        SetError(error, file.Error());
        return false;
    }
    return true;
}
