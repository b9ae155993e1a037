/*
 * Checks the table of document types by going through it in both directions: a name leads to an
 * index, and the index leads back to the name and to the opening markup of a page. Fixed rows pin
 * down exact headers, while loops over the whole table keep lookup, header shape and the XHTML
 * question in step for each entry.
 */
#include "model/tables/doc_type_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(DocTypeTable, FindsNamesExactlyWithTheirTrailingBlanks)
{
    // The stored name ends in a blank that belongs to it. Without the blank, or in another case,
    // the lookup gives -1.
    EXPECT_EQ(FindDocType("HTML 4.01 Frameset DTD "), 2);
    EXPECT_EQ(FindDocType("HTML 4.01 Frameset DTD"), -1);
    EXPECT_EQ(FindDocType("html 5.0"), -1);
    EXPECT_EQ(FindDocType("HTML 5.0"), 11);
    for (int i = 0; i < int(g_docTypeTable.size()); ++i) {
        EXPECT_EQ(FindDocType(GetDocTypeName(i)), i);
    }
    // Index 11 is the last one, so 12 and -1 lie just outside the table on either side.
    EXPECT_THROW(GetDocTypeName(12), std::out_of_range);
    EXPECT_THROW(GetDocTypeHeader(-1, "en"), std::out_of_range);
}

TEST(DocTypeTable, HeadersCarryTheLanguageForXhtmlOnly)
{
    EXPECT_EQ(GetDocTypeHeader(3, "en"),
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">");
    // An empty language drops both language attributes instead of writing them empty.
    EXPECT_EQ(GetDocTypeHeader(7, ""),
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 2.0//EN\" \"http://www.w3.org/MarkUp/DTD/xhtml2.dtd\">\r\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    EXPECT_EQ(GetDocTypeHeader(0, "en"),
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
        "\"http://www.w3.org/TR/html4/strict.dtd\">\r\n<html>");
    EXPECT_EQ(GetDocTypeHeader(8, "en"), "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\r\n<html>");
    EXPECT_EQ(GetDocTypeHeader(11, "de"), "<!DOCTYPE html>\r\n<html>");
    // Regression: a quote in the language ended the attribute.
    EXPECT_NE(GetDocTypeHeader(4, "en\" x=\"<")
                  .find("xml:lang=\"en&quot; x=&quot;&lt;\" lang=\"en&quot; x=&quot;&lt;\">"),
        std::string::npos);
    for (int i = 0; i < int(g_docTypeTable.size()); ++i) {
        const std::string header = GetDocTypeHeader(i, "en");
        // rfind with position 0 can match only at the very start, so this tests the prefix.
        EXPECT_EQ(header.rfind("<!DOCTYPE ", 0), 0u) << i;
        EXPECT_EQ(header.back(), '>') << i;
        // The language attribute must appear for exactly those types that IsXhtmlDocType names.
        EXPECT_EQ(IsXhtmlDocType(i), header.find("xml:lang=\"en\"") != std::string::npos) << i;
    }
}

} // namespace
