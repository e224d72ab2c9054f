#!/usr/bin/env python3
"""The catalogue checks.

  check_catalogues.py current LUPDATE SOURCES_LIST TS...
      lupdate, run as the build runs it on copies of the catalogues, must leave them as they are (the
      catalogues are up to date with the sources), and no French or German text may be unfinished;
      the English catalogue holds no translation at all.
  check_catalogues.py lint TS...
      each translation keeps its source's placeholders, its one '&' (a caption's key) and its leading
      and trailing blanks.
  check_catalogues.py self-test LUPDATE SOURCES_LIST TS...
      both checks find the faults they are there for, on spoilt copies.
"""
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LUPDATE_OPTIONS = ["-no-obsolete", "-locations", "none", "-tr-function-alias", "QT_TRANSLATE_NOOP+=QM_TR_NOOP"]


def messages(ts):
    """(context, source, translation text or None, finished) for every message of a catalogue."""
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation.get("type") not in ("unfinished", "vanished", "obsolete")
            yield name, message.findtext("source"), translation.text, finished


def is_english(ts):
    return os.path.basename(ts).endswith("_en.ts")


def unfinished(ts):
    """The faults of one catalogue's entries: unfinished ones, or any translation in the English one."""
    faults = []
    for context, source, text, finished in messages(ts):
        if is_english(ts):
            if text:
                faults.append(f"{ts}: the English catalogue translates {context}/{source!r}")
        elif not finished or not text:
            faults.append(f"{ts}: unfinished: {context}/{source!r}")
    return faults


def out_of_date(lupdate, sources_list, catalogues):
    """lupdate on copies: a catalogue it changes was out of date; the differences are the faults."""
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for ts in catalogues:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, *LUPDATE_OPTIONS, "@" + sources_list, "-ts", *copies],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stderr}"]
        for ts, copy in zip(catalogues, copies):
            before = open(ts, encoding="utf-8").read().splitlines()
            after = open(copy, encoding="utf-8").read().splitlines()
            if before != after:
                diff = "\n".join(difflib.unified_diff(before, after, ts, "after lupdate", lineterm="", n=1))
                faults.append(f"{ts} is out of date with the sources (cmake --build build --target "
                              f"update_translations, then translate):\n{diff}")
    return faults


PLACEHOLDER = re.compile(r"%(\d+)")


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def blanks(text):
    return re.match(r"\s*", text).group(), re.search(r"\s*$", text).group()


def lint(ts):
    faults = []
    for context, source, text, finished in messages(ts):
        if not text:
            continue
        where = f"{ts}: {context}/{source!r} -> {text!r}"
        if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
            faults.append(f"{where}: the placeholders differ")
        if accelerators(source) == 1 and accelerators(text) != 1:
            faults.append(f"{where}: a caption with a key needs exactly one '&'")
        if blanks(source) != blanks(text):
            faults.append(f"{where}: the leading or trailing blanks differ")
    return faults


def report(faults):
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


def spoilt(ts, folder, change):
    """A copy of a catalogue with `change` applied to its text."""
    copy = os.path.join(folder, os.path.basename(ts))
    text = open(ts, encoding="utf-8").read()
    changed = change(text)
    assert changed != text, "the spoiling found nothing to change"
    open(copy, "w", encoding="utf-8").write(changed)
    return copy


def self_test(lupdate, sources_list, catalogues):
    french = next(ts for ts in catalogues if ts.endswith("_fr.ts"))
    english = next(ts for ts in catalogues if is_english(ts))
    failures = []

    def expect(what, faults, wanted):
        if not any(wanted in fault for fault in faults):
            failures.append(f"{what}: not found ({faults})")

    with tempfile.TemporaryDirectory() as folder:
        # A source text changed since the catalogue was made: lupdate changes the copy.
        stale = spoilt(french, folder, lambda t: t.replace("<source>Recurve</source>", "<source>Recurv</source>", 1))
        expect("stale catalogue", out_of_date(lupdate, sources_list, [stale]), "out of date")
        # An entry left unfinished, and a translation in the English catalogue.
        open_entry = spoilt(french, folder, lambda t: t.replace(
            "<translation>Arc classique</translation>", '<translation type="unfinished">Arc classique</translation>', 1))
        expect("unfinished entry", unfinished(open_entry), "unfinished")
        translated = spoilt(english, folder, lambda t: t.replace(
            '<source>Recurve</source>\n        <extracomment>A bow type in a list 237 pixels wide.</extracomment>\n'
            '        <translation type="unfinished"></translation>',
            '<source>Recurve</source>\n        <extracomment>A bow type in a list 237 pixels wide.</extracomment>\n'
            '        <translation>Recurve bow</translation>', 1))
        expect("translated English", unfinished(translated), "English catalogue translates")
        # The lint's three faults.
        lost = spoilt(french, folder, lambda t: t.replace("<translation>Puissance de votre arc : %1</translation>",
                                                          "<translation>Puissance de votre arc : %2</translation>", 1))
        expect("placeholder", lint(lost), "placeholders differ")
        keyless = spoilt(french, folder, lambda t: t.replace("<translation>&amp;Imprimer</translation>",
                                                             "<translation>Imprimer</translation>", 1))
        expect("accelerator", lint(keyless), "exactly one '&'")
        blank = spoilt(french, folder, lambda t: t.replace("<translation> Tube calculé pour vous :   %1</translation>",
                                                           "<translation>Tube calculé pour vous :   %1</translation>", 1))
        expect("blank", lint(blank), "blanks differ")
    return report(failures)


def main(argv):
    if argv[1] == "current":
        lupdate, sources_list, catalogues = argv[2], argv[3], argv[4:]
        faults = out_of_date(lupdate, sources_list, catalogues)
        for ts in catalogues:
            faults += unfinished(ts)
        return report(faults)
    if argv[1] == "lint":
        return report([fault for ts in argv[2:] for fault in lint(ts)])
    if argv[1] == "self-test":
        return self_test(argv[2], argv[3], argv[4:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
