/*
 * Checks the binary reader and writer byte by byte, then checks which paths FileExists accepts.
 * Most tests either turn a value into bytes through Written, which runs a writer over a memory
 * stream, or read from a byte vector held in the test. Failures go through FailureText, which
 * turns the thrown CBinaryIoError into its text so that one comparison covers both whether and why
 * a call failed. Tables of cases drive the parameterised tests, and LimitedStream supplies the
 * write errors by running out of room at a chosen byte.
 */
#include "model/files/safe_file_writer.h"
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/formats/binary_writer.h"
#include "model/formats/file_exists.h"

#include "tests/support/oversized_block.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Everything a writer produced, through a memory stream.
Bytes Written(const std::function<void(CBinaryWriter&)>& write)
{
    // The stream allocates buffer itself with malloc and updates both variables, so they must
    // outlive it and the block must be released with free, not delete.
    char* buffer = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&buffer, &size);
    {
        // The inner scope ends the writer before the stream is closed, so it never holds a closed
        // FILE.
        CBinaryWriter writer(file);
        write(writer);
    }
    // buffer and size are settled only by a flush or close. Copying the bytes before this line
    // could miss output still held by stdio.
    std::fclose(file);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// The text of the CBinaryIoError that action throws; "" when it throws none.
std::string FailureText(const std::function<void()>& action)
{
    // Another exception type is not caught here and fails the calling test. Since "" means that
    // nothing was thrown, tests also compare with "" to assert success.
    try {
        action();
    } catch (const CBinaryIoError& error) {
        return error.what();
    }
    return "";
}

// Lays v out lowest byte first whatever the byte order of the host, because it shifts instead of
// copying memory. Each cast keeps the low eight bits: 9 gives 9, 0, 0, 0.
Bytes Le32(uint32_t v)
{
    return { uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24) };
}

// ---- byte-exact encodings and their round trips ----

struct EncodingCase
{
    const char* name;
    std::function<void(CBinaryWriter&)> write;
    // The bytes are spelled out by hand, so a change in the stored format fails here even if
    // reader and writer change together.
    Bytes expected;
    // Reads the value back and checks it equals what was written.
    std::function<void(CBinaryReader&)> readBack;
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of a raw
// dump of the object.
void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << c.name;
}

