#include "layout_editor/templates/builtin_layout_templates.h"

#include <cstdio>
#include <stdexcept>

namespace {

// How each kind of area is made.
struct CAreaStyle
{
    ElementType m_type;
    COLORREF m_clrBackground;
    // The element's first text (a comment line's words); may be empty.
    const char* m_pText;
};

CAreaStyle StyleOf(TemplateArea area)
{
    switch (area) {
    case TemplateArea::Header:
        return { ElementType::EmptyBar, RGB(0xC9, 0xDA, 0xF0), "" };
    case TemplateArea::Menu:
        return { ElementType::EmptyBar, RGB(0x8F, 0xAE, 0xD6), "" };
    case TemplateArea::Sidebar:
        return { ElementType::EmptyBar, RGB(0xE6, 0xEC, 0xF5), "" };
    case TemplateArea::Body:
        return { ElementType::BigTextBox, RGB(0xFF, 0xFF, 0xFF), "" };
    case TemplateArea::Footer:
        return { ElementType::CommentLine, RGB(0xD9, 0xDE, 0xE6), "Copyright" };
    case TemplateArea::Bar:
        return { ElementType::EmptyBar, RGB(0xB4, 0xC3, 0xD6), "" };
    }
    throw std::invalid_argument("template area");
}

using Area = TemplateArea;

const std::vector<CBuiltInLayoutTemplate>& Table()
{
    static const std::vector<CBuiltInLayoutTemplate> kTemplates = {
        // The common elements on their own.
        { 1, "Text box", "body", { { "body", 400, { { "body", Area::Body } } } } },
        { 2, "Comment line", "comment", { { "comment", 30, { { "comment", Area::Footer } } } } },
        { 3, "Empty bar", "bar", { { "bar", 20, { { "bar", Area::Bar } } } } },
        // Whole pages.
        { 11, "Header, body and footer", "layout",
            {
                { "header", 100, { { "header", Area::Header } } },
                { "body", 500, { { "body", Area::Body } } },
                { "footer", 40, { { "footer", Area::Footer } } },
            } },
        { 12, "Header, menu, body and footer", "layout",
            {
                { "header", 100, { { "header", Area::Header } } },
                { "menu", 30, { { "menu", Area::Menu } } },
                { "body", 500, { { "body", Area::Body } } },
                { "footer", 40, { { "footer", Area::Footer } } },
            } },
        { 13, "Two columns", "columns",
            { { "columns", 500, { { "left", Area::Body, 380 }, { "right", Area::Body } } } } },
        { 14, "Three columns", "columns",
            { { "columns", 500,
                { { "left", Area::Body, 253 }, { "middle", Area::Body, 254 }, { "right", Area::Body } } } } },
        { 15, "Sidebar left", "main",
            { { "main", 500, { { "side", Area::Sidebar, 200 }, { "body", Area::Body } } } } },
        { 16, "Sidebar right", "main",
            { { "main", 500, { { "body", Area::Body, 560 }, { "side", Area::Sidebar } } } } },
        { 17, "Header, sidebar left and footer", "layout",
            {
                { "header", 100, { { "header", Area::Header } } },
                { "main", 500, { { "side", Area::Sidebar, 200 }, { "body", Area::Body } } },
                { "footer", 40, { { "footer", Area::Footer } } },
            } },
        { 18, "Header, sidebar right and footer", "layout",
            {
                { "header", 100, { { "header", Area::Header } } },
                { "main", 500, { { "body", Area::Body, 560 }, { "side", Area::Sidebar } } },
                { "footer", 40, { { "footer", Area::Footer } } },
            } },
        { 19, "Header, menu, two columns and footer", "layout",
            {
                { "header", 100, { { "header", Area::Header } } },
                { "menu", 30, { { "menu", Area::Menu } } },
                { "columns", 500, { { "left", Area::Body, 380 }, { "right", Area::Body } } },
                { "footer", 40, { { "footer", Area::Footer } } },
            } },
        { 20, "Header, menu, three columns and footer", "layout",
            {
                { "header", 100, { { "header", Area::Header } } },
                { "menu", 30, { { "menu", Area::Menu } } },
                { "columns", 500,
                    { { "left", Area::Sidebar, 180 }, { "middle", Area::Body, 400 },
                        { "right", Area::Sidebar } } },
                { "footer", 40, { { "footer", Area::Footer } } },
            } },
    };
    return kTemplates;
}

CLayoutBox MakeArea(const CTemplateCell& cell, int32_t width, int32_t height)
{
    const CAreaStyle style = StyleOf(cell.m_area);
    CLayoutBox box;
    box.m_nType = int32_t(style.m_type);
    box.m_strName = cell.m_pName;
    box.m_nWidth = width;
    box.m_nHeight = height;
    box.m_background.m_nKind = 1;
    box.m_background.m_clrColor = style.m_clrBackground;
    box.m_element.m_astrText[0] = style.m_pText;
    return box;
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

CLayoutBox MakeBand(const CTemplateBand& band)
{
    if (band.m_vecCells.size() == 1) {
        return MakeArea(band.m_vecCells.front(), kBuiltInTemplateWidth, band.m_nHeight);
    }
    int32_t fixed = 0;
    for (const CTemplateCell& cell : band.m_vecCells) {
        fixed += cell.m_nWidth;
    }
    CLayoutBox row = MakeGroup(band.m_pName, false, kBuiltInTemplateWidth, band.m_nHeight);
    for (const CTemplateCell& cell : band.m_vecCells) {
        const int32_t width = cell.m_nWidth != 0 ? cell.m_nWidth : kBuiltInTemplateWidth - fixed;
        row.m_vecChildren.push_back(MakeArea(cell, width, band.m_nHeight));
    }
    return row;
}

} // namespace

std::span<const CBuiltInLayoutTemplate> GetBuiltInLayoutTemplates()
{
    return Table();
}

std::string BuiltInTemplateFileStem(const CBuiltInLayoutTemplate& entry)
{
    char number[16];
    std::snprintf(number, sizeof number, "%04d", entry.m_nNumber);
    return number + std::string(entry.m_pDisplayName);
}

CLayoutBox MakeBuiltInLayoutTemplate(const CBuiltInLayoutTemplate& entry)
{
    CLayoutBox box;
    if (entry.m_vecBands.size() == 1) {
        box = MakeBand(entry.m_vecBands.front());
    } else {
        int32_t height = 0;
        for (const CTemplateBand& band : entry.m_vecBands) {
            height += band.m_nHeight;
        }
        box = MakeGroup(entry.m_pName, true, kBuiltInTemplateWidth, height);
        for (const CTemplateBand& band : entry.m_vecBands) {
            box.m_vecChildren.push_back(MakeBand(band));
        }
    }
    box.m_strTitle = entry.m_pDisplayName;
    box.LinkParents(nullptr);
    return box;
}
