// Writes the little-endian values of the binary files, through a safe file
// writer (the user's files) or to an open stdio stream. A value that cannot
// be written whole throws CBinaryIoError with its message text. A stdio
// stream is buffered, so its owner must also check fflush or fclose, where a
// full disk may show only then; through CSafeFileWriter a failure shows at
// once, and Commit reports the rest.
#pragma once

#include "model/types.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

class CSafeFileWriter;

class CBinaryWriter
{
public:
    // The stream or writer stays owned by the caller.
    explicit CBinaryWriter(FILE* file);
    explicit CBinaryWriter(CSafeFileWriter& file);

    void WriteInt32(int32_t value);
    void WriteBool(bool value);
    void WriteFloat(float value);
    // Red, green, blue: the low three bytes of the COLORREF.
    void WriteColor(COLORREF colour);
    void WriteRect(const RECT& rect);
    // The byte count, then the bytes.
    void WriteString(std::string_view text);
    // A file magic or tag: the bytes alone, no count.
    void WriteChars(std::string_view tag);
    // The byte count, then the bytes: an embedded file or a thumbnail.
    void WriteCountedBytes(std::span<const uint8_t> bytes);

private:
    void Put(const void* data, std::size_t size, const char* text);

    FILE* m_pFile = nullptr;
    CSafeFileWriter* m_pSafeFile = nullptr;
};
