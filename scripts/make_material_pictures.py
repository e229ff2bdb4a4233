#!/usr/bin/env python3
"""Draws the stress-strain sketches of the free-definition pages of concrete and reinforcing steel
into data/tools/ as 24-bit BMP files. The background (239, 253, 238) is the pages' transparent
colour."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sheet_pictures import Picture  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'tools')
KEY = (239, 253, 238)
BLACK = (0, 0, 0)
BLUE = (0, 0, 200)
GREY = (150, 150, 150)

# 5 x 7 glyphs; 'e' is epsilon, 'S' sigma (lower case)
FONT = {
    'f': ['00110', '01000', '11100', '01000', '01000', '01000', '01000'],
    'c': ['00000', '00000', '01110', '10000', '10000', '10000', '01110'],
    'd': ['00001', '00001', '01111', '10001', '10001', '10001', '01111'],
    'y': ['00000', '00000', '10001', '10001', '01111', '00001', '01110'],
    'k': ['10000', '10000', '10010', '10100', '11000', '10100', '10010'],
    't': ['01000', '01000', '11100', '01000', '01000', '01000', '00110'],
    'u': ['00000', '00000', '10001', '10001', '10001', '10011', '01101'],
    'e': ['00000', '00000', '01110', '10000', '01100', '10000', '01110'],
    'S': ['00000', '00000', '01111', '10010', '10010', '10010', '01100'],
    's': ['00000', '00000', '01111', '10000', '01110', '00001', '11110'],
    'E': ['11111', '10000', '10000', '11110', '10000', '10000', '11111'],
    '1': ['00100', '01100', '00100', '00100', '00100', '00100', '01110'],
    '2': ['01110', '10001', '00001', '00010', '00100', '01000', '11111'],
    'n': ['00000', '00000', '10110', '11001', '10001', '10001', '10001'],
    '0': ['01110', '10001', '10011', '10101', '11001', '10001', '01110'],
}


def text(pic, x, y, s, c, sub=''):
    """Writes s with its top at y, then sub lowered by 3 pixels; returns the end x."""
    for ch in s:
        for j, bits in enumerate(FONT[ch]):
            for i, b in enumerate(bits):
                if b == '1':
                    pic.set(x + i, y + j, c)
        x += 6
    for ch in sub:
        for j, bits in enumerate(FONT[ch]):
            for i, b in enumerate(bits):
                if b == '1':
                    pic.set(x + i, y + 3 + j, c)
        x += 6
    return x


def arrow_axes(pic, x0, y0, x1, y1):
    pic.line(x0, y0, x1, y0, BLACK)
    pic.line(x0, y0, x0, y1, BLACK)
    for k in range(4):
        pic.line(x1 - k, y0 - k, x1 - k, y0 + k, BLACK)
        pic.line(x0 - k, y1 + k, x0 + k, y1 + k, BLACK)


def dashed(pic, x1, y1, x2, y2, c):
    n = max(abs(x2 - x1), abs(y2 - y1), 1)
    for i in range(n + 1):
        if (i // 3) % 2 == 0:
            pic.set(round(x1 + (x2 - x1) * i / n), round(y1 + (y2 - y1) * i / n), c)


def concrete():
    """Parabola-rectangle curve: compression strains to the right, stresses upwards."""
    w, h = 220, 192
    pic = Picture(w, h, KEY)
    x0, y0 = 24, 160
    arrow_axes(pic, x0, y0, w - 12, 14)
    e2, e2u, top = 110, 180, 50           # pixels of εc2, εc2u and fcd
    prev = (x0, y0)
    for x in range(x0, x0 + e2 + 1):
        t = (x - x0) / e2
        y = round(y0 - (y0 - top) * (1 - (1 - t) ** 2))
        pic.line(prev[0], prev[1], x, y, BLUE)
        pic.line(prev[0], prev[1] + 1, x, y + 1, BLUE)
        prev = (x, y)
    pic.line(x0 + e2, top, x0 + e2u - 20, top, BLUE)
    pic.line(x0 + e2, top + 1, x0 + e2u - 20, top + 1, BLUE)
    dashed(pic, x0, top, x0 + e2, top, GREY)
    dashed(pic, x0 + e2, top, x0 + e2, y0, GREY)
    dashed(pic, x0 + e2u - 20, top, x0 + e2u - 20, y0, GREY)
    text(pic, 4, 8, 'S', BLACK, 'c')
    text(pic, 2, top - 4, 'f', BLACK, 'cd')
    text(pic, x0 + e2 - 8, y0 + 8, 'e', BLACK, 'c2')
    text(pic, x0 + e2u - 30, y0 + 8, 'e', BLACK, 'c2u')
    text(pic, w - 20, y0 + 8, 'e', BLACK, 'c')
    text(pic, x0 + 40, top + 30, 'n', BLUE)
    return pic


def steel():
    """Bilinear curve with hardening: strains to the right, stresses upwards."""
    w, h = 216, 141
    pic = Picture(w, h, KEY)
    x0, y0 = 24, 116
    arrow_axes(pic, x0, y0, w - 12, 10)
    ey, eu, fy, ft = 30, 170, 50, 32
    pic.line(x0, y0, x0 + ey, fy, BLUE)
    pic.line(x0 + 1, y0, x0 + ey + 1, fy, BLUE)
    pic.line(x0 + ey, fy, x0 + eu, ft, BLUE)
    pic.line(x0 + ey, fy + 1, x0 + eu, ft + 1, BLUE)
    dashed(pic, x0, fy, x0 + ey, fy, GREY)
    dashed(pic, x0, ft, x0 + eu, ft, GREY)
    dashed(pic, x0 + eu, ft, x0 + eu, y0, GREY)
    text(pic, 4, 4, 'S', BLACK, 's')
    text(pic, 2, fy - 2, 'f', BLACK, 'yk')
    text(pic, 2, ft - 8, 'f', BLACK, 'tk')
    text(pic, x0 + eu - 10, y0 + 6, 'e', BLACK, 'su')
    text(pic, x0 + 22, 90, 'E', BLACK, 's')
    return pic


def main():
    os.makedirs(OUT, exist_ok=True)
    concrete().save(os.path.join('tools', 'bemop_fcd.bmp'))
    steel().save(os.path.join('tools', 'bemop_fyk.bmp'))


if __name__ == '__main__':
    main()
