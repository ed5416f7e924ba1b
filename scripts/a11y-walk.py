#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tallyvault developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks Tallyvault's accessibility tree over AT-SPI and counts what assistive tools hear.

Run by scripts/a11y-check inside a session bus and a virtual display, with the program
already started. Prints every focusable object without a name, a summary by role, and the
number of events the program sends in an idle period.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = sys.argv[1] if len(sys.argv) > 1 else "tallyvault"
IDLE_SECONDS = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
WALK_ONLY = len(sys.argv) > 3 and sys.argv[3] == "--walk-only"


def find_app():
    deadline = time.time() + 30
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name and app.name.lower() == APP_NAME.lower():
                return app
        time.sleep(0.5)
    return None


def walk(node, path, out, depth=0):
    if node is None or depth > 60:
        return
    try:
        role = node.getRoleName()
        name = node.name or ""
        states = node.getState()
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        out.append((path, role, name, focusable))
        count = node.childCount
    except Exception as e:  # an object gone while walking
        out.append((path, "gone", str(e), False))
        return
    # A list of thousands of rows says nothing more by each row.
    if role in ("list", "table", "tree table", "list box") and count > 40:
        count = 40
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        walk(child, path + "/" + role.replace(" ", "-") + ("[%s]" % name[:20] if name else "") + ":" + str(i), out, depth + 1)


def select_tab(app, caption):
    """Selects the main window's tab with this caption, as a user clicking it would."""
    stack = [app]
    while stack:
        node = stack.pop()
        try:
            if node.getRoleName() == "page tab list":
                for i in range(node.childCount):
                    tab = node.getChildAtIndex(i)
                    if tab.name == caption and tab.getState().contains(pyatspi.STATE_SHOWING):
                        action = tab.queryAction()
                        for a in range(action.nActions):
                            if action.getName(a) in ("press", "click", "switch"):
                                action.doAction(a)
                                return True
                        action.doAction(0)
                        return True
                continue
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return False


def main():
    app = find_app()
    if app is None:
        print("application %s not found on the accessibility bus" % APP_NAME)
        return 2
    nodes = []
    # The About tab makes its document panes when it is first shown: walk it too, then come
    # back home, where the program idles.
    if select_tab(app, "About / Help"):
        time.sleep(4)
        walk(app, "", nodes)
        select_tab(app, "Tallyvault")
        time.sleep(1)
    else:
        print("the About / Help tab was not found")
    walk(app, "", nodes)
    seen = set()
    unique = []
    for n in nodes:
        if n[0] not in seen:
            seen.add(n[0])
            unique.append(n)
    nodes = unique
    focusable = [n for n in nodes if n[3]]
    unnamed = [n for n in focusable if not n[2].strip()]
    by_role = {}
    for _, role, _, _ in unnamed:
        by_role[role] = by_role.get(role, 0) + 1
    print("objects: %d, focusable: %d, focusable without a name: %d" % (len(nodes), len(focusable), len(unnamed)))
    for role, n in sorted(by_role.items()):
        print("  unnamed %-16s %d" % (role, n))
    for path, role, name, _ in unnamed:
        print("  unnamed: %s %s" % (role, path))
    roles = {}
    for _, role, name, f in nodes:
        if f:
            roles.setdefault(role, []).append(name)
    for role in sorted(roles):
        print("focusable %-14s %3d: %s" % (role, len(roles[role]), ", ".join(sorted(set(roles[role])))[:600]))
    if WALK_ONLY:
        return 0

    def count_events(label):
        counts = {}

        def on_event(event):
            try:
                if event.host_application is None or event.host_application.name.lower() != APP_NAME.lower():
                    return
            except Exception:
                pass
            counts[event.type] = counts.get(event.type, 0) + 1

        pyatspi.Registry.registerEventListener(on_event, "object", "window", "focus", "document")
        GLib.timeout_add(int(IDLE_SECONDS * 1000), lambda: pyatspi.Registry.stop())
        pyatspi.Registry.start()
        pyatspi.Registry.deregisterEventListener(on_event, "object", "window", "focus", "document")
        total = sum(counts.values())
        print("events in %.0f s idle, %s: %d" % (IDLE_SECONDS, label, total))
        for kind, n in sorted(counts.items(), key=lambda kv: -kv[1]):
            print("  %-50s %d" % (kind, n))

    count_events("home tab (the clock showing)")
    # A Fun Facts page counts the seconds since its console's release.
    if select_tab(app, "Master System") and select_tab(app, "Fun Facts"):
        time.sleep(2)
        count_events("a Fun Facts page (its age showing)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
