# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks an application's windows on the accessibility bus, as a screen reader does, and
fails on every control that takes the keyboard focus but has no name to read out.

    a11y_walk.py APPLICATION-NAME [SECONDS]

With A11Y_LIST=1 in the environment it also lists every control it checked, with its name,
labels and description.

Run by tools/a11y-check, inside the buses it starts."""
import os
import sys
import time

import pyatspi

NODE_LIMIT = 5000      # a runaway tree is a fault of its own, not a reason to hang
MIN_CONTROLS = 10      # fewer means the program's tree was not there to walk
# Rows and cells are named by what they hold; it is the controls around them that need names.
ITEM_ROLES = {"list item", "table cell", "tree item", "menu item", "check menu item", "radio menu item",
              "page tab", "column header", "row header", "table row"}


def find_application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.name == name and any(
                        w.getState().contains(pyatspi.STATE_SHOWING) for w in app):
                    return app
            except Exception:  # an application leaving the bus while we look
                continue
        time.sleep(0.2)
    return None


def speakable(name):
    return any(c.isalnum() for c in name or "")


def label_names(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def fault(node, role):
    if not speakable(node.name):
        return "no name"
    # A list box is read as its chosen item; what it is comes from its label.
    if role == "combo box" and not any(speakable(n) for n in label_names(node)):
        return "no label"
    return None


def walk(node, path, out):
    out["seen"] += 1
    if out["seen"] > NODE_LIMIT:
        raise RuntimeError("more than %d nodes" % NODE_LIMIT)
    role = node.getRoleName()
    here = path + [role + (" '%s'" % node.name if node.name else "")]
    if node.getState().contains(pyatspi.STATE_FOCUSABLE) and role not in ITEM_ROLES | {"frame", "dialog"}:
        out["controls"] += 1
        if os.environ.get("A11Y_LIST"):
            print("%-12s %-30r labels=%r description=%r" % (role, node.name, label_names(node), node.description))
        problem = fault(node, role)
        if problem:
            out["faults"].append("%s: %s" % (problem, " > ".join(here)))
    for child in node:
        if child is not None:
            walk(child, here, out)


def main():
    name = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 15
    app = find_application(name, seconds)
    if app is None:
        print("a11y-walk: no application '%s' with a window showing appeared on the accessibility bus" % name,
              file=sys.stderr)
        return 1
    out = {"seen": 0, "controls": 0, "faults": []}
    for window in app:
        walk(window, [], out)
    if out["controls"] < MIN_CONTROLS:
        print("a11y-walk: only %d focusable controls found; the tree is not all there" % out["controls"],
              file=sys.stderr)
        return 1
    for line in out["faults"]:
        print(line, file=sys.stderr)
    print("a11y-walk: %d focusable controls, %d unnamed" % (out["controls"], len(out["faults"])))
    return 1 if out["faults"] else 0


if __name__ == "__main__":
    sys.exit(main())
