/*
 * Computes an MD5 digest piece by piece. Update collects bytes in a 64-byte buffer and hands each
 * full block to Transform, which folds it into the four state words. Final appends padding and the
 * message length through Update itself, so the last block takes the same path, and then writes the
 * state as hexadecimal text. The bit count doubles as the buffer's fill level, so the two must
 * advance together.
 */
#include "themes/core/md5_checksum.h"

#include <cstring>
#include <string.h>

namespace {

// Indexed by the step number, 0 to 63; a changed or moved entry would change the digests.
constexpr uint32_t kSine[64] = {
    0xd76aa478,
    0xe8c7b756,
    0x242070db,
    0xc1bdceee,
    0xf57c0faf,
    0x4787c62a,
    0xa8304613,
    0xfd469501,
    0x698098d8,
    0x8b44f7af,
    0xffff5bb1,
    0x895cd7be,
    0x6b901122,
    0xfd987193,
    0xa679438e,
    0x49b40821,
    0xf61e2562,
    0xc040b340,
    0x265e5a51,
    0xe9b6c7aa,
    0xd62f105d,
    0x02441453,
    0xd8a1e681,
    0xe7d3fbc8,
    0x21e1cde6,
    0xc33707d6,
    0xf4d50d87,
    0x455a14ed,
    0xa9e3e905,
    0xfcefa3f8,
    0x676f02d9,
    0x8d2a4c8a,
    0xfffa3942,
    0x8771f681,
    0x6d9d6122,
    0xfde5380c,
    0xa4beea44,
    0x4bdecfa9,
    0xf6bb4b60,
    0xbebfbc70,
    0x289b7ec6,
    0xeaa127fa,
    0xd4ef3085,
    0x04881d05,
    0xd9d4d039,
    0xe6db99e5,
    0x1fa27cf8,
    0xc4ac5665,
    0xf4292244,
    0x432aff97,
    0xab9423a7,
    0xfc93a039,
    0x655b59c3,
    0x8f0ccc92,
    0xffeff47d,
    0x85845dd1,
    0x6fa87e4f,
    0xfe2ce6e0,
    0xa3014314,
    0x4e0811a1,
    0xf7537e82,
    0xbd3af235,
    0x2ad7d2bb,
    0xeb86d391,
};

// The rotation of each step, four per round.
constexpr int kShift[4][4] = { { 7, 12, 17, 22 }, { 5, 9, 14, 20 }, { 4, 11, 16, 23 }, { 6, 10, 15, 21 } };

constexpr uint32_t RotateLeft(uint32_t value, int bits)
{
    // The count must stay between 1 and 31, since a shift by 32 is undefined; kShift holds 4 to
    // 23. 0x80000001 rotated by 4 gives 0x00000018.
    return (value << bits) | (value >> (32 - bits));
}

uint32_t ByteToDWord(const uint8_t* bytes)
{
    // Low byte first whatever the machine's own order: 01 02 03 04 becomes 0x04030201. The casts
    // come before the shifts so that a high top byte cannot reach an int's sign bit.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void DWordToByte(uint32_t word, uint8_t* bytes)
{
    for (int i = 0; i < 4; ++i) {
        bytes[i] = uint8_t(word >> (8 * i));
    }
}

} // namespace

CMD5Checksum::CMD5Checksum()
    : m_state { 0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476 }
{
}

CMD5Checksum::~CMD5Checksum()
{
    // The message may have been a password.
    explicit_bzero(m_buffer, sizeof m_buffer);
}

std::string CMD5Checksum::GetMD5(const uint8_t* bytes, size_t count)
{
    CMD5Checksum checksum;
    checksum.Update(bytes, count);
    return checksum.Final();
}

std::string CMD5Checksum::GetMD5(std::string_view text)
{
    return GetMD5(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void CMD5Checksum::Transform(const uint8_t block[64])
{
    uint32_t words[16];
    for (int i = 0; i < 16; ++i) {
        words[i] = ByteToDWord(block + 4 * i);
    }
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        uint32_t mixed = 0;
        int index = 0;
        switch (round) {
        case 0:
            mixed = (b & c) | (~b & d);
            index = step;
            break;
        case 1:
            mixed = (b & d) | (c & ~d);
            // Each round visits the 16 words in another order: here steps 16 and 17 read words 1
            // and 6.
            index = (5 * step + 1) % 16;
            break;
        case 2:
            mixed = b ^ c ^ d;
            index = (3 * step + 5) % 16;
            break;
        default:
            mixed = c ^ (b | ~d);
            index = (7 * step) % 16;
            break;
        }
        const uint32_t next = b + RotateLeft(a + mixed + kSine[step] + words[index], kShift[round][step % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // The block's result is added to the old state, which chains the blocks together.
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
    explicit_bzero(words, sizeof words);
}

void CMD5Checksum::Update(const uint8_t* bytes, size_t count)
{
    if (count == 0) {
        return;
    }
    // Bytes waiting in the buffer, read before the count moves on: after 70 bytes the count is 560
    // bits, and 70 & 0x3F is 6.
    size_t used = (m_bitCount[0] >> 3) & 0x3F;
    // The bit count is 64 bits wide, kept as two words.
    const uint64_t bits = (uint64_t(m_bitCount[1]) << 32 | m_bitCount[0]) + uint64_t(count) * 8;
    m_bitCount[0] = uint32_t(bits);
    m_bitCount[1] = uint32_t(bits >> 32);

    size_t done = 0;
    // With 6 bytes waiting and 150 new ones, 58 fill the buffer, 64 are transformed in place and
    // 28 are left for the buffer.
    if (used + count >= 64) {
        done = 64 - used;
        std::memcpy(m_buffer + used, bytes, done);
        Transform(m_buffer);
        for (; done + 64 <= count; done += 64) {
            Transform(bytes + done);
        }
        used = 0;
    }
    if (count > done) {
        std::memcpy(m_buffer + used, bytes + done, count - done);
    }
}

std::string CMD5Checksum::Final()
{
    uint8_t length[8];
    // The length is saved first, because the padding below also passes through Update and raises
    // the count.
    DWordToByte(m_bitCount[0], length);
    DWordToByte(m_bitCount[1], length + 4);
    const size_t used = (m_bitCount[0] >> 3) & 0x3F;
    // Fills up to 56 bytes modulo 64, leaving 8 for the length: 3 used bytes take 53, 60 take 60
    // and 56 take a full 64.
    const size_t padding = used < 56 ? 56 - used : 120 - used;
    static const uint8_t kPadding[64] = { 0x80 };
    Update(kPadding, padding);
    Update(length, 8);

    static const char kHex[] = "0123456789abcdef";
    std::string digest;
    digest.reserve(32);
    for (uint32_t word : m_state) {
        uint8_t bytes[4];
        DWordToByte(word, bytes);
        for (uint8_t byte : bytes) {
            digest += kHex[byte >> 4];
            digest += kHex[byte & 0x0F];
        }
    }
    return digest;
}
