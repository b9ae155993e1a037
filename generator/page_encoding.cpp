// Conversion of page texts with iconv.
#include "generator/page_encoding.h"

#include <cerrno>
#include <iconv.h>

#include <cstdint>

namespace {

// The code point at text[at] and its length in bytes; length 1 and
// U+FFFD for a byte that does not start a valid sequence.
char32_t DecodeUtf8(const std::string& text, size_t at, size_t& length)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    length = 1;
    if (lead < 0x80) {
        return lead;
    }
    size_t count = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (count == 0 || at + count > text.size()) {
        return 0xFFFD;
    }
    char32_t code = lead & (0xFF >> (count + 1));
    for (size_t i = 1; i < count; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const char32_t minimum[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (code < minimum[count] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0xFFFD;
    }
    length = count;
    return code;
}

std::string Reference(char32_t code)
{
    return "&#" + std::to_string(uint32_t(code)) + ";";
}

class CIconv
{
public:
    explicit CIconv(const std::string& charset)
        : m_handle(iconv_open(charset.c_str(), "UTF-8"))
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
        // Stateful sets (ISO-2022) return to their initial state per character.
        iconv(m_handle, nullptr, nullptr, &output, &outputLeft);
        out.append(buffer, size_t(output - buffer));
        return true;
    }

private:
    iconv_t m_handle;
};

// True when iconv knows the set and writes ASCII in it as other bytes. The
// pages are ASCII markup around the converted text, and ASCII passes through
// as it is, so only a set that keeps ASCII as itself can be written: UTF-16
// and UTF-32 (a byte order mark and wide units), UTF-7, EBCDIC and the like
// would give garbage. A browser reads a page that declares UTF-16 as UTF-8
// anyway. A set iconv does not know keeps its ASCII-and-references form.
bool ChangesAscii(const std::string& charset)
{
    static const std::string kProbe = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                      "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~\r\n\t";
    const iconv_t handle = iconv_open(charset.c_str(), "UTF-8");
    if (handle == iconv_t(-1)) {
        return false;
    }
    char buffer[4 * 128 + 64];
    char* input = const_cast<char*>(kProbe.data());
    char* output = buffer;
    size_t inputLeft = kProbe.size();
    size_t outputLeft = sizeof buffer;
    const bool converted = iconv(handle, &input, &inputLeft, &output, &outputLeft) != size_t(-1)
        && iconv(handle, nullptr, nullptr, &output, &outputLeft) != size_t(-1);
    iconv_close(handle);
    return !converted || std::string(buffer, size_t(output - buffer)) != kProbe;
}

} // namespace

std::string PageOutputCharset(const std::string& charset)
{
    return ChangesAscii(charset) ? "utf-8" : charset;
}

bool IsUtf8Charset(const std::string& charset)
{
    static const char kName[] = "utf-8";
    if (charset.size() != sizeof kName - 1) {
        return false;
    }
    for (size_t i = 0; i < charset.size(); ++i) {
        char c = charset[i];
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
        if (c != kName[i]) {
            return false;
        }
    }
    return true;
}

std::string EncodePageText(const std::string& utf8, const std::string& charset)
{
    if (ChangesAscii(charset)) {
        return utf8;
    }
    CIconv converter(charset);
    std::string out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        size_t length = 0;
        const char32_t code = DecodeUtf8(utf8, at, length);
        if (code < 0x80) {
            out += char(code);
        } else if (code == 0xFFFD && length == 1) {
            out += Reference(code);
        } else if (!converter.Valid() || !converter.Convert(utf8.data() + at, length, out)) {
            out += Reference(code);
        }
        at += length;
    }
    return out;
}
