// GIF files from our encoder, read back by giflib: palette and indices must
// come back exactly.
#include "decoders.h"
#include "imaging/gif_image.h"
#include "imaging/pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <thread>

namespace {

// One test image; pixels must hold width * height values.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // COLORREF values, rows from the top
};

// Calls colourAt once per pixel, x running fastest, so pixel (x, y) lands at y * width + x. Noise
// draws one random number per call and relies on this fixed order.
Picture MakePicture(int width, int height, const std::function<COLORREF(int, int)>& colourAt)
{
    Picture picture { width, height, {} };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels.push_back(colourAt(x, y));
        }
    }
    return picture;
}

// A colour per index that no other index shares, and never grey.
COLORREF Distinct(int i)
{
    // Red is i modulo 256 and green is 255 minus red; their sum, 255, is odd, so they can never be
    // equal. Indices 256 apart share both and differ in blue: 0 gives blue 40, 256 gives 40 + 1792
    // % 200 = 232.
    return RGB(uint8_t(i), uint8_t(255 - i), uint8_t(40 + (i * 7) % 200));
}

// A seed names one fixed picture, since mt19937 is fully specified. colours must be above zero and
// is an upper bound: a small picture may not draw them all.
Picture Noise(int width, int height, int colours, unsigned seed)
{
    std::mt19937 random(seed);
    return MakePicture(width, height, [&](int, int) { return Distinct(int(random() % unsigned(colours))); });
}

// The palette the format asks for, worked out here from the rule: the key
// first, then colours in order of first appearance up to 256; a colour
// beyond that is drawn with the nearest entry that is not the key.
struct ExpectedPalette
{
    std::vector<COLORREF> colours;
    std::vector<uint8_t> indices;
};

// The squared distance is enough, as it is only compared; its largest value, 3 * 255 * 255 =
// 195075, fits an int.
int Distance(COLORREF a, COLORREF b)
{
    const int dr = GetRValue(a) - GetRValue(b);
    const int dg = GetGValue(a) - GetGValue(b);
    const int db = GetBValue(a) - GetBValue(b);
    return dr * dr + dg * dg + db * db;
}

// The first pass fills the palette, the second turns pixels into indices. The key is entered
// before any pixel is seen, so it holds entry 0 even when no pixel has that colour.
ExpectedPalette ExpectPalette(const std::vector<uint32_t>& pixels, const COLORREF* key)
{
    ExpectedPalette expected;
    std::map<COLORREF, int> known;
    if (key != nullptr) {
        known[*key] = 0;
        expected.colours.push_back(*key);
    }
    std::vector<COLORREF> surplus;
    for (COLORREF c : pixels) {
        // The key counts towards the 256, so a keyed picture keeps at most 255 other colours.
        if (!known.count(c) && expected.colours.size() < 256) {
            known[c] = int(expected.colours.size());
            expected.colours.push_back(c);
        }
    }
    for (COLORREF c : pixels) {
        auto it = known.find(c);
        if (it != known.end()) {
            expected.indices.push_back(uint8_t(it->second));
            continue;
        }
        // Starting at 1 keeps the key out of the search, or a surplus colour could turn
        // transparent. Entry 1 exists, because a colour is surplus only once the palette is full.
        size_t best = key != nullptr ? 1 : 0;
        for (size_t i = best; i < expected.colours.size(); ++i) {
            // Strictly smaller, so the lowest index wins a tie.
            if (Distance(c, expected.colours[i]) < Distance(c, expected.colours[best])) {
                best = i;
            }
        }
        expected.indices.push_back(uint8_t(best));
    }
    return expected;
}

// The smallest table exponent that holds the colours: 1 or 2 colours give 1, 3 give 2, 40 give 6,
// 256 give 8. It starts at 1 because the format has no table of one entry.
int ExpectedBits(size_t colours)
{
    int bits = 1;
    while ((size_t(1) << bits) < colours) {
        ++bits;
    }
    return bits;
}

