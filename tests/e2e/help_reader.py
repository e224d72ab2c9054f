#!/usr/bin/python3
"""The help viewer as a screen reader meets it on the real AT-SPI bus: the built program in an X server
with a window manager and the accessibility bus, the help opened from the keyboard (Alt+H in the main
window), and what a reader receives: the frame named by the viewer's caption; the help text as a
document with its text; its links as link objects named by their text, one of them followed through its
"jump" action (the focus back on the text, at the place reached); Tab's focus events landing on the
links; a table read cell by cell; and the caret the arrows move, as a reader listens.

    help_reader.py --program build/quillmar --charts build [--keep]
"""

import argparse
import os
import shutil
import signal
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, Failure, copy_charts, poll  # noqa: E402
from quillmar import HELP, Quillmar  # noqa: E402

# What the shipped help file's contents topic holds: its first links, and the table of the main window.
CONTENTS_LINKS = ["The main window", "Wood arrows", "Easton® arrows"]
MAIN_TABLE = {(0, 0): "Button", (0, 2): "What it does", (2, 0): "Wood Arrows",
              (2, 2): "Opens the wood arrows window.", (5, 0): "No button"}


def describe(node):
    return f"{node.getRoleName()} {node.name!r}"


def children(node):
    return [c for c in node if c is not None]


def frame_of(desktop):
    """The viewer's top-level object, found by its caption."""
    pyatspi = desktop._pyatspi()
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "quillmar":
            for top in children(app):
                if top.name == HELP:
                    return top
    return None


def find(node, test):
    stack = [node]
    while stack:
        here = stack.pop(0)
        if test(here):
            return here
        stack.extend(children(here))
    return None


def focus_events(desktop, press, settle_seconds=1.5):
    """The objects (role, name) that the focus events sent while press() runs land on."""
    pyatspi = desktop._pyatspi()
    from gi.repository import GLib

    seen = []

    def on_focus(event):
        if event.detail1:
            seen.append((event.source.getRoleName(), event.source.name))

    def act():
        press()
        GLib.timeout_add(int(settle_seconds * 1000), stop)
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    try:
        # The program learns of the new listener over the bus before it sends such events.
        GLib.timeout_add(800, act)
        pyatspi.Registry.start()
    finally:
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return seen


def check(results, what, function):
    try:
        function()
        results.append((what, None))
        print(f"ok    {what}", flush=True)
    except (Failure, AssertionError, Exception) as error:  # every check reports, the run goes on
        results.append((what, error))
        print(f"FAIL  {what}: {error}", flush=True)


def expect(condition, message):
    if not condition:
        raise Failure(message)


