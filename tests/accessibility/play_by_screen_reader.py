#!/usr/bin/env python3
"""Plays the start of a hand the way a blind player does: only through what
a screen reader finds (AT-SPI), never with the mouse or the screen.

It starts its own X server (Xvfb) on a free display and the accessibility
bus, then the game with a data folder of its own and without the splash;
presses "Start Game" through its action, passes in the bidding, reads the
ten cards of the hand and the message labels, checks that the turn and each
computer player's card in the trick were announced, and when the hand asks
for a card plays one marked playable through its action and finds it in the
trick. Everything it started is ended when it finishes.

Run it inside a session bus, with the system's Python (python3-pyatspi):
    dbus-run-session -- /usr/bin/python3 tests/accessibility/play_by_screen_reader.py build/bin/skat
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 60.0  # seconds for each thing awaited
# The settings line (scores.skt): card speed 20, pauses of 1 s, three
# players, talk bubbles off.
SETTINGS = "0 0 0 0 0 20 0 8552960 100 3 0 1 96 2 0 0 0 1 1 1 1 0 0 61 Joe,Bob,Sam"
POLL = 0.2


class Failure(Exception):
    pass


def log(message):
    print(message, flush=True)


def start_x_server():
    """Xvfb on a display it chooses itself (-displayfd), so that tests
    running side by side never share one; gives the process and the number."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,),
                              start_new_session=True)
    os.close(write_end)
    number = b""
    end = time.monotonic() + 20
    while time.monotonic() < end and not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(0.0, end - time.monotonic()))
        if not ready:
            break
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        stop(server)
        raise Failure("Xvfb did not start (is the xvfb package installed?)")
    return server, int(number)


def start(command, **kwargs):
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True, **kwargs)