// Builds the palette, then the colour bits, then the bytes. useKey is passed on unchanged, so a
// key colour can also be given together with useKey 2.
std::vector<uint8_t> EncodeStill(const Picture& picture, const COLORREF* key, uint8_t useKey)
{
    const std::vector<uint8_t> rgb = PixelsToRgbBytes(picture.pixels);
    uint8_t keyBytes[3] = {};
    if (key != nullptr) {
        PutRgbPixel(keyBytes, *key);
    }
    CGifImage image(rgb, picture.width, picture.height);
    image.BuildPalette(key ? keyBytes : nullptr, useKey);
    image.ComputeColourBits();
    return image.EncodeGif(useKey, key ? keyBytes : nullptr);
}

// The first image's data, walked by the format's own layout (after the
// screen, the colour table and any extensions).
struct ImageData
{
    int minCodeSize = 0;
    std::vector<int> subBlockLengths;
    std::vector<uint8_t> bytes; // the sub-blocks joined
};

ImageData FirstImageData(const std::vector<uint8_t>& file)
{
    // Signature (6 bytes) and screen (7) make 13. The low three bits of byte 10 hold the table's
    // exponent less one: 0xF5 gives 2^6 = 64 entries, 192 bytes, so p starts at 205.
    size_t p = 13 + 3 * (size_t(1) << ((file[10] & 7) + 1));
    while (file.at(p) == 0x21) { // extensions: label, then sub-blocks
        p += 2;
        while (file.at(p) != 0) {
            p += file[p] + 1u;
        }
        ++p;
    }
    // The minimum code size follows directly, as no local colour table is expected.
    p += 10; // image descriptor
    ImageData data;
    data.minCodeSize = file.at(p++);
    while (file.at(p) != 0) {
        data.subBlockLengths.push_back(file[p]);
        data.bytes.insert(
            data.bytes.end(), file.begin() + ptrdiff_t(p + 1), file.begin() + ptrdiff_t(p + 1 + file[p]));
        p += file[p] + 1u;
    }
    return data;
}

// A decoder that, unlike giflib, reads the code stream to its end code,
// growing the code width as the format's decoder does (when its table reaches
// 2^width entries). It fails when a code needs bits the data lack.
struct StrictDecode
{
    bool ok = false;
    std::string error;
    std::vector<uint8_t> indices;
    int clears = 0;
    int paddingBits = 0; // bits after the end code
    bool paddingIsZero = false;
};

// An LZW decoder. Codes below clear stand for single indices, clear and end are control codes, and
// higher ones name strings built while reading: each data code, except the first after a clear,
// adds the previous string plus the first index of the current one.
StrictDecode DecodeCodesToTheEnd(const ImageData& data)
{
    StrictDecode result;
    const uint32_t clear = 1u << data.minCodeSize;
    const uint32_t end = clear + 1;
    int width = data.minCodeSize + 1;
    uint32_t next = clear + 2;
    std::vector<std::vector<uint8_t>> strings(4096);
    for (uint32_t i = 0; i < clear; ++i) {
        strings[i] = { uint8_t(i) };
    }
    size_t bit = 0;
    const size_t totalBits = data.bytes.size() * 8;
    int previous = -1;
    for (;;) {
        if (bit + size_t(width) > totalBits) {
            result.error = "a code needs bits beyond the data";
            return result;
        }
        uint32_t code = 0;
        for (int i = 0; i < width; ++i, ++bit) {
            // Codes are packed from the lowest bit up and may span bytes: 0x44 0x01 at 3 bits
            // reads as 4, 0 and 5, the 5 taking two bits from the first byte and one from the
            // second.
            code |= uint32_t((data.bytes[bit / 8] >> (bit % 8)) & 1) << i;
        }
        if (code == clear) {
            ++result.clears;
            width = data.minCodeSize + 1;
            next = clear + 2;
            // Marks the next code as the first of a new table, which adds no entry.
            previous = -1;
            continue;
        }
        if (code == end) {
            break;
        }
        std::vector<uint8_t> entry;
        if (previous < 0) {
            entry = strings.at(code);
        } else {
            if (code < next) {
                entry = strings[code];
            } else if (code == next) {
                // The code names the entry about to be added, which is the previous string
                // followed by its own first index. Three 7s, for example, are sent as 7 and then
                // the new code, which stands for 7 7.
                entry = strings[size_t(previous)];
                entry.push_back(strings[size_t(previous)][0]);
            } else {
                result.error = "a code beyond the table";
                return result;
            }
            strings[next] = strings[size_t(previous)];
            strings[next].push_back(entry[0]);
            // At minimum code size 2 the width starts at 3 and next at 6, so the third data code
            // brings next to 8 and the code after it is read at 4 bits. The format stops at 12
            // bits.
            if (++next == (1u << width) && width < 12) {
                ++width;
            }
        }
        result.indices.insert(result.indices.end(), entry.begin(), entry.end());
        previous = int(code);
    }
    result.paddingBits = int(totalBits - bit);
    // If the end code finishes exactly with the data, there is no byte left to look at. Otherwise
    // the last byte is checked, which covers all padding as long as there are fewer than 8 padding
    // bits; the still test checks that too.
    result.paddingIsZero = bit / 8 >= data.bytes.size() || (data.bytes.back() >> (bit % 8)) == 0;
    result.ok = true;
    return result;
}

