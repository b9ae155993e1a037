/*
 * Checks the custom layout library format and CLayoutTemplateLibrary, which lists built-in layout
 * files followed by the user's custom templates. The format tests read fixtures of several
 * versions, damage them and write them back. The library tests put files into the layouts, program
 * and user folders, call Load, and inspect the list. Custom templates are saved by the destructor,
 * and only after a Load, so many tests keep the library in an inner block and read the file once
 * that block has ended. The last tests cover applying a template to a page box and the limit on
 * tree depth.
 */
#include "model/box/tree_depth.h"
#include "model/files/program_folders.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/custom_layout_library.h"
#include "model/formats/layout_template_library.h"
#include "tests/model/theme_layout_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace theme_layout_fixture;

namespace {

// Turns a CBinaryIoError into its message so that tests can compare the text. Any other exception
// passes through and fails the calling test.
std::string ParseFailure(const std::vector<uint8_t>& bytes)
{
    std::vector<CLayoutBox> templates;
    try {
        ParseCustomLayoutLibrary(bytes, templates);
    } catch (const CBinaryIoError& error) {
        return error.what();
    }
    return "";
}

class CustomLibraryVersion : public ::testing::TestWithParam<int>
{
};

TEST_P(CustomLibraryVersion, ReadsBothTemplates)
{
    const int version = GetParam();
    // Starts with one box so that the size of 3 below proves the reader appends its two templates
    // and leaves existing entries in place.
    std::vector<CLayoutBox> templates(1);
    ASSERT_TRUE(
        ReadCustomLayoutLibrary(FixturePath("custom_" + std::to_string(version) + ".lay"), templates));
    ASSERT_EQ(templates.size(), 3u);
    ExpectSampleTree(templates[1], version);
    EXPECT_EQ(templates[2].m_nType, 3);
    EXPECT_EQ(templates[2].m_strName, "advert");
    EXPECT_EQ(templates[2].m_strTitle, "My advert");
}

// The lambda puts a letter before the number, giving names such as v8500.
INSTANTIATE_TEST_SUITE_P(Fixtures, CustomLibraryVersion,
    ::testing::Values(1000, 2000, 3000, 4000, 5000, 6000, 8500),
    [](const auto& info) { return "v" + std::to_string(info.param); });

// Covers a version the reader refuses, a file of another kind, and a valid file cut short at
// various lengths.
TEST(CustomLayoutLibrary, RefusesOtherVersionsAndDamageWithoutAddingAnything)
{
    EXPECT_EQ(
        ParseFailure(FixtureBytes("custom_7000.lay")), "You need to use a new version to load the file.");
    EXPECT_EQ(ParseFailure(FixtureBytes("theme_8500.tm2")), "It's not Tessellon Project File.");

    const std::vector<uint8_t> bytes = FixtureBytes("custom_8500.lay");
    // Each length must be below the full size, because the complete file parses without an error.
    for (size_t n : PrefixLengths(bytes.size())) {
        SCOPED_TRACE(std::to_string(n) + " bytes");
        EXPECT_NE(ParseFailure(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n)), "");
    }
    // Cut inside the second template: the first is not added either.
    CUserFolders folders;
    const std::string path = folders.Scratch().Path("cut.lay");
    tessellon_test::WriteFile(path, std::string(bytes.begin(), bytes.end() - 10));
    std::vector<CLayoutBox> templates;
    EXPECT_FALSE(ReadCustomLayoutLibrary(path, templates));
    EXPECT_TRUE(templates.empty());
}

TEST(CustomLayoutLibrary, WriterReproducesTheCurrentVersionByteForByte)
{
    // Holds the scratch folder for the output and must outlive the comparison at the end.
    CUserFolders folders;
    std::vector<CLayoutBox> templates;
    ASSERT_TRUE(ReadCustomLayoutLibrary(FixturePath("custom_8500.lay"), templates));
    const std::string out = folders.Scratch().Path("custom.lay");
    ASSERT_TRUE(WriteCustomLayoutLibrary(out, templates));
    EXPECT_EQ(FileBytes(out), FixtureBytes("custom_8500.lay"));
}

