// The picture picker's strip without a window: the pictures laid out left
// to right, which one a click hits, the selection by file name and the
// scroll offset that shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CPickerPicture
{
    std::string m_strFileName;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    // Has pixels neither opaque nor fully transparent ("S-Trn.").
    bool m_bHalfTransparent = false;
};

class CThumbnailPickerStrip
{
public:
    // Lays the pictures out: 10 pixels before the first and after each.
    void SetPictures(std::vector<CPickerPicture> pictures);
    const std::vector<CPickerPicture>& Pictures() const { return m_vecPictures; }
    int32_t LeftOf(size_t index) const { return m_vecX[index]; }
    int32_t TotalWidth() const { return m_nTotalWidth; }
    int32_t MaxHeight() const { return m_nMaxHeight; }

    // The window's width: sets the scroll range and the page step.
    void SetClientWidth(int32_t width);
    int32_t ScrollMax() const { return m_nScrollMax; }
    int32_t HalfPage() const { return m_nHalfPage; }
    int32_t ScrollPos() const { return m_nScrollPos; }
    void SetScrollPos(int32_t pos);
    // Line steps of 16 pixels, page steps of half the window.
    void ScrollBy(int32_t delta);

    int32_t Selected() const { return m_nSelected; }
    // The picture under the strip's x (window coordinates) becomes the
    // selected one; false between pictures.
    bool ClickAt(int32_t x);
    // Selects the picture of exactly that file name (letter case counts) and
    // scrolls it into view; nothing when no file has the name.
    void SelectImage(const std::string& fileName);
    // Centres the selected picture as far as the range allows; the first
    // picture never scrolls.
    void ScrollSelectedIntoView();

private:
    std::vector<CPickerPicture> m_vecPictures;
    std::vector<int32_t> m_vecX;
    int32_t m_nTotalWidth = 0;
    int32_t m_nMaxHeight = 0;
    int32_t m_nClientWidth = 0;
    int32_t m_nScrollMax = 0;
    int32_t m_nHalfPage = 0;
    int32_t m_nScrollPos = 0;
    int32_t m_nSelected = 0;
};
