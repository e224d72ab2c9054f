#!/usr/bin/env python3
"""Writes a pseudo-language catalogue from a Qt Linguist catalogue's source texts.

Each text becomes "⟦text···⟧": the whole text (its placeholders, its '&' accelerator and its blanks as
they are) between markers, padded to about 35 % longer than the English. A window that shows a text
without the markers shows a text that never went through the catalogue.

    pseudo_catalogue.py SOURCE.ts PSEUDO.ts
"""

import math
import sys
import xml.etree.ElementTree as ElementTree

OPEN, CLOSE, PAD = "\u27e6", "\u27e7", "\u00b7"


def pseudo(text: str) -> str:
    padding = max(0, math.ceil(len(text) * 0.35) - 2)
    return OPEN + text + PAD * padding + CLOSE


def main(source: str, target: str) -> None:
    tree = ElementTree.parse(source)
    root = tree.getroot()
    root.set("language", "en_ZZ")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ElementTree.SubElement(message, "translation")
        translation.attrib.clear()
        numerus = translation.findall("numerusform")
        if numerus:
            for form in numerus:
                form.text = pseudo(text)
        else:
            translation.text = pseudo(text)
    with open(target, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ElementTree.tostring(root, encoding="unicode"))
        out.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
