#!/usr/bin/env python3
"""Turns an extracted .ts file into the pseudo translation: every text translated as "⟦text⟧".

Usage: pseudo_translation.py EXTRACTED.ts PSEUDO.ts

A text the app shows without these marks did not go through qsTr()/tr() (scripts/pseudo_locale_check.sh).
Plural messages get the marked text for each English form; placeholders (%1, %n) are kept.
"""
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE = "\u27e6", "\u27e7"


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = OPEN + (message.findtext("source") or "") + CLOSE
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = text
        else:
            translation.text = text
    with open(target, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(root, encoding="unicode"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
