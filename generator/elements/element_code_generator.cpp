// Dispatch of an element box to the writers of its kind, and the helpers
// that the writers share.
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "generator/render_node.h"
#include "imaging/output/missing_pictures.h"
#include "imaging/output/user_image_copier.h"
#include "model/box/layout_box.h"
#include "model/box/slots/position_slots.h"
#include "model/files/program_folders.h"
#include "model/files/safe_file_name.h"
#include "model/text/css_text.h"

#include <utility>

using G = CElementCodeGenerator;

// A null writer writes nothing; the layout and div writers still place and
// style the box itself.
const std::array<G::CKindWriters, 30> G::s_kindWriters = { {
    { nullptr, nullptr }, // 0 Group
    { &G::WriteLogoStyle, &G::WriteLogoMarkup }, // 1 Logo
    { &G::WriteMenuStyle, &G::WriteMenuMarkup }, // 2 Menu
    { nullptr, &G::WriteAdvertMarkup }, // 3 Advert
    { &G::WriteQuickLinkStyle, &G::WriteQuickLinkMarkup }, // 4 Quick Link
    { &G::WriteSearchBarStyle, &G::WriteSearchBarMarkup }, // 5 Search Bar
    { &G::WriteTagStyle, &G::WriteTagMarkup }, // 6 Tag
    { &G::WriteCommentLineStyle, &G::WriteCommentLineMarkup }, // 7 Comment Line
    { nullptr, nullptr }, // 8 Empty Bar: its div alone
    { &G::WriteBoxStyle, &G::WriteBoxMarkup }, // 9 Small Bold
    { &G::WriteBoxStyle, &G::WriteBoxMarkup }, // 10 Small Shade
    { &G::WriteBoxStyle, &G::WriteBoxMarkup }, // 11 Small Image
    { &G::WriteBoxStyle, &G::WriteBoxMarkup }, // 12 Small Comment
    { &G::WriteBoxStyle, &G::WriteBoxMarkup }, // 13 Small Image Link
    { &G::WriteBoxStyle, &G::WriteBoxMarkup }, // 14 Small Image Comment
    { &G::WriteBigTextBoxStyle, &G::WriteBigTextBoxMarkup }, // 15 Big Text Box
    { &G::WriteMixedBoxStyle, &G::WriteMixedBoxMarkup }, // 16 Big Mixed Box
    { &G::WriteBigTextBox2Style, &G::WriteBigTextBox2Markup }, // 17 Big Text Box II
    { &G::WriteComboOptionsStyle, &G::WriteComboOptionsMarkup }, // 18 Combo Options
    { &G::WriteImageLinkStyle, &G::WriteImageLinkMarkup }, // 19 Simple Image Link
    { &G::WriteBigListBoxStyle, &G::WriteBigListBoxMarkup }, // 20 Big List Box
    { &G::WriteBigTwoPanelStyle, &G::WriteBigTwoPanelMarkup }, // 21 Big Two Panel
    { &G::WriteCustomListStyle, &G::WriteCustomListMarkup }, // 22 Custom List
    { &G::WriteFlashFrameStyle, &G::WriteFlashFrameMarkup }, // 23 Flash Frame
    { &G::WriteRichHoverStyle, &G::WriteRichHoverMarkup }, // 24 Rich Hover
    { &G::WriteJavaScriptStyle, &G::WriteJavaScriptMarkup }, // 25 Java Script
    { &G::WriteColorfulTextStyle, &G::WriteColorfulTextMarkup }, // 26 Colorful Text
    { &G::WriteFreeStyleStyle, &G::WriteFreeStyleMarkup }, // 27 Free Style
    { &G::WriteIconListStyle, &G::WriteIconListMarkup }, // 28 Icon List
    { &G::WriteImageStyle, &G::WriteImageMarkup }, // 29 Image
} };

CElementCodeGenerator::CElementCodeGenerator(CRenderNode* node, std::string referringFolder,
    std::string imageFolder, int32_t depth, bool relativeImageRefs, bool reuseIdenticalImages, bool xhtml,
    bool pageHasSelectList, const CGenerationSettings* settings)
    : m_bXhtml(xhtml)
    , m_strReferringFolder(std::move(referringFolder))
    , m_strImageFolder(std::move(imageFolder))
    , m_nDepth(depth)
    , m_pNode(node)
    , m_pBox(node->m_pBox)
    , m_bRelativeImageRefs(relativeImageRefs)
    , m_bReuseIdenticalImages(reuseIdenticalImages)
    , m_bPageHasSelectList(pageHasSelectList)
    , m_pSettings(settings)
{
}

