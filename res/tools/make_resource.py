#!/usr/bin/env python3
"""Builds the binary resources of the control from readable sources.

    make_resource.py bitmap <table.txt> <out.bmp>
    make_resource.py cursor <art.txt>   <out.cur>

A bitmap table has 'size W H', 'bits 4' (or 1, 8), one 'color N R G B'
line per palette entry and then H lines of W hexadecimal pixel digits
(palette indexes, top row first). For 8 bits each pixel is two digits.

A cursor art file has 'size 32 32', 'hotspot X Y' and then 32 lines of 32
characters: '#' black, '.' white, ' ' or '_' transparent, '~' inverted.
Lines starting with ';' are comments in both formats.
"""
import struct
import sys


def read_lines(path):
    lines = []
    with open(path, encoding="ascii") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith(";"):
                continue
            lines.append(line)
    return lines


def parse_header(lines, keys):
    values = {}
    body = []
    for line in lines:
        word = line.split(" ", 1)[0]
        if not body and word in keys:
            values.setdefault(word, []).append([int(v, 0) for v in line.split()[1:]])
        elif line.strip() or body:
            body.append(line)
    return values, body


def make_bitmap(src, dst):
    values, rows = parse_header(read_lines(src), ("size", "bits", "color"))
    width, height = values["size"][0]
    bits = values["bits"][0][0]
    palette = {}
    for index, r, g, b in values["color"]:
        palette[index] = (r, g, b)
    colours = 1 << bits
    digits = 2 if bits == 8 else 1
    rows = [r.strip() for r in rows if r.strip()]
    if len(rows) != height:
        raise SystemExit(f"{src}: {len(rows)} rows, expected {height}")
    stride = ((width * bits + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        if len(row) != width * digits:
            raise SystemExit(f"{src}: row '{row}' is not {width} pixels")
        values_row = [int(row[i:i + digits], 16) for i in range(0, len(row), digits)]
        line = bytearray(stride)
        for x, v in enumerate(values_row):
            if v >= colours or v not in palette:
                raise SystemExit(f"{src}: pixel {v:x} has no palette entry")
            bit = x * bits
            line[bit // 8] |= v << (8 - bits - bit % 8)
        pixels += line
    table = bytearray()
    for i in range(colours):
        r, g, b = palette.get(i, (0, 0, 0))
        table += bytes((b, g, r, 0))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0,
                       len(pixels), 2835, 2835, colours, 0)
    offset = 14 + len(info) + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(dst, "wb") as f:
        f.write(header + info + table + pixels)


def make_cursor(src, dst):
    values, rows = parse_header(read_lines(src), ("size", "hotspot"))
    width, height = values["size"][0]
    hot_x, hot_y = values["hotspot"][0]
    rows = [r.ljust(width) for r in rows]
    if len(rows) != height:
        raise SystemExit(f"{src}: {len(rows)} rows, expected {height}")
    stride = ((width + 31) // 32) * 4
    xor_bits = bytearray()
    and_bits = bytearray()
    for row in reversed(rows):  # bottom-up
        xor_line = bytearray(stride)
        and_line = bytearray(stride)
        for x, ch in enumerate(row[:width]):
            mask = 0x80 >> (x % 8)
            if ch in " _":
                and_line[x // 8] |= mask
            elif ch == ".":
                xor_line[x // 8] |= mask
            elif ch == "~":
                and_line[x // 8] |= mask
                xor_line[x // 8] |= mask
            elif ch != "#":
                raise SystemExit(f"{src}: unknown pixel '{ch}'")
        xor_bits += xor_line
        and_bits += and_line
    info = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 1, 0,
                       len(xor_bits) + len(and_bits), 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    image = info + palette + xor_bits + and_bits
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", width, height, 2, 0, hot_x, hot_y,
                        len(image), 6 + 16)
    with open(dst, "wb") as f:
        f.write(directory + entry + image)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("bitmap", "cursor"):
        raise SystemExit(__doc__)
    (make_bitmap if sys.argv[1] == "bitmap" else make_cursor)(sys.argv[2], sys.argv[3])


if __name__ == "__main__":
    main()
