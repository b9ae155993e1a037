// Drives the binary value reader with a script of reads over hostile bytes:
// every read either succeeds or throws its message text, texts come out as
// valid UTF-8, and nothing is allocated beyond the input's size.
#include "model/formats/binary_io_error.h"
#include "model/formats/binary_reader.h"
#include "model/text/code_page.h"

#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte gives the script's length; the script's bytes pick the reads.
    if (size == 0) {
        return 0;
    }
    std::size_t scriptSize = std::min<std::size_t>(data[0] % 32, size - 1);
    std::span<const uint8_t> script(data + 1, scriptSize);
    std::span<const uint8_t> bytes(data + 1 + scriptSize, size - 1 - scriptSize);

    CBinaryReader reader(bytes);
    try {
        for (uint8_t op : script) {
            switch (op % 9) {
            case 0:
                reader.ReadInt32();
                break;
            case 1:
                reader.ReadBool();
                break;
            case 2:
                reader.ReadFloat();
                break;
            case 3:
                reader.ReadColor();
                break;
            case 4: {
                RECT rect;
                reader.ReadRect(rect);
                break;
            }
            case 5: {
                std::string text;
                reader.ReadString(text);
                if (!IsValidUtf8(text)) {
                    std::abort();
                }
                break;
            }
            case 6:
                reader.ReadChars(reader.ReadInt32());
                break;
            case 7: {
                std::vector<uint8_t> block;
                reader.ReadBytes(block, reader.ReadInt32());
                break;
            }
            case 8: {
                int32_t count = reader.ReadCount(op >> 4);
                if (std::size_t(count) * std::max(op >> 4, 1) > reader.BytesLeft()) {
                    std::abort();
                }
                break;
            }
            }
        }
    } catch (const CBinaryIoError&) {
    }
    if (reader.Position() > bytes.size()) {
        std::abort();
    }
    return 0;
}
