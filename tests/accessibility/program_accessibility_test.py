#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program read and used over a private accessibility bus, as a screen reader reads and uses it.

It opens every window it can reach (every command of the main menu, the selection editor's buttons, the
offline search, the archive and its question, the find dialogs, the message boxes, the exit question) and
checks, for every window and
every control in it outside the web page's own content:
  1. a top-level window presents itself as a window or dialog, named by its caption;
  2. a label whose text changes speaks its current text: the find dialog's result line after a hit and
     after a miss (a label's text reaches the bus only as its name; the window tests check every label);
  3. every action a control offers does what it says: "Toggle" flips the check of a check item (or the
     selection of a row without one), "Press" runs the control's click handler (each window here is opened
     and closed by pressing); and a control that offers an action has a name.
A window that a new command opens is found by pressing every command of the menu, so it is checked too.

Usage, inside a private session bus: dbus-run-session -- /usr/bin/python3 program_accessibility_test.py
PROGRAM_DIR (with DISPLAY set to an X server).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_driver as bus  # noqa: E402
import pyatspi  # noqa: E402

MAIN_CAPTION = "Lesarium 1.5"
ARCHIVE_CAPTION = "Lesarium - Archiv"
WINDOW_ROLES = {"frame", "window", "dialog", "alert"}
# Buttons that end a dialog without doing anything, as the program names them.
CLOSING_BUTTONS = ["Abbrechen", "Schließen", "Nein", "OK"]
# Actions whose effect the walk checks itself, and those it leaves to the steps that use them.
KNOWN_ACTIONS = {"Press", "Toggle", "SetFocus", "ShowMenu", "Increase", "Decrease"}
# Controls that must say what they do: with no name a screen reader can only say "button".
NAMED_ROLES = {"push button", "menu item", "check box", "radio button", "toggle button", "combo box"}
CHECK_ROLES = {"check box", "check menu item", "radio button", "toggle button"}
# Rows of one list are one kind of control: the actions are tried on the first few of each list.
ROWS_TRIED = 3
# Commands pressed apart from the others: the end last, the restart after every page command.
LAST_COMMANDS = ["Neustart", "E n d e"]
HELP_COMMAND = "Hilfe"

SAVED_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>Testblatt</title></head><body>
<h1>Testblatt</h1><p>Der Bundestag tagt heute.</p>
<p><a href="http://127.0.0.1:9/eins.html">Eins</a> <a href="http://127.0.0.1:9/zwei.html">Zwei</a>
<a href="mailto:redaktion@example.org">Redaktion</a> <a href="mailto:leser@example.org">Leser</a></p>
</body></html>
"""


class Findings:
    def __init__(self):
        self.failures = []

    def fail(self, text):
        print("FAIL:", text, flush=True)
        self.failures.append(text)


def x_window_titles():
    """The captions of the X server's top-level windows, as the window system knows them."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    titles = set()
    for line in tree.splitlines():
        start = line.find(' "')
        end = line.find('": (', start)
        if 0 <= start < end:
            titles.add(line[start + 2:end])
    return titles


def has_caption(name):
    """Whether a window of the X server has that caption (Qt adds " — " and the program's name to the
    caption of a window other than the main one)."""
    def shown():
        return any(title == name or title.startswith(name + " \u2014 ") for title in x_window_titles())
    try:
        bus.wait_for(shown, 3, f"a window captioned '{name}'")
        return True
    except TimeoutError:
        return False


