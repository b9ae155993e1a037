// The address of a server the program talks to (the theme server, the
// update server), kept as a setting: "http://host" or "https://host", with
// an optional ":port". Anything else counts as not set.
#pragma once

#include <string>
#include <string_view>

class ISettingsStore;

// Whether text is such an address: the scheme in lower case, a host name of
// dot-separated labels (letters, digits and inner hyphens, 1 to 63
// characters each; 253 in all) and a port from 1 to 65535; nothing else,
// not even a trailing "/".
bool IsServerAddress(std::string_view text);

// The value of that name in the store's main section when it is a server
// address, else the fallback.
std::string ReadServerAddress(const ISettingsStore& store, std::string_view name, std::string_view fallback);
