// The layout templates the program ships in its "Layouts" folder, held as a
// table: page arrangements made of bands stacked top to bottom, each band
// one element or a row of them, and then every element kind on its own.
#pragma once

#include "layout_editor/templates/element_samples.h"
#include "model/box/layout_box.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One box of a band: its name, its element and its width (0: what the
// band's other boxes leave of the template's width).
struct CTemplateCell
{
    const char* m_pName;
    TemplateElement m_element;
    int32_t m_nWidth = 0;
};

// One band across the template: one box, or a row of them in a group
// named m_pName.
struct CTemplateBand
{
    const char* m_pName;
    int32_t m_nHeight;
    std::vector<CTemplateCell> m_vecCells;
};

struct CBuiltInLayoutTemplate
{
    // The file's order number: a gap in the numbers shows as a separator.
    int m_nNumber;
    // The name shown in the template list.
    const char* m_pDisplayName;
    // The top box's name when the template has more than one band.
    const char* m_pName;
    std::vector<CTemplateBand> m_vecBands;
};

// Every page arrangement is as wide as a default page.
inline constexpr int32_t kBuiltInTemplateWidth = 760;

// The page arrangements, then (after a gap in the numbers) one template
// per element of GetElementSamples, in its order.
std::span<const CBuiltInLayoutTemplate> GetBuiltInLayoutTemplates();
// The page arrangements alone.
std::span<const CBuiltInLayoutTemplate> GetBuiltInPageTemplates();

// The file name without extension: "0002Header, menu, body and footer".
std::string BuiltInTemplateFileStem(const CBuiltInLayoutTemplate& entry);

// The template's box tree in the style: a band of one box is that box, a
// band of several a left-to-right group of them; several bands stack in a
// top-to-bottom group. Sizes add up exactly at every level.
CLayoutBox MakeBuiltInLayoutTemplate(
    const CBuiltInLayoutTemplate& entry, const CTemplateStyle& style = GetDefaultTemplateStyle());
