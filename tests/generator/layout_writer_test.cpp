/*
 * Checks the CSS text the layout writer produces for small hand-built box trees. WriteTree turns a
 * tree into render nodes, runs the writer over them and returns the whole output together with the
 * rules listed by box name. RuleOf then picks the text of one box to compare or search. The
 * background kinds share one parameterised test, fed from a table that also chooses which picture
 * builder answers the writer.
 */
#include "generator/layout_writer.h"

#include "generator/generation_settings.h"
#include "generator/render_node.h"
#include "model/box/slots/menu_slots.h"

#include "box_tree_builder.h"
#include "null_frame_pass.h"
#include "recording_builders.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace tessellon_test;

// Names every picture it is asked for, so the declarations around the
// references show.
class CNamingBuilders : public CRecordingBuilders
{
public:
    // Carries the type in the name, so a wrong type handed over by the writer shows in the
    // declaration.
    std::string WriteBoxGradient(const CImageOutputContext&, int32_t type) override
    {
        return "g" + std::to_string(type) + ".gif";
    }
    std::string WriteBoxDecoration(const CImageOutputContext&, int32_t decoration) override
    {
        return "d" + std::to_string(decoration) + ".gif";
    }
    std::string WriteVerticalGradientImage(int32_t, const CImageOutputContext&, COLORREF, COLORREF) override
    {
        return "v.gif";
    }
    std::string WriteHorizontalGradientImage(int32_t, const CImageOutputContext&, COLORREF, COLORREF) override
    {
        return "h.gif";
    }
    std::unique_ptr<CFramePass> BeginFramePass(const std::string&, const std::string&, bool, bool) override
    {
        return std::make_unique<CNullFramePass>();
    }
    void PaintBackgrounds(
        CRenderNode&, const CProject&, const CProjectPage&, const std::vector<std::string>&) override
    {
    }
};

struct CWritten
{
    std::string m_strOutput;
    CRuleList m_listRules;
};

// The root is taken by value and lives until the function returns, which the render nodes need
// because they point at the boxes they were built from. Without builders it serves boxes whose
// background is transparent.
CWritten WriteTree(CLayoutBox root, int align = 0, CImageBuilders* builders = nullptr)
{
    CGenerationSettings settings;
    settings.m_pImageBuilders = builders;
    CRenderNode node;
    CRenderNode::Build(root, node, nullptr);
    CLayoutWriter writer(&node, "/site", settings);
    writer.m_strImageFolder = "/site/images";
    // Needed for RuleOf, which searches the collected list. The plain output is filled as well, as
    // the first test checks.
    writer.m_bCollectRules = true;
    writer.m_bOnePixelFont = true;
    writer.Write(align);
    return { writer.m_strOutput, writer.m_listRules };
}

// One entry covers a box's own rule together with its wrapper, bottom space and custom rules, so
// "content" also returns #contentsp. An absent name gives a text that equals no expected rule.
std::string RuleOf(const CWritten& written, const std::string& name)
{
    for (const CRulePair& rule : written.m_listRules) {
        if (rule.m_strName == name) {
            return rule.m_strText;
        }
    }
    return "(none)";
}

TEST(LayoutWriter, RootIsNeverFloatedAndAloneCarriesTheAlignment)
{
    const CWritten written = WriteTree(MakeBox("sitemain", 760, 500, true, { MakeBox("top", 760, 100) }), 2);
    // Alignment 2 becomes the auto side margins at the end of the root's rule; the child has
    // float:left and no margin.
    EXPECT_EQ(RuleOf(written, "sitemain"),
        "#sitemain { position:relative; clear:both; width:760px; height:500px; "
        "background-color:transparent; font-size:10px; margin:0 auto 0 auto;}\r\n");
    EXPECT_EQ(RuleOf(written, "top"),
        "#top { position:relative; float:left; clear:both; width:760px; height:100px; "
        "background-color:transparent; font-size:10px;}\r\n");
    EXPECT_EQ(written.m_strOutput, RuleOf(written, "sitemain") + RuleOf(written, "top"));
}

TEST(LayoutWriter, SpacesBecomeAWrapperOfTheOuterSize)
{
    // The spaces are left, top, right, bottom. The wrapper measures 200 + 10 + 10 = 220 by 100 + 5
    // + 5 = 110, while the box keeps its size and moves in by left:10px and top:5px.
    CLayoutBox box = WithSpace(MakeBox("content", 200, 100), 10, 5, 10, 5);
    const CWritten written = WriteTree(MakeBox("sitemain", 220, 110, true, { box }));
    EXPECT_EQ(RuleOf(written, "content"),
        "#contentsp { position:relative; float:left; clear:both; width:220px; height:110px; "
        "background:transparent;  font-size:1px;} \r\n"
        "#content { position:relative; float:left; clear:both; left:10px; top:5px; width:200px; "
        "height:100px; background-color:transparent; font-size:10px;}\r\n");
}