class Checker:
    """Checks windows and their controls and keeps the findings."""

    def __init__(self, program, findings):
        self.program = program
        self.findings = findings
        self.checked_windows = []

    def window(self, window):
        name = window.name
        role = bus.role(window)
        self.checked_windows.append(f"{role} '{name}'")
        if role not in WINDOW_ROLES:
            self.findings.fail(f"the window '{name}' presents itself as '{role}', not as a window or dialog")
        if not name:
            self.findings.fail(f"a {role} has no name")
        elif not has_caption(name):
            self.findings.fail(f"the window named '{name}' has another caption ({sorted(x_window_titles())})")
        tried = {}
        for control in bus.walk(window):
            self.control(control, tried)

    def control(self, node, tried):
        role = bus.role(node)
        name = node.name
        offered = bus.actions(node)
        if not offered:
            return
        if not name.strip() and role in NAMED_ROLES:
            self.findings.fail(f"a {role} offers {offered} but has no name")
        for action in offered:
            if action not in KNOWN_ACTIONS:
                self.findings.fail(f"{bus.describe(node)} offers the action '{action}', which this test does not know")
        if "Toggle" in offered and bus.is_showing(node) and not in_popup(node):
            parent = bus.key(node.parent)
            if tried.get(parent, 0) < ROWS_TRIED:
                tried[parent] = tried.get(parent, 0) + 1
                self.toggle(node)

    def toggle(self, node):
        """Toggle flips the check of a check item (twice restores it; a radio button only checks itself),
        and selects a row that has no check."""
        role = bus.role(node)
        checkable = pyatspi.STATE_CHECKABLE in bus.states(node) or role in CHECK_ROLES
        state = pyatspi.STATE_CHECKED if checkable else pyatspi.STATE_SELECTED
        before = state in bus.states(node)
        if before and (role == "radio button" or not checkable):
            return  # nothing to flip this way; the other rows and buttons show it
        flips = [not before] if role == "radio button" or not checkable else [not before, before]
        for expected in flips:
            bus.do_action(node, "Toggle")
            try:
                bus.wait_for(lambda: (state in bus.states(node)) == expected, 3, "the change")
            except TimeoutError:
                what = "check" if checkable else "selection"
                self.findings.fail(f"'Toggle' on {bus.describe(node)} does not {'set' if expected else 'clear'} "
                                   f"its {what}")
                return


def in_popup(node):
    """Whether the object is a row of a closed combo box's list."""
    parent = node.parent
    return parent is not None and parent.parent is not None and bus.role(parent.parent) == "combo box"


def make_program_folder(built, root):
    """The program folder with a saved page (and a copy of a day) in the store; its page and page folder."""
    folder = os.path.join(root, "programm")
    os.makedirs(folder)
    for name in ("lesarium", "lesarium-engine.so", "LesarDB.lrx", "erde.jpg", "LRhlp1.exe", "LRhlp2.exe"):
        shutil.copy2(os.path.join(built, name), folder)
    # Saved pages, and the marker that leaves the Save-As dialog to the user.
    page_folder = os.path.join(folder, "offline", "Testland - Nord - Testblatt")
    os.makedirs(page_folder)
    page = os.path.join(page_folder, "Testblatt.htm")
    with open(page, "w", encoding="utf-8") as out:
        out.write(SAVED_PAGE)
    # A copy of a day, as the archive lists it.
    shutil.copy2(page, os.path.join(page_folder, "Testblatt20240314.htm"))
    open(os.path.join(folder, "Lesar.lr2"), "w").close()
    return folder, page, page_folder


def environment(root):
    env = dict(os.environ)
    home = os.path.join(root, "home")
    os.makedirs(home)
    env.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "QTWEBENGINE_DISABLE_SANDBOX": "1",
        # No printer: printing ends quietly in the exception handler.
        "CUPS_SERVER": os.path.join(root, "no-cups.sock"),
        "LANG": "de_DE.UTF-8",
    })
    return env


