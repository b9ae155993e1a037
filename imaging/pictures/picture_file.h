// A picture file of the user or the program (a pattern tile, a background
// picture) read into colour values. Drawing it onto windows belongs to the
// window layer; this is the decoding half.
#pragma once

#include "imaging/image_file_queries.h"
#include "imaging/pictures/picture_decoder.h"

#include <span>
#include <string>
#include <vector>

class CPictureFile
{
public:
    // False when the file cannot be opened. A file that opens but does not
    // decode (not a picture, a metafile, a picture beyond the limits, a file
    // above kMaxPictureFileBytes) still gives true, and an empty picture.
    bool Load(const std::string& path);
    // Decodes the bytes of a file; any picture held before is dropped.
    void LoadFromBytes(std::span<const uint8_t> bytes);

    // 0 x 0 without a picture.
    CImageSize GetImageSize() const;

    // Takes the pixels over from the decoded picture, once; nothing for an
    // empty picture, so a later call tries again.
    void DecodePixels();
    // The pixels after DecodePixels: width x height colour values, rows
    // from the top; empty without a picture.
    std::vector<COLORREF> GetPixels();

private:
    CDecodedPicture m_picture;
    std::vector<COLORREF> m_vecPixels;
    bool m_bDecoded = false;
};
