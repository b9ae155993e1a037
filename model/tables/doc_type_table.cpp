// The document-type table and its look-ups.
#include "model/tables/doc_type_table.h"

#include "model/text/html_escape.h"

#include <stdexcept>

// Relies on adjacent string literals being joined at compile time, so path must itself be a
// literal. The escaped quotes are part of the DOCTYPE text.
#define W3C_DTD(path) "\"http://www.w3.org" path "\""
// The html tag is deliberately left without its ">", so that GetDocTypeHeader can append the
// language attributes before closing it.
#define XHTML_OPEN_TAG "\r\n<html xmlns=\"http://www.w3.org/1999/xhtml\""

// Row order is tied to the index constants in the header: rows 3 to 7 must be the ones ending in
// XHTML_OPEN_TAG, and row 11 HTML 5.0. A row moved across that border would get a second ">" or
// none. The trailing blank in some names is part of the key: "XHTML 1.0 Strict DTD " is found at
// 3, but without the blank it is not found.
const std::array<CDocTypeEntry, 12> g_docTypeTable = { {
    { "HTML 4.01 Strict DTD",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" " W3C_DTD(
            "/TR/html4/strict.dtd") ">\r\n<html>" },
    { "HTML 4.01 Transitional DTD",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" " W3C_DTD(
            "/TR/html4/loose.dtd") ">\r\n<html>" },
    { "HTML 4.01 Frameset DTD ",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" " W3C_DTD(
            "/TR/html4/frameset.dtd") ">\r\n<html>" },
    { "XHTML 1.0 Strict DTD ",
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" " W3C_DTD(
            "/TR/xhtml1/DTD/xhtml1-strict.dtd") ">" XHTML_OPEN_TAG },
    { "XHTML 1.0 Transitional DTD ",
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" " W3C_DTD(
            "/TR/xhtml1/DTD/xhtml1-transitional.dtd") ">" XHTML_OPEN_TAG },
    { "XHTML 1.0 Frameset DTD ",
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" " W3C_DTD(
            "/TR/xhtml1/DTD/xhtml1-frameset.dtd") ">" XHTML_OPEN_TAG },
    { "XHTML 1.1 DTD ",
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" " W3C_DTD(
            "/TR/xhtml11/DTD/xhtml11.dtd") ">" XHTML_OPEN_TAG },
    { "XHTML 2.0",
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 2.0//EN\" " W3C_DTD(
            "/MarkUp/DTD/xhtml2.dtd") ">" XHTML_OPEN_TAG },
    { "HTML 2.0", "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\r\n<html>" },
    { "Compact HTML 2.0", "<!DOCTYPE HTML PUBLIC \"-//BBSW//DTD Compact HTML 2.0//EN\">\r\n<html>" },
    { "HTML 3.2",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\" " W3C_DTD(
            "/MarkUp/Wilbur/HTML32.dtd") ">\r\n<html>" },
    { "HTML 5.0", "<!DOCTYPE html>\r\n<html>" },
} };

int FindDocType(const std::string& name)
{
    for (size_t i = 0; i < g_docTypeTable.size(); ++i) {
        if (name == g_docTypeTable[i].m_strName) {
            return int(i);
        }
    }
    return -1;
}

std::string GetDocTypeName(int index)
{
    // at() also catches negative indices: -1 from FindDocType turns into a huge size_t and throws.
    return g_docTypeTable.at(size_t(index)).m_strName;
}

std::string GetDocTypeHeader(int index, const std::string& language)
{
    std::string header = g_docTypeTable.at(size_t(index)).m_strHeader;
    // Other types already hold a complete html tag, so the language is ignored for them.
    if (IsXhtmlDocType(index)) {
        // The language is escaped once and used for both attributes: "en" adds xml:lang="en"
        // lang="en" before the ">". With an empty language the tag is just closed.
        if (!language.empty()) {
            const std::string value = EscapeHtmlAttribute(language);
            header += " xml:lang=\"" + value + "\" lang=\"" + value + "\"";
        }
        header += ">";
    }
    return header;
}
