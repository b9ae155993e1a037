// GIF files through giflib: the first image, placed on its logical screen.
#include "imaging/pictures/picture_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The read state giflib hands back through UserData. m_position never passes the size of m_bytes,
// so the subtraction in ReadFromMemory cannot wrap.
struct CMemoryInput
{
    std::span<const uint8_t> m_bytes;
    size_t m_position = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* input = static_cast<CMemoryInput*>(gif->UserData);
    // At the end of the data fewer bytes than asked for are returned, which giflib takes as a read
    // error.
    const size_t count = std::min(size_t(std::max(length, 0)), input->m_bytes.size() - input->m_position);
    std::memcpy(buffer, input->m_bytes.data() + input->m_position, count);
    input->m_position += count;
    return int(count);
}

struct CGifCloser
{
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Shows wherever the image leaves the screen uncovered, is transparent or uses an index without a
// colour.
constexpr COLORREF kWhite = 0xFFFFFF;

// Reads the rows of the current image into indices (width x height), in
// the order an interlaced image stores them.
bool ReadRows(GifFileType* gif, int width, int height, std::vector<GifPixelType>& indices)
{
    indices.assign(size_t(width) * size_t(height), 0);
    const auto readRow = [&](int y) {
        return DGifGetLine(gif, indices.data() + size_t(y) * size_t(width), width) == GIF_OK;
    };
    // giflib hands rows over in file order, so each must be directed to its final place. For
    // height 10 the passes fill 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    if (gif->Image.Interlace) {
        static const int kStart[] = { 0, 4, 2, 1 };
        static const int kStep[] = { 8, 8, 4, 2 };
        for (int pass = 0; pass < 4; ++pass) {
            for (int y = kStart[pass]; y < height; y += kStep[pass]) {
                if (!readRow(y)) {
                    return false;
                }
            }
        }
        return true;
    }
    for (int y = 0; y < height; ++y) {
        if (!readRow(y)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool CGifDecoder::Recognises(std::span<const uint8_t> bytes) const
{
    return bytes.size() >= 6
        && (std::memcmp(bytes.data(), "GIF87a", 6) == 0 || std::memcmp(bytes.data(), "GIF89a", 6) == 0);
}

bool CGifDecoder::Decode(std::span<const uint8_t> bytes, CDecodedPicture& picture) const
{
    // Declared before gif so that it outlives the handle, which keeps a pointer to it.
    CMemoryInput input { bytes, 0 };
    int error = 0;
    std::unique_ptr<GifFileType, CGifCloser> gif(DGifOpen(&input, ReadFromMemory, &error));
    if (!gif) {
        return false;
    }
    int transparent = NO_TRANSPARENT_COLOR;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    // Walks the records up to the first image and returns there; later frames are not read. The
    // transparent index comes from a graphics control extension met on the way.
    do {
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK) {
            return false;
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK) {
                return false;
            }
            // block[0] is the length of the data that starts at block + 1.
            if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
                GraphicsControlBlock control;
                if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
                    transparent = control.TransparentColor;
                }
            }
            // An extension is a chain of blocks ending in null. It has to be read to its end,
            // whatever its code, before the next record can be asked for.
            while (block != nullptr) {
                if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK) {
                    return false;
                }
            }
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif.get()) != GIF_OK) {
                return false;
            }
            const GifImageDesc& frame = gif->Image;
            // Checked before ReadRows allocates. A negative offset would place pixels before the
            // start of the buffer.
            if (!PictureSidesAllowed(frame.Width, frame.Height) || frame.Left < 0 || frame.Top < 0) {
                return false;
            }
            // A screen of 0 x 0 takes the image's own size.
            int64_t screenWidth = gif->SWidth;
            int64_t screenHeight = gif->SHeight;
            if (screenWidth <= 0 || screenHeight <= 0) {
                screenWidth = int64_t(frame.Left) + frame.Width;
                screenHeight = int64_t(frame.Top) + frame.Height;
            }
            // Checked apart from the frame, since a small image can claim a huge screen and the
            // screen sets the size of the picture.
            if (!PictureSidesAllowed(screenWidth, screenHeight)) {
                return false;
            }
            // The image's own colour table takes precedence over the file's shared one.
            const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
            if (colours == nullptr || colours->Colors == nullptr) {
                return false;
            }
            std::vector<GifPixelType> indices;
            // Runs before picture is touched, so a truncated image leaves it empty.
            if (!ReadRows(gif.get(), frame.Width, frame.Height, indices)) {
                return false;
            }
            picture.m_nWidth = int(screenWidth);
            picture.m_nHeight = int(screenHeight);
            picture.m_vecPixels.assign(size_t(screenWidth) * size_t(screenHeight), kWhite);
            // Parts of the frame beyond the screen are cut off: at Left 90 on a screen 100 wide,
            // only 10 columns are drawn.
            for (int y = 0; y < frame.Height && frame.Top + y < screenHeight; ++y) {
                for (int x = 0; x < frame.Width && frame.Left + x < screenWidth; ++x) {
                    const int index = indices[size_t(y) * size_t(frame.Width) + size_t(x)];
                    // NO_TRANSPARENT_COLOR is -1, which no byte-sized index equals, so without a
                    // transparent colour only the range test applies.
                    if (index == transparent || index >= colours->ColorCount) {
                        continue;
                    }
                    const GifColorType& colour = colours->Colors[index];
                    picture.m_vecPixels[size_t(frame.Top + y) * size_t(screenWidth) + size_t(frame.Left + x)]
                        = RGB(colour.Red, colour.Green, colour.Blue);
                }
            }
            return true;
        }
    } while (record != TERMINATE_RECORD_TYPE);
    // The file ended without an image.
    return false;
}
