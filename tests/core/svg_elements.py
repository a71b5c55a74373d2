#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Parses an SVG file with a real XML parser and lists its elements, one a line, for the design
sheet's test: the tag without its namespace, then key=value for each attribute and text=... for
the element's whole text, separated by tabs. Exits with 1 and the parser's reason when the file
is not well-formed XML.

    svg_elements.py FILE.svg [--font REGULAR.ttf]

With --font, each element inside translated groups gets offset=DX,DY (the sum of its ancestors'
translate() transforms), and each <text> gets em=WIDTH: its advance width in ems, measured in that
TrueType font (in the bold face beside it, REGULAR with "Regular" replaced by "Bold", for a bold
text), so that a test can tell where the drawn text ends.
"""
import re
import struct
import sys
import xml.etree.ElementTree as ElementTree


class Font:
    """Advance widths of a TrueType font, by code point, from its cmap (format 4) and hmtx."""

    def __init__(self, path):
        with open(path, "rb") as file:
            self.data = data = file.read()
        tables = {}
        for i in range(struct.unpack(">H", data[4:6])[0]):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode("latin-1")] = offset
        self.units = struct.unpack(">H", data[tables["head"] + 18:tables["head"] + 20])[0]
        metrics = struct.unpack(">H", data[tables["hhea"] + 34:tables["hhea"] + 36])[0]
        hmtx = tables["hmtx"]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0]
                         for i in range(metrics)]
        cmap = tables["cmap"]
        self.segments = None
        for i in range(struct.unpack(">H", data[cmap + 2:cmap + 4])[0]):
            platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            table = cmap + offset
            if platform == 3 and encoding == 1 and struct.unpack(">H", data[table:table + 2])[0] == 4:
                self.table = table
                break
        count = struct.unpack(">H", data[self.table + 6:self.table + 8])[0] // 2

        def array(start):
            return list(struct.unpack(f">{count}H", data[start:start + 2 * count]))

        ends = self.table + 14
        self.ends = array(ends)
        self.starts = array(ends + 2 * count + 2)
        self.deltas = array(ends + 4 * count + 2)
        self.ranges_at = ends + 6 * count + 2
        self.ranges = array(self.ranges_at)

    def glyph(self, code):
        for i, end in enumerate(self.ends):
            if end >= code:
                if self.starts[i] > code:
                    return 0
                if self.ranges[i] == 0:
                    return (code + self.deltas[i]) & 0xFFFF
                at = self.ranges_at + 2 * i + self.ranges[i] + 2 * (code - self.starts[i])
                glyph = struct.unpack(">H", self.data[at:at + 2])[0]
                return (glyph + self.deltas[i]) & 0xFFFF if glyph else 0
        return 0

    def width(self, text):
        """The text's advance width in ems; bidirectional marks take none."""
        total = 0
        for character in text:
            if 0x200E <= ord(character) <= 0x200F or 0x2066 <= ord(character) <= 0x2069:
                continue
            glyph = self.glyph(ord(character))
            total += self.advances[min(glyph, len(self.advances) - 1)]
        return total / self.units


def translation(element):
    match = re.fullmatch(r"\s*translate\(\s*([-\d.]+)\s*[, ]\s*([-\d.]+)\s*\)\s*",
                         element.attrib.get("transform", ""))
    return (float(match.group(1)), float(match.group(2))) if match else (0.0, 0.0)


def main():
    arguments = sys.argv[1:]
    regular = bold = None
    if "--font" in arguments:
        at = arguments.index("--font")
        regular = Font(arguments[at + 1])
        try:
            bold = Font(arguments[at + 1].replace("Regular", "Bold"))
        except OSError:
            bold = regular
        del arguments[at:at + 2]
    try:
        root = ElementTree.parse(arguments[0]).getroot()
    except ElementTree.ParseError as error:
        print(f"not well-formed: {error}", file=sys.stderr)
        return 1
    out = sys.stdout.buffer

    def visit(element, offset, weight):
        weight = element.attrib.get("font-weight", weight)
        fields = [element.tag.rsplit("}", 1)[-1]]
        fields += [f"{key}={value}" for key, value in element.attrib.items()]
        text = "".join(element.itertext())
        fields.append("text=" + text)
        if regular is not None:
            if offset != (0.0, 0.0):
                fields.append(f"offset={offset[0]:g},{offset[1]:g}")
            if fields[0] == "text":
                font = bold if weight == "bold" else regular
                fields.append(f"em={font.width(text):.6f}")
        out.write(("\t".join(field.replace("\t", " ").replace("\n", " ") for field in fields)
                   + "\n").encode("utf-8"))
        if fields[0] == "g":
            dx, dy = translation(element)
            offset = (offset[0] + dx, offset[1] + dy)
        for child in element:
            visit(child, offset, weight)

    visit(root, (0.0, 0.0), "normal")
    return 0


if __name__ == "__main__":
    sys.exit(main())