def run(args, workdir):
    folder = os.path.join(workdir, "run")
    copy_charts(args.charts, folder)
    results = []
    with Desktop(workdir) as desktop, Quillmar(desktop, args.program, folder) as q:
        q.key("alt+h")
        q.expect_front(HELP)
        frame = poll("the help viewer for a screen reader", lambda: frame_of(desktop), timeout=10)
        document = poll("the help text", lambda: find(frame, lambda n: n.getRoleName() == "document frame"))

        def the_frame():
            expect(frame.getRoleName() == "frame", f"the viewer reads as {describe(frame)}, not a frame")
            expect(frame.name == HELP, f"the viewer is named {frame.name!r}, not by its caption {HELP!r}")

        def the_document():
            expect(document.name == "Help text", f"the help text is {describe(document)}")
            text = document.queryText()
            whole = text.getText(0, text.characterCount)
            expect(text.characterCount > 10000, f"the text has only {text.characterCount} characters")
            expect(whole.lstrip().startswith("QUILLMAR 2.0 Help — Contents"),
                   f"the text starts {whole[:60]!r}")
            expect("\ufdd0" not in whole and "\u2029" not in whole, "the text holds break markers")

        def the_links():
            links = [c for c in children(document) if c.getRoleName() == "link"]
            names = [c.name for c in links]
            expect(names[:len(CONTENTS_LINKS)] == CONTENTS_LINKS,
                   f"the first links are {names[:len(CONTENTS_LINKS)]}, expected {CONTENTS_LINKS}")
            expect(all(names), f"a link without a name among {names}")
            action = links[0].queryAction()
            expect(action.nActions == 1 and action.getName(0) == "jump",
                   f"a link's actions are {[action.getName(i) for i in range(action.nActions)]}")

        def the_table():
            table = find(document, lambda n: n.getRoleName() == "table")
            expect(table is not None, "no table in the help text")
            grid = table.queryTable()
            expect((grid.nRows, grid.nColumns) == (6, 3),
                   f"the main window's table has {grid.nRows} rows and {grid.nColumns} columns")
            for (row, column), name in MAIN_TABLE.items():
                cell = grid.getAccessibleAt(row, column)
                expect(cell.getRoleName() == "table cell" and cell.name == name,
                       f"cell {row},{column} is {describe(cell)}, expected {name!r}")
            cells = [c.name for c in children(table)]
            expect(cells[:6] == ["Button", "Menu", "What it does", "Help", "Help → Help",
                                 "Opens this help at its contents."],
                   f"the cells row by row are {cells[:6]}")
            inner = find(grid.getAccessibleAt(2, 2), lambda n: n.getRoleName() == "link")
            expect(inner is not None and inner.name == "wood arrows",
                   f"the link in a cell is {describe(inner) if inner else None}")
            headers = [grid.getColumnHeader(column) for column in range(grid.nColumns)]
            expect([h.name if h else None for h in headers] == ["Button", "Menu", "What it does"],
                   f"the column headers are {[describe(h) if h else None for h in headers]}")

        def every_table():
            # Every table of the help has a name, its headings on the bus, and no empty cell.
            tables = [c for c in children(document) if c.getRoleName() == "table"]
            expect(len(tables) >= 10, f"only {len(tables)} tables in the help text")
            for table in tables:
                grid = table.queryTable()
                expect(table.name, f"a table of {grid.nRows} rows by {grid.nColumns} columns has no name")
                headed = [grid.getColumnHeader(c) for c in range(grid.nColumns)] + \
                         [grid.getRowHeader(r) for r in range(grid.nRows)]
                expect(any(headed), f"the table {table.name!r} shows no column or row headers")
                empty = [(c.getIndexInParent(), c.name) for c in children(table) if not c.name.strip()]
                expect(not empty, f"the table {table.name!r} has empty cells {empty}")

        def tab_onto_links():
            q.focus_to(HELP, "document frame", "Help text", key="Tab")
            seen = focus_events(desktop, lambda: q.key("Tab", "Tab"))
            want = [("link", CONTENTS_LINKS[0]), ("link", CONTENTS_LINKS[1])]
            expect(seen == want, f"Tab, Tab gave the focus to {seen}, expected {want}")

        def jump():
            link = find(document, lambda n: n.getRoleName() == "link" and n.name == "Wood arrows")
            expect(link is not None, "no link 'Wood arrows'")
            # The focus is on a link (Tab put it there): after the jump it is the text's again, read from
            # the place reached.
            seen = focus_events(desktop, lambda: link.queryAction().doAction(0))
            poll("the topic the link leads to", lambda: q.help_topic() == "Wood arrows", timeout=5)
            expect(seen == [("document frame", "Help text")], f"after the jump the focus went to {seen}")

        def caret():
            # With a reader listening the text has a caret: Down moves it to the next line.
            text = document.queryText()
            before = text.caretOffset
            q.key("Down")
            poll("the caret a line down", lambda: document.queryText().caretOffset > before, timeout=5)
            line = q.help_topic()
            expect(line.startswith('The window "Wood Arrows - QUILLMAR 2.0" finds'),
                   f"the line below the heading reads {line!r}")

        def tab_past_the_view():
            # The wood topic's first link is far below its heading: Tab goes to it and scrolls it in.
            pyatspi = desktop._pyatspi()

            def showing(node):
                return node.getState().contains(pyatspi.STATE_SHOWING)

            printing = [n for n in children(document) if n.getRoleName() == "link" and n.name == "Printing"]
            expect(printing and not any(map(showing, printing)), "a link 'Printing' is in view before Tab")
            seen = focus_events(desktop, lambda: q.key("Tab"))
            expect(seen == [("link", "Printing")], f"Tab gave the focus to {seen}")
            focused = [n for n in printing if n.getState().contains(pyatspi.STATE_FOCUSED)]
            expect(len(focused) == 1 and showing(focused[0]), "the link Tab reached is not in view")

        def closed():
            # Once the viewer is closed, nothing of its text says it is showing.
            pyatspi = desktop._pyatspi()
            link = find(document, lambda n: n.getRoleName() == "link")
            cell = find(document, lambda n: n.getRoleName() == "table cell")
            q.key("alt+F4")
            poll("the viewer closed", lambda: not frame.getState().contains(pyatspi.STATE_SHOWING), timeout=5)
            for part in (link, cell):
                expect(not part.getState().contains(pyatspi.STATE_SHOWING), f"{describe(part)} says showing")

        for what, function in [("the frame", the_frame), ("the document", the_document),
                               ("the links", the_links), ("a table", the_table), ("every table", every_table),
                               ("Tab onto the links", tab_onto_links), ("a link's jump", jump),
                               ("the caret", caret), ("Tab past the view", tab_past_the_view),
                               ("closed", closed)]:
            check(results, what, function)
            q.alive()
    failed = [what for what, error in results if error is not None]
    print(f"{len(results) - len(failed)} passed, {len(failed)} failed", flush=True)
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--charts", required=True, help="the folder of the shipped charts and help file")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()
    args.program, args.charts = os.path.abspath(args.program), os.path.abspath(args.charts)

    def interrupted(*_):
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, interrupted)
    workdir = tempfile.mkdtemp(prefix="quillmar-help-reader-")
    try:
        return run(args, workdir)
    finally:
        if args.keep:
            print(f"work folder kept: {workdir}")
        else:
            shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
