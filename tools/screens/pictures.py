"""The two small pictures the reward screens swap in: a transparent one for an
empty reward slot and a gold coin for a coin reward. Written as PNG files."""

import math
import struct
import zlib


def write_png(path, width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def coin_pixel(size):
    centre = (size - 1) / 2

    def pixel(x, y):
        d = math.hypot(x - centre, y - centre) / (size / 2)
        cover = max(0.0, min(1.0, (1.0 - d) * size / 2))  # one pixel of soft edge
        if d > 0.8:
            r, g, b = 232, 155, 0        # rim
        else:
            shine = math.hypot(x - centre * 0.72, y - centre * 0.62) / (size / 2)
            r, g, b = (255, 246, 200) if shine < 0.13 else (255, 212, 59)
        return (r, g, b, int(255 * cover))

    return pixel


def write_all(folder):
    write_png(f"{folder}/Clear.png", 1, 1, lambda x, y: (0, 0, 0, 0))
    write_png(f"{folder}/Coin.png", 128, 128, coin_pixel(128))
