// A box's site is the same before and after its pages are looked at, and
// the layout and theme files carry the user's file whenever the site does:
// a table over every element kind and the choice values its writer and its
// pages read, stored values outside their lists included. Each box is
// written once as it was stored, then the Element Tool shows it and every
// one of its tabs, and it is written again.
#include "model/box/element_defaults.h"
#include "model/box/slots/advert_slots.h"
#include "model/box/slots/big_mixed_box_slots.h"
#include "model/box/slots/big_text_box2_slots.h"
#include "model/box/slots/custom_list_slots.h"
#include "model/box/slots/free_style_slots.h"
#include "model/box/slots/image_link_slots.h"
#include "model/box/slots/image_slots.h"
#include "model/box/slots/logo_slots.h"
#include "model/box/slots/menu_slots.h"
#include "model/box/slots/position_slots.h"
#include "model/box/slots/search_bar_slots.h"
#include "model/box/slots/small_box_slots.h"
#include "model/formats/embedded_files.h"
#include "tests/element_tool_core/element_tool_random_steps.h"
#include "tests/generator/element_writer_fixture.h"
#include "tests/support/file_signatures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One stored setting of a kind and the values it is tried with.
struct CChoice
{
    const char* m_pszName;
    std::vector<ElementType> m_vecKinds;
    std::function<void(CElementData&, int32_t)> m_fnSet;
    std::vector<int32_t> m_vecValues;
};

template <typename Slot> std::function<void(CElementData&, int32_t)> Value(Slot slot)
{
    return [slot](CElementData& data, int32_t value) { data[slot] = value; };
}

std::function<void(CElementData&, int32_t)> Flag(CFlagSlot slot)
{
    return [slot](CElementData& data, int32_t value) { data[slot] = value != 0; };
}

// The kinds of the six small boxes.
const std::vector<ElementType> kSmallBoxes = { ElementType::SmallBold, ElementType::SmallShade,
    ElementType::SmallImage, ElementType::SmallComment, ElementType::SmallImageLink,
    ElementType::SmallImageComment };

std::vector<ElementType> EveryElementKind()
{
    std::vector<ElementType> kinds;
    for (int32_t kind = 1; kind < kElementTypeCount; ++kind) {
        kinds.push_back(ElementType(kind));
    }
    return kinds;
}

const std::vector<CChoice>& Choices()
{
    using K = ElementType;
    static const std::vector<CChoice> choices = {
        // Every kind as a new box holds it, and with the user's file named.
        { "new box", EveryElementKind(), [](CElementData&, int32_t) {}, { 0 } },
        { "logo text picture", { K::Logo }, Flag(LogoSlots::TextImage), { 0, 1 } },
        { "advert text picture", { K::Advert }, Flag(AdvertSlots::TextImage), { 0, 1 } },
        // The sub-menus' looks: bit 0 the plain look given, bit 1 their own
        // look, bit 2 their own sizes given; bit 3 list spaces of their own.
        { "menu sub-menu look", { K::Menu },
            [](CElementData& data, int32_t bits) {
                data[MenuSlots::SubMenuLookGiven] = (bits & 1) != 0;
                data[MenuSlots::SubMenuCustom] = (bits & 2) != 0;
                data[MenuSlots::SubMenuSizesGiven] = (bits & 4) != 0;
                data[MenuSlots::SubMenuWidth] = 222;
                data[MenuSlots::SubMenuEachSpace] = RECT { 7, 8, 9, 4 };
                if ((bits & 8) != 0) {
                    data[MenuSlots::SubMenuSpace] = RECT { 3, 4, 5, 6 };
                }
            },
            { 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14 } },
        { "menu z-index", { K::Menu }, Value(MenuSlots::ZIndex), { -1, 0, 5 } },
        { "search button kind", { K::SearchBar }, Value(SearchBarSlots::ButtonKind), { -1, 0, 1, 2, 3, 7 } },
        // A stock button with the number of an older box, and a file name.
        { "search stock number", { K::SearchBar },
            [](CElementData& data, int32_t number) {
                data[SearchBarSlots::ButtonKind] = SearchBarSlots::kStockButton;
                data[SearchBarSlots::StockButtonNumber] = number;
                data[SearchBarSlots::StockButton] = "own button.gif";
            },
            { -1, 0, 5, 9, 10, 12, kStockButtonConverted } },
        { "small box text type", kSmallBoxes,
            [](CElementData& data, int32_t type) {
                data[SmallBoxSlots::HasContents] = true;
                data[SmallBoxSlots::TextType] = type;
            },
            { -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } },
        { "mixed box picture source", { K::BigMixedBox }, Value(BigMixedBoxSlots::ImageSource),
            { -1, 0, 1, 10, 11 } },
        { "mixed box stock picture", { K::BigMixedBox }, Value(BigMixedBoxSlots::StockPicture),
            { -1, 0, 5, 10, 11, 12 } },
        // The placeholder picture's size: width and height as w * 1000 + h.
        { "mixed box placeholder size", { K::BigMixedBox },
            [](CElementData& data, int32_t size) {
                data[BigMixedBoxSlots::StockPicture] = BigMixedBoxSlots::kPlaceholderPicture;
                data[BigMixedBoxSlots::CustomWidth] = size / 1000;
                data[BigMixedBoxSlots::CustomHeight] = size % 1000;
            },
            { 0, 40, 30000, 30020, -5040 } },
        { "image link source", { K::SimpleImageLink }, Value(ImageLinkSlots::Source), { -1, 0, 1, 2 } },
        { "custom list symbol source", { K::CustomList }, Value(CustomListSlots::SymbolSource),
            { -1, 0, 1, 10 } },
        // The frame's spaces: width and height as w * 1000 + h.
        { "custom list frame spaces", { K::CustomList },
            [](CElementData& data, int32_t size) {
                data[CustomListSlots::FrameWidth] = size / 1000;
                data[CustomListSlots::FrameHeight] = size % 1000;
            },
            { 0, 3, 3000, 4005 } },
        { "flash source", { K::FlashFrame }, Value(FlashFrameSlots::Source), { -1, 0, 1, 2 } },
        { "flash place", { K::FlashFrame }, Value(FlashFrameSlots::Place), { -1, 0, 1, 2 } },
        { "free style underline given", { K::FreeStyle }, Flag(FreeStyleSlots::UnderlineGiven), { 0, 1 } },
    };
    return choices;
}