TEST(CustomLayoutLibrary, AFailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    CUserFolders folders;
    // A subfolder of its own keeps the snapshot down to what the writer puts there, so a temporary
    // file left behind would show up as an extra entry.
    const std::string out = folders.Scratch().Path("lib/custom.lay");
    std::filesystem::create_directories(folders.Scratch().Path("lib"));
    std::vector<CLayoutBox> templates(2);
    ASSERT_TRUE(WriteCustomLayoutLibrary(out, templates));
    const std::map<std::string, std::string> before
        = tessellon_test::SnapshotTree(folders.Scratch().Path("lib"));
    // 298 more boxes cannot fit into the 100 bytes allowed beyond the old size, so the write fails
    // partway through.
    templates.resize(300);
    {
        // Confined to this block so that the limit applies to the failing write alone.
        CFileSizeLimit limit(FileBytes(out).size() + 100);
        EXPECT_FALSE(WriteCustomLayoutLibrary(out, templates));
    }
    EXPECT_EQ(tessellon_test::SnapshotTree(folders.Scratch().Path("lib")), before);
}

// Records the thumbnail paths it is asked for; "broken" pictures fail.
class CFakeThumbnailLoader : public CThumbnailLoader
{
public:
    std::unique_ptr<CThumbnailPicture> LoadPicture(const std::string& path) override
    {
        // Recorded before the check, so a picture that fails to load still appears in the list.
        m_vecPaths.push_back(path);
        if (path.find("broken") != std::string::npos) {
            return nullptr;
        }
        return std::make_unique<CThumbnailPicture>();
    }
    std::vector<std::string> m_vecPaths;
};

// The folders and the loader are members of the fixture, so they outlive every library made in a
// test body. That order matters because the library's destructor still writes to the user folder.
class TemplateLibrary : public ::testing::Test
{
protected:
    // Built-in template files, written in the order given (the directory
    // order then differs from the name order).
    void AddBuiltIn(const std::vector<std::string>& names)
    {
        // All files get the same content, so the titles that tests expect can differ only through
        // the file names: 0001a.ly3 is listed as a.
        const std::string layout = tessellon_test::ReadFile(FixturePath("plain_8500.ly3"));
        for (const std::string& name : names) {
            tessellon_test::WriteFile(GetLayoutsFolder() + "/" + name, layout);
        }
    }
    // Shortens a separator, whose real title is 46 dashes, to one dash so that expected lists stay
    // readable.
    std::vector<std::string> Titles(const CLayoutTemplateLibrary& library) const
    {
        std::vector<std::string> titles;
        for (const CLayoutBox& box : library.m_vecTemplates) {
            titles.push_back(CLayoutTemplateLibrary::IsSeparator(box) ? "-" : box.m_strTitle);
        }
        return titles;
    }
    std::string UserLibrary() const { return GetUserDataFolder() + "/custom.lay"; }

    CUserFolders m_folders;
    CFakeThumbnailLoader m_loader;
};

// Listed are files with a number, a name and the extension .ly3 in lower case, so 0001.ly3,
// readme.ly3 and 0006d.LY3 stay out. The missing number 3 produces the separator.
TEST_F(TemplateLibrary, BuiltInTemplatesInNameOrderWithSeparatorsAtGaps)
{
    AddBuiltIn({ "0005c.ly3", "0002broken.ly3", "0001a.ly3", "0001.ly3", "readme.ly3", "0006d.LY3" });
    tessellon_test::WriteFile(GetLayoutsFolder() + "/0004damaged.ly3", "KVR-LAYOUT damaged");
    CLayoutTemplateLibrary library(&m_loader);
    EXPECT_TRUE(library.Load());

    // 0004 cannot be read but still counts for the gap test.
    EXPECT_EQ(Titles(library), (std::vector<std::string> { "a", "broken", "-", "c" }));
    // The separator is counted too: a, broken, the separator and c.
    EXPECT_EQ(library.m_nBuiltInCount, 4);
    const CLayoutBox& separator = library.m_vecTemplates[2];
    EXPECT_EQ(separator.m_nType, 8);
    EXPECT_EQ(separator.m_strTitle, std::string(46, '-'));
    EXPECT_EQ(separator.m_nWidth, 100);
    EXPECT_FALSE(separator.m_bVertical);

    const std::string folder = GetLayoutsFolder();
    // The picture path is the layout's path with .png as the extension. Neither the separator nor
    // the damaged file leads to a request.
    EXPECT_EQ(m_loader.m_vecPaths,
        (std::vector<std::string> {
            folder + "/0001a.png", folder + "/0002broken.png", folder + "/0005c.png" }));
    // Thumbnails share their index with the built-in entries, so the broken picture at 1 and the
    // separator at 2 hold null instead of being left out.
    ASSERT_EQ(library.m_vecThumbnails.size(), 4u);
    EXPECT_NE(library.m_vecThumbnails[0], nullptr);
    EXPECT_EQ(library.m_vecThumbnails[1], nullptr);
    EXPECT_EQ(library.m_vecThumbnails[2], nullptr);
    EXPECT_NE(library.m_vecThumbnails[3], nullptr);
}

