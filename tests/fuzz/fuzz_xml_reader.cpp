// The XML reader on arbitrary bytes: it must fail cleanly or give a document
// that the writer turns into a file reading back to the same document.
#include "model/xml/xml_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CXmlDocument document;
    try {
        ParseXmlDocument(std::string_view(reinterpret_cast<const char*>(data), size), document);
    } catch (const CXmlError&) {
        return 0;
    }
    const std::string written = FormatXmlDocument(document);
    CXmlDocument again;
    ParseXmlDocument(written, again);
    if (FormatXmlDocument(again) != written) {
        std::abort();
    }
    return 0;
}
