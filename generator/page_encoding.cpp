// Conversion of page texts with iconv, by the encoding labels browsers know.
#include "generator/page_encoding.h"

#include "model/text/utf8_text.h"

#include <iconv.h>

#include <cstdint>
#include <string_view>

namespace {

// How a browser reads a label: as UTF-8, as an encoding iconv writes under
// the given name, or as one that cannot hold the page's ASCII markup.
enum class CharsetKind
{
    kUtf8,
    kConverted,
    kUnusable,
};

struct CEncoding
{
    CharsetKind m_kind;
    const char* m_pIconvName;
    // Every label of the encoding, in lower case, blank-separated.
    std::string_view m_labels;
};

// The labels of the web's encoding table and what each encoding is written
// as. Where a browser's encoding is a superset of the one a label names
// ("iso-8859-1" is read as windows-1252, "shift_jis" as windows-31j,
// "euc-kr" as windows-949, "big5" with the Hong Kong additions), the
// superset is written, so every character it holds comes out as itself.
constexpr CEncoding kEncodings[] = {
    { CharsetKind::kUtf8, "UTF-8",
        "unicode-1-1-utf-8 unicode11utf8 unicode20utf8 utf-8 utf8 x-unicode20utf8" },
    { CharsetKind::kConverted, "IBM866", "866 cp866 csibm866 ibm866" },
    { CharsetKind::kConverted, "ISO-8859-2",
        "csisolatin2 iso-8859-2 iso-ir-101 iso8859-2 iso88592 iso_8859-2 iso_8859-2:1987 l2 latin2" },
    { CharsetKind::kConverted, "ISO-8859-3",
        "csisolatin3 iso-8859-3 iso-ir-109 iso8859-3 iso88593 iso_8859-3 iso_8859-3:1988 l3 latin3" },
    { CharsetKind::kConverted, "ISO-8859-4",
        "csisolatin4 iso-8859-4 iso-ir-110 iso8859-4 iso88594 iso_8859-4 iso_8859-4:1988 l4 latin4" },
    { CharsetKind::kConverted, "ISO-8859-5",
        "csisolatincyrillic cyrillic iso-8859-5 iso-ir-144 iso8859-5 iso88595 iso_8859-5 iso_8859-5:1988" },
    { CharsetKind::kConverted, "ISO-8859-6",
        "arabic asmo-708 csiso88596e csiso88596i csisolatinarabic ecma-114 iso-8859-6 iso-8859-6-e "
        "iso-8859-6-i iso-ir-127 iso8859-6 iso88596 iso_8859-6 iso_8859-6:1987" },
    { CharsetKind::kConverted, "ISO-8859-7",
        "csisolatingreek ecma-118 elot_928 greek greek8 iso-8859-7 iso-ir-126 iso8859-7 iso88597 "
        "iso_8859-7 iso_8859-7:1987 sun_eu_greek" },
    { CharsetKind::kConverted, "ISO-8859-8",
        "csiso88598e csisolatinhebrew hebrew iso-8859-8 iso-8859-8-e iso-ir-138 iso8859-8 iso88598 "
        "iso_8859-8 iso_8859-8:1988 visual" },
    { CharsetKind::kConverted, "ISO-8859-8", "csiso88598i iso-8859-8-i logical" },
    { CharsetKind::kConverted, "ISO-8859-10",
        "csisolatin6 iso-8859-10 iso-ir-157 iso8859-10 iso885910 l6 latin6" },
    { CharsetKind::kConverted, "ISO-8859-13", "iso-8859-13 iso8859-13 iso885913" },
    { CharsetKind::kConverted, "ISO-8859-14", "iso-8859-14 iso8859-14 iso885914" },
    { CharsetKind::kConverted, "ISO-8859-15", "csisolatin9 iso-8859-15 iso8859-15 iso885915 iso_8859-15 l9" },
    { CharsetKind::kConverted, "ISO-8859-16", "iso-8859-16" },
    { CharsetKind::kConverted, "KOI8-R", "cskoi8r koi koi8 koi8-r koi8_r" },
    { CharsetKind::kConverted, "KOI8-U", "koi8-ru koi8-u" },
    { CharsetKind::kConverted, "MACINTOSH", "csmacintosh mac macintosh x-mac-roman" },
    { CharsetKind::kConverted, "CP874", "dos-874 iso-8859-11 iso8859-11 iso885911 tis-620 windows-874" },
    { CharsetKind::kConverted, "CP1250", "cp1250 windows-1250 x-cp1250" },
    { CharsetKind::kConverted, "CP1251", "cp1251 windows-1251 x-cp1251" },
    { CharsetKind::kConverted, "CP1252",
        "ansi_x3.4-1968 ascii cp1252 cp819 csisolatin1 ibm819 iso-8859-1 iso-ir-100 iso8859-1 iso88591 "
        "iso_8859-1 iso_8859-1:1987 l1 latin1 us-ascii windows-1252 x-cp1252" },
    { CharsetKind::kConverted, "CP1253", "cp1253 windows-1253 x-cp1253" },
    { CharsetKind::kConverted, "CP1254",
        "cp1254 csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 iso_8859-9:1989 l5 latin5 "
        "windows-1254 x-cp1254" },
    { CharsetKind::kConverted, "CP1255", "cp1255 windows-1255 x-cp1255" },
    { CharsetKind::kConverted, "CP1256", "cp1256 windows-1256 x-cp1256" },
    { CharsetKind::kConverted, "CP1257", "cp1257 windows-1257 x-cp1257" },
    { CharsetKind::kConverted, "CP1258", "cp1258 windows-1258 x-cp1258" },
    { CharsetKind::kConverted, "MAC-CYRILLIC", "x-mac-cyrillic x-mac-ukrainian" },
    { CharsetKind::kConverted, "GBK",
        "chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 x-gbk" },
    { CharsetKind::kConverted, "GB18030", "gb18030" },
    { CharsetKind::kConverted, "BIG5-HKSCS", "big5 big5-hkscs cn-big5 csbig5 x-x-big5" },
    { CharsetKind::kConverted, "EUC-JP", "cseucpkdfmtjapanese euc-jp x-euc-jp" },
    { CharsetKind::kConverted, "ISO-2022-JP", "csiso2022jp iso-2022-jp" },
    { CharsetKind::kConverted, "CP932",
        "csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis" },
    { CharsetKind::kConverted, "CP949",
        "cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 ksc5601 ksc_5601 "
        "windows-949" },
    // Read with the replacement decoder: the whole page becomes one U+FFFD.
    { CharsetKind::kUnusable, nullptr,
        "csiso2022kr hz-gb-2312 iso-2022-cn iso-2022-cn-ext iso-2022-kr replacement" },
    // Wide units that the page's ASCII markup cannot be written in.
    { CharsetKind::kUnusable, nullptr, "unicodefffe utf-16be" },
    { CharsetKind::kUnusable, nullptr,
        "csunicode iso-10646-ucs-2 ucs-2 unicode unicodefeff utf-16 utf-16le" },
    { CharsetKind::kUnusable, nullptr, "x-user-defined" },
};

bool IsAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

std::string TrimBlanks(const std::string& text)
{
    size_t start = 0;
    size_t end = text.size();
    while (start < end && IsAsciiBlank(text[start])) {
        ++start;
    }
    while (end > start && IsAsciiBlank(text[end - 1])) {
        --end;
    }
    return text.substr(start, end - start);
}

std::string LowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return text;
}

