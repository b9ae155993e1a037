// The theme exchange file (".t3"): one theme carried between installations
// (exported, imported, downloaded from the theme server) together with the
// user files its tree refers to and its thumbnail. CThemeData::ReadExchangeFile
// and CThemeData::WriteExchangeFile are its file-level routines.
#pragma once

#include "model/formats/embedded_files.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CBinaryWriter;
class CThemeData;

// What an exchange file holds besides the theme.
struct CExchangeFileContents
{
    CEmbeddedFileList m_files;
    bool m_bHasThumbnail = false;
    std::vector<uint8_t> m_vecThumbnail;
};

// Larger files are refused before they are read: the cap leaves room for
// the pictures and thumbnail a theme carries.
inline constexpr uint64_t kMaxExchangeFileBytes = uint64_t(1) << 30;

// Reads the bytes of an exchange file into theme and contents; nothing is
// placed. Throws CBinaryIoError with the reason.
void ParseExchangeFile(std::span<const uint8_t> bytes, CThemeData& theme, CExchangeFileContents& contents);

// The whole file: the theme, the files its tree refers to, the thumbnail
// bytes (none when empty). Throws CBinaryIoError, also for a thumbnail too
// large for its int32 count.
void WriteExchangeFileBody(
    CBinaryWriter& writer, const CThemeData& theme, std::span<const uint8_t> thumbnail);