TEST_F(TemplateLibrary, AFirstNumberAboveOneStartsWithASeparator)
{
    AddBuiltIn({ "0003first.ly3" });
    // A null loader is allowed; the thumbnail list still gets one entry for each built-in item,
    // here the separator and the template.
    CLayoutTemplateLibrary library(nullptr);
    library.Load();
    EXPECT_EQ(Titles(library), (std::vector<std::string> { "-", "first" }));
    EXPECT_EQ(library.m_vecThumbnails.size(), 2u);
}

TEST_F(TemplateLibrary, AMissingLayoutsFolderIsReported)
{
    CLayoutTemplateLibrary library(&m_loader);
    EXPECT_FALSE(library.Load());
    EXPECT_TRUE(library.m_vecTemplates.empty());
}

// The user's library is in the refused version 7000, so the copy in the program folder is used in
// its place.
TEST_F(TemplateLibrary, CustomTemplatesComeFromTheUserLibraryThenTheProgramCopy)
{
    AddBuiltIn({ "0001a.ly3" });
    tessellon_test::WriteFile(
        GetProgramFolder() + "/custom.lay", tessellon_test::ReadFile(FixturePath("custom_8500.lay")));
    tessellon_test::WriteFile(UserLibrary(), tessellon_test::ReadFile(FixturePath("custom_7000.lay")));
    {
        CLayoutTemplateLibrary library(&m_loader);
        library.Load();
        EXPECT_EQ(Titles(library), (std::vector<std::string> { "a", "sitemain title", "My advert" }));
        EXPECT_EQ(library.m_nBuiltInCount, 1);
    }
    // The destructor wrote the custom templates to the user's library; the
    // library it could not read was kept aside.
    std::vector<CLayoutBox> saved;
    ASSERT_TRUE(ReadCustomLayoutLibrary(UserLibrary(), saved));
    // Only the two custom templates are saved; the built-in a is not among them.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].m_strTitle, "My advert");
    EXPECT_EQ(tessellon_test::ReadFile(UserLibrary() + ".bad"),
        tessellon_test::ReadFile(FixturePath("custom_7000.lay")));
}

// The first template in the cut file is still intact, yet it is not listed either. The damaged
// bytes survive under the .bad name.
TEST_F(TemplateLibrary, ADamagedLibraryAddsNoTemplateTwice)
{
    const std::string library8500 = tessellon_test::ReadFile(FixturePath("custom_8500.lay"));
    tessellon_test::WriteFile(UserLibrary(), library8500.substr(0, library8500.size() - 10));
    {
        CLayoutTemplateLibrary library(&m_loader);
        library.Load();
        EXPECT_TRUE(library.m_vecTemplates.empty());
    }
    EXPECT_EQ(
        tessellon_test::ReadFile(UserLibrary() + ".bad"), library8500.substr(0, library8500.size() - 10));
}

// The fault: a second damaged library replaced the first one's ".bad" copy.
TEST_F(TemplateLibrary, ASecondDamagedLibraryKeepsTheFirstCopy)
{
    const std::string library8500 = tessellon_test::ReadFile(FixturePath("custom_8500.lay"));
    const std::string first = library8500.substr(0, library8500.size() - 10);
    // Cut to a different length than the first, so the two copies can be told apart.
    const std::string second = library8500.substr(0, library8500.size() - 20);
    for (const std::string& damaged : { first, second }) {
        tessellon_test::WriteFile(UserLibrary(), damaged);
        // Lives for one round of the loop, so its destructor has finished before the next damaged
        // file is written.
        CLayoutTemplateLibrary library(&m_loader);
        library.Load();
    }
    EXPECT_EQ(tessellon_test::ReadFile(UserLibrary() + ".bad"), first);
    EXPECT_EQ(tessellon_test::ReadFile(UserLibrary() + ".bad2"), second);
}

