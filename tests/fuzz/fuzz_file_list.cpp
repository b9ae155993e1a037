// The additional-file list file on arbitrary bytes: every entry read is
// written and read back unchanged, and every entry names a source file and
// a target.
#include "generator/additional_file_list.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<CAdditionalFile> entries = ParseFileList(text);
    for (const CAdditionalFile& entry : entries) {
        if (entry.m_strFile.empty() || entry.m_strOutputFolder.empty()) {
            std::abort();
        }
    }
    // Sources holding ",<" or line ends cannot be written back as they are.
    bool writable = true;
    for (const CAdditionalFile& entry : entries) {
        writable = writable && entry.m_strFile.find(",<") == std::string::npos
            && entry.m_strOutputFolder.rfind('<', 0) == 0 && entry.m_strOutputFolder.find(",<") == std::string::npos;
    }
    if (writable && ParseFileList(FormatFileList(entries)) != entries) {
        std::abort();
    }
    return 0;
}