def stop(process):
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=5)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def pump():
    """Lets the accessibility library take in what the bus told it."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout=TIMEOUT, poll=POLL):
    """Polls probe() until it gives something true; fails naming `what`."""
    end = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < end:
        try:
            pump()
            found = probe()
            if found:
                return found
        except Exception as error:  # an object that went away while read
            last_error = error
        time.sleep(poll)
    detail = " (last error: %s)" % last_error if last_error else ""
    raise Failure("gave up after %d s waiting for %s%s" % (timeout, what, detail))


class Reader:
    """The screen reader's view of the game's windows."""

    def __init__(self, pyatspi, pid):
        self.pyatspi = pyatspi
        self.pid = pid

    def application(self):
        pump()
        desktop = self.pyatspi.Registry.getDesktop(0)
        desktop.clearCache()
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def walk(self, node=None, depth=0):
        """Every showing object under node (the application), depth first;
        menu bars and hidden windows are left out."""
        if node is None:
            node = self.application()
            if node is None:
                return
            node.clearCache()
        if depth > 40:
            return
        for index in range(node.childCount):
            try:
                child = node.getChildAtIndex(index)
                if child is None or child.getRoleName() == "menu bar":
                    continue
                if depth == 0 and not self.showing(child):
                    continue
            except Exception:  # a window that closed while it was read
                continue
            yield child
            yield from self.walk(child, depth + 1)

    def snapshot(self):
        """The objects showing now; a walk that met an object going away is
        tried again."""
        for _ in range(20):
            try:
                return [(node, node.getRoleName(), node.name, node.description, self.showing(node))
                        for node in self.walk()]
            except Exception:
                time.sleep(POLL)
        raise Failure("the game's objects kept going away while they were read")

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def find(self, role=None, name=None, description=None):
        found = []
        for node in self.walk():
            if role is not None and node.getRoleName() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and not node.description.startswith(description):
                continue
            found.append(node)
        return found

    def press(self, node):
        action = node.queryAction()
        for index in range(action.nActions):
            if action.getName(index) in ("press", "Press", "click"):
                action.doAction(index)
                return
        raise Failure("%r (%s) has no press action" % (node.name, node.getRoleName()))


def container(seen, name):
    for node, role, node_name, _, _ in seen:
        if node_name == name and role in ("grouping", "panel", "filler"):
            return node
    return None


def check_hand(cards):
    names = [c.name for c in cards]
    log("my hand: " + ", ".join(names))
    if any(" of " not in n for n in names):
        raise Failure("a card of the hand has no proper name: %r" % names)
    if len(set(names)) != 10:
        raise Failure("the hand's cards are not ten different cards: %r" % names)
    for card in cards:
        if card.getRoleName() != "push button" or not card.description.startswith("in your hand"):
            raise Failure("hand card %r reads as %s, %r" % (card.name, card.getRoleName(), card.description))


def cards_of(node):
    node.clearCache()
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def play(skat):
    work = tempfile.mkdtemp(prefix="skat-a11y-")
    processes = []
    try:
        xvfb, display = start_x_server()
        processes.append(xvfb)
        env = dict(os.environ)
        env.update({
            "DISPLAY": ":%d" % display,
            "XDG_DATA_HOME": os.path.join(work, "data"),
            "XDG_RUNTIME_DIR": work,
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        env.pop("QT_QPA_PLATFORM", None)
        # Three players, so that the human never sits out; quick cards and
        # short pauses, no talk bubbles; otherwise the settings as installed.
        folder = os.path.join(env["XDG_DATA_HOME"], "Brindle Software", "skat")
        os.makedirs(folder)
        with open(os.path.join(folder, "scores.skt"), "w") as settings:
            settings.write(SETTINGS + "\r\n")
        os.environ.update({"DISPLAY": env["DISPLAY"], "XDG_RUNTIME_DIR": work})

        launcher = shutil.which("at-spi-bus-launcher") or "/usr/libexec/at-spi-bus-launcher"
        bus = start([launcher, "--launch-immediately"], env=env)
        processes.append(bus)
        bus_address = wait_for("the accessibility bus", lambda: accessibility_bus_address(env), 20)
        log("accessibility bus: %s" % bus_address)

        import pyatspi  # only now that the bus is there

        # What the table's alert says, as a screen reader hears it.
        told = []

        def heard(event):
            try:
                if event.source.getRoleName() == "alert" and event.source.name:
                    told.append(event.source.name)
            except Exception:  # gone already
                pass

        pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")

        game = start([skat, "--skip-splash"], env=env, cwd=work)
        processes.append(game)
        reader = Reader(pyatspi, game.pid)
        wait_for("the game to show up on the accessibility bus", reader.application)
        log("the game is on the accessibility bus")

        start_button = wait_for('the main menu\'s "Start Game" button', lambda: reader.find(
            role="push button", name="Start Game"))[0]
        reader.press(start_button)
        log('pressed "Start Game"')

        # Bidding: pass whenever asked and acknowledge every message, until
        # the hand asks for a card.
        deadline = time.monotonic() + 2 * TIMEOUT
        while True:
            if game.poll() is not None:
                raise Failure("the game ended with exit code %s" % game.returncode)
            if time.monotonic() > deadline:
                raise Failure("the human was never asked for a card within %d s" % (2 * TIMEOUT))
            pump()
            seen = reader.snapshot()
            buttons = {}
            for node, role, name, _, showing in seen:
                if role == "push button" and name in ("Pass", "OK") and showing:
                    buttons.setdefault(name, node)
            if "Pass" in buttons or "OK" in buttons:
                try:
                    reader.press(buttons.get("Pass") or buttons["OK"])
                except Exception:  # it went away first
                    continue
                log("passed in the bidding" if "Pass" in buttons else "acknowledged a message")
                time.sleep(0.3)
                continue
            hand = container(seen, "Your hand")
            if hand is None:
                time.sleep(POLL)
                continue
            try:
                cards = cards_of(hand)
                playable = [c for c in cards if c.description == "in your hand, playable"]
            except Exception:  # the hand changed while it was read
                continue
            if playable:
                break
            time.sleep(POLL)
        # The first card asked for in a deal is the first trick's: ten cards.
        if len(cards) != 10:
            raise Failure("the hand shows %d cards when the first card is asked for" % len(cards))
        check_hand(cards)
        seen = reader.snapshot()  # the table as it is now, on the human's turn

        labels = [(description, name) for _, role, name, description, _ in seen
                  if role == "label" and description.startswith(("Message of", "Your message"))]
        for description, text in labels:
            log("%s: %r" % (description, text))
        if not any(d == "Your message" for d, _ in labels) or len(labels) < 3:
            raise Failure("expected the message labels of every seat, found %r" % labels)
        # The table's alert told the newest message: the human's turn.
        alerts = [name for _, role, name, _, _ in seen if role == "alert"]
        yours = [text for description, text in labels if description == "Your message"][0]
        log("the last announcement: %r" % alerts)
        if yours not in alerts:
            raise Failure("the turn %r was not announced; the table's alert says %r" % (yours, alerts))

        trick = container(seen, "Trick")
        if trick is None:
            raise Failure('no container named "Trick"')
        before = cards_of(trick)
        log("the trick holds: %s" % ", ".join("%s (%s)" % (c.name, c.description) for c in before))
        for card in before:
            if not card.description.startswith("in the trick, played by "):
                raise Failure("trick card %r reads %r" % (card.name, card.description))
        pump()
        for card in before:
            seat = card.description[len("in the trick, played by "):]
            spoken = "%s plays the %s" % (seat, card.name[0].lower() + card.name[1:])
            if spoken not in told:
                raise Failure("%r was never announced; heard %r" % (spoken, told[-8:]))
            log("heard: %s" % spoken)
        chosen = playable[0]
        name = chosen.name
        reader.press(chosen)
        log("played %s" % name)
        # Only the trick is read now: the card stays in it for a moment.
        wait_for("%s to show in the trick" % name, lambda: any(
            c.name == name and c.description == "in the trick, played by you" for c in cards_of(trick)),
            TIMEOUT, 0.02)
        log("%s is in the trick, played by me" % name)
        log("PASS")
    finally:
        for process in reversed(processes):
            stop(process)
        shutil.rmtree(work, ignore_errors=True)


def accessibility_bus_address(env):
    # Asked only once the launcher started here owns the name, so that the
    # session bus does not start a second one.
    try:
        owner = subprocess.run(["dbus-send", "--session", "--dest=org.freedesktop.DBus", "--print-reply=literal",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                               env=env, capture_output=True, text=True, timeout=5)
    except subprocess.TimeoutExpired:
        return None
    if "true" not in owner.stdout:
        return None
    try:
        out = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply=literal",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=env, capture_output=True,
                             text=True, timeout=5)
    except subprocess.TimeoutExpired:
        return None
    address = out.stdout.strip()
    return address if out.returncode == 0 and address else None


def main():
    if len(sys.argv) != 2:
        print("usage: dbus-run-session -- %s SKAT_PROGRAM" % sys.argv[0], file=sys.stderr)
        return 2
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("no session bus: run this under dbus-run-session", file=sys.stderr)
        return 2
    try:
        play(os.path.abspath(sys.argv[1]))
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
