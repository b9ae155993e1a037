// The image generator of a run, or the stand-in without pictures.
#include "generator/generation_settings.h"

#include "model/options/global_option.h"

CImageBuilders& CGenerationSettings::ImageBuilders() const
{
    static CNullImageBuilders noPictures;
    return m_pImageBuilders ? *m_pImageBuilders : noPictures;
}

CGenerationSettings GenerationSettingsFromOptions(const CGlobalOption* options)
{
    CGenerationSettings settings;
    if (options) {
        settings.m_bUseIE7RenderEngine = options->m_bUseIE7RenderEngine;
        settings.m_vecPatternPaths = options->m_vecPatterns;
        settings.m_bUseAdditionalFiles = options->m_bUseAdditionalFiles;
        settings.m_nNewWindowType = options->m_nNewWindowType;
        settings.m_strNewWindowCode = options->m_strNewWindowCode;
    }
    return settings;
}
