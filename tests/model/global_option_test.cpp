/*
 * Checks how the global options are loaded from and saved to a settings store, and the helpers
 * built on them. COptionHarness supplies an in-memory store, a fake program finder and a list of
 * messages, and its Make builds a CGlobalOption on them. Construction reads the store and counts
 * the day; destruction saves, so tests close a scope before they look at what was written. A
 * second Make on the same harness therefore acts as a restart. The later tests cover stored texts
 * of odd shape, failing writes, the day count, browser lookup, the font list and the link to the
 * main window.
 */
#include "tests/model/option_test_support.h"

#include "model/files/known_folders.h"
#include "model/project/project.h"

#include <gtest/gtest.h>

namespace {

// The writer's order, written out here from the program's settings layout
// (not from the table), so that a misspelt or misplaced name shows.
const std::vector<std::string> kWrittenNames = {
    "Project Folder",
    "Target Width Index New",
    "Target Actual Width New",
    "Target Actual Height New",
    "Charset",
    "Output Folder Suffix",
    "Image Folder Suffix",
    "Default CSS Filename",
    "Seperate",
    "Have Image Folder",
    "Have CSS File",
    "Clean Output Folder",
    "Layout Background Color",
    "Layout Default Color",
    "Layout Selected Color",
    "Layout New Color",
    "Layout Group Color",
    "Layout Lock Box Color",
    "Show Layout Name",
    "Show Layout Size",
    "Show Layout Depth",
    "Layout Name Color",
    "Layout Size Color",
    "Layout Depth Color",
    "Layout Resize Color",
    "Layout Lock Color",
    "Preview Type",
    "Preview Custom Pathname",
    "Auto Save Interval",
    "Use Auto Save",
    "Use Auto Updates Check",
    "Auto Updates Check Day Interval",
    "Auto Updates Check Last Day",
    "Auto Updates Check Past Days",
    "Source Symbol Color",
    "Source String Color",
    "Source Style Color",
    "Source Comment Color",
    "Source Viewer Type",
    "Custom Source Viewer Pathname",
    "Source View Formatting",
    "Source View MultiLine Style",
    "Show Layout Top Menu",
    "Minimize Group Layout",
    "Last Project Path",
    "Font Count",
    "New Window Type",
    "New Window Code",
    "Source Line Number Color",
    "Source View Font Name",
    "Source View Font Size",
    "Source Background Color",
    "Source Default Color",
    "Source View Tab Size",
    "Use Additional Files",
    "Website Default Width",
    "Website Default Height",
    "Generation Panel",
    "Use IE7 Render Engine",
    "Layout Reduce Type",
    "Layout Increase Type",
    "Load Element Startup",
    "Fast Color Adjustment",
    "Recent Folder 0",
    "Recent Folder 1",
    "Recent Folder 2",
    "Recent Folder 3",
    "Recent Folder 4",
    "Recent Folder 5",
    "Recent Folder 6",
    "Recent Folder 7",
    "Recent Folder 8",
    "Recent Folder 9",
    "Layout List Right X",
    "Layout List Mode",
};

// googletest builds a new fixture for each test, so every test starts with an empty store and no
// messages.
class GlobalOptionTest : public testing::Test
{
protected:
    COptionHarness h;
};

TEST_F(GlobalOptionTest, FirstStartWritesEveryValueWithItsDefault)
{
    {
        // The argument is today's day number. With nothing stored it becomes the last day, and no
        // past day is counted.
        auto options = h.Make(12);
        EXPECT_EQ(options->m_strProjectName, "Untitled");
        EXPECT_EQ(options->m_nUpdateCheckLastDay, 12);
        EXPECT_EQ(options->m_nUpdateCheckPastDays, 0);
        // The list has its ten slots even when all are empty, which is why "Recent Folder 0" to
        // "Recent Folder 9" are written on a first start.
        EXPECT_EQ(options->m_vecRecentFolders.size(), 10u);
        EXPECT_TRUE(options->m_bOutputOption3);
    }
    // The options were destroyed at the end of the scope above, and that is what wrote the store.
    EXPECT_EQ(h.m_store.m_writeOrder, kWrittenNames);
    // Colours are stored as nine digits, three for each of red, green and blue with leading zeros
    // kept: "255230235" is 255, 230, 235.
    const std::map<std::string, std::string> expected = {
        { "Project Folder", GetSpecialFolderPath(SpecialFolder::kDocuments) + "/Website Project" },
        { "Target Width Index New", "3" },
        { "Target Actual Width New", "980" },
        { "Charset", "utf-8" },
        { "Seperate", "0" },
        { "Clean Output Folder", "1" },
        { "Layout Background Color", "128128128" },
        { "Layout Lock Box Color", "255230235" },
        { "Layout Depth Color", "000000200" },
        { "Layout Resize Color", "240100000" },
        { "Show Layout Size", "0" },
        { "Preview Type", "1" },
        { "Auto Updates Check Last Day", "12" },
        { "Source Style Color", "000150150" },
        { "Font Count", "0" },
        { "New Window Code", "onclick=\"window.open(this.href); return false;\"" },
        { "Source View Font Name", "Courier New" },
        { "Website Default Height", "950" },
        { "Recent Folder 9", "" },
        { "Layout List Mode", "100" },
    };
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(h.m_store.m_values[name], value) << name;
    }
    // The whole save ends in a single flush, not one for each value.
    EXPECT_EQ(h.m_store.m_flushes, 1);
    EXPECT_TRUE(h.m_messages.empty());
}

