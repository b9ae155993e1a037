// The target text of an additional file, which says where in the site the
// file is copied: "<Output Folder>", "<Image Folder>", "<Output Folder>\sub"
// or "<Upper Folder>\sub" (a folder beside the output folder). One reading
// serves the copy step, the overwrite questions and the file dialog.
#pragma once

#include <string>
#include <string_view>

struct CAdditionalFile;
class CSiteFolders;

enum class EAdditionalFileDestination
{
    kOutputFolder = 0,
    kImageFolder = 1,
    kOutputSubFolder = 2,
    kUpperSubFolder = 3,
    // A text of none of the four forms: the file is not copied.
    kNone = 4,
};

struct CAdditionalFileTarget
{
    EAdditionalFileDestination m_destination = EAdditionalFileDestination::kNone;
    // The sub-folder of the two sub-folder forms, as typed ("\" or "/"
    // between its names; it may be empty).
    std::string m_strSubFolder;
};

inline constexpr char kOutputFolderTarget[] = "<Output Folder>";
inline constexpr char kImageFolderTarget[] = "<Image Folder>";
inline constexpr char kUpperFolderTarget[] = "<Upper Folder>";

// Reads a target text; "/" counts as "\" after the placeholder.
CAdditionalFileTarget ParseAdditionalFileTarget(std::string_view target);

// The target text of a destination; the sub-folder is used by the two
// sub-folder forms only. kNone gives the empty text.
std::string MakeAdditionalFileTarget(EAdditionalFileDestination destination, const std::string& subFolder = {});

// The native folder a target text names, given the site's native output,
// image and upper folders; empty when the text is of none of the forms or
// its sub-folder would lead out of the folder it names.
std::string ResolveAdditionalFileFolder(std::string_view target, const std::string& outputFolder,
    const std::string& imageFolder, const std::string& upperFolder);

// The folders of a site that additional files are copied into.
class CAdditionalFileFolders
{
public:
    // The output folder, the image folder (the output folder when images go
    // beside the pages) and the output folder's parent.
    CAdditionalFileFolders(std::string output, std::string image, std::string upper);
    explicit CAdditionalFileFolders(const CSiteFolders& folders);

    // Where the file is copied: its target's folder and its source's file
    // name; empty when it is not copied (a target of none of the forms, a
    // sub-folder leading out, or a name that is not a plain file name).
    std::string PathOf(const CAdditionalFile& file) const;

    std::string m_strOutput;
    std::string m_strImage;
    std::string m_strUpper;
};
