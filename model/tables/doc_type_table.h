// The twelve document types a page can be written in, with the DOCTYPE text
// that opens the page. Projects keep their chosen type by name.
#pragma once

#include <array>
#include <string>

struct CDocTypeEntry
{
    const char* m_strName;
    const char* m_strHeader;
};

extern const std::array<CDocTypeEntry, 12> g_docTypeTable;

// Indices of the types whose empty elements end in " />", and of HTML 5.0.
constexpr int kFirstXhtmlDocType = 3;
constexpr int kLastXhtmlDocType = 7;
constexpr int kHtml5DocType = 11;

inline bool IsXhtmlDocType(int index)
{
    return index >= kFirstXhtmlDocType && index <= kLastXhtmlDocType;
}

// Index of the entry whose name equals the text exactly (trailing blanks
// count); -1 when there is none.
int FindDocType(const std::string& name);

// A copy of the entry's name; an index outside the table throws std::out_of_range.
std::string GetDocTypeName(int index);

// The DOCTYPE line and the opening html tag. The XHTML entries carry the
// language in xml:lang and lang when one is given. Throws std::out_of_range
// for an index outside the table.
std::string GetDocTypeHeader(int index, const std::string& language);