TEST_F(GlobalOptionTest, EveryValueSurvivesARestart)
{
    std::vector<std::string> written;
    {
        auto options = h.Make();
        int row = 0;
        for (const COptionValue& value : GetOptionTable()) {
            // The row number gives each option a value of its own, so two options stored under
            // each other's names would be noticed.
            SetDistinctOption(*options, value, row++);
            written.push_back(DescribeOption(*options, value));
        }
    }
    auto options = h.Make();
    // The constructor's day counting moves the two update-check values on; read them as stored.
    options->LoadFromRegistry();
    int row = 0;
    // The table is walked in the same order as above, so the row index pairs each option with its
    // description from before the restart.
    for (const COptionValue& value : GetOptionTable()) {
        EXPECT_EQ(DescribeOption(*options, value), written[row++]) << value.pszName;
    }
}

// One value gone from the store takes nothing else with it.
TEST_F(GlobalOptionTest, AMissingValueKeepsOnlyItsOwnDefault)
{
    std::vector<std::string> written;
    {
        auto options = h.Make();
        int row = 0;
        for (const COptionValue& value : GetOptionTable()) {
            SetDistinctOption(*options, value, row++);
            written.push_back(DescribeOption(*options, value));
        }
    }
    // Copied after the scope has closed, so it holds the complete saved set.
    const CMemorySettingsStore full = h.m_store;
    // Started on the stored last day, so that the day counting leaves both update values alone.
    const int today = std::stoi(full.m_values.at("Auto Updates Check Last Day"));

    // The style and the store are declared before the options that point to them, so they outlive
    // the save in the destructor. The options themselves read an empty store and serve as the
    // reference for default values.
    CLayoutDrawStyle defaultStyle;
    CMemorySettingsStore empty;
    COptionServices defaultServices = h.Services(today);
    defaultServices.pStore = &empty;
    CGlobalOption defaults(&defaultStyle, defaultServices);

    int missingRow = 0;
    for (const COptionValue& missing : GetOptionTable()) {
        // Each round needs its own copy: one name is taken out of it, and the options write back
        // into it when they are destroyed.
        CMemorySettingsStore store = full;
        // A list loses its count, or its first entry when it has no count.
        store.m_values.erase(
            missing.pszCountName ? missing.pszCountName : FormatOptionListName(missing.pszName, 0));
        CLayoutDrawStyle style;
        COptionServices services = h.Services(today);
        services.pStore = &store;
        CGlobalOption options(&style, services);
        int row = 0;
        for (const COptionValue& value : GetOptionTable()) {
            if (row != missingRow) {
                EXPECT_EQ(DescribeOption(options, value), written[row])
                    << "without " << missing.pszName << ": " << value.pszName;
            } else if (missing.pszCountName || !std::holds_alternative<OptionTextListField>(missing.field)) {
                // A single value, or a list that lost its count, falls back to the default as a
                // whole.
                EXPECT_EQ(DescribeOption(options, value), DescribeOption(defaults, value)) << value.pszName;
            } else {
                // A list without a count is read entry by entry under separate names, so losing
                // "Recent Folder 0" empties slot 0 and leaves slot 1 as stored.
                EXPECT_EQ(options.m_vecRecentFolders[0], "");
                EXPECT_EQ(options.m_vecRecentFolders[1], full.m_values.at("Recent Folder 1"));
            }
            ++row;
        }
        ++missingRow;
    }
}

// One stored text and the value it is read as. The reader returns text so that flags, numbers and
// colours fit in one table.
struct StoredCase
{
    const char* name;
    const char* stored;
    std::function<std::string(CGlobalOption&)> read;
    const char* expected;
};