// Chooses the key colour and the useKey value. KeyNotInImage expects entry 0 to be reserved for a
// key that no pixel has; UseKeyTwo hands over a key but expects a file without transparency.
enum class KeyMode
{
    None,
    KeyInImage,
    KeyNotInImage,
    UseKeyTwo
};

struct StillCase
{
    const char* name;
    std::function<Picture()> make;
    KeyMode keyMode = KeyMode::None;
    // A long code stream must be cut into sub-blocks.
    bool expectSeveralSubBlocks = false;
    // The code table fills to 4094 and is cleared within the data.
    bool expectClears = false;
};

// Neither key can equal a Distinct colour: those have red + green = 255, while the keys have 210
// and 253.
const COLORREF kKeyInImage = RGB(10, 200, 30);
const COLORREF kKeyElsewhere = RGB(250, 3, 77);

const StillCase kStillCases[] = {
    { "OnePixel", [] { return MakePicture(1, 1, [](int, int) { return RGB(200, 30, 90); }); } },
    { "OneColour", [] { return MakePicture(17, 5, [](int, int) { return RGB(12, 34, 56); }); } },
    { "TwoColourStripes", [] { return MakePicture(9, 7, [](int x, int) { return Distinct(x % 2); }); } },
    { "Exactly256Colours",
        [] { return MakePicture(16, 16, [](int x, int y) { return Distinct(y * 16 + x); }); } },
    { "Colours257",
        [] {
            // The 257th colour lies next to colour 100 and must be drawn with it.
            Picture p = MakePicture(257, 1, [](int x, int) { return Distinct(x); });
            // A COLORREF keeps red in its lowest byte, so + 1 moves red from 100 to 101, at
            // distance 1 from entry 100. Red and green now add up to 256, so no Distinct colour
            // equals it.
            p.pixels[256] = Distinct(100) + 1;
            return p;
        } },
    { "ManySurplusColours", [] { return Noise(40, 30, 600, 11); } },
    // Regression: a surplus colour used to take entry 0, the transparent key.
    { "SurplusColourNearestTheKeyStaysOpaque",
        [] {
            // The key and colours 1 to 255 fill the palette, so colour 256 and the pixel added
            // below are both surplus. The added one is at distance 1 from the key, nearer than to
            // any other entry, yet must not get index 0.
            Picture p = MakePicture(256, 1, [](int x, int) { return Distinct(x + 1); });
            p.pixels.push_back(kKeyInImage + 1);
            // Keeps width * height equal to the number of pixels.
            ++p.width;
            return p;
        },
        KeyMode::KeyInImage },
    { "KeyInImage",
        [] {
            return MakePicture(6, 4, [](int x, int y) { return (x + y) % 3 ? Distinct(x) : kKeyInImage; });
        },
        KeyMode::KeyInImage },
    { "KeyNotInImage", [] { return MakePicture(6, 4, [](int x, int) { return Distinct(x); }); },
        KeyMode::KeyNotInImage },
    { "UseKeyTwoMeansNoKey", [] { return MakePicture(6, 4, [](int x, int) { return Distinct(x); }); },
        KeyMode::UseKeyTwo },
    { "StreamCrossesSubBlock", [] { return Noise(64, 64, 16, 3); }, KeyMode::None, true },
    // Noise at 8 bits fills the code table to 4094 and clears it many times.
    { "Noise200x200At8Bits", [] { return Noise(200, 200, 256, 5); }, KeyMode::None, true, true },
    { "Noise200x200WithKey", [] { return Noise(200, 200, 255, 6); }, KeyMode::KeyNotInImage, true, true },
    // The last code fills the decoder's table to 16 entries and the end code
    // ends on a byte boundary: a decoder reads it 5 bits wide, so it must be
    // written so.
    { "DecoderTableFullWhenDataEnds",
        [] {
            // No pair of neighbours repeats, so each pixel is its own code. The first adds no
            // entry, the other ten fill 6 to 15 and bring next to 16. Clear and three codes at 3
            // bits plus eight at 4 make 44 bits. A 4-bit end code would stop at 48, six whole
            // bytes, leaving the decoder one bit short; at 5 bits the stream needs a seventh byte.
            const int row[] = { 0, 0, 1, 0, 2, 0, 3, 1, 1, 2, 1 };
            return MakePicture(11, 1, [&](int x, int) { return Distinct(row[x]); });
        } },
    { "WideSideBeyond4096", [] { return Noise(5000, 2, 3, 9); } },
};

