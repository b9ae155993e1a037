// The additional-file list file.
#include "generator/additional_file_list.h"

#include "model/files/file_routines.h"
#include "model/text/code_page.h"

#include <algorithm>

namespace {

// Turns a list of additional files into the text of a list file and back. Export joins the entries
// into one text and writes it; import reads a bounded number of bytes, converts them, cuts them
// into lines and splits each line at a comma. Import does not merge: the entries read go to the
// caller, and AppendNewAdditionalFiles adds those that the project lacks. Trim returns a view into
// the text it is given, so that text must outlive the result.
std::string_view Trim(std::string_view line)
{
    // The CR counts because ParseFileList cuts at LF only: the CR of a CR LF ending is removed
    // here.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!line.empty() && blank(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && blank(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace

std::string FormatFileList(const std::vector<CAdditionalFile>& files)
{
    std::string text = std::string(kFileListHeader) + "\r\n";
    for (const CAdditionalFile& file : files) {
        // Nothing is quoted or escaped; the reader finds the split again by the "<" that starts a
        // target.
        text += file.m_strFile + "," + file.m_strOutputFolder + "\r\n";
    }
    return text;
}

std::vector<CAdditionalFile> ParseFileList(std::string_view raw)
{
    // Held in a local string because the line views below point into it.
    const std::string text = ConvertAnsiToUtf8(std::string(raw));
    std::vector<CAdditionalFile> entries;
    bool headerSeen = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view line = Trim(std::string_view(text).substr(start, end - start));
        // After a last line without LF this is one past the size, which ends the loop.
        start = end + 1;
        if (line.empty()) {
            continue;
        }
        // The first line with text is dropped without being compared to kFileListHeader.
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        // "a,b.png,<Image Folder>" is split at its second comma, so the source keeps its own:
        // "a,b.png".
        size_t comma = line.rfind(",<");
        if (comma == std::string_view::npos) {
            comma = line.find(',');
        }
        if (comma == std::string_view::npos) {
            entries.push_back({ std::string(line), std::string(line) });
        } else if (comma > 0 && comma + 1 < line.size()) {
            entries.push_back({ std::string(line.substr(0, comma)), std::string(line.substr(comma + 1)) });
        }
        // A line that starts or ends with its comma names no file or no
        // place for it: it is skipped as a blank line is.
    }
    return entries;
}

bool ExportFileList(const std::string& path, const std::vector<CAdditionalFile>& files)
{
    return WriteTextFile(FormatFileList(files), path);
}

bool ReadFileList(const std::string& path, std::vector<CAdditionalFile>& entries)
{
    std::vector<uint8_t> bytes;
    // On failure the caller's entries stay untouched; on success they are replaced, not extended.
    if (ReadWholeFileWithin(path, bytes, kMostFileListBytes) != WholeFileRead::kRead) {
        return false;
    }
    entries = ParseFileList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
}

bool HasAdditionalFile(const std::vector<CAdditionalFile>& files, const std::string& source,
    const std::string& target)
{
    // Exact: two paths that differ in letter case are two files here.
    return std::any_of(files.begin(), files.end(), [&](const CAdditionalFile& file) {
        return file.m_strFile == source && file.m_strOutputFolder == target;
    });
}

size_t AppendNewAdditionalFiles(std::vector<CAdditionalFile>& files, const std::vector<CAdditionalFile>& entries)
{
    // Collected apart so that the search sees only the entries held before the call; pushing
    // straight into files would drop the second of two equal new entries.
    std::vector<CAdditionalFile> added;
    for (const CAdditionalFile& entry : entries) {
        if (!HasAdditionalFile(files, entry.m_strFile, entry.m_strOutputFolder)) {
            added.push_back(entry);
        }
    }
    files.insert(files.end(), added.begin(), added.end());
    return added.size();
}
