#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the desktop icons of the two window programs as SVG: a queen for acht-damen, a knight
for springer, each on a corner of a board in that program's colours (white and silver squares
for the queens, white and paper-coloured ones for the knight's tour).

Run from anywhere with
    python3 resources/make_icons.py [--out DIR]
It needs only Python 3's standard library and writes acht-damen.svg and springer.svg to DIR
(default: packaging/icons/). The build renders the PNG sizes from these files.
"""

import argparse
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "packaging", "icons")

# Both icons are drawn on a 64 x 64 grid.
SIZE = 64
INK = "#1a1a1a"
OUTLINE = "#ffffff"

# The pedestal both pieces stand on: a band over a wider foot.
PEDESTAL = "M16 44H48V48H16Z M13 49Q13 48 14 48H50Q51 48 51 49V55Q51 56 50 56H14Q13 56 13 55Z"

# The queen's crown of five points over a body narrowing downwards, a ball on each point.
QUEEN = ("M18 45L21 34L11 19L22 27L22 14L32 25L42 14L42 27L53 19L43 34L46 45Z")
QUEEN_BALLS = [(11, 18, 3.2), (22, 12.5, 3.2), (32, 10.5, 3.4), (42, 12.5, 3.2), (53, 18, 3.2)]

# The knight's head and neck, looking left: neck front, jaw, muzzle, face, ear, mane.
KNIGHT = ("M19 45C19 38 23 34 27 31L21 33C17 35 12 34 11 30C10 27 15 22 21 17"
          "C24 14 27 12 30 11L32 4L36 10C45 12 51 23 48 45Z")
KNIGHT_EYE = (26, 18, 2)

BOARDS = {
    "acht-damen": ("#ffffff", "#c0c0c0"),
    "springer": ("#ffffff", "#e7c694"),
}


def board(light, dark):
    """Four squares in a rounded frame, dark on the main diagonal as seen from the corner."""
    half = SIZE // 2
    return (
        '  <clipPath id="frame"><rect x="1" y="1" width="62" height="62" rx="8"/></clipPath>\n'
        '  <g clip-path="url(#frame)">\n'
        f'    <rect x="0" y="0" width="{SIZE}" height="{SIZE}" fill="{light}"/>\n'
        f'    <rect x="0" y="0" width="{half}" height="{half}" fill="{dark}"/>\n'
        f'    <rect x="{half}" y="{half}" width="{half}" height="{half}" fill="{dark}"/>\n'
        '  </g>\n'
        '  <rect x="1.5" y="1.5" width="61" height="61" rx="7.5" fill="none" stroke="#606060"/>\n'
    )


def piece(shape, extras):
    """The piece in ink with a light outline, so that it stands out on either colour."""
    body = f'    <path d="{PEDESTAL} {shape}"/>\n' + extras
    return (
        f'  <g fill="{INK}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round">\n'
        + body + "  </g>\n"
        + f'  <g fill="{INK}">\n' + body + "  </g>\n"
    )


def svg(name, content):
    light, dark = BOARDS[name]
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">\n'
        + board(light, dark) + content + "</svg>\n"
    )


def queen_icon():
    balls = "".join(f'    <circle cx="{x}" cy="{y}" r="{r}"/>\n' for x, y, r in QUEEN_BALLS)
    return svg("acht-damen", piece(QUEEN, balls))


def knight_icon():
    x, y, r = KNIGHT_EYE
    eye = f'  <circle cx="{x}" cy="{y}" r="{r}" fill="{OUTLINE}"/>\n'
    return svg("springer", piece(KNIGHT, "") + eye)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder for the SVG files")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, text in (("acht-damen", queen_icon()), ("springer", knight_icon())):
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
