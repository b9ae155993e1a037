/*
 * Turns encoded image bytes into plain structs that tests can compare, using giflib and libjpeg.
 * Both decoders take a whole file held in memory, copy what they need out of the library's
 * structures, release those and set ok last, so a failed decode returns ok false with a message in
 * error. Around them sit a signal-to-noise measure for lossy results, a reader that supplies a
 * file's bytes, and a temporary folder whose lifetime bounds the files in it.
 */
#include "decoders.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gif_lib.h>
#include <iterator>
#include <jpeglib.h>

namespace {

struct MemoryReader
{
    const std::vector<uint8_t>* bytes;
    size_t position = 0;
};

// Serves giflib's reads from the vector. The count is clamped to what is left, so with 10 bytes
// and position 8 a request for 4 copies 2 and returns 2, and position never passes the end, which
// keeps the unsigned subtraction from wrapping.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int count)
{
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const size_t n = std::min(size_t(count), reader->bytes->size() - reader->position);
    std::memcpy(out, reader->bytes->data() + reader->position, n);
    reader->position += n;
    return int(n);
}

} // namespace

DecodedGif DecodeGif(const std::vector<uint8_t>& bytes)
{
    DecodedGif result;
    MemoryReader reader { &bytes };
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
    if (gif == nullptr) {
        result.error = GifErrorString(error);
        return result;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        // The error code must be read before DGifCloseFile, which frees gif.
        result.error = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        return result;
    }
    result.width = gif->SWidth;
    result.height = gif->SHeight;
    result.colourResolution = gif->SColorResolution;
    if (gif->SColorMap != nullptr) {
        for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
            const GifColorType& c = gif->SColorMap->Colors[i];
            result.palette.push_back(RGB(c.Red, c.Green, c.Blue));
        }
    }
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        DecodedGifFrame frame;
        const size_t pixels = size_t(image.ImageDesc.Width) * size_t(image.ImageDesc.Height);
        // Copied because closing the file frees the raster; one byte per pixel.
        frame.indices.assign(image.RasterBits, image.RasterBits + pixels);
        GraphicsControlBlock gcb;
        if (DGifSavedExtensionToGCB(gif, i, &gcb) == GIF_OK) {
            // Without a graphic control block the frame keeps its -1 defaults, so a missing block
            // differs from a delay of 0.
            bool hasGce = false;
            for (int e = 0; e < image.ExtensionBlockCount; ++e) {
                hasGce |= image.ExtensionBlocks[e].Function == GRAPHICS_EXT_FUNC_CODE;
            }
            if (hasGce) {
                frame.delay = gcb.DelayTime;
                frame.transparentIndex = gcb.TransparentColor;
            }
        }
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
                ++result.netscapeBlocks;
                if (e + 1 < image.ExtensionBlockCount && image.ExtensionBlocks[e + 1].ByteCount == 3) {
                    const uint8_t* sub = image.ExtensionBlocks[e + 1].Bytes;
                    // The count is little-endian: bytes 1, 44, 1 give 44 + 256 = 300.
                    result.loopCount = sub[0] == 1 ? sub[1] | sub[2] << 8 : -1;
                }
            }
        }
        result.frames.push_back(std::move(frame));
    }
    DGifCloseFile(gif, &error);
    result.ok = true;
    return result;
}

namespace {

struct JpegErrorManager
{
    // Must stay the first member: ExitWithError casts the pointer to base back to the whole
    // struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, so this formats the message and jumps back
// into DecodeJpeg.
void ExitWithError(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

} // namespace

DecodedJpeg DecodeJpeg(const std::vector<uint8_t>& bytes)
{
    DecodedJpeg result;
    jpeg_decompress_struct cinfo;
    JpegErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ExitWithError;
    errors.base.output_message = [](j_common_ptr) {};
    // Errors raised by the libjpeg calls below land here, so the jump target has to be set before
    // them.
    if (setjmp(errors.jump)) {
        result.error = errors.message;
        jpeg_destroy_decompress(&cinfo);
        return result;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    result.components = cinfo.num_components;
    // Set after jpeg_read_header, which fills in the defaults, and before decompression starts.
    cinfo.out_color_space = JCS_RGB;
    cinfo.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&cinfo);
    result.width = int(cinfo.output_width);
    result.height = int(cinfo.output_height);
    result.rgb.resize(size_t(result.width) * size_t(result.height) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &result.rgb[size_t(cinfo.output_scanline) * size_t(result.width) * 3];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    // Recoverable damage only raises this count, so ok can be true while warnings is above 0.
    result.warnings = errors.base.num_warnings;
    jpeg_destroy_decompress(&cinfo);
    result.ok = true;
    return result;
}

// Needs a non-empty a and a b at least as long. Equal images give 99 in place of infinity; a
// difference of 5 in each byte gives an mse of 25 and about 34.15 dB.
double Psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        sum += d * d;
    }
    const double mse = sum / double(a.size());
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ScratchFolder::ScratchFolder()
{
    // mkdtemp overwrites the six X in place, hence the mutable string and the path being stored
    // only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tessellon-imaging-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> ScratchFolder::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}
