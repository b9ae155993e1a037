// The layout templates the program ships in its "Layouts" folder, held as a
// table: a few common elements on their own, and page arrangements made of
// bands stacked top to bottom, each band one area or a row of columns.
#pragma once

#include "model/box/layout_box.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What an area of a template is for; it decides the area's element kind,
// colour and text.
enum class TemplateArea
{
    Header,
    Menu,
    Sidebar,
    Body,
    Footer,
    Bar,
};

// One area: its box's name, its role and its width (0: what the band's
// other areas leave of the template's width).
struct CTemplateCell
{
    const char* m_pName;
    TemplateArea m_area;
    int32_t m_nWidth = 0;
};

// One band across the template: one area, or a row of them in a group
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

// Every template wide as a default page.
inline constexpr int32_t kBuiltInTemplateWidth = 760;

std::span<const CBuiltInLayoutTemplate> GetBuiltInLayoutTemplates();

// The file name without extension: "0011Header, body and footer".
std::string BuiltInTemplateFileStem(const CBuiltInLayoutTemplate& entry);

// The template's box tree: a band of one area is the area's box itself, a
// band of several a left-to-right group of them; several bands stack in a
// top-to-bottom group. Sizes add up exactly at every level.
CLayoutBox MakeBuiltInLayoutTemplate(const CBuiltInLayoutTemplate& entry);
