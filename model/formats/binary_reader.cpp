/*
 * Decodes values from a span of bytes while moving one position forward. Each read goes through
 * Take, which alone changes the position and checks the bytes left, so the values must be read in
 * the order they were written. Lengths and counts that come from the file pass a further check
 * before they are used.
 */
#include "model/formats/binary_reader.h"

#include "model/formats/binary_io_error.h"
#include "model/text/code_page.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Built by shifts, so neither the machine's byte order nor the alignment of p matters: the bytes
// 88 13 00 00 (hex) give 5000.
uint32_t LoadLittleEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

} // namespace

CBinaryReader::CBinaryReader(std::span<const uint8_t> bytes)
    : m_bytes(bytes)
{
}

const uint8_t* CBinaryReader::Take(std::size_t size, const char* text)
{
    // Compared with the bytes left rather than added to the position, so a huge size cannot wrap
    // around.
    if (size > BytesLeft()) {
        // A short read consumes what was there, as a stream read would.
        m_nPosition = m_bytes.size();
        throw CBinaryIoError(text);
    }
    const uint8_t* p = m_bytes.data() + m_nPosition;
    m_nPosition += size;
    return p;
}

std::size_t CBinaryReader::CheckLength(int32_t count, const char* text) const
{
    // The sign is tested first, because a negative count would turn into a huge size.
    if (count < 0 || std::size_t(count) > BytesLeft()) {
        throw CBinaryIoError(text);
    }
    return std::size_t(count);
}

int32_t CBinaryReader::ReadInt32()
{
    return int32_t(LoadLittleEndian32(Take(4, kReadIntegerError)));
}

bool CBinaryReader::ReadBool()
{
    // Any non-zero byte counts as true, as it did when the byte was read into a bool.
    return *Take(1, kReadBoolError) != 0;
}

float CBinaryReader::ReadFloat()
{
    return std::bit_cast<float>(LoadLittleEndian32(Take(4, kReadFloatError)));
}

COLORREF CBinaryReader::ReadColor()
{
    const uint8_t* p = Take(3, kReadColorError);
    return RGB(p[0], p[1], p[2]);
}

void CBinaryReader::ReadRect(RECT& rect)
{
    rect.left = ReadInt32();
    rect.top = ReadInt32();
    rect.right = ReadInt32();
    rect.bottom = ReadInt32();
}

void CBinaryReader::ReadString(std::string& text)
{
    int32_t count = ReadInt32();
    if (count == 0) {
        text.clear();
        return;
    }
    text = ConvertAnsiToUtf8(ReadChars(count));
}

std::string CBinaryReader::ReadChars(int32_t count)
{
    std::size_t size = CheckLength(count, kReadCharacterError);
    const char* p = reinterpret_cast<const char*>(Take(size, kReadCharacterError));
    // The position has moved by the full count even when the text is cut: 8 bytes with a zero at
    // index 3 give 3 characters, and the next read starts after all 8.
    return std::string(p, std::find(p, p + size, '\0'));
}

void CBinaryReader::ReadBytes(std::vector<uint8_t>& bytes, int32_t count)
{
    std::size_t size = CheckLength(count, kReadUnsignedCharacterError);
    const uint8_t* p = Take(size, kReadUnsignedCharacterError);
    bytes.assign(p, p + size);
}

int32_t CBinaryReader::ReadCount(std::size_t minRecordSize)
{
    int32_t count = ReadInt32();
    CheckCount(count, minRecordSize);
    return count;
}

void CBinaryReader::CheckCount(int32_t count, std::size_t minRecordSize) const
{
    // Every record takes at least one byte, whatever the caller says.
    std::size_t recordSize = std::max<std::size_t>(minRecordSize, 1);
    // Dividing avoids the overflow that count times size could cause: with 100 bytes left and
    // records of 18, a count of 5 passes and 6 throws.
    if (count < 0 || std::size_t(count) > BytesLeft() / recordSize) {
        throw CBinaryIoError(kReadIntegerError);
    }
}
