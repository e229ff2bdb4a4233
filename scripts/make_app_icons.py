#!/usr/bin/env python3
"""Draws the toolbar and menu pictures of kolpsapp's main window into app/images/.

Every command has three pictures of 32 x 32 pixels: "<base>_nr.png" (normal), "<base>_mo.png"
(under the mouse: lighter with a dark frame) and "<base>_ia.png" (inactive: grey). A base whose
picture the editor already ships (editor/images) is derived from that picture; the others get a
coloured tile with a short label. Also the mode pictures of the "Modus" combo, the joint button,
the program icon (PNG) and the window icon (ICO).
"""
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
OUT = os.path.join(ROOT, 'app', 'images')
EDITOR = os.path.join(ROOT, 'editor', 'images')

FONT = {  # 5 x 7 glyphs, one string of five bits per row
    'A': ['01110', '10001', '10001', '11111', '10001', '10001', '10001'],
    'B': ['11110', '10001', '10001', '11110', '10001', '10001', '11110'],
    'C': ['01110', '10001', '10000', '10000', '10000', '10001', '01110'],
    'D': ['11110', '10001', '10001', '10001', '10001', '10001', '11110'],
    'E': ['11111', '10000', '10000', '11110', '10000', '10000', '11111'],
    'F': ['11111', '10000', '10000', '11110', '10000', '10000', '10000'],
    'H': ['10001', '10001', '10001', '11111', '10001', '10001', '10001'],
    'I': ['01110', '00100', '00100', '00100', '00100', '00100', '01110'],
    'K': ['10001', '10010', '10100', '11000', '10100', '10010', '10001'],
    'L': ['10000', '10000', '10000', '10000', '10000', '10000', '11111'],
    'N': ['10001', '11001', '10101', '10011', '10001', '10001', '10001'],
    'O': ['01110', '10001', '10001', '10001', '10001', '10001', '01110'],
    'P': ['11110', '10001', '10001', '11110', '10000', '10000', '10000'],
    'Q': ['01110', '10001', '10001', '10001', '10101', '10010', '01101'],
    'S': ['01111', '10000', '10000', '01110', '00001', '00001', '11110'],
    'T': ['11111', '00100', '00100', '00100', '00100', '00100', '00100'],
    'U': ['10001', '10001', '10001', '10001', '10001', '10001', '01110'],
    'V': ['10001', '10001', '10001', '10001', '10001', '01010', '00100'],
    'W': ['10001', '10001', '10001', '10101', '10101', '10101', '01010'],
    'X': ['10001', '10001', '01010', '00100', '01010', '10001', '10001'],
    'Y': ['10001', '10001', '01010', '00100', '00100', '00100', '00100'],
    '7': ['11111', '00001', '00010', '00100', '01000', '01000', '01000'],
    '+': ['00000', '00100', '00100', '11111', '00100', '00100', '00000'],
    '-': ['00000', '00000', '00000', '11111', '00000', '00000', '00000'],
    '?': ['01110', '10001', '00001', '00010', '00100', '00000', '00100'],
    '=': ['00000', '00000', '11111', '00000', '11111', '00000', '00000'],
}

# base: (label, colour)
COMMANDS = {
    'icon': ('W', (214, 170, 90)),
    'but_trash': ('X', (200, 60, 50)),
    'but_save': ('S', (50, 100, 180)),
    'but_druein': ('DE', (90, 90, 150)),
    'but_dru': ('D', (70, 70, 140)),
    'but_prev': ('DV', (110, 110, 170)),
    'but_ein': ('E', (200, 120, 40)),
    'but_nach': ('N', (40, 140, 90)),
    'but_din': ('NE', (40, 120, 120)),
    'filequit': ('EN', (150, 50, 50)),
    'help': ('?', (60, 130, 200)),
    'orvo_cal': ('=', (40, 150, 60)),
    'but_hammer': ('VD', (120, 100, 70)),
    'but_areaload': ('FL', (220, 90, 40)),
    'but_lineload': ('LL', (220, 110, 40)),
    'but_partload': ('TL', (230, 130, 50)),
    'but_force': ('F', (200, 70, 30)),
    'loch': ('O', (120, 120, 120)),
    'but_pointsupport': ('P', (30, 110, 160)),
    'but_linesupport': ('L', (30, 90, 160)),
    'but_beam': ('ST', (140, 90, 40)),
    'editcopy': ('K', (90, 110, 130)),
    'editcut': ('A', (90, 110, 130)),
    'editpaste': ('EF', (90, 110, 130)),
    'cutline': ('SL', (160, 60, 140)),
    'but_prnaddk': ('PK', (100, 60, 150)),
    'but_prnaddl': ('PL', (100, 60, 150)),
    'but_disc': ('AS', (60, 120, 150)),
    'but_ansi': ('AL', (60, 120, 150)),
    'zoom-in': ('+', (80, 80, 80)),
    'zoom-out': ('-', (80, 80, 80)),
    'zoom-fit': ('F', (80, 80, 80)),
    'but_views': ('B', (70, 130, 110)),
}

