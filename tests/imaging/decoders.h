// Independent decoders for the imaging tests: giflib and libjpeg-turbo read
// our files from memory; a scratch folder holds files the writers put on disk.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct DecodedGifFrame
{
    std::vector<uint8_t> indices;
    int delay = -1; // from the graphic control extension; -1 without one
    int transparentIndex = -1;
};

struct DecodedGif
{
    bool ok = false;
    std::string error;
    int width = 0;
    int height = 0;
    int colourResolution = 0;
    std::vector<COLORREF> palette;
    std::vector<DecodedGifFrame> frames;
    int netscapeBlocks = 0;
    int loopCount = -1;
};

DecodedGif DecodeGif(const std::vector<uint8_t>& bytes);

struct DecodedJpeg
{
    bool ok = false;
    std::string error;
    long warnings = 0;
    int width = 0;
    int height = 0;
    int components = 0;
    std::vector<uint8_t> rgb;
};

DecodedJpeg DecodeJpeg(const std::vector<uint8_t>& bytes);

// Peak signal-to-noise ratio of two RGB images of the same size, in dB.
double Psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path);

// A private folder removed with everything in it at the end of the test.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }
    std::vector<std::string> Names() const;

private:
    std::filesystem::path m_path;
};
