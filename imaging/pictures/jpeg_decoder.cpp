// JPEG files through libjpeg-turbo.
#include "imaging/pictures/picture_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// m_base must stay the first member: libjpeg only knows a pointer to it, and JumpOnError casts
// that back to the whole struct.
struct CErrorManager
{
    jpeg_error_mgr m_base;
    std::jmp_buf m_jump;
};

// Stands in for libjpeg's default handler, which ends the process. libjpeg requires that
// error_exit does not return.
[[noreturn]] void JumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<CErrorManager*>(info->err)->m_jump, 1);
}

void IgnoreMessage(j_common_ptr) { }

// A progressive file may ask for any number of scans; a few hundred is far
// more than any encoder writes.
constexpr int kMaxScans = 500;

struct CScanLimit
{
    jpeg_progress_mgr m_base;
};

// Called by libjpeg as it works through the data; exceeding the limit ends decoding the way a
// format error does.
void CheckScans(j_common_ptr info)
{
    if (info->is_decompressor) {
        const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
        if (decompress->input_scan_number > kMaxScans) {
            JumpOnError(info);
        }
    }
}

// The part that uses setjmp holds no object with a destructor.
bool DecodeInto(std::span<const uint8_t> bytes, jpeg_decompress_struct& info, std::vector<uint8_t>& rgb,
    int& width, int& height)
{
    CErrorManager errors;
    CScanLimit scans {};
    info.err = jpeg_std_error(&errors.m_base);
    errors.m_base.error_exit = JumpOnError;
    errors.m_base.output_message = IgnoreMessage;
    // Later libjpeg errors land here. The buffer belongs to the caller, so the jump skips no
    // destructor.
    if (setjmp(errors.m_jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // Set after jpeg_create_decompress, which clears the struct apart from a few fields such as
    // err.
    scans.m_base.progress_monitor = CheckScans;
    info.progress = &scans.m_base;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK
        || !PictureSidesAllowed(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Must come after jpeg_read_header, which sets the default, and before jpeg_start_decompress,
    // which fixes it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The buffer below is sized by the output sides and three bytes per pixel, so both are
    // confirmed here.
    if (info.output_components != 3 || !PictureSidesAllowed(info.output_width, info.output_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    width = int(info.output_width);
    height = int(info.output_height);
    rgb.resize(size_t(width) * size_t(height) * 3);
    while (info.output_scanline < info.output_height) {
        // libjpeg writes straight into rgb and advances output_scanline itself, which ends the
        // loop.
        JSAMPROW row = rgb.data() + size_t(info.output_scanline) * size_t(width) * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

bool CJpegDecoder::Recognises(std::span<const uint8_t> bytes) const
{
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool CJpegDecoder::Decode(std::span<const uint8_t> bytes, CDecodedPicture& picture) const
{
    // Zeroed so that jpeg_destroy_decompress finds no memory manager if creation itself fails.
    jpeg_decompress_struct info {};
    std::vector<uint8_t> rgb;
    int width = 0;
    int height = 0;
    if (!DecodeInto(bytes, info, rgb, width, height)) {
        return false;
    }
    picture.m_nWidth = width;
    picture.m_nHeight = height;
    picture.m_vecPixels.resize(size_t(width) * size_t(height));
    for (size_t i = 0; i < picture.m_vecPixels.size(); ++i) {
        picture.m_vecPixels[i] = RGB(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]);
    }
    return true;
}
