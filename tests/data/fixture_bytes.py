"""Little-endian encodings of the program's binary files, shared by the
fixture scripts beside this file; written from the format tables alone."""
import struct


class Out:
    def __init__(self):
        self.b = bytearray()

    def i32(self, x):
        self.b += struct.pack('<i', x)

    def boolean(self, x):
        self.b += bytes([1 if x else 0])

    def f32(self, x):
        self.b += struct.pack('<f', x)

    def colour(self, c):
        self.b += bytes([c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF])

    def rect(self, r):
        for x in r:
            self.i32(x)

    def string(self, s):
        data = s.encode('utf-8') if isinstance(s, str) else s
        self.i32(len(data))
        self.b += data

    def tag(self, s):
        self.b += s.encode('ascii')

    def block(self, data):
        self.i32(len(data))
        self.b += data
