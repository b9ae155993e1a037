// Draws the pictures the program ships in its data folder: the sample
// pictures of the boxes ("resource/<w>x<h>.jpg"), the built-in background
// patterns ("resource/pattern1.jpg" to "pattern3.jpg"), the Search Bar's
// stock buttons ("Icons/search/*.gif"), a few stock icons for the Icon List
// ("Icons/*.gif"), the theme browser's stand-in thumbnails
// ("theme/default.bmp", "theme/defaultut.bmp") and the help pictures of the
// "?" buttons ("help/*.bmp", each a title and a short explanation of its
// topic). Every picture is drawn here from shapes, colours and our own
// texts; run by the build. Beside the thumbnails it writes the theme file
// of the browser's "Empty" entry ("theme/empty.tm2").
// Usage: make_data_pictures <data folder>
#include "imaging/bmp_writer.h"
#include "imaging/gif_image.h"
#include "imaging/jpeg_writer.h"
#include "imaging/text/text_rasteriser.h"
#include "model/files/file_size_limit.h"
#include "model/formats/binary_file.h"
#include "model/formats/theme_file.h"
#include "model/project/theme_data.h"
#include "themes/core/theme_window_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Paints small pictures into an in-memory RGB canvas and saves them as JPEG, GIF or BMP. main
// makes the folders, then has the drawing functions each build and return a CCanvas, whose write
// methods convert the pixels for the format. Later shapes paint over earlier ones, so the order of
// the drawing calls decides what shows. The help pictures share one text rasteriser, whose
// selected font affects both measuring and drawing. Write failures gather in one flag that sets
// the exit code.
struct CRgb
{
    // Channels run from 0 to 255. CCanvas::Set narrows them to bytes without a check, so 256 would
    // be stored as 0.
    int r, g, b;
};

// Blends each channel on its own: t = 0 gives a, t = 1 gives b. For example, going from 40 to 255
// at 0.45 gives 136.75, rounded to 137.
CRgb Mix(CRgb a, CRgb b, double t)
{
    // Callers may pass a t outside 0 to 1; clamping keeps the result between the two colours and
    // so within a byte.
    t = std::clamp(t, 0.0, 1.0);
    return { int(std::lround(a.r + (b.r - a.r) * t)), int(std::lround(a.g + (b.g - a.g) * t)),
        int(std::lround(a.b + (b.b - a.b) * t)) };
}

