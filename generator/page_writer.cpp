// One HTML page of the project.
#include "generator/page_writer.h"

#include "generator/div_writer.h"
#include "generator/generation_settings.h"
#include "generator/layout_writer.h"
#include "generator/menu_script_writer.h"
#include "generator/page_encoding.h"
#include "generator/site_paths.h"
#include "imaging/output/user_image_copier.h"
#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/files/path_text.h"
#include "model/files/program_folders.h"
#include "model/project/project.h"
#include "model/tables/doc_type_table.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

namespace {

// Builds the result in one pass: replacing in place would move the rest of
// the text at every match.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // Without a match the text stays as it is. The search text must not be empty: it would match
    // at start forever, because start would not move on.
    size_t at = text.find(from);
    if (at == std::string::npos) {
        return;
    }
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    size_t start = 0;
    // The search goes on in the old text behind the match, so inserted text is never searched
    // again. That lets FormatCssText replace "{" by a text that itself contains "{".
    for (; at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start);
        result += to;
        start = at + from.size();
    }
    result.append(text, start, std::string::npos);
    text.swap(result);
}

} // namespace

void NormaliseFlexibleSpacing(CLayoutBox& box)
{
    // Comparing i + 1 with the size keeps an empty box from wrapping round to a huge unsigned
    // bound, as size - 1 would. The last child has no follower and keeps its bottom space.
    for (size_t i = 0; i + 1 < box.m_vecChildren.size(); ++i) {
        CLayoutBox& child = box.m_vecChildren[i];
        CLayoutBox& next = box.m_vecChildren[i + 1];
        if (child.m_bFlexibleHeight && box.m_bVertical) {
            AddToSize(child.m_rcSpace.bottom, next.m_rcSpace.top);
            // Left in place, the gap would count twice, and again at every later run: the boxes
            // are the page's own, and the preview normalises them at each rewrite.
            next.m_rcSpace.top = 0;
        }
    }
    for (CLayoutBox& child : box.m_vecChildren) {
        NormaliseFlexibleSpacing(child);
    }
}

void FormatCssText(std::string& text, bool multiLine)
{
    // Blanks beside the brace go first, so that the third step leaves just one before it: "body {
    // margin:0;}" turns into "body{ margin:0;}", "body{margin:0;}" and then "body {margin:0;}".
    ReplaceAll(text, " {", "{");
    ReplaceAll(text, "{ ", "{");
    ReplaceAll(text, "{", " {");
    if (multiLine) {
        // The sample goes on as "body ", "{", "    margin:0;" and "}", each on its own line.
        // Blanks after a semicolon are dropped before the line breaks go in, else they would add
        // to the indent. The last step takes back the indent that the final semicolon put before
        // the closing brace.
        ReplaceAll(text, "{", "\r\n{\r\n    ");
        ReplaceAll(text, ";  ", ";");
        ReplaceAll(text, "; ", ";");
        ReplaceAll(text, ";", ";\r\n    ");
        ReplaceAll(text, "    }", "}");
    }
}

