// What the fixtures in tests/data/theme_layout hold (make_fixtures.py writes
// them from the format tables), checked field by field here from the same
// tables, never from our own writer; and the scratch user folders the
// theme and layout routines place their files in.
#pragma once

#include "model/box/layout_box.h"
#include "model/files/program_folders.h"
#include "model/formats/binary_writer.h"
#include "model/formats/element_record_positions.h"
#include "model/types.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace theme_layout_fixture {

namespace fs = std::filesystem;

inline std::string FixturePath(const std::string& name)
{
    return std::string(TESSELLON_TEST_DATA_DIR) + "/theme_layout/" + name;
}

inline std::vector<uint8_t> FixtureBytes(const std::string& name)
{
    const std::string text = tessellon_test::ReadFile(FixturePath(name));
    return std::vector<uint8_t>(text.begin(), text.end());
}

inline std::vector<uint8_t> FileBytes(const std::string& path)
{
    const std::string text = tessellon_test::ReadFile(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// The bytes a body writer produces.
inline std::vector<uint8_t> WriteToMemory(const std::function<void(CBinaryWriter&)>& body)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    {
        CBinaryWriter writer(memory);
        body(writer);
    }
    std::fclose(memory);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

constexpr COLORREF Rgb(int r, int g, int b)
{
    return RGB(uint8_t(r), uint8_t(g), uint8_t(b));
}

// The references the fixtures' trees hold and the files they embed.
inline const std::string kBackgroundReference = "<USERTHEME>\\bg.png";
inline const std::string kLogoReference = "C:\\pics\\logo.gif";
inline const std::string kBackgroundBytes = "\x89PNG fake background";
inline const std::string kLogoBytes = "GIF89a fake logo";
inline const std::string kThumbnailBytes = "BM fake thumbnail bytes";

// The sample tree of make_fixtures.py read from a file of the version:
//   sitemain (group) > logo1 (Logo), text1 (Big Text Box) > bar1 (Empty Bar)
// Fields the version lacks must hold the box defaults.
inline void ExpectSampleTree(const CLayoutBox& root, int version)
{
    SCOPED_TRACE("sample tree of version " + std::to_string(version));
    EXPECT_EQ(root.m_strName, "sitemain");
    EXPECT_EQ(root.m_nWidth, 760);
    EXPECT_EQ(root.m_nHeight, 960);
    EXPECT_FALSE(root.m_bVertical);
    ASSERT_EQ(root.m_vecChildren.size(), 2u);
    const CLayoutBox& logo = root.m_vecChildren[0];
    const CLayoutBox& text = root.m_vecChildren[1];
    ASSERT_EQ(text.m_vecChildren.size(), 1u);
    const CLayoutBox& bar = text.m_vecChildren[0];

    EXPECT_EQ(logo.m_nType, 1);
    EXPECT_EQ(logo.m_strName, "logo1");
    EXPECT_EQ(logo.m_strTitle, "logo1 title");
    EXPECT_EQ(logo.m_rcSpace, (RECT { 1, 2, 3, 4 }));
    EXPECT_EQ(logo.m_font.m_strFamily, "Arial");
    EXPECT_EQ(logo.m_font.m_clrColor, Rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(logo.m_border.m_nPriority, 312);
    EXPECT_EQ(CElementRecordPositions::Texts(logo.m_element)[0], "Logo text");
    EXPECT_EQ(logo.m_element.m_vecRows, (std::vector<std::string> { "row one", "row two" }));
    EXPECT_EQ(text.m_nType, 15);
    EXPECT_EQ(bar.m_nType, 8);
    EXPECT_EQ(bar.m_strName, "bar1");
    EXPECT_EQ(bar.m_strCustomTagAfterDivStart, "<!--s-->");
    EXPECT_EQ(bar.m_strCustomDivStyle, "color:red;");
    EXPECT_EQ(bar.m_strCustomTagBeforeDivEnd, "<!--e-->");

    // The fields that came with later versions.
    EXPECT_EQ(logo.m_bLocked, version >= 2000);
    EXPECT_EQ(text.m_element.m_vecNumbers,
        (version >= 2000 ? std::vector<int32_t> { 7, 8, 9 } : std::vector<int32_t> {}));
    EXPECT_EQ(CElementRecordPositions::Flags(logo.m_element)[7], version >= 3000);
    EXPECT_EQ(CElementRecordPositions::Values(logo.m_element)[16], version >= 3000 ? 116 : 0);
    EXPECT_EQ(CElementRecordPositions::Colors(logo.m_element)[11], version >= 3000 ? Rgb(12, 24, 36) : COLORREF(0));
    EXPECT_EQ(CElementRecordPositions::Texts(logo.m_element)[5], version >= 3000 ? "t5" : "");
    EXPECT_EQ(logo.m_element.m_vecRows2,
        (version >= 3000 ? std::vector<std::string> { "cell" } : std::vector<std::string> {}));
    EXPECT_EQ(logo.m_font.m_fSize, version >= 4000 ? 12.5f : 12.0f);
    EXPECT_EQ(logo.m_font.m_nLetterSpacing, version >= 4000 ? -2 : 0);
    EXPECT_EQ(logo.m_nBottomSpace, version >= 5000 ? 33 : 20);
    EXPECT_EQ(logo.m_strCustomCss, version >= 5000 ? "#x{}" : "");
    EXPECT_EQ(logo.m_border.m_rcShade, version >= 6000 ? (RECT { 5, 6, 7, 8 }) : (RECT { 30, 30, 30, 30 }));
    EXPECT_EQ(logo.m_border.m_cornerImages.m_strTopLeft, version >= 8500 ? "tl.png" : "");
    EXPECT_EQ(logo.m_border.m_cornerImages.m_strBottomRight, version >= 8500 ? "br.png" : "");
    // Big Text Box rows became HTML in 8100.
    ASSERT_FALSE(text.m_element.m_vecRows.empty());
    EXPECT_EQ(text.m_element.m_vecRows[0], version >= 8100 ? "a  b" : "a &nbsp;b");
    if (version >= 2000) {
        EXPECT_EQ(logo.m_background.m_nGradientType, 7);
        EXPECT_EQ(logo.m_background.m_clrDecoration2, Rgb(3, 102, 202));
        EXPECT_EQ(logo.m_background.m_nPosition, version >= 5000 ? 6 : 0);
        EXPECT_EQ(logo.m_background.m_clrUnderColor, Rgb(9, 8, 7));
    } else {
        // Old type 4: a picture without an under colour.
        EXPECT_EQ(logo.m_background.m_nKind, 10);
        EXPECT_FALSE(logo.m_background.m_bUnderColor);
        EXPECT_EQ(logo.m_background.m_clrColor, Rgb(0x11, 0x22, 0x33));
    }
}

// The scratch home with its user folders; the user theme folder is where
// embedded files and installed themes land.
class CUserFolders
{
public:
    CUserFolders() { fs::create_directories(m_scratch.Path("home/Documents")); }
    std::string UserThemeFolder() const { return GetUserThemeFolder(); }
    std::string UserTheme(const std::string& name) const { return GetUserThemeFolder() + "/" + name; }
    // Every entry of the scratch tree outside the user theme folder, to
    // show that nothing was written anywhere else.
    std::map<std::string, std::string> Outside() const
    {
        std::map<std::string, std::string> all = tessellon_test::SnapshotTree(m_scratch.Root());
        const std::string prefix = fs::path(UserThemeFolder()).lexically_relative(m_scratch.Root()).string();
        std::map<std::string, std::string> outside;
        for (const auto& [key, value] : all) {
            const bool inside = key.compare(0, prefix.size(), prefix) == 0;
            // The folders that lead to it are made with it.
            const bool leadsThere = value == "<dir>" && prefix.compare(0, key.size() + 1, key + "/") == 0;
            if (!inside && !leadsThere) {
                outside[key] = value;
            }
        }
        return outside;
    }
    std::map<std::string, std::string> Placed() const
    {
        return tessellon_test::SnapshotTree(UserThemeFolder());
    }
    tessellon_test::CScratchFolder& Scratch() { return m_scratch; }

private:
    tessellon_test::CScratchFolder m_scratch;
};

// Lets a file grow to at most `bytes` while it lives, so that a write fails
// half-way (as on a full disk) even for root.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// A file's prefixes: every length up to 64 bytes, then every 7th, so that
// each field of the head and a sample of every later field is cut.
inline std::vector<size_t> PrefixLengths(size_t size)
{
    std::vector<size_t> lengths;
    for (size_t n = 0; n < size; n += n < 64 ? 1 : 7) {
        lengths.push_back(n);
    }
    lengths.push_back(size - 1);
    return lengths;
}

} // namespace theme_layout_fixture