// Follows custom templates through adding, renaming and saving. The display name is kept in
// m_strTitle and the tag name in m_strName, and a second library reads both back from the file.
TEST_F(TemplateLibrary, CustomTemplatesAreAddedRenamedAndKept)
{
    {
        CLayoutTemplateLibrary library(&m_loader);
        library.Load();
        CLayoutBox box;
        box.m_strName = "header";
        box.m_strTitle = "own title";
        box.m_vecChildren.resize(2);
        library.AddTemplate("", box);
        library.AddTemplate("Named", box);
        // A template copied from the library's own work box.
        library.AddTemplate("Copy", *library.GetTemplate(0));
        library.SetTemplateDisplayName(1, "Renamed");
        library.SetTemplateTagName(1, "tag");
        EXPECT_EQ(Titles(library), (std::vector<std::string> { "own title", "Renamed", "Copy" }));
        // Adding entries can move the boxes in the vector, so each child's parent pointer is
        // compared with the box's present address. The loop needs references for this; a copy
        // would have another address.
        for (const CLayoutBox& t : library.m_vecTemplates) {
            EXPECT_EQ(t.m_pParent, nullptr);
            EXPECT_EQ(t.m_vecChildren[0].m_pParent, &t);
        }
        // Three templates give the valid indices 0 to 2; both 3 and -1 must throw.
        EXPECT_THROW(library.GetTemplate(3), std::out_of_range);
        EXPECT_THROW(library.SetTemplateDisplayName(-1, "x"), std::out_of_range);
    }
    CLayoutTemplateLibrary again(&m_loader);
    again.Load();
    EXPECT_EQ(Titles(again), (std::vector<std::string> { "own title", "Renamed", "Copy" }));
    EXPECT_EQ(again.m_vecTemplates[1].m_strName, "tag");
}

// Without a Load the library does not know what the user's file holds, so writing its own list
// would lose those templates. The destructor therefore writes nothing, and the template New is
// dropped.
TEST_F(TemplateLibrary, AUserLibraryThatWasNeverReadIsNeverOverwritten)
{
    const std::string mine = tessellon_test::ReadFile(FixturePath("custom_8500.lay"));
    tessellon_test::WriteFile(UserLibrary(), mine);
    {
        CLayoutTemplateLibrary library(&m_loader);
    }
    EXPECT_EQ(tessellon_test::ReadFile(UserLibrary()), mine);
    {
        // Not even when templates were added to the list that lacks them.
        CLayoutTemplateLibrary library(&m_loader);
        library.AddTemplate("New", CLayoutBox());
    }
    EXPECT_EQ(tessellon_test::ReadFile(UserLibrary()), mine);
}

// The template Added exists only in memory before the second Load, yet it must survive it, once,
// behind the two from the file. The saved file then holds 2 + 1 = 3 templates, without the
// built-in one.
TEST_F(TemplateLibrary, LoadingAgainListsEveryTemplateOnce)
{
    AddBuiltIn({ "0001a.ly3" });
    tessellon_test::WriteFile(UserLibrary(), tessellon_test::ReadFile(FixturePath("custom_8500.lay")));
    {
        CLayoutTemplateLibrary library(&m_loader);
        library.Load();
        library.AddTemplate("Added", CLayoutBox());
        library.Load();
        EXPECT_EQ(
            Titles(library), (std::vector<std::string> { "a", "sitemain title", "My advert", "Added" }));
        EXPECT_EQ(library.m_nBuiltInCount, 1);
        EXPECT_EQ(library.m_vecThumbnails.size(), 1u);
    }
    std::vector<CLayoutBox> saved;
    ASSERT_TRUE(ReadCustomLayoutLibrary(UserLibrary(), saved));
    EXPECT_EQ(saved.size(), 3u);
}

// Type, width and children come from the template. The percent flag, flexible height, bottom space
// and parent stay those of the target, so a bottom space of 40 is not replaced by 5.
TEST_F(TemplateLibrary, ApplyingKeepsTheTargetsPlaceAndSizing)
{
    CLayoutTemplateLibrary library(&m_loader);
    CLayoutBox source;
    source.m_nType = 3;
    source.m_strName = "advert";
    source.m_nWidth = 300;
    source.m_nBottomSpace = 5;
    source.m_vecChildren.resize(1);
    source.m_vecChildren[0].m_strName = "inner";
    library.AddTemplate("Advert", source);

    CLayoutBox page;
    page.m_strName = "sitemain";
    page.m_vecChildren.resize(1);
    page.LinkParents(nullptr);
    // Refers into the page's vector, so the page must not gain or lose children while it is in
    // use.
    CLayoutBox& target = page.m_vecChildren[0];
    target.m_strName = "box7";
    target.m_bWidthPercent = true;
    target.m_nWidth = 50;
    target.m_bFlexibleHeight = true;
    target.m_nBottomSpace = 40;

    // Holds the names in use. ApplyTemplate reads it to avoid duplicates and adds the names it
    // hands out.
    CNameSet names { "sitemain", "box7", "advert", "inner" };
    // The last argument decides whether the target takes the template's name; with false it stays
    // box7.
    library.ApplyTemplate(0, target, names, false);
    EXPECT_EQ(target.m_nType, 3);
    EXPECT_EQ(target.m_nWidth, 300);
    EXPECT_TRUE(target.m_bWidthPercent);
    EXPECT_TRUE(target.m_bFlexibleHeight);
    EXPECT_EQ(target.m_nBottomSpace, 40);
    EXPECT_EQ(target.m_pParent, &page);
    EXPECT_EQ(target.m_strName, "box7");
    // "inner" is taken in the page: the inner box may not repeat it (a name
    // is an id in the generated page).
    EXPECT_EQ(target.m_vecChildren[0].m_strName, "inner2");
    EXPECT_EQ(target.m_vecChildren[0].m_pParent, &target);

    // The second call takes the template's name as well. Since advert is taken, the target becomes
    // advert2. The name inner2 given out by the first call still counts as used, so the child
    // becomes inner3.
    library.ApplyTemplate(0, target, names, true);
    EXPECT_EQ(target.m_strName, "advert2");
    EXPECT_EQ(target.m_vecChildren[0].m_strName, "inner3");
    EXPECT_TRUE(names.count("advert2") && names.count("inner3"));
}

