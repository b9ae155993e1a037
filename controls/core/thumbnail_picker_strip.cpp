/*
 * Keeps a horizontal strip of pictures with their left positions, one selected index and a scroll
 * offset. SetPictures builds the positions that ClickAt and ScrollSelectedIntoView read by picture
 * index. SetClientWidth derives the scroll range from the total width, so it has to follow
 * SetPictures for the range to fit the new pictures.
 */
#include "controls/core/thumbnail_picker_strip.h"

#include <algorithm>

void CThumbnailPickerStrip::SetPictures(std::vector<CPickerPicture> pictures)
{
    m_vecPictures = std::move(pictures);
    m_vecX.clear();
    m_nMaxHeight = 0;
    m_nTotalWidth = 0;
    if (m_vecPictures.empty()) {
        return;
    }
    int32_t x = 10;
    for (const CPickerPicture& picture : m_vecPictures) {
        m_vecX.push_back(x);
        // Widths 100 and 50 give left positions 10 and 120 and a total of 180.
        x += picture.m_nWidth + 10;
        m_nMaxHeight = std::max(m_nMaxHeight, picture.m_nHeight);
    }
    m_nTotalWidth = x;
}

void CThumbnailPickerStrip::SetClientWidth(int32_t width)
{
    m_nClientWidth = width;
    if (width < m_nTotalWidth) {
        m_nHalfPage = width / 2;
        m_nScrollMax = m_nTotalWidth - width;
    } else {
        m_nHalfPage = 0;
        m_nScrollMax = 0;
    }
    // A wider window shortens the range, so the old offset may now lie beyond its end.
    m_nScrollPos = std::clamp(m_nScrollPos, 0, m_nScrollMax);
}

void CThumbnailPickerStrip::SetScrollPos(int32_t pos)
{
    m_nScrollPos = std::clamp(pos, 0, m_nScrollMax);
}

void CThumbnailPickerStrip::ScrollBy(int32_t delta)
{
    SetScrollPos(m_nScrollPos + delta);
}

bool CThumbnailPickerStrip::ClickAt(int32_t x)
{
    const int32_t stripX = x + m_nScrollPos;
    for (size_t i = 0; i < m_vecPictures.size(); ++i) {
        // Both edges count as hits: a picture 100 wide at 10 answers from 10 to 110.
        if (m_vecX[i] <= stripX && stripX <= m_vecX[i] + m_vecPictures[i].m_nWidth) {
            m_nSelected = int32_t(i);
            return true;
        }
    }
    return false;
}

void CThumbnailPickerStrip::SelectImage(const std::string& fileName)
{
    for (size_t i = 0; i < m_vecPictures.size(); ++i) {
        if (m_vecPictures[i].m_strFileName == fileName) {
            m_nSelected = int32_t(i);
            ScrollSelectedIntoView();
            return;
        }
    }
}

void CThumbnailPickerStrip::ScrollSelectedIntoView()
{
    if (m_nSelected <= 0 || size_t(m_nSelected) >= m_vecPictures.size()) {
        return;
    }
    // The picture's left edge goes to the middle of the window: left 500 in a window 400 wide asks
    // for offset 300, which SetScrollPos then limits to the range.
    SetScrollPos(m_vecX[size_t(m_nSelected)] - m_nClientWidth / 2);
}
