// The image generator of a run: the one the settings name, else the drawing one.
#include "generator/generation_settings.h"

#include "generator/site_image_builders.h"
#include "model/options/global_option.h"

// Every settings object without its own generator shares one static instance, built on the first
// call; a set pointer is borrowed, never deleted here, so its target must outlive its use.
CImageBuilders& CGenerationSettings::ImageBuilders() const
{
    static CSiteImageBuilders pictures;
    return m_pImageBuilders ? *m_pImageBuilders : pictures;
}

CGenerationSettings GenerationSettingsFromOptions(const CGlobalOption* options)
{
    CGenerationSettings settings;
    // The search address and player page keep their defaults even with options.
    if (options) {
        settings.m_bUseIE7RenderEngine = options->m_bUseIE7RenderEngine;
        settings.m_vecPatternPaths = options->m_vecPatterns;
        settings.m_bUseAdditionalFiles = options->m_bUseAdditionalFiles;
        settings.m_nNewWindowType = options->m_nNewWindowType;
        settings.m_strNewWindowCode = options->m_strNewWindowCode;
    }
    return settings;
}