// A picture of fixed size. The shape methods write through Set, which clips, so shapes may run
// over the edges.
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

    // The single place where pixels are written. Points outside the canvas are dropped, which lets
    // Disc, Rect and Text skip clipping of their own.
    void Set(int x, int y, CRgb c)
    {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) {
            return;
        }
        // The casts to size_t come before the multiplication, so the index is not worked out in
        // int.
        uint8_t* p = &m_vecRgb[(size_t(y) * size_t(m_nWidth) + size_t(x)) * 3];
        p[0] = uint8_t(c.r);
        p[1] = uint8_t(c.g);
        p[2] = uint8_t(c.b);
    }

    // A filled circle, its edge blended over one pixel.
    void Disc(double cx, double cy, double radius, CRgb c)
    {
        // The box reaches one pixel beyond the radius on each side, so the blended rim is not cut
        // off.
        for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y) {
            for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
                // Distance is measured from the pixel's centre, hence the 0.5. A whole-number cx
                // therefore lies on the border between two pixels.
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= radius - 0.5) {
                    // Pixels at least half a pixel inside the circle take the full colour.
                    Set(x, y, c);
                } else if (d < radius + 0.5 && x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight) {
                    // The share of the new colour falls from 1 at radius - 0.5 to 0 at radius +
                    // 0.5, and is 0.5 on the circle itself. The blend reads what is already there,
                    // so the ground must be painted before the disc.
                    Set(x, y, Mix(Get(x, y), c, radius + 0.5 - d));
                }
            }
        }
    }

    // A border one pixel wide along the canvas edge. It overwrites what is there, so a picture
    // that should keep its whole frame draws it after anything that touches the edge.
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

    // Unlike Set, this does not check its coordinates; the caller must, as Disc does before
    // blending.
    CRgb Get(int x, int y) const
    {
        const uint8_t* p = &m_vecRgb[(size_t(y) * size_t(m_nWidth) + size_t(x)) * 3];
        return { p[0], p[1], p[2] };
    }

    bool WriteJpeg(const fs::path& path) const
    {
        CJpegWriter writer;
        // The height comes before the path and the width after it. Both are ints, so swapping them
        // would compile and give a wrong picture.
        return writer.WriteJpegFile(m_vecRgb, m_nHeight, path.string(), m_nWidth, 2);
    }

    // Repacks the byte triples into one 32-bit value per pixel. The sky colour 70, 130, 200
    // becomes 0x00C88246.
    bool WriteBmp(const fs::path& path) const
    {
        std::vector<uint32_t> pixels;
        pixels.reserve(size_t(m_nWidth) * size_t(m_nHeight));
        for (size_t i = 0; i + 2 < m_vecRgb.size(); i += 3) {
            // COLORREF: red in the low byte.
            pixels.push_back(uint32_t(m_vecRgb[i]) | uint32_t(m_vecRgb[i + 1]) << 8 | uint32_t(m_vecRgb[i + 2]) << 16);
        }
        return SaveBitmapToBmpFile(pixels, m_nWidth, m_nHeight, path.string());
    }

    // Covers left to left + width - 1 and top to top + height - 1. A width or height of zero or
    // less draws nothing.
    void Rect(int left, int top, int width, int height, CRgb c)
    {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                Set(x, y, c);
            }
        }
    }

    // The text's cells in the colour, its top-left corner at (x, y).
    void Text(ITextRasteriser& rasteriser, const std::string& text, int x, int y, CRgb c)
    {
        // The mask has the canvas's size, so its cells and the canvas pixels share the same
        // coordinates and need no offset when copied.
        CTextMask mask(m_nWidth, m_nHeight);
        rasteriser.DrawText(text, x, y, mask);
        for (int my = 0; my < m_nHeight; ++my) {
            for (int mx = 0; mx < m_nWidth; ++mx) {
                // Any non-zero cell gets the full colour, with no blending, so the letters have
                // hard edges.
                if (mask.At(mx, my) != 0) {
                    Set(mx, my, c);
                }
            }
        }
    }

    // A GIF stores palette indexes of at most 256 colours, so the RGB pixels go through a palette
    // before writing. That work is done in the image object; the canvas itself is unchanged.
    bool WriteGif(const fs::path& path) const
    {
        CGifImage image(m_vecRgb, m_nWidth, m_nHeight);
        image.BuildPalette(nullptr, 0);
        image.ComputeColourBits();
        return image.WriteGifFile(path.string(), 0, nullptr);
    }

    int m_nWidth;
    int m_nHeight;
    // Three bytes per pixel in the order red, green, blue, rows from the top with no padding. In a
    // canvas 64 wide, pixel (2, 1) starts at (64 + 2) * 3 = 198.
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
        // Dividing by height - 1 makes the last row exactly skyLow; the max avoids a division by
        // zero when the picture is one row high.
        const CRgb sky = Mix(skyTop, skyLow, double(y) / std::max(1, height - 1));
        for (int x = 0; x < width; ++x) {
            canvas.Set(x, y, sky);
        }
    }
    // The sun keeps a radius of at least 2 so that it still shows in tiny pictures: 16 x 16 would
    // give 1.92, while 160 x 100 gives 12. It is drawn before the hills and ends above them.
    canvas.Disc(width * 0.75, height * 0.28, std::max(2.0, std::min(width, height) * 0.12), { 250, 215, 90 });
    const double pi = 3.14159265358979;
    for (int x = 0; x < width; ++x) {
        // The position across the picture as a fraction, so the hills keep the same shape at every
        // size.
        const double u = double(x) / width;
        // The far ridge makes one full wave and stays between 0.54 and 0.70 of the height.
        const int far = int(height * (0.62 + 0.08 * std::sin(u * 2 * pi + 1.0)));
        // The near ridge makes one and a half waves between 0.71 and 0.85 of the height. Its
        // highest point lies below the far ridge's lowest, so far hills remain visible in the
        // larger pictures.
        const int near = int(height * (0.78 + 0.07 * std::sin(u * 3 * pi + 2.5)));
        for (int y = far; y < height; ++y) {
            canvas.Set(x, y, Mix({ 110, 160, 95 }, { 80, 130, 70 }, double(y - far) / height));
        }
        // Paints over the lower part of the far hills, so this loop must follow theirs. The near
        // hills are at most about 0.3 of the height deep, which is why that figure spreads the
        // shading over them.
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
    // The side must be a multiple of each pattern's period, or a seam shows: the stripes repeat
    // every 10 pixels, the grid lines every 20 and the checks every 20 (two squares of 10).
    const int side = 40;
    CCanvas canvas(side, side, { 250, 246, 236 });
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            switch (number) {
            case 1: // soft diagonal stripes
                // x + y is constant along a diagonal, so four of every ten diagonals are coloured.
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
                // Integer division gives the square's column and row; squares whose sum is even
                // are coloured, so neighbours differ.
                if ((x / 10 + y / 10) % 2 == 0) {
                    canvas.Set(x, y, { 232, 236, 240 });
                }
                break;
            }
        }
    }
    // The dots sit in two diagonally opposite cells of the grid. They are drawn after the loop to
    // lie over the ground, and stay clear of the tile's edges so that none is cut at the seam.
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
    // With the centre at 10 and a radius of 9.5, the blended rim ends exactly at the edges of the
    // 20 x 20 canvas.
    canvas.Disc(10, 10, 9.5, ground);
    for (int y = 5; y < 15; ++y) {
        // How far the row extends right of x = 7: 0 at row 5, growing to 4 at rows 9 and 10, then
        // back to 0 at row 14. The two middle rows are equal, so the triangle is symmetrical.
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
    // For the ground 40, 90, 190 this gives 137, 164, 219, the top row's colour; the rows then
    // darken to the plain colour at the bottom.
    const CRgb light = Mix(colour, { 255, 255, 255 }, 0.45);
    for (int y = 0; y < height; ++y) {
        const CRgb row = Mix(light, colour, double(y) / (height - 1));
        for (int x = 0; x < width; ++x) {
            // Leaves a 2 x 2 block white at each corner, which makes the bar look rounded.
            const bool corner = (x < 2 || x >= width - 2) && (y < 2 || y >= height - 2);
            if (!corner) {
                canvas.Set(x, y, row);
            }
        }
    }
    const CRgb glass { 255, 255, 255 };
    canvas.Disc(24, 9, 5, glass);
    // Painting a smaller disc over the white one leaves a ring. Its fill matches the bar's shade
    // near row 9 (9 / 19 is about 0.47), so the lens looks see-through.
    canvas.Disc(24, 9, 3, Mix(light, colour, 0.45));
    // The handle runs diagonally from (28, 13) to (33, 17); two pixels per row keep it from
    // looking thin.
    for (int i = 0; i < 5; ++i) {
        canvas.Set(28 + i, 13 + i, glass);
        canvas.Set(29 + i, 13 + i, glass);
    }
    return canvas;
}