// googletest finds this overload by argument-dependent lookup and prints the name in place of the
// raw bytes of the struct.
void PrintTo(const StoredCase& c, std::ostream* os)
{
    *os << c.name;
}

class GlobalOptionStoredValue : public testing::TestWithParam<StoredCase>
{
};

TEST_P(GlobalOptionStoredValue, ReadsAsTheProgramAlwaysHas)
{
    COptionHarness h;
    // Stored before Make, because the constructor does the reading.
    h.m_store.m_values[GetParam().name] = GetParam().stored;
    auto options = h.Make();
    EXPECT_EQ(GetParam().read(*options), GetParam().expected);
}

std::string Colour(COLORREF c)
{
    return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + ","
        + std::to_string(GetBValue(c));
}

// A flag stored as "2" reads as off, while the image folder mode keeps its 7. A number that does
// not parse or does not fit in 32 bits gives the default, here 20. Colour parts wrap at 256:
// "300000001" has red 300 - 256 = 44. In the short "012345" red is 12, and green and blue both
// come from 345 - 256 = 89. Tests are named by index because the option names hold spaces, which
// test names may not, and one of them occurs twice.
INSTANTIATE_TEST_SUITE_P(Cases, GlobalOptionStoredValue,
    testing::Values(StoredCase { "Clean Output Folder", "2",
                        [](CGlobalOption& o) { return std::to_string(o.m_bCleanOutputFolder); }, "0" },
        StoredCase {
            "Have CSS File", "1", [](CGlobalOption& o) { return std::to_string(o.m_bHaveCssFile); }, "1" },
        StoredCase { "Have Image Folder", "7",
            [](CGlobalOption& o) { return std::to_string(o.m_nImageFolderMode); }, "7" },
        StoredCase { "Auto Save Interval", "abc",
            [](CGlobalOption& o) { return std::to_string(o.m_nAutoSaveInterval); }, "20" },
        StoredCase { "Auto Save Interval", "99999999999",
            [](CGlobalOption& o) { return std::to_string(o.m_nAutoSaveInterval); }, "20" },
        StoredCase {
            "Use Auto Save", "yes", [](CGlobalOption& o) { return std::to_string(o.m_bUseAutoSave); }, "1" },
        StoredCase { "Layout New Color", "255000000",
            [](CGlobalOption& o) { return Colour(o.m_clrLayoutNew); }, "255,0,0" },
        StoredCase { "Layout New Color", "300000001",
            [](CGlobalOption& o) { return Colour(o.m_clrLayoutNew); }, "44,0,1" },
        StoredCase { "Layout Lock Color", "012345",
            [](CGlobalOption& o) { return Colour(o.m_pDrawStyle->m_clrLock); }, "12,89,89" }),
    [](const testing::TestParamInfo<StoredCase>& info) { return std::to_string(info.index); });

TEST_F(GlobalOptionTest, FontListKeepsTheEntriesThatAreThereAndReadsOn)
{
    // The count promises three fonts but two are stored. The missing third is skipped, and the
    // values read after the list still arrive.
    h.m_store.m_values = { { "Font Count", "3" }, { "Custom Font0", "not-set" }, { "Custom Font1", "arial" },
        { "New Window Type", "1" }, { "Layout List Mode", "30" } };
    auto options = h.Make();
    EXPECT_EQ(options->m_vecFontNames, (std::vector<std::string> { "not-set", "arial" }));
    EXPECT_EQ(options->m_nNewWindowType, 1);
    EXPECT_EQ(options->m_nLayoutListMode, 30);
}

TEST_F(GlobalOptionTest, AnUntrustworthyFontCountIsIgnored)
{
    // The count is rejected before any entry is used, so even the existing "Custom Font0" is not
    // taken. Believing it would mean about two billion lookups.
    h.m_store.m_values = { { "Font Count", "2147483647" }, { "Custom Font0", "x" } };
    EXPECT_TRUE(h.Make()->m_vecFontNames.empty());
    // The temporary options above saved themselves into the store when they were destroyed;
    // assigning the whole map clears that away.
    h.m_store.m_values = { { "Font Count", "-1" } };
    EXPECT_TRUE(h.Make()->m_vecFontNames.empty());
}

