// The text of one HTML page: document start, head, the end of the head
// (style sheet link or inline styles, pop-up script, custom headers), body
// and document end, plus the page's rules as named lists. Serves both the
// site and the preview page, which differ in folders and style outputs.
#pragma once

#include "generator/generation_settings.h"
#include "generator/render_node.h"
#include "generator/rule_pair.h"

#include <memory>
#include <string>

class CLayoutBox;
class CProject;
class CProjectPage;
class CSiteFolders;

class CPageWriter
{
public:
    // Generation needs the site's folders; the preview passes none and
    // writes into the project's working folder.
    CPageWriter(CProject* project, CProjectPage* page, bool preview, bool multiLineStyles,
        const CGenerationSettings& settings, const CSiteFolders* folders);
    CPageWriter(const CPageWriter&) = delete;
    CPageWriter& operator=(const CPageWriter&) = delete;

    // Spacing normalisation, render tree, background pixels.
    void PrepareRenderTree();
    // The complete style text of the page. In generation with a style sheet
    // it fills both rule lists instead and returns the empty text.
    std::string WriteCss();
    std::string WriteHead();
    // The end of the head: WriteStylePart, then WriteHeadTail.
    std::string WriteHeadEnd();
    // The link to the style sheet, or the page's style block when the
    // styles stay in the page.
    std::string WriteStylePart();
    // The pop-up script, the custom headers and "</head>".
    std::string WriteHeadTail();
    std::string WriteBody();

    CProject* m_pProject;
    CProjectPage* m_pPage;
    bool m_bPreview;
    bool m_bMultiLineStyles;
    std::string m_strDocStart;
    std::string m_strDocEnd;
    std::string m_strHead;
    std::string m_strHeadEnd;
    std::string m_strBody;
    // The rules with picture references relative to the output folder (for
    // the style sheet) and to the page's own folder (for the page).
    CRuleList m_listSheetRules;
    CRuleList m_listInlineRules;
    std::unique_ptr<CRenderNode> m_pRenderRoot;
    std::string m_strPageFolder;
    std::string m_strImageFolder;
    bool m_bImageFolderRelative = false;
    bool m_bHasComboOptions = false;

private:
    std::string WriteMenuScript();
    std::string WriteBodyRule(const std::string& referringFolder) const;
    std::string WriteBodyBackground(const std::string& referringFolder) const;
    std::string EmptyTagEnd() const;

    CGenerationSettings m_settings;
    const CSiteFolders* m_pFolders;
    int m_nDocType = 0;
    // The folder of the style sheet and where the box pictures of the
    // style passes go.
    std::string m_strOutputFolder;
    std::string m_strBoxImageFolder;
    bool m_bBoxImagesRelative = false;
};

// A flexible box in a vertical stack takes over its follower's top space as
// its own bottom space, through the whole tree; running it twice changes
// nothing more.
void NormaliseFlexibleSpacing(CLayoutBox& box);

// Brace and declaration layout of a style text: one line per rule, or with
// multiLine the selector, "{", each declaration on its own line indented
// by four blanks, and "}".
void FormatCssText(std::string& text, bool multiLine);
