"""QUILLMAR as the archer meets it on the desktop: its windows by their titles (and their order and
state as the window manager keeps them), its boxes by their captions, texts and icons, the wood
window's navy answer panel, what a screen reader finds in the windows, and the keys."""

import os
import re

from desktop import Failure, is_navy, poll, settle, start, stop

MAIN = re.compile(r"^QUILLMAR  2\.0  - ")
WOOD = "Wood Arrows - QUILLMAR 2.0"
EASTON = "Arrows Easton® - QUILLMAR 2.0  "
CHART = "Display Easton® Chart"
HELP = "QUILLMAR.HLP - Help"
TITLES = (WOOD, EASTON, CHART, HELP)

# The wood window's navy answer panel, in the window's own pixels, a little inside its bevels.
ANSWER_PANEL = (184 + 8, 312 + 8, 253 - 16, 61 - 16)


def _matches(title, want):
    return bool(want.search(title)) if isinstance(want, re.Pattern) else title == want


def _name(want):
    return want.pattern if isinstance(want, re.Pattern) else want


class Box:
    def __init__(self, wid, caption, text, icon):
        self.wid, self.caption, self.text, self.icon = wid, caption, text, icon

    def __repr__(self):
        return f"box {self.caption!r}: {self.text!r} ({self.icon} icon)"


