#!/usr/bin/env python3
"""Compares kestrune-cli's Life runs with bgolly's on a bounded plane of the board's size.

Every pattern file under a folder (default: Golly's own collection, /usr/share/golly/Patterns) is
read by kestrune-cli; each one that fits the board is stepped by both programs to each of the
generations asked for, bgolly given the pattern where Golly places it (an RLE without a position
line is centred: its top-left cell at minus half its header's size, rounded down; Life 1.05, 1.06
and macrocell coordinates are absolute), and the two boards are compared cell by cell.

    bench/compare_golly.py [--cli build/plain/cli/kestrune-cli] [--generations 1,7,50,200] [FOLDER]

It prints one line per pattern that fits and differs, then the counts: patterns tried, fit, equal,
different, and refused with each reason. With --fixture OUT, it instead writes, for each pattern
given after it, the board bgolly reaches at the one generation asked for as a whole-board RLE
(OUT/<name>.rle), the fixture a test compares the program's own run with.
"""

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

GRID = 50  # the board's side, doc/board_size.h
MIDDLE = GRID // 2  # the plane's (0, 0) on the board


def golly_input(text):
    """The text bgolly is given: an RLE without a position line gets the one Golly's centring gives
    (bgolly itself puts an RLE's top-left cell at the plane's middle)."""
    body = text.lstrip("\ufeff")
    if body.startswith(("#Life", "[M2]")) or "Pos=" in body:
        return text
    header = re.search(r"^\s*x\s*=\s*(\d+)\s*,\s*y\s*=\s*(\d+)", body, re.M)
    if not header:
        return text
    width, height = int(header.group(1)), int(header.group(2))
    return "#CXRLE Pos=%d,%d\n%s" % (-(width // 2), -(height // 2), body)


def macrocell_cells(text):
    """The live cells of a two-state macrocell text, in the plane (the root's top-left at
    (-2^(k-1), 1 - 2^(k-1)), as bgolly writes it)."""
    nodes = [None]
    for line in text.split("\n"):
        if not line or line[0] in "[#":
            continue
        if line[0] in ".*$":
            cells, x, y = [], 0, 0
            for c in line:
                if c == "$":
                    x, y = 0, y + 1
                    continue
                if c == "*":
                    cells.append((x, y))
                x += 1
            nodes.append((3, cells))
        else:
            k, a, b, c, d = map(int, line.split())
            nodes.append((k, (a, b, c, d)))
    if len(nodes) == 1:
        return set()
    live = set()

    def lay_out(index, left, top):
        if index == 0:
            return
        level, content = nodes[index]
        if level == 3:
            for x, y in content:
                live.add((left + x, top + y))
            return
        half = 1 << (level - 1)
        lay_out(content[0], left, top)
        lay_out(content[1], left + half, top)
        lay_out(content[2], left, top + half)
        lay_out(content[3], left + half, top + half)

    root_level = nodes[-1][0]
    half = 1 << (root_level - 1)
    lay_out(len(nodes) - 1, -half, 1 - half)
    return live


def run_bgolly(source, generations, work):
    """The live cells of the plane bgolly reaches from a file on the bounded plane."""
    out = os.path.join(work, "out.mc")
    if os.path.exists(out):
        os.remove(out)
    subprocess.run(["bgolly", "-h", "-r", "B3/S23:P%d,%d" % (GRID, GRID), "-m", str(generations), "-q", "-q",
                    "-o", out, source], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(out) as f:
        return macrocell_cells(f.read())


def bgolly_board(text, extension, generations, work):
    """The board (a set of board cells) bgolly reaches from text on the bounded plane. bgolly
    keeps the cells a pattern has off its bounded plane until the first step, where they still
    give birth inside: the cells placed off the board are dropped first (as the board's --crop
    drops them), and the rest run from a Life 1.06 list of absolute cells."""
    source = os.path.join(work, "in" + extension)
    with open(source, "w") as f:
        f.write(text)
    placed = run_bgolly(source, 0, work)
    on_board = os.path.join(work, "on_board.lif")
    with open(on_board, "w") as f:
        f.write("#Life 1.06\n")
        for x, y in sorted(placed):
            if -MIDDLE <= x < GRID - MIDDLE and -MIDDLE <= y < GRID - MIDDLE:
                f.write("%d %d\n" % (x, y))
    return {(x + MIDDLE, y + MIDDLE) for x, y in run_bgolly(on_board, generations, work)}


def cli_board(cli, path, generations, work):
    """The board kestrune-cli reaches, or the one line of its refusal."""
    out = os.path.join(work, "out.cells")
    run = subprocess.run([cli, "step", path, "-n", str(generations), "-o", out], capture_output=True, text=True)
    if run.returncode != 0:
        return None, run.stderr.strip().split("\n")[-1]
    live = set()
    with open(out) as f:
        rows = [line for line in f.read().split("\n") if line and not line.startswith("!")]
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c == "O":
                live.add((x, y))
    return live, None


def refusal_reason(message, path):
    """A refusal's reason without the file's name and details, to count alike ones together."""
    reason = message.split(path + ": ", 1)[-1]
    for pattern, kind in [(r"the rule .*\(Larger than Life\)", "a Larger than Life rule"),
                          (r"the rule .*\(Generations\)", "a Generations rule"),
                          (r"the rule ", "another rule"),
                          (r"the universe is a torus", "a torus"),
                          (r"the universe is a Klein bottle", "a Klein bottle"),
                          (r"the universe is a bounded plane", "a bounded plane of another size"),
                          (r"the universe is", "another topology"),
                          (r"span .* more than the", "larger than the board"),
                          (r"reaches outside", "reaches outside the board"),
                          (r"an MCell file", "an MCell file (multi-state rules)"),
                          (r"multi-state", "a multi-state macrocell"),
                          (r"unexpected file format", "no pattern format read here (read as a document)")]:
        if re.search(pattern, reason):
            return kind
    return reason


def write_rle(live, path, name):
    """A whole-board RLE of the board's live cells, in lines of at most 70 characters."""
    items, empty_rows = [], 0
    for y in range(GRID):
        row = "".join("o" if (x, y) in live else "b" for x in range(GRID)).rstrip("b")
        if not row:
            empty_rows += 1
            continue
        ends = empty_rows + (1 if items else 0)
        if ends:
            items.append(("%d" % ends if ends > 1 else "") + "$")
        empty_rows = 0
        for run in re.finditer(r"o+|b+", row):
            n = len(run.group(0))
            items.append(("%d" % n if n > 1 else "") + run.group(0)[0])
    items.append("!")
    lines, line = [], ""
    for item in items:
        if len(line) + len(item) > 70:
            lines.append(line)
            line = ""
        line += item
    lines.append(line)
    with open(path, "w") as f:
        f.write("#N %s\nx = %d, y = %d, rule = B3/S23:P%d,%d\n%s\n" % (name, GRID, GRID, GRID, GRID, "\n".join(lines)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", default="build/plain/cli/kestrune-cli")
    parser.add_argument("--generations", default="1,7,50,200")
    parser.add_argument("--fixture", metavar="OUT")
    parser.add_argument("paths", nargs="*", default=["/usr/share/golly/Patterns"])
    args = parser.parse_args()
    generations = [int(g) for g in args.generations.split(",")]
    work = tempfile.mkdtemp(prefix="compare-golly-")

    if args.fixture:
        for path in args.paths:
            with open(path, errors="replace") as f:
                text = f.read()
            name, extension = os.path.splitext(os.path.basename(path))
            for g in generations:
                write_rle(bgolly_board(golly_input(text), extension, g, work),
                          os.path.join(args.fixture, "%s.gen%d.rle" % (name, g)), "%s at generation %d" % (name, g))
        return 0

    files = []
    for root in args.paths:
        for folder, _, names in os.walk(root):
            files += [os.path.join(folder, n) for n in sorted(names)]
    counts = collections.Counter()
    refused = collections.Counter()
    for path in sorted(files):
        if path.endswith((".zip", ".gz", ".lua", ".py", ".txt", ".html", ".png")):
            refused["compressed or not a pattern file (" + os.path.splitext(path)[1] + ")"] += 1
            counts["tried"] += 1
            continue
        counts["tried"] += 1
        first, reason = cli_board(args.cli, path, 0, work)
        if first is None:
            refused[refusal_reason(reason, path)] += 1
            continue
        counts["fit"] += 1
        with open(path, errors="replace") as f:
            text = golly_input(f.read())
        different = []
        for g in generations:
            ours, _ = cli_board(args.cli, path, g, work)
            theirs = bgolly_board(text, os.path.splitext(path)[1], g, work)
            counts["live cells compared"] += len(theirs)
            if ours != theirs:
                different.append("%d (%d cells differ)" % (g, len(ours ^ theirs)))
        if different:
            counts["different"] += 1
            print("different: %s at generation %s" % (path, ", ".join(different)))
        else:
            counts["equal"] += 1
    print("patterns tried: %d, fit: %d, equal: %d, different: %d (generations %s; %d live cells compared)" %
          (counts["tried"], counts["fit"], counts["equal"], counts["different"], args.generations,
           counts["live cells compared"]))
    print("refused: %d" % sum(refused.values()))
    for reason, n in refused.most_common():
        print("  %4d  %s" % (n, reason))
    return 0 if counts["different"] == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
