// Dispatch of an element box to the writers of its kind, and the helpers
// that the writers share.
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "generator/render_node.h"
#include "imaging/output/missing_pictures.h"
#include "imaging/output/user_image_copier.h"
#include "model/box/element_kinds.h"
#include "model/box/layout_box.h"
#include "model/box/slots/position_slots.h"
#include "model/files/program_folders.h"
#include "model/files/safe_file_name.h"
#include "model/text/css_text.h"

#include <utility>

using G = CElementCodeGenerator;
using Kind = ElementType;

// A null writer writes nothing; the layout and div writers still place and
// style the box itself.
constexpr std::array<G::CKindWriters, kElementTypeCount> G::s_kindWriters = { {
    { Kind::Group, nullptr, nullptr },
    { Kind::Logo, &G::WriteLogoStyle, &G::WriteLogoMarkup },
    { Kind::Menu, &G::WriteMenuStyle, &G::WriteMenuMarkup },
    { Kind::Advert, nullptr, &G::WriteAdvertMarkup },
    { Kind::QuickLink, &G::WriteQuickLinkStyle, &G::WriteQuickLinkMarkup },
    { Kind::SearchBar, &G::WriteSearchBarStyle, &G::WriteSearchBarMarkup },
    { Kind::Tag, &G::WriteTagStyle, &G::WriteTagMarkup },
    { Kind::CommentLine, &G::WriteCommentLineStyle, &G::WriteCommentLineMarkup },
    { Kind::EmptyBar, nullptr, nullptr }, // its div alone
    { Kind::SmallBold, &G::WriteBoxStyle, &G::WriteBoxMarkup },
    { Kind::SmallShade, &G::WriteBoxStyle, &G::WriteBoxMarkup },
    { Kind::SmallImage, &G::WriteBoxStyle, &G::WriteBoxMarkup },
    { Kind::SmallComment, &G::WriteBoxStyle, &G::WriteBoxMarkup },
    { Kind::SmallImageLink, &G::WriteBoxStyle, &G::WriteBoxMarkup },
    { Kind::SmallImageComment, &G::WriteBoxStyle, &G::WriteBoxMarkup },
    { Kind::BigTextBox, &G::WriteBigTextBoxStyle, &G::WriteBigTextBoxMarkup },
    { Kind::BigMixedBox, &G::WriteMixedBoxStyle, &G::WriteMixedBoxMarkup },
    { Kind::BigTextBox2, &G::WriteBigTextBox2Style, &G::WriteBigTextBox2Markup },
    { Kind::ComboOptions, &G::WriteComboOptionsStyle, &G::WriteComboOptionsMarkup },
    { Kind::SimpleImageLink, &G::WriteImageLinkStyle, &G::WriteImageLinkMarkup },
    { Kind::BigListBox, &G::WriteBigListBoxStyle, &G::WriteBigListBoxMarkup },
    { Kind::BigTwoPanel, &G::WriteBigTwoPanelStyle, &G::WriteBigTwoPanelMarkup },
    { Kind::CustomList, &G::WriteCustomListStyle, &G::WriteCustomListMarkup },
    { Kind::FlashFrame, &G::WriteFlashFrameStyle, &G::WriteFlashFrameMarkup },
    { Kind::RichHover, &G::WriteRichHoverStyle, &G::WriteRichHoverMarkup },
    { Kind::JavaScript, &G::WriteJavaScriptStyle, &G::WriteJavaScriptMarkup },
    { Kind::ColorfulText, &G::WriteColorfulTextStyle, &G::WriteColorfulTextMarkup },
    { Kind::FreeStyle, &G::WriteFreeStyleStyle, &G::WriteFreeStyleMarkup },
    { Kind::IconList, &G::WriteIconListStyle, &G::WriteIconListMarkup },
    { Kind::Image, &G::WriteImageStyle, &G::WriteImageMarkup },
} };

// Sets up the generator for one box, that of the given node. The node is dereferenced right here,
// so it must not be null, and the node, its box and the settings have to stay valid as long as the
// writers run. The settings may be null; Settings() then supplies defaults. The depth is the base
// that Indent adds its steps to.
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

// Looks up the style and markup writers by the numeric kind of the box. The kind serves directly
// as the index into the table, with no search, so a row in the wrong place would send a box to the
// writers of another kind.
const CElementCodeGenerator::CKindWriters* CElementCodeGenerator::FindWriters() const
{
    static_assert(
        HasOneRowPerKindInOrder(s_kindWriters), "one row of writers per kind, in the order of ElementType");
    const int32_t kind = m_pBox->m_nType;
    // The type is a plain number in the box, so it is checked before it is used as an index.
    // Values below 1 are turned away too, which means the first row, that of Group, is not handed
    // out. Callers take null as a kind with nothing to write.
    if (kind < 1 || kind >= kElementTypeCount) {
        return nullptr;
    }
    return &s_kindWriters[size_t(kind)];
}

// Appends the rules of the box's kind to m_strStyle. A kind may have one writer without the other:
// Advert has a null style writer and still writes markup, so both the row and the pointer in it
// are tested.
void CElementCodeGenerator::WriteStyle()
{
    const CKindWriters* writers = FindWriters();
    if (writers && writers->m_pStyle) {
        (this->*writers->m_pStyle)();
    }
}

