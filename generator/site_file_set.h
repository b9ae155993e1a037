// The pages and style sheet of one generation run, replaced together: every
// file is first written in full as a temporary file beside its target, and
// only when all of them are written are they renamed into place. They are
// not synced one by one: the generator syncs the site once at its end. Should
// a rename fail, the files already renamed are put back, so the site's
// pages always fit its style sheet: all old or all new. The old files keep
// a hidden second name until then (kept_old_files.h), which the next run
// clears should this one be killed.
#pragma once

#include "model/files/safe_file_writer.h"

#include <memory>
#include <string>
#include <vector>

class CSiteFileSet
{
public:
    CSiteFileSet() = default;
    ~CSiteFileSet(); // removes every temporary file not yet renamed
    CSiteFileSet(const CSiteFileSet&) = delete;
    CSiteFileSet& operator=(const CSiteFileSet&) = delete;

    // Writes the text into a temporary file beside the path. Throws
    // CGenerateError with the file and the system's reason when it cannot;
    // the temporary files written so far are removed.
    void Add(const std::string& path, const std::string& text);

    // Renames every temporary file over its target. Throws CGenerateError
    // with the reason when one cannot be renamed; every target then holds
    // its old content again (or is gone when it had none), and no
    // temporary file is left.
    void Commit();

    // Removes every temporary file; the targets are untouched.
    void Discard();

private:
    struct CEntry
    {
        std::string m_strPath;
        std::unique_ptr<CSafeFileWriter> m_pWriter;
    };
    std::vector<CEntry> m_vecEntries;
};

// The system's text for an error number ("No space left on device").
std::string SystemReason(int error);
