// The MD5 message digest (RFC 1321) of bytes, as 32 lower-case hexadecimal
// digits. The theme server client sends passwords only in this form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CMD5Checksum
{
public:
    CMD5Checksum();
    virtual ~CMD5Checksum();

    // The digest of the bytes in one go.
    static std::string GetMD5(const uint8_t* bytes, size_t count);
    static std::string GetMD5(std::string_view text);

    // Adds bytes to the message.
    void Update(const uint8_t* bytes, size_t count);
    // Pads the message, appends its length and returns the digest text. The
    // object is spent afterwards.
    std::string Final();

private:
    void Transform(const uint8_t block[64]);

    uint8_t m_buffer[64] {};
    uint32_t m_bitCount[2] {}; // low word first
    uint32_t m_state[4];
};
