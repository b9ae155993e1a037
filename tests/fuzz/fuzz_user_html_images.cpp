// Feeds arbitrary text to the search for local pictures in a user's HTML:
// every record must lie inside the text, in order, and name a local file;
// and every local source pointed at a path that needs escaping must still
// be found, naming that path, and no other.
#include "model/text/user_html_images.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<CUserImageSource> found;
    const int count = FindUserHtmlImages(text, found);
    if (count < 0 || size_t(count) != found.size()) {
        __builtin_trap();
    }
    size_t previousEnd = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        const CUserImageSource& source = found[i];
        if (source.m_nStart > source.m_nEnd || source.m_nEnd >= size
            || (i > 0 && source.m_nStart <= previousEnd) || source.m_strPath.empty()
            || source.m_strPath[0] != '/') {
            __builtin_trap();
        }
        previousEnd = source.m_nEnd;
    }
    DecodeCharacterReferences(text);

    const std::string placed = "/placed folder/a&b \"c\" 'd' <e>.gif";
    size_t sources = 0;
    ForEachLocalImageSource(text, [&](size_t, size_t, const std::string&) { ++sources; });
    std::string repointed = text;
    RepointLocalImageSources(repointed, [&](const std::string&) { return placed; });
    size_t refound = 0;
    ForEachLocalImageSource(repointed, [&](size_t, size_t, const std::string& path) {
        if (path != placed) {
            __builtin_trap();
        }
        ++refound;
    });
    if (refound != sources) {
        __builtin_trap();
    }
    return 0;
}
