#!/usr/bin/python3
"""Writes the seed corpus of the picture decoder's fuzz target: small PNG,
GIF, JPEG, BMP and ICO files built here byte by byte from the formats'
definitions, so that no decoder under test made them. Every file decodes
to a picture; the fuzzer mutates them into broken ones.

Usage: make_picture_corpus.py [folder]  (default: corpus/fuzz_picture_decoder)
"""
import os
import struct
import sys
import zlib

# Pixels of the pictures: 4 x 3, all different.
WIDTH, HEIGHT = 4, 3
PIXELS = [((x * 60) & 255, (y * 90 + 20) & 255, (x * y * 40 + 7) & 255)
          for y in range(HEIGHT) for x in range(WIDTH)]


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def png(colour_type, rows, palette=None, interlace=0):
    header = struct.pack('>IIBBBBB', WIDTH, HEIGHT, 8, colour_type, 0, 0, interlace)
    out = b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header)
    if palette:
        out += png_chunk(b'PLTE', b''.join(bytes(c) for c in palette))
    raw = b''.join(b'\x00' + row for row in rows)
    return out + png_chunk(b'IDAT', zlib.compress(raw)) + png_chunk(b'IEND', b'')


def png_files():
    rgb_rows = [b''.join(bytes(PIXELS[y * WIDTH + x]) for x in range(WIDTH)) for y in range(HEIGHT)]
    rgba_rows = [b''.join(bytes(PIXELS[y * WIDTH + x]) + bytes([x * 80]) for x in range(WIDTH))
                 for y in range(HEIGHT)]
    palette = sorted(set(PIXELS))
    index_rows = [bytes(palette.index(PIXELS[y * WIDTH + x]) for x in range(WIDTH)) for y in range(HEIGHT)]
    grey_rows = [bytes(PIXELS[y * WIDTH + x][0] for x in range(WIDTH)) for y in range(HEIGHT)]
    return {
        'rgb.png': png(2, rgb_rows),
        'rgba.png': png(6, rgba_rows),
        'palette.png': png(3, index_rows, palette),
        'grey.png': png(0, grey_rows),
    }


