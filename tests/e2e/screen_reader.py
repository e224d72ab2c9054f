#!/usr/bin/python3
"""What a screen reader receives from QUILLMAR over the real accessibility bus (AT-SPI), the program
driven with the keyboard alone in an X server with a window manager, nothing changed but what a check
needs:

- each list, scroll bar and radio button that Tab reaches in the wood and Easton windows: the object
  of the focus event and its name, role and group (a list's focus lands on its chosen item, which is
  selected, is the list's selected child and still holds the focus when asked, as a reader's
  where-am-I asks), and a scroll bar's value; a list with no item chosen keeps the focus and says so;
- the chart window after Compute: a table named Shafts of the rows the chart tool finds, under the
  headers Shaft, Model, Weight, with no empty cell, a model marked with a star ("Eagle*") described as a
  computed weight, and the AMO line read right after it;
- in every window, no object on screen that is read with an empty name.

    screen_reader.py --program build/quillmar --chart-tool build/quillmar-charts --charts build
"""

import argparse
import os
import shutil
import signal
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, Failure, chart_lookup, copy_charts  # noqa: E402
from quillmar import CHART, EASTON, MAIN, WOOD, Quillmar  # noqa: E402

# The roles a reader speaks by their name: one of them read with no name is read as nothing.
NAMED_ROLES = {"label", "push button", "list", "list item", "scroll bar", "radio button", "panel", "table",
               "table cell", "table column header", "image", "text", "frame", "window", "dialog", "alert",
               "icon"}


class Reader:
    """The focus events a screen reader gets, each with what the reader asks of its object at once."""

    def __init__(self, desktop):
        self.pyatspi = desktop._pyatspi()
        from gi.repository import GLib

        self.context = GLib.MainContext.default()
        self.events = []
        self.pyatspi.Registry.registerEventListener(self._heard, "object:state-changed:focused", "focus:")

    def _heard(self, event):
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        node = event.source
        try:
            self.events.append(self.describe(node))
        except Exception as error:  # an object gone before it was asked: noted, not fatal
            self.events.append({"role": "gone", "name": repr(error), "parent": None})

    def describe(self, node):
        pyatspi = self.pyatspi
        parent = node.parent
        state = node.getState()
        seen = {"role": node.getRoleName(), "name": node.name, "description": node.description,
                "parent": parent.name if parent is not None else None,
                "parent_role": parent.getRoleName() if parent is not None else None,
                "focused": state.contains(pyatspi.STATE_FOCUSED),
                "selected": state.contains(pyatspi.STATE_SELECTED),
                "checked": state.contains(pyatspi.STATE_CHECKED), "node": node}
        if seen["role"] == "scroll bar":
            seen["value"] = node.queryValue().currentValue
        if seen["role"] == "list item" and parent is not None:
            seen["index"] = node.getIndexInParent()
            seen["count"] = parent.childCount
            seen["list_selected"] = self.selected_child(parent)
        if seen["role"] == "list":
            seen["list_selected"] = self.selected_child(node)
        return seen

    def selected_child(self, node):
        """The name of a list's selected item, None when none is."""
        for child in node:
            if child is not None and child.getState().contains(self.pyatspi.STATE_SELECTED):
                return child.name
        return None

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.pending():
                self.context.iteration(False)
            time.sleep(0.02)

    def after(self, keys, quiet=0.6):
        """The focus events that the keys bring, once none has come for a moment."""
        while self.context.pending():
            self.context.iteration(False)
        self.events = []
        for key in keys:
            key()
        self.pump(quiet)
        last = len(self.events)
        for _ in range(20):
            self.pump(0.2)
            if len(self.events) == last:
                break
            last = len(self.events)
        return list(self.events)


class Check:
    def __init__(self):
        self.failures = []
        self.passed = 0

    def that(self, what, true, detail=""):
        print(f"{'ok  ' if true else 'FAIL'}  {what}{'' if true else ': ' + detail}", flush=True)
        if true:
            self.passed += 1
        else:
            self.failures.append(f"{what}{': ' + detail if detail else ''}")


def final(events):
    """The object a reader is left on: the last focus event's."""
    return events[-1] if events else None


def tab_round(q, reader, window, presses=24):
    """Tab from control to control once round the window: the object each press leaves the reader on."""
    landed = []
    for _ in range(presses):
        seen = final(reader.after([lambda: q.key("Tab")]))
        if seen is None:
            continue
        key = (seen["role"], seen["name"], seen["parent"])
        if landed and key == landed[0][0]:
            break
        landed.append((key, seen))
    print(f"{window}: Tab leaves the reader on", [k for k, _ in landed], flush=True)
    return landed