// The Icon List's stock icons: 16 x 16 symbols on white.
CCanvas Icon(const std::string& kind)
{
    CCanvas canvas(16, 16, { 255, 255, 255 });
    const CRgb ink { 50, 90, 160 };
    if (kind == "home") {
        for (int y = 1; y < 8; ++y) {
            // The roof widens by one pixel on each side per row, from columns 7 to 8 at row 1 to
            // columns 1 to 14 at row 7.
            for (int x = 8 - y; x <= 7 + y; ++x) {
                canvas.Set(x, y, ink);
            }
        }
        canvas.Rect(3, 8, 10, 7, ink);
        canvas.Rect(7, 10, 3, 5, { 255, 255, 255 });
    } else if (kind == "mail") {
        canvas.Rect(1, 3, 14, 10, ink);
        // A white rectangle one pixel smaller on each side leaves only an outline; the page icon
        // is made the same way.
        canvas.Rect(2, 4, 12, 8, { 255, 255, 255 });
        for (int x = 2; x < 14; ++x) {
            // The flap falls one row for every two columns from both sides: row 4 at the edges,
            // row 6 at the middle columns 7 and 8.
            canvas.Set(x, 4 + std::min(x - 2, 13 - x) / 2, ink);
        }
    } else if (kind == "info") {
        canvas.Disc(8, 8, 7.5, ink);
        canvas.Rect(7, 7, 2, 6, { 255, 255, 255 });
        canvas.Rect(7, 3, 2, 2, { 255, 255, 255 });
    } else if (kind == "page") {
        canvas.Rect(3, 1, 10, 14, ink);
        canvas.Rect(4, 2, 8, 12, { 255, 255, 255 });
        for (int y = 4; y < 13; y += 3) {
            canvas.Rect(5, y, 6, 1, ink);
        }
    } else { // star
        const double pi = 3.14159265358979;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const double dx = x + 0.5 - 8;
                const double dy = y + 0.5 - 8.5;
                // Rows grow downwards, so straight up is -pi / 2; the shift makes that angle 0,
                // where the cosine peaks and a point of the star stands upright.
                const double angle = std::atan2(dy, dx) + pi / 2;
                // The absolute cosine of 2.5 times the angle peaks every 72 degrees, giving five
                // points. The edge lies 3.2 from the centre between points and 7.5 at the tips;
                // the third power makes the points narrower.
                const double reach = 3.2 + 4.3 * std::pow(std::abs(std::cos(angle * 2.5)), 3.0);
                if (std::hypot(dx, dy) <= reach) {
                    canvas.Set(x, y, { 230, 170, 30 });
                }
            }
        }
    }
    return canvas;
}