void PrintTo(const StillCase& c, std::ostream* os)
{
    *os << c.name;
}

class GifStillTest : public testing::TestWithParam<StillCase>
{
};

// Checks giflib's view against ExpectPalette, then the bytes at fixed offsets, then the code
// stream with DecodeCodesToTheEnd. The ASSERTs guard later lines that index what they checked.
TEST_P(GifStillTest, GiflibReadsBackPaletteAndIndices)
{
    const StillCase& c = GetParam();
    const Picture picture = c.make();
    const COLORREF* key = nullptr;
    uint8_t useKey = 0;
    switch (c.keyMode) {
    case KeyMode::None:
        break;
    case KeyMode::KeyInImage:
        key = &kKeyInImage;
        useKey = 1;
        break;
    case KeyMode::KeyNotInImage:
        key = &kKeyElsewhere;
        useKey = 1;
        break;
    case KeyMode::UseKeyTwo:
        key = &kKeyElsewhere;
        useKey = 2;
        break;
    }
    const std::vector<uint8_t> file = EncodeStill(picture, key, useKey);
    ASSERT_FALSE(file.empty());

    const DecodedGif decoded = DecodeGif(file);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.width, picture.width);
    EXPECT_EQ(decoded.height, picture.height);
    ASSERT_EQ(decoded.frames.size(), 1u);

    // With useKey 2 the encoder was given a key, but none is expected in the palette.
    const ExpectedPalette expected = ExpectPalette(picture.pixels, useKey == 1 ? key : nullptr);
    const size_t tableSize = size_t(1) << ExpectedBits(expected.colours.size());
    ASSERT_EQ(decoded.palette.size(), tableSize);
    for (size_t i = 0; i < tableSize; ++i) {
        // The table size is a power of two, so three colours give four entries; spare ones must be
        // black.
        EXPECT_EQ(decoded.palette[i], i < expected.colours.size() ? expected.colours[i] : 0) << "entry " << i;
    }
    EXPECT_EQ(decoded.frames[0].indices, expected.indices);
    EXPECT_EQ(decoded.frames[0].transparentIndex, useKey == 1 ? 0 : -1);
    // After the colour table come 8 bytes of graphic control extension if there is a key, then the
    // 10-byte descriptor. The format allows no value below 2, so two colours have a 1-bit table
    // but minimum code size 2.
    EXPECT_EQ(file[13 + 3 * tableSize + (useKey == 1 ? 8 : 0) + 10],
        std::max(ExpectedBits(expected.colours.size()), 2))
        << "minimum code size";
    if (useKey == 1) {
        for (size_t i = 0; i < expected.indices.size(); ++i) {
            if (picture.pixels[i] != *key) {
                ASSERT_NE(expected.indices[i], 0) << "pixel " << i << " would be a hole";
            }
        }
    }

    const ImageData data = FirstImageData(file);
    const std::vector<int>& blocks = data.subBlockLengths;
    ASSERT_FALSE(blocks.empty());
    // Every block but the last must be full.
    for (size_t i = 0; i + 1 < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i], 255);
    }
    if (c.expectSeveralSubBlocks) {
        EXPECT_GT(blocks.size(), 1u);
    }

    const StrictDecode strict = DecodeCodesToTheEnd(data);
    ASSERT_TRUE(strict.ok) << strict.error;
    EXPECT_EQ(strict.indices, expected.indices);
    // Eight or more would mean a whole byte after the end code.
    EXPECT_LT(strict.paddingBits, 8);
    EXPECT_TRUE(strict.paddingIsZero);
    if (c.expectClears) {
        // The stream opens with a clear code, so it takes a second one to show that the table
        // filled.
        EXPECT_GT(strict.clears, 1) << "the code table never filled";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GifStillTest, testing::ValuesIn(kStillCases),
    [](const testing::TestParamInfo<StillCase>& info) { return std::string(info.param.name); });

