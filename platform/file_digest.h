// The SHA-256 digest of a file's contents: what the program remembers a
// file by where its name may stay while its contents change.
#pragma once

#include <optional>
#include <string>

// 64 lower-case hexadecimal digits; none when the file cannot be read to
// its end (a link is not followed).
std::optional<std::string> FileSha256(const std::string& path);
