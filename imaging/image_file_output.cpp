/*
 * Writes a picture either as a plain file replacement or, within a folder index run, through a
 * writer that leaves syncing to the run.
 */
#include "imaging/image_file_output.h"

#include "model/files/folder_index.h"
#include "model/files/safe_file_writer.h"

bool WriteImageFileBytes(const std::string& path, std::span<const uint8_t> bytes)
{
    CFolderIndexRun* run = CFolderIndexRun::Current();
    const size_t slash = path.rfind('/');
    if (!run || slash == std::string::npos) {
        return ReplaceFileContent(path, bytes.data(), bytes.size());
    }
    // A picture of a run is synced with the rest of the run's files.
    CSafeFileWriter writer(CSafeFileWriter::TempFile::kUnnamedWherePossible, CSafeFileWriter::Sync::kByCaller);
    if (!writer.Open(path) || !writer.Write(bytes.data(), bytes.size()) || !writer.Commit()) {
        return false;
    }
    // The index hears of the file only after the commit, so a failed write leaves no entry for it.
    const std::string folder = path.substr(0, slash);
    CFolderIndexUse(folder)->Add(path.substr(slash + 1), bytes.data(), bytes.size());
    run->NoteWrittenFolder(folder);
    return true;
}
