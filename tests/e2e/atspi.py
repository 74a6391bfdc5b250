#!/usr/bin/python3
"""Finds the program's controls on the screen through the accessibility tree (AT-SPI), as a
screen reader does: by role and name, never by a place copied from the program's code.

  atspi.py where ROLE NAME     prints the centre of the showing control, "X Y", in screen pixels
  atspi.py text ROLE NAME      prints the control's whole text (its text interface)
  atspi.py wait ROLE NAME      waits until such a control is showing
  atspi.py gone ROLE NAME      waits until no such control is showing
  atspi.py dump                prints the showing tree (role, name, extents), for a scenario's author

ROLE is AT-SPI's role name ("push button", "radio button", "text", "dialog", "label"...), NAME
the control's accessible name, exactly; a NAME starting with ~ is a regular expression. Waits
last up to 15 s (a loaded machine); each ends 0 when met, 1 otherwise, saying what was there.
"""
import re
import sys
import time

import pyatspi

APP = "orvane"


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP:
            return app
    return None


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth=0):
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is None:
            continue
        yield child, depth
        yield from walk(child, depth + 1)


def matches(node, role, name):
    try:
        if node.getRoleName() != role:
            return False
        if name.startswith("~"):
            return re.search(name[1:], node.name or "") is not None
        return (node.name or "") == name
    except Exception:
        return False


def find(role, name):
    app = application()
    if app is None:
        return None
    for node, _ in walk(app):
        if matches(node, role, name) and showing(node):
            return node
    return None


def wait_for(role, name, present=True, timeout=15.0):
    end = time.monotonic() + timeout
    while True:
        node = find(role, name)
        if (node is not None) == present:
            return node
        if time.monotonic() > end:
            return None if present else node
        time.sleep(0.1)


def dump():
    app = application()
    if app is None:
        print("no application named", APP)
        return
    for node, depth in walk(app):
        if not showing(node):
            continue
        try:
            e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            where = f"{e.x},{e.y} {e.width}x{e.height}"
        except Exception:
            where = "?"
        print("  " * depth + f"{node.getRoleName()} \"{node.name}\" {where}")


def main(argv):
    if len(argv) == 2 and argv[1] == "dump":
        dump()
        return 0
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    verb, role, name = argv[1:]
    if verb == "gone":
        left = wait_for(role, name, present=False)
        if left is not None:
            print(f"a {role} \"{left.name}\" is still showing", file=sys.stderr)
            return 1
        return 0
    node = wait_for(role, name)
    if node is None:
        print(f"no showing {role} named \"{name}\"; showing:", file=sys.stderr)
        sys.stdout = sys.stderr
        dump()
        return 1
    if verb == "where":
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(e.x + e.width // 2, e.y + e.height // 2)
    elif verb == "text":
        t = node.queryText()
        print(t.getText(0, t.characterCount))
    elif verb != "wait":
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
