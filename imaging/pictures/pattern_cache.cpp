// The program-wide cache of decoded pattern and background pictures.
#include "imaging/pictures/pattern_cache.h"

#include "imaging/pictures/picture_file.h"
#include "model/files/program_folders.h"

std::string ResolvePatternPath(const std::string& path)
{
    return MakeNativePath(path);
}

CPatternImage::CPatternImage(const std::string& path)
{
    CPictureFile picture;
    if (!picture.Load(ResolvePatternPath(path))) {
        // The sides stay 0 x 0, which the loader and the cache both read as failure.
        return;
    }
    const CImageSize size = picture.GetImageSize();
    m_vecPixels = picture.GetPixels();
    // The sides are set only when they match the pixel count, so whoever indexes by width and
    // height stays inside m_vecPixels.
    if (m_vecPixels.size() == size_t(size.width) * size_t(size.height)) {
        m_nWidth = size.width;
        m_nHeight = size.height;
    } else {
        m_vecPixels.clear();
    }
}

std::unique_ptr<IPatternImage> CPatternImageLoader::Load(const std::string& path)
{
    auto image = std::make_unique<CPatternImage>(path);
    if (image->m_nWidth <= 0 || image->m_nHeight <= 0) {
        return nullptr;
    }
    return image;
}

std::shared_ptr<const CPatternImage> CPatternCache::GetPattern(std::string& path)
{
    // Resolved before the lookup, so different spellings that resolve to the same path share an
    // entry.
    path = ResolvePatternPath(path);
    if (const auto found = m_mapImages.find(path); found != m_mapImages.end()) {
        return found->second;
    }
    auto image = std::make_shared<const CPatternImage>(path);
    if (image->m_nWidth <= 0 || image->m_nHeight <= 0) {
        return nullptr;
    }
    // Tested before the insertion, so the map can reach 101 entries; the next new picture then
    // empties it.
    if (m_mapImages.size() > kMaxEntries) {
        Clear();
    }
    m_mapImages.emplace(path, image);
    return image;
}

void CPatternCache::Clear()
{
    m_mapImages.clear();
}

CPatternCache& GetPatternCache()
{
    static CPatternCache cache;
    return cache;
}
