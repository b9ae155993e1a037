// Text drawn with the system's fonts: faces resolve through fontconfig,
// non-Latin text is drawn, and one logo and one advert picture per effect
// are read back by giflib and libjpeg-turbo. No glyph pixels are compared,
// since fonts differ between machines.
#include "imaging/text/image_text_font.h"
#include "imaging/text/text_pictures.h"

#include "decoders.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Measures first and draws into a mask of that size, so the ink counts depend on MeasureText as
// well as DrawText. A font must be selected before the call.
CTextMask Draw(ITextRasteriser& rasteriser, const std::string& text)
{
    const CTextExtent extent = rasteriser.MeasureText(text);
    // An empty text measures 0 wide, so the mask is kept at one cell or more each way.
    CTextMask mask(std::max(extent.m_nWidth, 1), std::max(extent.m_nHeight, 1));
    rasteriser.DrawText(text, 0, 0, mask);
    return mask;
}

size_t Inked(const CTextMask& mask)
{
    return size_t(std::count(mask.m_vecCells.begin(), mask.m_vecCells.end(), 1));
}

// Whether any installed font has the code point.
bool SomeFontHas(char32_t code)
{
    // This loads a configuration of its own instead of using fontconfig's current one, so it has
    // to be destroyed here too.
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* charset = FcCharSetCreate();
    FcCharSetAddChar(charset, FcChar32(code));
    FcPatternAddCharSet(pattern, FC_CHARSET, charset);
    // Only the number of matches matters, so one property per font is enough. The null pointer
    // ends the argument list.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    // The answer must be worked out before the list is destroyed, and a null list counts as no
    // font.
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) {
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcCharSetDestroy(charset);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

// Each test gets its own rasteriser, so a font selected in one cannot reach the next.
class SystemText : public testing::Test
{
protected:
    void Select(const std::string& face, int32_t pixels = 16, bool bold = false)
    {
        m_rasteriser->SelectFont({ face, pixels, bold });
    }

    std::unique_ptr<ITextRasteriser> m_rasteriser = MakeSystemTextRasteriser();
};

TEST_F(SystemText, MeasuresAdvancesAndLineHeight)
{
    Select("Liberation Sans");
    const CTextExtent hello = m_rasteriser->MeasureText("Hello");
    // These are bounds and not exact sizes because fonts differ between machines; a 16-pixel face
    // may give a line of 16 to 23 pixels.
    EXPECT_GT(hello.m_nWidth, 20);
    EXPECT_GE(hello.m_nHeight, 16);
    EXPECT_LT(hello.m_nHeight, 24);
    // Advances add up: no kerning between the two halves.
    EXPECT_EQ(m_rasteriser->MeasureText("HelloHello").m_nWidth, 2 * hello.m_nWidth);
    // An empty line has no width but the font's height.
    EXPECT_EQ(m_rasteriser->MeasureText(""), (CTextExtent { 0, hello.m_nHeight }));
    // Bigger letters are wider.
    Select("Liberation Sans", 32);
    EXPECT_GT(m_rasteriser->MeasureText("Hello").m_nWidth, hello.m_nWidth);
}

TEST_F(SystemText, WindowsFaceNamesAndMissingFacesResolve)
{
    Select("Liberation Sans");
    const CTextExtent liberation = m_rasteriser->MeasureText("Resolve 123");
    // The metric-compatible face stands in for the Windows one.
    Select("Arial");
    EXPECT_EQ(m_rasteriser->MeasureText("Resolve 123"), liberation);
    // A face nobody has still draws, in fontconfig's best match.
    Select("No Such Face Anywhere");
    const CTextMask mask = Draw(*m_rasteriser, "Resolve");
    // More than 20 text cells rule out a blank drawing without fixing the shapes of a face that
    // varies by machine.
    EXPECT_GT(Inked(mask), 20u);
    Select("");
    EXPECT_GT(Inked(Draw(*m_rasteriser, "Resolve")), 20u);
}

TEST_F(SystemText, BoldDrawsHeavierStrokes)
{
    Select("DejaVu Sans", 20, false);
    // Word, face and size stay the same, so the weight alone accounts for the extra ink.
    const size_t regular = Inked(Draw(*m_rasteriser, "Heavy"));
    Select("DejaVu Sans", 20, true);
    EXPECT_GT(Inked(Draw(*m_rasteriser, "Heavy")), regular);
}

TEST_F(SystemText, DrawnCellsStayInsideTheMask)
{
    Select("Liberation Serif", 40);
    // The letters are 40 pixels high in a mask of 30 x 10. The first text starts left of and above
    // the mask, the second near its right edge, so drawing must clip on several sides.
    CTextMask mask(30, 10);
    m_rasteriser->DrawText("Wide text that runs off", -7, -12, mask);
    m_rasteriser->DrawText("gjpqy", 20, 5, mask);
    EXPECT_EQ(mask.m_vecCells.size(), 300u);
    // Without this, a rasteriser that dropped both texts whole would pass.
    EXPECT_GT(Inked(mask), 0u);
}

TEST_F(SystemText, AccentedLettersAreDrawn)
{
    Select("Liberation Sans", 24);
    for (const auto& [plain, accented] :
        { std::pair { "e", "\xC3\xA9" }, std::pair { "u", "\xC3\xBC" }, std::pair { "A", "\xC3\x85" } }) {
        const CTextMask base = Draw(*m_rasteriser, plain);
        const CTextMask mark = Draw(*m_rasteriser, accented);
        // The accent adds cells to the same letter, so equal ink would mean that it was lost.
        EXPECT_GT(Inked(mark), Inked(base)) << accented;
        // One code point, one advance: the two bytes are not two glyphs.
        EXPECT_EQ(m_rasteriser->MeasureText(accented).m_nWidth, m_rasteriser->MeasureText(plain).m_nWidth);
    }
}

TEST_F(SystemText, CodePointsTheFaceLacksComeFromAnotherFont)
{
    const char32_t han = U'\u4E2D';
    // Which fonts are installed depends on the machine, so the test is skipped rather than failed
    // where none can draw the character.
    if (!SomeFontHas(han)) {
        GTEST_SKIP() << "no installed font has U+4E2D";
    }
    Select("Liberation Sans", 24);
    const CTextMask drawn = Draw(*m_rasteriser, "\xE4\xB8\xAD");
    // A private-use code point that no font has shows the missing-glyph box.
    const CTextMask missing = Draw(*m_rasteriser, "\xF4\x8F\xBF\xBD");
    EXPECT_GT(Inked(drawn), 0u);
    // Ink alone proves nothing, since the missing-glyph box has ink too; the drawing must differ
    // from that box.
    EXPECT_NE(drawn.m_vecCells, missing.m_vecCells);
}

class TextPictures : public testing::Test
{
protected:
    CImageOutputContext Context() const
    {
        return CImageOutputContext(nullptr, m_folder.Path().string(), m_folder.Path().string(), false, false);
    }

    ScratchFolder m_folder;
    std::unique_ptr<ITextRasteriser> m_rasteriser = MakeSystemTextRasteriser();
};

TEST_F(TextPictures, LogoGifHasTheTextsSizeAndATransparentGround)
{
    const std::array<COLORREF, 4> colours
        = { RGB(230, 20, 10), RGB(10, 200, 30), RGB(20, 40, 220), RGB(250, 250, 0) };
    const std::string reference = WriteLogoTextImage(
        Context(), "Caf\xC3\xA9 Logo", "Liberation Serif", 20, true, colours, *m_rasteriser);
    ASSERT_EQ(reference, "logo1.gif");
    // Selects the writer's face, size and weight again, since the expected size is whatever this
    // machine's font measures.
    m_rasteriser->SelectFont({ "Liberation Serif", PointSizeToPixels(20), true });
    const CTextExtent extent = m_rasteriser->MeasureText("Caf\xC3\xA9 Logo");
    const DecodedGif gif = DecodeGif(ReadWholeFile(m_folder.Path() / reference));
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_EQ(gif.width, extent.m_nWidth);
    EXPECT_EQ(gif.height, extent.m_nHeight);
    ASSERT_EQ(gif.frames.size(), 1u);
    const DecodedGifFrame& frame = gif.frames[0];
    ASSERT_GE(frame.transparentIndex, 0);
    const auto clear
        = std::count(frame.indices.begin(), frame.indices.end(), uint8_t(frame.transparentIndex));
    // No clear pixel would mean an opaque ground, and nothing but clear pixels would mean that the
    // text was lost.
    EXPECT_GT(clear, 0);
    EXPECT_LT(size_t(clear), frame.indices.size());
    // A big logo samples the 18 x 14 grid: many colours, all within a palette.
    std::vector<uint8_t> used(frame.indices);
    // std::unique drops only neighbouring duplicates, hence the sort. The count below includes the
    // transparent index.
    std::sort(used.begin(), used.end());
    EXPECT_GT(std::unique(used.begin(), used.end()) - used.begin(), 20);
}

TEST_F(TextPictures, LogoOfOneColourAndLogoWithoutText)
{
    const COLORREF red = RGB(200, 16, 24);
    const std::string reference = WriteLogoTextImage(
        Context(), "Red", "DejaVu Sans", 14, false, { red, red, red, red }, *m_rasteriser);
    const DecodedGif gif = DecodeGif(ReadWholeFile(m_folder.Path() / reference));
    ASSERT_TRUE(gif.ok) << gif.error;
    for (const uint8_t index : gif.frames.at(0).indices) {
        if (int(index) != gif.frames[0].transparentIndex) {
            // Exact equality holds because GIF stores palette colours without loss and a blend of
            // four equal colours is that colour.
            EXPECT_EQ(gif.palette.at(index), red);
        }
    }
    EXPECT_EQ(
        WriteLogoTextImage(Context(), "", "DejaVu Sans", 14, false, { red, red, red, red }, *m_rasteriser),
        "");
    // The empty text must leave no second file behind, besides returning no reference.
    EXPECT_EQ(m_folder.Names(), std::vector<std::string> { "logo1.gif" });
}

// One advert per effect, text in red on a yellow ground: the JPEG reads
// back at the picture's size, the text shows, and the effect leaves its
// own colours.
class AdvertEffects : public TextPictures, public testing::WithParamInterface<int32_t>
{
};

TEST_P(AdvertEffects, PictureShowsTheTextAndItsEffect)
{
    const int32_t effect = GetParam();
    const COLORREF yellow = RGB(240, 230, 20);
    CTextImageStyle style;
    style.m_nAlignment = 4;
    style.m_clrText = RGB(180, 0, 0);
    style.m_strFace = "DejaVu Sans";
    style.m_nPointSize = 18;
    style.m_bBold = true;
    style.m_nEffect = effect;
    // Next to the text, adding the blue turns (240, 230, 20) into (240, 230, 220). The grey takes
    // off 255 - 100 = 155 instead and leaves (85, 75, 0).
    style.m_clrGlow = effect == 5 ? RGB(0, 0, 200) : RGB(100, 100, 100);
    // Four equal colours blend into a flat ground, so other colours in the picture come from the
    // text, its effect or the compression.
    style.m_aclrGround = { yellow, yellow, yellow, yellow };
    style.m_nQuality = 2;
    const std::string reference = WriteAdvertTextImage(
        Context(), 180, 70, effect % 2, "Sale \xC3\xA9t\xC3\xA9\n\nNow", style, *m_rasteriser);
    ASSERT_EQ(reference, "adv1.jpg");
    const DecodedJpeg jpeg = DecodeJpeg(ReadWholeFile(m_folder.Path() / reference));
    ASSERT_TRUE(jpeg.ok) << jpeg.error;
    ASSERT_EQ(jpeg.width, 180);
    ASSERT_EQ(jpeg.height, 70);
    const auto count = [&jpeg](auto&& near) {
        size_t n = 0;
        for (size_t i = 0; i + 2 < jpeg.rgb.size(); i += 3) {
            n += near(int(jpeg.rgb[i]), int(jpeg.rgb[i + 1]), int(jpeg.rgb[i + 2])) ? 1 : 0;
        }
        return n;
    };
    // JPEG is lossy, so each channel may be off by up to 24.
    const auto close = [](int a, int b) { return std::abs(a - b) <= 24; };
    const size_t text
        = count([&](int r, int g, int b) { return close(r, 180) && close(g, 0) && close(b, 0); });
    EXPECT_GT(text, 40u);
    const size_t grey
        = count([&](int r, int g, int b) { return close(r, 120) && close(g, 120) && close(b, 120); });
    if (effect >= 1 && effect <= 4) {
        EXPECT_GT(grey, 20u);
    } else {
        // A few stray pixels are allowed, as compression can blend neighbouring colours into a
        // grey.
        EXPECT_LT(grey, 5u);
    }
    // Brightening with blue turns the yellow ground white around the text;
    // darkening with a mid grey darkens it, keeping its hue.
    const size_t white = count([](int r, int g, int b) { return r > 225 && g > 215 && b > 200; });
    // The range takes in the two nearer darkening levels, about (85, 75, 0) and (163, 153, 0); the
    // third, about (202, 192, 0), is too bright for it.
    const size_t dark
        = count([](int r, int g, int b) { return r >= 60 && r <= 175 && g >= 55 && g <= 170 && b < 40; });
    // Comparing truth values checks both directions: the colour must show under its own effect and
    // stay rare under the others.
    EXPECT_EQ(white > 20, effect == 5) << white;
    EXPECT_EQ(dark > 20, effect == 6) << dark;
}

std::string EffectName(const testing::TestParamInfo<int32_t>& info)
{
    // The effect code is the index and is not checked, so the names must keep the order of the
    // codes, and a wider range below needs more names here.
    static const char* const names[] = { "None", "ShadowDownRight", "ShadowDownLeft", "ShadowUpRight",
        "ShadowUpLeft", "Brighten", "Darken" };
    return names[info.param];
}

// Range leaves out its end, so the effects run from 0 to 6.
INSTANTIATE_TEST_SUITE_P(Effects, AdvertEffects, testing::Range(0, 7), EffectName);

TEST_F(TextPictures, AdvertWithoutTextOrSizeWritesNothing)
{
    CTextImageStyle style;
    style.m_strFace = "DejaVu Sans";
    style.m_nPointSize = 12;
    EXPECT_EQ(WriteAdvertTextImage(Context(), 100, 40, 0, "", style, *m_rasteriser), "");
    EXPECT_EQ(WriteAdvertTextImage(Context(), 100, 40, 0, "\n\n", style, *m_rasteriser), "");
    // There is text here, so the width of 0, and below it the height of -3, must be what stops the
    // write.
    EXPECT_EQ(WriteAdvertTextImage(Context(), 0, 40, 0, "Text", style, *m_rasteriser), "");
    EXPECT_EQ(WriteAdvertTextImage(Context(), 100, -3, 0, "Text", style, *m_rasteriser), "");
    // An empty reference alone would not show that no file was left behind.
    EXPECT_TRUE(m_folder.Names().empty());
}

} // namespace
