// Reads the little-endian values of the binary files from bytes held in
// memory. Every file is treated as hostile: a count or length is checked
// against the bytes left before anything is allocated, and any failure throws
// CBinaryIoError with the value's message text.
#pragma once

#include "model/types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CBinaryReader
{
public:
    // The bytes must outlive the reader.
    explicit CBinaryReader(std::span<const uint8_t> bytes);

    std::size_t Position() const { return m_nPosition; }
    std::size_t BytesLeft() const { return m_bytes.size() - m_nPosition; }

    int32_t ReadInt32();
    bool ReadBool();
    float ReadFloat();
    COLORREF ReadColor();
    void ReadRect(RECT& rect);

    // A count and that many bytes. Text is UTF-8 in memory: bytes that are not
    // valid UTF-8 come from an older file and are converted from the legacy
    // code page (ConvertAnsiToUtf8). The text ends at its first zero byte.
    void ReadString(std::string& text);

    // Exactly count bytes (a file magic or tag), cut at the first zero byte.
    std::string ReadChars(int32_t count);

    // Exactly count raw bytes into bytes (an embedded file or a thumbnail).
    void ReadBytes(std::vector<uint8_t>& bytes, int32_t count);

    // Reads the count of the records that follow, each at least
    // minRecordSize bytes long, and fails with "Read Integer Error." when the
    // rest of the file could not hold them; so a loop over the count never
    // runs away and a vector reserved for it stays within the file's size.
    int32_t ReadCount(std::size_t minRecordSize);

    // The same check for a count the caller already has.
    void CheckCount(int32_t count, std::size_t minRecordSize) const;

private:
    // Takes size bytes, or moves to the end of the bytes and throws text.
    const uint8_t* Take(std::size_t size, const char* text);
    // A length read from the file: throws text when it is negative or more
    // than the bytes left.
    std::size_t CheckLength(int32_t count, const char* text) const;

    std::span<const uint8_t> m_bytes;
    std::size_t m_nPosition = 0;
};