def check_choices(check, window, landed, lists, bars, radios):
    """Each list's focus on its chosen item, each scroll bar's name and value, each radio button's
    group: as the reader received them."""
    by_parent = {}
    for _, seen in landed:
        by_parent.setdefault(seen["parent"], []).append(seen)
    names = {}
    for _, seen in landed:
        names.setdefault(seen["name"], []).append(seen)
    for caption, item, *place in lists:
        got = [s for s in by_parent.get(caption, []) if s["role"] == "list item"]
        what = f"{window}: Tab to the list {caption!r}"
        check.that(what + " puts the reader on its chosen item " + repr(item), got and got[0]["name"] == item,
                   f"received {[(s['role'], s['name'], s['parent']) for _, s in landed]}")
        if got:
            s = got[0]
            check.that(what + ": the item is focused, selected and the list's selected child",
                       s["focused"] and s["selected"] and s["list_selected"] == item, repr(s))
            where = (s["index"] + 1, s["count"])
            check.that(what + ": the item says where it is in the list",
                       where == tuple(place) if place else 1 <= where[0] <= where[1], f"{where[0]} of {where[1]}")
    for caption, value in bars:
        got = [s for s in names.get(caption, []) if s["role"] == "scroll bar"]
        check.that(f"{window}: Tab to the scroll bar {caption!r}", bool(got),
                   f"received {[k for k, _ in landed]}")
        if got:
            check.that(f"{window}: the scroll bar {caption!r} reads {value}", got[0]["value"] == value,
                       repr(got[0]["value"]))
    for caption, item in radios:
        got = [s for s in by_parent.get(caption, []) if s["role"] == "radio button"]
        check.that(f"{window}: Tab to the radio group {caption!r} lands on its chosen {item!r}",
                   bool(got) and got[0]["name"] == item and got[0]["checked"],
                   f"received {[(s['name'], s['checked']) for s in got]}")
        if got:
            check.that(f"{window}: the group {caption!r} is a named panel", got[0]["parent_role"] == "panel",
                       got[0]["parent_role"])


def nameless(desktop, window):
    """The objects on screen in the window that a reader would read with an empty name."""
    nodes = desktop.tree("quillmar", window) or []
    return [(n["role"], n["parent"]) for n in nodes
            if n["showing"] and n["role"] in NAMED_ROLES and not (n["name"] or "").strip()
            and not (n["role"] == "text" and n["text"])]


def table_in(desktop, window):
    """The chart's table as a reader finds it: (table, the names of the window's children after it)."""

    def answer(node):
        if node.getRoleName() == "table":
            parent = node.parent
            names = [parent[i].name for i in range(node.getIndexInParent() + 1, parent.childCount)]
            return node, names
        return None

    return desktop._find("quillmar", window, answer)


