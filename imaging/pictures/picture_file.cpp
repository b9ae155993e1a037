// Reading a picture file into colour values.
#include "imaging/pictures/picture_file.h"

#include <cstdio>
#include <memory>

bool CPictureFile::Load(const std::string& path)
{
    struct CCloser
    {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, CCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        if (bytes.size() + count > kMaxPictureFileBytes) {
            // Cleared rather than cut short: no decoder recognises empty bytes, so an oversized
            // file ends as an empty picture, not a partial one.
            bytes.clear();
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    LoadFromBytes(bytes);
    return true;
}

void CPictureFile::LoadFromBytes(std::span<const uint8_t> bytes)
{
    m_picture = DecodePicture(bytes);
    m_vecPixels.clear();
    m_bDecoded = false;
}

CImageSize CPictureFile::GetImageSize() const
{
    return m_picture.IsEmpty() ? CImageSize {} : CImageSize { m_picture.m_nWidth, m_picture.m_nHeight };
}

void CPictureFile::DecodePixels()
{
    if (m_bDecoded || m_picture.IsEmpty()) {
        return;
    }
    // Only the pixels move; the sides stay in m_picture, so GetImageSize keeps working afterwards.
    m_vecPixels = std::move(m_picture.m_vecPixels);
    m_picture.m_vecPixels = {};
    m_bDecoded = true;
}

std::vector<COLORREF> CPictureFile::GetPixels()
{
    DecodePixels();
    // Returns a copy, so m_vecPixels stays filled and later calls give the same pixels although
    // DecodePixels then does nothing.
    return m_vecPixels;
}