// The fault: sizes and spaces from a project or a downloaded theme were
// summed in int, which overflowed (undefined) and wrote negative widths.
TEST(LayoutWriter, HugeSizesAndSpacesAreHeldToTheRange)
{
    const int32_t most = std::numeric_limits<int32_t>::max();
    // The wrapper's width is the largest int32_t plus 10 on each side, and the bottom-space height
    // is the top space plus the bottom one, twice the largest value. Both have to stop at
    // 2147483647.
    CLayoutBox box = Flexible(WithSpace(MakeBox("huge", most, most), 10, most, 10, most), 20);
    const std::string rule = RuleOf(WriteTree(MakeBox("sitemain", 100, 100, true, { box })), "huge");
    EXPECT_NE(rule.find("#hugesp { position:relative; float:left; clear:both; width:2147483647px;"),
        std::string::npos)
        << rule;
    EXPECT_NE(rule.find("#hugebot { position:relative; float:left; clear:both; width:2147483647px; "
                        "height:2147483647px;"),
        std::string::npos)
        << rule;
    EXPECT_EQ(rule.find(":-"), std::string::npos) << "a negative size: " << rule;
}

TEST(LayoutWriter, FlexibleElementGetsBottomSpaceRulesAndNoHeight)
{
    // Top 4 plus bottom 6 give #newsbot its 10px, and the flexible 20 becomes the padding of
    // .bspc. The height of 80 appears nowhere. A left space of 0 writes no left declaration, and
    // the root is a row here, so the box rules lack clear:both.
    CLayoutBox box
        = WithType(Flexible(WithSpace(MakeBox("news", 300, 80), 0, 4, 0, 6), 20), ElementType::EmptyBar);
    const std::string rule = RuleOf(WriteTree(MakeBox("sitemain", 300, 200, false, { box })), "news");
    EXPECT_EQ(rule,
        "#newssp { position:relative; float:left; width:300px; background:transparent;  font-size:1px;} \r\n"
        "#newsbot { position:relative; float:left; width:300px; height:10px; background:transparent;  "
        "font-size:1px;} \r\n"
        "#news { position:relative; float:left; top:4px; width:300px; background-color:transparent; "
        "font-size:10px;}\r\n"
        "#news .bspc {padding-bottom:20px; clear:both; font-size:1px;}\r\n");
    // A flexible group has no bottom-space element.
    const std::string group
        = RuleOf(WriteTree(MakeBox("sitemain", 300, 200, true, { Flexible(MakeBox("g", 0, 0), 20) })), "g");
    EXPECT_EQ(group.find(".bspc"), std::string::npos);
    EXPECT_NE(group.find(" width:0;"), std::string::npos) << "a zero size has no unit";
}

TEST(LayoutWriter, MenusLiftTheirGroups)
{
    CLayoutBox menu = WithType(MakeBox("menu", 100, 20), ElementType::Menu);
    const CWritten plain
        = WriteTree(MakeBox("sitemain", 100, 100, true, { MakeBox("bar", 100, 20, false, { menu }) }));
    EXPECT_NE(RuleOf(plain, "menu").find(" z-index:0;}"), std::string::npos);
    EXPECT_NE(RuleOf(plain, "bar").find(" z-index:90;}"), std::string::npos);
    EXPECT_EQ(RuleOf(plain, "sitemain").find("z-index"), std::string::npos);

    // The first tree holds its own copy of the menu and is already written, so these slots affect
    // only the second one, where the menu's 5 also replaces the group's 90.
    menu.m_element[MenuSlots::ZIndexToGroup] = true;
    menu.m_element[MenuSlots::ZIndex] = 5;
    const CWritten applied
        = WriteTree(MakeBox("sitemain", 100, 100, true, { MakeBox("bar", 100, 20, false, { menu }) }));
    EXPECT_NE(RuleOf(applied, "menu").find(" z-index:5;}"), std::string::npos);
    EXPECT_NE(RuleOf(applied, "bar").find(" z-index:5;}"), std::string::npos);
}

