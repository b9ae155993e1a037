// The MD5 digest against RFC 1321's test suite and against Python's
// hashlib over seeded bytes, whole and in pieces.
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"
#include "themes/core/md5_checksum.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using namespace tessellon_test;

namespace {

struct CDigestCase
{
    const char* name;
    const char* message;
    const char* digest;
};

class Md5SuiteTest : public testing::TestWithParam<CDigestCase>
{
};

TEST_P(Md5SuiteTest, MatchesThePublishedDigest)
{
    EXPECT_EQ(CMD5Checksum::GetMD5(GetParam().message), GetParam().digest);
}

// The 62 bytes of "AlphaNumeric" leave no room in a 64-byte block for the padding byte and the
// 8-byte length, so the padding spills into a second block. The 80 bytes of "Digits" fill one
// block with data and start another.
INSTANTIATE_TEST_SUITE_P(Rfc1321, Md5SuiteTest,
    testing::Values(CDigestCase { "Empty", "", "d41d8cd98f00b204e9800998ecf8427e" },
        CDigestCase { "A", "a", "0cc175b9c0f1b6a831c399e269772661" },
        CDigestCase { "Abc", "abc", "900150983cd24fb0d6963f7d28e17f72" },
        CDigestCase { "MessageDigest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
        CDigestCase { "Alphabet", "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b" },
        CDigestCase { "AlphaNumeric", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
            "d174ab98d277d9f5a5611c2c9f419d9f" },
        CDigestCase { "Digits",
            "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a" }),
    [](const auto& info) { return std::string(info.param.name); });

// The seed is fixed and the C++ standard defines the output of mt19937, so each run hashes the
// same bytes.
std::string SeededBytes(size_t count)
{
    std::mt19937 random(20261214);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = char(random() & 0xFF);
    }
    return bytes;
}

std::string Digest(std::string_view bytes)
{
    return CMD5Checksum::GetMD5(bytes);
}

class Md5OracleTest : public testing::Test
{
protected:
    // Runs once before the first test of the suite, so the tests share one Python run and must
    // leave the shared data unchanged. A failed run is not reported here; it shows up as a wrong
    // line count in the tests.
    static void SetUpTestSuite()
    {
        s_scratch = new CScratchFolder;
        s_bytes = new std::string(SeededBytes(1024 * 1024));
        const std::string path = s_scratch->Path("seeded.bin");
        WriteFile(path, *s_bytes);
        // Lengths 0 to 130, the whole MiB, then the MiB 513 times over.
        const std::string script = "import hashlib, sys\n"
                                   "data = open(sys.argv[1], 'rb').read()\n"
                                   "for n in range(131): print(hashlib.md5(data[:n]).hexdigest())\n"
                                   "print(hashlib.md5(data).hexdigest())\n"
                                   "h = hashlib.md5()\n"
                                   "for i in range(513): h.update(data)\n"
                                   "print(h.hexdigest())\n";
        // With -c, Python puts "-c" in sys.argv[0], so the path arrives as sys.argv[1].
        const CProgramRun run = RunProgram({ TESSELLON_PYTHON, "-c", script, path });
        s_oracle = new std::vector<std::string>;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            s_oracle->push_back(line);
        }
    }
    static void TearDownTestSuite()
    {
        delete s_oracle;
        delete s_bytes;
        delete s_scratch;
    }

    // Null until SetUpTestSuite allocates them; the suite owns them and TearDownTestSuite frees
    // them.
    static CScratchFolder* s_scratch;
    static std::string* s_bytes;
    static std::vector<std::string>* s_oracle;
};

CScratchFolder* Md5OracleTest::s_scratch = nullptr;
std::string* Md5OracleTest::s_bytes = nullptr;
std::vector<std::string>* Md5OracleTest::s_oracle = nullptr;

TEST_F(Md5OracleTest, EveryShortLengthAndAMebibyteMatchHashlib)
{
    // 131 short lengths plus two long digests. This must be an ASSERT, since the indexing below
    // would run past the end of a shorter list.
    ASSERT_EQ(s_oracle->size(), 133u);
    for (size_t n = 0; n <= 130; ++n) {
        // Lengths up to 130 pass two full blocks and both points where the padding starts to need
        // an extra block, 55 to 56 and 119 to 120.
        EXPECT_EQ(Digest(std::string_view(*s_bytes).substr(0, n)), (*s_oracle)[n]) << n << " bytes";
    }
    EXPECT_EQ(Digest(*s_bytes), (*s_oracle)[131]);
}

TEST_F(Md5OracleTest, PiecesOfAnySizeEqualOneUpdate)
{
    const std::string_view bytes = std::string_view(*s_bytes).substr(0, 1000);
    // 64 matches the block size, 63 and 65 drift across the block boundaries, and 1 fills each
    // block byte by byte.
    for (size_t piece : { 1, 63, 64, 65 }) {
        CMD5Checksum checksum;
        for (size_t at = 0; at < bytes.size(); at += piece) {
            // substr shortens the last piece: 1000 bytes in pieces of 64 make 15 full ones and one
            // of 40.
            const std::string_view part = bytes.substr(at, piece);
            checksum.Update(reinterpret_cast<const uint8_t*>(part.data()), part.size());
        }
        EXPECT_EQ(checksum.Final(), Digest(bytes)) << "pieces of " << piece;
    }
}

// 513 MiB is more than 2^32 bits: the bit count carries into its high word.
TEST_F(Md5OracleTest, BitCountCarriesPastFourGigabits)
{
    ASSERT_EQ(s_oracle->size(), 133u);
    CMD5Checksum checksum;
    // 512 repeats would be exactly 2^32 bits, and the 513th leaves 8388608 in the low word.
    // Feeding the same MiB again avoids holding 513 MiB in memory.
    for (int i = 0; i < 513; ++i) {
        checksum.Update(reinterpret_cast<const uint8_t*>(s_bytes->data()), s_bytes->size());
    }
    EXPECT_EQ(checksum.Final(), (*s_oracle)[132]);
}

TEST(Md5Digest, IsThirtyTwoLowerCaseHexDigits)
{
    // A digest whose bytes include values below 0x10 (leading zeros kept).
    const std::string digest = CMD5Checksum::GetMD5("password");
    EXPECT_EQ(digest, "5f4dcc3b5aa765d61d8327deb882cf99");
    // 56 bytes is the shortest message whose padding needs a second block: 56 + 1 + 8 is 65.
    const std::string bytes(56, 'x');
    EXPECT_EQ(CMD5Checksum::GetMD5(bytes).size(), 32u);
}

} // namespace
