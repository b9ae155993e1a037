// Questions asked of picture files on disk: length, pixel size and a GIF's
// transparent colour index. Every file is read as untrusted input.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct CImageSize
{
    int width = 0;
    int height = 0;

    friend bool operator==(const CImageSize&, const CImageSize&) = default;
};

// The length of a regular file in bytes; 0 when it cannot be opened.
uint64_t GetFileLength(const std::string& path);

// Width and height of a GIF, PNG, JPEG or BMP picture from its header;
// 0 x 0 when the file cannot be read or is none of these.
CImageSize GetImageFileSize(const std::string& path);
CImageSize ReadImageSize(std::span<const uint8_t> bytes);

// The transparent colour index of a GIF89a file: the index of the first
// graphic control extension with the transparency flag and no delay, or -1.
int FindGifTransparentIndex(const std::string& path);
int FindGifTransparentIndexInBytes(std::span<const uint8_t> bytes);
