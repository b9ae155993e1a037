/*
 * Works out a link, its display text or a picture's location from plain dialog values, with no
 * state kept between calls. The link type picks the field and scheme to use, and the scheme is
 * added when the typed address does not already bring one.
 */
#include "html_editor/core/html_dialog_results.h"

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i])) {
            return false;
        }
    }
    return true;
}

// The scheme's text before the address, unless the address has one.
std::string WithScheme(std::string_view scheme, const std::string& address)
{
    // The second test covers schemes without "://": an address starting with "news:" is not
    // recognised by HasAddressScheme, yet must not get the prefix twice.
    if (HasAddressScheme(address) || StartsWithNoCase(address, scheme)) {
        return address;
    }
    return std::string(scheme) + address;
}

} // namespace

bool HasAddressScheme(std::string_view address)
{
    if (StartsWithNoCase(address, "mailto:")) {
        return true;
    }
    if (address.empty() || !IsLetter(address[0])) {
        return false;
    }
    size_t i = 1;
    while (i < address.size()
        && (IsLetter(address[i]) || (address[i] >= '0' && address[i] <= '9') || address[i] == '+'
            || address[i] == '-' || address[i] == '.')) {
        ++i;
    }
    // i is at most the address length, so substr cannot throw; at the end it gives an empty view
    // and the answer is false.
    return address.substr(i, 3) == "://";
}

CLinkDialogResult LinkDialogResult(const CLinkDialogInput& input)
{
    CLinkDialogResult result;
    std::string address;
    switch (input.type) {
    case LinkType::Web:
        address = input.web;
        result.link = WithScheme("http://", address);
        break;
    case LinkType::Email:
        address = input.email;
        result.link = WithScheme("mailto:", address);
        break;
    case LinkType::Other:
        // Leaves address empty as well, so the display text is then just what was typed for it.
        if (input.scheme < 0 || input.scheme >= int32_t(kLinkSchemes.size())) {
            break;
        }
        address = input.other;
        // Entry 0 is the label "(empty)", not a scheme, and must never be put before the address.
        result.link = input.scheme == 0 ? address : WithScheme(kLinkSchemes[size_t(input.scheme)], address);
        break;
    }
    // Falls back to the typed address, without any scheme added above.
    result.display = input.display.empty() ? address : input.display;
    return result;
}

std::string ImageDialogResult(bool localFile, const std::string& localPath, const std::string& webAddress)
{
    return localFile ? localPath : webAddress;
}
