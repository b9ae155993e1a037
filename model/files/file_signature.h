// What a user file must hold before it leaves the user's disk inside
// something else: a page's image folder or a theme or layout file. Pages
// refer to pictures, and some elements to a movie; nothing else may be
// carried out through a reference.
#pragma once

#include <cstddef>
#include <string>

enum class CopiedFileKind
{
    Picture, // GIF, JPEG, PNG, BMP, WebP or icon
    FlashMovie, // SWF (plain or compressed) or FLV
};

// How many first bytes HasFileSignature looks at.
inline constexpr std::size_t kFileSignatureBytes = 12;

// Whether the first bytes of a file show the given kind.
bool HasFileSignature(const std::string& head, CopiedFileKind kind);
