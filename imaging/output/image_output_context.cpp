// Naming, reusing and referring to the picture files of a generated site.
#include "imaging/output/image_output_context.h"

#include "imaging/image_file_output.h"
#include "model/files/folder_index.h"
#include "model/files/path_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr int kLastImageNumber = 999999;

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

// For the prefix "umd" and a gif the candidates are umd1.gif, umd2.gif and so on, looked up under
// the key "umd/.gif".
std::string MakeUniqueImageName(const std::string& folder, const std::string& prefix, bool gif)
{
    const char* extension = gif ? ".gif" : ".jpg";
    const std::string name = CFolderIndexUse(folder)->FindFreeName(prefix + '/' + extension, 1,
        kLastImageNumber, [&](int n) { return prefix + std::to_string(n) + extension; });
    // An empty name is passed on as it is; joined to the folder it would look like a usable path.
    return name.empty() ? std::string() : folder + "/" + name;
}

bool HasGeneratedImageNameForm(std::string_view name)
{
    // Plain ASCII tests, so the result does not depend on the locale and bytes above 127 count as
    // neither letter nor digit.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    const auto letter = [&](char c) { return lower(c) >= 'a' && lower(c) <= 'z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.size() < 4) {
        return false;
    }
    std::string extension(name.substr(name.size() - 4));
    std::transform(extension.begin(), extension.end(), extension.begin(), lower);
    if (extension != ".gif" && extension != ".jpg") {
        return false;
    }
    const std::string_view stem = name.substr(0, name.size() - 4);
    size_t number = stem.size();
    // Walks back over the trailing digits to where the number starts. In "t5l12.gif" it stops at
    // index 3, which leaves the prefix "t5l" and the number 12. "umd07.gif" fails on its leading
    // zero, and "t5.gif" because its prefix is a single character. The range checks come first in
    // the condition below because they guard the indexing.
    while (number > 0 && digit(stem[number - 1])) {
        --number;
    }
    // The prefix runs to its last letter; the number follows it.
    return number >= 2 && number < stem.size() && stem[number] != '0' && letter(stem[0])
        && letter(stem[number - 1])
        && std::all_of(stem.begin(), stem.begin() + number, [&](char c) { return letter(c) || digit(c); });
}

std::string EscapeUrlReference(const std::string& reference)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 127 as well. A
    // space becomes %20, and a percent sign %25, so text that is already encoded would be encoded
    // twice.
    for (unsigned char c : reference) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::string_view("/-._~!$*+,=@").find(char(c)) != std::string_view::npos;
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

// The path is both input and result: a caller has to build its reference from the path as it
// stands after the call, since it may now name an older file.
bool CImageOutputContext::PlaceImageBytes(std::string& path, std::span<const uint8_t> bytes) const
{
    const size_t slash = path.rfind('/');
    if (m_bReuseIdenticalImages && slash != std::string::npos) {
        // Looked up before anything is written: most pictures of a site
        // repeat one written before.
        std::string older = CFolderIndexUse(path.substr(0, slash))->FindIdentical(bytes.data(), bytes.size());
        if (!older.empty()) {
            path = std::move(older);
            return true;
        }
    }
    // An empty picture counts as a failure and creates no file.
    return !bytes.empty() && WriteImageFileBytes(path, bytes);
}

std::string CImageOutputContext::ReferenceTo(const std::string& path) const
{
    return EscapeUrlReference(MakeRelativePath(m_strReferringFolder, path, m_bRelativeReference));
}
