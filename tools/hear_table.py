#!/usr/bin/python3
# Hears the game the way a screen reader does, through the accessibility bus (AT-SPI).
#
# Needs: at-spi2-core, dbus-x11, python3-pyatspi (Debian). Run it in the same session bus as
# the program, with Qt's bridge forced on:
#
#   Xvfb :93 -screen 0 1024x768x24 &
#   export DISPLAY=:93 $(dbus-launch)          # a session bus: DBUS_SESSION_BUS_ADDRESS
#   /usr/libexec/at-spi-bus-launcher --launch-immediately &
#   QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/tablora &
#   /usr/bin/python3 tools/hear_table.py listen > heard.txt &   # what a reader is told
#   /usr/bin/python3 tools/hear_table.py tree                   # the accessible tree, once
#
# listen prints one line per event: the event, then the object as a reader says it (#number,
# role, name, description, states). The object is asked when the line is printed, which may
# be a little after the event: a name or state shown can already be a later one. --app NAME
# (default tablora, '' for every program) keeps to one program; --seconds N stops after N
# seconds. tree prints the program's windows and everything in them.

import argparse
import signal
import sys

import pyatspi
from gi.repository import GLib

EVENTS = [
    "focus:",
    "object:state-changed:focused",
    "object:state-changed:selected",
    "object:state-changed:showing",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:announcement",
    "window:activate",
]

# What a reader mentions of an object's states; the rest (visible, enabled, ...) is noise.
TOLD_STATES = {
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_SELECTED: "selected",
    pyatspi.STATE_SELECTABLE: "selectable",
    pyatspi.STATE_SHOWING: "showing",
    pyatspi.STATE_SENSITIVE: "sensitive",
    pyatspi.STATE_ACTIVE: "active",
}


def safe(call, default=""):
    try:
        return call()
    except Exception:  # the object went away meanwhile: say what is left
        return default


def states(acc):
    st = safe(acc.getState, None)
    if st is None:
        return "gone"
    return ",".join(word for state, word in TOLD_STATES.items() if st.contains(state))


def tag(acc):
    """A short number for the object, the same for as long as it lives (its bus path)."""
    path = safe(lambda: acc.path)
    last = path.rsplit("/", 1)[-1]
    return f"#{int(last) - 2**31}" if last.isdigit() and int(last) >= 2**31 else f"#{last}"


def spoken(acc):
    """The object as a reader says it: role, name, description, states."""
    role = safe(acc.getRoleName, "?")
    name = safe(lambda: acc.name)
    description = safe(lambda: acc.description)
    text = f"{tag(acc)} [{role}] '{name}'"
    if description:
        text += f" / '{description}'"
    return text + f" {{{states(acc)}}}"


def app_name(acc):
    return safe(lambda: acc.getApplication().name, "")


def actions(acc):
    action = safe(acc.queryAction, None)
    if action is None:
        return ""
    names = [safe(lambda i=i: action.getName(i)) for i in range(safe(lambda: action.nActions, 0))]
    return f" actions={names}" if names else ""


def listen(args):
    counter = {"n": 0}

    def on_event(event):
        source = event.source
        if args.app and app_name(source).lower() != args.app.lower():
            return
        counter["n"] += 1
        detail = ""
        if event.type.startswith("object:state-changed"):
            detail = f" ={event.detail1}"
        elif isinstance(event.any_data, str) and event.any_data:
            detail = f" '{event.any_data}'"
        print(f"{counter['n']:4} {event.type}{detail}: {spoken(source)}", flush=True)

    pyatspi.Registry.registerEventListener(on_event, *EVENTS)
    if args.seconds:
        GLib.timeout_add_seconds(args.seconds, pyatspi.Registry.stop)
    signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
    print("listening", flush=True)
    pyatspi.Registry.start()


def tree(args):
    desktop = pyatspi.Registry.getDesktop(0)
    found = False
    for app in desktop:
        if app is None or (args.app and safe(lambda: app.name).lower() != args.app.lower()):
            continue
        found = True
        walk(app, 0, args.depth)
    if not found:
        print(f"no program '{args.app}' on the bus", file=sys.stderr)
        return 1
    return 0


def walk(acc, depth, max_depth):
    print("  " * depth + spoken(acc) + actions(acc))
    if depth >= max_depth:
        return
    for i in range(safe(lambda: acc.childCount, 0)):
        child = safe(lambda i=i: acc.getChildAtIndex(i), None)
        if child is not None:
            walk(child, depth + 1, max_depth)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("what", choices=["listen", "tree"])
    parser.add_argument("--app", default="tablora", help="program name on the bus ('' for all)")
    parser.add_argument("--seconds", type=int, default=0, help="listen: stop after this long")
    parser.add_argument("--depth", type=int, default=12, help="tree: how deep to go")
    args = parser.parse_args()
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quiet when piped into head
    if args.what == "listen":
        listen(args)
        return 0
    return tree(args)


if __name__ == "__main__":
    sys.exit(main())