const CElementCodeGenerator::CKindWriters* CElementCodeGenerator::FindWriters() const
{
    const int32_t kind = m_pBox->m_nType;
    if (kind < 1 || kind >= int32_t(s_kindWriters.size())) {
        return nullptr;
    }
    return &s_kindWriters[size_t(kind)];
}

void CElementCodeGenerator::WriteStyle()
{
    const CKindWriters* writers = FindWriters();
    if (writers && writers->m_pStyle) {
        (this->*writers->m_pStyle)();
    }
}

void CElementCodeGenerator::WriteMarkup()
{
    const CKindWriters* writers = FindWriters();
    if (writers && writers->m_pMarkup) {
        (this->*writers->m_pMarkup)();
    }
}

CImageOutputContext CElementCodeGenerator::MakeImageContext() const
{
    return CImageOutputContext(
        m_pBox, m_strReferringFolder, m_strImageFolder, m_bRelativeImageRefs, m_bReuseIdenticalImages);
}

const CGenerationSettings& CElementCodeGenerator::Settings() const
{
    static const CGenerationSettings defaults;
    return m_pSettings ? *m_pSettings : defaults;
}

CElementData& CElementCodeGenerator::Data() const
{
    return m_pBox->m_element;
}

std::string CElementCodeGenerator::WithCopiedUserImages(std::string text) const
{
    std::vector<CUserImageSource> found;
    if (FindUserHtmlImages(text, found) > 0) {
        CopyUserHtmlImages(text, found);
    }
    return text;
}

std::string CElementCodeGenerator::Selector() const
{
    // The name as a CSS identifier, as the box's own rules write it.
    return "#" + EscapeCssIdentifier(m_pBox->m_strName);
}

void CElementCodeGenerator::WriteAlignedBlockRule(const char* cssClass)
{
    const CElementData& data = Data();
    const RECT& space = data[PositionSlots::Space];
    std::string align;
    switch (data[PositionSlots::Align]) {
    case 0:
        align = "left; left:" + FormatCssPixels(space.left);
        break;
    case 1:
        align = "center";
        break;
    case 2:
        align = "right; right:" + FormatCssPixels(space.right);
        break;
    default:
        break;
    }
    m_strStyle += Selector() + " ." + cssClass + " { position:relative; text-align:" + align
        + "; top:" + FormatCssPixels(space.top) + ";}\r\n";
}

std::string CElementCodeGenerator::Indent(int32_t steps) const
{
    std::string text;
    AppendIndent(text, m_nDepth + steps);
    return text;
}

std::string CElementCodeGenerator::NewWindowAttribute() const
{
    return MakeNewWindowAttribute(Settings().m_nNewWindowType, Settings().m_strNewWindowCode);
}

std::string CElementCodeGenerator::CopyUserPicture(const std::string& storedPath) const
{
    if (storedPath.empty()) {
        return {};
    }
    return CopyImageToOutput(MakeNativePath(storedPath), MakeImageContext());
}

std::string CElementCodeGenerator::CopyStockPicture(
    const std::string& folder, const std::string& fileName) const
{
    // A stock name from a file must not lead out of the program's folder.
    if (!IsSafeFileName(fileName)) {
        CMissingPictureLog::Note(m_pBox, fileName, "not a stock picture's name");
        return {};
    }
    return CopyImageToOutput(folder + "/" + fileName, MakeImageContext());
}

void CElementCodeGenerator::CopyUserHtmlImages(
    std::string& text, const std::vector<CUserImageSource>& found) const
{
    if (found.empty()) {
        return;
    }
    std::string copy = text;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (it->m_nStart > it->m_nEnd || it->m_nEnd >= copy.size()) {
            continue;
        }
        const std::string reference = CopyImageToOutput(it->m_strPath, MakeImageContext());
        if (!reference.empty()) {
            copy.replace(it->m_nStart, it->m_nEnd - it->m_nStart + 1, reference);
        }
    }
    text = std::move(copy);
}