// The settings are copied, but project, page and folders are only pointed at and must outlive the
// writer. Project and page must not be null, as both are read here.
CPageWriter::CPageWriter(CProject* project, CProjectPage* page, bool preview, bool multiLineStyles,
    const CGenerationSettings& settings, const CSiteFolders* folders)
    : m_pProject(project)
    , m_pPage(page)
    , m_bPreview(preview)
    , m_bMultiLineStyles(multiLineStyles)
    , m_pRenderRoot(std::make_unique<CRenderNode>())
    , m_settings(settings)
    , m_pFolders(folders)
{
    m_nDocType = std::max(FindDocType(project->m_strDocType), 0);
    m_strDocStart = GetDocTypeHeader(m_nDocType, page->m_strLanguage) + "\r\n";
    m_strDocEnd = "</html>\r\n";
    if (preview || !folders) {
        // Missing folders force preview mode even when the caller asked for a site page. Later
        // tests look at m_bPreview before they touch m_pFolders, so a null pointer is not
        // followed.
        m_bPreview = true;
        const std::string work = MakeNativePath(project->m_strWorkFolder);
        m_strPageFolder = work;
        m_strImageFolder = work;
        m_strOutputFolder = work;
        m_strBoxImageFolder = work;
    } else {
        m_strOutputFolder = folders->m_strOutputFolder;
        m_strPageFolder = folders->PageFolder(*page);
        // Pictures are always referred to relative to the file that holds the
        // reference, so pages in sub-folders and the style sheet find them
        // also when they lie beside the pages.
        m_bImageFolderRelative = true;
        m_bBoxImagesRelative = true;
        // Without an image folder the pictures part: the site icon and the body background go to
        // the output folder, box pictures beside the page.
        m_strImageFolder = folders->HasImageFolder() ? folders->m_strImageFolder : folders->m_strOutputFolder;
        m_strBoxImageFolder = folders->HasImageFolder() ? folders->m_strImageFolder : m_strPageFolder;
    }
}

std::string CPageWriter::EmptyTagEnd() const
{
    return IsXhtmlDocType(m_nDocType) ? " />\r\n" : ">\r\n";
}

void CPageWriter::PrepareRenderTree()
{
    // The boxes change before painting, which reaches them through the nodes and so finds the
    // merged spacing. Until this method has run the root node has no box, so it must come before
    // the style and body passes.
    NormaliseFlexibleSpacing(m_pPage->m_root);
    CRenderNode::Build(m_pPage->m_root, *m_pRenderRoot, nullptr);
    m_settings.ImageBuilders().PaintBackgrounds(
        *m_pRenderRoot, *m_pProject, *m_pPage, m_settings.m_vecPatternPaths);
}

std::string CPageWriter::WriteHead()
{
    const bool xhtml = IsXhtmlDocType(m_nDocType);
    m_strHead = "<head>\r\n";
    m_strHead += m_nDocType == kHtml5DocType
        ? "<meta charset=\""
        : "<meta http-equiv=\"content-type\" content=\"text/html; charset=";
    // BuildPreviewText converts the page by this same PageOutputCharset result, so declaration and
    // bytes agree: for "ibm852" both are UTF-8.
    m_strHead += EscapeHtmlAttribute(PageOutputCharset(m_pPage->m_strCharset));
    m_strHead += xhtml ? "\" />\r\n" : "\">\r\n";
    if (m_settings.m_bUseIE7RenderEngine) {
        m_strHead += "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=EmulateIE7\"" + EmptyTagEnd();
    }
    if (!m_pProject->m_strSiteKeywords.empty()) {
        m_strHead += "<meta name=\"keywords\" content=\"" + EscapeHtmlAttribute(m_pProject->m_strSiteKeywords)
            + "\"" + EmptyTagEnd();
    }
    if (!m_pPage->m_strCustomMetaTags.empty()) {
        m_strHead += m_pPage->m_strCustomMetaTags + "\r\n";
    }
    if (!m_pProject->m_strSiteIcon.empty()) {
        const CImageOutputContext context(
            nullptr, m_strPageFolder, m_strImageFolder, m_bImageFolderRelative, true);
        const std::string reference = CopyImageToOutput(MakeNativePath(m_pProject->m_strSiteIcon), context);
        // An empty reference leaves the tag out, since browsers resolve an empty href to the page
        // itself.
        if (!reference.empty()) {
            m_strHead += "<link rel=\"SHORTCUT ICON\" href=\"" + reference + "\"" + EmptyTagEnd();
        }
    }
    // An "&" or "<" of its own would make an XHTML page unreadable as XML;
    // references the user wrote stay.
    m_strHead += "<title>" + EscapeHtmlAttribute(m_pPage->m_strTitle) + "</title>\r\n";
    return m_strHead;
}

