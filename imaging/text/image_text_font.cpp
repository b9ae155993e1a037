// Font choice by point size, and text shortened to a width.
#include "imaging/text/image_text_font.h"

#include "model/text/utf8_text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// Turns a font request into pixels and shortens text to a width. CreateByPointSize only stores the
// request; SelectIntoRasteriser hands it over and must run before FitText, which measures with
// whatever font the rasteriser then holds. Sizes count by magnitude and are rounded: 11 points
// give (11 * 96 + 36) / 72 = 15 pixels.
int32_t PointSizeToPixels(int32_t pointSize)
{
    const int64_t points = pointSize == 0 ? 12 : std::llabs(int64_t(pointSize));
    const int64_t pixels = (points * kTextPicturesDpi + 36) / 72;
    return int32_t(std::clamp<int64_t>(pixels, 1, kMaxTextPixelSize));
}

void CImageTextFont::CreateByPointSize(int32_t pointSize, const std::string& faceName, bool bold)
{
    m_request = { faceName, PointSizeToPixels(pointSize), bold };
    m_bCreated = true;
}

void CImageTextFont::SelectIntoRasteriser() const
{
    if (m_bCreated) {
        m_rasteriser.SelectFont(m_request);
    }
}

std::string CImageTextFont::FitText(const std::string& text, int32_t maxWidth) const
{
    return FitTextToWidth(
        text, maxWidth, [this](std::string_view piece) { return m_rasteriser.MeasureText(piece).m_nWidth; });
}

std::string FitTextToWidth(
    const std::string& text, int32_t maxWidth, const std::function<int32_t(std::string_view)>& measure)
{
    if (measure(text) <= maxWidth) {
        return text;
    }
    // Every place between two code points, from the longest start down.
    std::vector<size_t> cuts;
    for (size_t at = 0; at < text.size();) {
        cuts.push_back(at);
        size_t length = 1;
        DecodeUtf8At(text, at, length);
        at += length;
    }
    cuts.push_back(text.size());
    // The cut at 0 is tried last, so the loop has measured ".." alone too; the return after it is
    // reached only when even that is too wide.
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        std::string candidate = text.substr(0, *cut) + "..";
        if (measure(candidate) <= maxWidth) {
            return candidate;
        }
    }
    return "..";
}
