/*
 * Checks finished page text: head, body, styles and the files of a whole site run. The fixture
 * holds a one-page project in a scratch folder. Tests change its fields and call Head or Body,
 * which build a new writer each time, so one test can try several settings in turn; others drive
 * the page writer step by step or run the site generator and read back index.html. The last test
 * exercises the element generator alone.
 */
#include "generator/elements/element_code_generator.h"
#include "generator/generation_settings.h"
#include "generator/page_writer.h"
#include "generator/render_node.h"
#include "generator/site_generator.h"
#include "generator/site_paths.h"

#include "tests/generator/site_fixtures.h"
#include "tests/support/file_signatures.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace tessellon_test;

class PageWriter : public testing::Test
{
protected:
    // A new project already has page 0. The output folder is only named here; the icon test
    // depends on its being absent at first.
    void SetUp() override
    {
        m_project.m_strOutputFolder = m_scratch.Path("out");
        m_project.m_nImageFolderMode = 0;
        m_page = m_project.GetPage(0);
        m_page->m_root = MakeBox("sitemain", 100, 50, true, { MakeBox("box", 100, 50) });
    }

    // The head and head end of the page as generation writes them.
    std::string Head(const CGenerationSettings& settings = {})
    {
        // The folders are declared before the writer, which gets a pointer to them. The render
        // tree is prepared before anything is written, and the style sheet rules come ahead of the
        // head when the project has a sheet.
        CSiteFolders folders(m_project);
        CPageWriter writer(&m_project, m_page, false, false, settings, &folders);
        writer.PrepareRenderTree();
        if (folders.HasStyleSheet()) {
            writer.WriteCss();
        }
        return writer.WriteHead() + writer.WriteHeadEnd();
    }

    std::string Body()
    {
        CSiteFolders folders(m_project);
        CPageWriter writer(&m_project, m_page, false, false, {}, &folders);
        writer.PrepareRenderTree();
        // The returned texts are dropped; the calls keep the order in which a page is written.
        // Body's result begins with the document start, so a test can look for the doctype at
        // position 0.
        writer.WriteHead();
        writer.WriteHeadEnd();
        return writer.m_strDocStart + "|" + writer.WriteBody();
    }

    CScratchFolder m_scratch;
    CProject m_project;
    CProjectPage* m_page = nullptr;
};

TEST_F(PageWriter, HeadFollowsTheDocumentType)
{
    m_project.m_strDocType = "HTML 5.0";
    m_page->m_strCharset = "utf-8";
    EXPECT_EQ(Head().rfind("<head>\r\n<meta charset=\"utf-8\">\r\n<title></title>\r\n", 0), 0u);

    m_project.m_strDocType = "XHTML 1.1 DTD ";
    m_project.m_strSiteKeywords = "a, b";
    m_page->m_strCustomMetaTags = "<meta name=\"author\" content=\"me\" />";
    m_page->m_strTitle = "T";
    CGenerationSettings ie7;
    ie7.m_bUseIE7RenderEngine = true;
    // Compares the whole head and so fixes the order of its parts. The charset is still the utf-8
    // set above, now declared in the long http-equiv form.
    EXPECT_EQ(Head(ie7),
        "<head>\r\n<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\" />\r\n"
        "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=EmulateIE7\" />\r\n"
        "<meta name=\"keywords\" content=\"a, b\" />\r\n<meta name=\"author\" content=\"me\" />\r\n"
        "<title>T</title>\r\n<link rel=\"stylesheet\" href=\"style.css\" type=\"text/css\" "
        "/>\r\n</head>\r\n");

    // Regression: a quote in a value from the project ended the attribute.
    m_project.m_strDocType = "HTML 5.0";
    m_project.m_strSiteKeywords = "a \"b\" <c> & d";
    // A set browsers do not know is never declared: the page goes out in UTF-8.
    m_page->m_strCharset = "x\"y";
    const std::string head = Head();
    EXPECT_NE(head.find("<meta charset=\"utf-8\">"), std::string::npos) << head;
    EXPECT_NE(head.find("content=\"a &quot;b&quot; &lt;c&gt; &amp; d\">"), std::string::npos) << head;

    // A name not in the table writes the first type.
    m_project.m_strDocType = "HTML 9";
    EXPECT_EQ(Body().rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"", 0), 0u);
}

