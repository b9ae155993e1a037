// The theme server's list file on arbitrary bytes: every name it gives is
// a safe theme name, no longer than its line, found in the input, and the
// list of names does not change when read again from its own lines.
#include "themes/core/theme_list.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> names = ParseThemeList(text);
    std::string again;
    for (const std::string& name : names) {
        if (!IsThemeServerName(name) || name.size() > 67 || text.find(name) == std::string_view::npos
            || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
            std::abort();
        }
        again += name + "\r\n";
    }
    if (ParseThemeList(again) != names) {
        std::abort();
    }
    return 0;
}