TEST_F(GlobalOptionTest, FirstWriteFailureStopsAndSaysSo)
{
    {
        auto options = h.Make();
        // Set after Make, so loading is undisturbed and the save at the end of the scope runs into
        // it.
        h.m_store.m_failAt = "Use Auto Save";
    }
    EXPECT_EQ(h.m_messages, (std::vector<std::string> { "Cannot write registry." }));
    // "Auto Save Interval" comes right before the failing name in the writing order, so nothing
    // was written after the failure. The flush and the pattern file are not reached either.
    EXPECT_EQ(h.m_store.m_writeOrder.back(), "Auto Save Interval");
    EXPECT_EQ(h.m_store.m_flushes, 0);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(h.UserPatternFolder()) / "pattern.xml"));
}

TEST_F(GlobalOptionTest, FailedFlushSaysSoAndKeepsThePatternFileAsItWas)
{
    auto options = h.Make();
    h.m_store.m_failFlush = true;
    EXPECT_FALSE(options->SaveToRegistry());
    EXPECT_EQ(h.m_messages, (std::vector<std::string> { "Cannot write registry." }));
    EXPECT_FALSE(std::filesystem::exists(options->GetPatternListPath()));
    // The options are still alive and save once more on leaving the test, so the store has to work
    // again by then.
    h.m_store.m_failFlush = false;
}

// The stored day and count, the day of the start, and both values expected after it.
struct DayCase
{
    const char* name;
    int lastDay, pastDays, today;
    int expectedLastDay, expectedPastDays;
};

void PrintTo(const DayCase& c, std::ostream* os)
{
    *os << c.name;
}

class GlobalOptionDays : public testing::TestWithParam<DayCase>
{
};

TEST_P(GlobalOptionDays, CountsStartsOnNewDays)
{
    COptionHarness h;
    h.m_store.m_values["Auto Updates Check Last Day"] = std::to_string(GetParam().lastDay);
    h.m_store.m_values["Auto Updates Check Past Days"] = std::to_string(GetParam().pastDays);
    auto options = h.Make(GetParam().today);
    EXPECT_EQ(options->m_nUpdateCheckLastDay, GetParam().expectedLastDay);
    EXPECT_EQ(options->m_nUpdateCheckPastDays, GetParam().expectedPastDays);
}

// The same day leaves the count at 2. Any other day becomes the last day and adds one, however far
// apart the two are: day 6 after day 5 gives 3, and so does day 0, which stands for no local time.
INSTANTIATE_TEST_SUITE_P(Cases, GlobalOptionDays,
    testing::Values(DayCase { "SameDay", 5, 2, 5, 5, 2 }, DayCase { "NewDay", 5, 2, 6, 6, 3 },
        DayCase { "NoLocalTime", 5, 2, 0, 0, 3 }),
    [](const testing::TestParamInfo<DayCase>& info) { return info.param.name; });

// The installed map goes from program name to path and is all that the fake finder knows, apart
// from the Safari entry added by the test.
struct BrowserCase
{
    const char* name;
    std::map<std::string, std::string> installed;
    int32_t previewType;
    std::string expectedPath;
};

void PrintTo(const BrowserCase& c, std::ostream* os)
{
    *os << c.name;
}

class GlobalOptionBrowsers : public testing::TestWithParam<BrowserCase>
{
};

TEST_P(GlobalOptionBrowsers, FindsThePreviewProgram)
{
    COptionHarness h;
    h.m_finder.m_programs = GetParam().installed;
    // Safari is offered in every case, so the empty slot checked below shows that it is not taken
    // even when the finder has it.
    h.m_finder.m_programs["safari"] = "/usr/bin/safari";
    auto options = h.Make();
    // Changed after construction: the path is chosen by the type at the time of the call.
    options->m_nPreviewType = GetParam().previewType;
    EXPECT_EQ(options->GetPreviewBrowserPath(), GetParam().expectedPath);
    EXPECT_EQ(options->m_astrBrowserPath[kBrowserSafari], "");
    EXPECT_EQ(options->m_astrBrowserPath[kBrowserDefault], kDesktopDefaultBrowser);
}