// Builds the table once for the suite. The helper lambdas capture v by value because the stored
// functions run long after the helper has returned.
std::vector<EncodingCase> EncodingCases()
{
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    auto int32Case = [](const char* name, int32_t v, Bytes expected) {
        return EncodingCase { name, [v](CBinaryWriter& w) { w.WriteInt32(v); }, expected,
            [v](CBinaryReader& r) { EXPECT_EQ(r.ReadInt32(), v); } };
    };
    auto floatCase = [](const char* name, float v, Bytes expected) {
        return EncodingCase { name, [v](CBinaryWriter& w) { w.WriteFloat(v); }, expected,
            [v](CBinaryReader& r) {
                float got = r.ReadFloat();
                // Compares bits, not values: -0.0f == 0.0f is true, so EXPECT_EQ would accept a
                // lost sign.
                EXPECT_EQ(std::memcmp(&got, &v, 4), 0) << got << " != " << v;
            } };
    };
    auto stringCase = [](const char* name, std::string v, Bytes expected) {
        return EncodingCase { name, [v](CBinaryWriter& w) { w.WriteString(v); }, expected,
            [v](CBinaryReader& r) {
                // Starts with other text so that the empty-string case proves ReadString replaces
                // the old content and does not merely leave it alone.
                std::string got = "old";
                r.ReadString(got);
                EXPECT_EQ(got, v);
            } };
    };
    return {
        int32Case("Int32Zero", 0, { 0, 0, 0, 0 }),
        int32Case("Int32One", 1, { 1, 0, 0, 0 }),
        int32Case("Int32MinusOne", -1, { 0xFF, 0xFF, 0xFF, 0xFF }),
        int32Case("Int32ByteOrder", 0x12345678, { 0x78, 0x56, 0x34, 0x12 }),
        int32Case("Int32Max", kMax, { 0xFF, 0xFF, 0xFF, 0x7F }),
        int32Case("Int32Min", kMin, { 0, 0, 0, 0x80 }),
        { "BoolFalse", [](CBinaryWriter& w) { w.WriteBool(false); }, { 0 },
            [](CBinaryReader& r) { EXPECT_FALSE(r.ReadBool()); } },
        { "BoolTrue", [](CBinaryWriter& w) { w.WriteBool(true); }, { 1 },
            [](CBinaryReader& r) { EXPECT_TRUE(r.ReadBool()); } },
        floatCase("FloatOne", 1.0f, { 0, 0, 0x80, 0x3F }),
        floatCase("FloatMinusTwoAndHalf", -2.5f, { 0, 0, 0x20, 0xC0 }),
        floatCase("FloatNegativeZero", -0.0f, { 0, 0, 0, 0x80 }),
        floatCase("FloatSmallestSubnormal", std::numeric_limits<float>::denorm_min(), { 1, 0, 0, 0 }),
        floatCase("FloatLargest", std::numeric_limits<float>::max(), { 0xFF, 0xFF, 0x7F, 0x7F }),
        floatCase("FloatInfinity", std::numeric_limits<float>::infinity(), { 0, 0, 0x80, 0x7F }),
        { "ColourIsRedGreenBlue", [](CBinaryWriter& w) { w.WriteColor(RGB(1, 2, 3)); }, { 1, 2, 3 },
            [](CBinaryReader& r) { EXPECT_EQ(r.ReadColor(), 0x030201u); } },
        { "ColourDropsFourthByte", [](CBinaryWriter& w) { w.WriteColor(0xAA123456); }, { 0x56, 0x34, 0x12 },
            [](CBinaryReader& r) { EXPECT_EQ(r.ReadColor(), 0x00123456u); } },
        { "RectLeftTopRightBottom",
            [](CBinaryWriter& w) {
                // Four different members expose a swapped order. 300 is 0x12C and so is stored as
                // 2C 01 00 00, while -2 becomes FE FF FF FF.
                w.WriteRect(RECT { 1, -2, 300, 0x01020304 });
            },
            { 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x2C, 1, 0, 0, 4, 3, 2, 1 },
            [](CBinaryReader& r) {
                RECT rect;
                r.ReadRect(rect);
                EXPECT_EQ(rect, (RECT { 1, -2, 300, 0x01020304 }));
            } },
        stringCase("StringEmptyIsCountAlone", "", { 0, 0, 0, 0 }),
        stringCase("StringAscii", "AB", { 2, 0, 0, 0, 'A', 'B' }),
        stringCase("StringUtf8", "caf\xC3\xA9", { 5, 0, 0, 0, 'c', 'a', 'f', 0xC3, 0xA9 }),
        { "TagHasNoCount", [](CBinaryWriter& w) { w.WriteChars("KVRP "); }, { 'K', 'V', 'R', 'P', ' ' },
            [](CBinaryReader& r) { EXPECT_EQ(r.ReadChars(5), "KVRP "); } },
        { "BytesAfterTheirCount",
            [](CBinaryWriter& w) {
                w.WriteCountedBytes(Bytes { 0, 0xFF, 7 });
            },
            { 3, 0, 0, 0, 0, 0xFF, 7 },
            [](CBinaryReader& r) {
                // Longer than the three bytes to come, so the read must also shrink the vector and
                // not just overwrite its front.
                Bytes got { 9, 9, 9, 9, 9 };
                // The count is an argument and is therefore read before ReadBytes starts, which
                // leaves the reader at the first data byte.
                r.ReadBytes(got, r.ReadInt32());
                EXPECT_EQ(got, (Bytes { 0, 0xFF, 7 }));
            } },
    };
}

class BinaryEncodingTest : public testing::TestWithParam<EncodingCase>
{
};

