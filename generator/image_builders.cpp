// What an image generator draws when it lacks a builder: nothing.
#include "generator/image_builders.h"

// These bodies belong to pure virtual methods, so a derived class must still override each one,
// but its override can call the body here by qualified name to draw nothing. The empty text then
// tells the page writers to leave the url() out.
std::string CImageBuilders::WriteLogoTextImage(const CImageOutputContext&, const CLogoTextPicture&)
{
    return {};
}

std::string CImageBuilders::WriteAdvertTextImage(const CImageOutputContext&, const CAdvertTextPicture&)
{
    return {};
}

std::string CImageBuilders::WriteSymbolImage(const CImageOutputContext&, const CSymbolPicture&)
{
    return {};
}

std::string CImageBuilders::WriteGradientStripImage(
    const CImageOutputContext&, CGradientStrip, int32_t, COLORREF, COLORREF)
{
    return {};
}

std::string CImageBuilders::WriteListBulletImage(const CImageOutputContext&, int32_t, COLORREF)
{
    return {};
}

std::string CImageBuilders::WriteMoreArrowImage(const CImageOutputContext&, COLORREF)
{
    return {};
}

std::string CImageBuilders::WritePlaceholderImage(const CImageOutputContext&, int32_t, int32_t)
{
    return {};
}

// Length, thickness and colours are ignored, so no strip is drawn whatever their values.
std::string CImageBuilders::WriteBorderLineImage(
    const CImageOutputContext&, CBorderLineStrip, int32_t, int32_t, COLORREF, COLORREF)
{
    return {};
}
