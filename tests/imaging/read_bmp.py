#!/usr/bin/env python3
"""Reads a 24-bit BMP by the format's own layout and prints its header fields
and pixels, so the tests check our writer against a reader of their own."""
import struct
import sys

with open(sys.argv[1], "rb") as f:
    data = f.read()
magic, file_size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
(header_size, width, height, planes, bits, compression, image_size,
 _, _, _, _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
row_bytes = (width * bits + 31) // 32 * 4
print(magic.decode(), file_size, len(data), offset, header_size, width, height,
      planes, bits, compression, image_size, row_bytes)
rows = []
for y in range(abs(height)):
    stored = height - 1 - y if height > 0 else y
    start = offset + stored * row_bytes
    row = data[start:start + row_bytes]
    pixels = ["%02x%02x%02x" % (row[x * 3 + 2], row[x * 3 + 1], row[x * 3])
              for x in range(width)]
    padding = row[width * 3:]
    rows.append(" ".join(pixels) + " |" + padding.hex())
print("\n".join(rows))
