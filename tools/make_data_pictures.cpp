// Draws the pictures the program ships in its data folder and the generated
// sites copy: the sample pictures of the boxes ("resource/<w>x<h>.jpg"), the
// built-in background patterns ("resource/pattern1.jpg" to "pattern3.jpg")
// and the Search Bar's stock buttons ("Icons/search/*.gif"). Every picture
// is drawn here from shapes and colours; run by the build.
// Usage: make_data_pictures <data folder>
#include "imaging/gif_image.h"
#include "imaging/jpeg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CRgb
{
    int r, g, b;
};

CRgb Mix(CRgb a, CRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return { int(std::lround(a.r + (b.r - a.r) * t)), int(std::lround(a.g + (b.g - a.g) * t)),
        int(std::lround(a.b + (b.b - a.b) * t)) };
}

class CCanvas
{
public:
    CCanvas(int width, int height, CRgb fill)
        : m_nWidth(width)
        , m_nHeight(height)
        , m_vecRgb(size_t(width) * size_t(height) * 3)
    {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Set(x, y, fill);
            }
        }
    }

    void Set(int x, int y, CRgb c)
    {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) {
            return;
        }
        uint8_t* p = &m_vecRgb[(size_t(y) * size_t(m_nWidth) + size_t(x)) * 3];
        p[0] = uint8_t(c.r);
        p[1] = uint8_t(c.g);
        p[2] = uint8_t(c.b);
    }

    // A filled circle, its edge blended over one pixel.
    void Disc(double cx, double cy, double radius, CRgb c)
    {
        for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y) {
            for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= radius - 0.5) {
                    Set(x, y, c);
                } else if (d < radius + 0.5 && x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight) {
                    Set(x, y, Mix(Get(x, y), c, radius + 0.5 - d));
                }
            }
        }
    }

    void Frame(CRgb c)
    {
        for (int x = 0; x < m_nWidth; ++x) {
            Set(x, 0, c);
            Set(x, m_nHeight - 1, c);
        }
        for (int y = 0; y < m_nHeight; ++y) {
            Set(0, y, c);
            Set(m_nWidth - 1, y, c);
        }
    }

    CRgb Get(int x, int y) const
    {
        const uint8_t* p = &m_vecRgb[(size_t(y) * size_t(m_nWidth) + size_t(x)) * 3];
        return { p[0], p[1], p[2] };
    }

    bool WriteJpeg(const fs::path& path) const
    {
        CJpegWriter writer;
        return writer.WriteJpegFile(m_vecRgb, m_nHeight, path.string(), m_nWidth, 2);
    }

    bool WriteGif(const fs::path& path) const
    {
        CGifImage image(m_vecRgb, m_nWidth, m_nHeight);
        image.BuildPalette(nullptr, 0);
        image.ComputeColourBits();
        return image.WriteGifFile(path.string(), 0, nullptr);
    }

    int m_nWidth;
    int m_nHeight;
    std::vector<uint8_t> m_vecRgb;
};

// A sample picture: a sky fading to the horizon, a sun, two rows of hills
// and a thin frame.
CCanvas SamplePicture(int width, int height)
{
    CCanvas canvas(width, height, { 255, 255, 255 });
    const CRgb skyTop { 70, 130, 200 };
    const CRgb skyLow { 205, 228, 245 };
    for (int y = 0; y < height; ++y) {
        const CRgb sky = Mix(skyTop, skyLow, double(y) / std::max(1, height - 1));
        for (int x = 0; x < width; ++x) {
            canvas.Set(x, y, sky);
        }
    }
    canvas.Disc(width * 0.75, height * 0.28, std::max(2.0, std::min(width, height) * 0.12), { 250, 215, 90 });
    const double pi = 3.14159265358979;
    for (int x = 0; x < width; ++x) {
        const double u = double(x) / width;
        const int far = int(height * (0.62 + 0.08 * std::sin(u * 2 * pi + 1.0)));
        const int near = int(height * (0.78 + 0.07 * std::sin(u * 3 * pi + 2.5)));
        for (int y = far; y < height; ++y) {
            canvas.Set(x, y, Mix({ 110, 160, 95 }, { 80, 130, 70 }, double(y - far) / height));
        }
        for (int y = near; y < height; ++y) {
            canvas.Set(x, y, Mix({ 70, 140, 60 }, { 40, 95, 35 }, double(y - near) / (height * 0.3)));
        }
    }
    canvas.Frame({ 120, 120, 120 });
    return canvas;
}