// A chain of single children, `levels` levels in all.
CLayoutBox DeepTemplate(int levels)
{
    // The root counts as level 1, so 3 levels give deep, level2 and level3, and a count of 1 gives
    // the root alone.
    CLayoutBox root;
    root.m_strName = "deep";
    CLayoutBox* box = &root;
    for (int level = 2; level <= levels; ++level) {
        // Each vector receives a single element and is not changed again, so the pointer to the
        // newest box stays valid as the chain grows.
        box = &box->m_vecChildren.emplace_back();
        box->m_strName = "level" + std::to_string(level);
    }
    // Done once the chain is complete, so every link refers to a box in its place.
    root.LinkParents(nullptr);
    return root;
}

// The fault: one template deeper than the library file holds made the whole
// library unreadable, and every custom template was set aside with it.
TEST_F(TemplateLibrary, ATemplateTooDeepForTheLibraryIsRefused)
{
    {
        CLayoutTemplateLibrary library(&m_loader);
        library.Load();
        // The limit itself is still accepted and one level more is refused. Reading the file back
        // below shows that a template at the limit can also be saved and loaded.
        EXPECT_TRUE(library.AddTemplate("Kept", DeepTemplate(kMaxLayoutTreeDepth)));
        EXPECT_FALSE(library.AddTemplate("Too deep", DeepTemplate(kMaxLayoutTreeDepth + 1)));
        EXPECT_EQ(Titles(library), (std::vector<std::string> { "Kept" }));
    }
    CLayoutTemplateLibrary again(&m_loader);
    again.Load();
    EXPECT_EQ(Titles(again), (std::vector<std::string> { "Kept" }));
}

// The top of a three-level template replaces the target, so it adds two levels below it. A target
// at the limit minus 2 ends exactly at the limit; one level deeper would pass it by one and is
// refused.
TEST_F(TemplateLibrary, ATemplateIsNotAppliedWhereItWouldNestTooDeeply)
{
    CLayoutTemplateLibrary library(&m_loader);
    ASSERT_TRUE(library.AddTemplate("Three levels", DeepTemplate(3)));
    CNameSet names;
    // The template's top lands at the target's level.
    CLayoutBox fits = DeepTemplate(kMaxLayoutTreeDepth - 2);
    CLayoutBox* target = &fits;
    // Walks down to the only box without children, which is the deepest level of the chain.
    while (!target->m_vecChildren.empty()) {
        target = &target->m_vecChildren.front();
    }
    EXPECT_TRUE(library.ApplyTemplate(0, *target, names, true));
    fits.LinkParents(nullptr);
    EXPECT_EQ(CountTreeLevels(fits), kMaxLayoutTreeDepth);

    CLayoutBox tooDeep = DeepTemplate(kMaxLayoutTreeDepth - 1);
    target = &tooDeep;
    while (!target->m_vecChildren.empty()) {
        target = &target->m_vecChildren.front();
    }
    // The call asks for the template's name, so an unchanged name, together with the level count,
    // shows that a refusal leaves the target as it was.
    const std::string name = target->m_strName;
    EXPECT_FALSE(library.ApplyTemplate(0, *target, names, true));
    EXPECT_EQ(target->m_strName, name);
    EXPECT_EQ(CountTreeLevels(tooDeep), kMaxLayoutTreeDepth - 1);
}

} // namespace
