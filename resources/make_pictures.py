#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the pictures of the board: the two ring tokens, the paper texture and the icon.

Run from anywhere with
    python3 resources/make_pictures.py
It needs only Python 3's standard library and writes, next to itself,
    token_silver.png, token_white.png  25 x 25, 4-bit indexed (the 16-colour palette)
    texture.gif                        135 x 135, 28 tones, tiles without seams
    icon.png                           64 x 64, RGBA
The texture comes from a fixed seed, so running the script again gives the same files.
Pass --preview DIR to also write texture_preview.png there: the texture tiled 3 x 3, enlarged.
"""

import argparse
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The ring token, row by row from the top: '.' background, 'X' black, 'o' white. At other
# resolutions than 1 the programs draw it as shapes with icon_png's radii (paintRingToken in
# Pictures.cpp): keep the two alike.
TOKEN = [
    ".........XXXXXXX.........",
    "......XXXXXXXXXXXXX......",
    ".....XXXXXXXXXXXXXXX.....",
    "....XXXXXoooooooXXXXX....",
    "...XXXXoooooooooooXXXX...",
    "..XXXXooooXXXXXooooXXXX..",
    ".XXXXoooXXXXXXXXXoooXXXX.",
    ".XXXoooXXXXXXXXXXXoooXXX.",
    ".XXXooXXXXoooooXXXXooXXX.",
    "XXXXooXXXoooooooXXXoooXXX",
    "XXXooXXXoooXXXoooXXXooXXX",
    "XXXooXXXooXXXXXooXXXooXXX",
    "XXXooXXXooXXXXXooXXXooXXX",
    "XXXooXXXooXXXXXooXXXooXXX",
    "XXXooXXXoooXXXoooXXXooXXX",
    "XXXXooXXXoooooooXXXoooXXX",
    ".XXXooXXXXoooooXXXXooXXX.",
    ".XXXoooXXXXXXXXXXXoooXXX.",
    ".XXXXoooXXXXXXXXXoooXXXX.",
    "..XXXXooooXXXXXooooXXXX..",
    "...XXXXoooooooooooXXXX...",
    "....XXXXXXoooooXXXXXX....",
    ".....XXXXXXXXXXXXXXX.....",
    "......XXXXXXXXXXXXX......",
    ".........XXXXXXX.........",
]

# The classic 16-colour palette; the tokens use black (0), silver (7) and white (15).
PALETTE16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, SILVER, WHITE = 0, 7, 15

TEXTURE_SIZE = 135
TEXTURE_SEED = 1718


# ---------------------------------------------------------------- PNG

def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png_file(width, height, bit_depth, colour_type, rows, palette=None):
    """rows: the filtered-less scanlines as bytes (filter type 0 is prepended here)."""
    raw = b"".join(b"\x00" + row for row in rows)
    out = b"\x89PNG\r\n\x1a\n"
    out += png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0))
    if palette is not None:
        out += png_chunk(b"PLTE", bytes(c for rgb in palette for c in rgb))
    out += png_chunk(b"IDAT", zlib.compress(raw, 9))
    out += png_chunk(b"IEND", b"")
    return out


def token_png(background):
    index = {".": background, "X": BLACK, "o": WHITE}
    rows = []
    for line in TOKEN:
        nibbles = [index[ch] for ch in line] + [0]  # an odd width ends in a padding nibble
        rows.append(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, len(line), 2)))
    return png_file(len(TOKEN[0]), len(TOKEN), 4, 3, rows, PALETTE16)


# ---------------------------------------------------------------- GIF

def lzw_codes(indices, min_code_size):
    """GIF's variable-length LZW: yields (code, width in bits)."""
    clear = 1 << min_code_size
    end = clear + 1
    width = min_code_size + 1
    table = {}
    next_code = end + 1
    yield clear, width
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix, k)
        if key in table:
            prefix = table[key]
            continue
        yield prefix, width
        if next_code < 4095:
            table[key] = next_code
            next_code += 1
            # The decoder adds its entry one code later, so it widens when the code it will
            # read next could be the one just added.
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            yield clear, width
            table = {}
            next_code = end + 1
            width = min_code_size + 1
        prefix = k
    yield prefix, width
    yield end, width


def gif_file(width, height, palette, indices):
    size_bits = max(1, math.ceil(math.log2(len(palette))))
    table_size = 1 << size_bits
    colours = list(palette) + [(0, 0, 0)] * (table_size - len(palette))
    min_code_size = max(2, size_bits)

    bits = 0
    nbits = 0
    data = bytearray()
    for code, w in lzw_codes(indices, min_code_size):
        bits |= code << nbits
        nbits += w
        while nbits >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        data.append(bits & 0xFF)

    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", width, height, 0x80 | 0x70 | (size_bits - 1), 0, 0)
    out += bytes(c for rgb in colours for c in rgb)
    out += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
    out.append(min_code_size)
    for i in range(0, len(data), 255):
        block = data[i:i + 255]
        out.append(len(block))
        out += block
    out += b"\x00\x3b"
    return bytes(out)


# ---------------------------------------------------------------- texture

def periodic_box_blur(field, n, radius):
    """One box blur along x and one along y, wrapping around, so the result still tiles."""
    span = 2 * radius + 1
    out = [0.0] * (n * n)
    for y in range(n):
        row = field[y * n:(y + 1) * n]
        s = sum(row[(x - radius) % n] for x in range(span))
        for x in range(n):
            out[y * n + x] = s / span
            s += row[(x + radius + 1) % n] - row[(x - radius) % n]
    res = [0.0] * (n * n)
    for x in range(n):
        col = out[x::n]
        s = sum(col[(y - radius) % n] for y in range(span))
        for y in range(n):
            res[y * n + x] = s / span
            s += col[(y + radius + 1) % n] - col[(y - radius) % n]
    return res