// Hand-assembled from the format's tables: header, screen, table of two,
// image descriptor, codes clear (4), 0, end (5) at 3 bits, trailer.
TEST(GifFixture, OnePixelFileByteForByte)
{
    // The codes pack to 4 + (0 << 3) + (5 << 6) = 324 = 0x0144, stored as 0x44 0x01. The low bits
    // of 0xF0 are 0, meaning two entries, so black fills the second.
    const Picture picture = MakePicture(1, 1, [](int, int) { return RGB(255, 0, 0); });
    // clang-format off
    const std::vector<uint8_t> expected = {
        'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01, 0x00, 0xF0, 0x00, 0x00, // screen
        0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, // colour table
        0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, // image descriptor
        0x02, 0x02, 0x44, 0x01, 0x00, // minimum code size, one sub-block, terminator
        0x3B,
    };
    // clang-format on
    EXPECT_EQ(EncodeStill(picture, nullptr, 0), expected);
}

// The key pushes the pixel's colour to entry 1, so the codes pack to 4 + (1 << 3) + (5 << 6) = 332
// = 0x014C.
TEST(GifFixture, KeyedOnePixelFileByteForByte)
{
    const Picture picture = MakePicture(1, 1, [](int, int) { return RGB(255, 0, 0); });
    const COLORREF key = RGB(0, 0, 255);
    // clang-format off
    const std::vector<uint8_t> expected = {
        'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01, 0x00, 0xF0, 0x00, 0x00, //
        0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, // the key is entry 0
        0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, // transparent index 0
        0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, //
        0x02, 0x02, 0x4C, 0x01, 0x00, // codes clear, 1, end
        0x3B,
    };
    // clang-format on
    EXPECT_EQ(EncodeStill(picture, &key, 1), expected);
}

// A width above 255 makes both bytes of the field count: 300 is 0x012C, stored low byte first as
// 0x2C 0x01.
TEST(GifFixture, HeaderLayoutOfA300By2Image)
{
    const Picture picture = Noise(300, 2, 40, 1);
    const std::vector<uint8_t> file = EncodeStill(picture, nullptr, 0);
    ASSERT_GE(file.size(), 13u + 192 + 11);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 6), "GIF89a");
    EXPECT_EQ(file[6] | file[7] << 8, 300);
    EXPECT_EQ(file[8] | file[9] << 8, 2);
    EXPECT_EQ(file[10], 0xF5); // table present, resolution 7, 2^6 entries
    EXPECT_EQ(file[11], 0);
    EXPECT_EQ(file[12], 0);
    const size_t descriptor = 13 + 3 * 64;
    const std::vector<uint8_t> expectedDescriptor = { 0x2C, 0, 0, 0, 0, 0x2C, 0x01, 0x02, 0x00, 0x00, 0x06 };
    EXPECT_EQ(
        std::vector<uint8_t>(file.begin() + descriptor, file.begin() + descriptor + 11), expectedDescriptor);
    EXPECT_EQ(file.back(), 0x3B);
}

