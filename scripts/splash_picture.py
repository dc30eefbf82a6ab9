#!/usr/bin/env python3
"""Draws the start-up picture resources/splash/Images/plsholdon.png: the wordmark in white block
letters on a blue rounded rectangle, 920 x 300, the lower third left free for the tagline."""
import struct
import sys
import zlib

WIDTH, HEIGHT, RADIUS = 920, 300, 48
BLUE = (0x1F, 0x4E, 0xD8, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)
CELL = 16
LETTERS = {
    "K": ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "T": ["XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."],
    "A": [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "R": ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
}


def inside_rounded(x, y):
    cx = min(max(x, RADIUS), WIDTH - 1 - RADIUS)
    cy = min(max(y, RADIUS), HEIGHT - 1 - RADIUS)
    return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS * RADIUS


def main(path):
    word = "KETTARA"
    word_width = len(word) * 5 * CELL + (len(word) - 1) * CELL
    left, top = (WIDTH - word_width) // 2, 48
    ink = set()
    for i, letter in enumerate(word):
        for row, line in enumerate(LETTERS[letter]):
            for col, mark in enumerate(line):
                if mark == "X":
                    ink.add((i * 6 + col, row))
    rows = []
    for y in range(HEIGHT):
        row = bytearray([0])
        for x in range(WIDTH):
            colour = CLEAR
            if inside_rounded(x, y):
                colour = BLUE
                gx, gy = x - left, y - top
                if gx >= 0 and gy >= 0 and (gx // CELL, gy // CELL) in ink:
                    colour = WHITE
            row += bytes(colour)
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", raw) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/splash/Images/plsholdon.png")