// The built-in patterns: tiles of 40 x 40 that repeat without a seam.
CCanvas Pattern(int number)
{
    const int side = 40;
    CCanvas canvas(side, side, { 250, 246, 236 });
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            switch (number) {
            case 1: // soft diagonal stripes
                if ((x + y) % 10 < 4) {
                    canvas.Set(x, y, { 236, 226, 204 });
                }
                break;
            case 2: // a grid of thin lines
                if (x % 20 == 0 || y % 20 == 0) {
                    canvas.Set(x, y, { 214, 222, 236 });
                }
                break;
            default: // checks
                if ((x / 10 + y / 10) % 2 == 0) {
                    canvas.Set(x, y, { 232, 236, 240 });
                }
                break;
            }
        }
    }
    if (number == 2) {
        canvas.Disc(10, 10, 3, { 190, 204, 228 });
        canvas.Disc(30, 30, 3, { 190, 204, 228 });
    }
    return canvas;
}

// The arrow buttons: a white right-pointing triangle on a round ground.
CCanvas ArrowButton(CRgb ground)
{
    CCanvas canvas(20, 20, { 255, 255, 255 });
    canvas.Disc(10, 10, 9.5, ground);
    for (int y = 5; y < 15; ++y) {
        const int reach = y < 10 ? y - 5 : 14 - y;
        for (int x = 7; x <= 7 + reach; ++x) {
            canvas.Set(x, y, { 255, 255, 255 });
        }
    }
    return canvas;
}

// The search buttons: a rounded bar in the colour with a light edge and a
// magnifying glass.
CCanvas SearchButton(CRgb colour)
{
    const int width = 56;
    const int height = 20;
    CCanvas canvas(width, height, { 255, 255, 255 });
    const CRgb light = Mix(colour, { 255, 255, 255 }, 0.45);
    for (int y = 0; y < height; ++y) {
        const CRgb row = Mix(light, colour, double(y) / (height - 1));
        for (int x = 0; x < width; ++x) {
            const bool corner = (x < 2 || x >= width - 2) && (y < 2 || y >= height - 2);
            if (!corner) {
                canvas.Set(x, y, row);
            }
        }
    }
    const CRgb glass { 255, 255, 255 };
    canvas.Disc(24, 9, 5, glass);
    canvas.Disc(24, 9, 3, Mix(light, colour, 0.45));
    for (int i = 0; i < 5; ++i) {
        canvas.Set(28 + i, 13 + i, glass);
        canvas.Set(29 + i, 13 + i, glass);
    }
    return canvas;
}

struct CSearchButton
{
    const char* m_pName;
    bool m_bArrow;
    CRgb m_colour;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    const fs::path data = argv[1];
    std::error_code error;
    fs::create_directories(data / "resource", error);
    fs::create_directories(data / "Icons" / "search", error);
    bool ok = !error;

    const std::pair<int, int> samples[] = { { 16, 16 }, { 32, 32 }, { 50, 50 }, { 64, 64 }, { 110, 72 },
        { 120, 80 }, { 160, 90 }, { 160, 100 }, { 200, 160 }, { 320, 240 }, { 400, 300 } };
    for (const auto& [width, height] : samples) {
        const std::string name = std::to_string(width) + "x" + std::to_string(height) + ".jpg";
        ok = SamplePicture(width, height).WriteJpeg(data / "resource" / name) && ok;
    }
    for (int number = 1; number <= 3; ++number) {
        ok = Pattern(number).WriteJpeg(data / "resource" / ("pattern" + std::to_string(number) + ".jpg")) && ok;
    }
    const CSearchButton buttons[] = {
        { "zarrb.gif", true, { 40, 90, 190 } },
        { "zarrg.gif", true, { 40, 150, 70 } },
        { "zarrw.gif", true, { 150, 150, 150 } },
        { "searchr.gif", false, { 190, 40, 40 } },
        { "searchg.gif", false, { 40, 150, 70 } },
        { "searchb.gif", false, { 40, 90, 190 } },
        { "searcho.gif", false, { 230, 130, 30 } },
        { "searchl.gif", false, { 120, 170, 220 } },
        { "searchv.gif", false, { 130, 60, 170 } },
        { "searchtg.gif", false, { 30, 150, 150 } },
    };
    for (const CSearchButton& button : buttons) {
        const CCanvas canvas = button.m_bArrow ? ArrowButton(button.m_colour) : SearchButton(button.m_colour);
        ok = canvas.WriteGif(data / "Icons" / "search" / button.m_pName) && ok;
    }
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write the data pictures\n", data.string().c_str());
        return 1;
    }
    return 0;
}
