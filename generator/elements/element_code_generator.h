// The style rules and markup that an element box adds to a page, chosen by
// the box's element kind. The layout writer asks it for the rules, the div
// writer for the markup; preview and site differ only in the folders and
// flags given here.
#pragma once

#include "generator/elements/element_services.h"
#include "imaging/output/image_output_context.h"
#include "model/box/element_type.h"
#include "model/text/user_html_images.h"
#include "model/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CElementData;
class CLayoutBox;
class CRenderNode;
struct CGenerationSettings;

// Appends one "'" to text and returns the result; with a "'" in front, a
// colour text becomes a single-quoted script literal.
std::string AppendSingleQuote(std::string& text);

class CElementCodeGenerator
{
public:
    // settings: the image generator and the program's options for the
    // writers (new-window links, the site-search address); null takes the
    // defaults, without pictures drawn.
    CElementCodeGenerator(CRenderNode* node, std::string referringFolder, std::string imageFolder,
        int32_t depth, bool relativeImageRefs, bool reuseIdenticalImages, bool xhtml, bool pageHasSelectList,
        const CGenerationSettings* settings = nullptr);
    CElementCodeGenerator(const CElementCodeGenerator&) = delete;
    CElementCodeGenerator& operator=(const CElementCodeGenerator&) = delete;

    // Append the element's rules or markup; groups, empty bars and numbers
    // of no element kind add nothing.
    void WriteStyle();
    void WriteMarkup();

    std::string GetOutput() const { return m_strStyle; }
    std::string GetMarkup() const { return m_strMarkup; }

    // Shared by the element writers: the context of one picture of this box,
    // and the closing of an empty tag (img, input) for the document type.
    CImageOutputContext MakeImageContext() const;
    const char* EmptyTagEnd() const { return m_bXhtml ? " />" : ">"; }

    // Copies the pictures that FindUserHtmlImages found in text into the
    // image folder and points their sources at the copies, the last first
    // so that the earlier positions stay right. A picture that is not
    // copied keeps its source.
    void CopyUserHtmlImages(std::string& text, const std::vector<CUserImageSource>& found) const;

private:
    using Writer = void (CElementCodeGenerator::*)();
    struct CKindWriters
    {
        ElementType m_kind;
        Writer m_pStyle;
        Writer m_pMarkup;
    };
    // One row per kind, in the order of ElementType; a null writer writes
    // nothing.
    static const std::array<CKindWriters, kElementTypeCount> s_kindWriters;

    const CKindWriters* FindWriters() const;

    // Logo, advert, quick link, tag and comment line (simple_element_writers.cpp).
    void WriteLogoStyle();
    void WriteLogoMarkup();
    void WriteAdvertMarkup();
    void WriteQuickLinkStyle();
    void WriteQuickLinkMarkup();
    void WriteTagStyle();
    void WriteTagMarkup();
    void WriteCommentLineStyle();
    void WriteCommentLineMarkup();
    // Search bar (search_bar_writer.cpp).
    void WriteSearchBarStyle();
    void WriteSearchBarMarkup();
    // Script, colourful text, free style, icon list and image
    // (content_element_writers.cpp).
    void WriteJavaScriptStyle();
    void WriteJavaScriptMarkup();
    void WriteColorfulTextStyle();
    void WriteColorfulTextMarkup();
    void WriteFreeStyleStyle();
    void WriteFreeStyleMarkup();
    void WriteIconListStyle();
    void WriteIconListMarkup();
    void WriteImageStyle();
    void WriteImageMarkup();

    // Big text box and big text box II (big_text_box_writers.cpp).
    void WriteBigTextBoxStyle();
    void WriteBigTextBoxMarkup();
    void WriteBigTextBox2Style();
    void WriteBigTextBox2Markup();
    void WriteBigTextBox2List();
    void WriteBigTextBox2Table();
    void WriteBigTextBox2SampleRows();
    void WriteBigTextBox2TableRows();
    // Big mixed box (mixed_box_writer.cpp).
    void WriteMixedBoxStyle();
    void WriteMixedBoxImageStyle();
    void WriteMixedBoxTitleStyle();
    void WriteMixedBoxTextStyle();
    void WriteMixedBoxMarkup();
    void WriteMixedBoxImage(bool inSpacer);
    void WriteMixedBoxTitle(bool inSpacer);
    void WriteMixedBoxText(bool inSpacer);
    // The picture's img element; empty when there is no picture.
    std::string WriteMixedBoxImageTag();
    // Combo options and simple image link (combo_image_link_writers.cpp).
    void WriteComboOptionsStyle();
    void WriteComboOptionsMarkup();
    void WriteComboOptionsLabel();
    void WriteComboOptionsSelect();
    void WriteImageLinkStyle();
    void WriteImageLinkMarkup();
    // The img element; empty when there is no picture.
    std::string WriteImageLinkPicture();
    // Big list box and big two panel (list_panel_writers.cpp).
    void WriteBigListBoxStyle();
    void WriteBigListBoxMarkup();
    void OpenBigListBoxList();
    void CloseBigListBoxList();
    void WriteBigTwoPanelStyle();
    void WriteBigTwoPanelMarkup();
    void OpenBigTwoPanelRight();
    void CloseBigTwoPanelRight();

