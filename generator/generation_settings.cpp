// The image generator of a run, or the stand-in without pictures.
#include "generator/generation_settings.h"

CImageBuilders& CGenerationSettings::ImageBuilders() const
{
    static CNullImageBuilders noPictures;
    return m_pImageBuilders ? *m_pImageBuilders : noPictures;
}