class Quillmar:
    """One run of the program in its own current folder; ended (and waited for) on leaving."""

    def __init__(self, desktop, program, folder, env=None, log=None):
        self.desktop = desktop
        self.program = program
        self.folder = folder
        self.env = dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(env or {}))
        self.log_path = log or os.path.join(folder, "quillmar.log")
        self.process = None

    def __enter__(self):
        self.process = start([self.program], env=self.env, cwd=self.folder, log=open(self.log_path, "a"))
        self.main = self.expect_front(MAIN, timeout=30)
        return self

    def __exit__(self, *exc):
        stop(self.process)

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with code {self.process.returncode}")

    # ---- windows
    def ours(self):
        """(id, title, minimised) of the program's managed windows, bottom to top: on this X server the
        program's windows are the only ones the window manager manages."""
        return [w for w in self.desktop.windows() if w[1] is not None]

    def find(self, want):
        for wid, title, minimised in reversed(self.ours()):
            if _matches(title, want):
                return wid
        return None

    def shown(self, want):
        """True when a window of that title is on screen (managed and not minimised)."""
        return any(_matches(t, want) and not m for _, t, m in self.ours())

    def describe(self):
        active = self.desktop.active()
        rows = [f"{'*' if w == active else ' '} {t!r}{' (minimised)' if m else ''}"
                for w, t, m in self.ours()]
        return "windows, bottom to top (* active): " + "; ".join(rows)

    def front_state(self):
        """(title of the active window, title of the topmost window that is not minimised)."""
        active = self.desktop.active()
        visible = [(w, t) for w, t, m in self.ours() if not m]
        top = visible[-1][1] if visible else None
        return (self.desktop.title(active) if active else None, top)

    def expect_front(self, want, timeout=10):
        """Waits until the window of that title is active and in front, not minimised; its id."""
        self.alive()

        def probe():
            self.alive()
            active, top = self.front_state()
            if active is not None and _matches(active, want) and top is not None and _matches(top, want):
                return self.find(want)
            return None

        try:
            return poll(f"{_name(want)!r} active and in front", probe, timeout=timeout)
        except Failure as failure:
            raise Failure(f"{failure}; {self.describe()}") from None

    def bring(self, want):
        """Activates the window of that title through the window manager, as a click on it would."""
        wid = self.find(want)
        if wid is None:
            raise Failure(f"no window {_name(want)!r} to bring forward; {self.describe()}")
        self.desktop.activate(wid)
        return self.expect_front(want)

    def expect_hidden(self, want, timeout=10):
        poll(f"{_name(want)!r} not on screen", lambda: not self.shown(want), timeout=timeout)

    def expect_not_minimised(self, want):
        wid = self.find(want)
        if wid is None or "_NET_WM_STATE_HIDDEN" in self.desktop.states(wid):
            raise Failure(f"{_name(want)!r} is not restored; {self.describe()}")

    def key(self, *keys):
        self.alive()
        self.desktop.key(*keys)

    def focused(self, window):
        return self.desktop.focused("quillmar", window)

    def focus_to(self, window, role, name, parent=None, key="shift+Tab", limit=24):
        """Presses key (Tab or Shift+Tab: they only move the focus) until the control a screen reader
        names (role, name, and the name of the group around it) has the keyboard focus."""
        want = (role, name, parent)
        for _ in range(limit + 1):
            seen = poll(f"a focused control in {window!r}", lambda: self.focused(window), timeout=5)
            if seen[:2] == want[:2] and (parent is None or seen[2] == parent):
                return
            self.key(key)
        raise Failure(f"{key} never reached {want} in {window!r}; {self.describe()}")

    def _tree(self, window):
        nodes = self.desktop.tree("quillmar", window)
        if nodes is None:
            raise Failure(f"no window {window!r} for a screen reader; {self.describe()}")
        return nodes

    def wood_screen(self):
        """The wood window's answer as a screen reader finds it: the panel on screen, its SHAFT and
        SPINE texts, and whether Print is enabled."""
        nodes = self._tree(WOOD)
        # A hidden panel's fields are not offered at all.
        field = {n["name"]: n for n in nodes if n["role"] == "text"}
        none = {"showing": False, "text": ""}
        shaft, spine = field.get("SHAFT:", none), field.get("SPINE:", none)
        button = [n for n in nodes if n["role"] == "push button" and n["name"] == "Print"]
        return {"shown": shaft["showing"], "shaft": shaft["text"] or "", "spine": spine["text"] or "",
                "print": bool(button and button[0]["enabled"])}

    def chart_screen(self):
        """The chart window's answer as a screen reader finds it: the echoed choices (label after
        label), the shaft rows of the chart's table, the AMO line, and whether Print is enabled."""
        nodes = self._tree(CHART)
        echo_panel = nodes[1]["name"]
        echo, caption = {}, None
        for n in nodes:
            if n["role"] != "label" or n["parent"] != echo_panel:
                continue
            if n["name"].endswith((":", "?")):
                caption = n["name"]
                echo[caption] = []
            elif caption is not None and n["name"]:
                echo[caption].append(n["name"])
        chart = [n["name"] for n in nodes if n["role"] == "table cell" and n["parent"] == "Shafts"]
        rows = [tuple(chart[i:i + 3]) for i in range(0, len(chart), 3)]
        own = [n["name"] for n in nodes if n["role"] == "label" and n["parent"] == CHART and n["showing"]]
        button = [n for n in nodes if n["role"] == "push button" and n["name"] == "Print"]
        return {"echo": {k: " ".join(v) for k, v in echo.items()}, "rows": [r for r in rows if any(r)],
                "amo": own[0] if own else None, "print": bool(button and button[0]["enabled"])}

    def help_topic(self):
        """The heading the help viewer shows its reader first: the line at its text's caret."""
        return self.desktop.text_at_caret("quillmar", HELP, "Help text")

    # ---- boxes
    def box(self, timeout=10):
        """Waits for a box (a window whose title is none of the program's windows') in front, reads
        its caption (its title), its text (as a screen reader reads it) and its icon; it stays open."""
        self.alive()

        def probe():
            self.alive()
            active = self.desktop.active()
            if active is None:
                return None
            title = self.desktop.title(active)
            if title is None or MAIN.search(title) or title in TITLES:
                return None
            top = [w for w, _, m in self.ours() if not m]
            return active if top and top[-1] == active else None

        try:
            wid = poll("a box in front", probe, timeout=timeout)
        except Failure as failure:
            raise Failure(f"{failure}; {self.describe()}") from None
        caption = self.desktop.title(wid)
        text = poll(f"the text of the box {caption!r}", lambda: self.desktop.box_text("quillmar", caption))
        return Box(wid, caption, text, self.icon_of(wid))

    def icon_of(self, wid):
        """The icon a box shows, judged by its colours: stop (red), information (blue), warning
        (yellow); None when none stands out."""
        picture = self.desktop.picture(wid)
        left = (0, 0, min(90, picture.width), picture.height)
        shares = {
            "stop": picture.share(lambda r, g, b: r > 170 and g < 90 and b < 90, *left),
            "information": picture.share(lambda r, g, b: b > 150 and r < 110 and g < 170, *left),
            "warning": picture.share(lambda r, g, b: r > 190 and g > 150 and b < 90, *left),
        }
        kind, share = max(shares.items(), key=lambda kv: kv[1])
        return kind if share > 0.01 else None

    def answer(self, caption=None, text=None, icon=None, timeout=10):
        """Waits for a box, checks what is given of it (text: the text or a pattern), presses Return
        and waits for it to go."""
        box = self.box(timeout=timeout)
        print(f"      {box}", flush=True)
        problems = []
        if caption is not None and box.caption != caption:
            problems.append(f"caption {box.caption!r}, expected {caption!r}")
        if text is not None and not _matches(box.text, text):
            problems.append(f"text {box.text!r}, expected {_name(text)!r}")
        if icon is not None and box.icon != icon:
            problems.append(f"{box.icon} icon, expected {icon}")
        self.desktop.key("Return")
        poll(f"the box {box.caption!r} to close", lambda: box.wid not in [w for w, _, _ in self.ours()])
        if problems:
            raise Failure(f"{box}: " + "; ".join(problems))
        return box

    def no_box(self, quiet=0.6):
        """Checks that no box came: the active window stays one of the program's own for a moment."""
        def title():
            active = self.desktop.active()
            return self.desktop.title(active) if active else None

        seen = settle(title, quiet=quiet, timeout=3)
        if seen is not None and not MAIN.search(seen) and seen not in TITLES:
            raise Failure(f"a box {seen!r} came; {self.describe()}")

    # ---- the wood window's answer panel
    def answer_panel_shown(self):
        wid = self.find(WOOD)
        if wid is None:
            raise Failure(f"no wood window; {self.describe()}")
        share = self.desktop.picture(wid).share(is_navy, *ANSWER_PANEL)
        return share > 0.8

    def expect_answer_panel(self, shown):
        want = "shown" if shown else "hidden"
        poll(f"the navy answer panel {want}", lambda: self.answer_panel_shown() == shown, timeout=5)
