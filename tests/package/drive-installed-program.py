#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the installed program as its user would, over the accessibility bus: shows the one newspaper of the
# personal catalogue, saves the page, saves a personal selection and ends through the exit question with its
# box ticked. Prints the process ids of the program and its engine processes' mapped files on the way.
# Runs inside dbus-run-session on an X display; exits non-zero with the step that failed.

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# A press that opens a modal dialog answers only when the dialog closes; the driver goes on after this long.
Atspi.set_timeout(3000, 60000)

KEY_RIGHT, KEY_DOWN, KEY_RETURN = 0xFF53, 0xFF54, 0xFF0D


def fail(step):
    print(f"drive: {step}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, seconds=60):
    deadline = time.monotonic() + seconds
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = condition()
        except Exception as error:  # an object that went away while it was read; look again
            value, last_error = None, error
        if value:
            return value
        time.sleep(0.2)
    fail(f"timed out waiting for {what}" + (f" (last error: {last_error!r})" if last_error else ""))


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "lesarium":
            return app
    return None


def find(root, name, role=None):
    def matches(node):
        return node is not None and node.name == name and (role is None or node.getRole() == role)

    return pyatspi.utils.findDescendant(root, matches, breadth_first=True)


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SENSITIVE)


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("Press", "press", "Toggle", "toggle", "click"):
            try:
                action.doAction(index)
            except GLib.GError as error:
                if "Did not receive a reply" not in str(error):
                    raise
            return
    fail(f"no press action on {node.name!r}")


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.3)


def press_button(app, name):
    button = wait_for(f"the control {name!r}", lambda: (lambda b: b if enabled(b) and showing(b) else None)(
        find(app, name, pyatspi.ROLE_PUSH_BUTTON)))
    press(button)


def answer_message(app, text, button):
    wait_for(f"the message {text!r}", lambda: showing(find(app, text)))
    press_button(app, button)
    wait_for(f"the message {text!r} to close", lambda: not showing(find(app, text)))


def main():
    data = os.path.join(os.environ["HOME"], ".local", "share", "lesarium")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen(["/usr/bin/lesarium"], env=environment)
    app = wait_for("the program on the accessibility bus", application, 90)

    # The catalogue's one country clicked, then opened down to its newspaper by keys, which Enter shows.
    tree = wait_for("the catalogue", lambda: find(app, "Zeitungsverzeichnis"))
    country = wait_for("the catalogue's country", lambda: find(tree, "Testland"))
    box = country.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1c")
    wait_for("the country chosen", lambda: country.getState().contains(pyatspi.STATE_SELECTED))
    for keysym in (KEY_RIGHT, KEY_DOWN, KEY_RIGHT, KEY_DOWN, KEY_RETURN):
        key(keysym)
    # The server saw the page asked for, so the start picture's page tools are gone; they come back complete.
    def asked():
        with open(os.environ["LESARIUM_SERVER_LOG"]) as log:
            return "GET /tagesblatt.html" in log.read()

    wait_for("the page asked of the server", asked, 90)
    download = "Angezeigte Seite auf den PC herunterladen"
    wait_for("the page to be shown", lambda: enabled(find(app, download, pyatspi.ROLE_PUSH_BUTTON)), 90)
    print(f"program {program.pid}", flush=True)

    press_button(app, download)
    store = os.path.join(data, "offline")

    def saved_pages():
        found = []
        for folder, _, files in os.walk(store):
            found += [os.path.join(folder, f) for f in files if f.endswith((".htm", ".html"))]
        return found

    pages = wait_for("the saved page", saved_pages, 60)
    print(f"saved {pages[0]}", flush=True)

    press_button(app, "Zur Zeitungsauswahlliste...")
    press_button(app, "Alle markieren / demarkieren ...")
    press_button(app, "Aktuelle Markierungen speichern...")
    answer_message(app, "Alte - schon vorhandene - persönliche Datei überschreiben?", "Ja")
    answer_message(app, "Neue persönliche Zeitungsdatei erzeugt...", "OK")
    press_button(app, "Schließen dieses Fensters!")

    # The engine's processes, for the caller's look at what they load, while they still run.
    engines = subprocess.run(["pgrep", "-P", str(program.pid)], capture_output=True, text=True).stdout.split()
    print("engines " + " ".join(engines), flush=True)
    with open(os.environ["LESARIUM_PIDS_FILE"], "w") as pids:
        pids.write(" ".join([str(program.pid)] + engines) + "\n")
    wait_for("the caller's look at the processes", lambda: not os.path.exists(os.environ["LESARIUM_PIDS_FILE"]), 60)

    press_button(app, "Sofortige Programmbeendigung")
    box = wait_for("the exit question's box",
                   lambda: find(app, "Dieses Fenster nicht mehr zeigen... ", pyatspi.ROLE_CHECK_BOX))
    press(box)
    wait_for("the box ticked", lambda: box.getState().contains(pyatspi.STATE_CHECKED))
    press_button(app, "Nein")
    try:
        program.wait(60)
    except subprocess.TimeoutExpired:
        program.kill()
        fail("the program did not end after the exit question")
    if program.returncode != 0:
        fail(f"the program ended with {program.returncode}")


if __name__ == "__main__":
    main()
