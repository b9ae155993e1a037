/*
 * Both addresses come from one reader and share one default, but each has its own setting.
 */
#include "themes/core/theme_server_settings.h"

#include "platform/server_address.h"

std::string ReadThemeServer(const ISettingsStore& store)
{
    return ReadServerAddress(store, kThemeServerSetting, kDefaultThemeServer);
}

std::string ReadThemeUploadServer(const ISettingsStore& store)
{
    return ReadServerAddress(store, kThemeUploadServerSetting, kDefaultThemeServer);
}
