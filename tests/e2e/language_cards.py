#!/usr/bin/python3
"""The printed cards in French and German: the built program in an X server with a window manager,
started with LANG=fr_FR.UTF-8 and then LANG=de_DE.UTF-8, computes the wood and the Easton answer for
the windows' first choices and prints both cards on the CUPS-PDF queue that is the default printer.
Read back with pdftotext, each card carries its lines in that language and every value whole: the
spine and shaft, the chart's shafts, models and weights, and the AMO line's weight, as the chart tool
reads them from the same charts.

The windows are driven by the mouse at the places the windows keep in every language (their
geometry is fixed), so that no caption or key of a language is assumed.

    language_cards.py --program build/quillmar --chart-tool build/quillmar-charts --charts build
"""

import argparse
import os
import pwd
import re
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Cards, Desktop, Failure, chart_lookup, copy_charts, poll, run, start, stop  # noqa: E402

# Click points inside the buttons, in their windows' own pixels. The main window's buttons stand in
# its client area under the menu bar: the point is low enough for any menu bar height Qt gives.
MAIN_WOOD = (234, 430)
MAIN_EASTON = (403, 430)
WOOD_COMPUTE = (488, 226)
WOOD_PRINT = (496, 340)
WOOD_CLOSE = (494, 128)
EASTON_COMPUTE = (502, 290)
CHART_PRINT = (280, 344)

# Each language's words on the cards, and the first choices of both windows as that language says them.
LANGUAGES = {
    "fr_FR.UTF-8": {
        "wood": ["Puissance de votre arc : 64", "Longueur de votre flèche : 28", "Type de votre arc : Arc classique",
                 "Spine calculé pour vous : {Spine}", "Tube calculé pour vous : {Shaft}"],
        "easton": ["Puissance de votre arc : 64", "Longueur de votre flèche : 28",
                   "Type de votre arc : Arc classique / droit", "Poids de votre pointe de chasse : 115 à 135 grs.",
                   "Vous tirez au décocheur : Non", "Vous tirez avec une corde Fast Flight : Oui",
                   "Tubes calculés pour vous :", "TUBE MODÈLE POIDS",
                   "Poids minimal de flèche AMO (tous composants compris) : {amo} grs"],
    },
    "de_DE.UTF-8": {
        "wood": ["Ihr Zuggewicht: 64", "Ihre Pfeillänge: 28", "Ihr Bogentyp: Recurvebogen",
                 "Ihr errechneter Spinewert: {Spine}", "Ihr errechneter Schaft: {Shaft}"],
        "easton": ["Ihr Zuggewicht: 64", "Ihre Pfeillänge: 28", "Ihr Bogentyp: Recurve/Langbogen",
                   "Ihr Jagdspitzengewicht: 115 bis 135 Grain", "Sie schießen mit Release: Nein",
                   "Sie schießen mit FastFlight-Sehne: Ja", "Ihre errechneten Schäfte:", "SCHAFT MODELL GEWICHT",
                   "AMO-Mindestpfeilgewicht (alle Komponenten eingeschlossen): {amo} Grain"],
    },
}


def squeeze(text):
    return re.sub(r"\s+", " ", text).strip()


class Program:
    """One run of the program in a language, in a folder holding copies of the shipped charts."""

    def __init__(self, desktop, program, folder, language):
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb", LANG=language)
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        self.desktop, self.env = desktop, env
        self.process = start([program], env=env, cwd=folder, log=open(os.path.join(folder, "quillmar.log"), "a"))

    def windows(self):
        done = run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                   env=self.env, check=False)
        return set(done.stdout.split())

    def new_window(self, before, what):
        """The window that has come since `before`, once it is the active one."""
        def came():
            if self.process.poll() is not None:
                raise Failure(f"the program ended with code {self.process.returncode}")
            new = self.windows() - before
            active = run(["xdotool", "getactivewindow"], env=self.env, check=False).stdout.strip()
            return active if active in new else None
        return poll(what, came, timeout=30)

    def click(self, window, point):
        run(["xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1"],
            env=self.env)

    def close(self):
        stop(self.process)


def expect_lines(text, wanted, what):
    lines = [squeeze(line) for line in text.splitlines() if line.strip()]
    missing = [line for line in wanted if line not in lines]
    if missing:
        raise Failure(f"{what}: lines missing {missing}\n--- card ---\n{text}")
    return lines


def check_easton_rows(lines, heading, rows, what, text):
    at = lines.index(heading)
    table = [tuple(line.split(" ")) for line in lines[at + 1:at + 1 + len(rows)]]
    if table != [tuple(row) for row in rows]:
        raise Failure(f"{what}: the shafts {table}, expected {rows}\n--- card ---\n{text}")


def one_language(desktop, args, workdir, cards, language):
    words = LANGUAGES[language]
    wood = chart_lookup(args.chart_tool, "wood", args.charts, bow_weight=64, length=28, bow_type="recurve")
    easton = chart_lookup(args.chart_tool, "easton", args.charts)
    amo_weight = re.search(r": (\S+) grs$", easton["amo"]).group(1)
    folder = os.path.join(workdir, language)
    copy_charts(args.charts, folder)
    program = Program(desktop, args.program, folder, language)
    try:
        main = program.new_window(set(), "the main window")
        seen = program.windows()
        program.click(main, MAIN_WOOD)
        wood_window = program.new_window(seen, "the wood window")
        # Compute answers before the next click is read: Print is enabled by then.
        program.click(wood_window, WOOD_COMPUTE)
        program.click(wood_window, WOOD_PRINT)
        text = cards.take(f"the wood card in {language}")[-1]
        expect_lines(text, [line.format(**wood) for line in words["wood"]], f"wood card, {language}")
        print(f"    wood card ({language}):\n      " + "\n      ".join(
            squeeze(line) for line in text.splitlines() if line.strip()), flush=True)

        # The wood window is modal: Close gives the main window back.
        program.click(wood_window, WOOD_CLOSE)
        poll("the main window active again", lambda: run(["xdotool", "getactivewindow"], env=program.env,
                                                          check=False).stdout.strip() == main, timeout=30)
        seen = program.windows() - {wood_window}
        program.click(main, MAIN_EASTON)
        easton_window = program.new_window(seen, "the Easton window")
        seen = program.windows()
        program.click(easton_window, EASTON_COMPUTE)
        chart_window = program.new_window(seen, "the chart window")
        program.click(chart_window, CHART_PRINT)
        text = cards.take(f"the Easton card in {language}")[-1]
        wanted = [line.format(amo=amo_weight) for line in words["easton"]]
        lines = expect_lines(text, wanted, f"Easton card, {language}")
        check_easton_rows(lines, wanted[7], easton["rows"], f"Easton card, {language}", text)
        print(f"    Easton card ({language}):\n      " + "\n      ".join(lines), flush=True)
    finally:
        program.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--chart-tool", required=True)
    parser.add_argument("--charts", required=True, help="the folder of the shipped charts and help file")
    args = parser.parse_args()
    workdir = tempfile.mkdtemp(prefix="quillmar-language-cards-")
    cards = Cards(os.path.join(pwd.getpwuid(os.getuid()).pw_dir, "PDF"))
    failures = []
    try:
        with Desktop(workdir) as desktop:
            for language in LANGUAGES:
                print(f"--- {language}", flush=True)
                try:
                    one_language(desktop, args, workdir, cards, language)
                    print("    passed", flush=True)
                except Failure as failure:
                    failures.append(f"{language}: {failure}")
                    print(f"    FAILED: {failure}", flush=True)
    finally:
        cards.clean()
        shutil.rmtree(workdir, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
