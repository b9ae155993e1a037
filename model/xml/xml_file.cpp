/*
 * Writes an element tree out as bytes and reads such bytes back into a tree. Saving formats the
 * whole document in memory and then replaces the file; loading reads a regular file, drops the CR
 * of each CR LF, and then takes the declaration and the root element in that order. Both
 * directions recurse over the children and share one test for identifier characters, and the
 * unquoting of the reader mirrors the quoting of the writer. Format errors surface as CXmlError.
 */
#include "model/xml/xml_file.h"

#include "model/files/file_routines.h"
#include "model/files/safe_file_writer.h"

namespace {

bool IsIdentifierChar(char c)
{
    // Plain ASCII ranges, so the result does not depend on the locale. Widening the set changes
    // both what is written and what is read.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsIdentifier(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!IsIdentifierChar(c)) {
            return false;
        }
    }
    return true;
}

bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Line feeds go to disk as CR LF, the form the files have always had.
void AppendText(std::string& out, std::string_view text)
{
    for (char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
}

// The value between its quotes: backslash runs are doubled only where they
// would otherwise swallow a quote, so ordinary values keep their old bytes.
void AppendQuoted(std::string& out, std::string_view value)
{
    out += '"';
    size_t i = 0;
    while (i < value.size()) {
        if (value[i] == '\\') {
            size_t end = i;
            while (end < value.size() && value[end] == '\\') {
                ++end;
            }
            const size_t run = end - i;
            // The end of the value counts too, because the closing quote comes right after it. The
            // value a\"b is written as a\\\"b: the single backslash is doubled, then the quote
            // gets its own.
            const bool beforeQuote = end == value.size() || value[end] == '"';
            out.append(beforeQuote ? run * 2 : run, '\\');
            i = end;
        } else if (value[i] == '"') {
            out += "\\\"";
            ++i;
        } else {
            AppendText(out, value.substr(i, 1));
            ++i;
        }
    }
    out += '"';
}

void AppendElement(std::string& out, const CXmlElement& element)
{
    // Checked before anything of this element is appended, though out may already hold its parents
    // and earlier siblings.
    if (!IsIdentifier(element.m_strName)) {
        throw CXmlError("file write element identifier error");
    }
    out += '<';
    out += element.m_strName;
    if (!element.m_strValue.empty()) {
        out += '=';
        AppendQuoted(out, element.m_strValue);
    }
    for (const CXmlAttribute& attribute : element.m_vecAttributes) {
        if (!IsIdentifier(attribute.m_strName)) {
            throw CXmlError("file write attribute name identifier error");
        }
        out += ' ';
        out += attribute.m_strName;
        out += '=';
        AppendQuoted(out, attribute.m_strValue);
    }
    // Without children the tag closes itself, and the reader returns at "/>" without looking for
    // an end tag.
    if (element.m_vecChildren.empty()) {
        out += "/>\r\n";
        return;
    }
    out += ">\r\n";
    for (const CXmlElement& child : element.m_vecChildren) {
        AppendElement(out, child);
    }
    out += "</";
    out += element.m_strName;
    out += ">\r\n";
}

// A recursive-descent reader over the bytes with CR LF already turned into LF.
class CXmlParser
{
public:
    explicit CXmlParser(std::string text)
        : m_text(std::move(text))
    {
    }

    void ReadHeader()
    {
        if (!Skip("<?xml")) {
            throw CXmlError("file header read error");
        }
        SkipWhitespace();
        if (!Skip("version=") || !AtChar('"')) {
            throw CXmlError("file header read error");
        }
        // The version is read only to step past it; its value is not compared with anything.
        ReadQuoted();
        if (!Skip("?>")) {
            throw CXmlError("file header read error");
        }
    }

    void ReadElement(CXmlElement& element, int depth)
    {
        // The root counts as level 1, so level 64 is still read and level 65 throws. This bounds
        // the recursion, whatever the input nests.
        if (depth > kMaxXmlDepth) {
            throw CXmlError("file read element depth error");
        }
        SkipWhitespace();
        if (!Skip("<")) {
            throw CXmlError("file read start element error");
        }
        element.m_strName = ReadIdentifier("file read element identifier error");
        // The element's own value must follow its name directly; after a blank, the "=" would be
        // taken for an attribute name and throw.
        if (Skip("=")) {
            if (!AtChar('"')) {
                throw CXmlError("file read element value identifier error");
            }
            element.m_strValue = ReadQuoted();
        }
        ReadAttributes(element);
        if (Skip("/>")) {
            return;
        }
        if (!Skip(">")) {
            throw CXmlError("file read element unknown token error");
        }
        SkipWhitespace();
        // Cut-off text ends this loop as well: at the end of the text "</" does not match, and the
        // nested ReadElement throws for want of a "<". Character data between elements fails the
        // same way.
        while (!AtText("</")) {
            // The child is added first and filled in place. The reference stays valid because the
            // nested call grows only the child's own vectors, and a failure leaves the partly read
            // child in the tree.
            element.m_vecChildren.emplace_back();
            ReadElement(element.m_vecChildren.back(), depth + 1);
            SkipWhitespace();
        }
        Skip("</");
        const std::string endName = ReadIdentifier("file read element end identifier error");
        if (endName != element.m_strName) {
            throw CXmlError("file read element start,end identifier not match error");
        }
        if (!Skip(">")) {
            throw CXmlError("file read end element error");
        }
    }

private:
    void ReadAttributes(CXmlElement& element)
    {
        for (;;) {
            SkipWhitespace();
            // The closing mark is left unread, since ReadElement decides by it whether children
            // follow.
            if (AtChar('>') || AtText("/>")) {
                return;
            }
            CXmlAttribute attribute;
            attribute.m_strName = ReadIdentifier("file read attribute name identifier error");
            // An attribute without "=" is accepted and keeps an empty value.
            if (Skip("=")) {
                if (!AtChar('"')) {
                    throw CXmlError("file read attribute value identifier error");
                }
                attribute.m_strValue = ReadQuoted();
            }
            element.m_vecAttributes.push_back(std::move(attribute));
        }
    }

    std::string ReadIdentifier(const char* missingError)
    {
        const size_t start = m_pos;
        while (m_pos < m_text.size() && IsIdentifierChar(m_text[m_pos])) {
            ++m_pos;
        }
        if (m_pos == start) {
            throw CXmlError(missingError);
        }
        // A name is always followed by more text in a complete file, so one that touches the end
        // means the file was cut short.
        if (m_pos == m_text.size()) {
            throw CXmlError("file reach eof after identifier");
        }
        return m_text.substr(start, m_pos - start);
    }

    // At the opening quote. A run of backslashes before a quote stands for
    // half as many backslashes; an odd run also makes the quote part of the value.
    std::string ReadQuoted()
    {
        // Steps over the opening quote without testing it; callers check with AtChar first.
        ++m_pos;
        std::string value;
        for (;;) {
            if (m_pos >= m_text.size()) {
                throw CXmlError("file reach eof on string");
            }
            const char c = m_text[m_pos];
            if (c == '"') {
                ++m_pos;
                return value;
            }
            if (c != '\\') {
                value += c;
                ++m_pos;
                continue;
            }
            size_t end = m_pos;
            while (end < m_text.size() && m_text[end] == '\\') {
                ++end;
            }
            const size_t run = end - m_pos;
            m_pos = end;
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                // Three backslashes and a quote give one backslash and a quote within the value.
                // Two give one backslash, and the quote is left for the next round, where it ends
                // the value.
                value.append(run / 2, '\\');
                if (run % 2 == 1) {
                    value += '"';
                    ++m_pos;
                }
            } else {
                value.append(run, '\\');
            }
        }
    }

    void SkipWhitespace()
    {
        while (m_pos < m_text.size() && IsWhitespace(m_text[m_pos])) {
            ++m_pos;
        }
    }

    bool AtChar(char c) const { return m_pos < m_text.size() && m_text[m_pos] == c; }
    bool AtText(std::string_view text) const
    {
        // substr throws for a position beyond the end, so m_pos must never pass m_text.size().
        return std::string_view(m_text).substr(m_pos).starts_with(text);
    }

    bool Skip(std::string_view text)
    {
        // A mismatch leaves the position alone, so callers can try one token after another.
        if (!AtText(text)) {
            return false;
        }
        m_pos += text.size();
        return true;
    }

    std::string m_text;
    size_t m_pos = 0;
};