    // Menu (menu_writer.cpp).
    void WriteMenuStyle();
    void WriteMenuMarkup();
    // The hover picture of a menu item by picture style; empty for none.
    std::string WriteMenuHoverPicture(int32_t style, int32_t length, COLORREF first, COLORREF second);

    // Custom list, Flash frame and rich hover (list_flash_hover_writers.cpp).
    void WriteCustomListStyle();
    void WriteCustomListMarkup();
    void WriteFlashFrameStyle();
    void WriteFlashFrameMarkup();
    void WriteRichHoverStyle();
    std::string WriteRichHoverBackground();
    void WriteRichHoverMarkup();

    // The six small boxes (small_box_writers.cpp).
    void WriteBoxStyle();
    void WriteBoxMarkup();
    void WriteBoxTitle();
    void WriteBoxBody();
    void WriteBoxSampleBody();
    // The body picture's img tag with its line end; empty without a picture.
    std::string WriteBoxBodyImage();
    // A stock picture of the program's resource folder, copied.
    std::string CopyResourceImage(const std::string& fileName) const;
    // The reference of stock picture number (0 to 10, "16x16.jpg" to
    // "400x300.jpg") copied from the resource folder, and its size; an empty
    // reference for another number or when nothing was copied.
    std::string CopyStockBodyPicture(int32_t number, int32_t& width, int32_t& height) const;
    // An img tag of a list symbol, "<img src=\"" and the reference, closed
    // with its alt when asked; empty when the size is 0 or less, the number
    // names no symbol or no picture was written.
    std::string MakeSymbolImageTag(int32_t number, COLORREF colour, int32_t size, bool close);
    // A list bullet's or "more" arrow's img tag, closed; empty without a
    // picture.
    std::string MakeBulletImageTag(int32_t mode, COLORREF colour);
    std::string MakeArrowImageTag(COLORREF colour);

    // A background declaration with a generated gradient strip of a
    // BoxGradient style up to kStep: the horizontal one a strip across the
    // width repeated downwards, the others strips down the height repeated
    // across. Nothing for other styles or when no picture was written.
    std::string WriteGradientBackground(
        int32_t width, int32_t height, int32_t style, COLORREF from, COLORREF to);

    // Helpers of the writers.
    CElementData& Data() const;
    // A text of the user's HTML with its local pictures copied into the
    // image folder and their sources pointed at the copies.
    std::string WithCopiedUserImages(std::string text) const;
    // "#" and the box name: the start of every rule.
    std::string Selector() const;
    // The rule that places a script or movie block (class cssClass) by the
    // element's alignment and spaces.
    void WriteAlignedBlockRule(const char* cssClass);
    // Two blanks per step, counted from the element's depth.
    std::string Indent(int32_t steps) const;
    // The new-window attribute, with its leading blank.
    std::string NewWindowAttribute() const;
    // The reference of a copied picture: a stored path of the user's, or a
    // stock picture (a bare file name) in a program folder. Empty when
    // nothing was copied.
    std::string CopyUserPicture(const std::string& storedPath) const;
    std::string CopyStockPicture(const std::string& folder, const std::string& fileName) const;
    const CGenerationSettings& Settings() const;

    std::string m_strStyle;
    std::string m_strMarkup;

    bool m_bXhtml;
    std::string m_strReferringFolder;
    std::string m_strImageFolder;
    // Nesting level of the box's markup, for its indentation.
    int32_t m_nDepth;
    // The box's render node: its children (menu entries) and painted pictures.
    CRenderNode* m_pNode;
    // The page's own box: some writers store first-use defaults in it.
    CLayoutBox* m_pBox;
    bool m_bRelativeImageRefs;
    bool m_bReuseIdenticalImages;
    // The page holds a select list, whose script the form kinds call.
    bool m_bPageHasSelectList;
    const CGenerationSettings* m_pSettings;
};
