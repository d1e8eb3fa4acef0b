#!/usr/bin/env python3
"""Puts the track maps that `derrape-tracks --svg DIR` draws side by side in one SVG.

usage: contact_sheet.py DIR OUT.svg   (every DIR/*.svg, in name order, four to a row)
"""
import os
import re
import sys

CELL_W, CELL_H, COLUMNS, GAP = 420, 300, 4, 10


def main():
    folder, out = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(folder) if n.endswith(".svg"))
    cells = []
    for i, name in enumerate(names):
        text = open(os.path.join(folder, name)).read()
        m = re.search(r'<svg[^>]*width="([\d.]+)" height="([\d.]+)"[^>]*>', text)
        w, h = float(m.group(1)), float(m.group(2))
        body = text[m.end():text.rindex("</svg>")]
        col, row = i % COLUMNS, i // COLUMNS
        x, y = GAP + col * (CELL_W + GAP), GAP + row * (CELL_H + GAP)
        cells.append(f'<svg x="{x}" y="{y}" width="{CELL_W}" height="{CELL_H}" '
                     f'viewBox="0 0 {w} {h}" preserveAspectRatio="xMidYMid meet">{body}</svg>')
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    width = GAP + COLUMNS * (CELL_W + GAP)
    height = GAP + rows * (CELL_H + GAP)
    with open(out, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">\n'
                f'<rect width="{width}" height="{height}" fill="#223"/>\n')
        f.write("\n".join(cells))
        f.write("\n</svg>\n")


if __name__ == "__main__":
    main()
