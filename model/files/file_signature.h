// What a user file must hold before it leaves the user's disk inside
// something else: a page's image folder or a theme or layout file. Pages
// refer to pictures, and some elements to a movie; nothing else may be
// carried out through a reference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class CopiedFileKind
{
    Picture, // GIF, JPEG, PNG, BMP, WebP or icon
    FlashMovie, // SWF (plain or compressed) or FLV
};

// How many first bytes HasFileSignature looks at.
inline constexpr std::size_t kFileSignatureBytes = 32;

// Whether the first bytes of a file of fileSize bytes show the given kind.
// Beyond the magic bytes, the header fields of the kinds whose magic is
// short must make sense: a bitmap's info header size, planes and bit depth
// and its pixel offset; an icon's image count and first directory entry; a
// movie's version and length (and the compression header of a compressed
// one). So a text that happens to start with "BM" or "CWS" is no picture or
// movie.
bool HasFileSignature(std::string_view head, CopiedFileKind kind, uint64_t fileSize);
