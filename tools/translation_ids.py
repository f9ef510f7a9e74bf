#!/usr/bin/env python3
"""Lists the translation ids that the interface uses and a translation file lacks.

Scans every .qml and .js file under the QML folder for the ids written as literals in
qsTrId("...") and QT_TRID_NOOP("...") (double or single quotes) and compares them with the
<message id="..."> entries of an id-based Qt Linguist file. An entry whose translation is
empty, or marked "unfinished" or "obsolete", counts as missing: lrelease leaves it out of the
compiled file, so the interface would show the id itself.

Prints one missing id a line, followed by the files that use it, and exits with status 1 when
anything is missing (0 otherwise). With --unused it also lists, on standard error, the ids the
file translates that no QML file names as a literal; those are not errors, since some ids reach
qsTrId through a variable (menu labels, popup texts, notification-bar messages).

Usage: tools/translation_ids.py [--ts languages/en.ts] [--qml qml] [--unused]
"""

import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent
ID_USE = re.compile(r"""\b(?:qsTrId|QT_TRID_NOOP)\(\s*(?:"([^"\\]*)"|'([^'\\]*)')""")


def used_ids(qml_dir):
    """Maps each literal id to the sorted list of files (relative to qml_dir) that use it."""
    uses = {}
    for path in sorted(qml_dir.rglob("*")):
        if path.suffix not in (".qml", ".js") or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8")
        for match in ID_USE.finditer(text):
            translation_id = match.group(1) if match.group(1) is not None else match.group(2)
            uses.setdefault(translation_id, set()).add(str(path.relative_to(qml_dir)))
    return {key: sorted(files) for key, files in uses.items()}


def translated_ids(ts_file):
    """The ids of the file's messages that carry a finished, non-empty translation."""
    ids = set()
    for message in ElementTree.parse(ts_file).getroot().iter("message"):
        translation_id = message.get("id")
        translation = message.find("translation")
        if not translation_id or translation is None:
            continue
        if translation.get("type") in ("unfinished", "obsolete", "vanished"):
            continue
        numerus = translation.findall("numerusform")
        texts = [form.text or "" for form in numerus] if numerus else [translation.text or ""]
        if all(text.strip() for text in texts):
            ids.add(translation_id)
    return ids


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ts", type=pathlib.Path, default=ROOT / "languages" / "en.ts",
                        help="the translation file to check (default: languages/en.ts)")
    parser.add_argument("--qml", type=pathlib.Path, default=ROOT / "qml",
                        help="the folder of the QML files (default: qml)")
    parser.add_argument("--unused", action="store_true",
                        help="also list translated ids that no QML file names as a literal")
    args = parser.parse_args()

    uses = used_ids(args.qml)
    translated = translated_ids(args.ts)
    missing = sorted(set(uses) - translated)
    for translation_id in missing:
        print(f"{translation_id}\t{' '.join(uses[translation_id])}")
    if args.unused:
        for translation_id in sorted(translated - set(uses)):
            print(f"unused: {translation_id}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