TEST_F(PageWriter, XhtmlBodiesCloseTheirLineBreaks)
{
    m_page->m_strCustomTagsAfterBodyStart = "a<br>b";
    m_page->m_root.m_strCustomTagBeforeDivEnd = "<br>\r\n";
    m_project.m_strDocType = "XHTML 1.0 Transitional DTD ";
    const std::string xhtml = Body();
    EXPECT_NE(xhtml.find("<body>\r\na<br/>b\r\n"), std::string::npos);
    EXPECT_EQ(xhtml.find("<br>"), std::string::npos);
    m_project.m_strDocType = "HTML 4.01 Transitional DTD";
    EXPECT_NE(Body().find("a<br>b"), std::string::npos);
}

TEST_F(PageWriter, SiteIconIsCopiedAndLinkedOnlyWhenItIsAPicture)
{
    const std::string icon = m_scratch.Path("icons/site.ico");
    WriteFile(icon, tessellon_test::TinyIcon());
    m_project.m_strSiteIcon = icon;
    // The page lies one folder down while the icon is copied to the top of the site, hence the ../
    // in the expected link.
    m_page->m_strSubPath = "sub";
    // Regression: with no folder to copy into, the icon was left out and
    // the page written as if all were well.
    EXPECT_THROW(Head(), CImageOutputError) << "no output folder to copy into";
    fs::create_directories(m_scratch.Path("out/sub"));
    EXPECT_NE(Head().find("<link rel=\"SHORTCUT ICON\" href=\"../site.ico\">\r\n"), std::string::npos);
    // Same name and ending, other content: the bytes decide whether it is a picture, and a file
    // that fails just loses its link, without an exception.
    WriteFile(icon, "not a picture");
    EXPECT_EQ(Head().find("SHORTCUT ICON"), std::string::npos);
}

TEST_F(PageWriter, MultiLineStylesAndCompactionReachTheFiles)
{
    m_project.m_bHaveCssFile = false;
    m_project.m_bCleanOutputFolder = false;
    // The two blanks after var and the line breaks are there to show that compaction leaves
    // scripts alone.
    m_page->m_strCustomHeaders = "<script type=\"text/javascript\">\r\nvar  a = 1;\r\n</script>";
    CSiteGenerator multi(&m_project, {}, nullptr);
    multi.Generate(true);
    const std::string page = ReadFile(m_scratch.Path("out/index.html"));
    EXPECT_NE(page.find("#box \r\n{\r\n    position:relative;\r\n    float:left;\r\n"), std::string::npos);

    // The second run writes the same file again with compaction on; a single blank is then
    // expected between the two div tags.
    m_project.m_bOutputOption4 = true;
    CSiteGenerator compact(&m_project, {}, nullptr);
    compact.Generate(false);
    const std::string small = ReadFile(m_scratch.Path("out/index.html"));
    EXPECT_EQ(small.find("\r\n<head>"), std::string::npos);
    EXPECT_NE(small.find("<script type=\"text/javascript\">\r\nvar  a = 1;\r\n</script>"), std::string::npos)
        << "scripts keep their lines";
    EXPECT_NE(small.find("<div id=\"sitemain\"> <div id=\"box\">"), std::string::npos) << small;
}