// The encoding browsers read the label as; null for a label they do not know.
const CEncoding* FindEncoding(const std::string& charset)
{
    const std::string label = LowerAscii(TrimBlanks(charset));
    if (label.empty()) {
        return nullptr;
    }
    for (const CEncoding& encoding : kEncodings) {
        for (size_t start = 0; start < encoding.m_labels.size();) {
            size_t end = encoding.m_labels.find(' ', start);
            if (end == std::string_view::npos) {
                end = encoding.m_labels.size();
            }
            if (encoding.m_labels.substr(start, end - start) == label) {
                return &encoding;
            }
            start = end + 1;
        }
    }
    return nullptr;
}

// The iconv name a page declaring the label is converted with; empty when
// the page is written in UTF-8.
const char* ConversionName(const std::string& charset)
{
    const CEncoding* encoding = FindEncoding(charset);
    return encoding && encoding->m_kind == CharsetKind::kConverted ? encoding->m_pIconvName : nullptr;
}

std::string Reference(char32_t code)
{
    return "&#" + std::to_string(uint32_t(code)) + ";";
}

// A CSS escape ends at a blank, which the escape swallows, so the next
// character is never read as one more hex digit.
std::string CssEscape(char32_t code)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string digits;
    for (uint32_t value = uint32_t(code); value != 0 || digits.empty(); value >>= 4) {
        digits.insert(digits.begin(), kHex[value & 15]);
    }
    return "\\" + digits + " ";
}