std::string WithoutCarriageReturns(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Only a CR directly before LF goes. A value holding CR LF is written as CR CR LF; here
        // the first CR stays and the second is dropped, which restores it.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text += bytes[i];
    }
    return text;
}

} // namespace

std::string FormatXmlDocument(const CXmlDocument& document)
{
    std::string out = "<?xml version=\"1.0\"?>\r\n";
    AppendElement(out, document.m_root);
    return out;
}

void ParseXmlDocument(std::string_view bytes, CXmlDocument& document)
{
    document.m_root.Clear();
    CXmlParser parser(WithoutCarriageReturns(bytes));
    parser.ReadHeader();
    parser.ReadElement(document.m_root, 1);
}

void SaveXmlFile(const std::filesystem::path& path, const CXmlDocument& document)
{
    // Formatted before the file is touched, so an invalid name throws while the old file is still
    // in place.
    const std::string bytes = FormatXmlDocument(document);
    if (!ReplaceFileContent(path.string(), bytes.data(), bytes.size())) {
        throw CXmlError("file open error for writing.");
    }
}

void LoadXmlFile(const std::filesystem::path& path, CXmlDocument& document)
{
    // Emptied before reading, so a file that cannot be read leaves an empty root instead of
    // earlier content.
    document.m_root.Clear();
    // Regular files only: a named pipe given as a stored path would block.
    std::string bytes;
    if (!ReadRegularFile(path.string(), bytes)) {
        throw CXmlError("file open error for reading.");
    }
    ParseXmlDocument(bytes, document);
}
