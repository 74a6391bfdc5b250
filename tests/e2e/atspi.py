#!/usr/bin/python3
"""Finds the program's controls on the screen through the accessibility tree (AT-SPI), as a
screen reader does: by role and name, never by a place copied from the program's code.

  atspi.py where ROLE NAME     prints the centre of the showing control, "X Y", in screen pixels
  atspi.py text ROLE NAME      prints the control's whole text (its text interface)
  atspi.py lines ROLE NAME     prints the control's text line by line, as a screen reader reads
                               it with the arrows (the text interface's lines), one a line
  atspi.py attributes ROLE NAME
                               prints the attributes of the control's text ("language:fr" ...)
  atspi.py locale              prints the locale the program tells a screen reader it speaks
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


def has_text(node):
    try:
        return "Text" in pyatspi.listInterfaces(node)
    except Exception:
        return False


def find(role, name, text=False):
    app = application()
    if app is None:
        return None
    for node, _ in walk(app):
        if matches(node, role, name) and showing(node) and (not text or has_text(node)):
            return node
    return None


def wait_for(role, name, present=True, timeout=15.0, text=False):
    end = time.monotonic() + timeout
    while True:
        node = find(role, name, text)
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


def lines(node):
    """The lines of a text, walked as a screen reader walks them, each without its line end."""
    t = node.queryText()
    out, offset = [], 0
    while offset < t.characterCount:
        line, start, end = t.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            break
        out.append(line.rstrip("\n"))
        offset = end
    return out


def locale():
    """The locale the program answers a screen reader's question with (the AT-SPI application's)."""
    from gi.repository import Gio, GLib
    app = application()
    if app is None:
        return None
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    a11y = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    return a11y.call_sync(app.app.bus_name, app.path, "org.a11y.atspi.Application", "GetLocale",
                          GLib.Variant("(u)", (0,)), GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                          None).unpack()[0]


def main(argv):
    if len(argv) == 2 and argv[1] == "dump":
        dump()
        return 0
    if len(argv) == 2 and argv[1] == "locale":
        print(locale())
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
    node = wait_for(role, name, text=verb in ("text", "lines", "attributes"))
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
    elif verb == "lines":
        print("\n".join(lines(node)))
    elif verb == "attributes":
        print(";".join(sorted(node.queryText().getAttributeRun(0, False)[0])))
    elif verb != "wait":
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
