// The gradient and line strips of the menus' hovers, the rich hovers'
// backgrounds and the small boxes' title bars, written through the real
// image generator: the rule names a picture, the picture is on disk, giflib
// decodes it, and it holds the strip's colours.
#include "model/box/slots/menu_slots.h"
#include "model/box/slots/rich_hover_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "tests/generator/element_writer_fixture.h"
#include "tests/imaging/decoders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

using namespace tessellon_test;

constexpr COLORREF kFirst = RGB(200, 40, 10);
constexpr COLORREF kSecond = RGB(20, 180, 240);

// What a strip shows: a blend of its two colours, or a line of some
// pixels in the first colour at one end of a strip in the second.
enum class CStripLook
{
    Blend,
    LineAtStart,
    LineAtEnd,
};

struct CStripCase
{
    std::string m_strName;
    ElementType m_type;
    int m_nStyle;
    // The menu's direction; the strip runs across the item.
    bool m_bHorizontal = true;
    CStripLook m_look = CStripLook::Blend;
    int m_nLine = 0;
};

// A menu of two items with the hover style.
CLayoutBox Menu(const CStripCase& c)
{
    CLayoutBox box = Element(ElementType::Menu, "menu", 300, 30);
    CElementData& data = box.m_element;
    data[MenuSlots::Horizontal] = c.m_bHorizontal;
    data[MenuSlots::Hover] = c.m_nStyle;
    data[MenuSlots::HoverColor2] = kFirst;
    data[MenuSlots::HoverColor3] = kSecond;
    data.m_vecRows = { "Home", "index.html", "", "About", "about.html", "" };
    return box;
}

CLayoutBox RichHover(const CStripCase& c)
{
    CLayoutBox box = Element(ElementType::RichHover, "hover", 200, 30);
    CElementData& data = box.m_element;
    data[RichHoverSlots::HoverBackground] = c.m_nStyle;
    data[RichHoverSlots::Background1] = kFirst;
    data[RichHoverSlots::Background2] = kSecond;
    data[RichHoverSlots::LinkText] = "Hover";
    data[RichHoverSlots::Address] = "index.html";
    return box;
}

// A small box with a coloured title bar of 24 px and a gradient over it.
CLayoutBox SmallBoxTitle(const CStripCase& c)
{
    CLayoutBox box = Element(c.m_type, "sm", 200, 150);
    CElementData& data = box.m_element;
    data[SmallBoxSlots::TitleStyle] = 3;
    data[SmallBoxSlots::TitleHeight] = 24;
    data[SmallBoxSlots::TitleBackShape] = c.m_nStyle;
    data[SmallBoxSlots::TitleBack1] = kFirst;
    data[SmallBoxSlots::TitleBack2] = kSecond;
    data[SmallBoxSlots::Title] = "News";
    return box;
}

void PrintTo(const CStripCase& value, std::ostream* out)
{
    *out << value.m_strName;
}

std::vector<CStripCase> Cases()
{
    std::vector<CStripCase> cases;
    static const char* const kNames[] = { "Menu", "VerticalMenu", "RichHover", "SmallBoxTitle" };
    auto add = [&](int family, ElementType type, int style, bool horizontal, CStripLook look, int line) {
        cases.push_back({ kNames[family] + std::to_string(style), type, style, horizontal, look, line });
    };
    for (int style = 6; style <= 23; ++style) {
        const CStripLook look = style <= 12 ? CStripLook::Blend
            : style <= 14                   ? CStripLook::LineAtStart
                                            : CStripLook::LineAtEnd;
        add(0, ElementType::Menu, style, true, look, style == 13 || style == 15 ? 3 : 4);
    }
    for (int style = 6; style <= 10; ++style) {
        const CStripLook look = style == 6 ? CStripLook::Blend
            : style <= 8                   ? CStripLook::LineAtStart
                                           : CStripLook::LineAtEnd;
        add(1, ElementType::Menu, style, false, look, style == 7 || style == 9 ? 3 : 4);
    }
    for (int style = 4; style <= 10; ++style) {
        add(2, ElementType::RichHover, style, true, CStripLook::Blend, 0);
    }
    for (int style = 3; style <= 9; ++style) {
        add(3, style % 2 ? ElementType::SmallBold : ElementType::SmallImageComment, style, true,
            CStripLook::Blend, 0);
    }
    return cases;
}

class StripPictures : public testing::TestWithParam<CStripCase>, public ElementWriterFixture
{
};

// Whether every channel of the colour lies between those of the two.
bool Between(COLORREF colour, COLORREF a, COLORREF b)
{
    const int shifts[] = { 0, 8, 16 };
    return std::all_of(std::begin(shifts), std::end(shifts), [&](int shift) {
        const int value = int(colour >> shift) & 255;
        const int low = std::min(int(a >> shift) & 255, int(b >> shift) & 255);
        const int high = std::max(int(a >> shift) & 255, int(b >> shift) & 255);
        return value >= low && value <= high;
    });
}

TEST_P(StripPictures, TheRuleNamesADecodablePictureInTheStripsColours)
{
    const CStripCase& c = GetParam();
    CLayoutBox box = c.m_type == ElementType::Menu ? Menu(c)
        : c.m_type == ElementType::RichHover       ? RichHover(c)
                                                   : SmallBoxTitle(c);
    const CWritten written = Write(box);

    std::smatch match;
    ASSERT_TRUE(std::regex_search(written.m_strStyle, match, std::regex(R"re(url\("([^"]+)"\))re")))
        << written.m_strStyle;
    const fs::path file = m_scratch.Path("site") / fs::path(match[1].str());
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    const DecodedGif gif = DecodeGif(ReadWholeFile(file));
    ASSERT_TRUE(gif.ok) << gif.error;
    ASSERT_EQ(gif.frames.size(), 1u);

    // A horizontal menu's strip runs down the item, a vertical one's across.
    const bool down = c.m_bHorizontal;
    EXPECT_EQ(down ? gif.width : gif.height, 1);
    const int length = down ? gif.height : gif.width;
    ASSERT_GT(length, 4);
    std::vector<COLORREF> pixels;
    for (const uint8_t index : gif.frames[0].indices) {
        ASSERT_LT(size_t(index), gif.palette.size());
        pixels.push_back(gif.palette[index]);
    }
    if (c.m_look == CStripLook::Blend) {
        EXPECT_NE(std::find(pixels.begin(), pixels.end(), kFirst), pixels.end());
        EXPECT_NE(std::count(pixels.begin(), pixels.end(), kFirst), length);
        for (const COLORREF pixel : pixels) {
            EXPECT_TRUE(Between(pixel, kFirst, kSecond)) << std::hex << pixel;
        }
        return;
    }
    for (int at = 0; at < length; ++at) {
        const bool inLine
            = c.m_look == CStripLook::LineAtStart ? at < c.m_nLine : at >= length - c.m_nLine;
        EXPECT_EQ(pixels[size_t(at)], inLine ? kFirst : kSecond) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(RealBuilders, StripPictures, testing::ValuesIn(Cases()),
    [](const testing::TestParamInfo<CStripCase>& info) { return info.param.m_strName; });

} // namespace
