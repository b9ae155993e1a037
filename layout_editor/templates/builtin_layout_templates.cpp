/*
 * Keeps the built-in templates as plain data and turns an entry into a tree of layout boxes. An
 * entry is a stack of bands, and a band is a row of cells. The page arrangements are written out
 * by hand; Table copies them and appends a one-cell entry for each element sample.
 * MakeBuiltInLayoutTemplate goes from bands to cells through MakeBand, and MakeElementSample makes
 * the leaf boxes in the given style.
 */
#include "layout_editor/templates/builtin_layout_templates.h"

#include <cstdio>

namespace {

using Element = TemplateElement;

// The element templates follow the page arrangements after a gap.
constexpr int kFirstElementNumber = 21;

const CTemplateBand kHeader { "header", 80,
    { { "logo", Element::Logo, 240 }, { "search", Element::SearchBar } } };
const CTemplateBand kMenu { "menu", 32, { { "menu", Element::MenuAcross } } };
const CTemplateBand kFooter { "footer", 40, { { "footer", Element::CommentLine } } };

const std::vector<CBuiltInLayoutTemplate>& PageTable()
{
    // Built at the first call from copies of kHeader, kMenu and kFooter, so that call has to come
    // after those globals are constructed, not from another file's static initializer.
    static const std::vector<CBuiltInLayoutTemplate> kPages = {
        { 1, "Header, body and footer", "layout",
            { kHeader, { "body", 500, { { "body", Element::TextBox } } }, kFooter } },
        { 2, "Header, menu, body and footer", "layout",
            { kHeader, kMenu, { "body", 500, { { "body", Element::TextBox } } }, kFooter } },
        { 3, "Two columns", "columns",
            { { "columns", 500, { { "left", Element::TextBox, 380 }, { "right", Element::TextBox } } } } },
        { 4, "Three columns", "columns",
            { { "columns", 500,
                { { "left", Element::TextBox, 253 }, { "middle", Element::TextBox, 254 },
                    { "right", Element::TextBox } } } } },
        { 5, "Sidebar left", "main",
            { { "main", 500, { { "side", Element::MenuDown, 200 }, { "body", Element::TextBox } } } } },
        { 6, "Sidebar right", "main",
            { { "main", 500, { { "body", Element::TextBox, 520 }, { "side", Element::BoldBox } } } } },
        { 7, "Header, sidebar left and footer", "layout",
            { kHeader, { "main", 500, { { "side", Element::MenuDown, 200 }, { "body", Element::TextBox } } },
                kFooter } },
        { 8, "Header, sidebar right and footer", "layout",
            { kHeader, { "main", 500, { { "body", Element::TextBox, 520 }, { "side", Element::BoldBox } } },
                kFooter } },
        { 9, "Header, menu, two columns and footer", "layout",
            { kHeader, kMenu,
                { "columns", 500, { { "left", Element::TextBox, 380 }, { "right", Element::TextBox } } },
                kFooter } },
        { 10, "Header, menu, three columns and footer", "layout",
            { kHeader, kMenu,
                { "columns", 500,
                    { { "left", Element::MenuDown, 180 }, { "middle", Element::TextBox, 340 },
                        { "right", Element::ShadeBox } } },
                kFooter } },
    };
    return kPages;
}

const std::vector<CBuiltInLayoutTemplate>& Table()
{
    static const std::vector<CBuiltInLayoutTemplate> kTemplates = [] {
        std::vector<CBuiltInLayoutTemplate> templates = PageTable();
        int number = kFirstElementNumber;
        for (size_t i = 0; i < GetElementSamples().size(); ++i) {
            const CElementSample& sample = GetElementSamples()[i];
            // The sample at index i gets number 21 + i and is cast to TemplateElement(i), so the
            // samples must stand in the enum's order.
            templates.push_back({ number++, sample.m_pszName, sample.m_pszBoxName,
                { { sample.m_pszBoxName, sample.m_nHeight,
                    { { sample.m_pszBoxName, TemplateElement(i), sample.m_nWidth } } } } });
        }
        return templates;
    }();
    return kTemplates;
}

CLayoutBox MakeGroup(const char* name, bool vertical, int32_t width, int32_t height)
{
    CLayoutBox group;
    group.m_nType = int32_t(ElementType::Group);
    group.m_strName = name;
    group.m_bVertical = vertical;
    group.m_nWidth = width;
    group.m_nHeight = height;
    return group;
}

// A band of fixed widths only is as wide as they add up to; one that has a
// box taking the rest is a page's width.
int32_t BandWidth(const CTemplateBand& band)
{
    int32_t fixed = 0;
    for (const CTemplateCell& cell : band.m_vecCells) {
        // A width of 0 means the rest of the band, so the sum so far no longer matters.
        if (cell.m_nWidth == 0) {
            return kBuiltInTemplateWidth;
        }
        fixed += cell.m_nWidth;
    }
    return fixed;
}

CLayoutBox MakeBand(const CTemplateBand& band, const CTemplateStyle& style)
{
    const int32_t width = BandWidth(band);
    // A single cell becomes the band's box itself, with no row group around it, so an element
    // template is one plain box. The band's width fits both a fixed cell and one of width 0.
    if (band.m_vecCells.size() == 1) {
        const CTemplateCell& cell = band.m_vecCells.front();
        return MakeElementSample(cell.m_element, style, cell.m_pName, width, band.m_nHeight);
    }
    int32_t fixed = 0;
    for (const CTemplateCell& cell : band.m_vecCells) {
        fixed += cell.m_nWidth;
    }
    CLayoutBox row = MakeGroup(band.m_pName, false, width, band.m_nHeight);
    for (const CTemplateCell& cell : band.m_vecCells) {
        // With cells of 380 and 0, fixed is 380 and the second cell gets width - 380. Every cell
        // of width 0 gets that whole remainder, so a band may have at most one.
        const int32_t cellWidth = cell.m_nWidth != 0 ? cell.m_nWidth : width - fixed;
        row.m_vecChildren.push_back(
            MakeElementSample(cell.m_element, style, cell.m_pName, cellWidth, band.m_nHeight));
    }
    return row;
}

} // namespace

