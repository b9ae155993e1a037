#include "model/files/file_signature.h"

#include <string_view>

namespace {

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

bool HasFileSignature(const std::string& head, CopiedFileKind kind)
{
    using namespace std::string_view_literals;
    if (kind == CopiedFileKind::FlashMovie) {
        return StartsWith(head, "FWS") || StartsWith(head, "CWS") || StartsWith(head, "ZWS")
            || StartsWith(head, "FLV\x01"sv);
    }
    return StartsWith(head, "GIF87a") || StartsWith(head, "GIF89a") || StartsWith(head, "\xFF\xD8\xFF"sv)
        || StartsWith(head, "\x89PNG\r\n\x1A\n"sv) || StartsWith(head, "BM")
        || StartsWith(head, "\x00\x00\x01\x00"sv)
        || (StartsWith(head, "RIFF") && head.size() >= 12 && head.substr(8, 4) == "WEBP");
}