TEST_P(BinaryEncodingTest, WritesExactBytesAndReadsThemBack)
{
    const EncodingCase& c = GetParam();
    Bytes bytes = Written(c.write);
    EXPECT_EQ(bytes, c.expected);

    // Reads the expected bytes, not the written ones, so the reader is tested on its own and a
    // writer error cannot carry over.
    CBinaryReader reader(c.expected);
    c.readBack(reader);
    // Nothing may be left over: a value that compares equal but consumed too few bytes would shift
    // whatever follows it in a real file.
    EXPECT_EQ(reader.BytesLeft(), 0u);
}

// The case names become part of the test names, so they must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Values, BinaryEncodingTest, testing::ValuesIn(EncodingCases()),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

TEST(BinaryReaderTest, NanKeepsItsBits)
{
    // Little-endian 0x7FC00001, a quiet NaN with an extra low bit set. A NaN never equals itself,
    // so the test writes the value again and compares bytes.
    Bytes bytes { 0x01, 0x00, 0xC0, 0x7F };
    CBinaryReader reader(bytes);
    float value = reader.ReadFloat();
    EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(Written([&](CBinaryWriter& w) { w.WriteFloat(value); }), bytes);
}

TEST(BinaryReaderTest, AnyNonZeroBoolByteIsTrue)
{
    // Neither byte is the 1 that WriteBool stores, so a reader that compared with 1 would fail.
    Bytes bytes { 2, 0xFF };
    CBinaryReader reader(bytes);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_TRUE(reader.ReadBool());
}

TEST(BinaryReaderTest, CharsStopAtZeroButConsumeTheCount)
{
    Bytes bytes { 'A', 'B', 0, 'C', 'D', 'E' };
    CBinaryReader reader(bytes);
    // Five bytes are taken, A B 0 C D, but the text ends at the zero. Position 5 then shows that E
    // is the next byte, so fixed-width fields stay aligned.
    EXPECT_EQ(reader.ReadChars(5), "AB");
    EXPECT_EQ(reader.Position(), 5u);
}

TEST(BinaryReaderTest, StringIsCutAtItsFirstZeroByte)
{
    // The count of 4 covers a, 0, b and c. The final 1 lies outside the string and must still be
    // unread afterwards.
    Bytes bytes { 4, 0, 0, 0, 'a', 0, 'b', 'c', 1 };
    CBinaryReader reader(bytes);
    std::string text;
    reader.ReadString(text);
    EXPECT_EQ(text, "a");
    EXPECT_EQ(reader.BytesLeft(), 1u);
}

TEST(BinaryReaderTest, StringFromAnOlderFileIsConvertedToUtf8)
{
    // windows-1252 "café €5", as the older program stored it.
    Bytes bytes { 7, 0, 0, 0, 'c', 'a', 'f', 0xE9, ' ', 0x80, '5' };
    // 0xE9 followed by a space is not valid UTF-8, so these bytes cannot be taken as they are.
    // Converted, 0xE9 becomes C3 A9 and 0x80 becomes E2 82 AC.
    CBinaryReader reader(bytes);
    std::string text;
    reader.ReadString(text);
    // The literal is split before the 5 because a hex escape takes as many hex digits as follow,
    // and \xAC5 would be a single escape.
    EXPECT_EQ(text,
        "caf\xC3\xA9 \xE2\x82\xAC"
        "5");
}

// ---- truncation and hostile lengths ----

// One record of every kind of value, and for each byte where a cut can fall,
// the text the read must fail with.
struct FieldLayout
{
    // Bytes this entry occupies in the record, which is also the number of cuts tried for it.
    std::size_t size;
    const char* text;
};