// The counterpart of WriteStyle for m_strMarkup. The class names in the markup are the ones the
// kind's style writer uses in its selectors, so a change to one of the pair usually needs the same
// change in the other.
void CElementCodeGenerator::WriteMarkup()
{
    const CKindWriters* writers = FindWriters();
    if (writers && writers->m_pMarkup) {
        (this->*writers->m_pMarkup)();
    }
}

// Made afresh for each copy from the members set in the constructor, so every picture of the box
// is copied with the same folders and the same choices on relative references and reuse.
CImageOutputContext CElementCodeGenerator::MakeImageContext() const
{
    return CImageOutputContext(
        m_pBox, m_strReferringFolder, m_strImageFolder, m_bRelativeImageRefs, m_bReuseIdenticalImages);
}

// The defaults are one static object shared by all generators without settings. It is built on
// first use and lives on to the end of the program, so the returned reference stays valid.
const CGenerationSettings& CElementCodeGenerator::Settings() const
{
    static const CGenerationSettings defaults;
    return m_pSettings ? *m_pSettings : defaults;
}

// Although the method is const, it hands out the box's own data for writing, and a change made
// through it stays in the box. Most writers bind it to a const reference; WriteFreeStyleStyle does
// not, as it passes the data to InitFreeStyleUnderline.
CElementData& CElementCodeGenerator::Data() const
{
    return m_pBox->m_element;
}

// Takes the text by value and edits that copy, so the caller's text keeps its original paths.
// Without any pictures in it the text comes back unchanged.
std::string CElementCodeGenerator::WithCopiedUserImages(std::string text) const
{
    std::vector<CUserImageSource> found;
    if (FindUserHtmlImages(text, found) > 0) {
        CopyUserHtmlImages(text, found);
    }
    return text;
}

// Returns the id selector with no blank after it, so callers add " .class" or " tag" themselves to
// reach the elements inside the box.
std::string CElementCodeGenerator::Selector() const
{
    // The name as a CSS identifier, as the box's own rules write it.
    return "#" + EscapeCssIdentifier(m_pBox->m_strName);
}

// Writes the rule for a block inside the box from the shared position slots, so it suits kinds
// whose data holds those slots. The class is given without its leading point.
void CElementCodeGenerator::WriteAlignedBlockRule(const char* cssClass)
{
    const CElementData& data = Data();
    const RECT& space = data[PositionSlots::Space];
    std::string align;
    switch (data[PositionSlots::Align]) {
    case BlockAlign::kLeft:
        // The text carries the value of text-align and a second declaration behind it. With a left
        // space of 10 the rule reads text-align:left; left:10px, and the line below adds the
        // semicolon and the top offset. The centred case has no side offset.
        align = "left; left:" + FormatCssPixels(space.left);
        break;
    case BlockAlign::kCentre:
        align = "center";
        break;
    case BlockAlign::kRight:
        align = "right; right:" + FormatCssPixels(space.right);
        break;
    default:
        break;
    }
    m_strStyle += Selector() + " ." + cssClass + " { position:relative; text-align:" + align
        + "; top:" + FormatCssPixels(space.top) + ";}\r\n";
}

// Steps count from the depth of the box, so the writers can nest their lines without knowing how
// deep the box itself lies in the page.
std::string CElementCodeGenerator::Indent(int32_t steps) const
{
    std::string text;
    AppendIndent(text, m_nDepth + steps);
    return text;
}

// WriteImageLinkMarkup puts the result straight after the closing quote of the href, with no blank
// of its own in between.
std::string CElementCodeGenerator::NewWindowAttribute() const
{
    return MakeNewWindowAttribute(Settings().m_nNewWindowType, Settings().m_strNewWindowCode);
}

std::string CElementCodeGenerator::CopyUserPicture(const std::string& storedPath) const
{
    // An empty path means that no picture was chosen. The empty result is what the callers test
    // for to leave out the whole img tag.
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
        // A refused name is noted with its box and then treated like a missing picture, so the
        // caller drops this one picture and the rest of the page is still written.
        CMissingPictureLog::Note(m_pBox, fileName, "not a stock picture's name");
        return {};
    }
    return CopyImageToOutput(folder + "/" + fileName, MakeImageContext());
}

// Copies each picture found in the text to the output and puts the new reference in place of the
// old path. The entries must come from this same text and in ascending order of position, as the
// loop below depends on both.
void CElementCodeGenerator::CopyUserHtmlImages(
    std::string& text, const std::vector<CUserImageSource>& found) const
{
    if (found.empty()) {
        return;
    }
    std::string copy = text;
    // Goes from the last entry to the first so that the positions still to come stay right. With
    // paths at 10 to 14 and 30 to 35, replacing the later one leaves 10 to 14 where it was; the
    // other way round, a 9-character reference in place of the first 5 would shift the second by
    // 4.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        // Skips an entry whose range is reversed or runs past the end of the text. The end is the
        // index of the last character, so it has to be less than the size.
        if (it->m_nStart > it->m_nEnd || it->m_nEnd >= copy.size()) {
            continue;
        }
        const std::string reference = CopyImageToOutput(it->m_strPath, MakeImageContext());
        // When a picture could not be copied, its original path stays in the text. The added 1 in
        // the length is there because the end is inclusive: 10 to 14 covers 5 characters.
        if (!reference.empty()) {
            copy.replace(it->m_nStart, it->m_nEnd - it->m_nStart + 1, reference);
        }
    }
    text = std::move(copy);
}
