/*
 * Fills the data folder with the built-in layouts. The "Layouts" folder is made and cleared of old
 * template files first; then each table entry is built as a box, saved as a layout file and drawn
 * from that same box as its thumbnail. The empty custom library comes last. A reported failure
 * ends the run at once, and files written before it stay.
 */
#include "layout_editor/templates/shipped_layout_data.h"

#include "layout_editor/templates/builtin_layout_templates.h"
#include "layout_editor/templates/layout_thumbnail.h"
#include "model/formats/custom_layout_library.h"
#include "model/formats/layout_file.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool RemoveOldTemplateFiles(const fs::path& folder, std::string& error)
{
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failure)) {
        const fs::path extension = entry.path().extension();
        if ((extension == ".ly3" || extension == ".png") && entry.is_regular_file()
            && !fs::remove(entry.path(), failure)) {
            break;
        }
    }
    // Set either when the folder could not be opened, in which case the loop had nothing to visit,
    // or when a removal failed and ended the loop.
    if (failure) {
        error = folder.string() + ": " + failure.message();
        return false;
    }
    return true;
}

} // namespace

bool WriteShippedLayoutData(const std::string& dataFolder, std::string& error)
{
    const fs::path layouts = fs::path(dataFolder) / "Layouts";
    std::error_code failure;
    fs::create_directories(layouts, failure);
    if (failure) {
        error = layouts.string() + ": " + failure.message();
        return false;
    }
    // This has to come before the loop below, since it goes by extension alone and would delete
    // the new files too.
    if (!RemoveOldTemplateFiles(layouts, error)) {
        return false;
    }
    for (const CBuiltInLayoutTemplate& entry : GetBuiltInLayoutTemplates()) {
        const std::string stem = (layouts / BuiltInTemplateFileStem(entry)).string();
        CLayoutBox box = MakeBuiltInLayoutTemplate(entry);
        if (!WriteLayoutFile(stem + ".ly3", &box)) {
            error = stem + ".ly3: the layout file could not be written";
            return false;
        }
        const CLayoutThumbnail picture = DrawLayoutThumbnail(box, kLayoutThumbnailWidth, kLayoutThumbnailHeight);
        if (!WriteThumbnailPng(stem + ".png", picture, error)) {
            // The error already holds the PNG writer's reason; the file's name is put in front of
            // it.
            error = stem + ".png: " + error;
            return false;
        }
    }
    const std::string library = (fs::path(dataFolder) / "custom.lay").string();
    if (!WriteCustomLayoutLibrary(library, {})) {
        error = library + ": the custom layout library could not be written";
        return false;
    }
    return true;
}