def smooth_noise(rng, n, radius):
    """White noise blurred three times: soft blotches about 2 * radius wide, unit spread."""
    field = [rng.random() for _ in range(n * n)]
    for _ in range(3):
        field = periodic_box_blur(field, n, radius)
    mean = sum(field) / len(field)
    spread = math.sqrt(sum((v - mean) ** 2 for v in field) / len(field))
    return [(v - mean) / spread for v in field]


def lerp(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def texture_tones():
    """28 tones from dark to light with the share of pixels each gets."""
    darkest, light_base, base, lightest = (0xEF, 0xD6, 0xAD), (0xF7, 0xDE, 0xBD), \
        (0xF7, 0xE7, 0xC6), (0xFF, 0xF7, 0xD6)
    dark_count, middle_count, light_count = 9, 5, 12
    tones = []
    shares = []
    # Darker blotches: fewer pixels the darker the tone.
    for i in range(dark_count):
        tones.append(lerp(darkest, light_base, i / dark_count))
        shares.append(0.145 * 0.62 ** (dark_count - 1 - i))
    tones.append(light_base)
    shares.append(1 / 6)
    for i in range(1, middle_count + 1):
        tones.append(lerp(light_base, base, i / (middle_count + 1)))
        shares.append(0.05)
    tones.append(base)
    shares.append(1 / 3)
    # Light patches: fewer pixels the lighter the tone.
    for i in range(1, light_count + 1):
        tones.append(lerp(base, lightest, i / light_count))
        shares.append(0.07 * 0.72 ** (i - 1))
    assert len(set(tones)) == 28
    total = sum(shares)
    rest = 1 - 1 / 3 - 1 / 6
    others = total - 1 / 3 - 1 / 6
    shares = [s if t in (base, light_base) else s * rest / others for s, t in zip(shares, tones)]
    return tones, shares


def texture_pixels():
    n = TEXTURE_SIZE
    rng = random.Random(TEXTURE_SEED)
    large = smooth_noise(rng, n, 9)
    medium = smooth_noise(rng, n, 4)
    fine = smooth_noise(rng, n, 1)
    field = [1.0 * a + 0.45 * b + 0.12 * c for a, b, c in zip(large, medium, fine)]

    tones, shares = texture_tones()
    counts = [max(1, round(s * n * n)) for s in shares]
    base = tones.index((0xF7, 0xE7, 0xC6))
    counts[base] += n * n - sum(counts)

    # Hand out the tones by rank: the lowest field values get the darkest tone, and so on.
    order = sorted(range(n * n), key=lambda i: (field[i], i))
    indices = [0] * (n * n)
    pos = 0
    for tone, count in enumerate(counts):
        for i in order[pos:pos + count]:
            indices[i] = tone
        pos += count
    return tones, indices


# ---------------------------------------------------------------- icon

def icon_png(size=64):
    """A ring token on the corner of a board, antialiased by 4 x 4 supersampling."""
    cells = 4
    square = size / cells
    centre = (size - 1) / 2
    scale = (size * 0.38) / 12.5
    samples = 4
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            acc = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) / samples
                    py = y + (sy + 0.5) / samples
                    r = math.hypot(px - 0.5 - centre, py - 0.5 - centre) / scale
                    if r <= 12.5:
                        black = not (7.6 <= r <= 9.5 or 2.8 <= r <= 4.5)
                        rgb = (0, 0, 0) if black else (255, 255, 255)
                    elif (px % square) < 1 or (py % square) < 1 or px > size - 1 or py > size - 1:
                        rgb = (0, 0, 0)
                    else:
                        c, rr = int(px // square), int(py // square)
                        rgb = (255, 255, 255) if (c + rr) % 2 else (0xC0, 0xC0, 0xC0)
                    for i in range(3):
                        acc[i] += rgb[i]
            n = samples * samples
            row += bytes(round(a / n) for a in acc) + b"\xff"
        rows.append(bytes(row))
    return png_file(size, size, 8, 6, rows)


# ---------------------------------------------------------------- main

def write(name, data, directory=HERE):
    with open(os.path.join(directory, name), "wb") as f:
        f.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR", help="also write an enlarged, tiled texture")
    args = parser.parse_args()

    write("token_silver.png", token_png(SILVER))
    write("token_white.png", token_png(WHITE))
    tones, indices = texture_pixels()
    write("texture.gif", gif_file(TEXTURE_SIZE, TEXTURE_SIZE, tones, indices))
    write("icon.png", icon_png())

    n = TEXTURE_SIZE
    mean = [sum(tones[i][c] for i in indices) / len(indices) for c in range(3)]
    print("texture: %d tones, mean %02X%02X%02X (%.1f, %.1f, %.1f)" % (
        len(set(indices)), *(round(m) for m in mean), *mean))
    for rgb in ((0xF7, 0xE7, 0xC6), (0xF7, 0xDE, 0xBD)):
        share = indices.count(tones.index(rgb)) / len(indices)
        print("  %02X%02X%02X: %.3f of the pixels" % (*rgb, share))

    if args.preview:
        zoom, tiles = 2, 3
        side = n * tiles * zoom
        rows = []
        for y in range(side):
            ty = (y // zoom) % n
            rows.append(bytes(c for x in range(side)
                              for c in tones[indices[ty * n + (x // zoom) % n]]))
        write("texture_preview.png", png_file(side, side, 8, 2, rows), args.preview)


if __name__ == "__main__":
    main()
