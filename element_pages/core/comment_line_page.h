// The Comment Line page: one line of text, plain, as one link or with the
// user's own links, aligned with a space, with link colour and hover.
#pragma once

#include "element_pages/core/element_page.h"

enum CommentLinePageId : int
{
    kCommentType = 1101,
    kCommentTypeHelp = 1324,
    kCommentText = 1157,
    kCommentLinkKind = 1177,
    kCommentLink = 1041,
    kCommentAlign = 1100,
    kCommentNewWindow = 1375,
    kCommentSideLabel = 1148,
    kCommentSideSpace = 1146,
    kCommentTopSpace = 1147,
    kCommentLinkColor = 1135,
    kCommentUnderline = 1156,
    kCommentHover = 1129,
    kCommentHoverColor = 1134,
};

inline constexpr std::array<const char*, 3> kCommentTypeItems
    = { "Simple Text", "Text as Whole Link", "Link in the Text" };
inline constexpr std::array<const char*, 3> kCommentLinkKindItems = { "Link", "Email Link", "Web Link" };
inline constexpr std::array<const char*, 3> kCommentAlignItems = { "left", "center", "right" };
// The hover effects of links, shared by the pages with links.
inline constexpr std::array<const char*, 4> kHoverEffectItems
    = { "Text Bold", "Text Underline", "Text Color Change", "Background Color Change" };

class CCommentLinePage : public CElementPage
{
public:
    CCommentLinePage(IControlSurface& surface, CPageContext& context, CElementPageServices services);

protected:
    void OnInit() override;
    void LoadSteps() override;
    void UpdateRules() override;
};
