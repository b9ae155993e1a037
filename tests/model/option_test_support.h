// Shared parts of the option tests: fakes for the option object's services
// and a way to fill and compare every field of the option table.
#pragma once

#include "model/files/program_folders.h"
#include "model/options/global_option.h"
#include "model/options/option_table.h"
#include "tests/model/memory_settings_store.h"
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <type_traits>

// Answers program lookups from a map the test fills; a name that is not in it gives an empty
// string.
class CFakeProgramFinder : public IProgramFinder
{
public:
    std::string FindProgram(std::string_view name) const override
    {
        const auto it = m_programs.find(std::string(name));
        return it == m_programs.end() ? std::string() : it->second;
    }
    std::map<std::string, std::string> m_programs;
};

// A "picture" that remembers which file it came from; files that do not exist fail to load.
class CFakePatternImage : public IPatternImage
{
public:
    explicit CFakePatternImage(std::string path)
        : m_strPath(std::move(path))
    {
    }
    std::string m_strPath;
};

class CFakePatternImageLoader : public IPatternImageLoader
{
public:
    std::unique_ptr<IPatternImage> Load(const std::string& path) override
    {
        // Recorded before the file is checked, so the list also shows attempts that failed, in the
        // order they were made.
        m_loaded.push_back(path);
        if (!std::filesystem::is_regular_file(path)) {
            return nullptr;
        }
        return std::make_unique<CFakePatternImage>(path);
    }
    std::vector<std::string> m_loaded;
};

// Gives "(none)" both for an empty slot and for a picture of another class, since dynamic_cast
// yields null in either case. Tests can then compare plain strings without checking for null
// first.
inline std::string ImagePath(const CGlobalOption& options, int index)
{
    const auto* image = dynamic_cast<const CFakePatternImage*>(options.GetPatternImage(index));
    return image ? image->m_strPath : std::string("(none)");
}

// The option object with fakes around it, its home and data folders in a scratch folder.
class COptionHarness
{
public:
    COptionHarness()
    {
        // Members are constructed before this body runs, so the scratch folder is in place when
        // the resource folder is asked for. The three pictures have to exist before Make, or the
        // fake loader would return null for them.
        std::filesystem::create_directories(ResourceFolder());
        for (const char* name : { "pattern1.jpg", "pattern2.jpg", "pattern3.jpg" }) {
            tessellon_test::WriteFile(std::filesystem::path(ResourceFolder()) / name, "jpeg");
        }
    }

    // The services point at members of this harness, and the message handler captures it. The
    // harness must therefore outlive every option object made from it and must not be moved
    // meanwhile.
    COptionServices Services(int today = 12)
    {
        COptionServices services;
        services.pStore = &m_store;
        services.pProgramFinder = &m_finder;
        services.pPatternImages = &m_loader;
        services.fnShowMessage = [this](const std::string& message) { m_messages.push_back(message); };
        services.nTodayDayOfMonth = today;
        return services;
    }

    // Each call builds a new option object over the same store, style and folders. Calling it
    // again after the first object is gone plays the part of a program restart.
    std::unique_ptr<CGlobalOption> Make(int today = 12)
    {
        return std::make_unique<CGlobalOption>(&m_style, Services(today));
    }

    std::string ResourceFolder() const { return GetResourceFolder(); }
    std::string UserPatternFolder() const { return GetUserPatternFolder(); }

    // Declared first so that it is constructed before the other members and destroyed after them.
    tessellon_test::CScratchFolder m_folder;
    CLayoutDrawStyle m_style;
    CMemorySettingsStore m_store;
    CFakeProgramFinder m_finder;
    CFakePatternImageLoader m_loader;
    std::vector<std::string> m_messages;
};

// Joins several lambdas into one visitor. The using line brings their call operators into one
// overload set, without which the call would be ambiguous. The template arguments are deduced from
// the braces, which needs the aggregate deduction of C++20.
template <class... Handlers> struct TestOverloaded : Handlers...
{
    using Handlers::operator()...;
};

// The field of one table row as text, for comparisons.
inline std::string DescribeOption(CGlobalOption& options, const COptionValue& value)
{
    std::ostringstream out;
    // The alternative held in the row picks the handler, and each handler calls the stored
    // accessor to reach the field. A new alternative without a matching handler does not compile.
    std::visit(TestOverloaded {
                   [&](OptionTextField field) { out << '"' << field(options) << '"'; },
                   [&](OptionIntField field) { out << field(options); },
                   [&](OptionCounterField field) { out << field(options).load(); },
                   [&](OptionBoolField field) { out << (field(options) ? "true" : "false"); },
                   [&](OptionColourField field) { out << std::hex << field(options); },
                   [&](OptionTextListField field) {
                       for (const std::string& entry : field(options)) {
                           // Brackets keep the borders between entries visible: "a" and "b" give
                           // [a][b], while a single "ab" gives [ab]. An empty list gives no text
                           // at all.
                           out << '[' << entry << ']';
                       }
                   },
               },
        value.field);
    return out.str();
}

// Gives row `row` a value that differs from its default and from every other row's.
inline void SetDistinctOption(CGlobalOption& options, const COptionValue& value, int row)
{
    // Backslash, quotes, a dollar sign, a two-byte UTF-8 letter and a trailing space are
    // characters that careless writing or reading could lose or change.
    const std::string text = "value " + std::to_string(row) + " \\ \"quoted\" $HOME caf\xc3\xa9 ";
    // Numbers alternate in sign: row 3 gives 1003 and row 4 gives -1004. A flag has only two
    // values, so it takes the opposite of its default.
    std::visit(TestOverloaded {
                   [&](OptionTextField field) { field(options) = text; },
                   [&](OptionIntField field) { field(options) = row % 2 ? 1000 + row : -1000 - row; },
                   [&](OptionCounterField field) { field(options) = 2000 + row; },
                   [&](OptionBoolField field) { field(options) = !std::get<bool>(value.defaultValue); },
                   [&](OptionColourField field) {
                       // Row 10 gives RGB(10, 21, 240). The red part alone keeps rows apart as
                       // long as there are no more than 256 of them.
                       field(options) = RGB(uint8_t(row), uint8_t(2 * row + 1), uint8_t(250 - row));
                   },
                   [&](OptionTextListField field) {
                       std::vector<std::string> list;
                       // A list that stores its count under a name of its own can have any length
                       // and gets three entries; one without a count name is filled to its fixed
                       // length.
                       for (int i = 0; i < (value.pszCountName ? 3 : kRecentFolderCount); ++i) {
                           list.push_back(text + std::to_string(i));
                       }
                       field(options) = list;
                   },
               },
        value.field);
}
