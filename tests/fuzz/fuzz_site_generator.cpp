// Feeds arbitrary bytes to the project reader and, for a project it accepts,
// writes the preview page of every page and then the whole site into a
// scratch folder: every size, space, name and text of a hostile project goes
// through the page, layout and element writers. The folders the project
// names are replaced by the scratch folder, and its additional files are
// left out, so that a run writes nowhere else and copies nothing from the
// machine.
#include "generator/generate_error.h"
#include "generator/preview_page_writer.h"
#include "generator/site_generator.h"
#include "model/formats/project_file.h"
#include "model/project/project.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One scratch folder for the process, removed when it ends.
class CScratchFolder
{
public:
    CScratchFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/tessellon-fuzz-site-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        m_strPath = pattern;
    }
    ~CScratchFolder()
    {
        std::error_code error;
        fs::remove_all(m_strPath, error);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    // An empty folder of the given name inside the scratch folder.
    std::string Fresh(const std::string& name) const
    {
        const std::string path = m_strPath + "/" + name;
        std::error_code error;
        fs::remove_all(path, error);
        fs::create_directories(path, error);
        return path;
    }

    std::string m_strPath;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CScratchFolder scratch;
    CProject project(CProject::WorkFolder::kNone);
    if (!ReadProjectBytes(project, std::span(data, size))) {
        return 0;
    }
    const std::string site = scratch.Fresh("site");
    project.m_strWorkFolder = scratch.Fresh("work");
    project.m_strOutputFolder = site + "/out";
    if (project.m_nImageFolderMode == 2) {
        project.m_strCustomImageFolder = site + "/images";
    }
    project.m_bCleanOutputFolder = false;
    project.m_vecAdditionalFiles.clear();

    CGenerationSettings settings;
    for (int i = 0; i < project.GetPageCount(); ++i) {
        project.SetCurrentPage(i);
        CPreviewPageWriter preview(&project, settings);
        if (!preview.m_strError.empty()) {
            std::fprintf(stderr, "preview of page %d not written: %s\n", i, preview.m_strError.c_str());
            std::abort();
        }
    }

    try {
        CSiteGenerator generator(&project, settings, nullptr);
        if (generator.Generate(false)) {
            for (const CPageOutput& page : generator.m_vecPages) {
                if (!fs::is_regular_file(page.m_strPath)) {
                    std::fprintf(stderr, "generation succeeded without page %s\n", page.m_strPath.c_str());
                    std::abort();
                }
            }
        }
    } catch (const CGenerateError&) {
        // Names that lead outside the site and the like are refused.
    }
    // The project's destructor would remove the working folder; the scratch
    // folder is reused.
    project.m_strWorkFolder.clear();
    return 0;
}
