#!/usr/bin/python3
"""What Orca itself speaks while an archer works QUILLMAR from the keyboard: the built program in an X
server with a window manager and the accessibility bus, Orca (Debian's screen reader, with its default
settings) speaking through a speech-dispatcher of the test's own whose only voice writes nothing to no
sound device, and what Orca says read from its debug log:

- wood Compute: the shaft and the spine, spoken at the press, with no other key;
- the Easton window: the prompt of the list that has the focus, once; a broadhead whose bound moves
  the bow weight has the move spoken;
- Easton Compute: the chart's first shaft, how many there are, and the AMO minimum weight;
- a Print that fails (no print service): one box for one key, its text said once, and nothing more
  after Escape, in the wood window and in the chart window;
- the help viewer: Tab onto a link, Return, and the heading of the topic reached is spoken; so is the
  heading Back, Forward and Contents reach; Ctrl+F says the find box, and what it finds is spoken as the
  match reached ("2 of 26 in this topic"); the toolbar's buttons are said by their captions; Tab reaches
  a link far below the view, and Down after it reads on.

Orca opens its debug file as Python opens any file: block-buffered, so a file on disk shows its lines
only when a buffer fills or Orca ends. The file given here is a pseudo-terminal, which Python writes
line by line; a thread of the test reads every line as it comes.

    spoken.py --program build/quillmar --chart-tool build/quillmar-charts --charts build [--keep]
"""

import os
import pty
import re
import shutil
import subprocess
import sys
import threading
import time
import tty

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, Failure, chart_lookup, copy_charts, poll, start, stop  # noqa: E402
from quillmar import CHART, EASTON, HELP, MAIN, WOOD, Quillmar  # noqa: E402
from screen_reader import Check, prepare  # noqa: E402

# A line of what Orca speaks: SPEECH OUTPUT: 'the text' then the voice (in brackets for flat review's
# lines), or nothing.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\[?\{.*|voice=.*)?$")


