// The settings of the program, outside the project, that change what a page
// looks like, and the image generator that draws its decoration pictures.
// The window layer fills them from the global options; tests fill them
// directly.
#pragma once

#include "generator/image_builders.h"

#include <cstdint>
#include <string>
#include <vector>

// How a link that asks for a new window opens one: a script, a target, or
// the user's own code.
inline constexpr int32_t kNewWindowScript = 0;
inline constexpr int32_t kNewWindowTarget = 1;
inline constexpr int32_t kNewWindowCode = 2;

struct CGenerationSettings
{
    // "Use IE7 Render Engine": the compatibility meta tag.
    bool m_bUseIE7RenderEngine = false;
    // The pattern list, in stored form ("<RESOURCE>\pattern1.jpg"), indexed
    // by a background's pattern number.
    std::vector<std::string> m_vecPatternPaths;
    // "Use Additional Files": the preview copies the additional files too.
    bool m_bUseAdditionalFiles = false;
    // Null: the image generator (CSiteImageBuilders) draws them.
    CImageBuilders* m_pImageBuilders = nullptr;
    // "New Window Type" and "New Window Code": how a link that asks for a new
    // window opens one (MakeNewWindowAttribute).
    int32_t m_nNewWindowType = kNewWindowScript; // any number but the first two is kNewWindowCode
    std::string m_strNewWindowCode;
    // The outside site-search service that a search bar's form sends its
    // query to, in the field "q".
    std::string m_strSiteSearchAddress = kDefaultSiteSearchAddress;

    // The player's public download page, named in a Flash Frame's embed tag.
    std::string m_strFlashPlayerPage = kDefaultFlashPlayerPage;

    static constexpr const char* kDefaultSiteSearchAddress = "https://duckduckgo.com/";
    static constexpr const char* kDefaultFlashPlayerPage = "https://get.adobe.com/flashplayer/";

    CImageBuilders& ImageBuilders() const;
};

class CGlobalOption;

// The settings as the global options hold them; the defaults without an
// option object. No image generator is set: the default one draws.
CGenerationSettings GenerationSettingsFromOptions(const CGlobalOption* options);
