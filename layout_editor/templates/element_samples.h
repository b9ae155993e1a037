// What a box of each element kind holds when a user drops it from the
// template list: the contents its element pages give it on its first
// showing (by their own first-use routines, done here so that showing the
// box changes nothing) and, where those give nothing to see, a few words,
// links or a picture of the data folder, in the colours and fonts of a
// template style. The page templates are made of the same boxes.
#pragma once

#include "layout_editor/templates/template_style.h"
#include "model/box/layout_box.h"

#include <cstdint>
#include <span>

// One element template per kind, the menu twice (across and down), in the
// order of the kinds.
enum class TemplateElement
{
    Logo,
    MenuAcross,
    MenuDown,
    Advert,
    QuickLinks,
    SearchBar,
    Tags,
    CommentLine,
    EmptyBar,
    BoldBox,
    ShadeBox,
    ImageBox,
    CommentBox,
    ImageLinkBox,
    ImageCommentBox,
    TextBox,
    MixedBox,
    ListAndTableBox,
    DropDownLinks,
    ImageLink,
    ListBox,
    TwoPanels,
    CustomList,
    FlashFrame,
    HoverLink,
    Script,
    ColorfulText,
    FreeStyle,
    IconList,
    Image,
    Count,
};

struct CElementSample
{
    TemplateElement m_template;
    // The name in the template list.
    const char* m_pszName;
    // The box's name.
    const char* m_pszBoxName;
    ElementType m_kind;
    // The size of the template on its own.
    int32_t m_nWidth;
    int32_t m_nHeight;
    // Fills a box of the kind whose name and size are set.
    void (*m_fnFill)(CLayoutBox& box, const CTemplateStyle& style);
};

// In the order of TemplateElement.
std::span<const CElementSample> GetElementSamples();
const CElementSample& GetElementSample(TemplateElement element);

// A box of the element's kind, named and sized as given, with the
// element's contents in the style.
CLayoutBox MakeElementSample(
    TemplateElement element, const CTemplateStyle& style, const char* name, int32_t width, int32_t height);