// Type 1 is the desktop default and needs no installed program; 2 is Firefox, also found as
// "firefox-esr"; 3 is Opera; 4 is Safari and stays empty; 5 is Chrome. With both present,
// "google-chrome" wins over "chromium", although the map sorts it second. An unknown type such as
// 9 is treated as Chrome.
INSTANTIATE_TEST_SUITE_P(Cases, GlobalOptionBrowsers,
    testing::Values(BrowserCase { "NoneInstalledDefaultStillThere", {}, 1, kDesktopDefaultBrowser },
        BrowserCase { "NoneInstalledFirefox", {}, 2, "" },
        BrowserCase {
            "FirefoxEsr", { { "firefox-esr", "/usr/bin/firefox-esr" } }, 2, "/usr/bin/firefox-esr" },
        BrowserCase { "Opera", { { "opera", "/opt/opera" } }, 3, "/opt/opera" },
        BrowserCase { "ChromeBeforeChromium",
            { { "chromium", "/usr/bin/chromium" }, { "google-chrome", "/opt/chrome" } }, 5, "/opt/chrome" },
        BrowserCase {
            "OtherTypeMeansChrome", { { "chromium", "/usr/bin/chromium" } }, 9, "/usr/bin/chromium" },
        BrowserCase { "SafariNeverFound", {}, 4, "" }),
    [](const testing::TestParamInfo<BrowserCase>& info) { return info.param.name; });

TEST_F(GlobalOptionTest, CustomBrowserComesFromTheStore)
{
    // Type 0 selects the custom path, which comes back unchanged, with its space and without
    // quotes.
    h.m_store.m_values
        = { { "Preview Type", "0" }, { "Preview Custom Pathname", "/usr/local/bin/my browser" } };
    EXPECT_EQ(h.Make()->GetPreviewBrowserPath(), "/usr/local/bin/my browser");
}

TEST_F(GlobalOptionTest, FontNameListFillsOnceAndEditsBehindNotSet)
{
    auto options = h.Make();
    const std::vector<std::string> first = options->GetFontNameList();
    // "not-set" and eleven built-in font lists.
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first[0], "not-set");
    EXPECT_EQ(first[1], "arial");
    EXPECT_EQ(first[11], "tahoma,verdana,sans-serif");
    // A second call finds the list filled and adds nothing.
    EXPECT_EQ(options->GetFontNameList(), first);

    std::vector<std::string> seen;
    // The callback gets the eleven names without "not-set". It works on a copy, so its change is
    // dropped when it returns false.
    EXPECT_FALSE(options->EditFontNameList([&](std::vector<std::string>& names) {
        seen = names;
        names = { "changed" };
        return false;
    }));
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(options->GetFontNameList(), first);

    EXPECT_TRUE(options->EditFontNameList([](std::vector<std::string>& names) {
        names = { "georgia,serif", "courier" };
        return true;
    }));
    // After an accepted edit "not-set" is put back in front, so index 0 keeps its meaning whatever
    // the callback leaves.
    EXPECT_EQ(options->m_vecFontNames, (std::vector<std::string> { "not-set", "georgia,serif", "courier" }));
}

// Remembers the modified flag like a real window, so that a second call can see what the first one
// set, and counts the title updates.
class FakeMainWindow : public IMainWindowLink
{
public:
    bool IsProjectModified() const override { return m_bModified; }
    void SetProjectModified() override { m_bModified = true; }
    void UpdateTitle() override { ++m_nTitleUpdates; }
    bool m_bModified = false;
    int m_nTitleUpdates = 0;
};

TEST_F(GlobalOptionTest, MarkProjectModifiedUpdatesTheTitleOnce)
{
    auto options = h.Make();
    FakeMainWindow window;
    options->m_pMiscLink = &window;
    // MarkProjectModified takes no arguments and reaches the window through this global. It is
    // reset before the options are destroyed, so it does not dangle into later tests.
    g_pGlobalOption = options.get();
    MarkProjectModified();
    MarkProjectModified();
    g_pGlobalOption = nullptr;
    EXPECT_TRUE(window.m_bModified);
    // The second call finds the project already modified and leaves the title alone.
    EXPECT_EQ(window.m_nTitleUpdates, 1);
}

// The fault: the factory default was the Windows "C:\Website Project", so a
// new project's output folder was no full path and could not be generated.
TEST_F(GlobalOptionTest, ANewProjectWithTheFactoryOptionsLivesInTheDocumentsFolder)
{
    auto options = h.Make();
    const std::string documents = GetSpecialFolderPath(SpecialFolder::kDocuments);
    // With an empty documents folder the comparisons below would be against "/Website Project" and
    // prove nothing.
    ASSERT_FALSE(documents.empty());
    EXPECT_EQ(options->m_strProjectFolder, documents + "/Website Project");
    g_pGlobalOption = options.get();
    // The project takes its folder from the global options while it is constructed, so the pointer
    // has to be set around this line.
    CProject project(CProject::WorkFolder::kNone);
    g_pGlobalOption = nullptr;
    EXPECT_EQ(project.m_strOutputFolder, documents + "/Website Project/output");
}

} // namespace