std::string CPageWriter::WriteHeadEnd()
{
    m_strHeadEnd = WriteStylePart();
    m_strHeadEnd += WriteHeadTail();
    return m_strHeadEnd;
}

std::string CPageWriter::WriteHeadTail()
{
    std::string tail = WriteMenuScript();
    if (!m_pPage->m_strCustomHeaders.empty()) {
        // Standing behind the page's styles, a user's rule of equal weight wins over a generated
        // one.
        tail += m_pPage->m_strCustomHeaders + "\r\n";
    }
    return tail + "</head>\r\n";
}

std::string CPageWriter::WriteStylePart()
{
    // With a style sheet only the link is made and WriteCss is not called. A caller that needs the
    // rule lists and the frame markup then has to call it before WriteBody.
    if (m_bPreview || !m_pFolders->HasStyleSheet()) {
        return "<style type=\"text/css\">\r\n" + WriteCss() + "</style>\r\n";
    }
    // The same reckoning as every picture reference of the page.
    const std::string href = MakeRelativePath(m_strPageFolder, m_pFolders->m_strStyleSheetPath, true);
    return "<link rel=\"stylesheet\" href=\"" + EscapeUrlReference(href) + "\" type=\"text/css\""
        + EmptyTagEnd();
}

std::string CPageWriter::WriteMenuScript()
{
    CMenuScriptWriter script(m_pRenderRoot.get());
    if (m_pRenderRoot) {
        script.Scan(*m_pRenderRoot);
    }
    script.Write();
    // WriteBody passes this flag to the div writer, so it has to run after WriteHeadTail.
    m_bHasComboOptions = script.m_bHasComboOptions;
    return script.m_strScript;
}

std::string CPageWriter::WriteBodyBackground(const std::string& referringFolder) const
{
    const CBackgroundStyle& background = m_pPage->m_background;
    // Picture references are made for the folder of the file the rule will stand in, so the page
    // and the style sheet each get their own.
    const CImageOutputContext context(
        nullptr, referringFolder, m_strImageFolder, m_bImageFolderRelative, !m_bPreview);
    const std::string first = FormatCssColor(background.m_clrGradient1);
    const std::string second = FormatCssColor(background.m_clrGradient2);
    CImageBuilders& builders = m_settings.ImageBuilders();
    switch (background.m_nKind) {
    case kPageBackNone:
        return " background-color:transparent;";
    case kPageBackColour:
        return " background-color:" + first + "; background-image:none;";
    case kPageBackPicture:
        return MakeCssBackground("", CopyImageToOutput(MakeNativePath(background.m_strImage), context),
            GetCssRepeatWord(background.m_nRepeat));
    case kPageBackPictureOnColour:
        return MakeCssBackground(first, CopyImageToOutput(MakeNativePath(background.m_strImage), context),
            GetCssRepeatWord(background.m_nRepeat));
    // The picture is made for the page's height and repeated sideways. Where a window reaches
    // below it, the second colour shows. The horizontal gradient does the same with the width,
    // repeated downwards.
    case kPageBackVerticalGradient:
        return MakeCssBackground(second,
            builders.WriteVerticalGradientImage(
                m_pPage->m_nHeight, context, background.m_clrGradient1, background.m_clrGradient2),
            "repeat-x;");
    case kPageBackHorizontalGradient:
        return MakeCssBackground(second,
            builders.WriteHorizontalGradientImage(
                m_pPage->m_nWidth, context, background.m_clrGradient1, background.m_clrGradient2),
            "repeat-y;");
    default:
        return {};
    }
}

std::string CPageWriter::WriteBodyRule(const std::string& referringFolder) const
{
    const RECT& space = m_pPage->m_rcSpace;
    // The edges go in as RECT holds them, left first, not in the CSS order that starts at the top.
    return "body {" + WriteBodyBackground(referringFolder) + " padding:0; margin:"
        + FormatCssBoxValues(space.left, space.top, space.right, space.bottom) + ";}\r\n";
}

