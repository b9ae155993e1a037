#include "model/formats/binary_writer.h"

#include "model/files/safe_file_writer.h"
#include "model/formats/binary_io_error.h"

#include <bit>
#include <limits>

namespace {

void StoreLittleEndian32(uint32_t value, uint8_t* p)
{
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
    p[2] = uint8_t(value >> 16);
    p[3] = uint8_t(value >> 24);
}

} // namespace

CBinaryWriter::CBinaryWriter(FILE* file)
    : m_pFile(file)
{
}

CBinaryWriter::CBinaryWriter(CSafeFileWriter& file)
    : m_pSafeFile(&file)
{
}

void CBinaryWriter::Put(const void* data, std::size_t size, const char* text)
{
    if (size == 0) {
        return;
    }
    if (m_pSafeFile != nullptr) {
        if (!m_pSafeFile->Write(data, size)) {
            throw CBinaryIoError(text);
        }
        return;
    }
    // glibc may count a byte as written that its stream failed to pass on;
    // the stream's error flag tells the truth.
    if (std::fwrite(data, 1, size, m_pFile) != size || std::ferror(m_pFile)) {
        throw CBinaryIoError(text);
    }
}

void CBinaryWriter::WriteInt32(int32_t value)
{
    uint8_t bytes[4];
    StoreLittleEndian32(uint32_t(value), bytes);
    Put(bytes, 4, kWriteIntegerError);
}

void CBinaryWriter::WriteBool(bool value)
{
    uint8_t byte = value ? 1 : 0;
    Put(&byte, 1, kWriteBoolError);
}

void CBinaryWriter::WriteFloat(float value)
{
    uint8_t bytes[4];
    StoreLittleEndian32(std::bit_cast<uint32_t>(value), bytes);
    Put(bytes, 4, kWriteFloatError);
}

void CBinaryWriter::WriteColor(COLORREF colour)
{
    uint8_t bytes[3] = { GetRValue(colour), GetGValue(colour), GetBValue(colour) };
    Put(bytes, 3, kWriteUnsignedCharacterError);
}

void CBinaryWriter::WriteRect(const RECT& rect)
{
    WriteInt32(rect.left);
    WriteInt32(rect.top);
    WriteInt32(rect.right);
    WriteInt32(rect.bottom);
}

void CBinaryWriter::WriteString(std::string_view text)
{
    // A text too long for its count could not be read back: refuse it rather
    // than write a wrong count.
    if (text.size() > std::size_t(std::numeric_limits<int32_t>::max())) {
        throw CBinaryIoError(kWriteIntegerError);
    }
    WriteInt32(int32_t(text.size()));
    Put(text.data(), text.size(), kWriteCharacterError);
}

void CBinaryWriter::WriteChars(std::string_view tag)
{
    Put(tag.data(), tag.size(), kWriteCharacterError);
}

void CBinaryWriter::WriteCountedBytes(std::span<const uint8_t> bytes)
{
    // As for a text: a wrapped count would be read as a damaged file.
    if (bytes.size() > std::size_t(std::numeric_limits<int32_t>::max())) {
        throw CBinaryIoError(kWriteIntegerError);
    }
    WriteInt32(int32_t(bytes.size()));
    Put(bytes.data(), bytes.size(), kWriteUnsignedCharacterError);
}
