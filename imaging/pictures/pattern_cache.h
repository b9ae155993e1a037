// Decoded pictures kept for the whole run, keyed by their resolved path, so
// a picture that many boxes and pages show is read from disk once.
#pragma once

#include "model/options/option_services.h"
#include "model/types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One decoded picture: width x height colour values, rows from the top;
// 0 x 0 when the file cannot be decoded.
class CPatternImage : public IPatternImage
{
public:
    // Loads and decodes the picture at a stored or native path.
    explicit CPatternImage(const std::string& path);

    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    std::vector<COLORREF> m_vecPixels;
};

// Decodes the pattern pictures the option object keeps for the numbered
// patterns; null for a file that cannot be decoded.
class CPatternImageLoader : public IPatternImageLoader
{
public:
    std::unique_ptr<IPatternImage> Load(const std::string& path) override;
};

// The path with every placeholder ("<RESOURCE>", "<USERPATTERN>" and the
// other folder placeholders) expanded and in native form.
std::string ResolvePatternPath(const std::string& path);

class CPatternCache
{
public:
    // The cached picture of the path, loading it on the first request; null
    // when it cannot be decoded (it is not cached then, and the next request
    // tries again). path is replaced by its resolved form. An entry stays
    // valid for whoever holds it after the cache is emptied.
    std::shared_ptr<const CPatternImage> GetPattern(std::string& path);
    void Clear();
    size_t GetCount() const { return m_mapImages.size(); }

    // Beyond this many entries the cache is emptied before a new one is added.
    static constexpr size_t kMaxEntries = 100;

private:
    std::map<std::string, std::shared_ptr<const CPatternImage>> m_mapImages;
};

// The program's one cache (main thread only).
CPatternCache& GetPatternCache();
