#!/usr/bin/env python3
"""Writes the "ratio" column of the benchmark table from benchmark outputs.

    benchmark_table.py TABLE.md FOLDER

FOLDER holds NAME.out files, the output of each benchmark program run with the ratio reporter
(bench/Ratio.h), which ends with a table of "case  ours/ref" lines. The row of TABLE.md whose first
cell names `NAME` gets those figures in its last cell: the single figure, a few named cases, or the
range of many. Rows without an output file, or whose output holds no figures, stay as they are.
"""

import pathlib
import re
import sys

FIGURE = re.compile(r"^(\S+)\s+([0-9]+\.[0-9]+)\s*$")


def figures(text):
    """The (case, ratio) pairs after the reporter's "case ... ours/ref" heading."""
    pairs = []
    seen_heading = False
    for line in text.splitlines():
        if re.match(r"^case\s+ours/ref\s*$", line):
            seen_heading = True
            pairs = []
            continue
        if seen_heading:
            match = FIGURE.match(line)
            if match:
                pairs.append((match.group(1).rstrip("/"), float(match.group(2))))
    return pairs


def cell(pairs):
    """The table cell for a benchmark's figures."""
    if len(pairs) == 1:
        return f"{pairs[0][1]:.2f}"
    if len(pairs) <= 4:
        return "; ".join(f"{name} {ratio:.2f}" for name, ratio in pairs)
    ratios = [ratio for _, ratio in pairs]
    return f"{min(ratios):.2f} to {max(ratios):.2f} ({len(pairs)} cases)"


def main():
    table_path = pathlib.Path(sys.argv[1])
    outputs = pathlib.Path(sys.argv[2])
    lines = table_path.read_text().splitlines(keepends=True)
    changed = 0
    for index, line in enumerate(lines):
        match = re.match(r"^\| `(bench_[A-Za-z0-9_]+)`", line)
        if not match:
            continue
        output = outputs / (match.group(1) + ".out")
        if not output.exists():
            continue
        pairs = figures(output.read_text(errors="replace"))
        if not pairs:
            continue
        cells = line.rstrip("\n").split("|")
        # "| a | b | c | d | ratio |" splits into ["", a, b, c, d, ratio, ""].
        if len(cells) < 3:
            continue
        cells[-2] = " " + cell(pairs) + " "
        lines[index] = "|".join(cells) + "\n"
        changed += 1
    table_path.write_text("".join(lines))
    print(f"benchmarks: {changed} row(s) of {table_path} written")


if __name__ == "__main__":
    main()