def lzw_literals(indices, min_code_size):
    """LZW data that sends a clear code before every pixel, so the code size
    never grows: valid for every decoder, if not small."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    size = min_code_size + 1
    codes = []
    for index in indices:
        codes += [clear, index]
    codes.append(end)
    bits, count, data = 0, 0, bytearray()
    for code in codes:
        bits |= code << count
        count += size
        while count >= 8:
            data.append(bits & 255)
            bits >>= 8
            count -= 8
    if count:
        data.append(bits & 255)
    blocks = bytearray([min_code_size])
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks + b'\x00')


def gif(interlace=False, transparent=None, local=False):
    palette = sorted(set(PIXELS))
    palette += [(0, 0, 0)] * (16 - len(palette))
    table = b''.join(bytes(c) for c in palette)
    indices = [palette.index(p) for p in PIXELS]
    if interlace:
        order = [0, 2, 1] if HEIGHT == 3 else list(range(HEIGHT))
        indices = [i for y in order for i in indices[y * WIDTH:(y + 1) * WIDTH]]
    screen_flags = 0x80 | 0x30 | 3 if not local else 0x30
    out = b'GIF89a' + struct.pack('<HHBBB', WIDTH, HEIGHT, screen_flags, 0, 0)
    if not local:
        out += table
    if transparent is not None:
        out += b'\x21\xf9\x04\x01\x00\x00' + bytes([transparent]) + b'\x00'
    image_flags = (0x40 if interlace else 0) | (0x83 if local else 0)
    out += b'\x2c' + struct.pack('<HHHHB', 0, 0, WIDTH, HEIGHT, image_flags)
    if local:
        out += table
    return out + lzw_literals(indices, 4) + b'\x3b'


def gif_files():
    return {
        'plain.gif': gif(),
        'interlaced.gif': gif(interlace=True),
        'transparent.gif': gif(transparent=2),
        'local_table.gif': gif(local=True),
    }


def dib(bits, top_down=False, header_only=False):
    """A BITMAPINFOHEADER, its palette or masks, and its rows."""
    palette = sorted(set(PIXELS)) if bits <= 8 else []
    if bits == 1:
        palette = [(0, 0, 0), (255, 255, 255)]
    rows = []
    for y in range(HEIGHT):
        row = bytearray()
        acc, used = 0, 0
        for x in range(WIDTH):
            r, g, b = PIXELS[y * WIDTH + x]
            if bits == 1:
                acc = (acc << 1) | (1 if r > 100 else 0)
                used += 1
            elif bits == 4:
                acc = (acc << 4) | palette.index((r, g, b))
                used += 4
            elif bits == 8:
                row.append(palette.index((r, g, b)))
            elif bits == 16:
                row += struct.pack('<H', (r >> 3) << 10 | (g >> 3) << 5 | b >> 3)
            elif bits == 24:
                row += bytes([b, g, r])
            else:
                row += bytes([b, g, r, 0])
            if bits < 8 and used == 8:
                row.append(acc)
                acc, used = 0, 0
        if bits < 8 and used:
            row.append(acc << (8 - used))
        while len(row) % 4:
            row.append(0)
        rows.append(bytes(row))
    if not top_down:
        rows.reverse()
    height = -HEIGHT if top_down else HEIGHT
    compression = 3 if bits == 32 else 0
    header = struct.pack('<IiiHHIIiiII', 40, WIDTH, height, 1, bits, compression, 0, 2835, 2835, len(palette), 0)
    extra = struct.pack('<III', 0xFF0000, 0x00FF00, 0x0000FF) if compression == 3 else b''
    table = b''.join(bytes([b, g, r, 0]) for r, g, b in palette)
    return header + extra + table, b''.join(rows)


def bmp(bits, top_down=False):
    head, rows = dib(bits, top_down)
    offset = 14 + len(head)
    return b'BM' + struct.pack('<IHHI', offset + len(rows), 0, 0, offset) + head + rows


def bmp_files():
    return {
        'mono.bmp': bmp(1),
        'sixteen_colours.bmp': bmp(4),
        'palette.bmp': bmp(8),
        'high_colour.bmp': bmp(16),
        'true_colour.bmp': bmp(24),
        'top_down.bmp': bmp(24, top_down=True),
        'bit_fields.bmp': bmp(32),
    }


def ico(image, bits):
    entry = struct.pack('<BBBBHHII', WIDTH, HEIGHT, 0, 0, 1, bits, len(image), 22)
    return struct.pack('<HHH', 0, 1, 1) + entry + image


def ico_files():
    head, rows = dib(24)
    # An icon's header counts the colour rows and the mask rows.
    head = head[:8] + struct.pack('<i', 2 * HEIGHT) + head[12:]
    mask = b'\x00\x00\x00\x00' * HEIGHT
    return {
        'bitmap.ico': ico(head + rows + mask, 24),
        'png.ico': ico(png_files()['rgb.png'], 32),
    }


# Baseline JPEG: Huffman codes of the standard luminance DC table.
DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALUES = list(range(12))


def huffman_codes(bits, values):
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[values[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


def segment(marker, data):
    return bytes([0xFF, marker]) + struct.pack('>H', len(data) + 2) + data


def jpeg_grey(levels):
    """A greyscale picture of 8 x 8 blocks side by side, each one flat at its
    level: only DC coefficients, every block ends at once."""
    dc = huffman_codes(DC_BITS, DC_VALUES)
    out = b'\xff\xd8'
    out += segment(0xDB, b'\x00' + bytes([1] * 64))
    out += segment(0xC0, struct.pack('>BHHB', 8, 8, 8 * len(levels), 1) + b'\x01\x11\x00')
    out += segment(0xC4, b'\x00' + bytes(DC_BITS) + bytes(DC_VALUES))
    out += segment(0xC4, b'\x10' + bytes([1] + [0] * 15) + b'\x00')  # AC: end of block only, code "0"
    out += segment(0xDA, b'\x01\x01\x00\x00\x3f\x00')
    bits = ''
    previous = 0
    for level in levels:
        value = 8 * (level - 128)
        diff = value - previous
        previous = value
        size = abs(diff).bit_length()
        code, length = dc[size]
        bits += format(code, f'0{length}b')
        if size:
            bits += format(diff if diff > 0 else diff + (1 << size) - 1, f'0{size}b')
        bits += '0'  # end of block
    bits += '1' * (-len(bits) % 8)
    data = bytearray()
    for start in range(0, len(bits), 8):
        byte = int(bits[start:start + 8], 2)
        data.append(byte)
        if byte == 0xFF:
            data.append(0)
    return out + bytes(data) + b'\xff\xd9'


def jpeg_files():
    return {
        'grey.jpg': jpeg_grey([144, 96]),
        'grey_ramp.jpg': jpeg_grey([16, 64, 128, 200, 250]),
    }


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), 'corpus', 'fuzz_picture_decoder')
    os.makedirs(folder, exist_ok=True)
    for files in (png_files(), gif_files(), bmp_files(), ico_files(), jpeg_files()):
        for name, data in files.items():
            with open(os.path.join(folder, name), 'wb') as out:
                out.write(data)


if __name__ == '__main__':
    main()
