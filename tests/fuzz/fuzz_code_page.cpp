// Any bytes converted from the legacy code page come out as valid UTF-8 that
// converts to itself again; valid UTF-8 passes unchanged.
#include "model/text/code_page.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    // The first byte picks the legacy code page, single- or multi-byte.
    static const char* const kCodePages[] = { "windows-1252", "CP949", "SHIFT_JIS", "ISO-2022-JP" };
    SetLegacyCodePage(kCodePages[data[0] % 4]);
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string utf8 = ConvertAnsiToUtf8(text);
    if (!IsValidUtf8(utf8) || ConvertAnsiToUtf8(utf8) != utf8) {
        std::abort();
    }
    if (IsValidUtf8(text) && utf8 != text) {
        std::abort();
    }
    // Nothing is dropped: every byte of a code page without shift states
    // gives at least one byte of output.
    bool stateful = data[0] % 4 == 3;
    if (!stateful && utf8.size() < text.size()) {
        std::abort();
    }
    return 0;
}
