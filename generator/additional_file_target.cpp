// Reading and writing the target texts of additional files.
#include "generator/additional_file_target.h"

#include "generator/site_paths.h"
#include "model/files/program_folders.h"
#include "model/files/safe_file_name.h"
#include "model/project/project.h"

#include <filesystem>
#include <utility>

namespace {

// Translates between the target text kept with an additional file and the place it stands for.
// Parsing splits a text into destination and sub-folder, and MakeAdditionalFileTarget goes the
// other way; ResolveAdditionalFileFolder puts the site's own folder in place of the placeholder,
// and PathOf adds the source's file name. Refusal travels as emptiness: an unknown text parses to
// kNone, which resolves to an empty folder, which gives an empty path.
bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

} // namespace

CAdditionalFileTarget ParseAdditionalFileTarget(std::string_view target)
{
    struct CForm
    {
        std::string_view m_prefix;
        EAdditionalFileDestination m_exact;
        EAdditionalFileDestination m_withSubFolder;
    };
    // kNone in a column marks a shape the placeholder does not allow: the image folder takes no
    // sub-folder, and the upper folder cannot stand alone.
    static constexpr CForm kForms[] = {
        { kOutputFolderTarget, EAdditionalFileDestination::kOutputFolder,
            EAdditionalFileDestination::kOutputSubFolder },
        { kImageFolderTarget, EAdditionalFileDestination::kImageFolder, EAdditionalFileDestination::kNone },
        { kUpperFolderTarget, EAdditionalFileDestination::kNone, EAdditionalFileDestination::kUpperSubFolder },
    };
    for (const CForm& form : kForms) {
        if (!target.starts_with(form.m_prefix)) {
            continue;
        }
        const std::string_view rest = target.substr(form.m_prefix.size());
        if (rest.empty()) {
            return { form.m_exact, {} };
        }
        if (IsSeparator(rest.front()) && form.m_withSubFolder != EAdditionalFileDestination::kNone) {
            // Only the first separator is taken off: "<Output Folder>/a/b" gives "a/b", and
            // "<Output Folder>\" gives the sub-folder form with an empty name.
            return { form.m_withSubFolder, std::string(rest.substr(1)) };
        }
        // Text stuck to the placeholder, as in "<Output Folder>x", ends the search: no placeholder
        // is the start of another, so no later form could match.
        return {};
    }
    return {};
}

std::string MakeAdditionalFileTarget(EAdditionalFileDestination destination, const std::string& subFolder)
{
    switch (destination) {
    case EAdditionalFileDestination::kOutputFolder:
        return kOutputFolderTarget;
    case EAdditionalFileDestination::kImageFolder:
        return kImageFolderTarget;
    case EAdditionalFileDestination::kOutputSubFolder:
        // An empty sub-folder leaves the closing "\", which parses back to the same destination.
        return std::string(kOutputFolderTarget) + "\\" + subFolder;
    case EAdditionalFileDestination::kUpperSubFolder:
        return std::string(kUpperFolderTarget) + "\\" + subFolder;
    case EAdditionalFileDestination::kNone:
        break;
    }
    return {};
}

std::string ResolveAdditionalFileFolder(std::string_view target, const std::string& outputFolder,
    const std::string& imageFolder, const std::string& upperFolder)
{
    const CAdditionalFileTarget parsed = ParseAdditionalFileTarget(target);
    const std::string* folder = nullptr;
    switch (parsed.m_destination) {
    case EAdditionalFileDestination::kOutputFolder:
    case EAdditionalFileDestination::kOutputSubFolder:
        folder = &outputFolder;
        break;
    case EAdditionalFileDestination::kImageFolder:
        folder = &imageFolder;
        break;
    case EAdditionalFileDestination::kUpperSubFolder:
        folder = &upperFolder;
        break;
    case EAdditionalFileDestination::kNone:
        return {};
    }
    // A missing base folder or a sub-folder that fails the check is refused before any path is
    // joined.
    if (folder->empty() || !IsSafeSubFolder(parsed.m_strSubFolder)) {
        return {};
    }
    return JoinSitePath(*folder, parsed.m_strSubFolder);
}

CAdditionalFileFolders::CAdditionalFileFolders(std::string output, std::string image, std::string upper)
    : m_strOutput(std::move(output))
    , m_strImage(std::move(image))
    , m_strUpper(std::move(upper))
{
}

// The upper folder comes from the path text alone: "/site/out" gives "/site", while a bare "out"
// has an empty parent, so upper-folder targets then resolve to nothing.
CAdditionalFileFolders::CAdditionalFileFolders(const CSiteFolders& folders)
    : CAdditionalFileFolders(folders.m_strOutputFolder,
          folders.HasImageFolder() ? folders.m_strImageFolder : folders.m_strOutputFolder,
          std::filesystem::path(folders.m_strOutputFolder).parent_path().string())
{
}

std::string CAdditionalFileFolders::PathOf(const CAdditionalFile& file) const
{
    const std::string folder = ResolveAdditionalFileFolder(file.m_strOutputFolder, m_strOutput, m_strImage, m_strUpper);
    // filename() splits only at the platform's own separators, so the stored path is made native
    // first.
    const std::string name = std::filesystem::path(MakeNativePath(file.m_strFile)).filename().string();
    if (folder.empty() || !IsSafeFileName(name)) {
        return {};
    }
    return JoinSitePath(folder, name);
}
