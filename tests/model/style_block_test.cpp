#include "model/text/style_block.h"

#include <gtest/gtest.h>

namespace {

const std::string kOpen = "<style type=\"text/css\">";

TEST(StyleBlock, ExpandsTheFirstBlockOnly)
{
    const std::string html
        = "<head>" + kOpen + "body {margin:0; padding:0;}</style></head>" + kOpen + "p {a:1;}</style>";
    const std::string expected = "<head>" + kOpen
        + "body \r\n{\r\n    margin:0;\r\n    padding:0;\r\n}</style></head>" + kOpen + "p {a:1;}</style>";
    EXPECT_EQ(FormatStyleBlock(html, true), expected);
    EXPECT_EQ(FormatStyleBlock(html, false), html);
}

TEST(StyleBlock, LeavesPagesWithoutACompleteBlock)
{
    for (const std::string& html :
        { std::string("<p>no style</p>"), std::string("<style type=\"text/css\">a{b:1;}") }) {
        EXPECT_EQ(FormatStyleBlock(html, true), html);
    }
}

// A block whose opening tag is shorter than the page writer's: the end of the
// page used to come out twice.
TEST(StyleBlock, ShortOpeningTagKeepsThePage)
{
    for (const std::string& html :
        { std::string("<style>a{}</style>"), std::string("x<style>a{b:1;}</style>tail end of page") }) {
        EXPECT_EQ(FormatStyleBlock(html, true), html);
    }
}

} // namespace