struct RefusedCase
{
    const char* name;
    int width;
    int height;
    // Given apart from the sides so that it can disagree with them: 4 x 4 pixels need 48 bytes,
    // and TooFewPixels has 47.
    size_t rgbBytes;
};

class GifRefusedTest : public testing::TestWithParam<RefusedCase>
{
};

// A refusal is an empty vector from EncodeGif and false from WriteGifFile, with no file left
// behind. BuildPalette and ComputeColourBits run first, so they must get through such input too.
TEST_P(GifRefusedTest, WritesNothing)
{
    const RefusedCase& c = GetParam();
    const std::vector<uint8_t> rgb(c.rgbBytes, 0x40);
    CGifImage image(rgb, c.width, c.height);
    image.BuildPalette(nullptr, 0);
    image.ComputeColourBits();
    EXPECT_TRUE(image.EncodeGif(0, nullptr).empty());
    ScratchFolder folder;
    EXPECT_FALSE(image.WriteGifFile(folder.File("a.gif"), 0, nullptr));
    EXPECT_TRUE(folder.Names().empty());
}

// The oversized cases bring exactly 3 bytes per pixel, so the side alone is the reason to refuse.
// Cut to 16 bits, 65537 would become 1 and pass for a valid height.
INSTANTIATE_TEST_SUITE_P(Cases, GifRefusedTest,
    testing::Values(RefusedCase { "ZeroWidth", 0, 5, 0 }, RefusedCase { "ZeroHeight", 5, 0, 0 },
        RefusedCase { "NegativeSide", -3, 5, 0 },
        // Regression: sides used to be cut to 16 bits.
        RefusedCase { "WidthAbove65535", 65536, 1, 65536 * 3 },
        RefusedCase { "HeightAbove65535", 1, 65537, 65537 * 3 }, RefusedCase { "TooFewPixels", 4, 4, 47 }),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The counterpart of WidthAbove65535: 65535 is the largest value a 16-bit field holds and must
// still be accepted.
TEST(GifFile, WidestSideIsWritten)
{
    const Picture picture = MakePicture(65535, 1, [](int x, int) { return Distinct(x % 5); });
    const DecodedGif decoded = DecodeGif(EncodeStill(picture, nullptr, 0));
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.width, 65535);
}

TEST(GifFile, WrittenFileMatchesTheEncodedBytes)
{
    ScratchFolder folder;
    const Picture picture = Noise(20, 10, 7, 2);
    const std::vector<uint8_t> rgb = PixelsToRgbBytes(picture.pixels);
    CGifImage image(rgb, picture.width, picture.height);
    image.BuildPalette(nullptr, 0);
    image.ComputeColourBits();
    ASSERT_TRUE(image.WriteGifFile(folder.File("strip.gif"), 0, nullptr));
    // Encodes the same image again, so repeated calls must give equal bytes.
    EXPECT_EQ(ReadWholeFile(folder.File("strip.gif")), image.EncodeGif(0, nullptr));
    EXPECT_EQ(folder.Names(), std::vector<std::string> { "strip.gif" });
    EXPECT_FALSE(image.WriteGifFile(folder.File("missing/strip.gif"), 0, nullptr));
}