TEST(LayoutWriter, CustomStyleNamesTheBoxEverywhere)
{
    CLayoutBox box = MakeBox("promo", 50, 50);
    box.m_strCustomCss = "#<%NAME%> p { color:red; }\r\n#<%NAME%> a { color:blue; }\r\n";
    box.m_strCustomDivStyle = " border:1px solid red;";
    const std::string rule = RuleOf(WriteTree(MakeBox("sitemain", 50, 50, true, { box })), "promo");
    // The searched text crosses the closing brace, which fixes both places: the div style is the
    // last declaration inside the box's rule, and the custom rules follow right after it.
    EXPECT_NE(
        rule.find(
            "font-size:10px; border:1px solid red;}\r\n#promo p { color:red; }\r\n#promo a { color:blue; }"),
        std::string::npos);
}

struct CBackgroundCase
{
    const char* m_pName;
    CBackgroundStyle m_background;
    bool m_bPictures;
    const char* m_pDeclaration;
};

// The type is stored both as gradient and as decoration, and the kind decides which one counts:
// (2, 9) is gradient 9, (4, 5) is decoration 5. The four colours differ, so the expected text
// shows which one the writer took.
CBackgroundStyle Background(int kind, int type = 0)
{
    CBackgroundStyle background;
    background.m_nKind = kind;
    background.m_nGradientType = type;
    background.m_nDecoration = type;
    background.m_clrColor = RGB(0x12, 0x34, 0x56);
    background.m_clrGradient1 = RGB(0xAA, 0x00, 0x01);
    background.m_clrGradient2 = RGB(0x01, 0x00, 0xBB);
    background.m_clrDecorationBack = RGB(0x0C, 0x0D, 0x0E);
    return background;
}

void PrintTo(const CBackgroundCase& value, std::ostream* out)
{
    *out << value.m_pName;
}

class LayoutBackground : public testing::TestWithParam<CBackgroundCase>
{
};

TEST_P(LayoutBackground, Declaration)
{
    CLayoutBox box = MakeBox("b", 10, 10);
    box.m_background = GetParam().m_background;
    CNamingBuilders naming;
    // Draws no box background.
    CRecordingBuilders none;
    const std::string rule = RuleOf(
        WriteTree(MakeBox("sitemain", 10, 10, true, { box }), 0, GetParam().m_bPictures ? &naming : &none),
        "b");
    // The neighbours enclose the declaration, so anything extra fails as well. For an empty
    // declaration, height:10px; must be followed at once by font-size:10px;.
    const std::string expected
        = std::string(" height:10px;") + GetParam().m_pDeclaration + " font-size:10px;}";
    EXPECT_NE(rule.find(expected), std::string::npos) << rule;
}

// Gradient 1 is backed by the second gradient colour, 3 and 9 by the first, 0 and 11 by none.
// Gradient 12 and decoration 11 run with the builder that would answer g12.gif and d11.gif, so it
// is the writer that leaves out the url(). GoogleTest needs the case names to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, LayoutBackground,
    testing::Values(CBackgroundCase { "None", Background(0), true, " background-color:transparent;" },
        CBackgroundCase { "Colour", Background(1), true, " background-color:#123456;" },
        CBackgroundCase {
            "HorizontalGradient", Background(2, 0), true, " background:url(\"g0.gif\") repeat-y;" },
        CBackgroundCase {
            "VerticalGradient", Background(2, 1), true, " background:#0100BB url(\"g1.gif\") repeat-x;" },
        CBackgroundCase {
            "TopFade", Background(2, 3), true, " background:#AA0001 url(\"g3.gif\") repeat-x;" },
        // Quoted like every other url(), so a folder with blanks keeps working.
        CBackgroundCase {
            "ThreeColourIsQuoted", Background(2, 9), true, " background:#AA0001 url(\"g9.gif\") repeat-x;" },
        CBackgroundCase { "EdgeFade", Background(2, 11), true, " background:url(\"g11.gif\") repeat-y;" },
        CBackgroundCase {
            "GradientWithoutPictureKeepsItsColour", Background(2, 1), false, " background:#0100BB;" },
        CBackgroundCase { "UnknownGradient", Background(2, 12), true, "" },
        CBackgroundCase { "PatternOutsideTheList", Background(3), true, "" },
        CBackgroundCase {
            "Decoration", Background(4, 5), true, " background:#0C0D0E url(\"d5.gif\") repeat;" },
        CBackgroundCase { "UnknownDecoration", Background(4, 11), true, " background:#0C0D0E;" },
        CBackgroundCase { "MissingPicture", Background(10), true, "" },
        CBackgroundCase { "UnknownKind", Background(5), true, "" }),
    [](const testing::TestParamInfo<CBackgroundCase>& info) { return std::string(info.param.m_pName); });

} // namespace
