// The layout file (".ly3"): one box with its subtree and the user files the
// tree refers to, so that a layout moves from one page or installation to
// another; the shipped layout templates are files of this kind.
#pragma once

#include "model/formats/embedded_files.h"

#include <cstdint>
#include <span>
#include <string>

class CBinaryWriter;
class CLayoutBox;

// Reads the bytes of a layout file: the tree into box, the embedded records
// into files (nothing is placed). Throws CBinaryIoError with the reason.
void ParseLayoutFile(std::span<const uint8_t> bytes, CLayoutBox& box, CEmbeddedFileList& files);

// Reads a layout file into box, places its embedded files in the user theme
// folder and points the tree at them. Parent links are left to the caller.
// False on any failure, with box unchanged and nothing placed; error, when
// given, then receives the reason.
bool ReadLayoutFile(const std::string& path, CLayoutBox& box, std::string* error = nullptr);

// Larger files are refused before they are read: the cap leaves room for
// the pictures a layout carries.
inline constexpr uint64_t kMaxLayoutFileBytes = uint64_t(1) << 30;

// Writes the box and its subtree with their files. The folder must exist.
// False on any failure, with an older file of that name left as it was.
bool WriteLayoutFile(const std::string& path, const CLayoutBox* box);

// The whole file, for WriteLayoutFile. Throws CBinaryIoError.
void WriteLayoutFileBody(CBinaryWriter& writer, const CLayoutBox& box);