// Frames with their own colours and delays 3, 13, 23, ...; together they
// use more colours than one palette holds when coloursPerFrame is large.
std::vector<CGifFrame> MakeFrames(int count, int width, int height, int coloursPerFrame)
{
    std::vector<CGifFrame> frames { size_t(count) };
    for (int f = 0; f < count; ++f) {
        frames[size_t(f)].m_nDelay = uint16_t(3 + 10 * f);
        const Picture picture = MakePicture(width, height, [&](int x, int y) {
            // The remainder wraps the colours: at 60 per frame, frame 5 starts at 300 % 300 = 0
            // and repeats those of frame 0.
            return Distinct((f * coloursPerFrame + (x + 3 * y) % coloursPerFrame) % 300);
        });
        frames[size_t(f)].m_vecRgb = PixelsToRgbBytes(picture.pixels);
    }
    return frames;
}

struct AnimationCase
{
    const char* name;
    int frames;
    int width;
    int height;
    int coloursPerFrame;
};

class GifAnimationTest : public testing::TestWithParam<AnimationCase>
{
};

// One palette serves all frames, so the expected one comes from the pixels of all frames joined in
// order, and each frame is compared with its own slice of the expected indices.
TEST_P(GifAnimationTest, GiflibReadsBackEveryFrame)
{
    const AnimationCase& c = GetParam();
    std::vector<CGifFrame> frames = MakeFrames(c.frames, c.width, c.height, c.coloursPerFrame);
    CGifAnimation animation;
    animation.m_pFrames = &frames;
    animation.m_nWidth = c.width;
    animation.m_nHeight = c.height;
    animation.BuildPalette();
    animation.ComputeColourBits();
    const std::vector<uint8_t> file = animation.EncodeGif();

    const DecodedGif decoded = DecodeGif(file);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    // Loop count 0 means repeat for ever.
    EXPECT_EQ(decoded.netscapeBlocks, 1);
    EXPECT_EQ(decoded.loopCount, 0);
    ASSERT_EQ(decoded.frames.size(), size_t(c.frames));

    std::vector<uint32_t> allPixels;
    for (const CGifFrame& frame : frames) {
        const std::vector<uint32_t> pixels = RgbBytesToPixels(frame.m_vecRgb);
        allPixels.insert(allPixels.end(), pixels.begin(), pixels.end());
    }
    const ExpectedPalette expected = ExpectPalette(allPixels, nullptr);
    const size_t tableSize = size_t(1) << ExpectedBits(expected.colours.size());
    ASSERT_EQ(decoded.palette.size(), tableSize);
    EXPECT_TRUE(std::equal(expected.colours.begin(), expected.colours.end(), decoded.palette.begin()));
    const size_t pixels = size_t(c.width) * size_t(c.height);
    for (int f = 0; f < c.frames; ++f) {
        SCOPED_TRACE(f);
        const DecodedGifFrame& frame = decoded.frames[size_t(f)];
        EXPECT_EQ(frame.delay, 3 + 10 * f);
        EXPECT_EQ(frame.transparentIndex, -1);
        // Frame f starts pixels * f into the joined list: at 7 x 5, frame 2 starts at 70.
        EXPECT_TRUE(std::equal(frame.indices.begin(), frame.indices.end(),
            expected.indices.begin() + ptrdiff_t(pixels * size_t(f))));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GifAnimationTest,
    testing::Values(AnimationCase { "ElevenFrames", 11, 7, 5, 4 }, AnimationCase { "OneFrame", 1, 1, 1, 1 },
        AnimationCase { "FramesBeyond256Colours", 6, 16, 10, 60 }),
    [](const testing::TestParamInfo<AnimationCase>& info) { return std::string(info.param.name); });

TEST(GifAnimation, RefusesMissingOrMisshapenFrames)
{
    std::vector<CGifFrame> frames = MakeFrames(3, 4, 4, 2);
    // Leaves 47 of the 48 bytes a 4 x 4 frame needs; one such frame must make the encoder refuse
    // the whole animation.
    frames[1].m_vecRgb.pop_back();
    CGifAnimation animation;
    animation.m_nWidth = 4;
    animation.m_nHeight = 4;
    EXPECT_TRUE(animation.EncodeGif().empty()) << "no frame list";
    animation.m_pFrames = &frames;
    animation.BuildPalette();
    animation.ComputeColourBits();
    EXPECT_TRUE(animation.EncodeGif().empty()) << "a frame short of one byte";
    std::vector<CGifFrame> none;
    animation.m_pFrames = &none;
    EXPECT_TRUE(animation.EncodeGif().empty()) << "no frames";
}

} // namespace