std::span<const CBuiltInLayoutTemplate> GetBuiltInLayoutTemplates()
{
    return Table();
}

std::span<const CBuiltInLayoutTemplate> GetBuiltInPageTemplates()
{
    return PageTable();
}

std::string BuiltInTemplateFileStem(const CBuiltInLayoutTemplate& entry)
{
    char number[16];
    // Padding to four digits keeps the stems in number order when sorted as text, up to 9999:
    // entry 3 gives "0003Two columns".
    std::snprintf(number, sizeof number, "%04d", entry.m_nNumber);
    return number + std::string(entry.m_pDisplayName);
}

CLayoutBox MakeBuiltInLayoutTemplate(const CBuiltInLayoutTemplate& entry, const CTemplateStyle& style)
{
    CLayoutBox box;
    // A lone band becomes the root itself, so entry.m_pName goes unused here and the name comes
    // from the band or its only cell.
    if (entry.m_vecBands.size() == 1) {
        box = MakeBand(entry.m_vecBands.front(), style);
    } else {
        // The bands are stacked, so their heights add up: entry 2 has 80, 32, 500 and 40, which
        // makes a group 652 high.
        int32_t height = 0;
        for (const CTemplateBand& band : entry.m_vecBands) {
            height += band.m_nHeight;
        }
        box = MakeGroup(entry.m_pName, true, kBuiltInTemplateWidth, height);
        for (const CTemplateBand& band : entry.m_vecBands) {
            box.m_vecChildren.push_back(MakeBand(band, style));
        }
    }
    // Set after the branches, because both assign the whole box and would overwrite an earlier
    // title.
    box.m_strTitle = entry.m_pDisplayName;
    box.LinkParents(nullptr);
    return box;
}
