// Where the theme client finds its servers: two settings, each a server
// address or unset.
#include "tests/model/memory_settings_store.h"
#include "themes/core/theme_server_settings.h"

#include <gtest/gtest.h>

namespace {

// The store starts empty, which covers the unset case. The names under .invalid are reserved and
// do not resolve, so an unconfigured program reaches no real server.
TEST(ThemeServerSettings, UnsetOrMalformedGivesTheReservedDefault)
{
    CMemorySettingsStore store;
    EXPECT_EQ(ReadThemeServer(store), "http://themes.tessellon.invalid");
    EXPECT_EQ(ReadThemeUploadServer(store), "http://themes.tessellon.invalid");
    // An address without a scheme is not completed, and a scheme such as ftp is not accepted; both
    // give the default.
    store.WriteString("", "Theme Server", "themes.example.org/theme/");
    store.WriteString("", "Theme Upload Server", "ftp://themes.example.org");
    EXPECT_EQ(ReadThemeServer(store), "http://themes.tessellon.invalid");
    EXPECT_EQ(ReadThemeUploadServer(store), "http://themes.tessellon.invalid");
}

// The two values differ, so reading one setting under the other's name would fail. The port is
// kept.
TEST(ThemeServerSettings, EachNameIsReadOnItsOwn)
{
    CMemorySettingsStore store;
    store.WriteString("", "Theme Server", "https://themes.example.org");
    store.WriteString("", "Theme Upload Server", "http://upload.example.org:8080");
    EXPECT_EQ(ReadThemeServer(store), "https://themes.example.org");
    EXPECT_EQ(ReadThemeUploadServer(store), "http://upload.example.org:8080");
}

} // namespace
