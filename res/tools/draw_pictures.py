#!/usr/bin/env python3
"""Draws the program's pictures and writes them in their standard formats.

    draw_pictures.py OUT_DIR [--preview PREVIEW_DIR]

writes toolbar.bmp (bitmap 128), life.ico (icon 128), sort.ico (icon 129) and cell.cur
(cursor 131) into OUT_DIR, and the program's icon for the desktop in the freedesktop sizes as
kestrune-16.png ... kestrune-512.png (with an alpha channel) and as the drawing kestrune.svg; with --preview it also writes each picture as an enlarged
PNG, transparent parts shown as a checkerboard, so that the drawings can be looked at.
Only the standard library is used, so the pictures can be redrawn on any machine.
"""

import os
import struct
import sys
import zlib

# The standard 16-colour palette, as (red, green, blue), and the letters the drawings use.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
COLOUR = {
    'K': 0,   # black
    'R': 1,   # dark red
    'G': 2,   # dark green
    'Y': 3,   # dark yellow
    'B': 4,   # dark blue
    'M': 5,   # dark magenta
    'C': 6,   # dark cyan
    's': 7,   # light grey
    'g': 8,   # dark grey
    'r': 9,   # red
    'l': 10,  # green
    'y': 11,  # yellow
    'b': 12,  # blue
    'm': 13,  # magenta
    'c': 14,  # cyan
    'w': 15,  # white
}
LIGHT_GREY = COLOUR['s']


