#!/usr/bin/python3
"""Finds the program's controls on the screen through the accessibility tree (AT-SPI), as a
screen reader does: by role and name, never by a place copied from the program's code.

  atspi.py where CONTROL     the centre of the control, "X Y", once it shows in the active window
  atspi.py box CONTROL       its box on the screen, "W H X Y" (the order of a crop)
  atspi.py group CONTROL     the box its group's controls cover (the group being its parent, whose
                             border is left out), "W H X Y"
  atspi.py beside CONTROL    the strip right of it, on its row, as far as its group's controls
                             reach, "W H X Y"
  atspi.py text CONTROL      its whole text (its text interface)
  atspi.py lines CONTROL     its text line by line, as a screen reader reads it with the arrows
                             (the text interface's lines), one a line
  atspi.py attributes CONTROL
                             the attributes of its text ("language:fr" ...)
  atspi.py locale            the locale the program tells a screen reader it speaks
  atspi.py wait CONTROL      waits until it shows
  atspi.py active CONTROL    waits until it shows in the active window
  atspi.py checked CONTROL   waits until it shows checked
  atspi.py gone CONTROL      waits until none shows
  atspi.py dump              prints the showing tree (role, name, extents), for a scenario's author

CONTROL is ROLE NAME, then any of: "in ROLE NAME" (inside that control), "with ROLE NAME" (in
the same group as that control), "reading TEXT" (whose text, through its text interface, is
TEXT; a TEXT starting with ~ is a regular expression sought in it, as a screen reader's find
seeks a text), "nth K" (the K-th such control, from 1, in the tree's order). The verbs that read
a text seek only the controls that have one (a text interface).
ROLE is AT-SPI's role name ("push button", "radio button", "label", "dialog", "frame"...), NAME
the accessible name, exactly; a NAME starting with ~ is a regular expression. The program is the
process ORVANE_PID names, else the application named orvane. The active window's controls come
first. Waits last up to ATSPI_WAIT seconds (30: a loaded machine); each ends 0 when met, 1
otherwise, saying what was there.
"""
import os
import re
import sys
import time

import pyatspi


def application():
    pid = os.environ.get("ORVANE_PID")
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(i)
            if app is None:
                continue
            if (app.get_process_id() == int(pid)) if pid else app.name == "orvane":
                return app
        except Exception:
            continue
    return None


def has(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def children(node):
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield child


def walk(node, depth=0):
    """Every showing control under node, with its depth; what does not show is not entered."""
    for child in children(node):
        if has(child, pyatspi.STATE_SHOWING):
            yield child, depth
            yield from walk(child, depth + 1)


def windows():
    """The program's showing windows, the active one first."""
    app = application()
    if app is None:
        return []
    shown = [w for w in children(app) if has(w, pyatspi.STATE_SHOWING)]
    return sorted(shown, key=lambda w: not has(w, pyatspi.STATE_ACTIVE))


def like(pattern, said):
    """Whether a name or a text is PATTERN: exactly, or, for a PATTERN starting with ~, holding
    what that regular expression finds."""
    if pattern.startswith("~"):
        return re.search(pattern[1:], said) is not None
    return said == pattern


def matches(node, role, name):
    try:
        return node.getRoleName() == role and like(name, node.name or "")
    except Exception:
        return False


def under(roots, role, name, roots_too):
    """The showing controls of this role and name under the roots, in order."""
    for root in roots:
        if roots_too and matches(root, role, name):
            yield root
        for node, _ in walk(root):
            if matches(node, role, name):
                yield node


def parse(words):
    """CONTROL's words as (role, name, [(how, role, name)...], nth, text or None)."""
    if len(words) < 2:
        raise ValueError("a control is ROLE NAME")
    role, name, rest = words[0], words[1], words[2:]
    scopes, nth, reading = [], 1, None
    while rest:
        if rest[0] in ("in", "with") and len(rest) >= 3:
            scopes.append((rest[0], rest[1], rest[2]))
            rest = rest[3:]
        elif rest[0] == "reading" and len(rest) >= 2:
            reading = rest[1]
            rest = rest[2:]
        elif rest[0] == "nth" and len(rest) >= 2 and rest[1].isdigit() and int(rest[1]) >= 1:
            nth = int(rest[1])
            rest = rest[2:]
        else:
            raise ValueError(f"cannot read {' '.join(rest)!r}")
    return role, name, scopes, nth, reading


def has_text(node):
    try:
        return "Text" in pyatspi.listInterfaces(node)
    except Exception:
        return False


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def reads(node, reading):
    try:
        return like(reading, text_of(node))
    except Exception:
        return False


def find(control, active_only=False, text=False):
    role, name, scopes, nth, reading = control
    tops = windows()
    if active_only:
        tops = [w for w in tops if has(w, pyatspi.STATE_ACTIVE)]
    # The windows themselves are sought too; a scope's control is not sought among its matches.
    roots, roots_too = tops, True
    for how, srole, sname in scopes:
        found = list(under(roots, srole, sname, roots_too))
        roots, roots_too = (found if how == "in" else [f.parent for f in found if f.parent is not None]), False
    found = (n for n in under(roots, role, name, roots_too)
             if (not text or has_text(n)) and (reading is None or reads(n, reading)))
    for seen, node in enumerate(found, start=1):
        if seen == nth:
            return node
    return None


def checked(node):
    return node if node is not None and has(node, pyatspi.STATE_CHECKED) else None


def wait_for(test, timeout):
    end = time.monotonic() + timeout
    while True:
        result = test()
        if result is not None or time.monotonic() > end:
            return result
        time.sleep(0.1)


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def reach(group):
    """How far the group's showing controls reach: left, top, right, bottom."""
    boxes = [extents(c) for c in children(group) if has(c, pyatspi.STATE_SHOWING)]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes),
            max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes))


