// Test utility: reads a project file and generates its site into a folder,
// with the built-in patterns as the pattern list, as the program's factory
// options have it. Pictures the pages name that cannot be found are listed
// and fail the run.
// Usage: generate_site <project.kvp> <output folder>
#include "generator/generate_error.h"
#include "generator/site_generator.h"
#include "model/files/file_size_limit.h"
#include "model/formats/project_file.h"
#include "model/options/global_option.h"
#include "model/project/project.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    IgnoreFileSizeLimitSignal();
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <project.kvp> <output folder>\n", argv[0]);
        return 2;
    }
    CProject project;
    std::string error;
    if (!ReadProjectFile(project, argv[1], &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    project.m_strOutputFolder = argv[2];
    CGenerationSettings settings;
    settings.m_vecPatternPaths = BuiltInPatternList();
    try {
        CSiteGenerator generator(&project, settings, nullptr);
        generator.Generate(project.m_bSeparate);
        if (!generator.m_vecMissingPictures.empty()) {
            std::fprintf(stderr, "Pictures left out:\n%s",
                DescribeMissingPictures(generator.m_vecMissingPictures).c_str());
            return 1;
        }
    } catch (const CGenerateError& failure) {
        std::fprintf(stderr, "Error on generating the website - %s\n", failure.what());
        return 1;
    }
    return 0;
}
