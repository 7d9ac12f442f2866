#!/usr/bin/env python3
"""Writes the seed corpus of the document loader: valid files of both types, 2636 bytes each.

The layout, all little-endian: step delay, Life colour, Sort colour (32 bits each), the 30 values
(32-bit signed), the 2500 cells column by column (a byte each), the grid-lines flag (32 bits).
Run it from this folder; the files are committed, so it is needed only to change them.
"""
import random
import struct
from pathlib import Path

LIFE_COLOUR = 0x0050FF0A
SORT_COLOUR = 0x00500AFF
GRID = 50


def document(speed, life, sort, values, cells, grid):
    assert len(values) == 30 and len(cells) == GRID * GRID
    return (struct.pack("<iII", speed, life, sort) + struct.pack("<30i", *values) + bytes(cells) +
            struct.pack("<I", grid))


def cells_with(alive):
    cells = [0] * (GRID * GRID)
    for x, y in alive:
        cells[x * GRID + y] = 1
    return cells


def main():
    rng = random.Random(8)
    folder = Path("document_loader")
    folder.mkdir(exist_ok=True)
    glider = cells_with([(1, 0), (2, 1), (0, 2), (1, 2), (2, 2)])
    seeds = {
        "glider.lif": document(20, LIFE_COLOUR, SORT_COLOUR, [rng.randint(1, 29) for _ in range(30)], glider, 1),
        "random.lif": document(5, LIFE_COLOUR, SORT_COLOUR, [rng.randint(1, 29) for _ in range(30)],
                               [int(rng.random() < 0.1) for _ in range(GRID * GRID)], 0),
        "descending.sor": document(50, LIFE_COLOUR, SORT_COLOUR, list(range(30, 0, -1)), [0] * (GRID * GRID), 0),
        "extremes.sor": document(2147483642, 0xFFFFFFFF, 0, [(-1) ** i * (2**31 - 1 - i) for i in range(30)],
                                 [i % 256 for i in range(GRID * GRID)], 7),
        "negative_delay.lif": document(-500, 0x000000FF, 0x00FF0000, [0] * 30, cells_with([(49, 49), (0, 0)]), 1),
    }
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