// The theme browser's stand-in thumbnail: a page sketch with a header, a
// column and text lines; the user themes' one has a warmer header.
CCanvas ThemeThumbnail(CRgb header)
{
    CCanvas canvas(64, 64, { 245, 245, 245 });
    canvas.Frame({ 150, 150, 150 });
    canvas.Rect(4, 4, 56, 12, header);
    canvas.Rect(4, 19, 16, 41, Mix(header, { 255, 255, 255 }, 0.6));
    for (int y = 21; y < 58; y += 5) {
        // The remainder varies the line lengths like real text: rows 21, 26 and 31 get widths 34,
        // 26 and 30, and then the cycle repeats.
        canvas.Rect(24, y, 34 - (y % 3) * 4, 2, { 170, 170, 170 });
    }
    return canvas;
}

struct CHelpPicture
{
    // File name inside the help folder, extension included. Two entries with the same name would
    // overwrite each other.
    const char* m_pName;
    const char* m_pTitle;
    // Plain words separated by spaces; WrapText breaks the lines, and the picture grows in height
    // to fit them.
    const char* m_pText;
};

// Our own short explanations of the topics of the "?" buttons.
const CHelpPicture kHelpPictures[] = {
    { "helplayout.bmp", "Layout Tool",
        "The page is a tree of boxes. Click a box to select it, drag its edges to size it, and use the "
        "buttons to add, split, merge or delete boxes." },
    { "helplayoutadding.bmp", "Adding boxes",
        "A new box takes its room from the box beside it, or the group grows to hold it, as chosen here." },
    { "helplayoutremoving.bmp", "Removing boxes",
        "The room of a deleted box goes to the box beside it, or the group shrinks by it, as chosen here." },
    { "helplayoutlock.bmp", "Locked boxes", "A locked box keeps its size when the boxes around it change." },
    { "helpborder.bmp", "Border", "The line around the box: its width, style and colour for each side." },
    { "helpborderpriority.bmp", "Priority",
        "The order in which the sides are drawn where they meet. Drag the side names to change it." },
    { "helpinnerborder.bmp", "Inner border", "A second line drawn inside the box's border." },
    { "helpouterborder.bmp", "Outer border", "A second line drawn outside the box's border." },
    { "helpcornertype.bmp", "Corners", "How the frame's corners are drawn: square, cut, round or a picture." },
    { "helpcommonspace.bmp", "Spaces", "Empty room left, above, right and below the box, outside its border." },
    { "helpcommentline.bmp", "Comment types",
        "Simple Text shows the comment alone, Text as Whole Link makes all of it a link, and Link in the "
        "Text makes a part of it a link." },
    { "helpflexheight.bmp", "Flexible height",
        "The box grows downwards with its contents instead of keeping its height." },
    { "helpletterspacing.bmp", "Letter spacing", "Extra room between the letters of the text, in pixels." },
    { "helplineheight.bmp", "Line height", "The distance from one line of text to the next." },
    { "helplink.bmp", "Link", "The page or address the item leads to when it is clicked." },
    { "helpforalignonimagelink.bmp", "Picture alignment",
        "Where the picture stands in its box: left, centred or right." },
    { "helpflashsize.bmp", "Movie size", "The width and height the movie is shown at on the page." },
    { "helpflashcustom.bmp", "Own movie markup", "Markup of your own written in place of the movie." },
    { "helpmenuzindex.bmp", "Menu layer",
        "The layer of the pop-up menus: a higher number shows them above other boxes." },
    { "helpname.bmp", "Box name",
        "The name is the id of the box's division in the page and of its style rule. Keep it unique." },
    { "helpstyle.bmp", "Style", "Settings written into the box's style rule." },
    { "helpfilename.bmp", "File name", "The name of the page's file in the site, such as index.html." },
    { "helpsubpath.bmp", "Sub-folder", "The folder of the site the page goes into; empty for the top." },
    { "helptitle.bmp", "Page title", "The text browsers show in the window's title bar and bookmarks." },
    { "helpheader.bmp", "Head", "Markup of your own added to the head of the page." },
    { "helpmetatag.bmp", "Meta tags", "Lines added to the head that describe the page to search engines." },
    { "helpsitekeywords.bmp", "Keywords", "Words, separated by commas, that describe the site." },
    { "helpsiteicon.bmp", "Site icon", "The small picture browsers show beside the page's address." },
    { "helpdoctype.bmp", "Document type", "The line at the top of the page that says which HTML it follows." },
    { "helpstartbody.bmp", "After body start",
        "Markup of your own written right after the start of the page's body." },
    { "helpendbody.bmp", "Before body end", "Markup of your own written just before the end of the page's body." },
    { "helpgeneratesepstyle.bmp", "Style sheet",
        "Write the styles into one style sheet file that every page links to, or into each page." },
    { "helpoptioncode.bmp", "Compatibility tag",
        "A tag in the head of every page that asks older browsers to show the page in their compatible "
        "mode." },
    { "CustomCSS.bmp", "Style for this box",
        "Declarations added to the end of this box's own style rule." },
    { "CustomStyle.bmp", "Own style rules",
        "Whole style rules of your own added after the box's rule. <%NAME%> stands for the box's name." },
    { "CustomDivStart.bmp", "After box start",
        "Markup of your own written right after the start of this box's division." },
    { "CustomDivEnd.bmp", "Before box end",
        "Markup of your own written just before the end of this box's division." },
};

