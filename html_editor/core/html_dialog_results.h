// What the image and link dialogs give the editor, worked out from what
// their controls hold, apart from the dialogs themselves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The schemes offered under "ETC.", in order; the first adds nothing.
inline constexpr std::array<const char*, 8> kLinkSchemes {
    "(empty)",
    "file://",
    "ftp://",
    "gopher://",
    "https://",
    "news:",
    "telnet:",
    "wais:",
};

enum class LinkType
{
    Web,
    Email,
    Other,
};

struct CLinkDialogInput
{
    LinkType type = LinkType::Web;
    std::string web; // after "http://"
    std::string email; // after "mailto:"
    int32_t scheme = 0; // index into kLinkSchemes, -1 for none
    std::string other; // after the scheme
    std::string display;
};

struct CLinkDialogResult
{
    std::string link;
    std::string display;
    friend bool operator==(const CLinkDialogResult&, const CLinkDialogResult&) = default;
};

// True when the address starts with a scheme of its own: letters (then
// letters, digits, "+", "-" or ".") followed by "://", or "mailto:".
bool HasAddressScheme(std::string_view address);

// The link and its display text. The address typed goes after the type's
// scheme unless it already has one; the display text falls back to the
// address as typed. "ETC." with no scheme chosen gives no link.
CLinkDialogResult LinkDialogResult(const CLinkDialogInput& input);

// The picture's path or address: the local path when "Local file" is
// chosen, else the web address as typed.
std::string ImageDialogResult(bool localFile, const std::string& localPath, const std::string& webAddress);
