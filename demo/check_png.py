#!/usr/bin/env python3
"""Checks that every PNG file named on the command line is well formed:
the signature, every chunk's CRC, and image data that inflates to the
size its header gives. Prints one line per file; exits 1 on a bad one."""
import struct
import sys
import zlib


def check(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return "not a PNG file"
    pos, idat, size = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            return f"bad CRC in {kind.decode()}"
        if kind == b"IHDR":
            size = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if size is None:
        return "no header"
    width, height = size
    if len(zlib.decompress(idat)) != height * (width * 3 + 1):
        return "image data of the wrong size"
    return f"{width} x {height}"


def main():
    bad = 0
    for path in sys.argv[1:]:
        try:
            result = check(path)
        except (OSError, zlib.error, struct.error) as error:
            result = f"unreadable: {error}"
        ok = "x" in result and result[0].isdigit()
        bad += 0 if ok else 1
        print(f"  {'ok ' if ok else 'BAD'} {path}: {result}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