// The words of the text in lines no wider than the width.
std::vector<std::string> WrapText(ITextRasteriser& rasteriser, const std::string& text, int width)
{
    // Fills each line greedily, measuring with the font now selected, so the caller must select
    // the text's font first. An empty text gives no lines.
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        // After the last space find returns npos, which min turns into the end of the text.
        const size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        // The check for an empty line lets a word wider than the limit stand on a line of its own,
        // unbroken, instead of pushing an empty line before it.
        if (!line.empty() && rasteriser.MeasureText(longer).m_nWidth > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        at = end + 1;
    }
    if (!line.empty()) {
        // The last line never overflowed, so the loop has not stored it yet.
        lines.push_back(line);
    }
    return lines;
}

// A help picture: the title on a coloured band, the explanation below.
CCanvas HelpPicture(ITextRasteriser& rasteriser, const CHelpPicture& help)
{
    const int width = 280;
    const int margin = 10;
    // The body font is selected before wrapping and measuring, because the picture's height
    // depends on both and must be known before the canvas exists.
    rasteriser.SelectFont({ "DejaVu Sans", 12, false });
    const std::vector<std::string> lines = WrapText(rasteriser, help.m_pText, width - 2 * margin);
    // One height for all lines, taken from a sample with a tall and a descending letter, plus 2
    // pixels of space between lines.
    const int lineHeight = rasteriser.MeasureText("Ag").m_nHeight + 2;
    const int band = 26;
    // Three lines of 16 pixels would give 26 + 10 + 48 + 10 = 94.
    const int height = band + margin + int(lines.size()) * lineHeight + margin;
    CCanvas canvas(width, height, { 255, 255, 240 });
    canvas.Rect(0, 0, width, band, { 50, 90, 160 });
    canvas.Frame({ 50, 90, 160 });
    // Selected before the title is measured for centring in the band as well as before it is
    // drawn.
    rasteriser.SelectFont({ "DejaVu Sans", 14, true });
    canvas.Text(rasteriser, help.m_pTitle, margin, (band - rasteriser.MeasureText(help.m_pTitle).m_nHeight) / 2,
        { 255, 255, 255 });
    // Back to the font used for wrapping; drawing in the title's font would make the lines wider
    // than measured.
    rasteriser.SelectFont({ "DejaVu Sans", 12, false });
    int y = band + margin;
    for (const std::string& line : lines) {
        canvas.Text(rasteriser, line, margin, y, { 40, 40, 40 });
        y += lineHeight;
    }
    return canvas;
}