class SiteBeforeAfterPages : public tessellon_test::ElementWriterFixture, public testing::Test
{
protected:
    SiteBeforeAfterPages()
    {
        // The Flash Frame's movie.
        tessellon_test::WriteFile(m_scratch.Path("my pictures/movie.swf"), tessellon_test::TinyMovie());
    }

    // The new box of the kind; the slots that name a user's file name the
    // user's picture (and the Search Bar's caption names it too, so a
    // caption is no file), the Flash Frame's the movie.
    CLayoutBox NewBox(ElementType kind) const
    {
        CLayoutBox box = tessellon_test::Element(kind, "el", 300, 120);
        for (const CTextSlot slot : { LogoSlots::Image, AdvertSlots::Image, SearchBarSlots::ButtonImage,
                 SearchBarSlots::Caption, BigMixedBoxSlots::ImageFile, ImageLinkSlots::Picture,
                 CustomListSlots::PicturePath, ImageSlots::Path }) {
            box.m_element[slot] = Picture();
        }
        box.m_element[FlashFrameSlots::File] = m_scratch.Path("my pictures/movie.swf");
        // Until their contents page has given them contents, the small boxes
        // and the big text boxes are written with sample contents of the
        // writer's own, which are not those the page gives; the boxes here
        // hold contents of their own.
        if (IsSmallBoxKind(int32_t(kind))) {
            box.m_element[SmallBoxSlots::HasContents] = true;
        } else if (kind == ElementType::BigTextBox) {
            box.m_element.m_vecRows = { "Contents" };
        } else if (kind == ElementType::BigTextBox2) {
            box.m_element[BigTextBox2Slots::HasContents] = true;
        }
        if (kind == ElementType::Menu) {
            // An item with a sub-menu, so that the sub-menus' rules are written.
            box.m_element.m_vecRows = { "Home", "index.html", "O", "About", "about.html", "" };
        }
        return box;
    }

    // The box's rules, markup and the images folder's files with their bytes.
    std::string Site(CLayoutBox box)
    {
        fs::remove_all(m_scratch.Path("site/images"));
        fs::create_directories(m_scratch.Path("site/images"));
        const tessellon_test::CWritten written = Write(box);
        std::string site = written.m_strStyle + "\n" + written.m_strMarkup + "\n";
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_scratch.Path("site/images"))) {
            files[entry.path().filename().string()] = tessellon_test::ReadFile(entry.path().string());
        }
        for (const auto& [name, bytes] : files) {
            site += name + " (" + std::to_string(bytes.size()) + " bytes)\n";
        }
        return site;
    }

    // Whether the written site holds a copy of the user's file.
    bool SiteCopiedUserFile() const
    {
        return fs::exists(m_scratch.Path("site/images/photo.gif"))
            || fs::exists(m_scratch.Path("site/images/movie.swf"));
    }
};

TEST_F(SiteBeforeAfterPages, SameSiteAndTheFilesCarryTheUserFile)
{
    std::mt19937 random(7);
    elementsteps::CChoiceRandom<std::mt19937> answers(random);
    elementsteps::CElementToolSteps tool(answers);
    for (const CChoice& choice : Choices()) {
        for (const ElementType kind : choice.m_vecKinds) {
            for (const int32_t value : choice.m_vecValues) {
                SCOPED_TRACE(std::string(choice.m_pszName) + ", kind " + std::to_string(int(kind)) + ", value "
                    + std::to_string(value));
                CLayoutBox box = NewBox(kind);
                choice.m_fnSet(box.m_element, value);

                const std::string before = Site(box);
                CEmbeddedFileList carried;
                CollectEmbeddedFiles(box, carried);
                if (SiteCopiedUserFile()) {
                    EXPECT_EQ(carried.size(), 1u) << "the site copies the user's file, the layout file lacks it";
                }

                // The Element Tool shows the box, then each of its tabs.
                CLayoutBox& root = tool.Root();
                root.m_vecChildren = { box };
                root.LinkParents(nullptr);
                CLayoutBox& shown = root.m_vecChildren.front();
                tool.Tool().SetCurrentBox(&shown);
                const size_t tabs = tool.Tool().GetTabs().size();
                ASSERT_GT(tabs, 0u);
                for (size_t tab = 0; tab < tabs; ++tab) {
                    tool.Tool().SelectTab(int(tab));
                }
                tool.Tool().SetCurrentBox(nullptr);
                const CLayoutBox looked = shown;
                EXPECT_EQ(Site(looked), before);
            }
        }
    }
}

} // namespace