def prepare(description, prefix):
    """The command line (--program, --chart-tool, --charts, --keep) of a run described by description,
    SIGTERM ending it as an interruption, and its work folder."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--chart-tool", required=True)
    parser.add_argument("--charts", required=True, help="the folder of the shipped charts and help file")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()
    for name in ("program", "chart_tool", "charts"):
        setattr(args, name, os.path.abspath(getattr(args, name)))

    def interrupted(*_):
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, interrupted)
    return args, tempfile.mkdtemp(prefix=prefix)


def main():
    args, workdir = prepare(__doc__, "quillmar-reader-")
    check = Check()
    try:
        folder = os.path.join(workdir, "run")
        copy_charts(args.charts, folder)
        with Desktop(workdir) as desktop, Quillmar(desktop, args.program, folder) as q:
            reader = Reader(desktop)
            main_title = desktop.title(q.find(MAIN))
            check.that("main window: nothing read empty", not nameless(desktop, main_title),
                       repr(nameless(desktop, main_title)))

            # The wood window.
            q.key("alt+w")
            q.expect_front(WOOD)
            landed = tab_round(q, reader, WOOD)
            check_choices(check, "wood", landed,
                          lists=[("Choice your Arrow Length:", "28", 6, 8), ("Choice your Bow type:", "Recurve", 3, 3)],
                          bars=[("Choice your Bow Weight:", 64)], radios=[])
            check.that("wood: nothing read empty", not nameless(desktop, WOOD), repr(nameless(desktop, WOOD)))
            q.key("alt+c")
            q.expect_front(MAIN)

            # The Easton window.
            q.key("alt+e")
            q.expect_front(EASTON)
            landed = tab_round(q, reader, EASTON)
            check_choices(check, "Easton", landed,
                          lists=[("Choice your Bow Type:", "Recurve or Longbow"), ("Choice your Arrow Length:", "28", 6, 11),
                                 ("Choice your Broadhead Weight:", "115 to 135 grs.")],
                          bars=[("Choice your Bow Weight:", 64)],
                          radios=[("Do you use FastFlight String?", "Yes"), ("Do you use a Release?", "No"),
                                  ("Do you use Overdraw Bow?", "No")])
            check.that("Easton: nothing read empty", not nameless(desktop, EASTON), repr(nameless(desktop, EASTON)))

            # An overdraw bow: the amount list has no item chosen, and says so when it takes the focus.
            q.focus_to(EASTON, "radio button", "No", "Do you use Overdraw Bow?", key="Tab")
            q.key("Right")
            seen = final(reader.after([lambda: q.key("Tab")]))
            check.that("Easton: Tab to the overdraw amount with none chosen keeps the reader on the list",
                       seen is not None and seen["role"] == "list" and seen["name"] == "Choice your Overdraw Amount:"
                       and seen["focused"] and seen["list_selected"] is None, repr(seen))
            check.that("Easton: the list with none chosen says so",
                       seen is not None and "No item chosen" in (seen["description"] or ""), repr(seen))
            q.focus_to(EASTON, "radio button", "Yes", "Do you use Overdraw Bow?")
            q.key("Left")

            # Compute: the chart as a table, the AMO line after it.
            q.key("alt+o")
            q.expect_front(CHART)
            answer = chart_lookup(args.chart_tool, "easton", args.charts, bow_weight=64, length=28)
            rows, amo = answer["rows"], answer["amo"]
            found = table_in(desktop, CHART)
            check.that("chart: a table", found is not None)
            if found:
                table, after = found
                t = table.queryTable()
                check.that("chart: the table is named Shafts", table.name == "Shafts", repr(table.name))
                headers = [getattr(t.getColumnHeader(c), "name", None) for c in range(t.nColumns)]
                check.that("chart: the headers", headers == ["Shaft", "Model", "Weight"], repr(headers))
                descriptions = [t.getColumnDescription(c) for c in range(t.nColumns)]
                check.that("chart: the column descriptions", descriptions == ["Shaft", "Model", "Weight"],
                           repr(descriptions))
                read = [tuple(getattr(t.getAccessibleAt(r, c), "name", None) for c in range(t.nColumns))
                        for r in range(t.nRows)]
                check.that("chart: the rows as the chart tool finds them, at most seven",
                           read == rows and 0 < len(read) <= 7, f"read {read}, expected {rows}")
                roles = {table[i].getRoleName() for i in range(table.childCount)}
                check.that("chart: the table holds its headers and cells only",
                           roles <= {"table column header", "table cell"}, repr(roles))
                check.that("chart: no empty cell", all(table[i].name for i in range(table.childCount)))
                # A star after the model marks a computed weight; the cell tells the reader what it means.
                models = [t.getAccessibleAt(r, 1) for r in range(t.nRows)]
                marks = [(m.name, m.description) for m in models]
                check.that("chart: a starred model is described as a computed weight, no other",
                           any(name.endswith("*") for name, _ in marks)
                           and all((description == "Weight computed, not published") == name.endswith("*")
                                   for name, description in marks), repr(marks))
                described = [t.getRowDescription(r) for r in range(t.nRows)]
                check.that("chart: a row read as one", described[:1] == [f"{rows[0][0]}, {rows[0][1]}, "
                                                                        f"{rows[0][2]} grains"], repr(described))
                check.that("chart: the AMO line is read right after the table", after[:1] == [amo],
                           f"after the table: {after}, expected {amo!r}")
            check.that("chart: nothing read empty", not nameless(desktop, CHART), repr(nameless(desktop, CHART)))
    except KeyboardInterrupt:
        check.failures.append("interrupted")
    except Failure as failure:
        check.failures.append(str(failure))
    finally:
        if args.keep:
            print(f"work folder kept: {workdir}")
        else:
            shutil.rmtree(workdir, ignore_errors=True)
    for failure in check.failures:
        print("FAILED: " + failure)
    print(f"{check.passed} checks passed, {len(check.failures)} failed")
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
