#!/usr/bin/python3
"""QUILLMAR end to end, from the keyboard: the built program in an X server with a window manager,
printing its cards on the CUPS-PDF queue that is the default printer, driven with the keys an archer
presses (Alt+W, Alt+E, Alt+O, Alt+P, Alt+C, Alt+R, Esc, Tab, the arrows, Space, Return, F1), and
checked by what the archer meets: which window is active and in front, and which are minimised;
which boxes come, with their captions, texts and icons; the wood window's navy answer panel; what a
screen reader finds in the windows (the answer shown, Print enabled or not, the help topic); and every
card printed, read back from the PDF, beside the answer the chart tool reads from the same charts.

Each scenario starts the program afresh in a folder of its own holding copies of the shipped charts
and help file; charts are taken away, cut mid-record or rebuilt without a record under the running
program, which opens them afresh on every Compute. A Print that must print nothing is watched for a
moment for a job, and the next card printed on purpose is the next job of the queue. The print
service's states are changed on a cupsd of the test's own, never on the shared one.

    keyboard_e2e.py --program build/quillmar --chart-tool build/quillmar-charts --charts build
                    --sources charts [--only NAME...] [--shots DIR] [--keep] [--list]
"""

import argparse
import contextlib
import os
import pwd
import re
import shutil
import signal
import sys
import tempfile
import traceback

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import (Cards, Desktop, Failure, PrivateQueue, chart_lookup, copy_charts, poll, run,  # noqa: E402
                     settle, start)
from quillmar import CHART, EASTON, HELP, MAIN, WOOD, Quillmar  # noqa: E402

SCENARIOS = []


def scenario(function):
    SCENARIOS.append(function)
    return function


def squeeze(text):
    return re.sub(r"\s+", " ", text).strip()


