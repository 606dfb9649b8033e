# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives a running program over a private accessibility bus, the way a screen reader reads and uses it.

Run the calling script inside `dbus-run-session` (with /usr/bin/python3, which has pyatspi):
AccessibilityBus starts the accessibility bus on that session, Program starts a Qt program that reports
to it, and the functions below find, read and use its controls by role and name.

    with AccessibilityBus(), Program([path], env=...) as program:
        main = program.window("Lesarium 1.5")
        press(find(main, role="push button", name="OK"))
"""

import os
import subprocess
import tempfile
import time

import pyatspi

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# How long a call waits for the program's answer (and, at its start, for the program).
CALL_TIMEOUT_MS = (5000, 15000)

# Roles under which a control's content belongs to a web page, not to the program.
WEB_CONTENT_ROLES = {"document web", "document frame"}


def wait_for(condition, timeout=20.0, what="the condition", interval=0.1, alive=None):
    """Polls until condition() returns something true and returns it; raises TimeoutError after timeout,
    or at once when alive() (the program under test still running) turns false."""
    end = time.monotonic() + timeout
    while True:
        if alive is not None and not alive():
            raise TimeoutError(f"the program ended while waiting for {what}")
        try:
            value = condition()
        except Exception:  # the tree changes while it is read: a vanished object, a stale cache
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise TimeoutError(f"waited {timeout:.0f} s for {what}")
        time.sleep(interval)


class AccessibilityBus:
    """The accessibility bus of the current D-Bus session, started on entry and stopped on exit."""

    def __enter__(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise RuntimeError("run this inside dbus-run-session: it needs a private session bus")
        # The bus's socket goes into a runtime folder of this run: without one the launcher falls back to the
        # user's cache folder, where two runs side by side take each other's bus.
        self._runtime = tempfile.TemporaryDirectory(prefix="atspi-runtime-")
        os.chmod(self._runtime.name, 0o700)
        environment = dict(os.environ, XDG_RUNTIME_DIR=self._runtime.name)
        self._launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=environment,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(self._answers, 10, "the accessibility bus")
        # Read every property afresh: the program's answers are the subject of the test, not a cache of them.
        pyatspi.setCacheLevel(None)
        pyatspi.setTimeout(*CALL_TIMEOUT_MS)
        return self

    @staticmethod
    def _answers():
        query = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"]
        return subprocess.run(query, capture_output=True).returncode == 0

    def __exit__(self, *exc):
        self._launcher.terminate()
        try:
            self._launcher.wait(5)
        except subprocess.TimeoutExpired:
            self._launcher.kill()
        self._runtime.cleanup()
        return False


class Program:
    """A program started with accessibility on; its application object on the bus, its windows."""

    def __init__(self, argv, env=None, cwd=None):
        environment = dict(os.environ if env is None else env)
        environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        environment["QT_ACCESSIBILITY"] = "1"
        self.process = subprocess.Popen(argv, env=environment, cwd=cwd)
        self._app = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def application(self, timeout=60.0):
        """The program's application object on the bus, once it has registered."""
        if self._app is None:
            self._app = wait_for(self._find_application, timeout, f"process {self.process.pid} on the bus",
                                 alive=self.running)
        return self._app

    def _find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        """The program's top-level windows that are showing, in the bus's order."""
        app = self.application()
        shown = []
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None and is_showing(window):
                shown.append(window)
        return shown

    def window(self, name, timeout=20.0):
        """The showing top-level window of that name."""
        return wait_for(lambda: next((w for w in self.windows() if w.name == name), None), timeout,
                        f"the window '{name}'", alive=self.running)

    def new_windows(self, known, timeout=20.0, settle=0.5):
        """The showing windows that are not among known, after the program had time to open them."""
        time.sleep(settle)
        return [w for w in self.windows() if not any(same(w, k) for k in known)]

    def running(self):
        return self.process.poll() is None

    def wait_ended(self, timeout=20.0):
        """The exit code once the program has ended by itself."""
        return self.process.wait(timeout)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def same(one, other):
    """Whether two accessible objects are the same object of the same program."""
    return key(one) == key(other)


def key(node):
    """Something that tells objects apart: their program's bus name and their path."""
    return (node.app.bus_name if node.app else None, node.path)


def role(node):
    return node.getRoleName()


def states(node):
    return set(node.getState().getStates())


def is_showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def children(node):
    result = []
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            result.append(child)
    return result


def walk(node, into_web_content=False):
    """Every object below node, depth first, without the content of web pages unless asked for."""
    for child in children(node):
        yield child
        if into_web_content or role(child) not in WEB_CONTENT_ROLES:
            yield from walk(child, into_web_content)


def find(root, role_name=None, name=None, timeout=10.0, showing=True):
    """The first object below root with that role and name (None matches any), waiting for it to appear."""
    def match():
        for node in walk(root):
            if role_name is not None and role(node) != role_name:
                continue
            if name is not None and node.name != name:
                continue
            if showing and not is_showing(node):
                continue
            return node
        return None
    return wait_for(match, timeout, f"a {role_name or 'control'} named '{name}'")


def actions(node):
    """The names of the actions an object offers."""
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(index) for index in range(action.nActions)]


def do_action(node, action_name, answer_within=0.5):
    """Runs an action by its name and returns without waiting for its end: a Qt program answers only when
    the action is over, and an action that opens a modal window is over only when that window has closed.
    Callers wait for the action's effects instead."""
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if action_name not in names:
        raise AssertionError(f"{describe(node)} offers no action '{action_name}' (only {names})")
    pyatspi.setTimeout(int(answer_within * 1000), 15000)
    try:
        action.doAction(names.index(action_name))
    except Exception as error:  # no answer yet: the action goes on in the program
        if "imeout" not in str(error) and "NoReply" not in str(error):
            raise
    finally:
        pyatspi.setTimeout(*CALL_TIMEOUT_MS)


def press(node):
    do_action(node, "Press")


def text(node):
    """The text an object shows (a label's, a field's), or None when it has no text."""
    try:
        content = node.queryText()
    except NotImplementedError:
        return None
    return content.getText(0, -1)


def set_text(node, value):
    node.queryEditableText().setTextContents(value)


def describe(node):
    try:
        return f"{role(node)} '{node.name}'"
    except Exception:
        return "a vanished object"
