// Where the theme server lives: two settings of the main section, each
// "http[s]://host[:port]". A missing or malformed value counts as unset,
// and the default (a reserved name that reaches no server) applies.
#pragma once

#include <string>

class ISettingsStore;

inline constexpr char kThemeServerSetting[] = "Theme Server";
inline constexpr char kThemeUploadServerSetting[] = "Theme Upload Server";
inline constexpr char kDefaultThemeServer[] = "http://themes.tessellon.invalid";

// The server of the theme list and the theme files.
std::string ReadThemeServer(const ISettingsStore& store);
// The server that takes uploads and deletion requests.
std::string ReadThemeUploadServer(const ISettingsStore& store);
