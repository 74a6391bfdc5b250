#!/usr/bin/python3
"""Finds the boxes a window manager draws at the right of a title bar from its pixels: the close
box's cross, the maximise box's square, the minimise box's bar, as a person sees them.

  titlebar.py PICTURE X Y    PICTURE a grey picture (binary PGM) of the title bar, whose top-left
                             corner is at X Y on the screen; prints each box found, rightmost
                             first, as "NAME X Y" (its centre on the screen), one a line

The ink is what stands out darker than the bar's own colour (an inactive bar's boxes are drawn
paler, not away). Walking left from the bar's right end, the boxes come first; the first mark
that is none of them (the title's last letter) ends the walk, so the title's letters are never
taken for a box.
"""
import sys
from collections import Counter


def read_pgm(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P5" or int(fields[3]) > 255:
        sys.exit("titlebar.py: not an 8-bit binary PGM")
    w, h = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:pos + 1 + w * h]
    if len(pixels) != w * h:
        sys.exit("titlebar.py: the picture is cut short")
    return w, h, pixels


def marks(w, h, ink):
    """The connected marks of ink (8-neighbours), each as its set of (x, y)."""
    seen, found = set(), []
    for start in ink:
        if start in seen:
            continue
        seen.add(start)
        stack, mark = [start], set()
        while stack:
            x, y = stack.pop()
            mark.add((x, y))
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    n = (x + dx, y + dy)
                    if n in ink and n not in seen:
                        seen.add(n)
                        stack.append(n)
        found.append(mark)
    return found


def kind(mark):
    """close, maximise, minimise or None, from the mark's shape."""
    xs = [x for x, _ in mark]
    ys = [y for _, y in mark]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    w, h = x1 - x0 + 1, y1 - y0 + 1

    def near(x, y):
        return any((x + dx, y + dy) in mark for dx in (-1, 0, 1) for dy in (-1, 0, 1))

    if w >= 5 and h <= 3 and w >= 3 * h:
        return "minimise"
    if w < 5 or h < 5 or abs(w - h) > 2:
        return None
    centre = near((x0 + x1) // 2, (y0 + y1) // 2)
    # A cross: ink at its four corners and its centre, none at the middle of its sides.
    if all(near(x, y) for x in (x0, x1) for y in (y0, y1)) and centre and \
            ((x0 + x1) // 2, y0) not in mark and (x0, (y0 + y1) // 2) not in mark:
        return "close"
    # A square: its four sides whole (a letter's round corners are not), its middle empty.
    sides = all((x, y) in mark for x in range(x0, x1 + 1) for y in (y0, y1)) and \
        all((x, y) in mark for x in (x0, x1) for y in range(y0, y1 + 1))
    if sides and not centre:
        return "maximise"
    return None


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    w, h, pixels = read_pgm(sys.argv[1])
    left, top = int(sys.argv[2]), int(sys.argv[3])
    bar = Counter(pixels).most_common(1)[0][0]
    ink = {(i % w, i // w) for i, p in enumerate(pixels) if p <= bar - 60}
    # The frame's own lines run across the bar or down its whole height: not marks.
    found = [m for m in marks(w, h, ink)
             if max(x for x, _ in m) - min(x for x, _ in m) < h and
             max(y for _, y in m) - min(y for _, y in m) < h * 3 // 4]
    found.sort(key=lambda m: -max(x for x, _ in m))
    for mark in found:
        name = kind(mark)
        if name is None:
            break
        xs = [x for x, _ in mark]
        ys = [y for _, y in mark]
        print(name, left + (min(xs) + max(xs)) // 2, top + (min(ys) + max(ys)) // 2)


if __name__ == "__main__":
    main()