class Session:
    """The program under test and the steps that open its windows."""

    def __init__(self, program, checker):
        self.program = program
        self.check = checker
        self.fail = checker.findings.fail
        self.known = []
        self.helpers = []

    def main(self):
        return self.program.window(MAIN_CAPTION, 90)

    def settle_windows(self, closing=True):
        """Checks each window that has opened since the last look; dialogs and message boxes are closed
        again, windows of their own stay open. Returns the names of the new windows."""
        names = []
        while True:
            new = self.program.new_windows(self.known, settle=0.7)
            if not new:
                return names
            for window in new:
                names.append(window.name)
                self.check.window(window)
                if closing and bus.role(window) in ("dialog", "alert"):
                    self.close(window)
                else:
                    self.known.append(window)

    def close(self, window):
        name = window.name
        for button_name in CLOSING_BUTTONS:
            try:
                button = bus.find(window, "push button", button_name, timeout=0.2)
            except TimeoutError:
                continue
            bus.press(button)
            try:
                bus.wait_for(lambda: not bus.is_showing(window), 10, f"'{name}' to close")
            except TimeoutError:
                self.fail(f"pressing '{button_name}' did not close '{name}'")
            return
        self.fail(f"the dialog '{name}' has no button to close it ({CLOSING_BUTTONS})")

    def press_and_expect(self, node, window_name):
        """Presses a control; the window it opens must appear (Press runs the click handler)."""
        what = bus.describe(node)
        bus.press(node)
        try:
            window = self.program.window(window_name, 20)
        except TimeoutError:
            self.fail(f"'Press' on {what} did not open '{window_name}'")
            return None
        return window

    def menu_items(self):
        """The commands of the main menu, menu by menu (a menu's own entry in the bar opens it)."""
        bar = bus.find(self.main(), "menu bar", showing=False)
        return [n for n in bus.walk(bar) if bus.role(n) == "menu item" and "Press" in bus.actions(n)]

    def item(self, name):
        return next(i for i in self.menu_items() if i.name == name)

    def read_saved_page(self, page):
        bus.press(self.item("Offlineseiten lesen"))
        dialog = bus.wait_for(lambda: self.program.new_windows(self.known, settle=0.3), 20, "the open dialog")[0]
        self.check.window(dialog)
        field = self.file_name_field(dialog)
        bus.set_text(field, page)
        bus.press(bus.find(dialog, "push button", "Öffnen"))
        bus.wait_for(lambda: not bus.is_showing(dialog), 10, "the open dialog to close")
        # The page is complete when its commands are offered.
        bus.wait_for(lambda: pyatspi.STATE_ENABLED in bus.states(self.item("Alle Links der Seite")), 30,
                     "the saved page to load")

    @staticmethod
    def file_name_field(dialog):
        fields = [n for n in bus.walk(dialog) if bus.role(n) == "text" and pyatspi.STATE_EDITABLE in bus.states(n)]
        named = [f for f in fields if "Datei" in f.name or "name" in f.name.lower()]
        return (named or fields)[-1]

    def every_command(self):
        """Presses every enabled command of the menu once, the restart, the help and the end apart."""
        names = [i.name for i in self.menu_items()]
        for name in names:
            if name in LAST_COMMANDS or name == HELP_COMMAND:
                continue
            item = self.item(name)
            try:
                bus.wait_for(lambda: pyatspi.STATE_ENABLED in bus.states(item), 3, "the command")
            except TimeoutError:
                print(f"not offered now: {name}", flush=True)
                continue
            bus.press(item)
            opened = self.settle_windows()
            print(f"command '{name}': {opened}", flush=True)

    def help_program(self, control, caption_start):
        """The help program a control starts: its window is checked, then it is ended."""
        bus.press(control)

        def started():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in bus.children(desktop):
                if app.get_process_id() == self.program.process.pid:
                    continue
                for window in bus.children(app):
                    if window.name.startswith(caption_start):
                        return app, window
            return None
        try:
            app, window = bus.wait_for(started, 30, f"the help window '{caption_start}...'")
        except TimeoutError as error:
            self.fail(str(error))
            return
        self.check.window(window)
        os.kill(app.get_process_id(), 15)

    def selection_editor(self):
        editor = self.program.window("Lesarium 1.5 - Auswahl Ihrer bevorzugten Zeitungen...", 10)
        rows = [n for n in bus.walk(editor) if bus.role(n) == "check box"]
        if not rows:
            self.fail("the selection editor's newspapers are not offered as check items")
            return
        first = rows[0]

        def button(name):
            return bus.find(editor, "push button", name)
        was = pyatspi.STATE_CHECKED in bus.states(first)
        bus.press(button("Alle markieren / demarkieren ..."))
        try:
            bus.wait_for(lambda: (pyatspi.STATE_CHECKED in bus.states(first)) != was, 5, "the ticks to flip")
        except TimeoutError:
            self.fail("'Press' on 'Alle markieren / demarkieren ...' flipped no tick")
        bus.press(button("Alle Demarkieren..."))
        try:
            bus.wait_for(lambda: pyatspi.STATE_CHECKED not in bus.states(first), 5, "the ticks to go")
        except TimeoutError:
            self.fail("'Press' on 'Alle Demarkieren...' left a tick")
        bus.press(button("Aktuelle Markierungen speichern..."))
        try:
            bus.wait_for(lambda: self.program.new_windows(self.known, settle=0), 20, "the message")
        except TimeoutError:
            self.fail("saving with nothing ticked showed no message")
        self.settle_windows()
        self.help_program(button("Hilfetextanzeige..."), "Lesarium")
        bus.press(button("Schließen dieses Fensters!"))
        try:
            bus.wait_for(lambda: not bus.is_showing(editor), 10, "the editor to close")
        except TimeoutError:
            self.fail("'Press' on 'Schließen dieses Fensters!' left the editor open")

    def page_find(self):
        """The find dialog's result line speaks what it shows: the count of a found word, or that it was
        not found (Qt puts a label's text on the bus only as its name)."""
        dialog = self.press_and_expect(self.item("Suchen auf der Seite"), "Suchen auf der Seite")
        if not dialog:
            return
        self.known.append(dialog)
        field = bus.find(dialog, "text", "Suchen nach")
        for word, line in (("Bundestag", "Treffer 1 von 1"), ("Wetterbericht", "Der Suchbegriff wurde nicht gefunden.")):
            bus.set_text(field, word)
            bus.press(bus.find(dialog, "push button", "Weitersuchen"))
            try:
                bus.find(dialog, "label", line, timeout=10)
            except TimeoutError:
                labels = [n.name for n in bus.walk(dialog) if bus.role(n) == "label"]
                self.fail(f"the find dialog's result line does not speak '{line}' (its labels: {labels})")
        self.check.window(dialog)
        self.close(dialog)

    def offline_search(self):
        main = self.main()
        bus.press(bus.find(main, "push button", "In den Download-Seiten suchen..."))
        dialog = self.program.window("Suchen", 20)
        self.known.append(dialog)
        bus.set_text(bus.find(dialog, "text", "Suchen nach"), "Bundestag")
        bus.press(bus.find(dialog, "push button", "Weitersuchen"))
        try:
            self.program.window("Lesarium - OfflineSuchergebnis", 30)
        except TimeoutError:
            self.fail(f"the offline search opened no result window (opened: {self.settle_windows()})")
            return
        self.settle_windows()

    def archive(self, page_folder):
        """The archive lists the saved copies; "Öffnen" shows the chosen one in the main window (whose path panel
        then names the paper), "Löschen" asks first and "Nein" keeps the copy, "Schließen" closes the window."""
        bus.press(self.item("Archiv..."))
        window = self.program.window(ARCHIVE_CAPTION, 20)
        papers = bus.find(window, None, "Zeitungen mit Kopien", timeout=10)
        try:
            bus.wait_for(lambda: any(n.name == "Testland - Nord - Testblatt" for n in bus.walk(papers)), 10,
                         "the paper's row")
        except TimeoutError:
            self.fail("the archive does not list the saved paper")
            return
        self.check.window(window)
        bus.press(bus.find(window, "push button", "Öffnen"))
        try:
            bus.find(self.main(), "label", "Testland - Nord - Testblatt", timeout=10)
        except TimeoutError:
            self.fail("'Press' on 'Öffnen' did not open the copy in the main window")
        copy = os.path.join(page_folder, "Testblatt20240314.htm")
        bus.press(bus.find(window, "push button", "Löschen"))
        try:
            bus.wait_for(lambda: self.program.new_windows(self.known, settle=0), 20, "the question")
        except TimeoutError:
            self.fail("'Press' on 'Löschen' asked nothing")
        self.settle_windows()
        if not os.path.exists(copy):
            self.fail("the copy went although the question was answered 'Nein'")
        bus.press(bus.find(window, "push button", "Schließen"))
        try:
            bus.wait_for(lambda: not bus.is_showing(window), 10, "the archive to close")
        except TimeoutError:
            self.fail("'Press' on 'Schließen' left the archive open")

    def end(self):
        """Restart by the tool button offers the show command; a show opens the connection, so the end asks
        the exit question, whose "N e i n" ends the program."""
        main = self.main()
        bus.press(bus.find(main, "push button", "Neustart"))
        show = self.item("Anzeige der Seite")
        bus.wait_for(lambda: pyatspi.STATE_ENABLED in bus.states(show), 10, "the show command")
        bus.press(show)
        time.sleep(1)
        question = self.press_and_expect(self.item("E n d e"), "Lesarium - Internetverbindung trennen")
        if not question:
            return
        self.check.window(question)
        bus.press(bus.find(question, "push button", "Nein"))
        try:
            self.program.wait_ended(20)
        except subprocess.TimeoutExpired:
            self.fail("'N e i n' of the exit question did not end the program")


def run(built):
    findings = Findings()
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as root:
        folder, page, page_folder = make_program_folder(built, root)
        with bus.AccessibilityBus(), bus.Program([os.path.join(folder, "lesarium")], env=environment(root),
                                                 cwd=root) as program:
            checker = Checker(program, findings)
            session = Session(program, checker)
            main = session.main()
            checker.window(main)
            session.known.append(main)
            session.read_saved_page(page)
            session.every_command()
            session.page_find()
            session.offline_search()
            session.archive(page_folder)
            session.selection_editor()
            session.help_program(session.item(HELP_COMMAND), "Lesarium")
            session.end()
    print(f"checked {len(checker.checked_windows)} windows in {time.monotonic() - started:.0f} s:")
    for window in checker.checked_windows:
        print("   ", window)
    if findings.failures:
        print(f"0 passed, {len(findings.failures)} failed")
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(run(sys.argv[1]))