class Orca:
    """Orca and the speech-dispatcher it speaks through, for the length of a with-block; what it says
    is the list of its SPEECH OUTPUT lines."""

    def __init__(self, desktop, workdir):
        self.desktop = desktop
        self.workdir = workdir
        self.lines = []
        self.lock = threading.Lock()
        self.speechd = self.orca = None
        self.master = self.slave = None

    def __enter__(self):
        home = os.path.join(self.workdir, "orca-home")
        speechd = os.path.join(home, "speechd")
        os.makedirs(os.path.join(speechd, "modules"), exist_ok=True)
        # A voice that says nothing: the generic module runs `true` for every text, and the audio goes
        # to libao's null driver (chosen in $HOME/.libao), so no sound device is needed.
        with open(os.path.join(speechd, "speechd.conf"), "w") as out:
            out.write('AudioOutputMethod "libao"\nAddModule "silent" "sd_generic" "silent.conf"\n'
                      'DefaultModule silent\nDefaultLanguage "en"\n')
        with open(os.path.join(speechd, "modules", "silent.conf"), "w") as out:
            out.write('GenericExecuteSynth "true"\nAddVoice "en" "MALE1" "silent"\n')
        with open(os.path.join(home, ".libao"), "w") as out:
            out.write("default_driver=null\n")
        socket = os.path.join(home, "speechd.sock")
        self.env = dict(self.desktop.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                        XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                        SPEECHD_ADDRESS="unix_socket:" + socket)
        self.speechd = start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd,
                              "--socket-path", socket, "--log-dir", home], env=self.env,
                             log=open(os.path.join(self.workdir, "speechd.out"), "w"))
        poll("speech-dispatcher's socket", lambda: os.path.exists(socket), timeout=20)
        # The test keeps the terminal's other end open too: with no end open, reading gives an error.
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave)  # lines as written, with no echo and no carriage returns added
        threading.Thread(target=self._read, daemon=True).start()
        # Orca will not start while any other Orca of the same user runs (the archer's own, or another
        # test's): where it can, it runs in a process namespace of its own, where it sees no other.
        argv = ["orca", "--debug-file", os.ttyname(self.slave), "--user-prefs", os.path.join(home, "prefs")]
        if subprocess.run(["unshare", "--pid", "--fork", "--mount-proc", "true"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            argv = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"] + argv
        elif subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL).returncode == 0:
            self.__exit__()
            raise Failure("another Orca runs for this user, and Orca starts only once a user")
        # A first start that says nothing (Orca waits on the accessibility bus) is tried once more.
        for attempt in (1, 2):
            self.orca = start(argv, env=self.env, log=open(os.path.join(self.workdir, f"orca{attempt}.out"), "w"))
            try:
                poll("Orca's first words", lambda: self.spoken(0), timeout=40)
                return self
            except Failure:
                if attempt == 2:
                    self.__exit__()
                    raise
                print("      Orca said nothing in 40 s; starting it again", flush=True)
                stop(self.orca)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *whole, pending = pending.split(b"\n")
            with self.lock:
                self.lines += [line.decode("utf-8", "replace") for line in whole]

    def __exit__(self, *exc):
        stop(self.orca)
        stop(self.speechd)
        with open(os.path.join(self.workdir, "orca-debug.log"), "w") as out:
            out.write("\n".join(self.lines) + "\n")
        os.close(self.slave)
        os.close(self.master)

    def spoken(self, since):
        """What Orca has spoken since line number since."""
        with self.lock:
            lines = self.lines[since:]
        return [m.group(1) for m in map(SPOKEN.search, lines) if m]

    def mark(self):
        with self.lock:
            return len(self.lines)

    def after(self, action, quiet=1.5, timeout=15, awaited=None):
        """What Orca speaks after action(), once it has said nothing more for quiet seconds (and, when
        awaited is given, once an utterance holds that text)."""
        since = self.mark()
        action()
        deadline = time.monotonic() + timeout
        count, changed = 0, time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            said = self.spoken(since)
            if len(said) != count:
                count, changed = len(said), time.monotonic()
            elif awaited is not None and not any(awaited in line for line in said):
                continue
            elif time.monotonic() - changed >= quiet and (count or time.monotonic() - changed >= 2 * quiet):
                break
        said = self.spoken(since)
        print(f"      Orca: {said}", flush=True)
        return said


def heard(said, *words):
    """True when one utterance holds every word (as a whole word)."""
    return any(all(re.search(r"(?<![\w/-])" + re.escape(w) + r"(?![\w/-])", line) for w in words) for line in said)


def alerts(said):
    return [line for line in said if line.startswith("alert ") or line.startswith("QUILLMAR32 alert")]


def failed_print(check, q, orca, window):
    """Alt+P with no print service: one box, its text once; Escape, and nothing comes back."""
    said = orca.after(lambda: q.key("alt+p"), quiet=2.5)
    boxes = alerts(said)
    check.that(f"{window}: one failed Print, one box", len(boxes) == 1, repr(said))
    text = "The print service (CUPS) is not running"
    check.that(f"{window}: the box's text is spoken once",
               sum(1 for line in said if line.startswith(text)) == 1, repr(said))
    said = orca.after(lambda: q.key("Escape"), quiet=2.5)
    check.that(f"{window}: nothing comes back after Escape", not alerts(said), repr(said))
    # Boxes that came back anyway are closed, so that the next steps start from the window.
    for _ in range(4):
        if q.front_state()[0] == window:
            break
        orca.after(lambda: q.key("Escape"), quiet=2)
    q.expect_front(window)


def main():
    args, workdir = prepare(__doc__, "quillmar-spoken-")
    check = Check()
    try:
        folder = os.path.join(workdir, "run")
        copy_charts(args.charts, folder)
        wood = chart_lookup(args.chart_tool, "wood", args.charts)
        easton = chart_lookup(args.chart_tool, "easton", args.charts)
        amo = re.search(r"\d+", easton["amo"] or "")
        # No print service: the program is pointed at a socket nothing listens on.
        env = {"CUPS_SERVER": os.path.join(workdir, "no-cups.sock")}
        with Desktop(workdir) as desktop, Orca(desktop, workdir) as orca, \
                Quillmar(desktop, args.program, folder, env=env) as q:
            main_window = "QUILLMAR  2.0  - "
            orca.after(lambda: None, awaited=main_window)
            # The wood window: Compute speaks the answer.
            orca.after(lambda: q.key("alt+w"), awaited=WOOD)
            q.expect_front(WOOD)
            said = orca.after(lambda: q.key("alt+o"))
            check.that("wood Compute: the shaft and the spine are spoken",
                       heard(said, wood["Shaft"], wood["Spine"].rstrip("#")),
                       f"expected {wood['Shaft']} and {wood['Spine']} in {said}")
            # Flat review reaches the answer too, line by line down from the focus (Compute, above it).
            reviewed = []
            for key in ["KP_Up"] + ["KP_Prior"] * 10:
                reviewed += orca.after(lambda: q.key(key), quiet=0.5, timeout=4)
                if heard(reviewed, wood["Shaft"]):
                    break
            check.that("wood: flat review reaches the shaft", heard(reviewed, wood["Shaft"]), repr(reviewed))
            failed_print(check, q, orca, WOOD)
            orca.after(lambda: q.key("alt+c"), awaited=main_window)
            q.expect_front(MAIN)

            # The Easton window: Compute opens the chart, and its answer is spoken.
            said = orca.after(lambda: q.key("alt+e"), awaited=EASTON.strip(), quiet=2)
            q.expect_front(EASTON)
            prompt = "Choice your Bow Type:"
            check.that("Easton: the focused list's prompt is spoken once",
                       sum(line.count(prompt) for line in said) == 1, repr(said))
            said = orca.after(lambda: q.key("alt+o"), quiet=2, awaited=CHART)
            q.expect_front(CHART)
            first = easton["rows"][0]
            check.that("Easton Compute: the first shaft is spoken", heard(said, first[0], first[1]),
                       f"expected {first} in {said}")
            check.that("Easton Compute: how many shafts", heard(said, f"{len(easton['rows'])} shafts"),
                       f"expected {len(easton['rows'])} shafts in {said}")
            check.that("Easton Compute: the AMO minimum weight is spoken",
                       amo is not None and heard(said, "AMO", amo.group()), f"expected {easton['amo']} in {said}")
            failed_print(check, q, orca, CHART)
            orca.after(lambda: q.key("alt+r"), awaited=EASTON.strip())
            q.expect_front(EASTON)
            # A bound that moves the bow weight is heard: the weight at its top, then the heaviest
            # broadhead chosen, which lowers the top.
            q.focus_to(EASTON, "scroll bar", "Choice your Bow Weight:")
            orca.after(lambda: q.key("End"), quiet=1)
            q.focus_to(EASTON, "list", "Choice your Broadhead Weight:")
            said = orca.after(lambda: q.key("End"), quiet=2)
            check.that("Easton: a bound that moves the bow weight is spoken",
                       heard(said, "Bow weight moved to"), repr(said))
            orca.after(lambda: q.key("alt+c"), awaited=main_window)
            q.expect_front(MAIN)

            # Help: Tab onto the link to the wood topic, Return, and the topic's heading is spoken.
            orca.after(lambda: q.key("alt+h"), quiet=2, awaited=HELP)
            q.expect_front(HELP)
            link = "Wood arrows"
            for _ in range(12):
                said = orca.after(lambda: q.key("Tab"), quiet=1)
                if heard(said, link, "link"):
                    break
            check.that("help: Tab reaches the link " + repr(link), heard(said, link, "link"), repr(said))
            said = orca.after(lambda: q.key("Return"), quiet=2)
            check.that("help: after the jump the new topic's heading is spoken",
                       any(line.rstrip().endswith(link) and not line.rstrip().endswith("link.") for line in said),
                       repr(said))
            # Back, Forward and Contents speak the heading of the topic they reach.
            contents = "QUILLMAR 2.0 Help \u2014 Contents"
            for key, name, heading in (("alt+Left", "Back", contents), ("alt+Right", "Forward", link),
                                       ("F1", "Contents", contents)):
                said = orca.after(lambda: q.key(key), quiet=2)
                check.that(f"help: {name} speaks the heading reached", heard(said, heading), repr(said))
                # Alt+Left and Alt+Right are no arrows to the reader: no character is read as a caret move.
                check.that(f"help: {name} says no stray character",
                           not any(len(line.strip()) == 1 for line in said), repr(said))
            # Find: the box is spoken, then what it finds, as the count and as the match reached.
            said = orca.after(lambda: q.key("ctrl+f"), quiet=2)
            check.that("help: Ctrl+F speaks the find box", heard(said, "Find"), repr(said))
            said = orca.after(lambda: q.key("t", "h", "e"), quiet=2.5)
            check.that("help: the first match found is spoken",
                       any(re.search(r"\b1 of \d+ in this topic", line) for line in said), repr(said))
            said = orca.after(lambda: q.key("Return"), quiet=2)
            check.that("help: the next match is spoken",
                       any(re.search(r"\b2 of \d+ in this topic", line) for line in said), repr(said))
            # Tab from the find bar on to the toolbar: its buttons are named by their captions.
            names = []
            for _ in range(12):
                said = orca.after(lambda: q.key("Tab"), quiet=1)
                names += [line for line in said if "push button" in line]
                if heard(said, "Find", "push button"):
                    break
            for name in ("Contents", "Back", "Print", "Find"):
                check.that(f"help: the toolbar's {name} button is named", heard(names, name, "push button"),
                           repr(names))
            # Tab walks every link of the topic, those out of view too: the wood topic opens on its
            # heading, and its first link is far below the view. Down after it reads on.
            orca.after(lambda: q.key("F1"), quiet=1.5)
            for _ in range(12):
                said = orca.after(lambda: q.key("Tab"), quiet=1)
                if heard(said, link, "link"):
                    break
            orca.after(lambda: q.key("Return"), quiet=2, awaited=link)
            said = orca.after(lambda: q.key("Tab"), quiet=1.5)
            check.that("help: Tab reaches the topic's first link, out of view", heard(said, "Printing", "link"),
                       repr(said))
            said = orca.after(lambda: q.key("Down"), quiet=1.5)
            check.that("help: Down after a link reads on", any(line.strip() for line in said), repr(said))
            q.alive()
    except KeyboardInterrupt:
        check.failures.append("interrupted")
    except Failure as failure:
        check.failures.append(str(failure))
        print("FAIL  " + str(failure), flush=True)
    finally:
        if args.keep:
            print(f"work folder kept: {workdir}")
        else:
            shutil.rmtree(workdir, ignore_errors=True)
    print(f"{check.passed} checks passed, {len(check.failures)} failed")
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