std::string CPageWriter::WriteCss()
{
    // The body rule of the page, and the one for the style sheet whose
    // pictures are referred to from the output folder.
    const std::string bodyRule = WriteBodyRule(m_strPageFolder);
    // With a style sheet the site takes the rules from the two lists and
    // the page's whole style text is never shown.
    const bool sheet = !m_bPreview && m_pFolders->HasStyleSheet();
    // Each call is one whole style pass over the render tree, with picture references made for the
    // given folder.
    auto makeWriter = [&](const std::string& referringFolder) {
        auto writer = std::make_unique<CLayoutWriter>(m_pRenderRoot.get(), referringFolder, m_settings);
        writer->m_strImageFolder = m_strBoxImageFolder;
        writer->m_bRelativeImages = m_bBoxImagesRelative;
        writer->m_bReuseImages = !m_bPreview;
        writer->m_bCollectRules = sheet;
        writer->m_bOnePixelFont = m_pProject->m_bOutputOption3;
        writer->m_bXhtml = IsXhtmlDocType(m_nDocType);
        writer->m_bHasComboOptions = m_bHasComboOptions;
        writer->Write(m_pPage->m_nAlign);
        return writer;
    };
    const std::string custom
        = m_pPage->m_strCustomStyles.empty() ? std::string() : m_pPage->m_strCustomStyles + "\r\n";
    std::string result;
    if (sheet) {
        m_listSheetRules = std::move(makeWriter(m_strOutputFolder)->m_listRules);
        m_listSheetRules.push_back({ "body", WriteBodyRule(m_strOutputFolder) });
        // The sheet pass worked with the output folder as its base. Its markup is cleared and the
        // page pass comes second, so that the nodes end up with the markup WriteBody needs, made
        // for the page's own folder.
        m_pRenderRoot->ClearMarkup();
    }
    auto pass = makeWriter(m_strPageFolder);
    if (sheet) {
        m_listInlineRules = std::move(pass->m_listRules);
        m_listInlineRules.push_back({ "body", bodyRule });
        for (CRuleList* list : { &m_listSheetRules, &m_listInlineRules }) {
            for (CRulePair& rule : *list) {
                FormatCssText(rule.m_strText, m_bMultiLineStyles);
            }
            // Custom styles join after the formatting, here and in the inline branch below, so the
            // user's own layout of them is kept.
            if (!custom.empty()) {
                list->push_back({ "--append--", custom });
            }
        }
    } else {
        result = bodyRule + pass->m_strOutput;
        FormatCssText(result, m_bMultiLineStyles);
        result += custom;
    }
    return result;
}

std::string CPageWriter::WriteBody()
{
    m_strBody = "<body>\r\n";
    if (!m_pPage->m_strCustomTagsAfterBodyStart.empty()) {
        m_strBody += m_pPage->m_strCustomTagsAfterBodyStart + "\r\n";
    }
    CDivWriter divs(m_strPageFolder, m_pRenderRoot.get(), m_strBoxImageFolder, m_bBoxImagesRelative,
        !m_bPreview, IsXhtmlDocType(m_nDocType), m_bHasComboOptions);
    divs.m_pSettings = &m_settings;
    divs.WriteNode(*m_pRenderRoot, 0);
    m_strBody += divs.m_strOutput;
    if (!m_pPage->m_strCustomTagsBeforeBodyEnd.empty()) {
        m_strBody += m_pPage->m_strCustomTagsBeforeBodyEnd + "\r\n";
    }
    m_strBody += "</body>\r\n";
    // XML has no tags that end by themselves, so line breaks are closed in the whole body, the
    // user's custom tags included.
    if (IsXhtmlDocType(m_nDocType)) {
        ReplaceAll(m_strBody, "<br>", "<br/>");
    }
    return m_strBody;
}
