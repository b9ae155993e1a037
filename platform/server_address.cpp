#include "platform/server_address.h"

#include "model/options/settings_store.h"

#include <charconv>

namespace {

bool IsLabelCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// Applies the length limits of DNS, 253 characters in all and 63 for a label. Two dots in a row or
// a dot at the end leave an empty label, so "a..b" and "a." fail.
bool IsHostName(std::string_view host)
{
    if (host.empty() || host.size() > 253) {
        return false;
    }
    while (true) {
        const size_t dot = host.find('.');
        const std::string_view label = host.substr(0, dot);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
            return false;
        }
        for (char c : label) {
            if (!IsLabelCharacter(c)) {
                return false;
            }
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        host.remove_prefix(dot + 1);
    }
}

bool IsPort(std::string_view text)
{
    // "080" fails for its leading zero; "65536" passes here but not the range check below.
    if (text.empty() || text.size() > 5 || text.front() == '0') {
        return false;
    }
    unsigned port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() && port >= 1 && port <= 65535;
}

} // namespace

bool IsServerAddress(std::string_view text)
{
    if (text.starts_with("http://")) {
        text.remove_prefix(7);
    } else if (text.starts_with("https://")) {
        text.remove_prefix(8);
    } else {
        return false;
    }
    // The first colon separates the port, so "host:80/x" fails in IsPort and "host/x" in
    // IsHostName.
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos && !IsPort(text.substr(colon + 1))) {
        return false;
    }
    return IsHostName(text.substr(0, colon));
}

std::string ReadServerAddress(const ISettingsStore& store, std::string_view name, std::string_view fallback)
{
    std::string value;
    if (store.ReadString("", name, value) && IsServerAddress(value)) {
        return value;
    }
    // Used for a missing or a malformed setting alike; the fallback itself is not checked.
    return std::string(fallback);
}
