// Test utility: writes the fixture projects of the browser oracle as project
// files, each with the box trees it holds as JSON beside it.
// Usage: make_site_fixtures <folder>
#include "model/files/file_size_limit.h"
#include "model/formats/project_file.h"
#include "model/project/project.h"

#include "tests/generator/site_fixtures.h"
#include "tests/support/file_signatures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace tessellon_test;

namespace {

// One row of the table in main. The name serves twice: as the base name of the project and JSON
// files, and as the folder that holds the row's output paths, so two rows with the same name would
// overwrite each other.
struct CVariant
{
    const char* m_pName;
    CSiteFixtureOptions m_options;
    // With the pages of every element kind: a reference project.
    bool m_bElements = false;
};

// Leaves the custom image folder unset, because that path depends on the command line; main fills
// it in for each variant.
CSiteFixtureOptions Options(bool styleSheet, int imageMode, const char* docType, const char* charset,
    bool multiLine, bool oddNames = false)
{
    CSiteFixtureOptions options;
    options.m_bStyleSheet = styleSheet;
    options.m_nImageFolderMode = imageMode;
    options.m_strDocType = docType;
    options.m_strCharset = charset;
    options.m_bMultiLineStyles = multiLine;
    options.m_bOddNames = oddNames;
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    IgnoreFileSizeLimitSignal();
    // A wrong argument count ends with 2, a project that cannot be written with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    // Made absolute so that the paths given to the fixtures do not depend on the folder the tool
    // was started from.
    const fs::path folder = fs::absolute(argv[1]);
    // Creates the target folder along with the pictures folder, so the project files saved below
    // have a place to go.
    fs::create_directories(folder / "my pictures");
    const std::string picture = (folder / "my pictures" / "my photo.gif").string();
    // The temporary stream closes at the end of the statement, so the picture is complete on disk
    // before a fixture is given its path.
    std::ofstream(picture, std::ios::binary) << TinyGif();
    const std::string movie = (folder / "my pictures" / "intro.swf").string();
    std::ofstream(movie, std::ios::binary) << TinyMovie();

    // A last true inside the Options call asks for odd names; one after the call sets m_bElements.
    // Rows without it keep false.
    const CVariant variants[] = {
        { "sheet-images-inside", Options(true, 1, "HTML 4.01 Strict DTD", "utf-8", false) },
        { "sheet-no-image-folder", Options(true, 0, "HTML 5.0", "iso-8859-1", true) },
        { "inline-own-image-folder", Options(false, 2, "XHTML 1.0 Strict DTD ", "utf-8", false) },
        { "inline-no-image-folder", Options(false, 0, "HTML 4.01 Transitional DTD", "windows-1252", false) },
        // Box names that must be escaped, in sets browsers read differently
        // from their labels (iso-8859-1 as windows-1252) or only as one
        // replacement character (hz-gb-2312: those pages go out as UTF-8).
        { "odd-names-sheet-hz", Options(true, 1, "XHTML 1.0 Strict DTD ", "hz-gb-2312", false, true) },
        { "odd-names-inline-shift-jis", Options(false, 0, "HTML 5.0", "shift_jis", true, true) },
        { "odd-names-inline-latin1", Options(false, 2, "XHTML 1.1 DTD ", "iso-8859-1", false, true) },
        { "elements-sheet", Options(true, 1, "HTML 4.01 Strict DTD", "utf-8", false), true },
        { "elements-xhtml-inline", Options(false, 0, "XHTML 1.0 Strict DTD ", "iso-8859-1", false), true },
    };
    // Writes the project file and its box trees; false when it cannot.
    const auto save = [&folder](const CProject& project, const std::string& name) {
        std::string error;
        if (!WriteProjectFile(project, (folder / (name + ".kvp")).string(), &error)) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
            return false;
        }
        // Reached only once the project file is written: "strips" gives strips.kvp, then
        // strips.json.
        std::ofstream(folder / (name + ".json")) << SiteJson(project);
        return true;
    };
    for (const CVariant& variant : variants) {
        // A copy, since the table is const and the image folder differs for each variant.
        CSiteFixtureOptions options = variant.m_options;
        options.m_strCustomImageFolder = (folder / variant.m_pName / "site pictures").string();
        CProject project;
        FillSiteFixture(project, (folder / variant.m_pName / "out").string(), picture, options);
        // The element pages go into the project already filled above, and before the save, so that
        // both files hold them.
        if (variant.m_bElements) {
            AddElementPage(project, picture, movie);
            AddMoreElementsPage(project, picture);
        }
        if (!save(project, variant.m_pName)) {
            return 1;
        }
    }
    for (const bool styleSheet : { true, false }) {
        const std::string name = styleSheet ? "hostile-names-sheet" : "hostile-names-inline";
        CProject project;
        FillHostileNamesFixture(project, (folder / name / "out").string(), styleSheet);
        if (!save(project, name)) {
            return 1;
        }
    }
    CProject strips;
    FillStripFixture(strips, (folder / "strips" / "out").string());
    CProject backgrounds;
    FillBackgroundFixture(backgrounds, (folder / "backgrounds" / "out").string());
    // Stops at the first failure: if strips cannot be saved, backgrounds is not tried.
    if (!save(strips, "strips") || !save(backgrounds, "backgrounds")) {
        return 1;
    }
    return 0;
}