// Regression: box names went into id="" and "#name" as they were, so a
// quote ended the attribute and a leading digit or a dot spoiled the
// selector.
TEST_F(PageWriter, BoxNamesAreEscapedInIdsSelectorsAndCustomStyles)
{
    // One name in two forms: the id is escaped for HTML, the selector for CSS. An attribute can
    // hold 1st as it is, but a selector's name cannot start with a bare digit, so it becomes \31,
    // the hex code of 1, with a blank that ends the escape. A bare dot in a.b would start a class
    // selector.
    struct CName
    {
        const char* m_pName;
        const char* m_pId;
        const char* m_pSelector;
    } names[] = {
        { "q\"uote", "q&quot;uote", "#q\\\"uote {" },
        { "a'b", "a&#39;b", "#a\\'b {" },
        { "x<y>", "x&lt;y&gt;", "#x\\<y\\> {" },
        { "1st", "1st", "#\\31 st {" },
        { "a.b", "a.b", "#a\\.b {" },
        { "h#sh", "h#sh", "#h\\#sh {" },
    };
    m_project.m_bHaveCssFile = false;
    m_page->m_root.m_vecChildren.clear();
    for (const CName& name : names) {
        // The spaces force a wrapper, whose id ending in sp is looked for as well.
        CLayoutBox box = WithSpace(MakeBox(name.m_pName, 100, 10), 1, 1, 1, 1);
        box.m_strCustomCss = "#<%NAME%> p {margin:0;}\r\n";
        m_page->m_root.m_vecChildren.push_back(box);
    }
    // The copies in the vector have new addresses, and growing it can move earlier ones, so the
    // parent links are set again before the tree is rendered.
    m_page->m_root.LinkParents(nullptr);
    CSiteFolders folders(m_project);
    CPageWriter writer(&m_project, m_page, false, false, {}, &folders);
    writer.PrepareRenderTree();
    const std::string styles = writer.WriteHeadEnd();
    const std::string body = writer.WriteBody();
    for (const CName& name : names) {
        SCOPED_TRACE(name.m_pName);
        EXPECT_NE(body.find(std::string("<div id=\"") + name.m_pId + "\">"), std::string::npos) << body;
        EXPECT_NE(body.find(std::string("<div id=\"") + name.m_pId + "sp\">"), std::string::npos) << body;
        EXPECT_NE(styles.find(name.m_pSelector), std::string::npos) << styles;
        const std::string selector(name.m_pSelector, std::strlen(name.m_pSelector) - 2);
        EXPECT_NE(styles.find(selector + " p {"), std::string::npos) << styles;
    }
    EXPECT_NE(styles.find("#\\31 stsp {"), std::string::npos) << "the wrapper's suffix is part of the name";

    // The style sheet's rules and the preview's take the same forms.
    m_project.m_bHaveCssFile = true;
    CSiteFolders sheetFolders(m_project);
    CPageWriter sheetWriter(&m_project, m_page, false, false, {}, &sheetFolders);
    sheetWriter.PrepareRenderTree();
    sheetWriter.WriteCss();
    std::string sheet;
    for (const CRulePair& rule : sheetWriter.m_listSheetRules) {
        sheet += rule.m_strText;
    }
    EXPECT_NE(sheet.find("#q\\\"uote {"), std::string::npos) << sheet;
    m_project.m_strWorkFolder = m_scratch.Path("work");
    fs::create_directories(m_project.m_strWorkFolder);
    // The preview gets a work folder and no site folders. Its rules are expected in the head end
    // even though the project still asks for a style sheet.
    CPageWriter preview(&m_project, m_page, true, false, {}, nullptr);
    preview.PrepareRenderTree();
    EXPECT_NE(preview.WriteHeadEnd().find("#a\\.b {"), std::string::npos);
    EXPECT_NE(preview.WriteBody().find("<div id=\"q&quot;uote\">"), std::string::npos);
}

// Regression: XHTML is read as XML, which knows no "&nbsp;", and a title
// holding "&" was not well-formed.
TEST_F(PageWriter, XhtmlPagesAreWellFormedXml)
{
    m_project.m_strDocType = "XHTML 1.0 Strict DTD ";
    // The bare & and < are escaped while the ready reference stays; escaping it again would give
    // &amp;copy;.
    m_page->m_strTitle = "Tom & Jerry <3 &copy;";
    // A flexible element that is not a group writes the bottom-space div, which holds a
    // non-breaking space. &#160; names that character by number, which XML reads without a
    // definition.
    m_page->m_root.m_vecChildren[0] = WithType(Flexible(MakeBox("box", 100, 50), 20), ElementType::EmptyBar);
    m_page->m_root.LinkParents(nullptr);
    EXPECT_NE(Head().find("<title>Tom &amp; Jerry &lt;3 &copy;</title>"), std::string::npos);
    const std::string body = Body();
    EXPECT_NE(body.find("<div class=\"bspc\">&#160;</div>"), std::string::npos) << body;
    EXPECT_EQ(body.find("&nbsp;"), std::string::npos);
}

// Groups, empty bars and numbers outside the kinds add nothing of their own.
TEST(ElementCodeGenerator, BoxesWithoutElementOutputAddNothing)
{
    // Includes numbers on both sides of the valid range. The remainder picks the tag ending: 0 and
    // 8 give the XHTML form, -1 the HTML one, because -1 % 2 is -1 in C++.
    for (int kind : { -1, 0, 8, kElementTypeCount }) {
        CLayoutBox box = MakeBox("e", 10, 10);
        box.m_nType = kind;
        CRenderNode node;
        CRenderNode::Build(box, node, nullptr);
        CElementCodeGenerator generator(&node, "/site", "/site/images", 2, true, true, kind % 2 == 0, false);
        generator.WriteStyle();
        generator.WriteMarkup();
        EXPECT_EQ(generator.GetOutput(), "") << kind;
        EXPECT_EQ(generator.GetMarkup(), "") << kind;
        EXPECT_STREQ(generator.EmptyTagEnd(), kind % 2 == 0 ? " />" : ">");
        const CImageOutputContext context = generator.MakeImageContext();
        // Compares addresses: the node refers to the box itself and not to a copy, so the box must
        // outlive the node.
        EXPECT_EQ(context.m_pBox, &box);
        EXPECT_EQ(context.m_strImageFolder, "/site/images");
    }
}

} // namespace
