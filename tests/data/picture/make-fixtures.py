#!/usr/bin/env python3
"""Writes the small PNG pictures of the picture-import tests (run it here to make them again)."""
import random
import struct
import zlib


def png(name, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a); written as 8-bit RGBA."""
    raw = b''.join(b'\0' + b''.join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    with open(name, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


# The Character Table's slot colours, as R, G, B.
SLOT = {1: (0, 0, 255), 2: (0, 0, 128), 3: (0, 255, 255), 4: (0, 128, 128), 5: (255, 255, 0), 6: (128, 128, 0),
        7: (0, 255, 0), 8: (0, 128, 0), 9: (255, 0, 0), 10: (128, 0, 0), 11: (255, 0, 255), 12: (128, 0, 128),
        13: (255, 192, 192), 14: (224, 224, 224), 15: (192, 255, 192), 16: (255, 192, 255), 17: (192, 192, 192),
        18: (192, 192, 255), 0: (255, 255, 255)}


def cells(name, rows, cw, ch):
    """One cell of cw x ch pixels a block, each the colour of the slot its number names."""
    def pixel(x, y):
        return SLOT[rows[y // ch][x // cw]] + (255,)
    png(name, len(rows[0]) * cw, len(rows) * ch, pixel)


# Every slot colour once, and white, in cells of 2 x 4 pixels.
cells('slots.png', [[1, 2, 3, 4, 5, 6, 7], [8, 9, 10, 11, 12, 13, 0], [14, 15, 16, 17, 18, 0, 1]], 2, 4)
# Pairs of one colour where the table's full-width characters are to stand (slots 9 and 2),
# at even and at odd columns.
cells('pairs.png', [[9, 9, 1, 0, 2, 2, 7], [1, 9, 9, 0, 0, 2, 2], [2, 2, 9, 9, 7, 1, 1]], 3, 6)
# Five blocks: two pairs and a last column of its own.
cells('odd.png', [[9, 9, 2, 2, 7]], 2, 4)
# The same with the lone colour first: the last column is still the one left over.
cells('odd-first.png', [[7, 9, 9, 2, 2]], 2, 4)

# Nothing but transparency, over colours that must not show.
random.seed(27)
png('transparent.png', 12, 8, lambda x, y: (random.randrange(256), random.randrange(256), random.randrange(256), 0))


def gradient(x, y):
    """One pixel a block: a sweep of hues at four levels of lightness and saturation."""
    t = x / 47.0
    h = t * 6.0
    k = int(h) % 6
    f = h - int(h)
    hue = [(1, f, 0), (1 - f, 1, 0), (0, 1, f), (0, 1 - f, 1), (f, 0, 1), (1, 0, 1 - f)][k]
    light, sat = [(1.0, 1.0), (0.55, 1.0), (1.0, 0.35), (0.8, 0.6)][y]
    rgb = [round(255 * light * (1 - sat + sat * c)) for c in hue]
    return tuple(rgb) + (255,)


png('gradient.png', 48, 4, gradient)