TEST(BinaryReaderTest, TruncatedAtEveryOffsetFailsWithTheTextOfTheValueCut)
{
    // The order here, in readRecord and in layout must match, since the expected text is found
    // purely by position.
    auto writeRecord = [](CBinaryWriter& w) {
        w.WriteChars("TAG");
        w.WriteInt32(-7);
        w.WriteBool(true);
        w.WriteFloat(0.5f);
        w.WriteColor(RGB(10, 20, 30));
        w.WriteRect(RECT { 1, 2, 3, 4 });
        w.WriteString("text");
        w.WriteCountedBytes(Bytes { 1, 2, 3 });
    };
    auto readRecord = [](CBinaryReader& r) {
        r.ReadChars(3);
        r.ReadInt32();
        r.ReadBool();
        r.ReadFloat();
        r.ReadColor();
        RECT rect;
        r.ReadRect(rect);
        std::string text;
        r.ReadString(text);
        Bytes bytes;
        r.ReadBytes(bytes, r.ReadInt32());
    };
    // The rectangle is one entry of 16 because its four integers share one text. The string and
    // the byte block take two entries each, as their count fails differently from their content.
    const std::vector<FieldLayout> layout = {
        { 3, kReadCharacterError },
        { 4, kReadIntegerError },
        { 1, kReadBoolError },
        { 4, kReadFloatError },
        { 3, kReadColorError },
        { 16, kReadIntegerError },
        { 4, kReadIntegerError },
        { 4, kReadCharacterError },
        { 4, kReadIntegerError },
        { 3, kReadUnsignedCharacterError },
    };
    Bytes record = Written(writeRecord);
    std::size_t total = 0;
    for (const FieldLayout& field : layout) {
        total += field.size;
    }
    // The sizes add up to 46. If the record and the layout disagreed, the cuts below would be
    // matched with the wrong texts, so the test stops here.
    ASSERT_EQ(record.size(), total);

    {
        // The uncut record must read to its end first; otherwise the failures below would prove
        // nothing about the cuts.
        CBinaryReader whole(record);
        readRecord(whole);
        EXPECT_EQ(whole.BytesLeft(), 0u);
    }
    std::size_t fieldStart = 0;
    for (const FieldLayout& field : layout) {
        // cut is the number of bytes kept. For the integer at offset 3 it runs from 3, with none
        // of its bytes present, to 6, with one missing; 7 already belongs to the next entry.
        for (std::size_t cut = fieldStart; cut < fieldStart + field.size; ++cut) {
            CBinaryReader reader { std::span(record).first(cut) };
            EXPECT_EQ(FailureText([&] { readRecord(reader); }), field.text) << "cut at " << cut;
        }
        fieldStart += field.size;
    }
}

struct HostileLengthCase
{
    const char* name;
    // Signed, as the read calls take it, so negative counts can be tested directly as well as
    // through the stored bytes.
    int32_t count;
};