SINGLE = {  # single pictures: file name -> (label, colour)
    'but_fuge.png': ('FU', (150, 100, 50)),
    'blech_result_4.png': ('SY', (120, 120, 120)),
    'blech_result_1.png': ('KO', (200, 60, 60)),
    'blech_result_2.png': ('VF', (60, 100, 200)),
    'blech_result_5.png': ('LI', (60, 150, 60)),
    'blech_result_6.png': ('PU', (150, 60, 150)),
    'icon.png': ('7Q', (200, 150, 70)),
}

SIZE = 32


def tile(label, colour):
    """A rounded coloured tile with the label in white, as rows of RGBA tuples."""
    px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    r = 5
    for y in range(SIZE):
        for x in range(SIZE):
            dx = max(r - x, x - (SIZE - 1 - r), 0)
            dy = max(r - y, y - (SIZE - 1 - r), 0)
            if dx * dx + dy * dy <= r * r:
                px[y][x] = colour + (255,)
    scale = 2 if len(label) <= 2 else 1
    w = len(label) * 5 * scale + (len(label) - 1) * scale
    h = 7 * scale
    x0 = (SIZE - w) // 2
    y0 = (SIZE - h) // 2
    for i, ch in enumerate(label):
        glyph = FONT[ch]
        gx = x0 + i * 6 * scale
        for gy, row in enumerate(glyph):
            for bx, bit in enumerate(row):
                if bit == '1':
                    for sy in range(scale):
                        for sx in range(scale):
                            px[y0 + gy * scale + sy][gx + bx * scale + sx] = (255, 255, 255, 255)
    return px


def grey(px):
    out = []
    for row in px:
        o = []
        for (r, g, b, a) in row:
            v = (r * 30 + g * 59 + b * 11) // 100
            v = 150 + (v - 150) // 3
            o.append((v, v, v, a // 2 + a // 4))
        out.append(o)
    return out


def hover(px):
    out = [[(min(255, r + 50), min(255, g + 50), min(255, b + 50), a) for (r, g, b, a) in row] for row in px]
    for i in range(SIZE):
        for (x, y) in ((i, 0), (i, SIZE - 1), (0, i), (SIZE - 1, i)):
            out[y][x] = (20, 20, 20, 255)
    return out


def unhover(px):
    return [[(max(0, r - 50), max(0, g - 50), max(0, b - 50), a) for (r, g, b, a) in row] for row in px]


def write_png(path, px):
    h = len(px)
    w = len(px[0])
    raw = b''.join(b'\x00' + bytes(c for p in row for c in p) for row in px)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(data)


def read_png(path):
    """Reads an 8-bit RGBA or RGB PNG without interlace into rows of RGBA tuples."""
    with open(path, 'rb') as f:
        data = f.read()
    pos = 8
    idat = b''
    while pos < len(data):
        n, = struct.unpack('>I', data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, ctype, _, _, interlace = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    if depth != 8 or ctype not in (2, 6) or interlace:
        return None
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows = []
    prev = bytearray(stride)
    i = 0
    for _ in range(h):
        ftype = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if ftype == 1:
                line[x] = (line[x] + a) & 255
            elif ftype == 2:
                line[x] = (line[x] + b) & 255
            elif ftype == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pr) & 255
        rows.append([tuple(line[x * bpp:x * bpp + bpp]) + ((255,) if bpp == 3 else ()) for x in range(w)])
        prev = line
    if w != SIZE or h != SIZE:
        return None
    return rows


def write_ico(path, px):
    """A 32 x 32 icon file with one 32-bit BMP image."""
    h = len(px)
    w = len(px[0])
    header = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b''.join(bytes((b, g, r, a)) for row in reversed(px) for (r, g, b, a) in row)
    mask = b'\x00' * (((w + 31) // 32) * 4 * h)
    image = header + pixels + mask
    data = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', w, h, 0, 0, 1, 32, len(image), 22)
    with open(path, 'wb') as f:
        f.write(data + image)


def main():
    os.makedirs(OUT, exist_ok=True)
    written = []
    for base, (label, colour) in COMMANDS.items():
        shipped = {}
        for state in ('nr', 'mo'):
            p = os.path.join(EDITOR, '%s_%s.png' % (base, state))
            if os.path.exists(p):
                shipped[state] = read_png(p)
        if shipped.get('nr'):
            normal = shipped['nr']
        elif shipped.get('mo'):
            normal = unhover(shipped['mo'])
        else:
            normal = tile(label, colour)
        for state, px in (('nr', normal), ('mo', hover(normal)), ('ia', grey(normal))):
            if state in shipped:
                continue  # the editor's resources carry this picture
            name = '%s_%s.png' % (base, state)
            write_png(os.path.join(OUT, name), px)
            written.append(name)
    for name, (label, colour) in SINGLE.items():
        write_png(os.path.join(OUT, name), tile(label, colour))
        written.append(name)
    write_ico(os.path.join(OUT, 'holz2.ico'), tile('H', (180, 130, 70)))
    written.append('holz2.ico')
    with open(os.path.join(ROOT, 'app', 'app.qrc'), 'w') as f:
        f.write('<!DOCTYPE RCC><RCC version="1.0">\n<qresource prefix="/">\n')
        for name in sorted(written):
            f.write('    <file alias="%s">images/%s</file>\n' % (name, name))
        f.write('</qresource>\n</RCC>\n')
    print('%d pictures in %s' % (len(written), OUT))


if __name__ == '__main__':
    sys.exit(main())
