#!/usr/bin/env python3
"""Generates the settings-map and default-image tables of the device model.

Reads a Markdown document that holds
  - the settings-map table (header "| value | identifier | expert layout: ..."): one row per
    setting identifier with its expert-layout bytes, per-profile flag and mask and its
    older-layout bytes and mask ("whole" is the mask 0xFFFFFFFF, a dash means no place);
  - the base default image (header "| bytes | values (hexadecimal) |"), 16 bytes a row;
  - the default-image differences (header "| image | bytes that differ from the base image |"),
    "address: value" pairs in hexadecimal for each image other than the base one;
and writes settingsmap.cpp and defaultimages.cpp into src/devices/settings. The base image is
the image of Orvik v3 and of Pelvar v3; differences in bytes 0 to 32 repeat in the profile
blocks at +190 and +223. Every table is checked before anything is written: the identifiers
against the enumeration in src/devices/settings/settingslist.h, the image against the
properties every default image shares.

Usage: tools/generate_tables.py TABLES.md [OUTPUT_DIR]
"""

import pathlib
import re
import sys

IMAGE_SIZE = 328
PROFILE_OFFSETS = (190, 223)
PROFILE_BLOCK_END = 32  # bytes 0..32 are profile 0's block
WHOLE = 0xFFFFFFFF
DASHES = ("—", "-", "–", "")

# Image name in the difference table -> (family, variant number)
IMAGE_NAMES = {
    "Pelvar variant 0 (v2)": ("pelvar", 0),
    "Orvik variant 0 (v2)": ("orvik", 0),
    "Orvik variant 2 (v2_drevo)": ("orvik", 2),
}


def fail(message):
    sys.exit("generate_tables: " + message)


def table_after(lines, header_prefix):
    """The rows (lists of cell texts) of the first table whose header starts as given."""
    for i, line in enumerate(lines):
        if line.strip().startswith(header_prefix):
            rows = []
            for row in lines[i + 2:]:
                row = row.strip()
                if not row.startswith("|"):
                    break
                rows.append([cell.strip() for cell in row.strip("|").split("|")])
            return rows
    fail("no table starting with " + header_prefix)


def enum_names(settings_header):
    text = settings_header.read_text(encoding="utf-8")
    pairs = re.findall(r"^\s*([A-Z0-9_]+) = (\d+),$", text, re.MULTILINE)
    return [name for name, _ in sorted(pairs, key=lambda p: int(p[1]))]


def parse_bytes(cell):
    if cell in DASHES:
        return []
    return [int(part) for part in cell.split(",")]


def parse_mask(cell, has_place):
    if not has_place:
        return WHOLE
    if cell == "whole":
        return WHOLE
    if not cell.startswith("0x"):
        fail("bad mask " + repr(cell))
    return int(cell, 16)


def read_map(lines, names):
    rows = table_after(lines, "| value | identifier |")
    if len(rows) != len(names):
        fail("settings map has %d rows, the enumeration %d" % (len(rows), len(names)))
    entries = []
    for number, row in enumerate(rows):
        if len(row) != 7:
            fail("settings map row %d has %d cells" % (number, len(row)))
        value, ident, expert, per_profile, expert_mask, older, older_mask = row
        ident = ident.strip("`")
        if int(value) != number or ident != names[number]:
            fail("row %d is %s %s, the enumeration says %s" % (number, value, ident, names[number]))
        expert_bytes, older_bytes = parse_bytes(expert), parse_bytes(older)
        for addresses in (expert_bytes, older_bytes):
            if len(addresses) > 4 or any(a >= IMAGE_SIZE for a in addresses):
                fail("row %d: bad addresses %r" % (number, addresses))
        if per_profile not in ("", "yes"):
            fail("row %d: per-profile cell %r" % (number, per_profile))
        is_per_profile = per_profile == "yes"
        if is_per_profile and any(a > PROFILE_BLOCK_END for a in expert_bytes):
            fail("row %d: per-profile setting outside the profile block" % number)
        entry = {
            "name": ident,
            "expert": (expert_bytes, parse_mask(expert_mask, bool(expert_bytes))),
            "per_profile": is_per_profile,
            "older": (older_bytes, parse_mask(older_mask, bool(older_bytes))),
        }
        for addresses, mask in (entry["expert"], entry["older"]):
            if mask == 0 or (mask != WHOLE and mask >> (8 * len(addresses))):
                fail("row %d: mask %#x does not fit its bytes" % (number, mask))
        entries.append(entry)
    return entries


def read_base_image(lines):
    image = []
    for first_last, values in table_after(lines, "| bytes | values (hexadecimal) |"):
        first = int(re.split(r"[–-]", first_last)[0])
        if first != len(image):
            fail("base image row %s does not follow byte %d" % (first_last, len(image) - 1))
        image.extend(int(v, 16) for v in values.split())
    if len(image) != IMAGE_SIZE:
        fail("base image has %d bytes" % len(image))
    return image


def read_differences(lines):
    differences = {}
    for name, pairs in table_after(lines, "| image | bytes that differ from the base image |"):
        if name not in IMAGE_NAMES:
            fail("unknown image " + repr(name))
        changes = []
        for pair in pairs.split(","):
            address, value = (part.strip() for part in pair.split(":"))
            address, value = int(address), int(value, 16)
            if address >= 80 or value > 0xFF:
                fail("%s: bad difference %s" % (name, pair))
            changes.append((address, value))
            if address <= PROFILE_BLOCK_END:
                changes.extend((address + offset, value) for offset in PROFILE_OFFSETS)
        differences[IMAGE_NAMES[name]] = sorted(changes)
    if len(differences) != len(IMAGE_NAMES):
        fail("expected %d difference rows" % len(IMAGE_NAMES))
    return differences