namespace {

// The encoder's working memory goes from picture to picture on a thread.
// A run of pictures (large and small, many colours and few, with a key and
// without) encoded one after another into one output vector: giflib reads
// each back with the palette and indices worked out above, and each comes
// out byte for byte as on a thread that encodes it first.
TEST(GifReuse, EveryPictureOfARunReadsBackAsEncodedAlone)
{
    struct RunPicture
    {
        Picture picture;
        const COLORREF* key;
    };
    // Colour 1 is among the colours Noise draws from, so even with 256 of them the key needs no
    // extra entry and no colour is surplus.
    const COLORREF key = Distinct(1);
    const RunPicture run[] = { { Noise(300, 200, 256, 9), &key }, { Noise(7, 5, 3, 4), nullptr },
        { Noise(1, 1, 1, 2), &key }, { Noise(640, 3, 40, 5), nullptr }, { Noise(3, 300, 256, 6), nullptr },
        { Noise(120, 90, 2, 7), &key } };
    std::vector<std::vector<uint8_t>> alone;
    for (const RunPicture& item : run) {
        // A new thread has encoded nothing before. Joining it at once means that one thread at a
        // time touches alone, which so keeps the order of run.
        std::thread([&] { alone.push_back(EncodeStill(item.picture, item.key, item.key ? 1 : 0)); }).join();
    }
    // Starts with foreign bytes, so an EncodeGif that appended instead of replacing would fail the
    // first comparison.
    std::vector<uint8_t> out(3, 0xAA);
    // In the second pass the first picture, too, follows another one on this thread.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < std::size(run); ++i) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << ", picture " << i);
            const Picture& picture = run[i].picture;
            uint8_t keyBytes[3] = {};
            if (run[i].key) {
                PutRgbPixel(keyBytes, *run[i].key);
            }
            const std::vector<uint8_t> rgb = PixelsToRgbBytes(picture.pixels);
            CGifImage image(rgb, picture.width, picture.height);
            image.BuildPalette(run[i].key ? keyBytes : nullptr, run[i].key ? 1 : 0);
            image.ComputeColourBits();
            image.EncodeGif(out, run[i].key ? 1 : 0, run[i].key ? keyBytes : nullptr);
            EXPECT_EQ(out, alone[i]);

            const DecodedGif decoded = DecodeGif(out);
            ASSERT_TRUE(decoded.ok) << decoded.error;
            ASSERT_EQ(decoded.frames.size(), 1u);
            EXPECT_EQ(decoded.width, picture.width);
            EXPECT_EQ(decoded.height, picture.height);
            const ExpectedPalette expected = ExpectPalette(picture.pixels, run[i].key);
            // The table is rounded up to a power of two, so it may be larger; std::equal below
            // needs at least this many entries.
            ASSERT_GE(decoded.palette.size(), expected.colours.size());
            EXPECT_TRUE(std::equal(expected.colours.begin(), expected.colours.end(), decoded.palette.begin()));
            EXPECT_EQ(decoded.frames[0].indices, expected.indices);
        }
    }
}

TEST(GifReuse, AScratchVectorComesBackWithItsMemory)
{
    const uint8_t* data = nullptr;
    {
        CScratchVector<uint8_t> first;
        first->assign(5000, 7);
        // Kept beyond the scope to compare addresses, not to read through.
        data = first->data();
    }
    CScratchVector<uint8_t> again;
    EXPECT_TRUE(again->empty());
    // The vector comes back empty but keeps its room for 5000 elements, at the same address.
    EXPECT_GE(again->capacity(), 5000u);
    EXPECT_EQ(again->data(), data);
    // Taken while the first is held: another vector.
    CScratchVector<uint8_t> other;
    EXPECT_NE(other->data(), data);
}

} // namespace
