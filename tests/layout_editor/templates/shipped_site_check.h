// What the tests of the shipped layout data share: a one-page project over
// a scratch folder whose program data is the build's data folder, its site
// generated with the pictures the run could not find, and the pages read
// back by html5lib (the system Python), all pages of a test in one run.
#pragma once

#include "generator/site_generator.h"
#include "model/project/project.h"

#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace shippedtest {

const std::string kShipped = TESSELLON_SHIPPED_DATA_DIR;

// A scratch home whose program data folder is the one the build wrote.
class CShippedDataFolder
{
public:
    CShippedDataFolder() { m_env.Set("TESSELLON_DATA_DIR", kShipped); }
    std::string Path(const std::string& relative) const { return m_scratch.Path(relative); }

private:
    tessellon_test::CScratchFolder m_scratch;
    tessellon_test::CEnvironmentOverride m_env;
};

// A project of one page "index.html", current, writing into folder.
inline void MakeOnePageProject(CProject& project, const std::string& folder)
{
    project.AddPage();
    CProjectPage& page = *project.GetPage(0);
    page.m_strFileName = "index.html";
    project.m_pCurrentPage = &page;
    project.m_strOutputFolder = folder;
    project.m_bCleanOutputFolder = false;
}

// Generates the site; the pictures it could not use, one line each.
inline std::string GenerateSite(CProject& project)
{
    CSiteGenerator generator(&project, CGenerationSettings {}, nullptr);
    EXPECT_TRUE(generator.Generate(false));
    return DescribeMissingPictures(generator.m_vecMissingPictures);
}

// A page as html5lib reads it: the element ids in document order, the
// elements inside each id'd element ("tag" or "tag.class"), and the parse
// errors other than the unknown document type.
struct CPageReading
{
    std::vector<std::string> m_vecIds;
    std::map<std::string, std::vector<std::string>> m_mapInside;
    std::vector<std::string> m_vecErrors;

    // An element "tag" stands for the tag with any class, "tag.class" for
    // the tag with that class.
    bool Holds(const std::string& id, const std::string& element) const
    {
        const auto found = m_mapInside.find(id);
        if (found == m_mapInside.end()) {
            return false;
        }
        return std::any_of(found->second.begin(), found->second.end(), [&](const std::string& inside) {
            return inside == element || inside.starts_with(element + ".");
        });
    }
};

// Reads every page in one run of the parser.
inline std::vector<CPageReading> ReadPages(const std::vector<std::string>& pages)
{
    static const char* const kScript = R"py(
import sys, html5lib
for path in sys.argv[1:]:
    print('page')
    parser = html5lib.HTMLParser(namespaceHTMLElements=False)
    document = parser.parse(open(path, 'rb'))
    for error in parser.errors:
        if error[1] != 'unknown-doctype':
            print('error', error[1])
    def walk(element, owners):
        for child in element:
            if not isinstance(child.tag, str):
                continue
            name = child.tag + ('.' + child.get('class') if child.get('class') else '')
            for owner in owners:
                print('in', owner, name)
            ident = child.get('id')
            if ident:
                print('id', ident)
            walk(child, owners + [ident] if ident else owners)
    walk(document, [])
)py";
    std::vector<std::string> argv { "/usr/bin/python3", "-c", kScript };
    argv.insert(argv.end(), pages.begin(), pages.end());
    const tessellon_test::CProgramRun run = tessellon_test::RunProgram(argv);
    EXPECT_EQ(run.exitCode, 0);
    std::vector<CPageReading> readings;
    std::istringstream lines(run.output);
    std::string word;
    while (lines >> word) {
        if (word == "page") {
            readings.emplace_back();
        } else if (readings.empty()) {
            break;
        } else if (word == "error") {
            lines >> word;
            readings.back().m_vecErrors.push_back(word);
        } else if (word == "id") {
            lines >> word;
            readings.back().m_vecIds.push_back(word);
        } else if (word == "in") {
            std::string owner;
            lines >> owner >> word;
            readings.back().m_mapInside[owner].push_back(word);
        }
    }
    EXPECT_EQ(readings.size(), pages.size());
    readings.resize(pages.size());
    return readings;
}

// The box names of a tree in pre-order: the ids its page holds.
inline void CollectNamesInOrder(const CLayoutBox& box, std::vector<std::string>& names)
{
    names.push_back(box.m_strName);
    for (const CLayoutBox& child : box.m_vecChildren) {
        CollectNamesInOrder(child, names);
    }
}

} // namespace shippedtest
