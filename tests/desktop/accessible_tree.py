#!/usr/bin/python3
"""Reads Quelmar's window through AT-SPI, as a screen reader does, and checks
what it would say: the toolbar buttons' names, the view's name and role, the
menu items' names, keys and states while their menus are closed, and the
controls of Print Setup and the print dialog, each opened by its keys.
   accessible_tree.py  (the program runs on this session's accessibility bus)"""
import subprocess
import sys
import time

import pyatspi

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def find_application(name, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                frames = [c for c in application if c is not None and c.getRoleName() == "frame"]
                if frames:
                    return application, frames[0]
        time.sleep(0.1)
    sys.exit(f"no application named {name!r} with a frame on the accessibility bus within {seconds} s")


def children(node, role):
    return [child for child in node if child is not None and child.getRoleName() == role]


def states(node):
    return node.getState()


def wait_for(predicate, seconds=5):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


application, frame = find_application("quelmar")
check(frame.name == "Untitled - Quelmar", f"frame named {frame.name!r}")

# The toolbar: each button by its command's name, the overflow by what it does.
bars = children(frame, "tool bar")
check(len(bars) == 1, f"{len(bars)} tool bars")
if bars:
    buttons = [button.name for button in children(bars[0], "push button")]
    check(buttons == ["New", "Open", "Save", "Cut", "Copy", "Paste", "Print", "About"],
          f"toolbar buttons named {buttons}")
    for check_box in children(bars[0], "check box"):
        check(check_box.name != "", "an unnamed check box in the toolbar")

# The view: a picture named by its document.
pictures = children(frame, "image")
check([picture.name for picture in pictures] == ["Untitled"],
      f"pictures in the frame: {[(p.name, p.getRoleName()) for p in pictures]}")
check(not children(frame, "filler") or all(f.name for f in children(frame, "filler")),
      "an unnamed filler in the frame")

# The menus, closed: names without keys, keys as shortcuts, states as shown.
menus = {}
for bar in children(frame, "menu bar"):
    for menu in children(bar, "menu item") + children(bar, "menu"):
        for popup in menu:
            for item in children(popup, "menu item") + children(popup, "check menu item"):
                menus[(menu.name, item.name)] = item
expected_keys = {("File", "New"): "Ctrl+N", ("File", "Open..."): "Ctrl+O", ("File", "Save"): "Ctrl+S",
                 ("File", "Print..."): "Ctrl+P", ("Edit", "Undo"): "Ctrl+Z", ("Edit", "Cut"): "Ctrl+X",
                 ("Edit", "Copy"): "Ctrl+C", ("Edit", "Paste"): "Ctrl+V"}
for (menu, name), item in sorted(menus.items()):
    check("\t" not in name, f"{menu} item named {name!r}, with its key")
for (menu, name), key in expected_keys.items():
    item = menus.get((menu, name))
    check(item is not None, f"no {menu} item named {name!r}; items: {sorted(menus)}")
    if item is not None:
        action = item.queryAction()
        bindings = [action.getKeyBinding(i) for i in range(action.nActions)]
        check(any(key.lower() in binding.lower().replace("<control>", "ctrl+") for binding in bindings),
              f"{menu} › {name} has key bindings {bindings}, not {key}")


def state_of(menu, name, state):
    item = menus.get((menu, name))
    return item is not None and states(item).contains(state)


for name in ("Undo", "Cut", "Copy", "Paste"):
    check(wait_for(lambda: not state_of("Edit", name, pyatspi.STATE_ENABLED)),
          f"Edit › {name} reads as enabled while its command is not")
check(state_of("File", "New", pyatspi.STATE_ENABLED), "File › New reads as disabled")
for name in ("Toolbar", "Status Bar"):
    check(wait_for(lambda: state_of("View", name, pyatspi.STATE_CHECKED)),
          f"View › {name} reads as unchecked while its bar shows")



# The dialogs, each opened by its keys, as a reader's user opens them.
def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True, timeout=10)


def dialog_named(title):
    for window in application:
        if window is not None and window.name == title and window.getRoleName() == "dialog":
            return window
    return None


def controls(node, depth=0):
    """Every control under `node` as (role, name, node), in reading order; a
    list's entries are its drop-down's, not read among the controls."""
    found = []
    for child in node:
        if child is None:
            continue
        found.append((child.getRoleName(), child.name, child))
        if depth < 12 and child.getRoleName() != "combo box":
            found += controls(child, depth + 1)
    return found


def file_menu_showing():
    for bar in children(frame, "menu bar"):
        for menu in children(bar, "menu item") + children(bar, "menu"):
            if menu.name == "File" and any(p is not None and p.getState().contains(pyatspi.STATE_SHOWING)
                                           for p in menu):
                return True
    return False


def frame_active():
    return frame.getState().contains(pyatspi.STATE_ACTIVE)


def open_dialog(title, *key_names):
    """The dialog `title` once the keys opened it, else None."""
    if not wait_for(frame_active, 10):
        check(False, f"the frame is not active before {title}")
        return None
    for name in key_names:
        if name == "alt+f":
            keys(name)
            if not wait_for(file_menu_showing, 10):
                check(False, "Alt+F opened no File menu")
                return None
        else:
            keys(name)
    if not wait_for(lambda: dialog_named(title) is not None, 15):
        check(False, f"{' then '.join(key_names)} opened no {title} dialog")
        return None
    return dialog_named(title)


def close_dialog(title):
    keys("Escape")
    check(wait_for(lambda: dialog_named(title) is None, 10), f"Escape left {title} open")


def shown_entry(combo):
    """The entry the list shows, read as its text."""
    try:
        text = combo.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


# File › Print Setup: each list by its label, its entry as its value.
setup = open_dialog("Print Setup", "alt+f", "r")
if setup is not None:
    read = controls(setup)
    lists = [(name, node) for role, name, node in read if role == "combo box"]
    check([name for name, _ in lists] == ["Printer", "Paper", "Colour"],
          f"Print Setup's lists named {[name for name, _ in lists]}")
    shown = {name: shown_entry(node) for name, node in lists}
    check(shown.get("Printer") == "Print to File (PDF)" and shown.get("Paper") == "A4"
          and shown.get("Colour") == "Colour", f"Print Setup's lists show {shown}")
    named = sorted((role, name.rstrip(":")) for role, name, _ in read
                   if role in ("text", "push button", "radio button"))
    for expected in [("text", "File"), ("push button", "Browse..."), ("push button", "OK"),
                     ("push button", "Cancel"), ("radio button", "Portrait"), ("radio button", "Landscape")]:
        check(expected in named, f"Print Setup has no {expected[0]} named {expected[1]!r}: {named}")
    close_dialog("Print Setup")

# The print dialog's lists: the printer's by its label, the one with no
# label by its group, none by its entry.
printing = open_dialog("Print", "ctrl+p")
if printing is not None:
    lists = {name: node for role, name, node in controls(printing) if role == "combo box"}
    check(sorted(lists) == ["Name", "Print range"], f"the print dialog's lists are named {sorted(lists)}")
    if "Name" in lists:
        check(shown_entry(lists["Name"]) == "Print to File (PDF)",
              f"the print dialog's printer list shows {shown_entry(lists['Name'])!r}")
    close_dialog("Print")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"read {len(menus)} menu items, the toolbar, the view, Print Setup and the print dialog as expected")
