// Replacing a site's text files all at once.
#include "generator/site_file_set.h"

#include "generator/generate_error.h"
#include "model/files/kept_old_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Gives the file at the path a second name, kept, for as long as the new
// file is renamed in; kept stays empty when there is no old file. Returns 0
// or the error number. Another program may replace or move the file just
// then: a link to a file renamed over in that moment fails as though it had
// never been there, so the file is looked at again rather than moved aside,
// which would leave the other program's fresh file without its name.
int KeepOldFile(const std::string& path, std::string& kept)
{
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        kept.clear();
        struct stat info;
        if (lstat(path.c_str(), &info) != 0) {
            return 0;
        }
        if (S_ISDIR(info.st_mode)) {
            return EISDIR;
        }
        kept = MakeKeptFileName(path);
        if (link(path.c_str(), kept.c_str()) == 0) {
            return 0;
        }
        if (errno == ENOENT) {
            continue;
        }
        // Without hard links the old file moves aside for a moment.
        if (std::rename(path.c_str(), kept.c_str()) == 0) {
            return 0;
        }
        if (errno != ENOENT) {
            const int error = errno;
            kept.clear();
            return error;
        }
    }
    kept.clear();
    return ENOENT;
}

} // namespace

std::string SystemReason(int error)
{
    return error == 0 ? std::string("unknown reason") : std::system_category().message(error);
}

CSiteFileSet::~CSiteFileSet()
{
    Discard();
}

void CSiteFileSet::Add(const std::string& path, const std::string& text)
{
    // The generator syncs the whole site once it is in place.
    auto writer = std::make_unique<CSafeFileWriter>(
        CSafeFileWriter::TempFile::kUnnamedWherePossible, CSafeFileWriter::Sync::kByCaller);
    if (!writer->Open(path) || !writer->Write(text.data(), text.size()) || !writer->Prepare()) {
        const int error = writer->ErrorNumber();
        Discard();
        throw CGenerateError("Cannot write the file " + path + ": " + SystemReason(error)
            + ". No file of the site was changed.");
    }
    m_vecEntries.push_back({ path, std::move(writer) });
}

void CSiteFileSet::Commit()
{
    // The old files stay reachable under a second name until every new file
    // is in place: a link where the file system has them, which leaves the
    // target in place all the time.
    struct CRenamed
    {
        std::string m_strPath;
        std::string m_strKept; // empty when there was no old file
    };
    std::vector<CRenamed> renamed;
    std::string failure;
    std::vector<std::string> folders;
    for (const CEntry& entry : m_vecEntries) {
        folders.push_back(entry.m_strPath.substr(0, entry.m_strPath.rfind('/')));
    }
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    const CKeptFilesLock hold(folders);
    for (CEntry& entry : m_vecEntries) {
        std::string kept;
        const int error = KeepOldFile(entry.m_strPath, kept);
        if (error != 0) {
            failure = error == EISDIR
                ? "Cannot replace the file " + entry.m_strPath + ": "
                : "Cannot keep the old file " + entry.m_strPath + " while the site is replaced: ";
            failure += SystemReason(error);
            break;
        }
        if (!entry.m_pWriter->Commit()) {
            failure = "Cannot replace the file " + entry.m_strPath + ": "
                + SystemReason(entry.m_pWriter->ErrorNumber());
            struct stat target;
            if (!kept.empty()) {
                if (lstat(entry.m_strPath.c_str(), &target) == 0) {
                    unlink(kept.c_str());
                } else {
                    std::rename(kept.c_str(), entry.m_strPath.c_str());
                }
            }
            break;
        }
        renamed.push_back({ entry.m_strPath, kept });
    }
    if (failure.empty()) {
        for (const CRenamed& done : renamed) {
            if (!done.m_strKept.empty()) {
                unlink(done.m_strKept.c_str());
            }
        }
        m_vecEntries.clear();
        return;
    }
    // Put the old site back, newest first.
    for (auto it = renamed.rbegin(); it != renamed.rend(); ++it) {
        if (it->m_strKept.empty()) {
            unlink(it->m_strPath.c_str());
        } else {
            std::rename(it->m_strKept.c_str(), it->m_strPath.c_str());
        }
    }
    Discard();
    throw CGenerateError(failure + ". The site's pages and style sheet were left as they were.");
}

void CSiteFileSet::Discard()
{
    for (CEntry& entry : m_vecEntries) {
        entry.m_pWriter->Discard();
    }
    m_vecEntries.clear();
}