bool StartsWithTag(const std::string& text, size_t at, std::string_view tag)
{
    if (text.size() - at < tag.size() + 1) {
        return false;
    }
    for (size_t i = 0; i < tag.size(); ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
        if (c != tag[i]) {
            return false;
        }
    }
    const char next = text[at + tag.size()];
    return next == '>' || next == '/' || IsAsciiBlank(next);
}

class CIconv
{
public:
    explicit CIconv(const char* charset)
        : m_handle(iconv_open(charset, "UTF-8"))
    {
    }
    ~CIconv()
    {
        if (Valid()) {
            iconv_close(m_handle);
        }
    }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;
    bool Valid() const { return m_handle != iconv_t(-1); }

    // Converts one character; false when the set lacks it.
    bool Convert(const char* bytes, size_t length, std::string& out)
    {
        char buffer[16];
        char* input = const_cast<char*>(bytes);
        char* output = buffer;
        size_t inputLeft = length;
        size_t outputLeft = sizeof buffer;
        if (iconv(m_handle, &input, &inputLeft, &output, &outputLeft) == size_t(-1) || inputLeft != 0) {
            iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
            return false;
        }
        // Stateful sets (ISO-2022-JP) return to their initial state per character.
        iconv(m_handle, nullptr, nullptr, &output, &outputLeft);
        out.append(buffer, size_t(output - buffer));
        return true;
    }

private:
    iconv_t m_handle;
};

} // namespace

std::string PageOutputCharset(const std::string& charset)
{
    const CEncoding* encoding = FindEncoding(charset);
    return encoding && encoding->m_kind != CharsetKind::kUnusable ? TrimBlanks(charset) : "utf-8";
}

bool IsUtf8Charset(const std::string& charset)
{
    const CEncoding* encoding = FindEncoding(charset);
    return encoding && encoding->m_kind == CharsetKind::kUtf8;
}

std::string EncodePageText(const std::string& utf8, const std::string& charset)
{
    const char* name = ConversionName(charset);
    if (!name) {
        return utf8;
    }
    CIconv converter(name);
    std::string out;
    out.reserve(utf8.size());
    bool inStyle = false;
    for (size_t at = 0; at < utf8.size();) {
        size_t length = 0;
        const char32_t code = DecodeUtf8At(utf8, at, length);
        if (code == '<') {
            if (StartsWithTag(utf8, at + 1, "style")) {
                inStyle = true;
            } else if (StartsWithTag(utf8, at + 1, "/style")) {
                inStyle = false;
            }
        }
        if (code < 0x80) {
            out += char(code);
        } else if ((code == 0xFFFD && length == 1) || !converter.Valid()
            || !converter.Convert(utf8.data() + at, length, out)) {
            out += inStyle ? CssEscape(code) : Reference(code);
        }
        at += length;
    }
    return out;
}
