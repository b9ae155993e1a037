// How a picture covers a rectangle when tiled.
#include "controls/core/picture_tiles.h"

#include <algorithm>

std::vector<RECT> PlanPictureTiles(int pictureWidth, int pictureHeight, int width, int height)
{
    std::vector<RECT> tiles;
    // An empty picture would divide by zero below.
    if (pictureWidth <= 0 || pictureHeight <= 0 || width < 0 || height < 0)
        return tiles;
    const int columns = width / pictureWidth;
    const int rows = height / pictureHeight;
    // Both loops run one past the whole copies to cover the remainder. Width 250 with a picture
    // 100 wide gives columns 2 and tiles at 0, 100 and 200, the last one 50 wide.
    for (int r = 0; r <= rows; ++r) {
        const int top = r * pictureHeight;
        const int h = r < rows ? pictureHeight : height - top;
        for (int c = 0; c <= columns; ++c) {
            const int left = c * pictureWidth;
            const int w = c < columns ? pictureWidth : width - left;
            tiles.push_back(RECT { left, top, left + w, top + h });
        }
    }
    return tiles;
}
