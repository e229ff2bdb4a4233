#!/usr/bin/env python3
"""Draws the pictures of the sheet buttons into data/ as 24-bit BMP files.

Picture-button strips hold four frames side by side (inactive, normal, hover, pressed); the key
colour of each strip is the transparent colour its button passes.
"""
import os
import struct
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')


class Picture:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x1, y1, x2, y2, c):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.set(x, y, c)

    def frame(self, x1, y1, x2, y2, light, dark):
        for x in range(x1, x2 + 1):
            self.set(x, y1, light)
            self.set(x, y2, dark)
        for y in range(y1, y2 + 1):
            self.set(x1, y, light)
            self.set(x2, y, dark)

    def line(self, x1, y1, x2, y2, c):
        n = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(n + 1):
            self.set(round(x1 + (x2 - x1) * i / n), round(y1 + (y2 - y1) * i / n), c)

    def save(self, name):
        row = (self.w * 3 + 3) & ~3
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            line = bytearray()
            for (r, g, b) in self.px[y]:
                line += bytes((b, g, r))
            line += b'\0' * (row - len(line))
            data += line
        head = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835,
                           0, 0)
        with open(os.path.join(OUT, name), 'wb') as f:
            f.write(head + info + data)


WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
LIGHT = (240, 240, 240)
FACE = (225, 225, 225)
BLUE = (0, 90, 200)
RED = (210, 0, 0)
GREEN = (0, 150, 60)

# frame look: (face, light edge, dark edge, symbol colour, offset)
FRAMES = [
    ((232, 232, 232), (245, 245, 245), (190, 190, 190), (170, 170, 170), 0),  # inactive
    (FACE, WHITE, GREY, None, 0),                                         # normal
    ((214, 232, 250), WHITE, (0, 120, 215), None, 0),                     # hover
    ((200, 200, 200), GREY, WHITE, None, 1),                              # pressed
]


def strip(pic, row, w, h, symbol, colour):
    for k, (face, light, dark, fixed, off) in enumerate(FRAMES):
        x0 = k * w
        pic.rect(x0 + 2, row + 2, x0 + w - 3, row + h - 3, face)
        pic.frame(x0 + 1, row + 1, x0 + w - 2, row + h - 2, light, dark)
        symbol(pic, x0 + off, row + off, w, h, fixed or colour)


def component(pic, x, y, w, h, c):
    # a panel and an arrow into it
    pic.frame(x + 28, y + 7, x + 42, y + h - 8, c, c)
    for i in range(3):
        pic.line(x + 9, y + h // 2 - 1 + i, x + 24, y + h // 2 - 1 + i, c)
    for i in range(5):
        pic.line(x + 24 - i, y + h // 2 - 5 + i, x + 24 - i, y + h // 2 + 5 - i, c)


def delete(pic, x, y, w, h, c):
    for i in range(3):
        pic.line(x + 17 + i, y + 9, x + 31 + i, y + h - 10, c)
        pic.line(x + 31 + i, y + 9, x + 17 + i, y + h - 10, c)


def file_import(pic, x, y, w, h, c):
    pic.frame(x + 29, y + 7, x + 41, y + h - 8, c, c)
    for yy in range(y + 12, y + h - 10, 3):
        pic.line(x + 32, yy, x + 38, yy, c)
    for i in range(3):
        pic.line(x + 9, y + h // 2 - 1 + i, x + 24, y + h // 2 - 1 + i, c)
    for i in range(5):
        pic.line(x + 24 - i, y + h // 2 - 5 + i, x + 24 - i, y + h // 2 + 5 - i, c)


def folder(pic, x, y, w, h, c):
    pic.rect(x + 8, y + 11, x + 17, y + 14, (230, 180, 60))
    pic.rect(x + 8, y + 14, x + 30, y + 28, (245, 200, 80))
    pic.frame(x + 8, y + 14, x + 30, y + 28, c, c)
    for i in range(3):
        pic.line(x + 22 + i, y + 20 + i, x + 27, y + 25, c)


def glyphs(pic, x, y, text, c):
    font = {
        '7': ['11111', '00001', '00010', '00100', '01000', '01000', '01000'],
        'Q': ['01110', '10001', '10001', '10001', '10101', '10010', '01101'],
        '-': ['00000', '00000', '00000', '11111', '00000', '00000', '00000'],
    }
    for ch in text:
        for j, bits in enumerate(font[ch]):
            for i, b in enumerate(bits):
                if b == '1':
                    pic.rect(x + 2 * i, y + 2 * j, x + 2 * i + 1, y + 2 * j, c)
        x += 10


def main():
    os.makedirs(OUT, exist_ok=True)
    imp = Picture(4 * 51, 112, WHITE)
    strip(imp, 0, 51, 33, component, BLUE)
    imp.rect(0, 36, 4 * 51 - 1, 71, (198, 222, 228))
    strip(imp, 36, 51, 36, delete, RED)
    strip(imp, 76, 51, 36, file_import, GREEN)
    imp.save('FyxGrImportButton.bmp')

    desk = Picture(4 * 38, 288, (255, 251, 240))
    strip(desk, 250, 38, 38, folder, BLACK)
    desk.save('deskbuts.bmp')

    logo = Picture(56, 15, WHITE)
    glyphs(logo, 0, 0, '7Q', BLUE)
    logo.save('Fyx7Q.bmp')

    for name, top, bottom, frame in [
            ('TextButtonBg.bmp', (252, 252, 252), (218, 218, 218), (144, 144, 144)),
            ('TextButtonBg_ro.bmp', (236, 244, 252), (190, 214, 240), (0, 120, 215)),
            ('TextButtonBgInaktive.bmp', (240, 240, 240), (230, 230, 230), (196, 196, 196)),
            ('TextButtonBgInaktive_ro.bmp', (236, 236, 236), (224, 224, 224), (196, 196, 196))]:
        bg = Picture(120, 19, WHITE)
        for y in range(19):
            t = y / 18
            bg.rect(0, y, 119, y, tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
        bg.frame(0, 0, 119, 18, frame, frame)
        bg.save(name)
    return 0


if __name__ == '__main__':
    sys.exit(main())