def check_image(image, label):
    profile0 = image[: PROFILE_BLOCK_END + 1]
    for offset in PROFILE_OFFSETS:
        if image[offset: offset + PROFILE_BLOCK_END + 1] != profile0:
            fail(label + ": profile block at %d differs from profile 0" % offset)
    if any(image[80:128]) or any(image[186:190]):
        fail(label + ": bytes 80-127 or 186-189 are not zero")
    if image[256:292] != image[292:328]:
        fail(label + ": the two blocks at 256 and 292 differ")


def place_cpp(addresses, mask):
    mask_text = "W" if mask == WHOLE else "0x%X" % mask
    return "{{%s}, %d, %s}" % (", ".join(str(a) for a in addresses), len(addresses), mask_text)


def settings_map_cpp(entries):
    out = [
        "// Generated by tools/generate_tables.py from the settings-map table; do not edit.",
        "// Each row: identifier, expert layout (profile-0 bytes), per-profile, older layout.",
        '#include "settingsmap.h"',
        "",
        "namespace {",
        "",
        "using N = SettingsList::Name;",
        "constexpr quint32 W = 0xFFFFFFFF; // the whole value",
        "",
        "// clang-format off",
        "const SettingsMapEntry entries[SettingsList::count] = {",
    ]
    for e in entries:
        out.append("    {N::%s, %s, %s, %s}," % (
            e["name"], place_cpp(*e["expert"]), "true" if e["per_profile"] else "false",
            place_cpp(*e["older"])))
    out += [
        "};",
        "// clang-format on",
        "",
        "} // namespace",
        "",
        "const SettingsMapEntry* settingsMapEntry(int name)",
        "{",
        "    if (name < 0 || name >= SettingsList::count)",
        "        return nullptr;",
        "    return &entries[name];",
        "}",
        "",
    ]
    return "\n".join(out)


def byte_rows(values, indent="    "):
    rows = []
    for start in range(0, len(values), 12):
        chunk = values[start: start + 12]
        rows.append(indent + " ".join("0x%02X," % v for v in chunk) + " // %d" % start)
    return rows


def differences_cpp(name, changes):
    out = ["const ByteValue %s[] = {" % name]
    for start in range(0, len(changes), 6):
        chunk = changes[start: start + 6]
        out.append("    " + " ".join("{%d, 0x%02X}," % change for change in chunk))
    out.append("};")
    return out


def default_images_cpp(base, differences):
    out = [
        "// Generated by tools/generate_tables.py from the default-image tables; do not edit.",
        "// The base image is Orvik v3 and Pelvar v3; the other images list their differing",
        "// bytes, profile copies included.",
        '#include "defaultimages.h"',
        "",
        "#include <QtGlobal>",
        "",
        "namespace {",
        "",
        "struct ByteValue",
        "{",
        "    quint16 address;",
        "    quint8 value;",
        "};",
        "",
        "// clang-format off",
        "const quint8 baseImage[%d] = {" % IMAGE_SIZE,
    ]
    out += byte_rows(base)
    out.append("};")
    out.append("")
    out += differences_cpp("pelvarV2", differences[("pelvar", 0)])
    out.append("")
    out += differences_cpp("orvikV2", differences[("orvik", 0)])
    out.append("")
    out += differences_cpp("orvikV2Drevo", differences[("orvik", 2)])
    out += [
        "// clang-format on",
        "",
        "QByteArray baseWith(const ByteValue* changes, int count)",
        "{",
        "    QByteArray image(reinterpret_cast<const char*>(baseImage), sizeof baseImage);",
        "    for (int i = 0; i < count; ++i)",
        "        image[changes[i].address] = char(changes[i].value);",
        "    return image;",
        "}",
        "",
        "template <int N> QByteArray baseWith(const ByteValue (&changes)[N])",
        "{",
        "    return baseWith(changes, N);",
        "}",
        "",
        "QByteArray zeroImage()",
        "{",
        "    return QByteArray(sizeof baseImage, '\\0');",
        "}",
        "",
        "} // namespace",
        "",
        "QByteArray PelvarEeprom::defaultImage(int variant, int edition)",
        "{",
        "    Q_UNUSED(edition)",
        "    switch (variant) {",
        "    case 0:",
        "        return baseWith(pelvarV2);",
        "    case 1:",
        "        return baseWith(nullptr, 0);",
        "    default:",
        "        return zeroImage();",
        "    }",
        "}",
        "",
        "QByteArray OrvikEeprom::defaultImage(int variant, int edition)",
        "{",
        "    Q_UNUSED(edition)",
        "    switch (variant) {",
        "    case 0:",
        "        return baseWith(orvikV2);",
        "    case 1:",
        "        return baseWith(nullptr, 0);",
        "    case 2:",
        "        return baseWith(orvikV2Drevo);",
        "    default:",
        "        return zeroImage();",
        "    }",
        "}",
        "",
    ]
    return "\n".join(out)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    root = pathlib.Path(__file__).resolve().parent.parent
    output = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else root / "src" / "devices" / "settings"
    lines = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8").splitlines()

    names = enum_names(root / "src" / "devices" / "settings" / "settingslist.h")
    if len(names) != 100:
        fail("settingslist.h lists %d identifiers" % len(names))
    entries = read_map(lines, names)
    base = read_base_image(lines)
    check_image(base, "base image")
    differences = read_differences(lines)
    for key, changes in differences.items():
        image = list(base)
        for address, value in changes:
            image[address] = value
        check_image(image, "%s v%d" % key)

    (output / "settingsmap.cpp").write_text(settings_map_cpp(entries), encoding="utf-8")
    (output / "defaultimages.cpp").write_text(default_images_cpp(base, differences),
                                              encoding="utf-8")


if __name__ == "__main__":
    main()