def dump(out):
    shown = windows()
    if not shown:
        print("no window of the program shows", file=out)
    for window in shown:
        for node, depth in [(window, -1)] + list(walk(window)):
            try:
                x, y, w, h = extents(node)
                where = f"{x},{y} {w}x{h}"
            except Exception:
                where = "?"
            state = " (active)" if depth < 0 and has(node, pyatspi.STATE_ACTIVE) else ""
            print("  " * (depth + 1) + f'{node.getRoleName()} "{node.name}" {where}{state}', file=out)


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
    if argv[1:] == ["dump"]:
        dump(sys.stdout)
        return 0
    if argv[1:] == ["locale"]:
        print(locale())
        return 0
    verbs = ("where", "box", "group", "beside", "text", "lines", "attributes", "wait", "active", "checked", "gone")
    try:
        if len(argv) < 2 or argv[1] not in verbs:
            raise ValueError("no such verb")
        verb, control = argv[1], parse(argv[2:])
    except ValueError as e:
        print(f"atspi.py: {e}\n{__doc__}", file=sys.stderr)
        return 2
    timeout = float(os.environ.get("ATSPI_WAIT", "30"))
    said = " ".join(repr(w) for w in argv[2:])
    if verb == "gone":
        if wait_for(lambda: True if find(control) is None else None, timeout) is None:
            print(f"{said} still shows; showing:", file=sys.stderr)
            dump(sys.stderr)
            return 1
        return 0
    if verb == "checked":
        node = wait_for(lambda: checked(find(control)), timeout)
    else:
        reads = verb in ("text", "lines", "attributes")
        node = wait_for(lambda: find(control, active_only=verb in ("where", "active"), text=reads), timeout)
    if node is None:
        where = " in the active window" if verb in ("where", "active") else ""
        print(f"no {said}{' checked' if verb == 'checked' else ''} shows{where}; showing:", file=sys.stderr)
        dump(sys.stderr)
        return 1
    x, y, w, h = extents(node)
    if verb == "where":
        print(x + w // 2, y + h // 2)
    elif verb == "box":
        print(w, h, x, y)
    elif verb == "group":
        left, top, right, bottom = reach(node.parent)
        print(right - left, bottom - top, left, top)
    elif verb == "beside":
        right = reach(node.parent)[2]
        print(max(right - (x + w), 1), h, x + w, y)
    elif verb == "text":
        print(text_of(node))
    elif verb == "lines":
        print("\n".join(lines(node)))
    elif verb == "attributes":
        print(";".join(sorted(node.queryText().getAttributeRun(0, False)[0])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
