#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Converts an uncompressed palette BMP (1, 4 or 8 bits a pixel) into a palette PNG with the same
colours and the same pixels, for the web page, which shows the window's diagram as it is.

    bmp_to_png.py INPUT.bmp OUTPUT.png
"""
import struct
import sys
import zlib


def read_bmp(data):
    if data[:2] != b"BM":
        raise ValueError("not a BMP file")
    pixels_at = struct.unpack_from("<I", data, 10)[0]
    header_size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    colours_used = struct.unpack_from("<I", data, 46)[0] if header_size >= 40 else 0
    if bits not in (1, 4, 8) or compression != 0 or planes != 1:
        raise ValueError("only uncompressed 1, 4 and 8-bit palette bitmaps are read")
    colours = colours_used or (1 << bits)
    palette_at = 14 + header_size
    palette = [data[palette_at + 4 * i: palette_at + 4 * i + 3][::-1] for i in range(colours)]
    bottom_up = height > 0
    height = abs(height)
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(height):
        source_row = height - 1 - y if bottom_up else y
        start = pixels_at + source_row * stride
        rows.append(data[start:start + (width * bits + 7) // 8])
    return width, height, bits, palette, rows


def chunk(kind, payload):
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(width, height, bits, palette, rows):
    header = struct.pack(">IIBBBBB", width, height, bits, 3, 0, 0, 0)
    # BMP and PNG pack the pixels of a row alike: the leftmost in the high bits of a byte.
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", b"".join(palette)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: bmp_to_png.py INPUT.bmp OUTPUT.png")
    with open(sys.argv[1], "rb") as source:
        width, height, bits, palette, rows = read_bmp(source.read())
    with open(sys.argv[2], "wb") as target:
        target.write(write_png(width, height, bits, palette, rows))


if __name__ == "__main__":
    main()