# ---------------------------------------------------------------- the charts and what they answer
class Charts:
    """The shipped charts, the answers the chart tool reads from them, and broken copies: a chart
    without the record the default choices look up, and charts cut in the middle of a record before
    it."""

    SIZES = {"wood": 20, "easton": 174, "amo": 14}
    FILES = {"wood": "QUILLMAR.DA1", "easton": "QUILLMAR.DA2", "amo": "QUILLMAR.DA3"}
    SOURCES = {"wood": "wood.csv", "easton": "easton.csv", "amo": "amo.csv"}

    def __init__(self, tool, shipped, sources, folder):
        self.tool, self.shipped, self.sources, self.folder = tool, shipped, sources, folder
        os.makedirs(folder, exist_ok=True)
        self.answers = {}
        self.keys = {
            "wood": self.lookup("wood")["Key"],
            "easton": self.lookup("easton")["Key"],
            "amo": self.lookup("amo")["AMO key"],
        }

    def lookup(self, kind, **choices):
        key = (kind, tuple(sorted(choices.items())))
        if key not in self.answers:
            self.answers[key] = chart_lookup(self.tool, kind, self.shipped, **choices)
        return self.answers[key]

    def path(self, kind, variant):
        return os.path.join(self.folder, f"{kind}-{variant}-{self.FILES[kind]}")

    def _key_index(self, kind):
        """The number of the first record of the default key in the shipped chart: each record begins
        with its key, a length byte and the characters."""
        with open(os.path.join(self.shipped, self.FILES[kind]), "rb") as chart:
            data = chart.read()
        key = self.keys[kind].encode("latin-1")
        size = self.SIZES[kind]
        for index in range(len(data) // size):
            record = data[index * size:(index + 1) * size]
            if record[0] == len(key) and record[1:1 + len(key)] == key:
                return index
        raise Failure(f"the shipped {self.FILES[kind]} has no record {self.keys[kind]!r}")

    def without_key(self, kind):
        """The chart built from its source without the record of the default key."""
        path = self.path(kind, "without-" + self.keys[kind])
        if not os.path.exists(path):
            source = os.path.join(self.sources, self.SOURCES[kind])
            with open(source, encoding="utf-8") as csv:
                kept = [line for line in csv.read().splitlines() if line.split(",", 1)[0] != self.keys[kind]]
            edited = path + ".csv"
            with open(edited, "w", encoding="utf-8") as out:
                out.write("\n".join(kept) + "\n")
            run([self.tool, "build", kind, edited, path])
        return path

    def cut(self, kind):
        """The shipped chart cut halfway through the record before the default key's."""
        path = self.path(kind, "cut")
        if not os.path.exists(path):
            shutil.copyfile(os.path.join(self.shipped, self.FILES[kind]), path)
            size = self.SIZES[kind]
            index = self._key_index(kind)
            os.truncate(path, max(0, index - 1) * size + size // 2)
        return path

    def place(self, folder, kind, variant):
        """Puts a chart into the program's folder: "shipped", "missing", "cut" or "without-key"."""
        target = os.path.join(folder, self.FILES[kind])
        if os.path.exists(target):
            os.remove(target)
        source = {"shipped": lambda: os.path.join(self.shipped, self.FILES[kind]),
                  "missing": lambda: None,
                  "cut": lambda: self.cut(kind),
                  "without-key": lambda: self.without_key(kind)}[variant]()
        if source:
            shutil.copyfile(source, target)


# ---------------------------------------------------------------- the cards
def card_lines(text):
    return [squeeze(line) for line in text.splitlines() if line.strip()]


def card_value(lines, label):
    for line in lines:
        if line.startswith(label + ":"):
            return line[len(label) + 1:].strip()
    return None


def check_header(lines, problems):
    if not lines or not lines[0].startswith("QUILLMAR 2.0"):
        problems.append("the card does not begin with the product line")


def check_wood_card(text, weight, length, bow_type, answer):
    """The wood card: the choices of its Compute beside the spine and shaft the chart gives for them."""
    lines = card_lines(text)
    problems = []
    check_header(lines, problems)
    want = {"Your Bow Weight": str(weight), "Your Arrow Length": str(length), "Your Bow Type": bow_type,
            "Your Spine calculated": answer["Spine"], "Your Shaft calculated": answer["Shaft"]}
    for label, value in want.items():
        got = card_value(lines, label)
        if got != value:
            problems.append(f"{label}: {got!r}, expected {value!r}")
    if problems:
        raise Failure("wood card: " + "; ".join(problems) + "\n--- card ---\n" + text)


# The Easton window's choices as it opens.
EASTON_DEFAULTS = {"bow_type": "Recurve or Longbow", "weight": 64, "length": 28,
                   "broadhead": "115 to 135 grs.", "release": "No", "fastflight": "Yes", "overdraw": "No",
                   "short_bow": "No"}
SHORT_BOW = 'Your Bow Lenght less than 43" and drawn over 28"'


def check_easton_card(text, answer, amo=True, **choices):
    """The Easton card: the choices of its Compute, the release among them, and the shafts and AMO
    line the charts give for exactly those choices."""
    c = dict(EASTON_DEFAULTS, **choices)
    lines = card_lines(text)
    problems = []
    check_header(lines, problems)
    want = {"Your Bow Weight": str(c["weight"]), "Your Arrow Length": str(c["length"]),
            "Your Bow Type": c["bow_type"], "Your BroadHead Weight": squeeze(c["broadhead"]),
            "You use a Release": c["release"], "You use FastFlight": c["fastflight"],
            "You use Overdraw": c["overdraw"], SHORT_BOW: c["short_bow"]}
    for label, value in want.items():
        got = card_value(lines, label)
        if got != value:
            problems.append(f"{label}: {got!r}, expected {value!r}")
    try:
        head = lines.index("SHAFT MODEL WEIGHT")
    except ValueError:
        head = None
        problems.append("no SHAFT MODEL WEIGHT heading")
    if head is not None:
        rest = lines[head + 1:]
        amo_lines = [line for line in rest if line.startswith("AMO")]
        rows = [tuple(line.split(" ")) for line in rest if not line.startswith("AMO")]
        if rows != [tuple(r) for r in answer["rows"]]:
            problems.append(f"shafts {rows}, expected {answer['rows']}")
        want_amo = [squeeze(answer["amo"])] if amo and answer["amo"] else []
        if amo_lines != want_amo:
            problems.append(f"AMO line {amo_lines}, expected {want_amo}")
    if problems:
        raise Failure("Easton card: " + "; ".join(problems) + "\n--- card ---\n" + text)


# The slot (line heights from the top) of each text line of the Easton card; the table's heading and
# rows fill slots 15 to 22.
EASTON_CARD_SLOTS = [("QUILLMAR 2.0", 0), ("Courtesy", 1), ("Your Bow Weight:", 4), ("Your Arrow Length:", 5),
                     ("Your Bow Type:", 6), ("Your BroadHead Weight:", 8), ("You use a Release:", 9),
                     ("You use FastFlight:", 10), ("You use Overdraw:", 11), ("Your Bow Lenght", 12),
                     ("Yours shafts calculated:", 14), ("AMO", 23)]


def check_easton_card_layout(pdf):
    """The Easton card's lines in their slots: the release in slot 9 between the broadhead and
    FastFlight lines, every other line where it always stood, all in one font size, the text lines at
    one x and the table heading and rows at the table's first column in slots 15 to 22."""
    done = run(["pdftotext", "-bbox", pdf, "-"])
    words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>',
                       done.stdout)
    lines = {}
    for x, y, y2, word in words:
        lines.setdefault(round(float(y), 1), []).append((float(x), float(y), float(y2) - float(y), word))
    found = []  # (y, x of the first word, height, text)
    for _, items in sorted(lines.items()):
        items.sort()
        found.append((items[0][1], items[0][0], items[0][2], " ".join(w for _, _, _, w in items)))
    if len(found) < 2:
        raise Failure(f"the card has {len(found)} lines")
    top, step = found[0][0], found[1][0] - found[0][0]  # slots 0 and 1 are the header's first lines
    problems = []
    for starting, slot in EASTON_CARD_SLOTS:
        match = [f for f in found if f[3].startswith(starting)]
        if not match:
            problems.append(f"no line {starting!r}")
            continue
        at = (match[0][0] - top) / step
        if abs(at - slot) > 0.05:
            problems.append(f"{starting!r} in slot {at:.2f}, expected {slot}")
        if abs(match[0][1] - found[0][1]) > 0.5:
            problems.append(f"{starting!r} at x {match[0][1]:g}, the header at {found[0][1]:g}")
    table = [f for f in found if f[3].split(" ")[0] == "SHAFT" or re.fullmatch(r"\S+ \S+ \S+", f[3])
             and not f[3].startswith(("Your", "You"))]
    for y, x, _, text in table:
        at = (y - top) / step
        if not 15 <= round(at) <= 22 or abs(at - round(at)) > 0.05 or abs(x - table[0][1]) > 0.5:
            problems.append(f"table line {text!r} in slot {at:.2f} at x {x:g}")
    heights = {round(h, 1) for _, _, h, _ in found}
    if max(heights) - min(heights) > 0.3:
        problems.append(f"lines of different heights {sorted(heights)}")
    if problems:
        raise Failure("the card's layout: " + "; ".join(problems))


# ---------------------------------------------------------------- the run shared by the scenarios
def private_program(program, workdir):
    """A copy of the program laid out as installed, with an empty shipped folder and an empty folder of
    the archer's own: each scenario's folder alone decides which charts the program finds, and a chart
    missing there is missing."""
    bin_folder = os.path.join(workdir, "install", "bin")
    os.makedirs(bin_folder)
    os.makedirs(os.path.join(workdir, "install", "share", "quillmar"))
    os.makedirs(os.path.join(workdir, "user-data", "quillmar"))
    os.environ["XDG_DATA_HOME"] = os.path.join(workdir, "user-data")
    copy = os.path.join(bin_folder, "quillmar")
    shutil.copy2(program, copy)
    # The modules loaded on first use, beside the program as in the build tree.
    for module in ("sound", "print"):
        os.symlink(os.path.join(os.path.dirname(os.path.realpath(program)), module), os.path.join(bin_folder, module))
    return copy


class Run:
    def __init__(self, args, desktop, workdir, cards, charts):
        self.args, self.desktop, self.workdir, self.cards, self.charts = args, desktop, workdir, cards, charts
        self.folder = None
        self.failures = []

    @contextlib.contextmanager
    def program(self, name, env=None):
        """The program, started in a folder of its own; a picture of the screen is kept when the
        scenario stops on a fault."""
        self.folder = os.path.join(self.workdir, name)
        copy_charts(self.args.charts, self.folder)
        with Quillmar(self.desktop, self.args.program, self.folder, env=env) as q:
            try:
                yield q
            except Exception:
                if self.args.shots:
                    os.makedirs(self.args.shots, exist_ok=True)
                    shot = os.path.join(self.args.shots, name + ".png")
                    self.desktop.save_picture("root", shot)
                    self.failures.append(f"the screen when it stopped: {shot}")
                raise

    def place(self, kind, variant):
        self.charts.place(self.folder, kind, variant)

    def card(self, what, check=None):
        """The card the Print just pressed prints. A card printed before it, by a Print that should
        have printed nothing, is named as such. check(text), if given, is a check of its own."""
        texts = self.cards.take(what)
        for extra in texts[:-1]:
            self.failures.append(f"before the card of {what}, a card printed that should not have:\n{extra}")
        if check is not None:
            with self.check(what):
                check(texts[-1])
        return texts[-1]

    def no_card(self, what, quiet=1.0):
        """The Print just pressed prints nothing: once the queue has been idle for a moment and has
        finished what it holds, no card has come."""
        settle(self.cards.busy, quiet=quiet, timeout=quiet + 0.5)
        texts = self.cards.take(what, at_least_one=False)
        if texts:
            self.failures.append(f"{what}: a card printed:\n" + "\n".join(texts))

    @contextlib.contextmanager
    def check(self, what):
        """A check whose failure is noted and the scenario goes on: the keys that follow do not depend
        on it."""
        try:
            yield
        except Failure as failure:
            self.failures.append(f"{what}: {failure}")

    def last_card_path(self):
        return self.cards.made[-1]


# ---------------------------------------------------------------- wood scenarios
class WoodKeys:
    """The wood window's choices, reached with Tab and Shift+Tab (the focus checked as a screen reader
    sees it) and changed with the arrow keys."""

    CONTROLS = {"bow_weight": ("scroll bar", "Choice your Bow Weight:"),
                "arrow_length": ("list", "Choice your Arrow Length:"),
                "bow_type": ("list", "Choice your Bow type:"),
                "help": ("push button", "Help")}
    LOOKUP_TYPES = {"Longbow without Sight Window": "longbow", "Longbow with Sight Window": "sight-window",
                    "Recurve": "recurve"}

    def __init__(self, r, q):
        self.r, self.q = r, q
        self.choices = {"weight": 64, "length": 28, "bow_type": "Recurve"}

    def change(self, control, key, **change):
        self.q.focus_to(WOOD, *self.CONTROLS[control])
        self.q.key(key)
        self.choices.update(change)

    def answer(self):
        c = self.choices
        return self.r.charts.lookup("wood", bow_weight=c["weight"], length=c["length"],
                                    bow_type=self.LOOKUP_TYPES[c["bow_type"]])

    def check_card(self, text):
        c = self.choices
        check_wood_card(text, c["weight"], c["length"], c["bow_type"], self.answer())

    def compute(self, what):
        """Compute on the shipped chart: the navy panel shows this answer, and Print is enabled."""
        self.q.key("alt+o")
        self.q.expect_answer_panel(True)
        answer = self.answer()
        with self.r.check(f"{what}: the answer on screen"):
            screen = self.q.wood_screen()
            seen = (screen["shaft"], screen["spine"], screen["print"])
            if seen != (answer["Shaft"], answer["Spine"], True):
                raise Failure(f"SHAFT {screen['shaft']!r}, SPINE {screen['spine']!r}, Print enabled: "
                              f"{screen['print']}; expected {answer['Shaft']!r}, {answer['Spine']!r} "
                              "and enabled")

    def compute_and_print(self, what):
        """Compute and Print on the shipped chart: the next card is this answer beside its choices."""
        self.compute(what)
        self.q.key("alt+p")
        self.r.card(what, self.check_card)

    def expect_no_answer(self, what):
        """No answer on screen (the navy panel gone, no SHAFT or SPINE) and Print disabled; Alt+P
        then prints nothing."""
        with self.r.check(f"{what}: the answer panel"):
            self.q.expect_answer_panel(False)
        with self.r.check(f"{what}: the screen"):
            screen = self.q.wood_screen()
            if screen["shaft"] or screen["spine"] or screen["print"]:
                raise Failure(f"SHAFT {screen['shaft']!r}, SPINE {screen['spine']!r}, Print enabled: "
                              f"{screen['print']}; expected none and Print disabled")
        self.q.key("alt+p")
        self.q.no_box()
        self.r.no_card(f"Print {what}")


def open_wood(q):
    q.key("alt+w")
    q.expect_front(WOOD)
    q.expect_hidden(MAIN)


@scenario
def wood_choice_changed_after_an_answer(r):
    """An answer prints once, beside its choices; a choice changed afterwards hides the answer and
    Print prints nothing until the next Compute."""
    with r.program("wood-choice") as q:
        open_wood(q)
        keys = WoodKeys(r, q)
        keys.expect_no_answer("as the wood window opens")
        keys.compute_and_print("wood, the start choices")
        q.key("alt+p")  # printed once: nothing more
        q.no_box()
        r.no_card("a second Print of one wood answer")
        for what, control, key, change in [
                ("bow weight one up", "bow_weight", "Right", {"weight": 65}),
                ("arrow length one down", "arrow_length", "Up", {"length": 27}),
                ("bow type one up", "bow_type", "Up", {"bow_type": "Longbow with Sight Window"})]:
            keys.compute(f"before {what}")
            keys.change(control, key, **change)
            keys.expect_no_answer(f"after {what} after an answer")
            keys.compute_and_print(f"wood after {what}")


@scenario
def wood_lookup_that_finds_nothing(r):
    """A Compute that finds nothing (no record, no chart, a read error) leaves no answer shown and
    Print prints nothing."""
    with r.program("wood-nothing") as q:
        open_wood(q)
        keys = WoodKeys(r, q)
        for what, variant, box in [
                ("no record", "without-key",
                 dict(caption="Avertissement", icon="warning",
                      text="Sorry, not available for 64 Lbs Weight Bow and 28'' Arrow Length")),
                ("chart missing", "missing",
                 dict(caption="Erreur", text="File QUILLMAR.DA1 not Found!", icon="stop")),
                ("chart cut mid-record", "cut",
                 dict(caption="QUILLMAR32", text="Erreur E/S 100 (QUILLMAR.DA1).", icon="stop"))]:
            r.place("wood", "shipped")
            keys.compute(f"before {what}")
            r.place("wood", variant)
            q.key("alt+o")
            with r.check(f"{what}: the box"):
                q.answer(**box)
            q.expect_front(WOOD)
            keys.expect_no_answer(f"after {what}")
            r.place("wood", "shipped")
            keys.compute_and_print(f"wood after {what}")


@scenario
def wood_closed_and_reopened(r):
    """Close, from the button or the title bar, then open again: no answer shown, Print prints
    nothing."""
    with r.program("wood-reopen") as q:
        keys = WoodKeys(r, q)
        for what, close in [("Close (Alt+C)", "alt+c"), ("the title bar's close (Alt+F4)", "alt+F4")]:
            open_wood(q)
            keys.compute(f"before {what}")
            q.key(close)
            q.expect_hidden(WOOD)
            q.expect_front(MAIN)
            open_wood(q)
            keys.expect_no_answer(f"in the wood window reopened after {what}")
            keys.compute_and_print(f"wood reopened after {what}")
            q.key("alt+c")
            q.expect_front(MAIN)


# ---------------------------------------------------------------- Easton scenarios
class EastonKeys:
    """The Easton window's choices, reached with Tab and Shift+Tab (the focus checked as a screen
    reader sees it) and changed with the arrow keys or Space."""

    CONTROLS = {"bow_weight": ("scroll bar", "Choice your Bow Weight:"),
                "arrow_length": ("list", "Choice your Arrow Length:"),
                "broadhead": ("list", "Choice your Broadhead Weight:"),
                "release_yes": ("radio button", "Yes", "Do you use a Release?"),
                "release_no": ("radio button", "No", "Do you use a Release?"),
                "help": ("push button", "Help")}

    def __init__(self, q):
        self.q = q

    def change(self, control, key):
        self.q.focus_to(EASTON, *self.CONTROLS[control])
        self.q.key(key)


def check_chart_screen(r, q, what, rows, amo, echo=None):
    """The chart window as a screen reader finds it: these shaft rows and AMO line, Print enabled
    exactly when there are shafts, and the echoed choices given."""
    with r.check(f"{what}: the chart window"):
        screen = q.chart_screen()
        problems = []
        want_rows = [tuple(row) for row in rows]
        if screen["rows"] != want_rows:
            problems.append(f"shafts {screen['rows']}, expected {want_rows}")
        if (screen["amo"] or "") != (amo or ""):
            problems.append(f"AMO line {screen['amo']!r}, expected {amo or ''!r}")
        if screen["print"] != bool(want_rows):
            problems.append(f"Print {'enabled' if screen['print'] else 'disabled'} beside "
                            f"{'shafts' if want_rows else 'no shafts'}")
        for caption, value in (echo or {}).items():
            if screen["echo"].get(caption) != value:
                problems.append(f"{caption} {screen['echo'].get(caption)!r}, expected {value!r}")
        if problems:
            raise Failure("; ".join(problems))


def open_easton(q):
    q.key("alt+e")
    q.expect_front(EASTON)
    q.expect_hidden(MAIN)


def switch_to(r, q, title):
    """Alt+Tab to the window of that title (the one active before the current one)."""
    q.key("alt+Tab")
    q.expect_front(title)


def front_or_bring(r, q, title, what):
    """The window should be active and in front by now; if not, that is noted and it is brought
    forward, so that the keys that follow reach it."""
    try:
        return q.expect_front(title)
    except Failure as failure:
        r.failures.append(f"{what}: {failure}")
        return q.bring(title)


@scenario
def easton_card_prints_the_release_and_the_computed_choices(r):
    """The chart window's card: the release beside the other choices, in their slot, x and font; a
    recurve with release No and Yes gives cards that differ in the release line; the card holds the
    last Compute's choices, not choices changed since."""
    with r.program("easton-release") as q:
        open_easton(q)
        keys = EastonKeys(q)
        q.key("alt+o")
        q.expect_front(CHART)
        no_answer = r.charts.lookup("easton")
        check_chart_screen(r, q, "release No", no_answer["rows"], no_answer["amo"],
                           {"Do you use Release?": "No", "Your Bow Weight:": "64 Lbs"})
        q.key("alt+p")
        no = r.card("Easton, release No")
        with r.check("release No"):
            check_easton_card(no, r.charts.lookup("easton"), release="No")
        with r.check("release No: the card's layout"):
            check_easton_card_layout(r.last_card_path())
        q.key("alt+r")
        q.expect_front(EASTON)
        q.expect_hidden(CHART)
        keys.change("release_yes", "space")
        q.key("alt+o")
        q.expect_front(CHART)
        yes_answer = r.charts.lookup("easton", release="yes")
        check_chart_screen(r, q, "release Yes", yes_answer["rows"], yes_answer["amo"],
                           {"Do you use Release?": "Yes"})
        q.key("alt+p")
        yes = r.card("Easton, release Yes")
        with r.check("release Yes"):
            check_easton_card(yes, yes_answer, release="Yes")
        differ = [(a, b) for a, b in zip(card_lines(no), card_lines(yes)) if a != b]
        with r.check("release No and Yes"):
            if ("You use a Release: No", "You use a Release: Yes") not in differ:
                raise Failure(f"the two cards do not differ in the release line: {differ}")
        # A choice changed in the Easton window without a Compute leaves the card as it was.
        switch_to(r, q, EASTON)
        keys.change("bow_weight", "Right")
        switch_to(r, q, CHART)
        check_chart_screen(r, q, "bow weight changed after the Compute", yes_answer["rows"],
                           yes_answer["amo"],
                           {"Your Bow Weight:": "64 Lbs", "Do you use Release?": "Yes"})
        q.key("alt+p")
        with r.check("bow weight changed after the Compute"):
            check_easton_card(r.card("Easton, weight changed since the Compute"), yes_answer, release="Yes")


def back_to_easton(r, q):
    """Alt+Tab from the chart window to the Easton window, unless that is in front already."""
    if q.front_state()[0] != EASTON:
        switch_to(r, q, EASTON)


def easton_compute_and_print(r, q, what):
    """Compute on the shipped charts and Print: the next card is this answer."""
    for kind in ("easton", "amo"):
        r.place(kind, "shipped")
    back_to_easton(r, q)
    q.key("alt+o")
    q.expect_front(CHART)
    answer = r.charts.lookup("easton")
    check_chart_screen(r, q, f"Easton after {what}", answer["rows"], answer["amo"])
    q.key("alt+p")
    r.card(f"Easton after {what}", lambda text: check_easton_card(text, answer))


@scenario
def easton_compute_without_rows_disables_chart_print(r):
    """After "Sorry", a missing QUILLMAR.DA2 or a damaged one, the chart window shows no shafts and
    its Print prints nothing; after the missing QUILLMAR.DA2's box the chart window is in front."""
    with r.program("easton-no-rows") as q:
        open_easton(q)
        amo = r.charts.lookup("easton")["amo"]
        # (what, the chart, its box, the window in front after it, the AMO line then shown)
        sorry = dict(caption="Sorry", text="Datas not existing for this values", icon="information")
        missing = dict(caption="File *.DA2 not found", text="Please, reinstall Quillmar", icon="stop")
        damaged = dict(caption="QUILLMAR32", text="Erreur E/S 100 (QUILLMAR.DA2).", icon="stop")
        for what, variant, box, front, amo_line in [
                ("no record", "without-key", sorry, EASTON, None),
                ("QUILLMAR.DA2 missing", "missing", missing, CHART, amo),
                ("QUILLMAR.DA2 cut mid-record", "cut", damaged, EASTON, None)]:
            # A chart window with shafts, open behind the Easton window.
            back_to_easton(r, q)
            q.key("alt+o")
            q.expect_front(CHART)
            switch_to(r, q, EASTON)
            r.place("easton", variant)
            q.key("alt+o")
            with r.check(f"{what}: the box"):
                q.answer(**box)
            front_or_bring(r, q, front, f"{what}: after the box")
            if front == EASTON:
                switch_to(r, q, CHART)
            check_chart_screen(r, q, f"after {what}", [], amo_line)
            q.key("alt+p")
            q.no_box()
            r.no_card(f"the chart window's Print after {what}")
            easton_compute_and_print(r, q, what)


@scenario
def easton_boxes_on_the_way_leave_the_chart_in_front(r):
    """Whatever boxes a Compute meets on its way, the chart window ends active and in front; a
    missing or damaged QUILLMAR.DA3 leaves no AMO line on the card."""
    reinstall = "Please, reinstall Quillmar"
    with r.program("easton-boxes") as q:
        open_easton(q)
        for what, charts, boxes, prints in [
                ("QUILLMAR.DA3 missing", {"amo": "missing"},
                 [dict(caption="File *.DA3 not found", text=reinstall, icon="stop")], True),
                ("QUILLMAR.DA3 cut mid-record", {"amo": "cut"},
                 [dict(caption="QUILLMAR32", text="Erreur E/S 100 (QUILLMAR.DA3).", icon="stop")], True),
                ("QUILLMAR.DA2 and QUILLMAR.DA3 missing", {"easton": "missing", "amo": "missing"},
                 [dict(caption="File *.DA2 not found", text=reinstall, icon="stop"),
                  dict(caption="File *.DA3 not found", text=reinstall, icon="stop")], False)]:
            for kind, variant in charts.items():
                r.place(kind, variant)
            back_to_easton(r, q)
            q.key("alt+o")
            for box in boxes:
                with r.check(f"{what}: the box"):
                    q.answer(**box)
            front_or_bring(r, q, CHART, f"{what}: after the boxes")
            rows = r.charts.lookup("easton")["rows"] if prints else []
            check_chart_screen(r, q, f"after {what}", rows, None)
            q.key("alt+p")
            if prints:
                with r.check(f"{what}: the card"):
                    check_easton_card(r.card(f"Easton, {what}"), r.charts.lookup("easton"), amo=False)
            else:
                q.no_box()
                r.no_card(f"the chart window's Print after {what}")
            easton_compute_and_print(r, q, what)


@scenario
def easton_compute_brings_back_the_chart_window(r):
    """A chart window minimised or closed comes back at Compute, restored, active and in front; Esc
    closes the Easton window."""
    with r.program("easton-chart-back") as q:
        open_easton(q)
        for what in ("minimised", "closed (Alt+F4)"):
            q.key("alt+o")
            chart = q.expect_front(CHART)
            if what == "minimised":
                r.desktop.minimise(chart)
            else:
                q.key("alt+F4")
                q.expect_hidden(CHART)
            q.expect_front(EASTON)
            q.key("alt+o")
            front_or_bring(r, q, CHART, f"chart window {what}, then Compute")
            q.key("alt+r")
            q.expect_front(EASTON)
        # Esc closes the Easton window, as its Close does.
        q.key("Escape")
        q.expect_front(MAIN)
        q.expect_hidden(EASTON)


# ---------------------------------------------------------------- help
@scenario
def help_viewer_minimised_comes_back_at_help(r):
    """F1 on a Help button opens the help viewer in front at its window's topic; minimised, or behind
    the window, it comes back restored and in front at the next F1."""
    with r.program("help") as q:
        for window, opening, topic in [(WOOD, "alt+w", "Wood arrows"), (EASTON, "alt+e", "Easton® arrows")]:
            q.key(opening)
            q.expect_front(window)
            q.focus_to(window, "push button", "Help")
            q.key("F1")
            viewer = q.expect_front(HELP)
            with r.check(f"F1 on the Help button of {window!r}"):
                poll(f"the help viewer at the topic {topic!r}", lambda: q.help_topic() == topic, timeout=5)
            r.desktop.minimise(viewer)
            q.expect_front(window)
            q.key("F1")
            front_or_bring(r, q, HELP, f"the help viewer minimised, then F1 in {window!r}")
            q.expect_not_minimised(HELP)
            switch_to(r, q, window)
            q.key("F1")
            front_or_bring(r, q, HELP, f"the help viewer behind {window!r}, then F1")
            switch_to(r, q, window)
            q.key("alt+c")
            q.expect_front(MAIN)


# ---------------------------------------------------------------- the desktop's language
class AnyLanguageQuillmar(Quillmar):
    """The program in a language whose window titles and captions these tests do not know: its windows
    are told apart by what they are, its buttons by where they stand."""

    def __enter__(self):
        self.process = start([self.program], env=self.env, cwd=self.folder, log=open(self.log_path, "a"))
        self.main_title = self.new_front((), timeout=30)
        return self

    def new_front(self, known, timeout=10):
        """The title of the window that comes active and in front and is none of known."""
        def probe():
            self.alive()
            active, top = self.front_state()
            return active if active is not None and active == top and active not in known else None

        try:
            return poll("a new window active and in front", probe, timeout=timeout)
        except Failure as failure:
            raise Failure(f"{failure}; {self.describe()}") from None

    def nodes(self, title, role):
        """The controls of that role a screen reader finds in the window of that title, with their
        places on the screen: (x, y, width, height, node)."""
        pyatspi = self.desktop._pyatspi()
        found = []
        for top in self.desktop._windows("quillmar", title):
            stack = [top]
            while stack:
                node = stack.pop()
                if node.getRoleName() == role:
                    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    found.append((box.x, box.y, box.width, box.height, node))
                stack.extend(c for c in node if c is not None)
        return found

    def heading_in_view(self, title):
        """The line at the caret of the help text in the viewer of that title: the topic's heading."""
        for *_, node in self.nodes(title, "document frame"):
            text = node.queryText()
            return text.getText(text.caretOffset, text.characterCount).split("\n", 1)[0].strip()
        return None


@scenario
def help_in_the_desktop_language(r):
    """With LANG=fr_FR.UTF-8 or de_DE.UTF-8, F1 on the wood window's Help button opens that language's
    help file at the wood topic; where the folders hold no help file of that language, the English."""
    cases = [("fr_FR.UTF-8", "QUILLMAR_fr.HLP", "QUILLMAR_fr.HLP", "Flèches en bois"),
             ("de_DE.UTF-8", "QUILLMAR_de.HLP", "QUILLMAR_de.HLP", "Holzpfeile"),
             ("de_DE.UTF-8", None, "QUILLMAR.HLP", "Wood arrows")]
    for lang, translated, opened, heading in cases:
        name = f"language-{lang}-{translated or 'none'}"
        folder = os.path.join(r.workdir, name)
        copy_charts(r.args.charts, folder)
        if translated:
            shutil.copyfile(os.path.join(r.args.charts, translated), os.path.join(folder, translated))
        r.folder = folder
        env = {"LANG": lang, "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}
        with AnyLanguageQuillmar(r.desktop, r.args.program, folder, env=env) as q, r.check(f"{lang}, {translated}"):
            # The main window's four buttons stand in a row: Help, Wood, Easton, Exit.
            buttons = sorted(q.nodes(q.main_title, "push button"), key=lambda b: b[0])
            if len(buttons) != 4:
                raise Failure(f"the main window shows {len(buttons)} push buttons, not 4")
            buttons[1][4].queryAction().doAction(0)
            wood = q.new_front((q.main_title,))
            # The wood window's Help button is its one low button.
            help_button = min(q.nodes(wood, "push button"), key=lambda b: b[3])[4]
            help_button.queryComponent().grabFocus()
            poll("the Help button focused", lambda: q.focused(wood) and q.focused(wood)[:2] ==
                 ("push button", help_button.name), timeout=5)
            q.key("F1")
            viewer = q.new_front((q.main_title, wood))
            if not viewer.startswith(opened + " - "):
                raise Failure(f"F1 opened the help viewer {viewer!r}, not one of {opened}")
            poll(f"the help viewer at the topic {heading!r}", lambda: q.heading_in_view(viewer) == heading,
                 timeout=5)


# ---------------------------------------------------------------- the print service's states
@scenario
def printing_follows_the_queue_state(r):
    """On a print service of the test's own: an accepting queue prints the card and says nothing
    more; a queue refusing jobs gives an error box naming the printer and the service's reason; a
    paused queue keeps the card and says so; no default printer among several, no printer, and no
    service at all, each give their own error box; each time, once that is put right, Print pressed
    again prints the card."""
    queue = PrivateQueue(os.path.join(r.workdir, "cups"))
    shared = r.cards
    try:
        queue.start()
        r.cards = queue
        with r.program("printing", env={"CUPS_SERVER": queue.socket}) as q:
            open_wood(q)
            keys = WoodKeys(r, q)

            def prints(what):
                keys.compute_and_print(what)
                with r.check(f"{what}: a card that printed"):
                    q.no_box()

            def refused(what, box, undo):
                q.key("alt+o")
                q.expect_answer_panel(True)
                q.key("alt+p")
                seen = None
                with r.check(f"{what}: the box"):
                    seen = q.answer(**box)
                q.expect_front(WOOD)
                r.no_card(what)
                for argv in undo:
                    queue.admin(*argv)
                # Put right, the same Print prints the answer.
                q.key("alt+p")
                r.card(f"Print pressed again after {what}", keys.check_card)
                return seen

            prints("an accepting queue")
            reason = "Out of paper for the test"
            queue.admin("cupsreject", "-r", reason, queue.QUEUE)
            rejecting = refused("a queue refusing jobs",
                                dict(caption="QUILLMAR32", icon="stop",
                                     text=re.compile(rf"{queue.QUEUE}.*({re.escape(reason)}|accept)",
                                                     re.I | re.S)),
                                [["cupsaccept", queue.QUEUE]])

            queue.admin("cupsdisable", queue.QUEUE)
            q.key("alt+o")
            q.expect_answer_panel(True)
            q.key("alt+p")
            with r.check("a paused queue: the box"):
                q.answer(caption="QUILLMAR32", icon="information", text=re.compile(queue.QUEUE))
            with r.check("a paused queue: the job waits in the queue"):
                poll("the job held by the paused queue", queue.pending, timeout=10)
            queue.admin("cupsenable", queue.QUEUE)
            r.card("the card a paused queue held", keys.check_card)

            restore = [["lpadmin", "-p", queue.QUEUE, "-v", "file:///dev/null", "-E"],
                       ["lpadmin", "-d", queue.QUEUE]]
            queue.add("E2E-second")
            queue.add("E2E-third")
            queue.admin("lpadmin", "-x", queue.QUEUE)
            no_default = refused("several queues and no default printer",
                                 dict(caption="QUILLMAR32", icon="stop"),
                                 restore + [["lpadmin", "-x", "E2E-second"], ["lpadmin", "-x", "E2E-third"]])
            queue.admin("lpadmin", "-x", queue.QUEUE)
            no_printer = refused("no printer at all", dict(caption="QUILLMAR32", icon="stop"), restore)

            queue.stop()
            q.key("alt+o")
            q.expect_answer_panel(True)
            q.key("alt+p")
            no_service = None
            with r.check("no print service: the box"):
                no_service = q.answer(caption="QUILLMAR32", icon="stop")
            q.expect_front(WOOD)
            r.no_card("no print service")
            queue.start()
            q.key("alt+p")
            r.card("Print pressed again with the print service back", keys.check_card)
            texts = [b.text for b in (rejecting, no_default, no_printer, no_service) if b is not None]
            with r.check("the refused, no-default, no-printer and no-service boxes"):
                if len(set(texts)) != len(texts):
                    raise Failure(f"two of them say the same: {texts}")
    finally:
        r.cards = shared
        queue.stop()


# ---------------------------------------------------------------- the run
def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--chart-tool", required=True)
    parser.add_argument("--charts", required=True, help="the folder of the shipped charts and help file")
    parser.add_argument("--sources", required=True, help="the charts' CSV sources")
    parser.add_argument("--only", nargs="*", default=None, help="scenarios to run (a part of the name)")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    parser.add_argument("--shots", help="where to put a picture of the screen when a scenario fails")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    for name in ("program", "chart_tool", "charts", "sources"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    chosen = [s for s in SCENARIOS if args.only is None or any(o in s.__name__ for o in args.only)]
    if args.list:
        print("\n".join(s.__name__ for s in chosen))
        return 0

    # A test runner's TERM ends the run through the clean-up below, as an interrupt does.
    def interrupted(*_):
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, interrupted)
    workdir = tempfile.mkdtemp(prefix="quillmar-e2e-")
    cards = Cards(os.path.join(pwd.getpwuid(os.getuid()).pw_dir, "PDF"))
    passed, failed = [], []
    try:
        charts = Charts(args.chart_tool, args.charts, args.sources, os.path.join(workdir, "charts"))
        args.program = private_program(args.program, workdir)
        with Desktop(workdir) as desktop:
            r = Run(args, desktop, workdir, cards, charts)
            for function in chosen:
                name = function.__name__
                print(f"--- {name}\n    {squeeze(function.__doc__)}", flush=True)
                r.failures = []
                try:
                    function(r)
                except Failure as error:
                    r.failures.append(str(error))
                except Exception:  # one scenario's fault does not hide the others'
                    r.failures.append(traceback.format_exc())
                if not r.failures:
                    print("    passed", flush=True)
                    passed.append(name)
                    continue
                failed.append(name)
                print("    FAILED: " + "\n".join(r.failures).replace("\n", "\n    "), flush=True)
                log = os.path.join(r.folder or workdir, "quillmar.log")
                if os.path.exists(log) and os.path.getsize(log):
                    print("    program output:\n      " + open(log, errors="replace").read().strip()
                          .replace("\n", "\n      "), flush=True)
    except KeyboardInterrupt:
        print("interrupted", flush=True)
        failed.append("(interrupted: the scenarios after it did not run)")
    finally:
        cards.clean()
        if args.keep:
            print(f"work folder kept: {workdir}")
        else:
            shutil.rmtree(workdir, ignore_errors=True)
    print(f"{len(passed)} of {len(chosen)} scenarios passed" +
          (f"; failed: {', '.join(failed)}" if failed else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
