// Naming, reusing and referring to the picture files of a generated site.
#include "imaging/output/image_output_context.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kLastImageNumber = 999999;

bool ReadWholeFile(const fs::path& path, std::vector<char>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

CImageOutputContext::CImageOutputContext(const CLayoutBox* box, std::string referringFolder,
    std::string imageFolder, bool relativeReference, bool reuseIdenticalImages)
    : m_pBox(box)
    , m_strReferringFolder(std::move(referringFolder))
    , m_strImageFolder(std::move(imageFolder))
    , m_bRelativeReference(relativeReference)
    , m_bReuseIdenticalImages(reuseIdenticalImages)
{
}

std::string MakeUniqueImageName(const std::string& folder, const std::string& prefix, bool gif)
{
    const char* extension = gif ? ".gif" : ".jpg";
    for (int n = 1; n <= kLastImageNumber; ++n) {
        std::string candidate = folder + "/" + prefix + std::to_string(n) + extension;
        std::error_code error;
        // symlink_status: a dangling link or a folder blocks the name as well.
        if (!fs::exists(fs::symlink_status(candidate, error))) {
            return candidate;
        }
    }
    return {};
}

void ReuseIdenticalOutputFile(std::string& path)
{
    std::error_code error;
    const fs::path written(path);
    const auto size = fs::file_size(written, error);
    if (error) {
        return;
    }
    std::vector<char> newBytes;
    if (!ReadWholeFile(written, newBytes) || newBytes.size() != size) {
        return;
    }
    // Candidates in name order, so that a site generated twice refers to the
    // same older file whatever order the folder lists them in.
    std::vector<fs::path> candidates;
    for (fs::directory_iterator it(written.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const fs::directory_entry& entry = *it;
        std::error_code entryError;
        if (entry.path().filename() != written.filename() && !entry.is_symlink(entryError)
            && entry.is_regular_file(entryError) && entry.file_size(entryError) == size) {
            candidates.push_back(entry.path());
        }
    }
    std::sort(candidates.begin(), candidates.end());
    for (const fs::path& candidate : candidates) {
        std::vector<char> oldBytes;
        if (ReadWholeFile(candidate, oldBytes) && oldBytes == newBytes) {
            fs::remove(written, error);
            path = candidate.string();
            return;
        }
    }
}

std::string EscapeUrlReference(const std::string& reference)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (unsigned char c : reference) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::string_view("/-._~!$*+,;=@").find(char(c)) != std::string_view::npos;
        if (keep) {
            escaped += char(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        }
    }
    return escaped;
}

std::string CImageOutputContext::MakeImageReference(std::string& path) const
{
    if (path.empty()) {
        return {};
    }
    if (m_bReuseIdenticalImages) {
        ReuseIdenticalOutputFile(path);
    }
    fs::path file(path);
    std::string reference;
    if (m_bRelativeReference) {
        reference = file.lexically_normal()
                        .lexically_relative(fs::path(m_strReferringFolder).lexically_normal())
                        .generic_string();
    }
    if (reference.empty()) {
        reference = file.filename().string();
    }
    return EscapeUrlReference(reference);
}