class Canvas:
    """Palette indices, row by row from the top, and a mask (True = transparent)."""

    def __init__(self, width, height, fill=0, transparent=False):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]
        self.clear = [[transparent] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = COLOUR[colour] if isinstance(colour, str) else colour
            self.clear[y][x] = False

    def art(self, x0, y0, rows):
        """Paints a picture given as strings of colour letters; '.' leaves a pixel alone."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != '.':
                    self.put(x0 + dx, y0 + dy, ch)

    def rect(self, x0, y0, x1, y1, fill=None, outline=None):
        """Inclusive corners."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                if edge and outline is not None:
                    self.put(x, y, outline)
                elif fill is not None:
                    self.put(x, y, fill)

    def shape(self, inside, x0, y0, x1, y1, fill, outline=None):
        """Fills the pixels whose centres satisfy inside(x, y) within the box; the filled
        pixels with an unfilled 4-neighbour take the outline colour."""
        def hit(x, y):
            return inside(x + 0.5, y + 0.5)
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if not hit(x, y):
                    continue
                edge = not all(hit(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                self.put(x, y, outline if (edge and outline is not None) else fill)

    def ellipse(self, x0, y0, x1, y1, fill, outline=None):
        cx, cy = (x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2
        rx, ry = (x1 - x0 + 1) / 2, (y1 - y0 + 1) / 2
        self.shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0,
                   x0, y0, x1, y1, fill, outline)

    def polygon(self, points, fill, outline=None):
        def inside(px, py):
            n, hit = len(points), False
            for i in range(n):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
                if (ya > py) != (yb > py) and px < xa + (py - ya) * (xb - xa) / (yb - ya):
                    hit = not hit
            return hit
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shape(inside, int(min(xs)), int(min(ys)), int(max(xs)) + 1, int(max(ys)) + 1, fill, outline)

    def line(self, x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, colour)
            if (x0, y0) == (x1, y1):
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy


# ---- The toolbar's fourteen images, 24 x 24 each, on light grey. -------------------------

def draw_new(c, x):
    rows = ['.....KKKKKKKKKK.........',
            '.....KwwwwwwwwKK........',
            '.....KwwwwwwwwKwK.......',
            '.....KwwwwwwwwKwwK......',
            '.....KwwwwwwwwKwwwK.....',
            '.....KwwwwwwwwKKKKKK....']
    rows += ['.....KwwwwwwwwwwwwwK....'] * 14
    rows += ['.....KKKKKKKKKKKKKKK....']
    c.art(x, 2, rows)


def draw_open(c, x):
    # Back of the folder with its tab, then the open front flap over it.
    c.rect(x + 1, 7, x + 5, 8, fill='y', outline='K')
    c.rect(x + 1, 8, x + 16, 20, fill='Y', outline='K')
    c.put(x + 2, 8, 'y')
    c.put(x + 3, 8, 'y')
    c.put(x + 4, 8, 'y')
    c.polygon([(x + 5, 12), (x + 22, 12), (x + 17, 21), (x + 1, 21)], fill='y', outline='K')
    # The curved arrow that comes out of the folder.
    c.art(x + 11, 1, ['...KKKKK....',
                      '..KK...KK...',
                      '.KK.....KK..',
                      '.K.....KKKKK',
                      '.K......KKK.',
                      '.........K..'])


def draw_save(c, x):
    c.art(x, 2, ['...KKKKKKKKKKKKKKKKK....',
                 '...KBBwwwwwwwwwwwBBBK...',
                 '...KBBwwwwwwwwwwwBBBBK..',
                 '...KBBwggggggggwwBBBBK..',
                 '...KBBwwwwwwwwwwwBBBBK..',
                 '...KBBwggggggggwwBBBBK..',
                 '...KBBwwwwwwwwwwwBBBBK..',
                 '...KBBwwwwwwwwwwwBBBBK..',
                 '...KBBBBBBBBBBBBBBBBBK..',
                 '...KBBBBBBBBBBBBBBBBBK..',
                 '...KBBBBBBBBBBBBBBBBBK..',
                 '...KBBBBssssssssssBBBK..',
                 '...KBBBBsKKssssssssBBK..',
                 '...KBBBBsKKssssssssBBK..',
                 '...KBBBBsKKssssssssBBK..',
                 '...KBBBBsKKssssssssBBK..',
                 '...KBBBBsssssssssssBBK..',
                 '...KBBBBsssssssssssBBK..',
                 '...KKKKKKKKKKKKKKKKKKK..'])
    # The upper right corner is cut off, as on a real disk.
    c.put(x + 20, 2, LIGHT_GREY)


def draw_open_life(c, x):
    c.rect(x + 2, 2, x + 21, 21, fill='w', outline='B')
    c.rect(x + 3, 3, x + 20, 20, outline='B')
    # A glider and a few loose cells on a pitch of 3 pixels inside the frame.
    for cx, cy in ((1, 0), (2, 1), (0, 2), (1, 2), (2, 2), (4, 0), (5, 4), (3, 5), (0, 5), (4, 3)):
        px, py = x + 4 + 3 * cx, 4 + 3 * cy
        c.rect(px, py, px + 1, py + 1, fill='R')


def draw_open_sort(c, x):
    for i, colour in enumerate('yGlbmr'):
        y = 4 * i
        c.rect(x + 2, y, x + 5 + 3 * i, y + 2, fill=colour)


def draw_random(c, x):
    # The wand, from the lower left to the upper right, with a white tip.
    for i in range(11):
        c.put(x + 3 + i, 20 - i, 'K')
        c.put(x + 4 + i, 20 - i, 'K')
        c.put(x + 3 + i, 19 - i, 'K')
    for i in range(11, 14):
        c.put(x + 3 + i, 20 - i, 'w')
        c.put(x + 4 + i, 20 - i, 'w')
        c.put(x + 3 + i, 19 - i, 'w')
    # Sparks around the tip.
    for sx, sy, colour in ((19, 2, 'y'), (21, 8, 'r'), (13, 3, 'b'), (20, 14, 'l'), (9, 7, 'm')):
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            c.put(x + sx + dx, sy + dy, colour)


def draw_start(c, x):
    c.polygon([(x + 6, 3), (x + 19, 12), (x + 6, 21)], fill='l', outline='G')


def draw_stop(c, x):
    c.rect(x + 5, 5, x + 18, 18, fill='y', outline='K')


def draw_clear(c, x):
    c.rect(x + 4, 5, x + 19, 18, fill='w', outline='K')


def draw_grid(c, x):
    for i in range(5):
        c.line(x + 3 + 4 * i, 3, x + 3 + 4 * i, 19, 'g')
        c.line(x + 3, 3 + 4 * i, x + 19, 3 + 4 * i, 'g')


def draw_minus(c, x):
    c.rect(x + 4, 10, x + 19, 13, fill='r', outline='R')


def draw_plus(c, x):
    c.rect(x + 4, 10, x + 19, 13, fill='r', outline='R')
    c.rect(x + 10, 4, x + 13, 19, fill='r', outline='R')
    c.rect(x + 5, 11, x + 18, 12, fill='r')


def draw_colour(c, x):
    # Three swatches at the bottom.
    for i, colour in enumerate('ryl'):
        c.rect(x + 2 + 7 * i, 17, x + 7 + 7 * i, 22, fill=colour, outline='K')
    # A bucket tipped over to the lower left, paint running out of its opening and a drop
    # falling onto the swatches; the handle arches over its bottom.
    c.polygon([(x + 14, 2), (x + 20.5, 8.5), (x + 14, 15), (x + 7.5, 8.5)], fill='w', outline='K')
    for i in range(5):
        c.put(x + 9 + i, 10 + i, 'b')
        c.put(x + 9 + i, 9 + i, 'b')
    c.rect(x + 7, 9, x + 8, 13, fill='b')
    c.put(x + 7, 15, 'b')
    c.art(x + 15, 0, ['.KKK....',
                      'K...K...',
                      '.....K..',
                      '......K.',
                      '.......K',
                      '.......K',
                      '......K.'])


def draw_about(c, x):
    c.art(x, 2, ['.........KKKKKK.........',
                 '........KyyyyyyK........',
                 '.......KyyyyyyyyK.......',
                 '.......KyyKKKKyyyK......',
                 '.......KKK....KyyK......',
                 '..............KyyK......',
                 '.............KyyyK......',
                 '............KyyyK.......',
                 '...........KyyyK........',
                 '..........KyyyK.........',
                 '..........KyyK..........',
                 '..........KyyK..........',
                 '..........KKKK..........',
                 '........................',
                 '..........KKKK..........',
                 '..........KyyK..........',
                 '..........KyyK..........',
                 '..........KKKK..........'])


TOOLBAR_IMAGES = [draw_new, draw_open, draw_save, draw_open_life, draw_open_sort, draw_random,
                  draw_start, draw_stop, draw_clear, draw_grid, draw_minus, draw_plus,
                  draw_colour, draw_about]


def toolbar():
    c = Canvas(24 * len(TOOLBAR_IMAGES), 24, fill=LIGHT_GREY)
    for i, draw in enumerate(TOOLBAR_IMAGES):
        draw(c, 24 * i)
    return c


# ---- Icons and the cursor. ---------------------------------------------------------------

GLIDER = ((1, 0), (2, 1), (0, 2), (1, 2), (2, 2))


def glider_cell_box(cx, cy):
    """The inclusive pixel box of a glider cell on the 32 x 32 icon."""
    x, y = 2 + 10 * cx, 1 + 10 * cy
    return x, y, x + 7, y + 8


def life_icon():
    """Five green cells of a glider on black."""
    c = Canvas(32, 32, fill=COLOUR['K'])
    for cx, cy in GLIDER:
        x0, y0, x1, y1 = glider_cell_box(cx, cy)
        c.ellipse(x0, y0, x1, y1, fill='l', outline='G')
    return c


DESKTOP_ICON_SIZES = (16, 22, 24, 32, 48, 64, 96, 128, 256, 512)


def glider_cells(scale):
    """The glider's cells as ellipses (centre x, centre y, radius x, radius y) at SCALE times
    the 32 x 32 icon."""
    cells = []
    for cx, cy in GLIDER:
        x0, y0, x1, y1 = glider_cell_box(cx, cy)
        cells.append(((x0 + x1 + 1) / 2 * scale, (y0 + y1 + 1) / 2 * scale,
                      (x1 - x0 + 1) / 2 * scale, (y1 - y0 + 1) / 2 * scale))
    return cells


def ground_corner(size):
    """The radius of the rounded corners of the icon's black ground, which stand clear of the
    desktop behind."""
    return size * 3 / 32


def ground_cover(size, x, y, samples):
    """How much of pixel (x, y) the rounded black ground covers, 0 to 1."""
    r = ground_corner(size)
    near_x = x < r or x + 1 > size - r
    near_y = y < r or y + 1 > size - r
    if not (near_x and near_y):
        return 1.0
    inside = 0
    for sy in range(samples):
        for sx in range(samples):
            px, py = x + (sx + 0.5) / samples, y + (sy + 0.5) / samples
            cx = min(max(px, r), size - r)
            cy = min(max(py, r), size - r)
            inside += (px - cx) ** 2 + (py - cy) ** 2 <= r * r
    return inside / (samples * samples)


def desktop_icon(size, samples=4):
    """The program's icon at SIZE x SIZE as rows of (red, green, blue, alpha): at 32 the icon's
    own pixels; at other sizes the same cells scaled, their outline one icon pixel wide, with edges
    smoothed by averaging samples x samples points in each pixel. At every size the black ground
    has rounded corners, clear around them."""
    if size == 32:
        icon = life_icon()
        rows = [[PALETTE[p] for p in row] for row in icon.pixels]
    else:
        rows = desktop_icon_colours(size, samples)
    out = []
    for y, row in enumerate(rows):
        line = []
        for x, rgb in enumerate(row):
            line.append(tuple(rgb) + (int(round(255 * ground_cover(size, x, y, samples))),))
        out.append(line)
    return out


def desktop_icon_colours(size, samples):
    scale = size / 32
    fill, outline, ground = PALETTE[COLOUR['l']], PALETTE[COLOUR['G']], PALETTE[COLOUR['K']]
    cells = glider_cells(scale)

    def colour_at(px, py):
        for mx, my, rx, ry in cells:
            if ((px - mx) / rx) ** 2 + ((py - my) / ry) ** 2 <= 1.0:
                inner_x, inner_y = rx - scale, ry - scale
                inside = ((px - mx) / inner_x) ** 2 + ((py - my) / inner_y) ** 2 <= 1.0
                return fill if inside else outline
        return ground

    rows = []
    for y in range(size):
        row = []
        near = [c for c in cells if abs(y + 0.5 - c[1]) <= c[3] + 1]
        for x in range(size):
            if not any(abs(x + 0.5 - c[0]) <= c[2] + 1 for c in near):
                row.append(ground)
                continue
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b = colour_at(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                    total[0] += r
                    total[1] += g
                    total[2] += b
            n = samples * samples
            row.append(tuple((t + n // 2) // n for t in total))
        rows.append(row)
    return rows


def desktop_icon_svg():
    """The icon as a scalable drawing on the 32 x 32 grid of the icon's own pixels: the rounded
    black ground and the five cells, each outlined one unit wide inside its ellipse."""
    def hex_of(index):
        return '#%02X%02X%02X' % PALETTE[index]
    parts = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">',
             '  <rect width="32" height="32" rx="%g" fill="%s"/>' % (ground_corner(32), hex_of(COLOUR['K']))]
    for mx, my, rx, ry in glider_cells(1):
        parts.append('  <ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="1"/>'
                     % (mx, my, rx - 0.5, ry - 0.5, hex_of(COLOUR['l']), hex_of(COLOUR['G'])))
    parts.append('</svg>')
    return ('\n'.join(parts) + '\n').encode('ascii')


FONT = {  # 3 x 5 letters for the Sort page's lettering
    'S': ['rrr', 'r..', 'rrr', '..r', 'rrr'],
    'O': ['rrr', 'r.r', 'r.r', 'r.r', 'rrr'],
    'R': ['rr.', 'r.r', 'rr.', 'r.r', 'r.r'],
    'T': ['rrr', '.r.', '.r.', '.r.', '.r.'],
}


def sort_icon_32():
    c = Canvas(32, 32, transparent=True)
    c.polygon([(5, 1), (21, 1), (27, 7), (27, 31), (5, 31)], fill='w', outline='K')
    c.line(21, 1, 21, 7, 'K')
    c.line(21, 7, 26, 7, 'K')
    for i, letter in enumerate('SORT'):
        c.art(8 + 4 * i, 10, FONT[letter])
    for i, end in enumerate((23, 20, 23, 17)):
        c.line(8, 18 + 3 * i, end, 18 + 3 * i, 'g')
    return c


def sort_icon_16():
    c = Canvas(16, 16, transparent=True)
    c.polygon([(1, 0), (10, 0), (14, 4), (14, 16), (1, 16)], fill='w', outline='K')
    c.line(10, 0, 10, 4, 'K')
    c.line(10, 4, 13, 4, 'K')
    c.art(3, 3, ['rrr.rrr',
                 'r...r.r',
                 'rrr.r.r',
                 '..r.r.r',
                 'rrr.rrr'])
    for i, end in enumerate((11, 9, 12)):
        c.line(3, 10 + 2 * i, end, 10 + 2 * i, 'g')
    return c


CURSOR_HOT_SPOT = (13, 4)
CURSOR = [
    '................................',
    '................................',
    '................................',
    '................................',
    '............KKK.................',
    '...........K...K................',
    '...........K...K................',
    '...........K...K................',
    '...........K...K................',
    '...........K...K................',
    '...........K...KKK..............',
    '...........K...K..KKKK..........',
    '...........K...K..K...KKK.......',
    '...........K...K..K...K..K......',
    '........KKKK...K..K...K...K.....',
    '.......K...K..............K.....',
    '.......K...K..............K.....',
    '........K.................K.....',
    '........K.................K.....',
    '.........K................K.....',
    '.........K...............K......',
    '..........K..............K......',
    '..........K.............K.......',
    '...........K............K.......',
    '...........K............K.......',
    '...........KKKKKKKKKKKKKK.......',
    '................................',
    '................................',
    '................................',
    '................................',
    '................................',
    '................................',
]


def cell_cursor():
    c = Canvas(32, 32, transparent=True)
    c.art(0, 0, CURSOR)
    return c


# ---- File formats. -----------------------------------------------------------------------

def dib_rows(c, bits, values):
    """Rows bottom-up, each padded to 4 bytes, with the given bits per pixel."""
    out = bytearray()
    for y in reversed(range(c.height)):
        acc, n, row = 0, 0, bytearray()
        for x in range(c.width):
            acc = (acc << bits) | values(x, y)
            n += bits
            if n == 8:
                row.append(acc)
                acc, n = 0, 0
        if n:
            row.append(acc << (8 - n))
        while len(row) % 4:
            row.append(0)
        out += row
    return bytes(out)


def info_header(width, height, bits, colours, image_size):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, image_size, 0, 0, colours, 0)


def palette_bytes(colours):
    return b''.join(struct.pack('BBBB', b, g, r, 0) for (r, g, b) in colours)


def bmp_file(c):
    bits = dib_rows(c, 4, lambda x, y: c.pixels[y][x])
    header = info_header(c.width, c.height, 4, 16, len(bits)) + palette_bytes(PALETTE)
    offset = 14 + len(header)
    return struct.pack('<2sIHHI', b'BM', offset + len(bits), 0, 0, offset) + header + bits


def icon_image(c, bits, colours):
    """The image of an icon or cursor entry: header of double height, colours, XOR and AND."""
    xor = dib_rows(c, bits, lambda x, y: 0 if c.clear[y][x] else c.pixels[y][x])
    mask = dib_rows(c, 1, lambda x, y: 1 if c.clear[y][x] else 0)
    header = info_header(c.width, 2 * c.height, bits, 0, len(xor) + len(mask))
    return header + palette_bytes(colours) + xor + mask


def icon_group(kind, entries):
    """entries: (width, height, colour count, planes or hot-spot x, bits or hot-spot y, image)."""
    out = struct.pack('<HHH', 0, kind, len(entries))
    offset = 6 + 16 * len(entries)
    for width, height, count, a, b, image in entries:
        out += struct.pack('<BBBBHHII', width % 256, height % 256, count, 0, a, b, len(image), offset)
        offset += len(image)
    return out + b''.join(e[5] for e in entries)


def ico_file(canvases):
    return icon_group(1, [(c.width, c.height, 16, 1, 4, icon_image(c, 4, PALETTE)) for c in canvases])


def cur_file(c, hot_spot):
    image = icon_image(c, 1, [(0, 0, 0), (0xFF, 0xFF, 0xFF)])
    return icon_group(2, [(c.width, c.height, 2, hot_spot[0], hot_spot[1], image)])


def png(width, height, colour_type, pixel):
    """A PNG of 8-bit pixels of the colour type (2 RGB, 6 RGBA), pixel(x, y) giving each;
    compressed at a fixed level so that the same drawing always gives the same bytes."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(pixel(x, y))

    def chunk(tag, data):
        return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data))
    ihdr = struct.pack('>IIBBBBB', width, height, 8, colour_type, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + chunk(b'IDAT', zlib.compress(bytes(raw), 9))
            + chunk(b'IEND', b''))


def rgb_png(width, height, rgb):
    """A PNG of 8-bit RGB pixels, rgb(x, y) giving each."""
    return png(width, height, 2, rgb)


def rgba_png(width, height, rgba):
    """A PNG of 8-bit RGBA pixels, rgba(x, y) giving each."""
    return png(width, height, 6, rgba)


def desktop_icon_png(size):
    rows = desktop_icon(size)
    return rgba_png(size, size, lambda x, y: rows[y][x])


# ---- Previews. ---------------------------------------------------------------------------

def png_file(c, scale):
    def rgb(x, y):
        x, y = x // scale, y // scale
        if c.clear[y][x]:
            return (0xFF, 0xCC, 0xFF) if ((x + y) % 2) else (0xCC, 0xFF, 0xCC)
        return PALETTE[c.pixels[y][x]]
    return rgb_png(c.width * scale, c.height * scale, rgb)


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != '--preview'):
        sys.exit(__doc__)
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    bar, life, sort32, sort16, cursor = toolbar(), life_icon(), sort_icon_32(), sort_icon_16(), cell_cursor()
    files = {
        'toolbar.bmp': bmp_file(bar),
        'life.ico': ico_file([life]),
        'sort.ico': ico_file([sort32, sort16]),
        'cell.cur': cur_file(cursor, CURSOR_HOT_SPOT),
    }
    for size in DESKTOP_ICON_SIZES:
        files['kestrune-%d.png' % size] = desktop_icon_png(size)
    files['kestrune.svg'] = desktop_icon_svg()
    for name, data in files.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)
    if len(argv) == 4:
        preview = argv[3]
        os.makedirs(preview, exist_ok=True)
        for name, canvas, scale in (('toolbar.png', bar, 4), ('life.png', life, 8),
                                    ('sort32.png', sort32, 8), ('sort16.png', sort16, 8),
                                    ('cursor.png', cursor, 8)):
            with open(os.path.join(preview, name), 'wb') as f:
                f.write(png_file(canvas, scale))


if __name__ == '__main__':
    main(sys.argv)