struct CSearchButton
{
    const char* m_pName;
    // True draws the round arrow button, false the bar with the magnifying glass.
    bool m_bArrow;
    CRgb m_colour;
};

// The "Empty" entry's theme file, for its export and information.
bool WriteEmptyTheme(const fs::path& path)
{
    CThemeData theme;
    MakeEmptyDesign(*theme.m_pRoot, *theme.m_pBackground);
    // The theme holds a size of its own beside the root box's. It is copied after MakeEmptyDesign
    // has worked on the root, so that the two agree.
    theme.m_nWidth = theme.m_pRoot->m_nWidth;
    theme.m_nHeight = theme.m_pRoot->m_nHeight;
    return SaveBinaryFile(path.string(), [&](CBinaryWriter& writer) { WriteThemeFileBody(writer, "Empty", theme); });
}

} // namespace

int main(int argc, char** argv)
{
    // Called before the first file is written, so that it covers all the writes below.
    IgnoreFileSizeLimitSignal();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    const fs::path data = argv[1];
    std::error_code error;
    fs::create_directories(data / "resource", error);
    fs::create_directories(data / "Icons" / "search", error);
    fs::create_directories(data / "theme", error);
    fs::create_directories(data / "help", error);
    bool ok = !error;

    const std::pair<int, int> samples[] = { { 16, 16 }, { 32, 32 }, { 50, 50 }, { 64, 64 }, { 110, 72 },
        { 120, 80 }, { 160, 90 }, { 160, 100 }, { 200, 160 }, { 320, 240 }, { 400, 300 } };
    for (const auto& [width, height] : samples) {
        const std::string name = std::to_string(width) + "x" + std::to_string(height) + ".jpg";
        // The write stands left of && so that it runs even after an earlier failure; with ok
        // first, one failure would skip all later pictures. Once false, ok stays false.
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
    // Each name serves both as the key for Icon and as the file's base name; "star" is reached
    // through Icon's final branch.
    for (const char* icon : { "home", "mail", "info", "page", "star" }) {
        ok = Icon(icon).WriteGif(data / "Icons" / (std::string(icon) + ".gif")) && ok;
    }
    ok = ThemeThumbnail({ 50, 90, 160 }).WriteBmp(data / "theme" / "default.bmp") && ok;
    ok = ThemeThumbnail({ 200, 110, 40 }).WriteBmp(data / "theme" / "defaultut.bmp") && ok;
    ok = WriteEmptyTheme(data / "theme" / "empty.tm2") && ok;
    // One rasteriser serves all help pictures. HelpPicture selects its fonts itself, so nothing
    // depends on what the previous picture left selected.
    const std::unique_ptr<ITextRasteriser> rasteriser = MakeSystemTextRasteriser();
    for (const CHelpPicture& help : kHelpPictures) {
        ok = HelpPicture(*rasteriser, help).WriteBmp(data / "help" / help.m_pName) && ok;
    }
    // Reported once at the end for all pictures together; files that were written stay in place.
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write the data pictures\n", data.string().c_str());
        return 1;
    }
    return 0;
}
