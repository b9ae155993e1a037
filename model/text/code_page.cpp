#include "model/text/code_page.h"

#include "model/text/utf8_text.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <mutex>

namespace {

std::mutex& LegacyCodePageMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string& LegacyCodePageName()
{
    static std::string name = kDefaultLegacyCodePage;
    return name;
}

// The byte as the code point of the same number (Latin-1's reading), which
// keeps a byte the code page has no character for.
void AppendByteAsCodePoint(std::string& out, unsigned char byte)
{
    AppendUtf8(out, byte);
}

bool HasNonAsciiByte(const char* bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            return true;
        }
    }
    return false;
}

// Converts one character at a time, giving iconv one more byte while it finds
// a sequence incomplete. Bytes it rejects are kept as code points, and so are
// non-ASCII bytes it consumes without output (glibc's CP949 turns some
// unassigned pairs into nothing); only the ASCII escapes of stateful code
// pages such as HZ may legitimately produce nothing.
void ConvertWithIconv(iconv_t cd, const std::string& text, std::string& out)
{
    constexpr std::size_t kLongestSequence = 8;
    const char* in = text.data();
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
        bool converted = false;
        for (std::size_t chunk = 1; chunk <= std::min(inLeft, kLongestSequence); ++chunk) {
            char* chunkIn = const_cast<char*>(in);
            std::size_t chunkLeft = chunk;
            char buffer[64];
            char* outPtr = buffer;
            std::size_t outLeft = sizeof(buffer);
            std::size_t result = iconv(cd, &chunkIn, &chunkLeft, &outPtr, &outLeft);
            int error = errno;
            std::size_t consumed = chunk - chunkLeft;
            if (result != std::size_t(-1) || consumed > 0) {
                std::size_t produced = std::size_t(outPtr - buffer);
                if (produced == 0 && HasNonAsciiByte(in, consumed)) {
                    for (std::size_t i = 0; i < consumed; ++i) {
                        AppendByteAsCodePoint(out, static_cast<unsigned char>(in[i]));
                    }
                } else {
                    out.append(buffer, produced);
                }
                in += consumed;
                inLeft -= consumed;
                converted = true;
                break;
            }
            if (error != EINVAL) {
                break; // EILSEQ: the code page has no character for this byte
            }
        }
        if (!converted) {
            AppendByteAsCodePoint(out, static_cast<unsigned char>(*in));
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    // Ends a stateful code page's shift state.
    char buffer[64];
    char* outPtr = buffer;
    std::size_t outLeft = sizeof(buffer);
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, std::size_t(outPtr - buffer));
}

std::string ConvertFromCodePage(const std::string& text, const std::string& codePage)
{
    iconv_t cd = iconv_open("UTF-8", codePage.c_str());
    if (cd == iconv_t(-1)) {
        cd = iconv_open("UTF-8", kDefaultLegacyCodePage);
    }
    std::string out;
    if (cd == iconv_t(-1)) {
        // No converter at all: Latin-1 is the nearest reading that loses nothing.
        for (char c : text) {
            AppendByteAsCodePoint(out, static_cast<unsigned char>(c));
        }
        return out;
    }
    ConvertWithIconv(cd, text, out);
    iconv_close(cd);
    return out;
}

} // namespace

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        if (DecodeUtf8At(text, at, length) == 0xFFFD && length == 1) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string ConvertAnsiToUtf8(std::string text)
{
    if (IsValidUtf8(text)) {
        return text;
    }
    return ConvertFromCodePage(text, GetLegacyCodePage());
}


bool SetLegacyCodePage(const std::string& name)
{
    iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == iconv_t(-1)) {
        return false;
    }
    iconv_close(cd);
    std::lock_guard lock(LegacyCodePageMutex());
    LegacyCodePageName() = name;
    return true;
}

std::string GetLegacyCodePage()
{
    std::lock_guard lock(LegacyCodePageMutex());
    return LegacyCodePageName();
}
