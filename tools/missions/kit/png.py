"""A tiny PNG writer for the reward stickers: RGBA pixels from a shape function, no libraries."""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), x and y in 0..1 with y up."""
    rows = bytearray()
    for j in range(height):
        rows.append(0)
        for i in range(width):
            # Four samples per pixel keep the edges soft.
            acc = [0, 0, 0, 0]
            for dx, dy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                r, g, b, a = pixel((i + dx) / width, 1 - (j + dy) / height)
                acc = [acc[0] + r * a, acc[1] + g * a, acc[2] + b * a, acc[3] + a]
            a = acc[3]
            if a > 0:
                rows += bytes([round(acc[0] / a), round(acc[1] / a), round(acc[2] / a), round(a / 4)])
            else:
                rows += bytes([0, 0, 0, 0])
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    data += _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)
