// The installed theme file (".tm2"): the themes the theme window lists and
// applies (shipped, the user's own and downloaded ones), with a thumbnail
// picture beside each and, for a downloaded theme, an installed marker.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CBinaryWriter;
class CProgressBase;
class CThemeData;

// Reads the head of a theme file for the theme list: the name and, from
// version 6100, the three information texts; nothing past them is read. A
// file that cannot be opened leaves the texts untouched; otherwise name,
// authorInfo and additionalInfo are emptied first, and a damaged file
// leaves what was read before the damage. Nothing is reported.
void ReadThemeHeader(const std::string& path, std::string& name, std::string& authorInfo,
    std::string& additionalInfo, std::string& extraInfo);
// The same into the theme's name and information texts.
void ReadThemeHeader(const std::string& path, CThemeData& theme);

// The head of a theme file's bytes, as ReadThemeHeader. Throws
// CBinaryIoError at the damage.
void ParseThemeHeader(std::span<const uint8_t> bytes, std::string& name, std::string& authorInfo,
    std::string& additionalInfo, std::string& extraInfo);

// Reads a whole theme file into theme, reporting its stages to progress
// (may be null). Parent links are left to the caller that applies the tree.
// False on any failure, with theme unchanged; error, when given, then
// receives the reason.
bool ReadThemeFile(
    const std::string& path, CProgressBase* progress, CThemeData& theme, std::string* error = nullptr);

// Larger files are refused before they are read (the head for the list
// too): a theme holds one box tree and its texts.
inline constexpr uint64_t kMaxThemeFileBytes = uint64_t(256) << 20;

// The bytes of a whole theme file into theme. Throws CBinaryIoError.
void ParseThemeFile(std::span<const uint8_t> bytes, CProgressBase* progress, CThemeData& theme);

// Writes a new installed theme file into the user theme folder, named
// "user%06d.tm2" with the first free number, or for a downloaded theme
// "inter" and the downloaded file's name with the extension "tm2"; then the
// thumbnail beside it (extension "bmp") when there is one, and for a
// downloaded theme the marker "<downloaded name>.t2i" holding "Installed".
// The theme is stored under name. False when the theme file could not be
// written; an older file of the same name is then left as it was. False
// too when the marker could not be written: the theme file and thumbnail
// just written are then removed, and error, when given, says why.
bool WriteThemeFile(const std::vector<uint8_t>& thumbnail, const char* downloadedName, std::string name,
    CThemeData& theme, bool downloaded, std::string* error = nullptr);
// The same for callers that hold the downloaded file's path (empty for a
// theme that was not downloaded); the theme is stored under its own name.
bool WriteThemeFile(CThemeData& theme, const std::vector<uint8_t>& thumbnail, const std::string& downloadedPath,
    std::string* error = nullptr);

// The whole theme file with the theme stored under name. Throws CBinaryIoError.
void WriteThemeFileBody(CBinaryWriter& writer, const std::string& name, const CThemeData& theme);

// The file name an installed download gets ("inter" and the name with the
// extension "tm2") and its marker's name, both from the downloaded file's
// name reduced to a safe file name.
std::string GetInstalledThemeFileName(const std::string& downloadedName);
std::string GetInstalledMarkerFileName(const std::string& downloadedName);
