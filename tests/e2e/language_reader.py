#!/usr/bin/python3
"""QUILLMAR in French and in German as a screen reader finds it on the real accessibility bus (AT-SPI):
the real program started with LANG=fr_FR.UTF-8, then LANG=de_DE.UTF-8 (and no other language variable),
in an X server with a window manager, driven with the keyboard through the language's own
accelerators. In the main window, the wood window, the Easton window, the chart window after Compute,
the about box and the help viewer with its find bar, no object is named or described by one of the
program's English texts (those the catalogues hold that the language writes otherwise), and a few of
the language's own captions are there.

The English texts are read from the catalogues in the source tree's translations folder.

    language_reader.py --program build/quillmar --chart-tool build/quillmar-charts --charts build
"""

import os
import re
import shutil
import sys
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import Desktop, Failure, copy_charts, poll  # noqa: E402
from quillmar import MAIN, Quillmar  # noqa: E402
from screen_reader import Check, prepare  # noqa: E402

# Each language: its locale, the keys that open each window and its windows' titles, and captions a
# reader must find in them.
LANGUAGES = {
    "fr": {"LANG": "fr_FR.UTF-8", "wood": "alt+b", "easton": "alt+e", "close": "alt+f", "compute": "alt+c",
           "return": "alt+r", "help_menu": "alt+a", "about": "p", "help": "alt+d",
           "titles": {"wood": "Flèches en bois - QUILLMAR 2.0", "easton": "Flèches Easton® - QUILLMAR 2.0  ",
                      "chart": "Tableau Easton®", "about": "QUILLMAR version 2.0 pour Win95",
                      "help": re.compile(r" - Aide$")},
           "expect": {"wood": ["Vos choix :", "Calculer"], "easton": ["Vos choix", "Calculer"],
                      "chart": ["Tubes", "Calculé pour"], "help": ["Sommaire", "Chercher"]}},
    "de": {"LANG": "de_DE.UTF-8", "wood": "alt+z", "easton": "alt+e", "close": "alt+z", "compute": "alt+r",
           "return": "alt+z", "help_menu": "alt+h", "about": "i", "help": "alt+i",
           "titles": {"wood": "Holzpfeile - QUILLMAR 2.0", "easton": "Easton®-Pfeile - QUILLMAR 2.0  ",
                      "chart": "Easton®-Tabelle", "about": "QUILLMAR Version 2.0 für Win95",
                      "help": re.compile(r" - Hilfe$")},
           "expect": {"wood": ["Ihre Auswahl:", "Rechnen"], "easton": ["Ihre Auswahl", "Rechnen"],
                      "chart": ["Schäfte", "Berechnet für"], "help": ["Inhalt", "Suchen"]}},
}


def readable(text):
    """A caption as a reader reads it: the accelerator's '&' dropped."""
    return re.sub(r"&(.)", r"\1", text or "").strip()


def english_texts(catalogues, language):
    """The program's English texts that the language writes otherwise, as a reader would read them;
    texts with placeholders are matched as patterns."""
    tree = ElementTree.parse(os.path.join(catalogues, f"quillmar_{language}.ts"))
    exact, patterns = set(), []
    for message in tree.getroot().iter("message"):
        source = readable(message.findtext("source"))
        translation = readable(message.findtext("translation"))
        if not source or source == translation or not re.search(r"[A-Za-z]{2}", source):
            continue
        if re.search(r"%\d", source):
            pieces = re.split(r"%\d", source)
            if sum(len(p.strip()) for p in pieces) >= 6:
                patterns.append(re.compile("^" + ".*".join(re.escape(p) for p in pieces) + "$", re.S))
        else:
            exact.add(source)
    return exact, patterns


def read_window(desktop, window):
    """(role, name, description) of every object a reader finds in the window of that title (a string
    or a pattern), the help text's own document left out: the help file is not the program's text."""
    pyatspi = desktop._pyatspi()
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "quillmar":
            continue
        for top in app:
            if top is None:
                continue
            title = top.name or ""
            if not (window.search(title) if isinstance(window, re.Pattern) else title == window):
                continue
            stack = [top]
            while stack:
                node = stack.pop()
                found.append((node.getRoleName(), node.name or "", node.description or ""))
                if node.getRoleName() in ("document web", "document text", "document frame"):
                    continue
                stack.extend(c for c in node if c is not None)
            return found
    return None


def check_window(check, desktop, language, name, window, english, expect):
    objects = poll(f"{name} read through the bus", lambda: read_window(desktop, window), timeout=10)
    exact, patterns = english

    def is_english(text):
        text = readable(text)
        return text in exact or any(p.match(text) for p in patterns)

    left = sorted({(role, text) for role, own, description in objects for text in (own, description)
                   if text and is_english(text)})
    check.that(f"{language} {name}: no English caption of the program's own ({len(objects)} objects read)",
               not left, repr(left))
    names = {readable(own) for _, own, _ in objects}
    missing = [caption for caption in expect if caption not in names]
    check.that(f"{language} {name}: the language's own captions are read", not missing,
               f"missing {missing}")


def run_language(check, args, workdir, desktop, language, english):
    settings = LANGUAGES[language]
    titles = settings["titles"]
    folder = os.path.join(workdir, language)
    copy_charts(args.charts, folder)
    env = {"LANG": settings["LANG"]}
    with Quillmar(desktop, args.program, folder, env=env) as q:
        main_title = desktop.title(q.find(MAIN))
        check_window(check, desktop, language, "main window", main_title, english, [])

        q.key(settings["wood"])
        q.expect_front(titles["wood"])
        check_window(check, desktop, language, "wood window", titles["wood"], english,
                     settings["expect"]["wood"])
        q.key(settings["close"])
        q.expect_front(MAIN)

        q.key(settings["easton"])
        q.expect_front(titles["easton"])
        check_window(check, desktop, language, "Easton window", titles["easton"], english,
                     settings["expect"]["easton"])
        q.key(settings["compute"])
        q.expect_front(titles["chart"])
        check_window(check, desktop, language, "chart window", titles["chart"], english,
                     settings["expect"]["chart"])
        q.key(settings["return"])
        q.expect_front(titles["easton"])
        q.key(settings["close"])
        q.expect_front(MAIN)

        q.key(settings["help_menu"])
        q.key(settings["about"])
        q.expect_front(titles["about"])
        check_window(check, desktop, language, "about box", titles["about"], english, [])
        q.key("Return")
        q.expect_front(MAIN)

        q.key(settings["help"])
        q.expect_front(titles["help"])
        q.key("ctrl+f")
        check_window(check, desktop, language, "help viewer", titles["help"], english,
                     settings["expect"]["help"])


def main():
    args, workdir = prepare(__doc__, "quillmar-language-")
    check = Check()
    catalogues = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
    try:
        # One desktop for both runs: a screen reader's library keeps the first bus it finds.
        with Desktop(workdir) as desktop:
            for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
                desktop.env.pop(variable, None)
            for language in LANGUAGES:
                try:
                    run_language(check, args, workdir, desktop, language, english_texts(catalogues, language))
                except Failure as failure:
                    check.failures.append(f"{language}: {failure}")
    except KeyboardInterrupt:
        check.failures.append("interrupted")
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
