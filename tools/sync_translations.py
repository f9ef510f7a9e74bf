#!/usr/bin/env python3
"""Brings every translation file of the program up to the ids of the English one.

languages/en.ts is the reference: it holds every id the interface uses, with its English
wording. For each interface language (the codes of the language page, and any other .ts file
in the folder) this writes languages/<code>.ts with the ids of en.ts in en.ts's order:

- an id the file already translates keeps its translation (and its "unfinished" mark, if any);
- an id the file lacks, or holds without text, gets the English wording, marked "unfinished",
  so that the interface shows English rather than the bare id until it is translated; a plural
  text gets as many forms as the language has (the English plural form repeated);
- an id that en.ts no longer has is kept, marked "vanished" (lrelease leaves it out), so that a
  translation is not lost when an id comes back.

It also warns, on standard error, about a kept translation that lacks a placeholder (%1, %n)
or the coloured <font color=#RRGGBB> span (the link of a notice) that the English text has.

With --check nothing is written: the exit status is 1 when a file would change (0 otherwise).

Usage: tools/sync_translations.py [--languages languages] [--check]
"""

import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

ROOT = pathlib.Path(__file__).resolve().parent.parent
REFERENCE = "en"
# The interface languages besides English (the language page's table).
LANGUAGES = ["cs", "de", "es", "fr", "it", "pl", "pt", "ru", "ja", "zh"]
# How many plural forms Qt's rules give each language; any other has two.
PLURAL_FORMS = {"cs": 3, "pl": 3, "ru": 3, "ja": 1, "zh": 1}
PLACEHOLDER = re.compile(r"%(?:\d+|n)")
LINK_SPAN = re.compile(r"color=#[a-fA-F0-9]{6}")


class Message:
    """One <message>: its id, whether it is a plural text, its texts and its type mark."""

    def __init__(self, message_id, numerus, texts, kind):
        self.id = message_id
        self.numerus = numerus
        self.texts = texts
        self.kind = kind

    def has_text(self):
        return bool(self.texts) and all(text.strip() for text in self.texts)


def read_messages(path):
    messages = []
    for element in ElementTree.parse(path).getroot().iter("message"):
        message_id = element.get("id")
        if not message_id:
            continue
        translation = element.find("translation")
        kind = translation.get("type") if translation is not None else None
        forms = translation.findall("numerusform") if translation is not None else []
        if element.get("numerus") == "yes":
            texts = [form.text or "" for form in forms]
        else:
            texts = [(translation.text or "") if translation is not None else ""]
        messages.append(Message(message_id, element.get("numerus") == "yes", texts, kind))
    return messages


def english_fallback(english, code):
    """The English wording of a message, as an unfinished entry of the language `code`."""
    texts = list(english.texts)
    if english.numerus:
        count = PLURAL_FORMS.get(code, 2)
        singular, plural = (texts[0], texts[-1]) if texts else ("", "")
        texts = [plural] if count == 1 else [singular] + [plural] * (count - 1)
    return Message(english.id, english.numerus, texts, "unfinished")


def merged(reference, existing, code):
    by_id = {message.id: message for message in existing}
    result = []
    for english in reference:
        kept = by_id.get(english.id)
        if kept is not None and kept.has_text() and kept.numerus == english.numerus:
            result.append(Message(english.id, english.numerus, kept.texts,
                                  "unfinished" if kept.kind in ("unfinished", "vanished") else None))
        else:
            result.append(english_fallback(english, code))
    known = {message.id for message in reference}
    for message in existing:
        if message.id not in known and message.has_text():
            result.append(Message(message.id, message.numerus, message.texts, "vanished"))
    return result


def missing_marks(english, translated):
    """The placeholders and link span of the English text that a translation lacks."""
    lacks = []
    joined = " ".join(translated.texts)
    for mark in sorted(set(PLACEHOLDER.findall(" ".join(english.texts)))):
        if mark not in joined:
            lacks.append(mark)
    if LINK_SPAN.search(" ".join(english.texts)) and not LINK_SPAN.search(joined):
        lacks.append("<font color=#RRGGBB> span")
    return lacks


def render(messages, code):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{code}">', "<context>", "    <name></name>"]
    for message in messages:
        numerus = ' numerus="yes"' if message.numerus else ""
        kind = f' type="{message.kind}"' if message.kind else ""
        lines.append(f'    <message id="{escape(message.id)}"{numerus}>')
        lines.append(f"        <source>{escape(message.id)}</source>")
        if message.numerus:
            lines.append(f"        <translation{kind}>")
            for text in message.texts:
                lines.append(f"            <numerusform>{escape(text)}</numerusform>")
            lines.append("        </translation>")
        else:
            lines.append(f"        <translation{kind}>{escape(message.texts[0])}</translation>")
        lines.append("    </message>")
    lines += ["</context>", "</TS>", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--languages", type=pathlib.Path, default=ROOT / "languages",
                        help="the folder of the .ts files (default: languages)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit with 1 when a file is not up to date")
    args = parser.parse_args()

    reference = read_messages(args.languages / f"{REFERENCE}.ts")
    english = {message.id: message for message in reference}
    codes = set(LANGUAGES) | {path.stem for path in args.languages.glob("*.ts")}
    codes.discard(REFERENCE)
    stale = []
    for code in sorted(codes):
        path = args.languages / f"{code}.ts"
        existing = read_messages(path) if path.exists() else []
        messages = merged(reference, existing, code)
        for message in messages:
            if message.kind != "vanished" and message.id in english:
                for mark in missing_marks(english[message.id], message):
                    print(f"{path.name}: {message.id} lacks {mark}", file=sys.stderr)
        text = render(messages, code)
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        stale.append(path.name)
        if not args.check:
            path.write_text(text, encoding="utf-8")
    verb = "out of date" if args.check else "updated"
    for name in stale:
        print(f"{name} {verb}")
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
