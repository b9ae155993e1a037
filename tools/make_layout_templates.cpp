// Writes the layout files the program ships into its data folder: the
// built-in templates with their thumbnails and the empty custom layout
// library. Run by the build.
// Usage: make_layout_templates <data folder>
#include "layout_editor/templates/shipped_layout_data.h"
#include "model/files/file_size_limit.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    IgnoreFileSizeLimitSignal();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!WriteShippedLayoutData(argv[1], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
