// The font record of the text pictures: a face, size and weight chosen by
// point size and selected into a text rasteriser; and the shortening of a
// text with ".." to fit a width, which windows drawing their own text share.
#pragma once

#include "imaging/text/text_rasteriser.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Screen resolution at which point sizes become pixels.
constexpr int32_t kTextPicturesDpi = 96;
// Em heights are kept within 1 to this many pixels, so that a stored size
// cannot ask for a picture that no memory holds.
constexpr int32_t kMaxTextPixelSize = 2000;

class CImageTextFont
{
public:
    explicit CImageTextFont(ITextRasteriser& rasteriser)
        : m_rasteriser(rasteriser)
    {
    }

    // The face at the point size (1/72 inch) on a 96-dpi screen, extra bold
    // when bold; a size of 0 asks for the system's usual 12 points.
    void CreateByPointSize(int32_t pointSize, const std::string& faceName, bool bold);
    // Makes the font the rasteriser's current one.
    void SelectIntoRasteriser() const;
    // The text, or its longest start that fits maxWidth followed by "..".
    std::string FitText(const std::string& text, int32_t maxWidth) const;

    const CFontRequest& Request() const { return m_request; }

private:
    ITextRasteriser& m_rasteriser;
    CFontRequest m_request;
    bool m_bCreated = false;
};

// The em height in pixels of a point size on a 96-dpi screen, rounded,
// within 1 to kMaxTextPixelSize; 0 gives 12 points.
int32_t PointSizeToPixels(int32_t pointSize);

// The text when measure says it is not wider than maxWidth; otherwise the
// longest start of it, cut between code points, followed by "..", that is;
// ".." alone when none is.
std::string FitTextToWidth(
    const std::string& text, int32_t maxWidth, const std::function<int32_t(std::string_view)>& measure);