void PrintTo(const HostileLengthCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileLengthTest : public testing::TestWithParam<HostileLengthCase>
{
};

// Eight bytes follow the count in every case.
TEST_P(HostileLengthTest, StringAndByteBlockFailWithoutAllocating)
{
    // The cast keeps the bit pattern: -1 is stored as FF FF FF FF and must not be taken for a
    // length of four billion.
    Bytes bytes = Le32(uint32_t(GetParam().count));
    bytes.insert(bytes.end(), 8, 'x');

    CBinaryReader stringReader(bytes);
    // A refused read must leave the caller's string as it was, so the length has to be checked
    // before the target is touched.
    std::string text = "kept";
    EXPECT_EQ(FailureText([&] { stringReader.ReadString(text); }), kReadCharacterError);
    EXPECT_EQ(text, "kept");

    // Skips the stored count, because ReadChars and ReadBytes receive theirs as an argument.
    // Exactly the eight data bytes remain.
    CBinaryReader charsReader { std::span(bytes).subspan(4) };
    EXPECT_EQ(FailureText([&] { charsReader.ReadChars(GetParam().count); }), kReadCharacterError);

    CBinaryReader bytesReader { std::span(bytes).subspan(4) };
    Bytes block;
    EXPECT_EQ(
        FailureText([&] { bytesReader.ReadBytes(block, GetParam().count); }), kReadUnsignedCharacterError);
    EXPECT_TRUE(block.empty());
}

// 9 is the smallest count that eight bytes cannot satisfy, while the two int32 limits catch
// arithmetic that would wrap before the comparison.
INSTANTIATE_TEST_SUITE_P(Counts, HostileLengthTest,
    testing::Values(HostileLengthCase { "MinusOne", -1 },
        HostileLengthCase { "MostNegative", std::numeric_limits<int32_t>::min() },
        HostileLengthCase { "OneMoreThanLeft", 9 },
        HostileLengthCase { "Huge", std::numeric_limits<int32_t>::max() }),
    [](const testing::TestParamInfo<HostileLengthCase>& info) { return info.param.name; });

TEST(BinaryReaderTest, LengthOfExactlyTheBytesLeftIsRead)
{
    // The accepting side of the limit: 3 bytes wanted and 3 left, so a check with >= in place of >
    // would fail here.
    Bytes bytes { 3, 0, 0, 0, 'a', 'b', 'c' };
    CBinaryReader reader(bytes);
    std::string text;
    reader.ReadString(text);
    EXPECT_EQ(text, "abc");
}

TEST(BinaryReaderTest, RecordCountMustFitInTheBytesLeft)
{
    // A count of 3, then 24 bytes: room for three 8-byte records, not for 9-byte ones.
    Bytes bytes = Le32(3);
    bytes.insert(bytes.end(), 24, 0);
    {
        CBinaryReader reader(bytes);
        // 3 * 8 = 24 just fits what is left after the count; with 9-byte records, 27 would be
        // needed.
        EXPECT_EQ(reader.ReadCount(8), 3);
    }
    {
        CBinaryReader reader(bytes);
        EXPECT_EQ(FailureText([&] { reader.ReadCount(9); }), kReadIntegerError);
    }
    // Starts behind the count, so CheckCount sees 24 bytes left. A passing check must not consume
    // them, as the later calls rely on the same 24.
    CBinaryReader reader { std::span(bytes).subspan(4) };
    EXPECT_EQ(FailureText([&] { reader.CheckCount(-1, 1); }), kReadIntegerError);
    EXPECT_EQ(
        FailureText([&] { reader.CheckCount(std::numeric_limits<int32_t>::max(), 1); }), kReadIntegerError);
    // A record size of 0 still counts a byte per record.
    EXPECT_EQ(FailureText([&] { reader.CheckCount(25, 0); }), kReadIntegerError);
    EXPECT_EQ(FailureText([&] { reader.CheckCount(24, 0); }), "");
    // No records need no bytes, however large one record would be.
    EXPECT_EQ(FailureText([&] { reader.CheckCount(0, 100); }), "");
}

// ---- write failures ----

// A stream that takes capacity bytes and then fails every write, unbuffered
// so each value reaches it at once.
class LimitedStream
{
public:
    // The stream stores this as its cookie, so the object must stay at one address while the file
    // is open.
    explicit LimitedStream(std::size_t capacity)
        : m_capacity(capacity)
    {
        // The callbacks left null are not needed: nothing reads or seeks, and closing has nothing
        // of its own to release.
        cookie_io_functions_t functions {};
        // A C callback can hold no captures, so the lambda has none and reaches the object through
        // the cookie.
        functions.write = [](void* cookie, const char*, size_t size) -> ssize_t {
            auto* self = static_cast<LimitedStream*>(cookie);
            // A request is taken whole or not at all. With capacity 5, a four-byte count leaves 1,
            // and a two-byte text after it is refused.
            if (size > self->m_capacity) {
                return -1;
            }
            self->m_capacity -= size;
            return ssize_t(size);
        };
        m_pFile = fopencookie(this, "wb", functions);
        // Must come before the first write. With a buffer, the error would surface only at a
        // flush, after the writer's call had already returned.
        setvbuf(m_pFile, nullptr, _IONBF, 0);
    }
    ~LimitedStream() { std::fclose(m_pFile); }
    FILE* File() const { return m_pFile; }

private:
    // Room still left, not the original size; the callback lowers it with each accepted write.
    std::size_t m_capacity;
    FILE* m_pFile;
};

struct WriteFailureCase
{
    const char* name;
    // Chosen to run out inside the value under test, usually one byte short of its end.
    std::size_t capacity;
    std::function<void(CBinaryWriter&)> write;
    // The expected failure text, or "" when the write must succeed.
    const char* text;
};

void PrintTo(const WriteFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class WriteFailureTest : public testing::TestWithParam<WriteFailureCase>
{
};

TEST_P(WriteFailureTest, ThrowsTheTextOfTheValueThatFailed)
{
    // Declared before the writer, so it is destroyed after it and the FILE stays open for the
    // writer's whole life.
    LimitedStream stream(GetParam().capacity);
    CBinaryWriter writer(stream.File());
    EXPECT_EQ(FailureText([&] { GetParam().write(writer); }), GetParam().text);
}

// A capacity of 3 breaks the four-byte count, while 5 lets it pass and breaks the content behind
// it. For the rectangle, 15 admits three integers and leaves 3 bytes for the last.
INSTANTIATE_TEST_SUITE_P(Values, WriteFailureTest,
    testing::Values(
        WriteFailureCase { "Int32", 3, [](CBinaryWriter& w) { w.WriteInt32(1); }, kWriteIntegerError },
        WriteFailureCase { "Bool", 0, [](CBinaryWriter& w) { w.WriteBool(true); }, kWriteBoolError },
        WriteFailureCase { "Float", 3, [](CBinaryWriter& w) { w.WriteFloat(1); }, kWriteFloatError },
        WriteFailureCase {
            "Colour", 2, [](CBinaryWriter& w) { w.WriteColor(1); }, kWriteUnsignedCharacterError },
        WriteFailureCase {
            "RectLastMember", 15, [](CBinaryWriter& w) { w.WriteRect({}); }, kWriteIntegerError },
        WriteFailureCase {
            "StringCount", 3, [](CBinaryWriter& w) { w.WriteString("ab"); }, kWriteIntegerError },
        WriteFailureCase {
            "StringBytes", 5, [](CBinaryWriter& w) { w.WriteString("ab"); }, kWriteCharacterError },
        WriteFailureCase { "Tag", 4, [](CBinaryWriter& w) { w.WriteChars("KVRT "); }, kWriteCharacterError },
        WriteFailureCase { "ByteBlockCount", 3,
            [](CBinaryWriter& w) {
                w.WriteCountedBytes(Bytes { 1, 2 });
            },
            kWriteIntegerError },
        WriteFailureCase { "ByteBlock", 5,
            [](CBinaryWriter& w) {
                w.WriteCountedBytes(Bytes { 1, 2 });
            },
            kWriteUnsignedCharacterError },
        // Refused before anything is written, however much room there is.
        WriteFailureCase { "ByteBlockTooLongForItsCount", SIZE_MAX,
            [](CBinaryWriter& w) { w.WriteCountedBytes(tessellon_test::OversizedBlock()); },
            kWriteIntegerError },
        WriteFailureCase {
            "EmptyStringNeedsOnlyItsCount", 4, [](CBinaryWriter& w) { w.WriteString(""); }, "" }),
    [](const testing::TestParamInfo<WriteFailureCase>& info) { return info.param.name; });

TEST(BinaryWriterTest, WritesThroughTheSafeFileWriter)
{
    tessellon_test::CScratchFolder scratch;
    std::string path = scratch.Path("values.bin");

    CSafeFileWriter file;
    ASSERT_TRUE(file.Open(path));
    CBinaryWriter writer(file);
    writer.WriteChars("KVRC ");
    writer.WriteInt32(2);
    writer.WriteColor(RGB(1, 2, 3));
    // The file is read back under its final path, so the commit has to succeed before the
    // comparison.
    ASSERT_TRUE(file.Commit());

    // The length is given because the text contains zero bytes and would otherwise end at the
    // first: 5 for the tag, 4 for the integer and 3 for the colour make 12.
    EXPECT_EQ(tessellon_test::ReadFile(path), std::string("KVRC \x02\0\0\0\x01\x02\x03", 12));
}

// ---- FileExists ----

TEST(FileExistsTest, OnlyAReadableFileCounts)
{
    tessellon_test::CScratchFolder scratch;
    // Empty on purpose: existence must not depend on there being content.
    tessellon_test::WriteFile(scratch.Path("present.kvp"), "");

    EXPECT_TRUE(FileExists(scratch.Path("present.kvp")));
    EXPECT_FALSE(FileExists(scratch.Path("missing.kvp")));
    // A folder is present on disk but is not a file, so it must be refused.
    EXPECT_FALSE(FileExists(scratch.Root().string()));
}

} // namespace
